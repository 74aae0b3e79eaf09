#pragma once

#include <QString>

// The program folder: the folder of the executable, or the folder named by the
// environment variable ROLLBOOK_PROGRAMMORDNER (tests and portable installs).
QString ProgrammOrdner();

// Full path of the database file: program folder + DB/Daten.mdb.
QString DatenbankDatei();
