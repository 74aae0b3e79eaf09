/*
 * Plans a report's pages in one pass over the rows. The constructor first resolves group fields,
 * summed columns and footer-line fields to data column indexes, then `planen` places every band at
 * a running y and starts a new page when a band would cross into the page footer. Each group
 * footer's sums are snapshotted into `m_summen`, and the report totals build up in `m_gesamt`.
 */
#include "Seitenplan.h"

#include "Berichtsformat.h"

Seitenplan::Seitenplan(const Berichtsbeschreibung &beschreibung, const Berichtsdaten &daten)
    : m_beschreibung(beschreibung), m_daten(daten)
{
    // One list of data column indexes per group level, read by `gleicheGruppe`.
    for (const Gruppe &g : m_beschreibung.gruppen) {
        QList<int> spalten;
        for (const QString &f : g.felder)
            spalten.append(m_daten.spalte(f));
        m_gruppenSpalten.append(spalten);
    }
    for (int i = 0; i < m_beschreibung.spalten.size(); ++i)
        if (m_beschreibung.spalten.at(i).summieren) {
            m_summenSpalten.append(i);
            m_summenFelder.append(m_daten.spalte(m_beschreibung.spalten.at(i).feld));
        }
    QList<Summenzeile> zeilen = m_beschreibung.berichtsfusszeilen;
    for (const Gruppe &g : m_beschreibung.gruppen)
        zeilen += g.fusszeilen;
    // Fields from the report footer and all group footers are collected once each. Because
    // `feldIndex` compares case-insensitively, "Betrag" and "betrag" share one slot and keep the
    // format of the first.
    for (const Summenzeile &z : zeilen)
        for (const Summenfeld &f : z.summen)
            if (feldIndex(f.feld) < 0) {
                m_zeilenFelder.append(f.feld);
                m_zeilenDaten.append(m_daten.spalte(f.feld));
                m_zeilenFormate.append(f.format);
            }
    // Sized before `planen`, because `hinzufuegen` adds into `werte` and `felder` by index.
    m_gesamt.werte.resize(m_summenSpalten.size());
    m_gesamt.felder.resize(m_zeilenFelder.size());
    planen();
}

int Seitenplan::feldIndex(const QString &feld) const
{
    for (int i = 0; i < m_zeilenFelder.size(); ++i)
        if (m_zeilenFelder.at(i).compare(feld, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QList<Bandstelle> Seitenplan::seite(int nr) const
{
    // A page runs from its start index to the next page's start, and the last page runs to the end
    // of `m_baender`. `nr` must lie in 0..seitenzahl()-1.
    const qsizetype anfang = m_seitenAnfang.at(nr);
    const qsizetype ende = nr + 1 < m_seitenAnfang.size() ? m_seitenAnfang.at(nr + 1) : m_baender.size();
    return m_baender.mid(anfang, ende - anfang);
}

bool Seitenplan::gleicheGruppe(int ebene, qsizetype a, qsizetype b) const
{
    // A level with no fields treats every pair of rows as the same group.
    for (int spalte : m_gruppenSpalten.at(ebene))
        if (m_daten.wert(a, spalte) != m_daten.wert(b, spalte))
            return false;
    return true;
}

void Seitenplan::hinzufuegen(Summen &s, qsizetype zeile) const
{
    ++s.anzahl;
    for (int i = 0; i < m_summenFelder.size(); ++i)
        s.werte[i] += Berichtsformat::betrag(m_daten.wert(zeile, m_summenFelder.at(i)),
                                             m_beschreibung.spalten.at(m_summenSpalten.at(i)).format);
    for (int i = 0; i < m_zeilenDaten.size(); ++i)
        s.felder[i] += Berichtsformat::betrag(m_daten.wert(zeile, m_zeilenDaten.at(i)), m_zeilenFormate.at(i));
}

void Seitenplan::setzen(Band art, int hoehe, int ebene, int zeile, int summen)
{
    // The band's top is the current y, and y then moves down by its height.
    m_baender.append({art, ebene, zeile, m_y, summen});
    m_y += hoehe;
}

void Seitenplan::seiteBeginnen()
{
    const Bandhoehen &h = m_beschreibung.hoehen;
    // Only the first page gets the report header, checked after this append. `m_grenze` keeps the
    // page footer's height free at the bottom.
    m_seitenAnfang.append(m_baender.size());
    m_y = 0;
    m_grenze = m_beschreibung.seite.druckhoehe() - h.seitenfuss;
    if (m_seitenAnfang.size() == 1)
        setzen(Band::Berichtskopf, h.berichtskopf);
    setzen(Band::Seitenkopf, h.seitenkopf);
    // `seiteLeer` compares against this index, so the page header does not count as content.
    m_inhaltAb = m_baender.size();
}

void Seitenplan::seiteBeenden()
{
    // The footer goes at `m_grenze`, not below the last band, so it always ends at `druckhoehe()`.
    m_y = m_grenze;
    setzen(Band::Seitenfuss, m_beschreibung.hoehen.seitenfuss);
}

void Seitenplan::platzSchaffen(int hoehe)
{
    // On an empty page the band is placed even if it is too high. Breaking again would never end.
    if (!passt(hoehe) && !seiteLeer()) {
        seiteBeenden();
        seiteBeginnen();
    }
}

void Seitenplan::planen()
{
    const qsizetype n = m_daten.anzahl();
    // Without rows no page is begun, so `seitenzahl()` is 0.
    if (n == 0)
        return;
    const Bandhoehen &h = m_beschreibung.hoehen;
    const int ebenen = int(m_beschreibung.gruppen.size());
    const Summen leer{0, QList<Betrag>(m_summenSpalten.size()), QList<Betrag>(m_zeilenFelder.size())};
    QList<Summen> offen(ebenen, leer);

    // The footer gets a copy of the open sums and its index in `m_summen`. The level's sums are
    // reset even when it has no footer.
    auto fussSetzen = [&](int ebene, qsizetype letzteZeile) {
        if (m_beschreibung.gruppen.at(ebene).fuss) {
            m_summen.append(offen.at(ebene));
            const int hoehe = m_beschreibung.gruppenfussHoehe(ebene);
            platzSchaffen(hoehe);
            setzen(Band::Gruppenfuss, hoehe, ebene, int(letzteZeile), int(m_summen.size() - 1));
        }
        offen[ebene] = leer;
    };

    seiteBeginnen();
    for (qsizetype z = 0; z < n; ++z) {
        // The outermost level whose group changes with this row.
        int neu = 0;
        if (z > 0) {
            // `ebenen` means no group changed. Example with levels Land and Ort: only Ort changes,
            // so `neu` is 1 and only Ort's footer is set. The footers close innermost first.
            neu = ebenen;
            for (int e = 0; e < ebenen; ++e)
                if (!gleicheGruppe(e, z - 1, z)) {
                    neu = e;
                    break;
                }
            for (int e = ebenen - 1; e >= neu; --e)
                fussSetzen(e, z - 1);
        }
        int koepfe = 0;
        for (int e = neu; e < ebenen; ++e)
            if (m_beschreibung.gruppen.at(e).kopf)
                koepfe += m_beschreibung.gruppenkopfHoehe(e);
        // Headers only together with the first detail of their group.
        const int seitenVorher = seitenzahl();
        // Headers and the first detail are reserved together. Example: headers 80 and detail 50
        // need 130, so with 100 left the page breaks before any header.
        platzSchaffen(koepfe + h.detail);
        // Groups that go on over the page break show their headers again.
        if (seitenzahl() > seitenVorher)
            for (int e = 0; e < neu; ++e)
                if (m_beschreibung.gruppen.at(e).kopf && m_beschreibung.gruppen.at(e).wiederholen)
                    setzen(Band::Gruppenkopf, m_beschreibung.gruppenkopfHoehe(e), e, int(z));
        for (int e = neu; e < ebenen; ++e)
            if (m_beschreibung.gruppen.at(e).kopf)
                setzen(Band::Gruppenkopf, m_beschreibung.gruppenkopfHoehe(e), e, int(z));
        // The repeated headers were not part of the reservation, so the detail is checked again.
        platzSchaffen(h.detail);
        setzen(Band::Detail, h.detail, -1, int(z));
        for (Summen &s : offen)
            hinzufuegen(s, z);
        hinzufuegen(m_gesamt, z);
    }
    // After the last row, every open group is closed, innermost level first.
    for (int e = ebenen - 1; e >= 0; --e)
        fussSetzen(e, n - 1);
    platzSchaffen(m_beschreibung.berichtsfussHoehe());
    setzen(Band::Berichtsfuss, m_beschreibung.berichtsfussHoehe());
    seiteBeenden();
}
