/*
 * Computes the TARGET2 business-day calendar. Ostersonntag finds Easter Sunday, and Geschaeftstag
 * uses it to place Good Friday and Easter Monday next to the weekend and the fixed holidays.
 * GeschaeftstagAb and NaechsterGeschaeftstag step forward one day at a time until Geschaeftstag
 * says yes. TerminPruefen checks a requested execution date against the result for today.
 */
#include "Target2Kalender.h"

namespace Target2 {

QDate Ostersonntag(int jahr)
{
    // Before 1583 the Gregorian formula does not hold. The invalid date it returns makes
    // Geschaeftstag skip only the Easter holidays there.
    if (jahr < 1583)
        return {};
    // The anonymous Gregorian algorithm (Meeus/Jones/Butcher).
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The sum h + l - 7m + 114 holds month and day at once: divided by 31 it gives the month (3 or
    // 4), and its remainder plus one gives the day.
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(jahr, monat, tag);
}

bool Geschaeftstag(const QDate &tag)
{
    // dayOfWeek counts Monday as 1, so 6 and 7 are Saturday and Sunday.
    if (!tag.isValid() || tag.dayOfWeek() >= Qt::Saturday)
        return false;
    const int m = tag.month();
    const int t = tag.day();
    if ((m == 1 && t == 1) || (m == 5 && t == 1) || (m == 12 && (t == 25 || t == 26)))
        return false;
    const QDate ostern = Ostersonntag(tag.year());
    return !ostern.isValid() || (tag != ostern.addDays(-2) && tag != ostern.addDays(1));
}

QDate GeschaeftstagAb(const QDate &tag)
{
    if (!tag.isValid())
        return {};
    QDate d = tag;
    while (!Geschaeftstag(d))
        d = d.addDays(1);   // at most four days: Good Friday to Easter Monday
    return d;
}

QDate NaechsterGeschaeftstag(const QDate &tag)
{
    return tag.isValid() ? GeschaeftstagAb(tag.addDays(1)) : QDate();
}

QString TerminPruefen(const QDate &termin, const QDate &heute)
{
    // Example: for a file made on the Thursday before Easter, the earliest date is the following
    // Tuesday, because Good Friday, the weekend and Easter Monday are all skipped.
    const QDate frueh = NaechsterGeschaeftstag(heute);
    if (termin.isValid() && termin >= frueh)
        return {};
    const QString fruehText = frueh.toString(QStringLiteral("dd.MM.yyyy"));
    if (!termin.isValid())
        return QStringLiteral("Bitte geben Sie einen Ausführungstermin ein; frühestens möglich ist der %1.")
            .arg(fruehText);
    return QStringLiteral("Der Ausführungstermin %1 ist zu früh: Die Bank führt den Auftrag frühestens am "
                          "nächsten TARGET2-Geschäftstag aus.\nFrühestens möglich ist der %2.")
        .arg(termin.toString(QStringLiteral("dd.MM.yyyy")), fruehText);
}

} // namespace Target2
