#include "Datenbank.h"

#include "Abfrage.h"
#include "Einstellungen.h"
#include "ProgrammOrdner.h"
#include "Textvergleich.h"

#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr int WarteMsBeiSperre = 10000;

void einrichten(sqlite3 *db, const QString &kennwort)
{
    const QByteArray schluessel = kennwort.toUtf8();
    int rc = sqlite3_key(db, schluessel.constData(), schluessel.size());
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
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX
                      | (modus == Modus::Anlegen ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(pfad.toUtf8().constData(), &m_db, flags, nullptr);
    try {
        if (rc != SQLITE_OK)
            throw fehlerAusEngine(m_db, rc);
        einrichten(m_db, kennwort);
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
