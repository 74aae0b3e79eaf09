#pragma once

#include "DatenbankBau.h"

#include <QStringList>

// Builds the shared data set on an empty PostgreSQL database: the same
// tables, rules, reference and seed data as the delivered file (built first
// into a temporary file and copied over, so both engines start from the
// same rows), and checks that every stored query compiles on the server.
// The stored queries themselves stay in each workstation's own file.
struct ServerBauAuftrag
{
    QString verbindung;          // libpq text: host=… port=… dbname=… user=… [password=…]
    DatenbankBauAuftrag datei;   // sql/data folders and passwords; the target is ignored
    bool nurWennLeer = false;    // a database that holds the data set already is kept: no error
};

// Empty text on success, otherwise a German message.
QString ServerBauen(const ServerBauAuftrag &auftrag);

// The server's form of one table or index of the file's schema; empty for
// what the server keeps differently (the file's triggers). `zaehler` gets the
// columns the engine numbers itself ("Tabelle.Spalte"); with `beziehungen`
// the REFERENCES clauses are left out and given there as ALTER TABLE
// statements to run once every table exists.
QString ServerSchema(const QString &dateiSql, const QString &sortierung, QStringList *zaehler = nullptr,
                     QStringList *beziehungen = nullptr);

// Compiles every stored query of the file's catalogue on the server; returns
// one German line per query that does not compile.
QStringList AbfragenAmServerPruefen(const QString &datei, const QString &kennwort, const QString &verbindung);
