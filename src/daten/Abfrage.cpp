/*
 * Runs one SQL statement on whichever engine the Datenbank uses: the server statement
 * (PgAnweisung) when db.server() returns a connection, otherwise the local file engine through the
 * sqlite3 API. Values bound by name are resolved to parameter numbers and cached, on the
 * assumption that a caller binds the same names in the same order run after run. Each value is
 * then handed to the engine's bind call according to its QMetaType. naechste() steps through the
 * rows, and the readers look columns up by name through index(), which caches the order the row is
 * read in, before turning the five value kinds into program types. The date helpers write and read
 * ISO text digit by digit and fall back to Qt's parser for anything else.
 */
#include "Abfrage.h"

#include "PgAnweisung.h"
#include "Textvorrat.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>
#include <sqlcipher/sqlite3.h>

namespace {

// Writes `wert` as `stellen` digits, with leading zeros.
template <typename Zeichen>
void ziffernSchreiben(Zeichen *p, int wert, int stellen)
{
    // Fills from the last position backwards, taking wert % 10 each time: wert 7 with stellen 2
    // gives p[1] = '7', then p[0] = '0', so "07".
    for (int k = stellen - 1; k >= 0; --k, wert /= 10)
        p[k] = Zeichen('0' + wert % 10);
}

// Writes "YYYY-MM-DD" for years 1 to 9999; false for other dates.
bool isoDatumSchreiben(const QDate &d, char *ziel)
{
    int jahr = 0, monat = 0, tag = 0;
    d.getDate(&jahr, &monat, &tag);
    // Four digits without a sign only cover years 1 to 9999; for any other year the callers fall
    // back to Qt's own text.
    if (!d.isValid() || jahr < 1 || jahr > 9999)
        return false;
    // Year 42 becomes "0042"; month 3 and day 9 become "03" and "09" at offsets 5 and 8.
    ziffernSchreiben(ziel, jahr, 4);
    ziel[4] = '-';
    ziffernSchreiben(ziel + 5, monat, 2);
    ziel[7] = '-';
    ziffernSchreiben(ziel + 8, tag, 2);
    return true;
}

// The buffers hold no terminating zero; every caller passes this length explicitly.
constexpr int IsoDatumLaenge = 10;

// True when only blanks and comments follow the statement the engine took.
bool nurKommentare(const char *rest)
{
    // rest may be null, which counts as nothing following. Blanks, line comments, block comments
    // and empty statements (';') are skipped.
    while (rest && *rest) {
        if (std::isspace(static_cast<unsigned char>(*rest))) {
            ++rest;
        } else if (rest[0] == '-' && rest[1] == '-') {
            // The newline itself is left for the next pass, which skips it as a blank.
            while (*rest && *rest != '\n')
                ++rest;
        } else if (rest[0] == '/' && rest[1] == '*') {
            const char *ende = std::strstr(rest + 2, "*/");
            // A block comment that is never closed swallows the rest of the text, so the text
            // still counts as comments only.
            rest = ende ? ende + 2 : rest + std::strlen(rest);
        } else if (*rest == ';') {
            ++rest;
        } else {
            // Any other character starts a second statement.
            return false;
        }
    }
    return true;
}

DbFehler unbekannterParameter(const QString &name, const QString &sql)
{
    return {Fehlernummer::AllgemeinerFehler,
            QStringLiteral("Der Parameter '%1' kommt in der Abfrage nicht vor: %2").arg(name, sql)};
}

} // namespace

// Years outside 1 to 9999 take Qt's ISO form instead of the fixed ten characters.
QString datumAlsText(const QDate &d)
{
    char puffer[IsoDatumLaenge];
    if (isoDatumSchreiben(d, puffer))
        return QString::fromLatin1(puffer, IsoDatumLaenge);
    return d.toString(Qt::ISODate);
}

QString datumDeutschAlsText(const QDate &d)
{
    int jahr = 0, monat = 0, tag = 0;
    d.getDate(&jahr, &monat, &tag);
    if (!d.isValid() || jahr < 1000 || jahr > 9999)   // none, or one Qt writes otherwise
        return d.toString(QStringLiteral("dd.MM.yyyy"));
    // The string starts as ten dots; the digits overwrite positions 0–1, 3–4 and 6–9, leaving the
    // dots at 2 and 5. Day 9 and month 3 give "09.03." followed by the four year digits.
    QString s(10, QLatin1Char('.'));
    QChar *z = s.data();
    ziffernSchreiben(z, tag, 2);
    ziffernSchreiben(z + 3, monat, 2);
    ziffernSchreiben(z + 6, jahr, 4);
    return s;
}

// A blank separates date and time; datumZeitAusText reads this form back by hand.
QString datumZeitAlsText(const QDateTime &d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

namespace {

// The digits s[von, von + n) as a number; -1 when one is no digit.
template <typename Text>
int ziffern(const Text &s, qsizetype von, qsizetype n)
{
    int z = 0;
    for (qsizetype i = von; i < von + n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // At most four digits are read, so z cannot overflow. "2a" returns -1 at the 'a'.
        z = z * 10 + (c - u'0');
    }
    return z;
}

// "yyyy-MM-dd" read digit by digit: lists read tens of thousands of dates,
// and Qt's general parser costs several times as much. Anything else goes
// to that parser.
template <typename Text>
std::optional<QDate> schnellesDatum(const Text &s)
{
    // Longer text, such as a date followed by a time, is accepted; only the first ten characters
    // are read.
    if (s.size() < 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return std::nullopt;
    const int j = ziffern(s, 0, 4), m = ziffern(s, 5, 2), t = ziffern(s, 8, 2);
    if (j < 0 || m < 0 || t < 0)
        return std::nullopt;
    // A day that does not exist gives an invalid QDate here and does not go on to Qt's parser.
    return QDate(j, m, t);   // invalid for a day that does not exist, as Qt's parser
}

} // namespace

QDate datumAusText(const QString &s)
{
    if (const auto d = schnellesDatum(s))
        return *d;
    // Qt parses only the first ten characters, so any time part is ignored.
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QDateTime datumZeitAusText(const QString &s)
{
    // Text of up to ten characters is taken as a date at midnight; an empty or unreadable one
    // gives a null QDateTime.
    if (s.size() <= 10) {
        const QDate d = datumAusText(s);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    // "yyyy-MM-dd HH:mm:ss" (or with 'T') read by hand, as the date above.
    if (s.size() == 19 && (s.at(10) == QLatin1Char(' ') || s.at(10) == QLatin1Char('T'))
        && s.at(13) == QLatin1Char(':') && s.at(16) == QLatin1Char(':')) {
        const auto d = schnellesDatum(s);
        const int h = ziffern(s, 11, 2), mi = ziffern(s, 14, 2), se = ziffern(s, 17, 2);
        if (d && h >= 0 && mi >= 0 && se >= 0) {
            const QTime z(h, mi, se);
            return d->isValid() && z.isValid() ? QDateTime(*d, z) : QDateTime();
        }
    }
    // s is longer than ten characters here, so position 10 exists. It becomes 'T' so that Qt's ISO
    // parser also accepts the blank form; anything past 19 characters is dropped.
    QString t = s.left(19);
    t[10] = QLatin1Char('T');
    return QDateTime::fromString(t, Qt::ISODate);
}

Abfrage::Abfrage(Datenbank &db, const QString &sql) : m_db(&db), m_sql(sql)
{
    if (PgVerbindung *server = db.server()) {
        m_pg = std::make_unique<PgAnweisung>(*server, sql);
        return;
    }
    const QByteArray utf8 = sql.toUtf8();
    const char *rest = nullptr;
    // rest is set to the first character after the statement the engine compiled.
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &m_stmt, &rest);
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db.handle(), rc, sql);
    if (!nurKommentare(rest)) {
        // The statement is finalized before throwing, because a constructor that throws never runs
        // the destructor.
        sqlite3_finalize(std::exchange(m_stmt, nullptr));
        throw DbFehler(Fehlernummer::AllgemeinerFehler,
                       QStringLiteral("Der SQL-Text enthält nach der ersten Anweisung eine weitere: %1").arg(sql));
    }
    // One text buffer per parameter, indexed 1 to n as the engine numbers them; slot 0 stays
    // unused.
    m_texte.resize(size_t(sqlite3_bind_parameter_count(m_stmt)) + 1);
}

Abfrage Abfrage::gespeichert(Datenbank &db, const QString &name)
{
    return Abfrage(db, db.gespeicherteAbfrage(name));
}

Abfrage::~Abfrage()
{
    // Only the file engine's statement is finalized here; a server statement is released by its
    // unique_ptr.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// m_stmt is taken with exchange, so the moved-from object's destructor does not finalize the
// statement.
Abfrage::Abfrage(Abfrage &&other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)), m_pg(std::move(other.m_pg)),
      m_sql(std::move(other.m_sql)),
      m_spalten(std::move(other.m_spalten)), m_lesefolge(std::move(other.m_lesefolge)),
      m_spaltenWieGelesen(std::move(other.m_spaltenWieGelesen)), m_naechsteSpalte(other.m_naechsteSpalte),
      m_parameter(std::move(other.m_parameter)),
      m_parameterPlatz(std::move(other.m_parameterPlatz)), m_naechster(other.m_naechster),
      m_texte(std::move(other.m_texte)), m_zeile(other.m_zeile)
{
}

// m_parameter holds (name as given, number) in the order names were first bound, and m_naechster
// is the slot expected next. If a run binds "a" then "b", the next run finds "a" at slot 0 and "b"
// at slot 1 without hashing. A name out of order is found through m_parameterPlatz, and
// m_naechster then moves to the slot after it. Only a name never seen before is asked of the
// engine.
int Abfrage::parameterIndex(const QString &name)
{
    if (m_naechster < m_parameter.size()) {
        // The same literal at the same place of the caller has the same
        // characters in the same place: no need to compare them.
        const QString &erwartet = m_parameter.at(m_naechster).first;
        // The same data pointer and size prove equal text; otherwise the characters are compared.
        if ((erwartet.constData() == name.constData() && erwartet.size() == name.size()) || erwartet == name)
            return m_parameter.at(m_naechster++).second;
    }
    const auto platz = m_parameterPlatz.constFind(name);
    if (platz != m_parameterPlatz.cend()) {
        // m_naechster moves to the slot after this one, so the names that followed it before are
        // matched by position again.
        m_naechster = *platz + 1;
        return m_parameter.at(*platz).second;
    }
    // Names are accepted with or without the leading ':'.
    const QString voll = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    int i = m_pg ? m_pg->parameterIndex(voll) : sqlite3_bind_parameter_index(m_stmt, voll.toUtf8().constData());
    if (i == 0 && !m_pg) {
        // Parameter names are case-blind, as the stored queries were written.
        for (int k = 1; k <= sqlite3_bind_parameter_count(m_stmt); ++k) {
            const char *n = sqlite3_bind_parameter_name(m_stmt, k);
            if (n && QString::fromUtf8(n).compare(voll, Qt::CaseInsensitive) == 0) {
                i = k;
                break;
            }
        }
    }
    // An unknown name throws instead of being ignored.
    if (i == 0)
        throw unbekannterParameter(name, m_sql);
    // The name is cached as the caller spelled it, so the next run with the same spelling hits the
    // cache.
    m_parameterPlatz.insert(name, m_parameter.size());
    m_parameter.append({name, i});
    m_naechster = m_parameter.size();
    return i;
}

int Abfrage::bindeText(int i, QStringView text)
{
    // The engine numbers its parameters from 1 and sizes m_texte to match; i must lie in that
    // range.
    if (text.isNull())   // a null QString is NULL, an empty one ''
        return sqlite3_bind_null(m_stmt, i);
    // sqlite3_stmt_busy is true after a step that has not yet run to its end or been reset.
    if (sqlite3_stmt_busy(m_stmt)) {
        // The running statement may still read the old text in place; the
        // engine refuses the bind anyway.
        const QByteArray t = text.toUtf8();
        return sqlite3_bind_text(m_stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    // The buffer belongs to this parameter and is reused on every run. SQLITE_STATIC relies on it
    // staying untouched until this parameter is bound again or the query is destroyed.
    QByteArray &puffer = m_texte[size_t(i)];
    // For example, four UTF-16 units reserve twelve bytes; a surrogate pair (two units) needs four
    // of its six. The buffer only grows.
    const qsizetype noetig = 3 * text.size();   // UTF-8 takes at most three bytes per UTF-16 unit
    if (puffer.size() < noetig)
        puffer.resize(noetig);
    char *anfang = puffer.data();
    const char *ende = utf8Schreiben(anfang, text);
    // utf8Schreiben returns the end of what it wrote, so the byte count is ende - anfang.
    return sqlite3_bind_text(m_stmt, i, anfang, int(ende - anfang), SQLITE_STATIC);
}

int Abfrage::bindeDatum(int i, const QDate &datum)
{
    if (datum.isNull())
        return sqlite3_bind_null(m_stmt, i);
    char iso[IsoDatumLaenge];
    if (!isoDatumSchreiben(datum, iso))
        return bindeText(i, datumAlsText(datum));
    // iso lives on the stack, so a bind that may be kept by a running statement is made as a copy.
    if (sqlite3_stmt_busy(m_stmt))
        return sqlite3_bind_text(m_stmt, i, iso, IsoDatumLaenge, SQLITE_TRANSIENT);
    // Into the parameter's own buffer, as a text: the engine reads it in place.
    QByteArray &puffer = m_texte[size_t(i)];
    if (puffer.size() < IsoDatumLaenge)
        puffer.resize(IsoDatumLaenge);
    // The stack text is copied into the lasting buffer, because the engine reads it after this
    // function returns.
    std::memcpy(puffer.data(), iso, IsoDatumLaenge);
    return sqlite3_bind_text(m_stmt, i, puffer.constData(), IsoDatumLaenge, SQLITE_STATIC);
}

Abfrage &Abfrage::binde(const QString &name, const QVariant &wert) { return bindeAn(parameterIndex(name), wert); }

// The value's type is asked once (a call into Qt each time) and the types a
// run binds row after row come first: text, whole number, amount, date, yes/no.

Abfrage &Abfrage::bindeAn(int i, const QVariant &wert)
{
    // The result of metaType() is read once here and compared against each type below.
    const QMetaType typ = wert.metaType();
    if (m_pg) {
        bindeAmServer(i, wert, typ);
        return *this;
    }
    const void *roh = wert.constData();
    int rc = SQLITE_OK;
    // The variant's own null flag covers both an empty QVariant and a typed one marked null.
    if (wert.data_ptr().is_null) {   // no value (QVariant()) or a typed NULL
        rc = sqlite3_bind_null(m_stmt, i);
    } else if (typ == QMetaType::fromType<QString>()) {
        rc = bindeText(i, *static_cast<const QString *>(roh));   // a null QString binds NULL
    } else if (typ == QMetaType::fromType<qlonglong>()) {
        rc = sqlite3_bind_int64(m_stmt, i, *static_cast<const qlonglong *>(roh));
    } else if (typ == QMetaType::fromType<int>()) {
        rc = sqlite3_bind_int64(m_stmt, i, *static_cast<const int *>(roh));
    } else if (typ == QMetaType::fromType<Betrag>()) {
        rc = sqlite3_bind_int64(m_stmt, i, static_cast<const Betrag *>(roh)->roh());
    } else if (typ == QMetaType::fromType<QDate>()) {
        rc = bindeDatum(i, *static_cast<const QDate *>(roh));   // an invalid date binds NULL
    } else if (typ == QMetaType::fromType<bool>()) {
        rc = sqlite3_bind_int(m_stmt, i, *static_cast<const bool *>(roh) ? 1 : 0);
    } else if (wert.isNull()) {   // a null pointer
        rc = sqlite3_bind_null(m_stmt, i);
    } else {
        switch (typ.id()) {
        case QMetaType::UInt: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
            rc = sqlite3_bind_int64(m_stmt, i, wert.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, i, wert.toDouble());
            break;
        case QMetaType::QDateTime:
            // The text uses the form datumZeitAusText reads back.
            rc = bindeText(i, datumZeitAlsText(wert.toDateTime()));
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = wert.toByteArray();
            // b is local, so the engine copies it.
            rc = sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default:
            // Any other type is bound as its toString() text.
            rc = bindeText(i, wert.toString());
        }
    }
    // A failed bind throws with the statement text attached.
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(m_db->handle(), rc, m_sql);
    return *this;
}

// Same order of type checks as bindeAn. Yes/no is bound as 0 or 1, floating point as a Komma
// value, bytes as bytes and everything else as text.
void Abfrage::bindeAmServer(int i, const QVariant &wert, QMetaType typ)
{
    const void *roh = wert.constData();
    if (wert.data_ptr().is_null)
        return m_pg->bindeNull(i);
    if (typ == QMetaType::fromType<QString>())
        return m_pg->bindeText(i, *static_cast<const QString *>(roh));
    if (typ == QMetaType::fromType<qlonglong>())
        return m_pg->bindeZahl(i, *static_cast<const qlonglong *>(roh));
    if (typ == QMetaType::fromType<int>())
        return m_pg->bindeZahl(i, *static_cast<const int *>(roh));
    if (typ == QMetaType::fromType<Betrag>())
        return m_pg->bindeZahl(i, static_cast<const Betrag *>(roh)->roh());
    if (typ == QMetaType::fromType<QDate>()) {
        const QDate &d = *static_cast<const QDate *>(roh);
        // A null date binds NULL. A date outside years 1 to 9999 is sent as Qt's ISO text.
        if (d.isNull())
            return m_pg->bindeNull(i);
        char iso[IsoDatumLaenge];
        if (isoDatumSchreiben(d, iso))
            return m_pg->bindeLatin1(i, iso, IsoDatumLaenge);
        return m_pg->bindeText(i, datumAlsText(d));
    }
    if (typ == QMetaType::fromType<bool>())
        return m_pg->bindeZahl(i, *static_cast<const bool *>(roh) ? 1 : 0);
    if (wert.isNull())
        return m_pg->bindeNull(i);
    switch (typ.id()) {
    case QMetaType::UInt: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
        return m_pg->bindeZahl(i, wert.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return m_pg->bindeKomma(i, wert.toDouble());
    case QMetaType::QDateTime:
        return m_pg->bindeText(i, datumZeitAlsText(wert.toDateTime()));
    case QMetaType::QByteArray:
        return m_pg->bindeBytes(i, wert.toByteArray());
    default:
        return m_pg->bindeText(i, wert.toString());
    }
}

Abfrage &Abfrage::binde(const QVariantMap &parameter)
{
    // QVariantMap iterates in key order, so the same set of keys reaches parameterIndex in the
    // same order every run and stays on its fast path.
    for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
        binde(it.key(), it.value());
    return *this;
}

QStringList Abfrage::parameterNamen() const
{
    QStringList namen;
    if (m_pg) {
        for (int k = 1; k <= m_pg->parameterAnzahl(); ++k)
            namen << m_pg->parameterName(k);
        return namen;
    }
    for (int k = 1; k <= sqlite3_bind_parameter_count(m_stmt); ++k)
        if (const char *n = sqlite3_bind_parameter_name(m_stmt, k))
            namen << QString::fromUtf8(n);
    return namen;
}

bool Abfrage::naechste()
{
    if (m_pg)
        return m_zeile = m_pg->schritt();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return m_zeile = true;
    m_zeile = false;
    if (rc == SQLITE_DONE)
        return false;
    // The statement is reset before throwing, so it can be run again.
    sqlite3_reset(m_stmt);
    throw fehlerAusEngine(m_db->handle(), rc, m_sql);
}

// Bound values survive the reset, so a caller may rebind only the parameters that change before
// the next run.
int Abfrage::ausfuehren()
{
    if (m_pg) {
        while (naechste()) {}
        // The count is read before zuruecksetzen(), which comes after it.
        const int n = m_pg->geaendert();
        m_pg->zuruecksetzen();
        return n;
    }
    while (naechste()) {}
    // sqlite3_changes counts the rows changed by the last completed INSERT, UPDATE or DELETE on
    // this connection.
    const int n = sqlite3_changes(m_db->handle());
    sqlite3_reset(m_stmt);
    return n;
}

void Abfrage::zuruecksetzen()
{
    if (m_pg)
        m_pg->zuruecksetzen();
    else
        sqlite3_reset(m_stmt);
    // Without a current row, every column read throws KeinAktuellerDatensatz.
    m_zeile = false;
}

// Column access of the two engines. The file engine types each value, the
// server each column; both come out as the same five kinds.

int Abfrage::spaltenAnzahl() const
{
    return m_pg ? m_pg->spaltenAnzahl() : sqlite3_column_count(m_stmt);
}

QString Abfrage::spaltenName(int i) const
{
    return m_pg ? m_pg->spaltenName(i) : QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

Abfrage::Typ Abfrage::typ(int i) const
{
    if (m_pg) {
        switch (m_pg->typ(i)) {
        case PgAnweisung::Typ::Null: return Typ::Null;
        case PgAnweisung::Typ::Zahl: return Typ::Zahl;
        case PgAnweisung::Typ::Komma: return Typ::Komma;
        case PgAnweisung::Typ::Text: return Typ::Text;
        case PgAnweisung::Typ::Bytes: return Typ::Bytes;
        }
    }
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return Typ::Zahl;
    case SQLITE_FLOAT: return Typ::Komma;
    case SQLITE_TEXT: return Typ::Text;
    case SQLITE_BLOB: return Typ::Bytes;
    // SQLITE_NULL, and any code not listed, is reported as Null.
    default: return Typ::Null;
    }
}

qint64 Abfrage::rohZahl(int i) const
{
    return m_pg ? m_pg->zahl(i) : sqlite3_column_int64(m_stmt, i);
}

double Abfrage::rohKomma(int i) const
{
    return m_pg ? m_pg->komma(i) : sqlite3_column_double(m_stmt, i);
}

QString Abfrage::rohText(int i) const
{
    if (m_pg)
        return m_pg->text(i);
    return rohUtf8(i).toString();
}

QUtf8StringView Abfrage::rohUtf8(int i) const
{
    // The text first: it may change the type the byte count refers to.
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i));
    // The view stays valid only until the next step, reset or conversion of this column. For an
    // integer 42, asking for text first makes the count 2, the length of "42".
    return QUtf8StringView(t, sqlite3_column_bytes(m_stmt, i));
}

QByteArray Abfrage::rohBytes(int i) const
{
    if (m_pg)
        return m_pg->bytes(i);
    // The blob is fetched before its size, for the same reason as in rohUtf8. An empty blob may
    // come back as a null pointer, which gives an empty QByteArray.
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i));
}

QStringList Abfrage::spalten() const
{
    QStringList namen;
    const int n = spaltenAnzahl();
    // Names come in result order, repeated names included.
    for (int i = 0; i < n; ++i)
        namen << spaltenName(i);
    return namen;
}

bool Abfrage::hatSpalte(const QString &spalte) const
{
    // The list is built again on every call.
    return spalten().contains(spalte, Qt::CaseInsensitive);
}

// m_lesefolge holds (name as asked, column) in the order a row was first read, and
// m_naechsteSpalte is the position expected next. Reading "Name" then "Ort" fills positions 0 and
// 1. On the next row, position 2 equals the size, so it wraps to 0 and "Name" matches at once. The
// members are mutable because reading is const.
int Abfrage::index(const QString &spalte) const
{
    // Rows are read name by name in the same order row after row: the name
    // after the last one read is tried first, then the spelling once found
    // as given, without folding its case again.
    if (m_naechsteSpalte == m_lesefolge.size())
        m_naechsteSpalte = 0;   // the next row begins
    // Only with a current row; otherwise the lookup goes on so that the right error is thrown.
    if (m_zeile && m_naechsteSpalte < m_lesefolge.size() && m_lesefolge.at(m_naechsteSpalte).first == spalte)
        return m_lesefolge.at(m_naechsteSpalte++).second;
    // The name just read, read again (whether it is NULL, then its value).
    const qsizetype vorige = (m_naechsteSpalte == 0 ? m_lesefolge.size() : m_naechsteSpalte) - 1;
    if (m_zeile && vorige >= 0 && m_lesefolge.at(vorige).first == spalte)
        return m_lesefolge.at(vorige).second;
    const auto schon = m_spaltenWieGelesen.constFind(spalte);
    // A known spelling read out of order moves the expected position to just after it.
    if (schon != m_spaltenWieGelesen.cend() && m_zeile) {
        m_naechsteSpalte = *schon + 1;
        return m_lesefolge.at(*schon).second;
    }
    // The lowercase map is built on first use. A result with no columns stays empty and is scanned
    // again on every call.
    if (m_spalten.isEmpty()) {
        const int n = spaltenAnzahl();
        // QHash::insert replaces an existing value, so inserting from the last column to the first
        // leaves the lowest index.
        for (int i = n - 1; i >= 0; --i)   // the first of equal names wins
            m_spalten.insert(spaltenName(i).toLower(), i);
    }
    const auto it = m_spalten.constFind(spalte.toLower());
    // An unknown name is reported even when there is no current row.
    if (it == m_spalten.cend())
        throw DbFehler(Fehlernummer::SpalteUnbekannt,
                       QStringLiteral("Die Spalte '%1' ist in der Abfrage nicht vorhanden.").arg(spalte));
    if (!m_zeile)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    // Each new spelling gets its own entry, even one that names a column already recorded under
    // another spelling.
    m_spaltenWieGelesen.insert(spalte, m_lesefolge.size());
    m_lesefolge.append({spalte, *it});
    m_naechsteSpalte = m_lesefolge.size();
    return *it;
}

bool Abfrage::istNull(const QString &spalte) const
{
    return typ(index(spalte)) == Typ::Null;
}

QVariant Abfrage::wert(int i) const
{
    switch (typ(i)) {
    // Integers are returned as qint64 and NULL as an invalid QVariant.
    case Typ::Zahl: return QVariant(qint64(rohZahl(i)));
    case Typ::Komma: return QVariant(rohKomma(i));
    case Typ::Text: return QVariant(rohText(i));
    case Typ::Bytes: return QVariant(rohBytes(i));
    default: return QVariant();
    }
}

QVariant Abfrage::wert(const QString &spalte) const { return wert(index(spalte)); }

QString Abfrage::text(const QString &spalte) const
{
    const int i = index(spalte);
    // NULL gives a null QString.
    if (typ(i) == Typ::Null)
        return {};
    return rohText(i);
}

void Abfrage::textAnhaengen(const QString &spalte, QString &ziel) const
{
    const int i = index(spalte);
    if (typ(i) == Typ::Null)
        return;
    if (m_pg) {
        ziel += m_pg->text(i);
        return;
    }
    const QUtf8StringView t = rohUtf8(i);
    // ASCII bytes are the same in Latin-1, so they are appended without building a temporary
    // QString.
    if (nurAscii(t))
        ziel.append(QLatin1StringView(t.data(), t.size()));
    else
        ziel.append(t.toString());
}

QString Abfrage::text(const QString &spalte, Textvorrat &vorrat) const
{
    const int i = index(spalte);
    if (typ(i) == Typ::Null)
        return {};
    if (m_pg)
        return m_pg->text(i);
    // For the file engine, the raw UTF-8 bytes are handed to vorrat.text() and its result is
    // returned.
    return vorrat.text(rohUtf8(i));
}

bool Abfrage::textGleich(const QString &spalte, QStringView wert) const
{
    const int i = index(spalte);
    // NULL counts as equal to an empty or null wert.
    if (typ(i) == Typ::Null)
        return wert.isEmpty();
    if (m_pg)
        return m_pg->text(i) == wert;
    return gleicherText(wert, rohUtf8(i));
}

qint64 Abfrage::zahl(const QString &spalte) const
{
    const int i = index(spalte);
    switch (typ(i)) {
    case Typ::Null: return 0;
    case Typ::Zahl: return rohZahl(i);
    // llround rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    case Typ::Komma: return std::llround(rohKomma(i));
    default: {
        bool ok = false;
        const QString t = rohText(i);
        // Surrounding blanks are dropped: " 12 " gives 12, while "1,5" throws.
        const qint64 z = t.trimmed().toLongLong(&ok);
        if (!ok)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist keine Zahl.").arg(t));
        return z;
    }
    }
}

double Abfrage::kommazahl(const QString &spalte) const
{
    const int i = index(spalte);
    switch (typ(i)) {
    case Typ::Null: return 0;
    case Typ::Zahl: return double(rohZahl(i));
    case Typ::Komma: return rohKomma(i);
    default: {
        bool ok = false;
        const QString t = rohText(i);
        // A decimal comma is accepted: "3,25" gives 3.25.
        const double d = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist keine Zahl.").arg(t));
        return d;
    }
    }
}

Betrag Abfrage::betrag(const QString &spalte) const
{
    const int i = index(spalte);
    switch (typ(i)) {
    case Typ::Null: return {};
    // An integer is the amount's raw value as stored; a floating value is rounded to the nearest
    // raw unit first.
    case Typ::Zahl: return Betrag::ausRoh(rohZahl(i));
    case Typ::Komma: return Betrag::ausRoh(std::llround(rohKomma(i)));
    default: {
        const QString t = rohText(i);
        const auto b = Betrag::ausText(t);
        if (!b)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist kein Betrag.").arg(t));
        return *b;
    }
    }
}

bool Abfrage::janein(const QString &spalte) const
{
    const int i = index(spalte);
    switch (typ(i)) {
    case Typ::Null: return false;
    case Typ::Text: {
        // "Ja " becomes "ja" and is true. Any other text, "2" included, is false.
        const QString t = rohText(i).trimmed().toLower();
        return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true")
               || t == QLatin1String("ja") || t == QLatin1String("wahr");
    }
    case Typ::Komma: return rohKomma(i) != 0;
    // A Zahl, or any kind not listed, is true when nonzero.
    default: return rohZahl(i) != 0;
    }
}

QDate Abfrage::datum(const QString &spalte) const
{
    const int i = index(spalte);
    const Typ t = typ(i);
    if (t == Typ::Null)
        return {};
    if (!m_pg && t == Typ::Text) {
        // Read in place: a list reads several dates per row.
        const QUtf8StringView z = rohUtf8(i);
        // The raw bytes are read as Latin-1 without decoding; a non-ASCII byte fails the digit
        // checks and falls through to the full parse.
        if (const auto d = schnellesDatum(QLatin1StringView(z.data(), z.size())))
            return *d;
    }
    return datumAusText(rohText(i));
}

// NULL gives a null string, which datumZeitAusText turns into a null QDateTime.
QDateTime Abfrage::datumZeit(const QString &spalte) const { return datumZeitAusText(text(spalte)); }

QByteArray Abfrage::bytes(const QString &spalte) const
{
    const int i = index(spalte);
    if (typ(i) == Typ::Null)
        return {};
    return rohBytes(i);
}

QVariantMap Abfrage::zeile() const
{
    QVariantMap z;
    const int n = spaltenAnzahl();
    for (int i = 0; i < n; ++i) {
        const QString name = spaltenName(i);
        // Of repeated column names, only the first column's value is kept. Keys are spelled as the
        // engine reports them and compared with case.
        if (!z.contains(name))
            z.insert(name, wert(i));
    }
    return z;
}
