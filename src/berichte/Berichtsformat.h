#pragma once

#include "Berichtsbeschreibung.h"
#include "Betrag.h"

#include <QVariant>

// How a report shows a value, in German whatever the system's locale.
namespace Berichtsformat {

// The text of a value in a format; null gives "".
//   Betrag: 1234.5 -> "1.234,50"; Datum: "2024-03-01" -> "01.03.2024";
//   Zahl: 12345 -> "12.345"; Text: as it is.
QString text(const QVariant &wert, Format format);

// A value as an amount for sums: a Betrag as it is, a decimal number as
// such, a whole number as the database stores amounts (ten-thousandths)
// when `format` is Betrag, else as a whole amount; German text read as
// "1.234,56". Null and unreadable text give 0.
Betrag betrag(const QVariant &wert, Format format);

// The text of a sum in the column's format (Zahl sums without decimals).
QString summe(Betrag wert, Format format);

} // namespace Berichtsformat
