/*
 * Binds the change stamp and runs row-changing statements. A zero row count becomes 3021; a
 * refused versioned save becomes 3021 or 3197, decided by a key lookup.
 */
#include "Satzstempel.h"

#include "Abfrage.h"
#include "DbFehler.h"
#include "ModStart.h"

#include <QDateTime>
#include <QStringList>

Abfrage &StempelBinden(Abfrage &a)
{
    return a.binde(QStringLiteral("prmJetzt"), QDateTime::currentDateTime())
        .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender);
}

void AktuellenSatzAusfuehren(Abfrage &a)
{
    if (a.ausfuehren() == 0)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
}

void GezeigtenSatzAendern(Datenbank &db, Abfrage &a, const GezeigterSatz &satz)
{
    a.binde(QStringLiteral("prmSatzversion"), satz.satzversion);
    if (a.ausfuehren() > 0)
        return;

    // Nothing written: either the row is gone or its stamp moved on.
    QStringList bedingungen;
    // Keys (Nr, Jahr) give "Nr = :prmSchluessel0 AND Jahr = :prmSchluessel1". The column names are
    // spliced into the text, and the values are bound.
    for (qsizetype i = 0; i < satz.schluessel.size(); ++i)
        bedingungen << QStringLiteral("%1 = :prmSchluessel%2").arg(satz.schluessel.at(i).first).arg(i);
    Abfrage vorhanden(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                              .arg(satz.tabelle, bedingungen.join(QStringLiteral(" AND "))));
    for (qsizetype i = 0; i < satz.schluessel.size(); ++i)
        vorhanden.binde(QStringLiteral("prmSchluessel%1").arg(i), satz.schluessel.at(i).second);
    // No row under the key means it was deleted. A row that is still there means only its
    // Satzversion no longer matched.
    if (!vorhanden.naechste())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    throw DbFehler(Fehlernummer::SatzGeaendert, MeldungSatzGeaendert);
}
