/*
 * Gives the program a server database with the same interface as the file engine.
 * PgParameterUmsetzen turns :name parameters into $n and records the names, and PgVerbindung
 * prepares the rewritten text once per connection under a generated name. PgAnweisung binds values
 * in text form, runs the prepared statement on its first step and walks the rows of the result,
 * turning server types into Typ. PgFehler maps SQLSTATE codes onto the program's error numbers. A
 * mutex-guarded pool keeps idle connections per server and password, and a shared map restores the
 * spelling of column names the server returns in lowercase.
 */
#include "PgVerbindung.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QStringEncoder>

#include <cstring>
#include <map>
#include <libpq-fe.h>
#include <poll.h>

namespace {

// Type numbers of the server's built-in types (pg_type.oid), fixed since
// the first releases.
constexpr Oid OidBool = 16, OidBytea = 17, OidInt8 = 20, OidInt2 = 21, OidInt4 = 23, OidOid = 26,
              OidFloat4 = 700, OidFloat8 = 701, OidNumeric = 1700;

// Waits as long as the file engine waits for a lock held by another workstation.
constexpr auto SperrWartezeit = "-c lock_timeout=10000";

// Decides which side of a broken relationship a statement stands on when the server message does
// not say so.
bool istLoeschung(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

// Sorts a failed connection by the text in the connection's message, checking in this order.
// Rejected credentials come first, then any mention of SSL, then a missing database, and
// everything else counts as an unreachable server. Every case but the credentials one carries
// DateiNichtGefunden, and each names the target as host:port/database.
DbFehler verbindungsFehler(PGconn *conn, const Serverdaten &d)
{
    const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString wo = QStringLiteral("%1:%2/%3").arg(d.host).arg(d.port).arg(d.datenbank);
    if (text.contains(QLatin1String("password authentication failed"))
        || text.contains(QLatin1String("no password supplied"))
        || text.contains(QLatin1String("no pg_hba.conf entry")))
        return {Fehlernummer::UngueltigesKennwort,
                QStringLiteral("Anmeldung am Server %1 abgelehnt: %2").arg(wo, text)};
    if (text.contains(QLatin1String("server does not support SSL"))
        || text.contains(QLatin1String("SSL")))
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Verschlüsselte Verbindung (TLS) zum Server %1 nicht möglich: %2").arg(wo, text)};
    if (text.contains(QLatin1String("does not exist")))
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Die Datenbank %1 gibt es auf dem Server nicht: %2").arg(wo, text)};
    return {Fehlernummer::DateiNichtGefunden, QStringLiteral("Der Server %1 ist nicht erreichbar: %2").arg(wo, text)};
}

// A missing result or a connection no longer OK is reported as a lost connection. Otherwise the
// SQLSTATE goes to PgFehler, and a result without one passes an empty code, which ends as
// AllgemeinerFehler.
DbFehler ergebnisFehler(PGconn *conn, PGresult *r, const QString &sql)
{
    if (!r || PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Die Verbindung zum Server ist unterbrochen: %1").arg(text)};
    }
    const char *zustand = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return PgFehler(QByteArray(zustand ? zustand : ""), QString::fromUtf8(PQresultErrorMessage(r)).trimmed(), sql);
}

// Holds a PGresult until it is handed on or the scope ends.
struct Ergebnis
{
    // Owns the result; the destructor clears it unless abgeben has handed it on.
    PGresult *r;
    explicit Ergebnis(PGresult *e) : r(e) {}
    ~Ergebnis() { if (r) PQclear(r); }
    PGresult *abgeben() { return std::exchange(r, nullptr); }
};

// A null result counts as fatal. An empty query counts as success, as do commands and row results.
bool erfolgreich(PGresult *r)
{
    const auto s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY;
}

// Keys are "table.column" in lowercase, values the schema's spelling. PgSchreibweisenSetzen
// replaces the whole map, and every read goes through the same mutex.
QMutex g_schreibweisenSperre;
QHash<QString, QString> g_schreibweisen;

// The spelling of a result column the server gave in small letters: a
// table's column as the schema spells it (`tabelle` in small letters, empty
// for a computed column), else as the SQL text writes it (an alias).
QString schreibweise(const QString &klein, const QString &tabelle, const QString &sql)
{
    if (!tabelle.isEmpty()) {
        QMutexLocker l(&g_schreibweisenSperre);
        const auto it = g_schreibweisen.constFind(tabelle + QLatin1Char('.') + klein);
        if (it != g_schreibweisen.cend())
            return *it;
    }
    // Falls back to the SQL text and takes the first case-blind match that stands as a whole word
    // and is not a :parameter. For example, klein "kundennr" in "SELECT KundenNr FROM t" gives
    // "KundenNr". With no match the lowercase name stays.
    qsizetype von = 0;
    while ((von = sql.indexOf(klein, von, Qt::CaseInsensitive)) >= 0) {
        const qsizetype bis = von + klein.size();
        const auto wortzeichen = [&](qsizetype k) {
            return k >= 0 && k < sql.size() && (sql.at(k).isLetterOrNumber() || sql.at(k) == QLatin1Char('_'));
        };
        if (!wortzeichen(von - 1) && !wortzeichen(bis) && (von == 0 || sql.at(von - 1) != QLatin1Char(':')))
            return sql.mid(von, klein.size());
        von = bis;
    }
    return klein;
}

} // namespace

// Replaces the whole map at once; readers see either the old or the new map.
void PgSchreibweisenSetzen(const QHash<QString, QString> &schreibweisen)
{
    QMutexLocker l(&g_schreibweisenSperre);
    g_schreibweisen = schreibweisen;
}

bool PgSchreibweisenBekannt()
{
    QMutexLocker l(&g_schreibweisenSperre);
    return !g_schreibweisen.isEmpty();
}

DbFehler PgFehler(const QByteArray &sqlstate, const QString &text, const QString &sql)
{
    // The first two characters name the code's class, used below for whole classes.
    const QByteArray klasse = sqlstate.left(2);
    if (sqlstate == "23505")
        return {Fehlernummer::DoppelterSchluessel, text};
    // A DELETE whose message lacks both phrases counts as a refused delete. An insert whose
    // message says "insert or update on" counts as a missing parent even when the text starts with
    // DELETE.
    if (sqlstate == "23503") {
        // The server says which side broke the relationship: "update or
        // delete on table …" for a referenced row, "insert or update on
        // table …" for a missing parent.
        const bool verweis = text.contains(QLatin1String("update or delete on"))
                             || (istLoeschung(sql) && !text.contains(QLatin1String("insert or update on")));
        return {verweis ? Fehlernummer::VerweisVorhanden : Fehlernummer::VerweisFehlt, text};
    }
    if (sqlstate == "23502")
        return {Fehlernummer::PflichtwertFehlt, text};
    if (sqlstate == "42P01")
        return {Fehlernummer::TabelleUnbekannt, text};
    if (sqlstate == "42703")
        return {Fehlernummer::SpalteUnbekannt, text};
    if (sqlstate == "22P02" || sqlstate == "22003" || sqlstate == "42804")
        return {Fehlernummer::FalscherTyp, text};
    // Another workstation holds the rows or the table beyond the wait, or
    // the server broke a deadlock: the same as a file in use.
    if (sqlstate == "55P03" || sqlstate == "40001" || sqlstate == "40P01" || sqlstate == "57014")
        return {Fehlernummer::DateiInBenutzung, text};
    if (sqlstate == "53100")
        return {Fehlernummer::DatentraegerVoll, text};
    if (sqlstate == "25006" || sqlstate == "42501")
        return {Fehlernummer::NichtBeschreibbar, text};
    if (sqlstate == "28P01" || sqlstate == "28000")
        return {Fehlernummer::UngueltigesKennwort, text};
    if (klasse == "08" || klasse == "57" || sqlstate == "3D000")
        return {Fehlernummer::DateiNichtGefunden, text};
    return {Fehlernummer::AllgemeinerFehler, text};
}

// Rewrites :name parameters into $1, $2 and so on, appending new names, colon included, to namen.
// A name already there, compared case-blind, reuses its number. For example, "a = :A OR b = :a"
// gives "a = $1 OR b = $1", with namen [":A"]. Quoted texts and names are copied untouched. "::"
// casts stay, and comments are removed.
QString PgParameterUmsetzen(const QString &sql, QStringList &namen)
{
    QString aus;
    aus.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const auto istNamenszeichen = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    while (i < n) {
        const QChar c = sql.at(i);
        // A quote that is never closed copies everything up to the end of the text.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted text or name: copied as it is; a doubled quote stays inside.
            const qsizetype anfang = i++;
            while (i < n) {
                if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            aus += QStringView(sql).mid(anfang, i - anfang);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype ende = sql.indexOf(QLatin1Char('\n'), i);
            i = ende < 0 ? n : ende;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            // The block comment becomes one blank, so the words on either side do not merge.
            const qsizetype ende = sql.indexOf(QLatin1String("*/"), i + 2);
            i = ende < 0 ? n : ende + 2;
            aus += QLatin1Char(' ');
        } else if (c == QLatin1Char(':') && i + 1 < n && sql.at(i + 1) == QLatin1Char(':')) {
            aus += QLatin1String("::");
            i += 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype ende = i + 1;
            while (ende < n && istNamenszeichen(sql.at(ende)))
                ++ende;
            const QString name = sql.mid(i, ende - i);
            qsizetype nr = -1;
            for (qsizetype k = 0; k < namen.size(); ++k)
                if (namen.at(k).compare(name, Qt::CaseInsensitive) == 0) {
                    nr = k;
                    break;
                }
            if (nr < 0) {
                namen << name;
                nr = namen.size() - 1;
            }
            aus += QLatin1Char('$') + QString::number(nr + 1);
            i = ende;
        } else if (c == QLatin1Char(';')) {
            // Only blanks and comments may follow: one statement per text.
            QStringList keine;
            // The rest is rewritten with a throwaway name list, which strips its comments. Blanks
            // or comments alone leave nothing and end the scan, and the semicolon itself is not
            // copied. A second statement throws instead.
            const QString rest = PgParameterUmsetzen(sql.mid(i + 1).trimmed().isEmpty() ? QString() : sql.mid(i + 1), keine);
            if (!rest.trimmed().isEmpty())
                throw DbFehler(Fehlernummer::AllgemeinerFehler,
                               QStringLiteral("Der SQL-Text enthält nach der ersten Anweisung eine weitere: %1").arg(sql));
            break;
        } else {
            aus += c;
            ++i;
        }
    }
    return aus;
}

// ------------------------------------------------------------------ connection

PgVerbindung::PgVerbindung(const Serverdaten &d) : m_kennung(PgPoolSchluessel(d))
{
    const QByteArray host = d.host.toUtf8(), port = QByteArray::number(d.port), db = d.datenbank.toUtf8(),
                     user = d.benutzer.toUtf8(), pw = d.kennwort.toUtf8(),
                     tls = (d.tls.isEmpty() ? QStringLiteral("prefer") : d.tls).toUtf8();
    // A network that goes away without a word (a cable pulled, a VPN
    // dropped) must end a waiting statement with an error after a while,
    // not leave the window hanging: keepalives and a send timeout.
    const char *schluessel[] = {"host", "port", "dbname", "user", "password", "sslmode", "connect_timeout",
                                "application_name", "client_encoding", "options", "keepalives",
                                "keepalives_idle", "keepalives_interval", "keepalives_count",
                                "tcp_user_timeout", nullptr};
    // Values pair with keys by position, and both arrays end in nullptr. An empty password is left
    // unset. Connect timeout is 5 s, keepalives start after 20 s idle, probe every 5 s and give up
    // after 3, and unacknowledged sends fail after 20000 ms.
    const char *werte[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                           pw.isEmpty() ? nullptr : pw.constData(), tls.constData(), "5", "Rollbook",
                           "UTF8", SperrWartezeit, "1", "20", "5", "3", "20000", nullptr};
    m_conn = PQconnectdbParams(schluessel, werte, 0);
    if (!m_conn)
        throw DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Kein Speicher für die Serververbindung."));
    if (PQstatus(m_conn) != CONNECTION_OK) {
        // The error is built before PQfinish because its message is read from the connection.
        const DbFehler f = verbindungsFehler(m_conn, d);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw f;
    }
    // The server's notices ("already exists, skipping") are no errors and
    // belong in no terminal.
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
}

PgVerbindung::~PgVerbindung()
{
    if (m_conn)
        PQfinish(m_conn);
}

// Runs the text as given, with no parameters. It returns the affected-row count from the command
// tag, which is 0 when the command reports none.
int PgVerbindung::ausfuehren(const QString &sql)
{
    Ergebnis r(PQexec(m_conn, sql.toUtf8().constData()));
    if (!erfolgreich(r.r))
        throw ergebnisFehler(m_conn, r.r, sql);
    return QByteArray(PQcmdTuples(r.r)).toInt();
}

bool PgVerbindung::inTransaktion() const
{
    // Any state other than idle counts, including a failed transaction or an unknown state.
    return PQtransactionStatus(m_conn) != PQTRANS_IDLE;
}

// Resolves a result column's table, caching per connection. A lookup that fails is cached as empty
// and not repeated. InvalidOid marks a computed column and gives an empty name.
QString PgVerbindung::tabellenName(unsigned int oid)
{
    if (oid == InvalidOid)
        return {};
    const auto it = m_tabellen.constFind(oid);
    if (it != m_tabellen.cend())
        return *it;
    const QByteArray nr = QByteArray::number(oid);
    const char *werte[] = {nr.constData()};
    Ergebnis r(PQexecParams(m_conn, "SELECT relname FROM pg_class WHERE oid = $1", 1, nullptr, werte, nullptr,
                            nullptr, 0));
    QString name;
    if (erfolgreich(r.r) && PQntuples(r.r) == 1)
        name = QString::fromUtf8(PQgetvalue(r.r, 0, 0));
    m_tabellen.insert(oid, name);
    return name;
}

bool PgVerbindung::intakt() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

bool PgVerbindung::bereit()
{
    // An idle connection has nothing to read. A kept connection whose
    // server session ended meanwhile (server restarted, session ended by the
    // administrator) has the server's farewell or the closed socket waiting:
    // it is not handed out again.
    if (!intakt() || inTransaktion())
        return false;
    pollfd f{PQsocket(m_conn), POLLIN, 0};
    // A zero-timeout poll: 0 means nothing is waiting. Readable data, a closed socket or a poll
    // error mark the connection as not ready.
    return ::poll(&f, 1, 0) == 0;
}

// The cache is keyed by the rewritten text. Names run rb1, rb2 and so on per connection. Errors
// name the caller's original SQL.
QByteArray PgVerbindung::vorbereiten(const QString &sql, int parameter, const QString &original, bool &eigen)
{
    constexpr int HoechstensBehalten = 256;
    const auto it = m_vorbereitet.constFind(sql);
    if (it != m_vorbereitet.cend()) {
        eigen = false;
        return *it;
    }
    const QByteArray name = "rb" + QByteArray::number(++m_zaehler);
    Ergebnis r(PQprepare(m_conn, name.constData(), sql.toUtf8().constData(), parameter, nullptr));
    if (!erfolgreich(r.r))
        throw ergebnisFehler(m_conn, r.r, original);
    // From 256 kept statements on, a new one is not cached. eigen tells the statement to drop it
    // again.
    eigen = m_vorbereitet.size() >= HoechstensBehalten;
    if (!eigen)
        m_vorbereitet.insert(sql, name);
    return name;
}

// ------------------------------------------------------------------- statement

PgAnweisung::PgAnweisung(PgVerbindung &v, const QString &sql) : m_verbindung(v), m_sql(sql)
{
    const QString umgesetzt = PgParameterUmsetzen(sql, m_namen);
    const auto n = size_t(m_namen.size());
    m_name = v.vorbereiten(umgesetzt, int(n), sql, m_eigen);
    m_werte.resize(n);
    m_null.assign(n, true);
    m_format.assign(n, 0);
}

PgAnweisung::~PgAnweisung()
{
    if (m_ergebnis)
        PQclear(m_ergebnis);
    // A statement prepared for this one alone is dropped; in a failed
    // transaction the server refuses that, and it goes with the connection.
    if (m_eigen && m_verbindung.intakt())
        PQclear(PQexec(m_verbindung.handle(), ("DEALLOCATE " + m_name).constData()));
}

// Returns the 1-based number of a parameter, written with or without its colon and compared
// case-blind. For example, "kunde" finds ":Kunde". 0 means the text has no such parameter.
int PgAnweisung::parameterIndex(const QString &name) const
{
    const QString voll = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    for (qsizetype k = 0; k < m_namen.size(); ++k)
        if (m_namen.at(k).compare(voll, Qt::CaseInsensitive) == 0)
            return int(k + 1);
    return 0;
}

void PgAnweisung::bindeNull(int i)
{
    // Bind positions are 1-based and must lie within the parameter count, which is not checked
    // here.
    m_null[size_t(i - 1)] = true;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeZahl(int i, qint64 wert)
{
    m_werte[size_t(i - 1)].setNum(wert);
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeKomma(int i, double wert)
{
    // Seventeen significant digits let a double come back from its text unchanged.
    m_werte[size_t(i - 1)].setNum(wert, 'g', 17);
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeText(int i, QStringView text)
{
    if (text.isNull()) {
        bindeNull(i);
        return;
    }
    // Each buffer is reused across binds and only ever grows. A null view binds NULL, while an
    // empty but non-null text binds an empty string.
    static thread_local QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray &puffer = m_werte[size_t(i - 1)];
    const qsizetype noetig = utf8.requiredSpace(text.size()) + 1;
    if (puffer.size() < noetig)
        puffer.resize(noetig);
    char *ende = utf8.appendToBuffer(puffer.data(), text);
    *ende = '\0';   // sent as a C string: the length is where the text ends
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeBytes(int i, const QByteArray &bytes)
{
    m_werte[size_t(i - 1)] = bytes;
    m_null[size_t(i - 1)] = false;
    // Format 1 sends the bytes raw, with their length from the lengths array, so bytea needs no
    // escaping.
    m_format[size_t(i - 1)] = 1;
}

// Builds the pointer and length arrays from the bound values, with NULL as nullptr. Any earlier
// result is freed first, and the result is requested in text format.
void PgAnweisung::ausfuehrenAmServer()
{
    const auto n = m_werte.size();
    std::vector<const char *> werte(n);
    std::vector<int> laengen(n);
    for (size_t k = 0; k < n; ++k) {
        werte[k] = m_null[k] ? nullptr : m_werte[k].constData();
        laengen[k] = int(m_werte[k].size());
    }
    if (m_ergebnis) {
        PQclear(m_ergebnis);
        m_ergebnis = nullptr;
    }
    Ergebnis r(PQexecPrepared(m_verbindung.handle(), m_name.constData(), int(n), werte.data(), laengen.data(),
                              m_format.data(), 0));
    if (!erfolgreich(r.r))
        throw ergebnisFehler(m_verbindung.handle(), r.r, m_sql);
    m_ergebnis = r.abgeben();
    m_ausgefuehrt = true;
    // Row -1 makes the first schritt move to row 0.
    m_zeile = -1;
    m_zeilen = PQntuples(m_ergebnis);
    m_geaendert = QByteArray(PQcmdTuples(m_ergebnis)).toInt();
}

// Runs the statement on the first call and then moves one row per call. With two rows the calls
// give true, true, false, and a fourth call runs the statement again and returns its first row.
bool PgAnweisung::schritt()
{
    if (!m_ausgefuehrt)
        ausfuehrenAmServer();
    if (m_zeile + 1 < m_zeilen) {
        ++m_zeile;
        return true;
    }
    // At the end, the next step starts the statement over, as the file
    // engine does after its last row.
    m_ausgefuehrt = false;
    // Past the end, typ reports Null for every column.
    m_zeile = m_zeilen;
    return false;
}

void PgAnweisung::zuruecksetzen()
{
    m_ausgefuehrt = false;
    m_zeile = -1;
}

// Before the first run, the described statement stands in as the result with zero rows. That keeps
// typ at Null until ausfuehrenAmServer replaces it.
int PgAnweisung::spaltenAnzahl() const
{
    if (!m_ergebnis) {
        // Column names before the first run: the server describes the statement.
        auto *selbst = const_cast<PgAnweisung *>(this);
        Ergebnis r(PQdescribePrepared(m_verbindung.handle(), m_name.constData()));
        if (!erfolgreich(r.r))
            throw ergebnisFehler(m_verbindung.handle(), r.r, m_sql);
        selbst->m_ergebnis = r.abgeben();
        selbst->m_zeilen = 0;
    }
    return PQnfields(m_ergebnis);
}

QString PgAnweisung::spaltenName(int i) const
{
    // Names are worked out once from the first result or description. An index outside the columns
    // gives an empty string.
    if (m_spaltenNamen.isEmpty()) {
        const int n = spaltenAnzahl();
        for (int k = 0; k < n; ++k)
            m_spaltenNamen << schreibweise(QString::fromUtf8(PQfname(m_ergebnis, k)),
                                           m_verbindung.tabellenName(PQftable(m_ergebnis, k)), m_sql);
    }
    return m_spaltenNamen.value(i);
}

PgAnweisung::Typ PgAnweisung::typ(int i) const
{
    // Outside a current row, or for a SQL NULL, the type is Null.
    if (m_zeile < 0 || m_zeile >= m_zeilen || PQgetisnull(m_ergebnis, m_zeile, i))
        return Typ::Null;
    switch (PQftype(m_ergebnis, i)) {
    case OidBool: case OidInt2: case OidInt4: case OidInt8: case OidOid:
        return Typ::Zahl;
    case OidFloat4: case OidFloat8:
        return Typ::Komma;
    case OidNumeric:
        // Sums of whole numbers (amounts in ten-thousandths) come back as
        // numeric; without a decimal point they stay exact whole numbers.
        return std::strchr(PQgetvalue(m_ergebnis, m_zeile, i), '.') ? Typ::Komma : Typ::Zahl;
    case OidBytea:
        return Typ::Bytes;
    // Dates, times and other types are read as text.
    default:
        return Typ::Text;
    }
}

// Does not check for NULL; callers ask typ first. A bool gives 1 for 't' and 0 otherwise, and
// other values are parsed from their text.
qint64 PgAnweisung::zahl(int i) const
{
    const char *w = PQgetvalue(m_ergebnis, m_zeile, i);
    if (PQftype(m_ergebnis, i) == OidBool)
        return w[0] == 't' ? 1 : 0;
    return QByteArray::fromRawData(w, PQgetlength(m_ergebnis, m_zeile, i)).toLongLong();
}

double PgAnweisung::komma(int i) const
{
    // Parses the value's text form as a double.
    return QByteArray::fromRawData(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i)).toDouble();
}

QString PgAnweisung::text(int i) const
{
    if (typ(i) == Typ::Null)
        return {};
    // A bool reads as "1" or "0" instead of the server's "t" or "f".
    if (PQftype(m_ergebnis, i) == OidBool)
        return QString::number(zahl(i));
    return QString::fromUtf8(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i));
}

QByteArray PgAnweisung::bytes(int i) const
{
    if (typ(i) == Typ::Null)
        return {};
    // Columns that are not bytea give the raw bytes of their text form.
    if (PQftype(m_ergebnis, i) != OidBytea)
        return QByteArray(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i));
    size_t laenge = 0;
    // A bytea arrives escaped in text form and is unescaped into a buffer libpq allocated, which
    // is freed after copying.
    unsigned char *roh = PQunescapeBytea(reinterpret_cast<const unsigned char *>(PQgetvalue(m_ergebnis, m_zeile, i)),
                                         &laenge);
    QByteArray b(reinterpret_cast<const char *>(roh), qsizetype(laenge));
    PQfreemem(roh);
    return b;
}

// ------------------------------------------------------------------------ pool

namespace {

// At most four idle connections are kept per pool key; further returned ones are closed.
constexpr int BehalteneVerbindungen = 4;

QMutex g_poolSperre;
std::map<QString, std::vector<std::unique_ptr<PgVerbindung>>> g_pool;

} // namespace

// Joins the server data's text with the hex SHA-256 of the password. Connections for different
// passwords never share a slot, and the key holds no password in plain text.
QString PgPoolSchluessel(const Serverdaten &d)
{
    return d.alsText() + QLatin1Char('\n')
           + QString::fromLatin1(QCryptographicHash::hash(d.kennwort.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Takes the most recently returned connection first. Connections that are no longer ready are
// destroyed, which closes them, while the lock is held. A new connection is opened only after the
// lock is released, so a slow connect does not block other threads.
std::unique_ptr<PgVerbindung> PgVerbindungHolen(const Serverdaten &daten)
{
    const QString schluessel = PgPoolSchluessel(daten);
    {
        QMutexLocker l(&g_poolSperre);
        auto &frei = g_pool[schluessel];
        while (!frei.empty()) {
            auto v = std::move(frei.back());
            frei.pop_back();
            if (v->bereit())
                return v;
        }
    }
    return std::make_unique<PgVerbindung>(daten);
}

// A null, broken or mid-transaction connection is not kept; it is destroyed on return, which
// closes it.
void PgVerbindungZurueckgeben(std::unique_ptr<PgVerbindung> v)
{
    if (!v || !v->intakt() || v->inTransaktion())
        return;
    QMutexLocker l(&g_poolSperre);
    auto &frei = g_pool[v->kennung()];
    if (int(frei.size()) < BehalteneVerbindungen)
        frei.push_back(std::move(v));
}

// Destroys and so closes every idle connection. Connections currently handed out stay open and may
// be returned later.
void PgVerbindungenSchliessen()
{
    QMutexLocker l(&g_poolSperre);
    g_pool.clear();
}
