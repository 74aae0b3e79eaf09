#pragma once

#include <QString>

// Where the shared data set lives: a PostgreSQL server and the database on
// it. The password is never part of the stored or shown text; it comes from
// the system keychain (or is typed in the link window) and travels only in
// the connection itself.
struct Serverdaten
{
    QString host;
    int port = 5432;
    QString datenbank;
    QString benutzer;
    QString kennwort;
    // libpq's sslmode: disable, allow, prefer, require, verify-ca, verify-full
    QString tls = QStringLiteral("prefer");

    bool gueltig() const { return !host.isEmpty() && !datenbank.isEmpty() && !benutzer.isEmpty() && port > 0; }

    // "host=… port=… dbname=… user=… [sslmode=…]" without the password,
    // the form `make server` prints and the link window takes.
    QString alsText() const;
    // Reads that form (and a "password=…" in it, for tests and scripts);
    // unknown keys are ignored, quoting as libpq writes it.
    static Serverdaten ausText(const QString &text);
    // The key of the keychain entry: user, server, port and database.
    QString schluesselbundEintrag() const;
};
