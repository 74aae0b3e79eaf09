#pragma once

#include "DbFehler.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

struct sqlite3;

// One open connection to an encrypted database file. Every connection gets
// the same set-up: key, page size, foreign keys, busy wait, and the German
// case-blind NOCASE collation and LIKE.
class Datenbank
{
public:
    enum class Modus { Vorhanden, Anlegen };

    // Opens the file with the password. Throws DbFehler: 3024 when the file is
    // missing (Modus::Vorhanden), 3031 when the password is wrong or the file
    // is not a database, 3051 when it cannot be opened.
    Datenbank(const QString &pfad, const QString &kennwort, Modus modus = Modus::Vorhanden);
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

    qint64 letzteId() const;
    const QString &pfad() const { return m_pfad; }
    sqlite3 *handle() const { return m_db; }

private:
    void verbinden(const QByteArray &schluessel, Modus modus);
    void schliessen() noexcept;

    sqlite3 *m_db = nullptr;
    QString m_pfad;
};

// Opens the program's own database file (program folder + DB/Daten.mdb) with
// the configured database password.
Datenbank DatenbankOeffnen();

// Turns an engine result code into the program's error numbers. `sql` helps
// tell a refused delete (3200) from a missing parent (3201).
DbFehler fehlerAusEngine(sqlite3 *db, int rc, const QString &sql = {});
