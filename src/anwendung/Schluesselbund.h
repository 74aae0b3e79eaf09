#pragma once

#include "KennwortSpeicher.h"
#include "Serverdaten.h"

// The system keychain (the desktop's secret service, through QtKeychain) as
// the store of remembered log-in passwords. Entries live under the program's
// name, one per user. Without a running keychain service every call fails
// quietly: nothing is read, nothing is kept, and there is never a fallback
// into a plain file.
class Schluesselbund : public KennwortSpeicher
{
public:
    QString lesen(const QString &anwender) override;
    bool merken(const QString &anwender, const QString &kennwort) override;
    void vergessen(const QString &anwender) override;

    // The key of a user's entry: the name in capitals, as the log-in matches
    // names in any letter case.
    static QString eintrag(const QString &anwender);

    // The password of a linked server, under an entry of its own:
    // "Server " and user@host:port/database. A log-in entry is always in
    // capitals, so the two kinds never meet.
    static QString serverEintrag(const Serverdaten &server);
    static QString serverKennwortLesen(const Serverdaten &server);
    // Keeps server.kennwort; no when it could not be kept safely.
    static bool serverKennwortMerken(const Serverdaten &server);
    static void serverKennwortVergessen(const Serverdaten &server);
};
