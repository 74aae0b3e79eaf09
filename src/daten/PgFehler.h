#pragma once

#include "DbFehler.h"
#include "Serverdaten.h"

#include <QByteArray>
#include <QString>

#include <utility>

struct pg_conn;
struct pg_result;

// The program's error number for a server error (SQLSTATE and text).
DbFehler PgFehler(const QByteArray &sqlstate, const QString &text, const QString &sql = {});
// The error of a connection that could not be made, in the program's words.
DbFehler PgVerbindungsFehler(pg_conn *conn, const Serverdaten &daten);
// The error of a failed command; a broken connection is 3024.
DbFehler PgErgebnisFehler(pg_conn *conn, pg_result *ergebnis, const QString &sql);
// True for a command that worked (with or without rows).
bool PgErfolgreich(pg_result *ergebnis);

// Holds a result of the server until it is handed on or the scope ends.
struct PgErgebnis
{
    pg_result *r;
    explicit PgErgebnis(pg_result *e) : r(e) {}
    ~PgErgebnis();
    PgErgebnis(const PgErgebnis &) = delete;
    PgErgebnis &operator=(const PgErgebnis &) = delete;
    pg_result *abgeben() { return std::exchange(r, nullptr); }
};
