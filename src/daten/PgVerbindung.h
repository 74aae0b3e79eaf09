#pragma once

#include "DbFehler.h"
#include "Serverdaten.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

struct pg_conn;
struct pg_result;

// One connection to the PostgreSQL server holding the shared data set. The
// data layer (Datenbank, Abfrage) uses it when the workstation is linked;
// nothing else includes libpq.
class PgVerbindung
{
public:
    // Connects; throws DbFehler: 3024 server or database not reachable,
    // 3031 wrong user or password, 3000 anything else (the text says what).
    explicit PgVerbindung(const Serverdaten &daten);
    ~PgVerbindung();
    PgVerbindung(const PgVerbindung &) = delete;
    PgVerbindung &operator=(const PgVerbindung &) = delete;

    // Runs statements without parameters (several separated by ';').
    int ausfuehren(const QString &sql);
    bool inTransaktion() const;
    bool intakt() const;
    // Name of the table with the server's number `oid`, in small letters;
    // empty for none (a computed column).
    QString tabellenName(unsigned int oid);
    // Intact, outside a transaction, and the server has not ended the session.
    bool bereit();
    // Prepares a statement (already in the server's form) once per
    // connection and hands out its name; the operations of the program run
    // the same few statements again and again. Beyond a cap the statement
    // is prepared for the caller alone (`eigen`), who drops it afterwards.
    QByteArray vorbereiten(const QString &sql, int parameter, const QString &original, bool &eigen);
    pg_conn *handle() const { return m_conn; }
    const QString &kennung() const { return m_kennung; }

private:
    pg_conn *m_conn = nullptr;
    QString m_kennung;
    quint64 m_zaehler = 0;
    QHash<QString, QByteArray> m_vorbereitet;   // server form -> statement name
    QHash<unsigned int, QString> m_tabellen;    // table number -> name
};

// Connections are costly to set up (authentication, TLS), while the program
// opens one per operation: a few idle ones per server are kept for reuse.
std::unique_ptr<PgVerbindung> PgVerbindungHolen(const Serverdaten &daten);
void PgVerbindungZurueckgeben(std::unique_ptr<PgVerbindung> verbindung);
// Closes every kept connection (tests, dropping a database, unlinking).
void PgVerbindungenSchliessen();
// Kept connections are keyed by where they lead and by a digest of the
// password, so a changed password never reuses an old session.
QString PgPoolSchluessel(const Serverdaten &daten);
