#include "Datenbank.h"

#include "Abfrage.h"
#include "Einstellungen.h"
#include "PgAnweisung.h"
#include "PgVerbindung.h"
#include "Verknuepfung.h"
#include "ProgrammOrdner.h"
#include "Textvergleich.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <openssl/evp.h>
#include <sodium.h>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr int WarteMsBeiSperre = 10000;

// The engine turns the password into the file's key with PBKDF2 over the
// salt in the file's first bytes; that costs tens of milliseconds, and every
// operation opens the file anew. The key depends on nothing but password and
// salt, so it is derived once per run and then handed to the engine as raw
// key data ("x'<key><salt>'"), which the engine takes without deriving.
// The figures are the engine's defaults for the files it creates.
namespace Schluessel {

constexpr int SalzLaenge = 16;
constexpr int KeyLaenge = 32;
constexpr int Runden = 64000;   // PBKDF2-HMAC-SHA1

struct Roh
{
    QByteArray kennung;   // digest of password and salt: the cache key, no password kept
    QByteArray text;      // "x'<key hex><salt hex>'"
};

QMutex g_sperre;
QHash<QByteArray, QByteArray> g_bewaehrt;   // keys that opened a file

QByteArray salz(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray s = f.read(SalzLaenge);
    return s.size() == SalzLaenge ? s : QByteArray();
}

// The raw key for the file and password; empty when the file holds no salt
// yet (an empty file) or the derivation fails.
Roh fuer(const QString &pfad, const QByteArray &kennwort)
{
    const QByteArray s = salz(pfad);
    if (s.isEmpty())
        return {};
    Roh roh;
    roh.kennung.resize(crypto_generichash_BYTES);
    crypto_generichash_state st;
    crypto_generichash_init(&st, nullptr, 0, crypto_generichash_BYTES);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char *>(kennwort.constData()), size_t(kennwort.size()));
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char *>(s.constData()), size_t(s.size()));
    crypto_generichash_final(&st, reinterpret_cast<unsigned char *>(roh.kennung.data()), crypto_generichash_BYTES);
    {
        QMutexLocker l(&g_sperre);
        const auto it = g_bewaehrt.constFind(roh.kennung);
        if (it != g_bewaehrt.cend()) {
            roh.text = *it;
            return roh;
        }
    }
    unsigned char key[KeyLaenge];
    if (PKCS5_PBKDF2_HMAC_SHA1(kennwort.constData(), int(kennwort.size()),
                               reinterpret_cast<const unsigned char *>(s.constData()), SalzLaenge, Runden,
                               KeyLaenge, key) != 1)
        return {};
    roh.text = "x'" + QByteArray(reinterpret_cast<const char *>(key), KeyLaenge).toHex() + s.toHex() + "'";
    sodium_memzero(key, sizeof key);
    return roh;
}

void bewaehrt(const Roh &roh)
{
    QMutexLocker l(&g_sperre);
    g_bewaehrt.insert(roh.kennung, roh.text);
}

} // namespace Schluessel

void einrichten(sqlite3 *db, const QByteArray &schluessel)
{
    int rc = sqlite3_key(db, schluessel.constData(), int(schluessel.size()));
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db, rc);
    // Must follow the key and precede the first read of a page.
    rc = sqlite3_exec(db, "PRAGMA cipher_page_size = 4096;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db, rc);
    // Room for the pages a collection run over 100,000 members works on
    // (the members read, checked and advanced, the new payment rows): each
    // page is then decrypted once per run, not again for every step, and no
    // page is written out before the commit. The engine takes the memory
    // only as pages are read, and gives it back with the connection.
    rc = sqlite3_exec(db, "PRAGMA cache_size = -131072;", nullptr, nullptr, nullptr);   // KiB: 128 MiB
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db, rc);
    sqlite3_busy_timeout(db, WarteMsBeiSperre);
    sqlite3_extended_result_codes(db, 1);
    Textvergleich::registrieren(db);
    // The first statement that reads a page tells whether the key fits.
    rc = sqlite3_exec(db, "PRAGMA foreign_keys = ON; SELECT count(*) FROM sqlite_master;",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db, rc);
}

bool istLoeschung(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

} // namespace

DbFehler fehlerAusEngine(sqlite3 *db, int rc, const QString &sql)
{
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    switch (rc) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID:
        return {Fehlernummer::DoppelterSchluessel, text};
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return {istLoeschung(sql) ? Fehlernummer::VerweisVorhanden : Fehlernummer::VerweisFehlt, text};
    case SQLITE_CONSTRAINT_NOTNULL:
        return {Fehlernummer::PflichtwertFehlt, text};
    case SQLITE_CONSTRAINT_TRIGGER:
        // Triggers guard what a plain constraint cannot (a postal code that
        // is not unique in its table) and raise the constraint's own text.
        if (text.contains(QLatin1String("FOREIGN KEY")))
            return {istLoeschung(sql) ? Fehlernummer::VerweisVorhanden : Fehlernummer::VerweisFehlt, text};
        if (text.contains(QLatin1String("NOT NULL")))
            return {Fehlernummer::PflichtwertFehlt, text};
        if (text.contains(QLatin1String("UNIQUE")))
            return {Fehlernummer::DoppelterSchluessel, text};
        break;
    case SQLITE_MISMATCH:
        return {Fehlernummer::FalscherTyp, text};
    case SQLITE_FULL:
        return {Fehlernummer::DatentraegerVoll, text};
    case SQLITE_NOTADB:
        return {Fehlernummer::UngueltigesKennwort, text};
    }
    switch (rc & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return {Fehlernummer::NichtBeschreibbar, text};
    case SQLITE_BUSY:
        // Another workstation holds the file (a backup, a compaction or a
        // long write) beyond the busy wait.
        return {Fehlernummer::DateiInBenutzung, text};
    case SQLITE_LOCKED:
        return {Fehlernummer::DatensatzGesperrt, text};
    case SQLITE_FULL:
        return {Fehlernummer::DatentraegerVoll, text};
    case SQLITE_IOERR:
        if (rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC)
            return {Fehlernummer::DatentraegerVoll, text};
        break;
    case SQLITE_ERROR:
        if (text.startsWith(QLatin1String("no such table")))
            return {Fehlernummer::TabelleUnbekannt, text};
        if (text.startsWith(QLatin1String("no such column")))
            return {Fehlernummer::SpalteUnbekannt, text};
        break;
    }
    return {Fehlernummer::AllgemeinerFehler, text};
}

// ------------------------------------------------------------------------ core

struct Datenbank::Kern : std::enable_shared_from_this<Datenbank::Kern>
{
    sqlite3 *datei = nullptr;
    std::unique_ptr<PgVerbindung> server;
    QString pfad;
    QString katalog;            // file with the MSys tables, when on the server
    bool programmDaten = false; // opened as the program's data set
    int tiefe = 0;              // open transactions: 1 the outer one, more are savepoints

    ~Kern()
    {
        if (datei)
            sqlite3_close_v2(datei);
        if (server) {
            if (server->intakt() && server->inTransaktion()) {
                try {
                    server->ausfuehren(QStringLiteral("ROLLBACK"));
                } catch (...) {
                }
            }
            PgVerbindungZurueckgeben(std::move(server));
        }
    }
};

namespace {
// The connection whose transaction the thread's operations join.
thread_local Datenbank::Kern *g_umgebung = nullptr;
}

Datenbank::Datenbank(std::shared_ptr<Kern> kern) : m_kern(std::move(kern)) {}

Datenbank::Datenbank(const QString &pfad, const QString &kennwort, Modus modus)
    : m_kern(std::make_shared<Kern>())
{
    m_kern->pfad = pfad;
    if (modus == Modus::Vorhanden && !QFileInfo(pfad).isFile())
        throw DbFehler(Fehlernummer::DateiNichtGefunden,
                       QStringLiteral("Die Datei '%1' wurde nicht gefunden.").arg(pfad));
    const QByteArray kennwortUtf8 = kennwort.toUtf8();
    if (modus == Modus::Vorhanden) {
        const Schluessel::Roh roh = Schluessel::fuer(pfad, kennwortUtf8);
        if (!roh.text.isEmpty()) {
            try {
                verbinden(roh.text, modus);
                Schluessel::bewaehrt(roh);
                return;
            } catch (const DbFehler &e) {
                // Not the key of this file: the password may be wrong, or the
                // file was made with other settings. The password itself decides.
                if (e.nummer() != Fehlernummer::UngueltigesKennwort)
                    throw;
            }
        }
    }
    verbinden(kennwortUtf8, modus);
}

Datenbank::Datenbank(const Serverdaten &server) : m_kern(std::make_shared<Kern>())
{
    m_kern->pfad = server.alsText();
    m_kern->server = PgVerbindungHolen(server);
}

void Datenbank::verbinden(const QByteArray &schluessel, Modus modus)
{
    // A connection serves the thread that opened it and is never used by two
    // threads at once, so the engine need not lock it on every call: reading
    // a column took a lock and an unlock, three times for each text.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX
                      | (modus == Modus::Anlegen ? SQLITE_OPEN_CREATE : 0);
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(m_kern->pfad.toUtf8().constData(), &db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw fehlerAusEngine(db, rc);
        einrichten(db, schluessel);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    m_kern->datei = db;
}

Datenbank::~Datenbank() = default;
Datenbank::Datenbank(Datenbank &&other) noexcept = default;
Datenbank &Datenbank::operator=(Datenbank &&other) noexcept = default;

const QString &Datenbank::pfad() const { return m_kern->pfad; }
Datenbank::Motor Datenbank::motor() const { return m_kern->server ? Motor::Server : Motor::Datei; }

int Datenbank::parameterGrenze() const
{
    return m_kern->server ? 65535 : sqlite3_limit(handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
}

QString Datenbank::zeilensperre(const QString &alias) const
{
    return motor() == Motor::Server ? QStringLiteral(" FOR UPDATE OF ") + alias : QString();
}
sqlite3 *Datenbank::handle() const { return m_kern->datei; }
PgVerbindung *Datenbank::server() const { return m_kern->server.get(); }
Datenbank Datenbank::teilen() const { return Datenbank(m_kern); }
int Datenbank::tiefe() const { return m_kern->tiefe; }
void Datenbank::tiefeSetzen(int tiefe) { m_kern->tiefe = tiefe; }
bool Datenbank::istProgrammDaten() const { return m_kern->programmDaten; }
void Datenbank::alsUmgebung(bool an) { g_umgebung = an ? m_kern.get() : nullptr; }

std::optional<Datenbank::Motor> Datenbank::umgebungsMotor()
{
    if (!g_umgebung)
        return std::nullopt;
    return g_umgebung->server ? Motor::Server : Motor::Datei;
}

int Datenbank::ausfuehren(const QString &sql, const QVariantMap &parameter)
{
    if (parameter.isEmpty() && sql.count(QLatin1Char(';')) > 0 && !sql.trimmed().isEmpty()) {
        // A script of several statements: run them one after the other.
        if (m_kern->server)
            return m_kern->server->ausfuehren(sql);
        sqlite3 *db = m_kern->datei;
        const QByteArray utf8 = sql.toUtf8();
        const char *rest = utf8.constData();
        int geaendert = 0;
        while (rest && *rest) {
            sqlite3_stmt *stmt = nullptr;
            const char *naechster = nullptr;
            int rc = sqlite3_prepare_v2(db, rest, -1, &stmt, &naechster);
            const QString teil = QString::fromUtf8(rest, int(naechster - rest));
            if (rc != SQLITE_OK)
                throw fehlerAusEngine(db, rc, teil);
            if (stmt) {
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
                sqlite3_finalize(stmt);
                if (rc != SQLITE_DONE)
                    throw fehlerAusEngine(db, rc, teil);
                geaendert = sqlite3_changes(db);
            }
            rest = naechster;
        }
        return geaendert;
    }
    Abfrage a(*this, sql);
    a.binde(parameter);
    return a.ausfuehren();
}

QString Datenbank::gespeicherteAbfrage(const QString &name)
{
    if (m_kern->server) {
        // The catalogue stays in the workstation's own file.
        if (m_kern->katalog.isEmpty())
            throw DbFehler(Fehlernummer::TabelleUnbekannt,
                           QStringLiteral("Die gespeicherte Abfrage '%1' ist nicht vorhanden: "
                                          "kein Abfragekatalog zur Serververbindung.").arg(name));
        return Datenbank(m_kern->katalog, Einstellungen::DatenbankKennwort()).gespeicherteAbfrage(name);
    }
    Abfrage a(*this, QStringLiteral("SELECT SQL FROM MSysAbfragen WHERE Name = :name"));
    a.binde(QStringLiteral(":name"), name);
    if (!a.naechste())
        throw DbFehler(Fehlernummer::TabelleUnbekannt,
                       QStringLiteral("Die gespeicherte Abfrage '%1' ist nicht vorhanden.").arg(name));
    return a.text(QStringLiteral("SQL"));
}

int Datenbank::ausfuehrenGespeichert(const QString &name, const QVariantMap &parameter)
{
    Abfrage a = Abfrage::gespeichert(*this, name);
    a.binde(parameter);
    return a.ausfuehren();
}

QStringList Datenbank::tabellenNamen()
{
    QStringList namen;
    Abfrage a(*this, m_kern->server
                         ? QStringLiteral("SELECT table_name AS name FROM information_schema.tables "
                                          "WHERE table_schema = current_schema()")
                         : QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"));
    while (a.naechste())
        namen << a.text(QStringLiteral("name"));
    return namen;
}

QStringList Datenbank::spaltenNamen(const QString &tabelle)
{
    QStringList namen;
    if (m_kern->server) {
        Abfrage a(*this, QStringLiteral("SELECT column_name AS name FROM information_schema.columns "
                                        "WHERE table_schema = current_schema() AND table_name = :t "
                                        "ORDER BY ordinal_position"));
        a.binde(QStringLiteral("t"), tabelle);
        while (a.naechste())
            namen << a.text(QStringLiteral("name"));
        return namen;
    }
    Abfrage a(*this, QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(tabelle).replace(QLatin1Char('"'), QLatin1String("\"\""))));
    while (a.naechste())
        namen << a.text(QStringLiteral("name"));
    return namen;
}

qint64 Datenbank::letzteId()
{
    if (m_kern->server) {
        Abfrage a(*this, QStringLiteral("SELECT lastval() AS Id"));
        return a.naechste() ? a.zahl(QStringLiteral("Id")) : 0;
    }
    return sqlite3_last_insert_rowid(m_kern->datei);
}

namespace {
// Column names as the workstation's file spells them (same schema as the server).
QHash<QString, QString> spaltenSchreibweisen(const QString &datei)
{
    QHash<QString, QString> namen;
    Datenbank db(datei, Einstellungen::DatenbankKennwort());
    for (const QString &t : db.tabellenNamen())
        for (const QString &n : db.spaltenNamen(t))
            namen.insert(t.toLower() + QLatin1Char('.') + n.toLower(), n);
    return namen;
}
} // namespace

Datenbank DatenbankOeffnen(bool eigeneVerbindung)
{
    if (!eigeneVerbindung && g_umgebung)
        return Datenbank(g_umgebung->shared_from_this());
    const QString datei = DatenbankDatei();
    if (const auto server = Verknuepfung::Aktuell(datei)) {
        if (!PgSchreibweisenBekannt())
            PgSchreibweisenSetzen(spaltenSchreibweisen(datei));
        Datenbank db(*server);
        db.m_kern->programmDaten = true;
        db.m_kern->katalog = datei;
        return db;
    }
    Datenbank db(datei, Einstellungen::DatenbankKennwort());
    db.m_kern->programmDaten = true;
    return db;
}

Datenbank LokaleDatenbankOeffnen()
{
    return Datenbank(DatenbankDatei(), Einstellungen::DatenbankKennwort());
}
