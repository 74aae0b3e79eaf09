#pragma once

#include "Sperrkennwort.h"

#include <QString>

// Run-wide state: set at start and at log-in, read everywhere.
namespace ModStart {

// Standard title of every message box; ends with one blank.
inline const QString ProgrammtitelStandard = QStringLiteral("Talvex Rollbook 2014 ");

inline QString Programmtitel = ProgrammtitelStandard;
// Database file relative to the program folder.
inline QString DatenbankPfad = QStringLiteral("\\DB\\Daten.mdb");
// Connect argument of every open: ";pwd=" and the database password.
inline QString DatenbankConnect;
// The user name exactly as typed at log-in; empty until a log-in succeeded.
inline QString AktuellerAnwender;
// The password typed at log-in, for the program lock; held only as a hash.
inline Sperrkennwort AnwenderKennwort;
inline bool AnmeldungOK = false;
inline bool BeendenBestaetigt = false;
inline bool VerknuepfungBeimStart = false;

// Sets every value to its state at program start (step 2 of the start-up).
void Zuruecksetzen();

} // namespace ModStart
