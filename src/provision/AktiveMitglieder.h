#pragma once

#include "Betrag.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class Datenbank;

// The members a staff member recruited in a recording period and the
// commission on their annual amounts, for the commission window.
//
//   Datenbank db = DatenbankOeffnen(true);
//   QList<AktiveMitglieder::Zeile> zeilen;
//   AktiveMitglieder::lesen(db, {1, u"*"_s, QDate(2024, 12, 1), QDate(2024, 12, 31)}, zeilen);
//   AktiveMitglieder::Provision p = AktiveMitglieder::berechnen(zeilen);
namespace AktiveMitglieder {

struct Auswahl
{
    int firmenId = 0;
    QString personalId = QStringLiteral("*");   // "*": all staff
    QDate datumVon;                             // first recording day; invalid: open
    QDate datumBis;                             // last recording day, inclusive; invalid: open
};

struct Zeile
{
    qint64 mitgliederId = 0;
    QDate auftragsDatum;
    QString anrede, name, vorname, plz, ort;
    Betrag betrag;          // annual amount
    double provSatz = 0;    // the recruiting staff member's rate, per cent
};

// An open end of the period stands for these bounds, so "no date" lists
// every member ever recorded.
inline const QDate FruehestesDatum(1980, 1, 1);
inline const QDate SpaetestesDatum(2999, 1, 1);

// Appends the rows of qryprmMitgliederStatistikAktive to `zeilen`, in the
// query's order; the period goes to the query as ISO dates. Throws DbFehler;
// rows read before a failure stay appended.
void lesen(Datenbank &db, const Auswahl &auswahl, QList<Zeile> &zeilen);

// One amount and the rate its commission is paid at.
struct Posten
{
    Betrag betrag;
    double satz = 0;   // per cent
};

struct Provision
{
    Betrag summe;                  // of the amounts
    std::optional<double> satz;    // the rate, when every amount has the same one
    Betrag provision;              // each amount at its own rate: per rate, its sum x rate / 100
};
// The commission on amounts recruited by several staff members: every amount
// earns its own staff member's rate. The amounts of one rate are summed
// first, so one rate gives exactly sum x rate / 100.
Provision berechnen(const QList<Posten> &posten);
Provision berechnen(const QList<Zeile> &zeilen);

// The period a newly opened window shows: the month of `heute`, from its
// first day to its last, both included.
std::pair<QDate, QDate> Vorgabezeitraum(const QDate &heute);

// "10" for 10, "7,5" for 7.5: the rate as people write it.
QString SatzText(double satz);

} // namespace AktiveMitglieder
