#include "PgAnweisung.h"

#include "PgFehler.h"
#include "Textvorrat.h"

#include <QMutex>

#include <charconv>
#include <cstring>
#include <libpq-fe.h>

namespace {

// Type numbers of the server's built-in types (pg_type.oid), fixed since
// the first releases.
constexpr Oid OidBool = 16, OidBytea = 17, OidInt8 = 20, OidInt2 = 21, OidInt4 = 23, OidOid = 26,
              OidFloat4 = 700, OidFloat8 = 701, OidNumeric = 1700;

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

QString PgParameterUmsetzen(const QString &sql, QStringList &namen)
{
    QString aus;
    aus.reserve(sql.size() + 8);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const auto istNamenszeichen = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    while (i < n) {
        const QChar c = sql.at(i);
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

PgAnweisung::PgAnweisung(PgVerbindung &v, const QString &sql) : m_verbindung(v), m_sql(sql)
{
    const QString umgesetzt = PgParameterUmsetzen(sql, m_namen);
    const auto n = size_t(m_namen.size());
    m_name = v.vorbereiten(umgesetzt, int(n), sql, m_eigen);
    m_werte.resize(n);
    m_zeiger.assign(n, nullptr);
    m_laengen.assign(n, 0);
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
    m_null[size_t(i - 1)] = true;
    m_format[size_t(i - 1)] = 0;
}

namespace {

// Makes room for `n` bytes and a closing zero in a parameter's buffer,
// keeping what it already has room for: a statement run row after row
// allocates once per parameter, not once per value.
char *platz(QByteArray &puffer, qsizetype n)
{
    if (puffer.size() < n + 1)
        puffer.resize(n + 1);
    return puffer.data();
}

} // namespace

void PgAnweisung::bindeZahl(int i, qint64 wert)
{
    char ziffern[24];
    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, wert).ptr;
    bindeLatin1(i, ziffern, ende - ziffern);
}

void PgAnweisung::bindeKomma(int i, double wert)
{
    m_werte[size_t(i - 1)].setNum(wert, 'g', 17);
    m_laengen[size_t(i - 1)] = int(m_werte[size_t(i - 1)].size());
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeLatin1(int i, const char *text, qsizetype n)
{
    char *p = platz(m_werte[size_t(i - 1)], n);
    std::memcpy(p, text, size_t(n));
    p[n] = '\0';   // sent as a C string: the length is where the text ends
    m_laengen[size_t(i - 1)] = int(n);
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeText(int i, QStringView text)
{
    if (text.isNull()) {
        bindeNull(i);
        return;
    }
    char *anfang = platz(m_werte[size_t(i - 1)], 3 * text.size());   // at most three bytes per UTF-16 unit
    char *ende = utf8Schreiben(anfang, text);
    *ende = '\0';   // sent as a C string: the length is where the text ends
    m_laengen[size_t(i - 1)] = int(ende - anfang);
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 0;
}

void PgAnweisung::bindeBytes(int i, const QByteArray &bytes)
{
    m_werte[size_t(i - 1)] = bytes;
    m_laengen[size_t(i - 1)] = int(bytes.size());
    m_null[size_t(i - 1)] = false;
    m_format[size_t(i - 1)] = 1;
}

void PgAnweisung::ausfuehrenAmServer()
{
    const auto n = m_werte.size();
    for (size_t k = 0; k < n; ++k)
        m_zeiger[k] = m_null[k] ? nullptr : m_werte[k].constData();
    if (m_ergebnis) {
        PQclear(m_ergebnis);
        m_ergebnis = nullptr;
    }
    PgErgebnis r(PQexecPrepared(m_verbindung.handle(), m_name.constData(), int(n), m_zeiger.data(),
                              m_laengen.data(), m_format.data(), 0));
    if (!PgErfolgreich(r.r))
        throw PgErgebnisFehler(m_verbindung.handle(), r.r, m_sql);
    m_ergebnis = r.abgeben();
    m_ausgefuehrt = true;
    m_zeile = -1;
    m_zeilen = PQntuples(m_ergebnis);
    const char *geaendert = PQcmdTuples(m_ergebnis);   // "" for statements that change no rows
    m_geaendert = 0;
    std::from_chars(geaendert, geaendert + std::strlen(geaendert), m_geaendert);
}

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
    m_zeile = m_zeilen;
    return false;
}

void PgAnweisung::zuruecksetzen()
{
    m_ausgefuehrt = false;
    m_zeile = -1;
}

int PgAnweisung::spaltenAnzahl() const
{
    if (!m_ergebnis) {
        // Column names before the first run: the server describes the statement.
        auto *selbst = const_cast<PgAnweisung *>(this);
        PgErgebnis r(PQdescribePrepared(m_verbindung.handle(), m_name.constData()));
        if (!PgErfolgreich(r.r))
            throw PgErgebnisFehler(m_verbindung.handle(), r.r, m_sql);
        selbst->m_ergebnis = r.abgeben();
        selbst->m_zeilen = 0;
    }
    return PQnfields(m_ergebnis);
}

QString PgAnweisung::spaltenName(int i) const
{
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
    default:
        return Typ::Text;
    }
}

qint64 PgAnweisung::zahl(int i) const
{
    const char *w = PQgetvalue(m_ergebnis, m_zeile, i);
    if (PQftype(m_ergebnis, i) == OidBool)
        return w[0] == 't' ? 1 : 0;
    // Whole numbers come as plain digits with an optional minus; anything
    // else (a value too large, "NaN") reads as 0. A window reading 100,000
    // members reads millions of them, so without a detour through QByteArray.
    qint64 zahl = 0;
    const char *ende = w + PQgetlength(m_ergebnis, m_zeile, i);
    const auto [rest, fehler] = std::from_chars(w, ende, zahl);
    return fehler == std::errc() && rest == ende ? zahl : 0;
}

double PgAnweisung::komma(int i) const
{
    return QByteArray::fromRawData(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i)).toDouble();
}

QString PgAnweisung::text(int i) const
{
    if (typ(i) == Typ::Null)
        return {};
    if (PQftype(m_ergebnis, i) == OidBool)
        return QString::number(zahl(i));
    return QString::fromUtf8(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i));
}

QByteArray PgAnweisung::bytes(int i) const
{
    if (typ(i) == Typ::Null)
        return {};
    if (PQftype(m_ergebnis, i) != OidBytea)
        return QByteArray(PQgetvalue(m_ergebnis, m_zeile, i), PQgetlength(m_ergebnis, m_zeile, i));
    size_t laenge = 0;
    unsigned char *roh = PQunescapeBytea(reinterpret_cast<const unsigned char *>(PQgetvalue(m_ergebnis, m_zeile, i)),
                                         &laenge);
    QByteArray b(reinterpret_cast<const char *>(roh), qsizetype(laenge));
    PQfreemem(roh);
    return b;
}
