#pragma once

#include "Abfrage.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "PgVerbindung.h"
#include "ServerKennwortSpeicher.h"
#include "ServerKopie.h"
#include "TestUmgebung.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTest>

// Helpers of the link tests: a store for server passwords, a copy of the
// data set on the suite's server, and reads of the workstation's own file.

// A store for server passwords that keeps them in a table, or, with
// `verfuegbar` false, behaves like a system without a keychain service.
// Installs itself on construction and restores the program's store when it
// goes out of scope.
class ServerSpeicherAttrappe : public ServerKennwortSpeicher
{
public:
    ServerSpeicherAttrappe() { ServerKennwoerterSetzen(this); }
    ~ServerSpeicherAttrappe() override { ServerKennwoerterSetzen(nullptr); }

    bool verfuegbar = true;
    QHash<QString, QString> eintraege;   // user@host:port/database -> password

    QString lesen(const Serverdaten &s) override
    {
        return verfuegbar ? eintraege.value(s.schluesselbundEintrag()) : QString();
    }
    bool merken(const Serverdaten &s) override
    {
        if (!verfuegbar)
            return false;
        eintraege.insert(s.schluesselbundEintrag(), s.kennwort);
        return true;
    }
    void vergessen(const Serverdaten &s) override { eintraege.remove(s.schluesselbundEintrag()); }
};

// Rows of the workstation's own file, also while it is linked.
inline QList<QVariantMap> lokaleZeilen(const QString &sql)
{
    Datenbank db = LokaleDatenbankOeffnen();
    Abfrage a(db, sql);
    QList<QVariantMap> zeilen;
    while (a.naechste())
        zeilen << a.zeile();
    return zeilen;
}

// The stored link as the file's table holds it; empty when the table is
// missing or empty.
inline QList<QVariantMap> gespeicherteVerknuepfungen()
{
    try {
        return lokaleZeilen(QStringLiteral("SELECT * FROM MSysVerknuepfung"));
    } catch (const DbFehler &e) {
        if (e.nummer() != 3078)
            throw;
        return {};
    }
}

// The path of the first file below the settings folder that holds the text,
// or empty when none does.
inline QString einstellungsdateiMit(const QString &text)
{
    Einstellungen::Speicher()->sync();
    QDirIterator dateien(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        QFile f(dateien.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text.toUtf8()))
            return f.fileName();
    }
    return {};
}
