#pragma once

#include <QString>

class Datensatzliste;

// Reads and writes of the bank-code window. Rows of BLZ have no key of their
// own (a bank code may occur for several branches), so the window addresses
// a row by the engine's row number, read as the column "ZeilenID".
namespace BlzDaten {

struct Bank
{
    QString blz, name, plz, ort, bic, pan;
};

// The whole directory in stored order, with the column ZeilenID.
void Oeffnen(Datensatzliste &datensaetze);

// Adds a bank with Anwender and DatumAnlage and returns its row number.
// Rows added here survive a later import of a bank-code file.
qint64 Hinzufuegen(const Bank &bank);

// Writes the bank's values and AenderungsAnwender / DatumAenderung into the
// row; DbFehler 3021 when the row no longer exists.
void Aendern(qint64 zeilenId, const Bank &bank);

} // namespace BlzDaten
