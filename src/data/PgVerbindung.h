#pragma once

#include "DbFehler.h"
#include "Serverdaten.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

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

// A prepared statement on the server. Named parameters (":prmName") are
// turned into the server's numbered ones; values are sent as text (bytes in
// binary) with their type left to the server, which takes it from where the
// parameter stands, as the file engine does.
class PgAnweisung
{
public:
    enum class Typ { Null, Zahl, Komma, Text, Bytes };

    PgAnweisung(PgVerbindung &verbindung, const QString &sql);
    ~PgAnweisung();
    PgAnweisung(const PgAnweisung &) = delete;
    PgAnweisung &operator=(const PgAnweisung &) = delete;

    int parameterAnzahl() const { return int(m_namen.size()); }
    QString parameterName(int i) const { return m_namen.at(i - 1); }   // 1-based, with ':'
    int parameterIndex(const QString &name) const;                     // 0 when absent

    void bindeNull(int i);
    void bindeZahl(int i, qint64 wert);
    void bindeKomma(int i, double wert);
    void bindeText(int i, QStringView text);
    void bindeBytes(int i, const QByteArray &bytes);

    bool schritt();
    void zuruecksetzen();
    int geaendert() const { return m_geaendert; }

    int spaltenAnzahl() const;
    QString spaltenName(int i) const;
    Typ typ(int i) const;
    qint64 zahl(int i) const;
    double komma(int i) const;
    QString text(int i) const;
    QByteArray bytes(int i) const;

private:
    void ausfuehrenAmServer();

    PgVerbindung &m_verbindung;
    QString m_sql;
    QByteArray m_name;
    bool m_eigen = false;                // prepared for this statement alone
    QStringList m_namen;                 // parameter names in order of their number
    std::vector<QByteArray> m_werte;
    std::vector<bool> m_null;
    std::vector<int> m_format;
    pg_result *m_ergebnis = nullptr;     // a described statement before the first run
    bool m_ausgefuehrt = false;
    int m_zeile = -1;
    int m_zeilen = 0;
    int m_geaendert = 0;
    mutable QStringList m_spaltenNamen;
};

// Turns ":name" parameters into $1, $2 … (one number per name, names
// compared without regard to case) outside quotes and comments. Throws when
// a second statement follows the first.
QString PgParameterUmsetzen(const QString &sql, QStringList &namen);

// The server gives unquoted names in small letters; the program reads
// columns by name in any case, but shows and keys some by their spelling.
// Result columns therefore get their table's spelling given here (keys
// "tabelle.spalte" in small letters, from the file's schema, which is the
// same), or the SQL text's for computed columns.
void PgSchreibweisenSetzen(const QHash<QString, QString> &schreibweisen);
bool PgSchreibweisenBekannt();

// The program's error number for a server error (SQLSTATE and text).
DbFehler PgFehler(const QByteArray &sqlstate, const QString &text, const QString &sql = {});

// Connections are costly to set up (authentication, TLS), while the program
// opens one per operation: a few idle ones per server are kept for reuse.
std::unique_ptr<PgVerbindung> PgVerbindungHolen(const Serverdaten &daten);
void PgVerbindungZurueckgeben(std::unique_ptr<PgVerbindung> verbindung);
// Closes every kept connection (tests, dropping a database, unlinking).
void PgVerbindungenSchliessen();
// Kept connections are keyed by where they lead and by a digest of the
// password, so a changed password never reuses an old session.
QString PgPoolSchluessel(const Serverdaten &daten);
