#pragma once

#include <QString>
#include <QVariant>

class Datensatzliste;

// Reads and writes of the bank-code window. A bank code may occur for several
// branches, so the window addresses a row by its key BLZID.
namespace BlzDaten {

struct Bank
{
    QString blz, name, plz, ort, bic, pan;
};

// The whole directory in the order the banks were added (by BLZID).
void Oeffnen(Datensatzliste &datensaetze);

// How many banks the directory holds.
qint64 Anzahl();

// Adds a bank with Anwender and DatumAnlage and returns its BLZID.
// Rows added here survive a later import of a bank-code file.
qint64 Hinzufuegen(const Bank &bank);

// Writes the bank's values and AenderungsAnwender / DatumAenderung into the
// row `blzId`; DbFehler 3021, and nothing changed, when the row no longer
// exists (as after an import of a bank-code file).
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(qint64 blzId, const Bank &bank, const QVariant &satzversion);

} // namespace BlzDaten
