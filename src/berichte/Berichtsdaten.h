#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class Datenbank;

// The rows a report prints, read once and held in memory as a table.
//
//   Berichtsdaten d = Berichtsdaten::gespeichert(db, u"qryrptMitgliederAnzeigen"_s,
//                                                {{u"prmFirmenID"_s, 1}});
//   d.wert(0, d.spalte(u"Name"_s));
//
// A stored query reads on either engine through Abfrage; errors of the
// query (missing parameter, unknown name) are thrown as DbFehler.
class Berichtsdaten
{
public:
    Berichtsdaten() = default;
    Berichtsdaten(QStringList spalten, QList<QVariantList> zeilen);
    // Rows given as maps; the columns are the keys of all maps, a key missing
    // in a row reads as null.
    static Berichtsdaten ausListe(const QList<QVariantMap> &zeilen);
    // All rows of a stored query of the catalogue with its parameters bound.
    static Berichtsdaten gespeichert(Datenbank &db, const QString &abfrage, const QVariantMap &parameter);

    const QStringList &spalten() const { return m_spalten; }
    qsizetype anzahl() const { return m_zeilen.size(); }
    bool leer() const { return m_zeilen.isEmpty(); }
    // Index of a column (any letter case); -1 when there is none.
    int spalte(const QString &name) const;
    // A value; null for column -1.
    QVariant wert(qsizetype zeile, int spalte) const;
    void anhaengen(QVariantList zeile) { m_zeilen.append(std::move(zeile)); }
    void reservieren(qsizetype n) { m_zeilen.reserve(n); }

private:
    QStringList m_spalten;
    QList<QVariantList> m_zeilen;
};
