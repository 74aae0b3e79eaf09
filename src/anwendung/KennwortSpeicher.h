#pragma once

#include <QString>

// Where the log-in window keeps the password of "Kennwort speichern". The
// program's store is the system keychain (Schluesselbund); tests plug in
// their own. No store may keep the password in the clear, in the settings or
// anywhere else: a store that cannot keep it safely keeps nothing.
class KennwortSpeicher
{
public:
    virtual ~KennwortSpeicher() = default;

    // The remembered password of the user; empty when none is kept.
    virtual QString lesen(const QString &anwender) = 0;
    // Keeps the password of the user; no when it could not be kept safely.
    virtual bool merken(const QString &anwender, const QString &kennwort) = 0;
    // Forgets the user's password; nothing happens when none is kept.
    virtual void vergessen(const QString &anwender) = 0;
};

// The store the log-in window uses: the system keychain unless another one
// is installed.
KennwortSpeicher &GemerkteKennwoerter();
// Installs a store (not owned); nullptr restores the system keychain.
void GemerkteKennwoerterSetzen(KennwortSpeicher *speicher);
