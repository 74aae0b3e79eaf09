#pragma once

#include "Betrag.h"
#include "SortierbareTabelle.h"

#include <QDate>
#include <QList>
#include <QString>

class Abfrage;

// One member as the statistics and overview lists show it.
struct Mitgliederzeile
{
    qint64 mitgliederId = 0;
    QDate erfassungsdatum;       // AuftragsDatum
    QDate datum;                 // Einzugsdatum, or Austrittsdatum for ended memberships
    QString einzugszeitraum;     // Einzugsbezeichnung
    QString anrede;
    QString name;
    QString vorname;
    QString plz;
    QString ort;
    Betrag betrag;               // monthly fee
    int status = 0;              // Verarbeitungsstatus
};

// Reads every row of an opened query with the columns AuftragsNr,
// AuftragsDatum, `datumsspalte`, Einzugsbezeichnung, Anrede, Name, Vorname,
// plz, Ort, Mitgliedsbetrag and Verarbeitungsstatus.
QList<Mitgliederzeile> MitgliederzeilenLesen(Abfrage &abfrage, const QString &datumsspalte);

// A line of a member list with its tick.
struct MarkierbareMitgliederzeile
{
    Mitgliederzeile daten;
    bool markiert = false;
};

// The member list of the statistics and overview windows: columns
// "Mitglieder-ID", "Erfassungsdatum", the date column (heading given),
// "Einzugszeitraum", "Anrede", "Name", "Vorname", "PLZ", "Ort", "Betrag"
// ("35,00 €") and "VA" (the state's text). Held as plain rows, so a list of
// 100,000 members costs no widget per line.
//
// A markable list has a check box on each line's first column; the marked
// count is the number of ticked lines, and every change of it is signalled.
class Mitgliederliste : public Zeilentabelle<MarkierbareMitgliederzeile>
{
    Q_OBJECT

public:
    enum Spalte { MitgliederNr, Erfassungsdatum, Datum, Einzugszeitraum, Anrede, Name, Vorname, PLZ, Ort, Betrag_, VA,
                  SpaltenAnzahl };

    Mitgliederliste(const QString &datumsueberschrift, bool markierbar, QObject *eltern = nullptr);

    // Replaces every line; no line stays marked.
    void setzen(QList<Mitgliederzeile> zeilen);
    const Mitgliederzeile &zeile(int i) const { return m_zeilen.at(i).daten; }
    bool markiert(int i) const { return m_zeilen.at(i).markiert; }
    // Ticks or clears one line (a markable list only).
    void markieren(int i, bool an);
    int markierteAnzahl() const { return m_markiert; }
    // The member numbers of the ticked lines, in the list's order.
    QList<qint64> markierteMitglieder() const;
    // The text a cell shows.
    QString text(int zeile, int spalte) const;

    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

signals:
    void markierungGeaendert(int anzahl);

protected:
    bool istZahlenspalte(int spalte) const override;
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;

private:
    using Zeile = MarkierbareMitgliederzeile;
    QString m_datumsueberschrift;
    bool m_markierbar;
    int m_markiert = 0;
};
