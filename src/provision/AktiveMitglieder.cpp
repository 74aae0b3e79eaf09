/*
 * Reads the members a staff member recruited in a period and works out their totals and
 * commission. lesen fills the stored query's parameters, replacing unset values with "*" or fixed
 * bounds, and appends one Zeile per result row. berechnen groups the amounts by rate, then sums
 * the commission over the groups. Vorgabezeitraum and SatzText supply the window's default month
 * and its rate label.
 */
#include "AktiveMitglieder.h"

#include "Abfrage.h"
#include "Datenbank.h"

#include <QLocale>
#include <QMap>

namespace AktiveMitglieder {

void lesen(Datenbank &db, const Auswahl &auswahl, QList<Zeile> &zeilen)
{
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryprmMitgliederStatistikAktive"));
    a.binde(QStringLiteral("prmFirmenID"), auswahl.firmenId);
    // An empty staff id means the same as the default "*": all staff.
    a.binde(QStringLiteral("prmPersonalID"), auswahl.personalId.isEmpty() ? QStringLiteral("*") : auswahl.personalId);
    // An invalid date on either end is replaced by the fixed early or late bound.
    a.binde(QStringLiteral("prmDatumVon"), auswahl.datumVon.isValid() ? auswahl.datumVon : FruehestesDatum);
    a.binde(QStringLiteral("prmDatumBis"), auswahl.datumBis.isValid() ? auswahl.datumBis : SpaetestesDatum);
    while (a.naechste()) {
        Zeile z;
        z.mitgliederId = a.zahl(QStringLiteral("MitgliederID"));
        z.auftragsDatum = a.datum(QStringLiteral("AuftragsDatum"));
        z.anrede = a.text(QStringLiteral("Anrede"));
        z.name = a.text(QStringLiteral("Name"));
        z.vorname = a.text(QStringLiteral("Vorname"));
        z.plz = a.text(QStringLiteral("plz"));
        z.ort = a.text(QStringLiteral("Ort"));
        z.betrag = a.betrag(QStringLiteral("Betrag"));
        z.provSatz = a.kommazahl(QStringLiteral("ProvSatz"));
        zeilen.append(z);
    }
}

Provision berechnen(const QList<Posten> &posten)
{
    Provision p;
    // The map is keyed by the exact double value, so only rates with identical values share a
    // group.
    QMap<double, Betrag> jeSatz;
    for (const Posten &x : posten) {
        p.summe += x.betrag;
        jeSatz[x.satz] += x.betrag;
    }
    for (auto it = jeSatz.cbegin(); it != jeSatz.cend(); ++it)
        p.provision += Betrag::ausDouble(it.value().alsDouble() * it.key() / 100.0);
    // A rate is set only when there is exactly one; an empty list leaves no rate and zero sums.
    if (jeSatz.size() == 1)
        p.satz = jeSatz.firstKey();
    return p;
}

Provision berechnen(const QList<Zeile> &zeilen)
{
    QList<Posten> posten;
    posten.reserve(zeilen.size());
    for (const Zeile &z : zeilen)
        posten.append({z.betrag, z.provSatz});
    return berechnen(posten);
}

std::pair<QDate, QDate> Vorgabezeitraum(const QDate &heute)
{
    // Example: 15 Feb 2024 gives 1 Feb 2024 to 29 Feb 2024, because daysInMonth accounts for leap
    // years.
    const QDate erster(heute.year(), heute.month(), 1);
    return {erster, QDate(heute.year(), heute.month(), heute.daysInMonth())};
}

QString SatzText(double satz)
{
    // The shortest form drops trailing zeros: 7.5 becomes "7,5", not "7,50".
    return QLocale(QLocale::German, QLocale::Germany).toString(satz, 'f', QLocale::FloatingPointShortest);
}

} // namespace AktiveMitglieder
