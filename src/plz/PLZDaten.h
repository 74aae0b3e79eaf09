#pragma once

#include <QString>
#include <QVariant>

class Datensatzliste;

// Reads and writes of the postal-code window (table PLZ). Every write opens
// its own connection; failures are DbFehler for the window to handle:
//   3022 the code already exists with that town,
//   3200 the change would take away the last row of a code that staff
//        members still use (their postal codes must exist in PLZ),
//   3021 the row is gone (deleted at another workstation).
namespace PLZDaten {

struct Felder
{
    QString plz;
    QString ort;
    QString vorwahl;   // empty is stored as an empty text
};

// Every row of PLZ in stored order, as the window walks through them.
void Oeffnen(Datensatzliste &datensaetze);

// Adds a row with the audit columns of a new row and country 3; returns its
// PLZID.
qint64 Hinzufuegen(const Felder &felder);

// Writes code, town, dialling code, country 3 and the audit columns of a
// change into the row PLZID. Creation time and user stay.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(qint64 plzId, const Felder &felder, const QVariant &satzversion);

} // namespace PLZDaten
