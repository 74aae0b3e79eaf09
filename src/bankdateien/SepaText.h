#pragma once

#include <QString>

// Texts for the SEPA documents, reduced to the characters every SEPA bank
// accepts: a-z A-Z 0-9 / - ? : ( ) . , ' + and the blank.
//
//   SEPAText(u"Jürgen Ärger & Söhne"_s, 70)   // "JUErgen AErger + SOEhne"
//
// The small umlauts and "ß" become AE, OE, UE and SS as in the bank-text
// conversion DTAText (Jürgen -> JUErgen); the capitals Ä, Ö, Ü, which
// DTAText leaves alone, become AE, OE, UE as well. Accented letters lose their
// accent (é -> e), a few letters and signs have a spelled form (æ -> ae,
// & -> +, @ -> (at), € -> EUR), quotes and dashes become ' and -, brackets
// become ( ), line breaks and tabs become blanks. Any other character becomes
// a full stop, so nothing disappears unnoticed. Blanks at either end are
// removed; the result is cut to `maxLaenge` characters after the conversion.
QString SEPAText(const QString &text, qsizetype maxLaenge);

// The length of SEPAText(text, …) before any cut, without building it.
qsizetype SEPATextLaenge(const QString &text);

// True when every character of `text` is one of the SEPA set above.
bool istSEPAText(QStringView text);
