/*
 * Turns row values into German texts and into Betrag amounts for sums. text chooses by the
 * column's format, betrag reads whole numbers, decimals, Betrag values and text, and summe prints
 * a summed amount. The helpers fix the German locale and take dates as QDate, QDateTime or text.
 */
#include "Berichtsformat.h"

#include "Abfrage.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace Berichtsformat {

namespace {

const QLocale &deutsch()
{
    // One static German locale, so that output never follows the system's locale.
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}

bool istGanzzahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QDate datum(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate();
    case QMetaType::QDateTime:
        return v.toDateTime().date();
    default: {
        const QString s = v.toString().trimmed();
        const QDate iso = datumAusText(s);
        // Text that datumAusText cannot read is tried as dd.MM.yyyy on its first ten characters,
        // so "01.03.2024 12:00" still gives a date.
        return iso.isValid() ? iso : QDate::fromString(s.left(10), QStringLiteral("dd.MM.yyyy"));
    }
    }
}

} // namespace

Betrag betrag(const QVariant &wert, Format format)
{
    if (wert.isNull() || !wert.isValid())
        return {};
    if (wert.userType() == qMetaTypeId<Betrag>())
        return wert.value<Betrag>();
    // In the Betrag format a whole number is already a raw stored amount; in any other format it
    // is multiplied by Skala, so 5 stays 5.
    if (istGanzzahl(wert))
        return format == Format::Betrag ? Betrag::ausRoh(wert.toLongLong()) : Betrag::ausRoh(wert.toLongLong() * Betrag::Skala);
    if (wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Float)
        return Betrag::ausDouble(wert.toDouble());
    // Text that cannot be read as an amount gives zero rather than an error.
    return Betrag::ausText(wert.toString().trimmed()).value_or(Betrag());
}

QString summe(Betrag wert, Format format)
{
    if (format == Format::Zahl)
        return deutsch().toString(qlonglong(wert.roh() / Betrag::Skala));
    return wert.text(2, true);
}

QString text(const QVariant &wert, Format format)
{
    if (wert.isNull() || !wert.isValid())
        return {};
    switch (format) {
    case Format::Text:
        if (wert.typeId() == QMetaType::QDate || wert.typeId() == QMetaType::QDateTime)
            return datum(wert).toString(QStringLiteral("dd.MM.yyyy"));
        return wert.toString();
    case Format::Zahl:
        if (istGanzzahl(wert))
            return deutsch().toString(wert.toLongLong());
        if (wert.typeId() == QMetaType::Double)
            return deutsch().toString(qlonglong(qRound64(wert.toDouble())));
        return wert.toString();
    case Format::Betrag:
        return betrag(wert, format).text(2, true);
    case Format::Datum: {
        const QDate d = datum(wert);
        return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    }
    return {};
}

} // namespace Berichtsformat
