/*
 * Holds one query result in memory, with a current position. oeffnen or oeffnenGespeichert records
 * the source and the parameters, and lesen runs it: it clears the set, reads every row, builds a
 * lower-case name index, opens the set and moves to the first row. neuLesen repeats the recorded
 * query. The value accessors resolve names through spaltenIndex and need a current row.
 */
#include "Datensatzliste.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Textvergleich.h"

// Clearing the stored-query name makes lesen use the SQL text.
void Datensatzliste::oeffnen(const QString &sql, const QVariantMap &parameter)
{
    m_sql = sql;
    m_gespeichert.clear();
    m_parameter = parameter;
    lesen();
}

void Datensatzliste::oeffnenGespeichert(const QString &name, const QVariantMap &parameter)
{
    m_sql.clear();
    m_gespeichert = name;
    m_parameter = parameter;
    lesen();
}

// The query source and parameters are kept, so neuLesen can still run after closing.
void Datensatzliste::schliessen()
{
    m_offen = false;
    m_zeilen.clear();
    m_spalten.clear();
    m_index.clear();
    m_position = -1;
    m_angezeigt = false;
}

// This throws only when no source was ever given.
void Datensatzliste::neuLesen()
{
    if (m_sql.isEmpty() && m_gespeichert.isEmpty())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Die Datensatzgruppe ist nicht geöffnet."));
    lesen();
}

void Datensatzliste::lesen()
{
    // Closing first means an exception while reading leaves the set closed and empty, not holding
    // old rows.
    schliessen();
    Datenbank db = DatenbankOeffnen();
    Abfrage a = m_gespeichert.isEmpty() ? Abfrage(db, m_sql) : Abfrage::gespeichert(db, m_gespeichert);
    a.binde(m_parameter);
    const QStringList spalten = a.spalten();   // known once the statement is prepared
    QList<QVariantList> zeilen;
    while (a.naechste()) {
        QVariantList z;
        z.reserve(spalten.size());
        for (int i = 0; i < spalten.size(); ++i)
            z << a.wert(i);
        zeilen << z;
    }
    for (int i = int(spalten.size()) - 1; i >= 0; --i)   // the first of equal names wins
        m_index.insert(spalten.at(i).toLower(), i);
    m_spalten = spalten;
    m_zeilen = std::move(zeilen);
    m_offen = true;
    zumErsten();
}

void Datensatzliste::zumErsten()
{
    m_angezeigt = false;
    m_position = leer() ? -1 : 0;
}

void Datensatzliste::zumLetzten()
{
    m_angezeigt = false;
    m_position = leer() ? -1 : anzahl() - 1;
}

void Datensatzliste::zumVorigen()
{
    m_angezeigt = false;
    if (leer())
        return;
    // The position stops at -1. For example, from row 0 one step gives -1 (bof), and further steps
    // keep -1.
    m_position = qMax(-1, m_position - 1);
}

void Datensatzliste::zumNaechsten()
{
    m_angezeigt = false;
    if (leer())
        return;
    // The position stops at anzahl(). For example, with 3 rows, from 2 a step gives 3 (eof), and
    // further steps keep 3.
    m_position = qMin(anzahl(), m_position + 1);
}

bool Datensatzliste::zurZeile(int zeile)
{
    if (zeile < 0 || zeile >= anzahl())
        return false;
    m_angezeigt = false;
    m_position = zeile;
    return true;
}

namespace {

// A null value equals only another null. When either side is numeric, both are compared as
// doubles, so int 5 and text "5" are equal, while text "abc" against 5 is unequal because the
// conversion fails. Otherwise both are compared as text through Textvergleich.
bool gleich(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const auto istZahl = [](const QVariant &v) {
        return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Double
               || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong;
    };
    if (istZahl(a) || istZahl(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        return okA && okB && x == y;
    }
    return Textvergleich::vergleichen(a.toString(), b.toString()) == 0;
}

} // namespace

// An unknown column throws before the search; on an empty set the loop does not run and the answer
// is false.
bool Datensatzliste::finde(const QString &spalte, const QVariant &wert)
{
    const int s = spaltenIndex(spalte);
    for (int i = 0; i < anzahl(); ++i) {
        if (gleich(m_zeilen.at(i).at(s), wert)) {
            m_position = i;
            m_angezeigt = false;
            return true;
        }
    }
    return false;
}

int Datensatzliste::spaltenIndex(const QString &spalte) const
{
    const auto it = m_index.constFind(spalte.toLower());
    if (it == m_index.cend())
        throw DbFehler(Fehlernummer::SpalteUnbekannt,
                       QStringLiteral("Die Spalte '%1' ist in der Datensatzgruppe nicht vorhanden.").arg(spalte));
    return *it;
}

QVariant Datensatzliste::wert(const QString &spalte) const
{
    const int s = spaltenIndex(spalte);
    // The column is checked first, so an unknown name reports that error even when there is no
    // current row.
    if (!hatAktuelle())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    return m_zeilen.at(m_position).at(s);
}

QString Datensatzliste::text(const QString &spalte) const
{
    const QVariant v = wert(spalte);
    return v.isNull() ? QString() : v.toString();
}

// A double is rounded, so 2.5 gives 3. Other values are read as trimmed text, so " 42 " gives 42
// and "4.2" throws.
qint64 Datensatzliste::zahl(const QString &spalte) const
{
    const QVariant v = wert(spalte);
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    bool ok = false;
    const qint64 z = v.toString().trimmed().toLongLong(&ok);
    if (!ok)
        throw DbFehler(Fehlernummer::FalscherTyp,
                       QStringLiteral("Typen unverträglich: '%1' ist keine Zahl.").arg(v.toString()));
    return z;
}

QDate Datensatzliste::datum(const QString &spalte) const { return datumAusText(text(spalte)); }

QDateTime Datensatzliste::datumZeit(const QString &spalte) const { return datumZeitAusText(text(spalte)); }

// A column name that appears twice keeps the first column's value, matching the index built in
// lesen.
QVariantMap Datensatzliste::zeile() const
{
    if (!hatAktuelle())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
    QVariantMap z;
    for (int i = 0; i < m_spalten.size(); ++i)
        if (!z.contains(m_spalten.at(i)))
            z.insert(m_spalten.at(i), m_zeilen.at(m_position).at(i));
    return z;
}
