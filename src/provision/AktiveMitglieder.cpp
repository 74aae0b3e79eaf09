#include "AktiveMitglieder.h"

#include "Abfrage.h"
#include "Datenbank.h"

#include <QLocale>

namespace AktiveMitglieder {

void lesen(Datenbank &db, const Auswahl &auswahl, QList<Zeile> &zeilen)
{
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryprmMitgliederStatistikAktive"));
    a.binde(QStringLiteral("prmFirmenID"), auswahl.firmenId);
    a.binde(QStringLiteral("prmPersonalID"), auswahl.personalId.isEmpty() ? QStringLiteral("*") : auswahl.personalId);
    a.binde(QStringLiteral("prmDatumVon"), auswahl.datumVon.trimmed().isEmpty() ? FruehestesDatum : auswahl.datumVon.trimmed());
    a.binde(QStringLiteral("prmDatumBis"), auswahl.datumBis.trimmed().isEmpty() ? SpaetestesDatum : auswahl.datumBis.trimmed());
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

Provision berechnen(const QList<Zeile> &zeilen)
{
    Provision p;
    if (zeilen.isEmpty())
        return p;
    p.satz = zeilen.first().provSatz;
    for (const Zeile &z : zeilen)
        p.summe += z.betrag;
    p.provision = Betrag::ausDouble(p.summe.alsDouble() * p.satz / 100.0);
    return p;
}

std::pair<QDate, QDate> Vorgabezeitraum(const QDate &heute)
{
    const QDate erster(heute.year(), heute.month(), 1);
    return {erster, erster.addMonths(1)};
}

QString SatzText(double satz)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(satz, 'f', QLocale::FloatingPointShortest);
}

} // namespace AktiveMitglieder
