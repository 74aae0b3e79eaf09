#pragma once

#include "Serverdaten.h"

#include <functional>
#include <optional>

// The link of a workstation's own database file to the shared data set on a
// server. The link (server, port, database, user, TLS mode) is stored in the
// file's table MSysVerknuepfung; the password never is: it comes from the
// password source the shell installs (the system keychain) or is handed in
// when the link is made, and is kept in memory for the run.
namespace Verknuepfung {

using Kennwortquelle = std::function<QString(const Serverdaten &)>;
// Installs where the password of a stored link is looked up; empty: nowhere.
void KennwortquelleSetzen(Kennwortquelle quelle);

// The stored link of the file, without password; nullopt when the file holds
// its data itself (also a file made before links existed). Throws DbFehler
// when the file cannot be read.
std::optional<Serverdaten> Lesen(const QString &datei);
// The link with its password, read once per run and file.
std::optional<Serverdaten> Aktuell(const QString &datei);

// Stores the link in the file and keeps its password for this run.
void Speichern(const QString &datei, const Serverdaten &server);
// Removes the link: the file holds its data itself again.
void Aufheben(const QString &datei);
// Forgets what was read (tests, and after the program folder changed).
void Vergessen();

} // namespace Verknuepfung
