#pragma once

#include "Serverdaten.h"

#include <QString>

#include <optional>

// The link of this workstation's database file to the shared data set on a
// PostgreSQL server: checking a server, linking, unlinking, and who may
// unlink. No widgets; messages go through the message service.

// What a server holds, as far as the link is concerned.
struct Serverbefund
{
    enum class Art {
        Datenbestand,       // reachable, and its table Anwender has users
        KeinDatenbestand,   // reachable, but no table Anwender or no user in it
        NichtErreichbar,    // no server there, no such database, TLS refused
        Abgewiesen,         // wrong user or password
        Fehler,             // anything else
    };
    Art art = Art::Fehler;
    qint64 anwender = 0;    // users found (Datenbestand)
    int fehlernummer = 0;   // the engine's error (all but Datenbestand and KeinDatenbestand)
    QString grund;          // the engine's words, or why the data set is missing
};

// Connects to the server and looks for the data set. Stores nothing, shows
// nothing, never throws.
Serverbefund ServerPruefen(const Serverdaten &server) noexcept;

// The texts the link window and the linking show for a finding.
QString NichtGefundenText(const QString &grund);
QString AbgewiesenText();
QString InBenutzungText();

// Links the workstation's file to the server (with its password): connects,
// checks that the server holds the data set, stores the link in the file and
// the password in ServerKennwoerter(). Nothing is stored unless every step
// succeeded. A server that cannot be reached or holds no data set, a refused
// log-in and a file in use by another process (3045) each show their error
// box; any other error is written to the error log ("Fehler Bericht
// Verknüpfen der Daten" / "DatenTabellenVerknuepfen;"). Yes when linked.
bool DatenTabellenVerknuepfen(const Serverdaten &server);

// Back to the workstation's own file: removes the stored link and forgets
// its kept password. A file in use shows the 3045 box; other errors are
// logged ("Fehler beim Aufheben der Verknüpfung" / "VerknuepfungAufheben").
// Yes when the file holds its data itself again.
bool VerknuepfungAufheben();

// The stored link of the workstation's file (without password); nullopt
// when the file holds its data itself. Throws DbFehler (3045: in use).
std::optional<Serverdaten> GespeicherteVerknuepfung();

// Yes when the logged-in user (AktuellerAnwender) has administrator rights
// in the data set. Errors are logged and answer no.
bool AngemeldeterIstAdministrator();

// Yes when name and password belong to a user with administrator rights in
// the workstation's own file: the check while nobody can log in because the
// data set cannot be reached. Names and passwords match in any letter case,
// as at log-in. Errors are logged and answer no; the password is never
// written anywhere.
bool AdministratorPruefen(const QString &anwender, const QString &kennwort);
