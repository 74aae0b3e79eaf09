#pragma once

#include <QDate>
#include <QString>

// The business days of TARGET2, the payment system that settles SEPA
// collections and transfers: every day but Saturdays, Sundays, New Year's
// Day (1 January), Good Friday, Easter Monday, Labour Day (1 May) and the
// two Christmas days (25 and 26 December). A bank takes a file for the next
// business day at the earliest.
//
//   const QDate frueh = Target2::NaechsterGeschaeftstag(QDate::currentDate());
//   const QString grund = Target2::TerminPruefen(termin, QDate::currentDate());
//   if (!grund.isEmpty()) ... refuse with `grund`
namespace Target2 {

// Easter Sunday of the Gregorian year `jahr`; invalid for a year before 1583.
QDate Ostersonntag(int jahr);

// Whether `tag` is a TARGET2 business day; no for an invalid date.
bool Geschaeftstag(const QDate &tag);

// The first business day after `tag` (never `tag` itself): the earliest
// execution date of a file made on `tag`. Invalid for an invalid date.
QDate NaechsterGeschaeftstag(const QDate &tag);

// The first business day on or after `tag`: a day that is none moves on.
QDate GeschaeftstagAb(const QDate &tag);

// Why `termin` cannot be the execution date of a file made on `heute`:
// empty when it is the next business day or later, otherwise the German
// message naming the earliest date allowed. An invalid `termin` is refused
// the same way.
QString TerminPruefen(const QDate &termin, const QDate &heute);

} // namespace Target2
