#pragma once

#include "Serverdaten.h"

#include <QString>

// Where the password of the linked server is kept between runs. The
// program's store is the system keychain (an entry of its own per server,
// port, database and user); tests plug in their own. The password never goes
// into the settings, the error log or the database file: a store that cannot
// keep it safely keeps nothing, and the user types it again at the next start.
class ServerKennwortSpeicher
{
public:
    virtual ~ServerKennwortSpeicher() = default;

    // The kept password of that server and user; empty when none is kept.
    virtual QString lesen(const Serverdaten &server) = 0;
    // Keeps server.kennwort; no when it could not be kept safely.
    virtual bool merken(const Serverdaten &server) = 0;
    // Forgets the password; nothing happens when none is kept.
    virtual void vergessen(const Serverdaten &server) = 0;
};

// The store in use: the system keychain unless another one is installed.
ServerKennwortSpeicher &ServerKennwoerter();
// Installs a store (not owned); nullptr restores the system keychain.
void ServerKennwoerterSetzen(ServerKennwortSpeicher *speicher);

// Makes the store in use the place where the start-up looks up the password
// of a stored link (Verknuepfung::KennwortquelleSetzen). Run once before the
// first connection of the run.
void ServerKennwortquelleEinrichten();
