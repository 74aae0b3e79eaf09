/*
 * Runs a source's query and turns each result row into one tab-joined entry of the listed columns.
 * Each entry is handed to a callback or collected into a list.
 */
#include "Listenquellen.h"

#include "Abfrage.h"
#include "Datenbank.h"

void EintraegeLesen(const Listenquelle &quelle, const QVariantMap &parameter,
                    const std::function<void(const QString &)> &ablage)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, quelle.sql);
    a.binde(parameter);
    QStringList teile;
    while (a.naechste()) {
        // Reused for each row; a one-column source gives the bare text without a tab.
        teile.clear();
        for (const QString &spalte : quelle.spalten)
            teile << a.text(spalte);
        ablage(teile.join(QLatin1Char('\t')));
    }
}

QStringList EintraegeLesen(const Listenquelle &quelle, const QVariantMap &parameter)
{
    QStringList eintraege;
    EintraegeLesen(quelle, parameter, [&eintraege](const QString &e) { eintraege << e; });
    return eintraege;
}
