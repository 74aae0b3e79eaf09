#pragma once

#include "Datenbank.h"

#include <QString>

// The two set-up steps of the data connection that run at start.

// Yes when the program's database file opens with the database password and
// its user table holds at least one user with a name. No for a missing file,
// a wrong password, a file that is no database, an empty user table or any
// other error. Closes what it opened and shows nothing.
bool VerbindungPruefen() noexcept;

// Points the report data source at the program's database file. The reports
// read the same file with the same password as every other operation; only
// the file's path is kept here, the password is taken from the settings when
// a report opens its connection (BerichtsdatenbankOeffnen).
void BerichtsverbindungSetzen();

// The file the report data source reads; empty until BerichtsverbindungSetzen ran.
QString Berichtsverbindung();

// Opens the report data source's file with the database password.
// Throws DbFehler like every open; 3024 while no report connection is set.
Datenbank BerichtsdatenbankOeffnen();
