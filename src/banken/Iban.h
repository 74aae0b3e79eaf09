#pragma once

#include <QString>

// German IBANs built from bank code and account number (ISO 13616, check
// digits by ISO 7064 MOD 97-10), and the checks the record windows use to
// warn about a typed IBAN or BIC.

// Remainder of the decimal number written in `ziffern` divided by `divisor`,
// exact for any length (reduced nine digits at a time), in 0 … divisor − 1.
// −1 when the divisor is 0 or `ziffern` holds anything but digits.
qint64 ModuloDezimal(const QString &ziffern, qint64 divisor);

// The two check digits ISO 7064 MOD 97-10 gives `kennung` for `land`, as
// IBANs and SEPA creditor identifiers carry them after the country: 98 minus
// the remainder of kennung + land + "00" (letters counted as 10–35) divided
// by 97. Empty when either holds anything but capital letters and digits.
QString Pruefziffern97(const QString &kennung, const QString &land);

// The IBAN for country, bank code and account, each padded with leading zeros
// to its width. An empty country means "DE". A bank code or account longer
// than its width, or holding other characters than digits, or a country that
// is not two capital letters, gives an empty text, so the caller's check of
// the first two characters fails and the user is asked to type the IBAN.
QString IBANBerechnen(const QString &Land, const QString &BLZ, const QString &Konto, int BLZLaenge = 8,
                      int KontoLaenge = 10);

// Whether a typed IBAN (blanks allowed, any letter case) is well-formed for
// its country (length of the SEPA countries' formats) and its check digits
// are right.
bool IbanGueltig(const QString &iban);

// Whether a BIC is well-formed: 4 letters bank, 2 letters country,
// 2 letters/digits location, optionally 3 letters/digits branch.
bool BicGueltig(const QString &bic);

