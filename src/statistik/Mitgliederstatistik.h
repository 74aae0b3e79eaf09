#pragma once

#include "Mitgliederliste.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

class Datenbank;

// What the member statistics count: the members of one organisation,
// narrowed to a recruiting staff member and to the year, month and period of
// their recording date. "*" stands for "any" in the staff key, the year and
// the month.
struct Statistikauswahl
{
    qint64 firmenId = 0;
    QString personalId = QStringLiteral("*");
    QString jahr = QStringLiteral("*");
    QString monat = QStringLiteral("*");   // "1" … "12" or "*"
    QDate datumVon;                        // first recording day; invalid: open
    QDate datumBis;                        // last recording day, inclusive; invalid: open
};

// The three lists of the statistics: current members (states 10 to 149),
// cancelled memberships (150) and terminated ones (200).
enum class Statistikliste { Aktive, Storniert, Gekuendigt };

namespace Mitgliederstatistik {

// The stored query of a list and its parameters: the state range of the
// list, the period as ISO dates (an open start as 01.01.1980, an open end
// as 01.01.2999), and for current members the interval "*".
QString abfrage(Statistikliste liste);
QVariantMap parameter(const Statistikauswahl &auswahl, Statistikliste liste);

// The lines of a list (the date column is the collection date for current
// members, the exit date for the others). Throws DbFehler.
QList<Mitgliederzeile> lesen(Datenbank &db, const Statistikauswahl &auswahl, Statistikliste liste);

// Every member of the organisation, whatever its state. Throws DbFehler.
QList<Mitgliederzeile> uebersichtLesen(Datenbank &db, qint64 firmenId);

// Deletes the members for good, all or none: one transaction, each by its
// number; a number that no longer exists is skipped. Answers how many rows
// went. Throws DbFehler (nothing is then deleted).
int loeschen(Datenbank &db, const QList<qint64> &mitglieder);

} // namespace Mitgliederstatistik
