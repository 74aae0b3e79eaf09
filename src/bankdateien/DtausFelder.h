#pragma once

#include "Betrag.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// The fixed-width fields of a DTAUS file and the bytes they become.

// Numeric field of `breite` characters: the value left-padded with "0".
// A value with more digits than the field, or a negative one, would give a
// wrong account, bank code or sum in the file; it is refused with DbFehler 6
// (Überlauf) instead of being cut.
QString DTAZahlAufbereiten(qint64 wert, int breite);

// Digits-only text ("0012345") as its value (12345); nullopt for an empty
// text, any other character (blanks, signs, decimal separators included) or
// a value with more than `hoechstensStellen` significant digits.
std::optional<qint64> DTAZiffern(const QVariant &wert, int hoechstensStellen);

// The amount in whole cents: 100 × the amount, a half cent rounded to the
// even cent (12,345 € gives 1234, 12,355 € gives 1236).
qint64 DTACent(Betrag betrag);

// File date DDMMYY and execution date DDMMYYYY; an invalid date gives
// 8 blanks for the execution date.
QString DTADateidatum(const QDate &datum);
QString DTAAusfuehrungsdatum(const QDate &datum);

// The text in the Windows ANSI code page (Windows-1252), one byte per UTF-16
// unit, so a field keeps its width in bytes; a character that page lacks
// becomes "?".
QByteArray DTAAnsi(const QString &text);
// Appends the text so converted to `ziel`, cut or blank-padded to `breite` bytes.
void DTAAnsiAnhaengen(QByteArray &ziel, QStringView text, qsizetype breite);
