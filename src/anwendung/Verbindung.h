#pragma once

#include "Datenbank.h"
#include "Verbindungsbefund.h"

#include <QString>

// The two set-up steps of the data connection that run at start.

// Opens the program's data set with the database password and looks for at
// least one user with a name in its user table. Keine when both succeed;
// otherwise why not: a missing file, a wrong password, a file that is no
// database, a file locked elsewhere, a server that does not answer, an empty
// user table... Closes what it opened and shows nothing.
Verbindungsbefund VerbindungUntersuchen() noexcept;

// Yes when VerbindungUntersuchen finds nothing wrong.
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
