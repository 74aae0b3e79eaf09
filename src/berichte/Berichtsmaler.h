#pragma once

#include "Seitenplan.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>

class QPainter;
class QPaintDevice;

// Paints the pages of a Seitenplan with QPainter: on a printer, a PDF or the
// preview alike. Coordinates are tenths of a millimetre on the sheet;
// einrichten() maps them onto a device. Column texts keep to one line and are
// shortened with "…" when longer than their column, labels of the page header
// wrap onto two lines, so band heights never depend on the data and no text
// is cut off at a band's edge.
class Berichtsmaler
{
public:
    explicit Berichtsmaler(const Seitenplan &plan, QDate druckdatum = QDate::currentDate());

    // Scales `p` so that the sheet fills `blatt` (device coordinates).
    void einrichten(QPainter &p, const QRectF &blatt) const;
    // Paints page `nr` (0-based); `p` as einrichten() left it.
    void seiteMalen(QPainter &p, int nr) const;

    const Seitenplan &plan() const { return m_plan; }

private:
    struct Schrift
    {
        QFont font;
        QFontMetricsF masse;
        // Widths of texts already measured: columns repeat their values
        // (salutations, towns, dates), and measuring shapes the text.
        mutable QHash<QString, qreal> breiten;
        qreal breite(const QString &text) const;
    };
    static Schrift schrift(double punkt, bool fett);

    void berichtskopf(QPainter &p, int y) const;
    void seitenkopf(QPainter &p, int y) const;
    void gruppenkopf(QPainter &p, const Bandstelle &b) const;
    void detail(QPainter &p, const Bandstelle &b) const;
    void gruppenfuss(QPainter &p, const Bandstelle &b) const;
    void berichtsfuss(QPainter &p, int y) const;
    void seitenfuss(QPainter &p, int y, int nr) const;
    // The bands of form-like reports (Feldzeile): true when it painted the
    // band, false for a band the report lays out in columns.
    bool formularband(QPainter &p, const Bandstelle &b, int y) const;
    // Label/value lines from `y` down with the values of row `reihe`; the
    // y below the last line.
    double feldzeilen(QPainter &p, double y, const QList<Feldzeile> &zeilen, int reihe) const;
    void summenzeile(QPainter &p, int y, int hoehe, const QString &text, const Summen &s) const;
    // One line of text in a box, shortened to fit.
    void zeile(QPainter &p, const Schrift &s, const QRectF &box, int ausrichtung, const QString &text) const;
    void linie(QPainter &p, double x1, double x2, double y, double staerke) const;
    QString gruppenwerte(int ebene, int zeile) const;
    // The column titles in a band of height `h`, with a rule under them.
    void spaltentitel(QPainter &p, int y, int h) const;
    // The text with "{Feld}" replaced by the field's value in row `zeile`.
    QString ersetzt(const QString &text, int zeile) const;
    // Footer lines from `y` down, one per Summenzeile.
    void fusszeilen(QPainter &p, int y, const QList<Summenzeile> &zeilen, const Summen &s, int zeile) const;

    const Seitenplan &m_plan;
    QDate m_druckdatum;
    QList<int> m_felder;        // data column of each report column
    QList<double> m_spaltenX;   // left edge of each column, then the right edge of the last
    Schrift m_titel, m_text, m_fett, m_kopf, m_klein;
    Schrift m_untertitel = schrift(12, true);
};
