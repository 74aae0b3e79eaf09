#pragma once

#include "Berichtsbeschreibung.h"
#include "Berichtsdaten.h"
#include "Betrag.h"

#include <QList>

// The pages of a report: which bands stand on which page and where, and the
// sums of every group and of the whole report. Pure arithmetic over the band
// heights of the description — no printer, no fonts — so it is exact in
// tests and takes a few milliseconds for 100,000 rows; painting a page is
// the renderer's job and happens only for the pages shown or printed.
//
//   Seitenplan plan(beschreibung, daten);
//   for (int s = 0; s < plan.seitenzahl(); ++s)
//       for (const Bandstelle &b : plan.seite(s)) …   // b.y from the top margin
//
// Rules:
//  - Page 1 starts with the report header; every page with the page header
//    and ends with the page footer at the bottom of the printable height.
//  - A band that does not fit above the page footer goes to the next page.
//  - A group header is kept with the first detail of its group: headers and
//    that detail move to the next page together. A group marked
//    `wiederholen` shows its header again above its first detail on a new
//    page.
//  - A band higher than an empty page still gets a page of its own.
//  - No rows: no pages at all (the report prints nothing).
enum class Band : quint8 { Berichtskopf, Seitenkopf, Gruppenkopf, Detail, Gruppenfuss, Berichtsfuss, Seitenfuss };

struct Bandstelle
{
    Band art;
    int ebene = -1;    // group level of a group header or footer
    int zeile = -1;    // detail: its row; group header: first row; footer: last row of the group
    int y = 0;         // top edge, 0.1 mm below the top margin
    int summen = -1;   // group footer: index for Seitenplan::summen()
};

// Count and sums of the summed columns (in the order of the description's
// columns with summieren set) of one group or of the report.
struct Summen
{
    qint64 anzahl = 0;
    QList<Betrag> werte;
    QList<Betrag> felder;   // sums of the fields of footer lines, see Seitenplan::feldIndex
};

class Seitenplan
{
public:
    Seitenplan(const Berichtsbeschreibung &beschreibung, const Berichtsdaten &daten);

    int seitenzahl() const { return int(m_seitenAnfang.size()); }
    // The bands of page `nr` (0-based), top to bottom.
    QList<Bandstelle> seite(int nr) const;
    const Summen &summen(int index) const { return m_summen.at(index); }
    const Summen &gesamt() const { return m_gesamt; }
    // The columns whose sums Summen::werte hold, as indexes into the
    // description's columns.
    const QList<int> &summenSpalten() const { return m_summenSpalten; }
    // The place in Summen::felder of the sum of a field named in a footer
    // line (Summenzeile); -1 for any other field.
    int feldIndex(const QString &feld) const;

    const Berichtsbeschreibung &beschreibung() const { return m_beschreibung; }
    const Berichtsdaten &daten() const { return m_daten; }

private:
    void planen();
    void seiteBeginnen();
    void seiteBeenden();
    void setzen(Band art, int hoehe, int ebene = -1, int zeile = -1, int summen = -1);
    bool passt(int hoehe) const { return m_y + hoehe <= m_grenze; }
    bool seiteLeer() const { return m_baender.size() == m_inhaltAb; }
    void platzSchaffen(int hoehe);
    bool gleicheGruppe(int ebene, qsizetype a, qsizetype b) const;
    void hinzufuegen(Summen &s, qsizetype zeile) const;

    Berichtsbeschreibung m_beschreibung;
    Berichtsdaten m_daten;
    QList<QList<int>> m_gruppenSpalten;   // per level, the column indexes of its fields
    QList<int> m_summenSpalten;           // description's column index
    QList<int> m_summenFelder;            // the same columns as data column indexes
    QStringList m_zeilenFelder;           // fields summed for footer lines
    QList<int> m_zeilenDaten;             // their data column indexes
    QList<Format> m_zeilenFormate;

    QList<Bandstelle> m_baender;
    QList<qsizetype> m_seitenAnfang;
    QList<Summen> m_summen;
    Summen m_gesamt;

    // While planning
    int m_y = 0;
    int m_grenze = 0;
    qsizetype m_inhaltAb = 0;   // first band after the page header of the current page
};
