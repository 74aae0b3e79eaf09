#pragma once

#include <QString>

class Datensatzliste;

// Reads and writes of the salutation window that shows the record-window
// pattern. Every write opens its own connection; failures are DbFehler for
// the window to handle (3200 when a deleted salutation is still in use).
namespace AnredenDemoDaten {

// The whole table Anreden in stored order.
void Oeffnen(Datensatzliste &datensaetze);

// Draws the next number of the range "Anrede", adds the row with the audit
// columns of a new row and returns the number.
int Hinzufuegen(const QString &anrede);

// Writes the text and the audit columns of a change.
void Aendern(int anredeId, const QString &anrede);

void Loeschen(int anredeId);

} // namespace AnredenDemoDaten
