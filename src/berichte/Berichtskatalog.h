#pragma once

#include "Berichtsbeschreibung.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class Datenbank;
class Seitenplan;

// The arguments of BerichtVorschauDrucken, in its order.
struct Berichtsargumente
{
    QString bericht;           // "rptMitglieder", …
    int drucken = 0;           // 0: preview; else print without a dialog
    int kopien = 1;
    qint64 dtaIndex = 0;       // run number
    int jahr = 0;
    int monat = 0;             // 1..12; 13 or more: all months
    QString anwender;
    int frei1 = 0;             // without effect
    int frei2 = 0;             // without effect
    qint64 firmenId = 0;
    qint64 personalId = 0;     // 0: all staff
    QDateTime datumVon;
    QDateTime datumBis;
    QString filter = QStringLiteral("%");   // without effect
};

// The program's reports: which stored query feeds each and with which
// parameters, and the layout of those the program prints.
namespace Berichtskatalog {

// Yes for every report name BerichtVorschauDrucken knows.
bool bekannt(const QString &bericht);

// The stored query a report reads ("" for an unknown name).
QString abfrage(const QString &bericht);

// The query's parameters from the arguments: staff key 0 as "*", year not
// above 0 as "*" and month 13 or more as "*" (cancelled members), dates as
// dates. Only the parameters the report's query has.
QVariantMap parameter(const Berichtsargumente &a);

// The layout of a report; nullopt for names without one.
std::optional<Berichtsbeschreibung> beschreibung(const QString &bericht);

// The pages of a report: the rows its query gives for the arguments, with
// the layout's run-time texts set from them. Null for a name without a
// layout and for a query without rows. Throws DbFehler.
std::shared_ptr<const Seitenplan> planen(Datenbank &db, const Berichtsargumente &a);

} // namespace Berichtskatalog
