#pragma once

#include <QString>

// The SEPA creditor identifier (Gläubiger-Identifikationsnummer) of an
// organisation, which the direct-debit files carry as the creditor's id.
//
// Structure: country code (2 capital letters), check digits (2 digits),
// business code (3 letters or digits, freely chosen by the creditor), then
// the national identifier (letters and digits; up to 35 characters in all).
// A German identifier has 18 characters: "DE", check digits, business code,
// an 11-character national identifier, e.g. DE98ZZZ09999999999.
//
// The check digits follow ISO 7064 MOD 97-10 like an IBAN's, but over the
// identifier WITHOUT the business code: national identifier, country code,
// "00"; letters become 10 (A) … 35 (Z); check = 98 − remainder. The business
// code can therefore change without changing the check digits.

// The two check digits for a country and national identifier ("98" for
// "DE", "09999999999"); empty when either holds other than capital letters
// and digits or is empty.
QString GlaeubigerIdPruefziffern(const QString &land, const QString &nationaleKennung);

// Whether the text, exactly as given (no blanks, capital letters), is a
// well-formed creditor identifier with correct check digits.
bool GlaeubigerIdGueltig(const QString &id);

// The warning the organisation window shows for an identifier that fails
// the check.
QString GlaeubigerIdWarnung(const QString &id);
