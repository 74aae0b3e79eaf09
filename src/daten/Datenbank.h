#pragma once

#include "DbFehler.h"
#include "Serverdaten.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

struct sqlite3;
class PgVerbindung;

// One open connection: to an encrypted database file, or to the PostgreSQL
// server that holds the shared data set of linked workstations. Windows and
// modules use both alike. Every file connection gets the same set-up: key,
// page size, foreign keys, busy wait, and the German case-blind collation
// and LIKE.
//
// While a Transaktion is open on the program's data set, every operation of
// the same thread that opens the data set (DatenbankOeffnen) shares that
// connection and works inside the transaction, so a run that draws numbers
// and writes rows through other operations is still one transaction.
class Datenbank
{
public:
    enum class Modus { Vorhanden, Anlegen };
    enum class Motor { Datei, Server };

    // Opens the file with the password. Throws DbFehler: 3024 when the file is
    // missing (Modus::Vorhanden), 3031 when the password is wrong or the file
    // is not a database, 3051 when it cannot be opened.
    Datenbank(const QString &pfad, const QString &kennwort, Modus modus = Modus::Vorhanden);
    // Connects to the server (a kept connection when one is free). Throws
    // DbFehler: 3024 not reachable or no such database, 3031 wrong password.
    explicit Datenbank(const Serverdaten &server);
    ~Datenbank();
    Datenbank(Datenbank &&other) noexcept;
    Datenbank &operator=(Datenbank &&other) noexcept;
    Datenbank(const Datenbank &) = delete;
    Datenbank &operator=(const Datenbank &) = delete;

    // Runs a plain statement (or several separated by ';' when no parameters
    // are given); returns the number of changed rows of the last one.
    int ausfuehren(const QString &sql, const QVariantMap &parameter = {});
    // Runs a stored query of the catalogue by name (an action query).
    int ausfuehrenGespeichert(const QString &name, const QVariantMap &parameter = {});
    // SQL text of a stored query; throws 3078 when the catalogue has no such query.
    QString gespeicherteAbfrage(const QString &name);

    // Tables and views of the data set, and a table's columns, spelt as the
    // engine knows them (the server in small letters), for quoted names.
    QStringList tabellenNamen();
    QStringList spaltenNamen(const QString &tabelle);

    // Key of the row the last INSERT of this connection added to a table
    // whose key the engine numbers.
    qint64 letzteId();
    // The file's path, or the server's connection text (without password).
    const QString &pfad() const;
    Motor motor() const;
    // The clause that locks the rows a SELECT reads of the table known by
    // `alias` until the transaction ends: " FOR UPDATE OF alias" on the
    // server; nothing on the file, whose write transaction already keeps
    // every other writer out.
    QString zeilensperre(const QString &alias) const;
    // The most parameters one statement may take: 999 on the file's
    // engine, 65535 on the server.
    int parameterGrenze() const;
    sqlite3 *handle() const;          // the file's engine; null on the server
    PgVerbindung *server() const;     // null on a file

    // Another handle on the same connection (and its open transaction).
    Datenbank teilen() const;
    // The engine of the transaction of the program's data set open on this
    // thread; nullopt when none is. Operations that must not join it (the
    // error log) check this.
    static std::optional<Motor> umgebungsMotor();

    struct Kern;

private:
    friend class Transaktion;
    friend Datenbank DatenbankOeffnen(bool eigeneVerbindung);
    explicit Datenbank(std::shared_ptr<Kern> kern);
    // For Transaktion: how many transactions are open on the connection, and
    // making this connection the one the thread's operations join (or none).
    int tiefe() const;
    void tiefeSetzen(int tiefe);
    bool istProgrammDaten() const;
    void alsUmgebung(bool an);
    void verbinden(const QByteArray &schluessel, Modus modus);

    std::shared_ptr<Kern> m_kern;
};

// Opens the program's data set: the program's own database file (program
// folder + DB/Daten.mdb, configured database password), or the server the
// file is linked to. Inside an open transaction of the data set it returns
// that transaction's connection, unless eigeneVerbindung asks for a
// connection of its own (the error log, which must survive a rollback).
Datenbank DatenbankOeffnen(bool eigeneVerbindung = false);
// The workstation's own file even when it is linked: the MSys tables.
Datenbank LokaleDatenbankOeffnen();

// Turns an engine result code into the program's error numbers. `sql` helps
// tell a refused delete (3200) from a missing parent (3201).
DbFehler fehlerAusEngine(sqlite3 *db, int rc, const QString &sql = {});
