#pragma once

#include "Stammtabelle.h"

// The mandate types: table Einzugsermaechtigung, one row per collection
// rhythm. `Intervall` is the number of months one collection covers; the
// collection runs multiply the monthly fee by it and move the member's due
// date on by as many months. Members refer to a type by EinzugsID, so a type
// in use cannot be deleted.
namespace EinzugsermaechtigungDaten {

// EinzugsID from the range "Einzugsermaetigung"; Einzugsbezeichnung,
// Intervall (whole months, digits only).
const Stammtabelle &Tabelle();

} // namespace EinzugsermaechtigungDaten
