#pragma once

#include "Betrag.h"

#include <QDate>
#include <QList>
#include <QString>

#include <utility>

class Datenbank;

// The members a staff member recruited in a recording period and the
// commission on their annual amounts, for the commission window.
//
//   Datenbank db = DatenbankOeffnen(true);
//   QList<AktiveMitglieder::Zeile> zeilen;
//   AktiveMitglieder::lesen(db, {1, u"*"_s, u"01.12.2024"_s, u""_s}, zeilen);
//   AktiveMitglieder::Provision p = AktiveMitglieder::berechnen(zeilen);
namespace AktiveMitglieder {

struct Auswahl
{
    int firmenId = 0;
    QString personalId = QStringLiteral("*");   // "*": all staff
    QString datumVon;                           // "dd.MM.yyyy"; empty: open
    QString datumBis;
};

struct Zeile
{
    qint64 mitgliederId = 0;
    QDate auftragsDatum;
    QString anrede, name, vorname, plz, ort;
    Betrag betrag;          // annual amount
    double provSatz = 0;    // the recruiting staff member's rate, per cent
};

// An empty period box stands for these bounds, so "no date" lists every
// member ever recorded.
inline const QString FruehestesDatum = QStringLiteral("01.01.1980");
inline const QString SpaetestesDatum = QStringLiteral("01.01.2999");

// Appends the rows of qryprmMitgliederStatistikAktive to `zeilen`, in the
// query's order. Throws DbFehler; rows read before a failure stay appended.
void lesen(Datenbank &db, const Auswahl &auswahl, QList<Zeile> &zeilen);

struct Provision
{
    Betrag summe;       // of the annual amounts
    double satz = 0;    // the first row's rate; it applies to the whole sum
    Betrag provision;   // summe x satz / 100
};
Provision berechnen(const QList<Zeile> &zeilen);

// The period a newly opened window shows: the first day of the month of
// `heute` up to the first day of the next month (1 January of the next
// year in December).
std::pair<QDate, QDate> Vorgabezeitraum(const QDate &heute);

// "10" for 10, "7,5" for 7.5: the rate as people write it.
QString SatzText(double satz);

} // namespace AktiveMitglieder
