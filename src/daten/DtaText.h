#pragma once

#include <QString>
#include <QVariant>

// Payer and payee names for the bank files (DTAUS and SEPA).
//
// Lower-case ä, ö, ü and ß become AE, OE, UE and SS; every other character,
// capital umlauts included, stays as it is (MÜller stays MÜller, Müller
// becomes MUEller). A name typed with a separate combining diaeresis
// (u + U+0308) counts as ü.
//
// NurUmsetzen = 0: the result is fitted to 27 characters, blanks appended on
// the right or the rest cut off. Otherwise the converted text keeps its length.
// An empty or null Wert gives 27 blanks in either case.
QString DTAText(const QVariant &Wert, int NurUmsetzen);
