/*
 * Reads the rows of the member search list and serves them to views as a flat six-column table
 * model. SuchlisteLesen narrows the member window's stored query to the list's columns and is run
 * through Protokolliert with an empty list as its fallback value. setzen swaps in a whole new row
 * set. ersteMitAnfang finds a row by the start of its text. umordnen rearranges the held rows by
 * an index order.
 */
#include "Suchliste.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Logbuch.h"


QList<Suchzeile> SuchlisteLesen(qint64 firmenID, const QString &personal, int vaVon, int vaBis)
{
    return Protokolliert(QList<Suchzeile>(), QStringLiteral("Fehler beim Lesen der Mitgliederliste."),
                         QStringLiteral("frmSuchen.Aufruf"), [&] {
        Datenbank db = DatenbankOeffnen(true);
        // The member window's query, of which the list needs six columns:
        // asking for only those lets the server sort and send narrow rows
        // instead of every column of every member.
        Abfrage a(db, QStringLiteral("SELECT q.MitgliederID, q.Name, q.Vorname, q.plz, q.Ort, q.PersonalName FROM (\n")
                          + db.gespeicherteAbfrage(QStringLiteral("qryprmMitgliederstammAnzeigen"))
                          + QStringLiteral("\n) AS q ORDER BY q.MitgliederID"));
        // The query compares these three with "*", so they go in as texts.
        a.binde(QStringLiteral("prmFirmenID"), QString::number(firmenID));
        // A PersonalID as text, or "*" for all staff.
        a.binde(QStringLiteral("prmPersonalID"), personal);
        // "*" does not limit the list to one member.
        a.binde(QStringLiteral("prmMitgliederID"), QStringLiteral("*"));
        // The processing-state range, e.g. 10 and 30 for the active members.
        a.binde(QStringLiteral("prmVAVon"), vaVon);
        a.binde(QStringLiteral("prmVABis"), vaBis);
        QList<Suchzeile> zeilen;
        while (a.naechste()) {
            // Braced initialisation fills Suchzeile in declaration order, matching the column
            // order spaltenText serves: number, name, first name, postcode, town, staff name.
            zeilen.append({a.zahl(QStringLiteral("MitgliederID")), a.text(QStringLiteral("Name")),
                           a.text(QStringLiteral("Vorname")), a.text(QStringLiteral("plz")),
                           a.text(QStringLiteral("Ort")), a.text(QStringLiteral("PersonalName"))});
        }
        return zeilen;
    });
}

Suchliste::Suchliste(QObject *eltern) : SortierbareTabelle(eltern) {}

void Suchliste::setzen(QList<Suchzeile> zeilen)
{
    // The reset brackets the swap so that attached views drop every index into the old rows before
    // they are replaced.
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

int Suchliste::ersteMitAnfang(const QString &anfang) const
{
    // An empty prefix finds nothing rather than matching row 0.
    if (anfang.isEmpty())
        return -1;
    for (int i = 0; i < m_zeilen.size(); ++i) {
        // The first hit in the current row order, so after umordnen it follows the sorted order.
        if (text(i).startsWith(anfang))
            return i;
    }
    return -1;
}

int Suchliste::rowCount(const QModelIndex &eltern) const
{
    // A flat table: only the invisible root has rows.
    return eltern.isValid() ? 0 : int(m_zeilen.size());
}

int Suchliste::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : SpaltenAnzahl;
}

QString Suchliste::spaltenText(const Suchzeile &z, int spalte) const
{
    switch (spalte) {
    case Nummer: return QString::number(z.nummer);
    case Name: return z.name;
    case Vorname: return z.vorname;
    case PLZ: return z.plz;
    case Ort: return z.ort;
    case PersonalName: return z.personalName;
    }
    return {};
}

QVariant Suchliste::data(const QModelIndex &index, int rolle) const
{
    // Rows beyond the list give no data; a column beyond the six gives empty text from
    // spaltenText.
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    // The tooltip repeats the cell text, so a clipped cell can still be read in full.
    if (rolle == Qt::DisplayRole || rolle == Qt::ToolTipRole)
        return spaltenText(m_zeilen.at(index.row()), index.column());
    return {};
}

QVariant Suchliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    static const QStringList koepfe{QStringLiteral("Nummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                                    QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("PersonalName")};
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < koepfe.size())
        return koepfe.at(abschnitt);
    // Vertical headers, other roles and columns outside the six fall back to the base model.
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

void Suchliste::umordnen(const QList<int> &reihe)
{
    QList<Suchzeile> neu;
    neu.reserve(m_zeilen.size());
    // reihe holds old row indexes in their new order, each in range and listed once: {2, 0, 1}
    // puts old row 2 first, then rows 0 and 1.
    for (int i : reihe)
        neu.append(std::move(m_zeilen[i]));
    m_zeilen = std::move(neu);
}
