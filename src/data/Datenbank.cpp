#include "Datenbank.h"

#include "Abfrage.h"
#include "Einstellungen.h"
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

Datenbank::Datenbank(const QString &pfad, const QString &kennwort, Modus modus)
    : m_pfad(pfad)
{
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

void Datenbank::verbinden(const QByteArray &schluessel, Modus modus)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX
                      | (modus == Modus::Anlegen ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(m_pfad.toUtf8().constData(), &m_db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw fehlerAusEngine(m_db, rc);
        einrichten(m_db, schluessel);
    } catch (...) {
        schliessen();
        throw;
    }
}

Datenbank::~Datenbank() { schliessen(); }

Datenbank::Datenbank(Datenbank &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_pfad(std::move(other.m_pfad))
{
}

Datenbank &Datenbank::operator=(Datenbank &&other) noexcept
{
    if (this != &other) {
        schliessen();
        m_db = std::exchange(other.m_db, nullptr);
        m_pfad = std::move(other.m_pfad);
    }
    return *this;
}

void Datenbank::schliessen() noexcept
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

int Datenbank::ausfuehren(const QString &sql, const QVariantMap &parameter)
{
    if (parameter.isEmpty() && sql.count(QLatin1Char(';')) > 0 && !sql.trimmed().isEmpty()) {
        // A script of several statements: run them one after the other.
        const QByteArray utf8 = sql.toUtf8();
        const char *rest = utf8.constData();
        int geaendert = 0;
        while (rest && *rest) {
            sqlite3_stmt *stmt = nullptr;
            const char *naechster = nullptr;
            int rc = sqlite3_prepare_v2(m_db, rest, -1, &stmt, &naechster);
            const QString teil = QString::fromUtf8(rest, int(naechster - rest));
            if (rc != SQLITE_OK)
                throw fehlerAusEngine(m_db, rc, teil);
            if (stmt) {
                while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
                sqlite3_finalize(stmt);
                if (rc != SQLITE_DONE)
                    throw fehlerAusEngine(m_db, rc, teil);
                geaendert = sqlite3_changes(m_db);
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

qint64 Datenbank::letzteId() const { return sqlite3_last_insert_rowid(m_db); }

Datenbank DatenbankOeffnen()
{
    return Datenbank(DatenbankDatei(), Einstellungen::DatenbankKennwort());
}
