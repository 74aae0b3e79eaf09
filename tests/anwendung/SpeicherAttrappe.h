#pragma once

#include "KennwortSpeicher.h"

#include <QHash>

// A password store for the tests: keeps the passwords in a table, or, with
// `verfuegbar` false, behaves like a system without a keychain service.
// Installs itself on construction and restores the program's store when it
// goes out of scope.
class SpeicherAttrappe : public KennwortSpeicher
{
public:
    SpeicherAttrappe() { GemerkteKennwoerterSetzen(this); }
    ~SpeicherAttrappe() override { GemerkteKennwoerterSetzen(nullptr); }

    bool verfuegbar = true;
    QHash<QString, QString> eintraege;   // user name in capitals -> password

    QString lesen(const QString &anwender) override
    {
        return verfuegbar ? eintraege.value(anwender.toUpper()) : QString();
    }
    bool merken(const QString &anwender, const QString &kennwort) override
    {
        if (!verfuegbar)
            return false;
        eintraege.insert(anwender.toUpper(), kennwort);
        return true;
    }
    void vergessen(const QString &anwender) override { eintraege.remove(anwender.toUpper()); }
};
