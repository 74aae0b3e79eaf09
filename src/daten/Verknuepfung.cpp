/*
 * Keeps a workstation file's server link in its table MSysVerknuepfung, along with a per-run cache
 * of the links read, keyed by file path and guarded by one mutex. Lesen reads the stored row.
 * Aktuell answers from the cache, or reads the row, adds the password from the installed source
 * and caches the result, a missing link included. Speichern and Aufheben write the table and
 * update the cache to match; Aufheben and Vergessen also call PgVerbindungenSchliessen once the
 * cached entry is gone.
 */
#include "Verknuepfung.h"

#include "Abfrage.h"
#include "Einstellungen.h"
#include "PgVerbindung.h"
#include "Transaktion.h"

#include <QHash>
#include <QMutex>

namespace {

// Function-local, so a password source installed while other files are
// still being initialised is never overwritten by their initialisation.
struct Zustand
{
    QMutex sperre;
    Verknuepfung::Kennwortquelle quelle;
    // A nullopt is cached too, so a file without a link is not read again in this run.
    QHash<QString, std::optional<Serverdaten>> gelesen;   // file -> link with password
};

Zustand &zustand()
{
    static Zustand z;
    return z;
}

// Files built before links existed lack the table; linking adds it, as it
// is the workstation's own catalogue and never part of the shared data.
const QString TabelleAnlegen = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS MSysVerknuepfung (Host TEXT, Port INTEGER, Datenbank TEXT, "
    "Benutzer TEXT, TLS TEXT)");

} // namespace

namespace Verknuepfung {

void KennwortquelleSetzen(Kennwortquelle quelle)
{
    QMutexLocker l(&zustand().sperre);
    zustand().quelle = std::move(quelle);
    // Cleared so that links cached with the old source get their password from the new one on the
    // next Aktuell.
    zustand().gelesen.clear();
}

std::optional<Serverdaten> Lesen(const QString &datei)
{
    Datenbank db(datei, Einstellungen::DatenbankKennwort());
    try {
        Abfrage a(db, QStringLiteral("SELECT Host, Port, Datenbank, Benutzer, TLS FROM MSysVerknuepfung"));
        // Only the first row counts; no row means the file holds its data itself.
        if (!a.naechste())
            return std::nullopt;
        Serverdaten d;
        d.host = a.text(QStringLiteral("Host"));
        d.port = int(a.zahl(QStringLiteral("Port")));
        d.datenbank = a.text(QStringLiteral("Datenbank"));
        d.benutzer = a.text(QStringLiteral("Benutzer"));
        d.tls = a.text(QStringLiteral("TLS"));
        if (d.tls.isEmpty())
            d.tls = QStringLiteral("prefer");
        return d.gueltig() ? std::optional<Serverdaten>(d) : std::nullopt;
    } catch (const DbFehler &e) {
        // An older file without the table has no link; any other error reaches the caller.
        if (e.nummer() == Fehlernummer::TabelleUnbekannt)
            return std::nullopt;
        throw;
    }
}

std::optional<Serverdaten> Aktuell(const QString &datei)
{
    {
        QMutexLocker l(&zustand().sperre);
        const auto it = zustand().gelesen.constFind(datei);
        if (it != zustand().gelesen.cend())
            return *it;
    }
    // Read without the lock, so a slow file read or password lookup does not block other threads;
    // two threads missing the same file may both read it, and the later insert wins.
    std::optional<Serverdaten> d = Lesen(datei);
    Kennwortquelle quelle;
    {
        QMutexLocker l(&zustand().sperre);
        // Copied under the lock so it can be called unlocked even if KennwortquelleSetzen replaces
        // it meanwhile.
        quelle = zustand().quelle;
    }
    // Lesen sets no password, so the source is asked whenever a link exists and a source is
    // installed.
    if (d && d->kennwort.isEmpty() && quelle)
        d->kennwort = quelle(*d);
    QMutexLocker l(&zustand().sperre);
    zustand().gelesen.insert(datei, d);
    return d;
}

void Speichern(const QString &datei, const Serverdaten &server)
{
    Datenbank db(datei, Einstellungen::DatenbankKennwort());
    db.ausfuehren(TabelleAnlegen);
    Transaktion t(db);
    // Delete then insert keeps at most one row; if the insert fails, the transaction's destructor
    // also undoes the delete.
    db.ausfuehren(QStringLiteral("DELETE FROM MSysVerknuepfung"));
    db.ausfuehren(QStringLiteral("INSERT INTO MSysVerknuepfung (Host, Port, Datenbank, Benutzer, TLS) "
                                 "VALUES (:host, :port, :db, :benutzer, :tls)"),
                  {{QStringLiteral("host"), server.host},
                   {QStringLiteral("port"), server.port},
                   {QStringLiteral("db"), server.datenbank},
                   {QStringLiteral("benutzer"), server.benutzer},
                   {QStringLiteral("tls"), server.tls}});
    t.commit();
    QMutexLocker l(&zustand().sperre);
    // Cached with the password as handed in, so Aktuell returns it without asking the source.
    zustand().gelesen.insert(datei, server);
}

void Aufheben(const QString &datei)
{
    Datenbank db(datei, Einstellungen::DatenbankKennwort());
    db.ausfuehren(TabelleAnlegen);
    db.ausfuehren(QStringLiteral("DELETE FROM MSysVerknuepfung"));
    {
        QMutexLocker l(&zustand().sperre);
        zustand().gelesen.remove(datei);
    }
    PgVerbindungenSchliessen();
}

void Vergessen()
{
    {
        QMutexLocker l(&zustand().sperre);
        zustand().gelesen.clear();
    }
    PgVerbindungenSchliessen();
}

} // namespace Verknuepfung
