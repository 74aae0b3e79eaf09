/*
 * Wraps one prepared SQLite statement on a Datenbank connection, plus the ISO text forms in which
 * dates and times are stored. The constructor prepares the SQL; binde sets named parameters;
 * naechste steps through the result rows; the typed getters read columns of the current row by
 * name, and ausfuehren runs a statement to its end. Parameters are bound before the first step, or
 * again after ausfuehren or zuruecksetzen has reset the statement. Getters that go through index
 * throw unless the last naechste returned true.
 */
#include "Abfrage.h"

#include <QStringEncoder>

#include <cmath>
#include <sqlcipher/sqlite3.h>

namespace {

// Writes "YYYY-MM-DD" for years 1 to 9999; false for other dates.
bool isoDatumSchreiben(const QDate &d, char *ziel)
{
    int jahr = 0, monat = 0, tag = 0;
    d.getDate(&jahr, &monat, &tag);
    // The year field has four places, so only years 1 to 9999 fit; anything else goes to the
    // caller's fallback.
    if (!d.isValid() || jahr < 1 || jahr > 9999)
        return false;
    // Writes the digits right to left, zero-padded: month 7 with two places gives '0' then '7'.
    const auto ziffern = [](char *p, int wert, int stellen) {
        for (int k = stellen - 1; k >= 0; --k, wert /= 10)
            p[k] = char('0' + wert % 10);
    };
    ziffern(ziel, jahr, 4);
    ziel[4] = '-';
    ziffern(ziel + 5, monat, 2);
    ziel[7] = '-';
    ziffern(ziel + 8, tag, 2);
    return true;
}

constexpr int IsoDatumLaenge = 10;

} // namespace

QString datumAlsText(const QDate &d)
{
    // Exactly ten chars with no terminating zero, hence the explicit length below.
    char puffer[IsoDatumLaenge];
    if (isoDatumSchreiben(d, puffer))
        return QString::fromLatin1(puffer, IsoDatumLaenge);
    // Invalid or out-of-range dates take Qt's own ISO form.
    return d.toString(Qt::ISODate);
}

// Space-separated form; datumZeitAusText turns the space back into 'T' to parse it.
QString datumZeitAlsText(const QDateTime &d) { return d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QDate datumAusText(const QString &s)
{
    // Only the first ten chars count, so a stored date-time text yields its date.
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QDateTime datumZeitAusText(const QString &s)
{
    // Text of ten chars or fewer is a plain date and is read as that day at midnight.
    if (s.size() <= 10) {
        const QDate d = datumAusText(s);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    QString t = s.left(19);
    // Assumes the separator sits at position 10, as datumZeitAlsText writes it; seconds fractions
    // beyond 19 chars are dropped.
    t[10] = QLatin1Char('T');
    return QDateTime::fromString(t, Qt::ISODate);
}

Abfrage::Abfrage(Datenbank &db, const QString &sql) : m_db(&db), m_sql(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), utf8.constData(), utf8.size(), &m_stmt, nullptr);
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(db.handle(), rc, sql);
    // SQLite parameter indices start at 1, so slot i holds the text buffer of parameter i and slot
    // 0 stays unused.
    m_texte.resize(size_t(sqlite3_bind_parameter_count(m_stmt)) + 1);
}

Abfrage Abfrage::gespeichert(Datenbank &db, const QString &name)
{
    return Abfrage(db, db.gespeicherteAbfrage(name));
}

Abfrage::~Abfrage()
{
    // A moved-from object has a null statement and finalizes nothing.
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

// The source loses its statement so only one destructor finalizes it; moving the vector keeps the
// text buffers the statement reads in place.
Abfrage::Abfrage(Abfrage &&other) noexcept
    : m_db(other.m_db), m_stmt(std::exchange(other.m_stmt, nullptr)), m_sql(std::move(other.m_sql)),
      m_spalten(std::move(other.m_spalten)), m_parameter(std::move(other.m_parameter)),
      m_parameterPlatz(std::move(other.m_parameterPlatz)), m_naechster(other.m_naechster),
      m_texte(std::move(other.m_texte)), m_zeile(other.m_zeile)
{
}

int Abfrage::parameterIndex(const QString &name)
{
    // Fast path: names bound in the same order as before are found by position. For a first run
    // binding a, b, c, the next run finds a by hash, which moves m_naechster to 1, then b and c by
    // position.
    if (m_naechster < m_parameter.size() && m_parameter.at(m_naechster).first == name)
        return m_parameter.at(m_naechster++).second;
    const auto platz = m_parameterPlatz.constFind(name);
    if (platz != m_parameterPlatz.cend()) {
        m_naechster = *platz + 1;
        return m_parameter.at(*platz).second;
    }
    // Names may be given with or without the leading colon.
    const QString voll = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    int i = sqlite3_bind_parameter_index(m_stmt, voll.toUtf8().constData());
    if (i == 0) {
        // Parameter names are case-blind, as the stored queries were written.
        for (int k = 1; k <= sqlite3_bind_parameter_count(m_stmt); ++k) {
            const char *n = sqlite3_bind_parameter_name(m_stmt, k);
            if (n && QString::fromUtf8(n).compare(voll, Qt::CaseInsensitive) == 0) {
                i = k;
                break;
            }
        }
    }
    // Names not in the SQL are cached with index 0 too, so binde ignores them on every call.
    m_parameterPlatz.insert(name, m_parameter.size());
    m_parameter.append({name, i});
    m_naechster = m_parameter.size();
    return i;
}

int Abfrage::bindeText(int i, QStringView text)
{
    // Stateless, so the shared encoder carries nothing from one text to the next.
    static thread_local QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    if (text.isNull())   // a null QString is NULL, an empty one ''
        return sqlite3_bind_null(m_stmt, i);
    if (sqlite3_stmt_busy(m_stmt)) {
        // The running statement may still read the old text in place; the
        // engine refuses the bind anyway.
        const QByteArray t = text.toUtf8();
        return sqlite3_bind_text(m_stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    // Each parameter reuses its own buffer, which only ever grows; a buffer must not change while
    // bound, so parameters cannot share one.
    QByteArray &puffer = m_texte[size_t(i)];
    const qsizetype noetig = utf8.requiredSpace(text.size());
    if (puffer.size() < noetig)
        puffer.resize(noetig);
    char *anfang = puffer.data();
    const char *ende = utf8.appendToBuffer(anfang, text);
    // SQLITE_STATIC: the engine reads the buffer in place until the parameter is rebound or the
    // statement finalized.
    return sqlite3_bind_text(m_stmt, i, anfang, int(ende - anfang), SQLITE_STATIC);
}

int Abfrage::bindeDatum(int i, const QDate &datum)
{
    char iso[IsoDatumLaenge];
    if (isoDatumSchreiben(datum, iso))
        return sqlite3_bind_text(m_stmt, i, iso, IsoDatumLaenge, SQLITE_TRANSIENT);
    return bindeText(i, datumAlsText(datum));
}

Abfrage &Abfrage::binde(const QString &name, const QVariant &wert)
{
    const int i = parameterIndex(name);
    // An unknown parameter is skipped without error.
    if (i == 0)
        return *this;
    int rc = SQLITE_OK;
    if (wert.typeId() == QMetaType::QString) {   // the common case first
        rc = bindeText(i, *static_cast<const QString *>(wert.constData()));
    } else if (!wert.isValid() || wert.isNull()) {
        rc = sqlite3_bind_null(m_stmt, i);
    } else if (wert.metaType() == QMetaType::fromType<Betrag>()) {
        rc = sqlite3_bind_int64(m_stmt, i, wert.value<Betrag>().roh());
    } else {
        switch (wert.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(m_stmt, i, wert.toBool() ? 1 : 0);
            break;
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        case QMetaType::Char: case QMetaType::UChar: case QMetaType::SChar:
            rc = sqlite3_bind_int64(m_stmt, i, wert.toLongLong());
            break;
        case QMetaType::Double: case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, i, wert.toDouble());
            break;
        case QMetaType::QDate:
            rc = bindeDatum(i, *static_cast<const QDate *>(wert.constData()));
            break;
        case QMetaType::QDateTime:
            // Written as "yyyy-MM-dd HH:mm:ss" text, the form datumZeit reads back.
            rc = bindeText(i, datumZeitAlsText(wert.toDateTime()));
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = wert.toByteArray();
            rc = sqlite3_bind_blob(m_stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any other type is bound as its text.
        default:
            rc = bindeText(i, wert.toString());
        }
    }
    if (rc != SQLITE_OK)
        throw fehlerAusEngine(m_db->handle(), rc, m_sql);
    return *this;
}

Abfrage &Abfrage::binde(const QVariantMap &parameter)
{
    // A QVariantMap iterates in key order, so binding maps with the same keys keeps hitting the
    // fast path of parameterIndex.
    for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
        binde(it.key(), it.value());
    return *this;
}

QStringList Abfrage::parameterNamen() const
{
    QStringList namen;
    // Anonymous '?' parameters have no name and are left out.
    for (int k = 1; k <= sqlite3_bind_parameter_count(m_stmt); ++k)
        if (const char *n = sqlite3_bind_parameter_name(m_stmt, k))
            namen << QString::fromUtf8(n);
    return namen;
}

bool Abfrage::naechste()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return m_zeile = true;
    m_zeile = false;
    if (rc == SQLITE_DONE)
        return false;
    // Reset so the statement can run again after the error.
    sqlite3_reset(m_stmt);
    throw fehlerAusEngine(m_db->handle(), rc, m_sql);
}

int Abfrage::ausfuehren()
{
    while (naechste()) {}
    // The rows changed by the last finished insert, update or delete on this connection; read
    // before the reset.
    const int n = sqlite3_changes(m_db->handle());
    // Bindings stay after a reset, so the caller can run the statement again or change only some
    // parameters.
    sqlite3_reset(m_stmt);
    return n;
}

void Abfrage::zuruecksetzen()
{
    // Clearing m_zeile makes the getters that go through index throw until the next row is read.
    sqlite3_reset(m_stmt);
    m_zeile = false;
}

QStringList Abfrage::spalten() const
{
    QStringList namen;
    for (int i = 0; i < sqlite3_column_count(m_stmt); ++i)
        namen << QString::fromUtf8(sqlite3_column_name(m_stmt, i));
    return namen;
}

bool Abfrage::hatSpalte(const QString &spalte) const
{
    return spalten().contains(spalte, Qt::CaseInsensitive);
}

int Abfrage::index(const QString &spalte) const
{
    if (m_spalten.isEmpty()) {
        const int n = sqlite3_column_count(m_stmt);
        for (int i = n - 1; i >= 0; --i)   // the first of equal names wins
            m_spalten.insert(QString::fromUtf8(sqlite3_column_name(m_stmt, i)).toLower(), i);
    }
    const auto it = m_spalten.constFind(spalte.toLower());
    // An unknown column is reported before a missing row.
    if (it == m_spalten.cend())
        throw DbFehler(Fehlernummer::SpalteUnbekannt,
                       QStringLiteral("Die Spalte '%1' ist in der Abfrage nicht vorhanden.").arg(spalte));
    if (!m_zeile)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    return *it;
}

bool Abfrage::istNull(const QString &spalte) const
{
    return sqlite3_column_type(m_stmt, index(spalte)) == SQLITE_NULL;
}

QVariant Abfrage::wert(int i) const
{
    // Goes by the storage class of the value in this row, not by a declared column type; it does
    // not check for a current row.
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(m_stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(m_stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                                          sqlite3_column_bytes(m_stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)),
                                   sqlite3_column_bytes(m_stmt, i)));
    default: return QVariant();
    }
}

QVariant Abfrage::wert(const QString &spalte) const { return wert(index(spalte)); }

QString Abfrage::text(const QString &spalte) const
{
    const int i = index(spalte);
    // NULL gives a null QString rather than an empty one, so binding it back stores NULL again.
    if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, i)),
                             sqlite3_column_bytes(m_stmt, i));
}

qint64 Abfrage::zahl(const QString &spalte) const
{
    const int i = index(spalte);
    switch (sqlite3_column_type(m_stmt, i)) {
    // NULL counts as 0; a float is rounded half away from zero, so 2.5 gives 3 and -2.5 gives -3.
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_column_int64(m_stmt, i);
    case SQLITE_FLOAT: return std::llround(sqlite3_column_double(m_stmt, i));
    default: {
        bool ok = false;
        // Text is trimmed before parsing: " 42 " gives 42, while "4,2" throws.
        const qint64 z = text(spalte).trimmed().toLongLong(&ok);
        if (!ok)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist keine Zahl.").arg(text(spalte)));
        return z;
    }
    }
}

double Abfrage::kommazahl(const QString &spalte) const
{
    const int i = index(spalte);
    // A decimal comma is accepted: "3,5" gives 3.5; NULL and other storage classes go to the
    // engine's conversion, NULL giving 0.0.
    if (sqlite3_column_type(m_stmt, i) == SQLITE_TEXT) {
        bool ok = false;
        const double d = text(spalte).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist keine Zahl.").arg(text(spalte)));
        return d;
    }
    return sqlite3_column_double(m_stmt, i);
}

Betrag Abfrage::betrag(const QString &spalte) const
{
    const int i = index(spalte);
    switch (sqlite3_column_type(m_stmt, i)) {
    // NULL gives a default-constructed Betrag.
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return Betrag::ausRoh(sqlite3_column_int64(m_stmt, i));
    case SQLITE_FLOAT: return Betrag::ausRoh(std::llround(sqlite3_column_double(m_stmt, i)));
    default: {
        const auto b = Betrag::ausText(text(spalte));
        if (!b)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: '%1' ist kein Betrag.").arg(text(spalte)));
        return *b;
    }
    }
}

bool Abfrage::janein(const QString &spalte) const
{
    const int i = index(spalte);
    // Text is true for "1", "-1", "true", "ja" and "wahr" in any letter case and spacing; any
    // other text, such as "0" or "nein", is false.
    if (sqlite3_column_type(m_stmt, i) == SQLITE_TEXT) {
        const QString t = text(spalte).trimmed().toLower();
        return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("true")
               || t == QLatin1String("ja") || t == QLatin1String("wahr");
    }
    // NULL reads as 0 and therefore false.
    return sqlite3_column_int64(m_stmt, i) != 0;
}

// NULL or unparsable text gives an invalid QDate.
QDate Abfrage::datum(const QString &spalte) const { return datumAusText(text(spalte)); }

QDateTime Abfrage::datumZeit(const QString &spalte) const { return datumZeitAusText(text(spalte)); }

QByteArray Abfrage::bytes(const QString &spalte) const
{
    const int i = index(spalte);
    return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_stmt, i)), sqlite3_column_bytes(m_stmt, i));
}

QVariantMap Abfrage::zeile() const
{
    QVariantMap z;
    const int n = sqlite3_column_count(m_stmt);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        // Keys keep their letter case, and of equal names only the first column is kept.
        if (!z.contains(name))
            z.insert(name, wert(i));
    }
    return z;
}
