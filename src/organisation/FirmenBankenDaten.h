#pragma once

#include <QString>
#include <QVariant>

class Datensatzliste;

// Reads and writes of the bank-account window (table FirmenstammBanken): the
// creditor accounts of one organisation, whose number is the owner column
// FirmenIDExtern. No widgets. Failures are DbFehler for the window to handle
// (3200 when another row still refers to a deleted account).

struct FirmenBankkonto
{
    bool standardkonto = false;
    QString blz, bankname, bic, konto, kontoinhaber, iban;
};

namespace FirmenBankenDaten {

// The organisation's accounts, oldest first.
void Oeffnen(Datensatzliste &datensaetze, int firmenId);

// Adds an account with the audit columns of a new row; returns its key
// FirmenBankID.
int Hinzufuegen(int firmenId, const FirmenBankkonto &konto);

// Writes the account's columns and the audit columns of a change. DbFehler
// 3021 when the account no longer exists.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(int firmenBankId, const FirmenBankkonto &konto, const QVariant &satzversion);

// DbFehler 3021 when the account no longer exists.
void Loeschen(int firmenBankId);

} // namespace FirmenBankenDaten
