#pragma once

#include "KennwortSpeicher.h"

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
};
