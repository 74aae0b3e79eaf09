#pragma once

#include <QtGlobal>

class SchluesselListe;

// Fills the creditor-account list of the member accounts window: clears
// it, declares the columns "BLZ" 1250, "Bank" 2500, "BIC" 0, "Konto" 1900,
// "Inhaber" 0, "IBAN" 0 and "SEPA" 0 (twips; 0 hides a column), the BLZ as
// the value and the bank as the shown text, and adds one entry per account
// of the organisation in the order of qryVerbandExternBanken. `Art` is the
// kind of organisation; only 2 (FirmenstammExtern) has accounts, any other
// kind leaves the list empty. A failure is written to the error log ("Fehler
// beim ermitteln der BLZ und Kontos") and the entries read before it stay.
// Chooses no entry.
void FindeFirmenstammBLZundKonto(quint8 Art, qint32 FirmenID, SchluesselListe *liste);
