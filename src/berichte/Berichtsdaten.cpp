/*
 * Builds a report's rows as an in-memory table, from maps or from a stored query, and looks values
 * up by column index. Each row is a list kept in the order of the column names. Value lookup
 * accepts column -1 and rows shorter than the column list, and returns a null value for them.
 */
#include "Berichtsdaten.h"

#include "Abfrage.h"
#include "Datenbank.h"

Berichtsdaten::Berichtsdaten(QStringList spalten, QList<QVariantList> zeilen)
    : m_spalten(std::move(spalten)), m_zeilen(std::move(zeilen))
{
}

Berichtsdaten Berichtsdaten::ausListe(const QList<QVariantMap> &zeilen)
{
    // Columns appear in the order they are first met: rows {Name, Ort} and {Nr, Ort} give Name,
    // Ort, Nr.
    QStringList spalten;
    for (const QVariantMap &z : zeilen)
        for (auto it = z.keyBegin(); it != z.keyEnd(); ++it)
            if (!spalten.contains(*it))
                spalten.append(*it);
    Berichtsdaten d;
    d.m_spalten = spalten;
    d.m_zeilen.reserve(zeilen.size());
    for (const QVariantMap &z : zeilen) {
        QVariantList werte;
        werte.reserve(spalten.size());
        for (const QString &s : spalten)
            werte.append(z.value(s));
        d.m_zeilen.append(werte);
    }
    return d;
}

Berichtsdaten Berichtsdaten::gespeichert(Datenbank &db, const QString &abfrage, const QVariantMap &parameter)
{
    Abfrage a = Abfrage::gespeichert(db, abfrage);
    a.binde(parameter);
    Berichtsdaten d;
    d.m_spalten = a.spalten();
    while (a.naechste()) {
        QVariantList werte;
        werte.reserve(d.m_spalten.size());
        for (int i = 0; i < d.m_spalten.size(); ++i)
            werte.append(a.wert(i));
        d.m_zeilen.append(werte);
    }
    return d;
}

int Berichtsdaten::spalte(const QString &name) const
{
    for (int i = 0; i < m_spalten.size(); ++i)
        if (m_spalten.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Berichtsdaten::wert(qsizetype zeile, int spalte) const
{
    if (spalte < 0)
        return {};
    // The row index is not checked; it must lie between 0 and anzahl() - 1.
    const QVariantList &z = m_zeilen.at(zeile);
    return spalte < z.size() ? z.at(spalte) : QVariant();
}
