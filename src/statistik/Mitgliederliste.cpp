/*
 * Reads member rows from an opened query into plain structs and serves them as a sortable table
 * model. MitgliederzeilenLesen builds the rows, setzen swaps them in with a model reset, and text,
 * data and headerData render each cell from them. A markable list keeps one tick per row plus the
 * running count m_markiert. markieren is the one place where both change, and setData calls it, so
 * the count and markierungGeaendert stay in step. For sorting, the ID, both dates and the fee
 * answer as numbers, and the other columns as their shown text.
 */
#include "Mitgliederliste.h"

#include "Abfrage.h"
#include "Verarbeitungsstatus.h"

// Loops while naechste() reports another row, so an empty result gives an empty list; only the
// name of the date column differs between callers.
QList<Mitgliederzeile> MitgliederzeilenLesen(Abfrage &a, const QString &datumsspalte)
{
    QList<Mitgliederzeile> zeilen;
    while (a.naechste()) {
        Mitgliederzeile z;
        z.mitgliederId = a.zahl(QStringLiteral("AuftragsNr"));
        z.erfassungsdatum = a.datum(QStringLiteral("AuftragsDatum"));
        z.datum = a.datum(datumsspalte);
        z.einzugszeitraum = a.text(QStringLiteral("Einzugsbezeichnung"));
        z.anrede = a.text(QStringLiteral("Anrede"));
        z.name = a.text(QStringLiteral("Name"));
        z.vorname = a.text(QStringLiteral("Vorname"));
        z.plz = a.text(QStringLiteral("plz"));
        z.ort = a.text(QStringLiteral("Ort"));
        z.betrag = a.betrag(QStringLiteral("Mitgliedsbetrag"));
        z.status = int(a.zahl(QStringLiteral("Verarbeitungsstatus")));
        zeilen.append(std::move(z));
    }
    return zeilen;
}

Mitgliederliste::Mitgliederliste(const QString &datumsueberschrift, bool markierbar, QObject *eltern)
    : Zeilentabelle(SpaltenAnzahl, eltern), m_datumsueberschrift(datumsueberschrift), m_markierbar(markierbar)
{
}

// The begin/end reset pair must enclose the change to m_zeilen so that views drop their old rows
// and indexes. Every row enters unticked, so the count is set to 0 and signalled, which lets
// listeners such as a delete button switch off.
void Mitgliederliste::setzen(QList<Mitgliederzeile> zeilen)
{
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(zeilen.size());
    for (Mitgliederzeile &z : zeilen)
        m_zeilen.append({std::move(z), false});
    m_markiert = 0;
    endResetModel();
    emit markierungGeaendert(0);
}

// Returns early for a list without ticks, for a row outside 0 to size−1, or for a tick already in
// the asked state. The last check keeps m_markiert equal to the number of ticked rows. Example:
// ticking row 2 twice gives a count of 1, not 2.
void Mitgliederliste::markieren(int i, bool an)
{
    if (!m_markierbar || i < 0 || i >= m_zeilen.size() || m_zeilen.at(i).markiert == an)
        return;
    m_zeilen[i].markiert = an;
    m_markiert += an ? 1 : -1;
    // Only the first column holds the check box, so only that cell is reported as changed.
    const QModelIndex zelle = index(i, MitgliederNr);
    emit dataChanged(zelle, zelle, {Qt::CheckStateRole});
    emit markierungGeaendert(m_markiert);
}

QList<qint64> Mitgliederliste::markierteMitglieder() const
{
    QList<qint64> nummern;
    for (const Zeile &z : m_zeilen)
        if (z.markiert)
            nummern.append(z.daten.mitgliederId);
    return nummern;
}

QString Mitgliederliste::text(int zeile, int spalte) const
{
    const Mitgliederzeile &z = m_zeilen.at(zeile).daten;
    const auto datum = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    switch (spalte) {
    case MitgliederNr: return QString::number(z.mitgliederId);
    case Erfassungsdatum: return datum(z.erfassungsdatum);
    case Datum: return datum(z.datum);
    case Einzugszeitraum: return z.einzugszeitraum;
    case Anrede: return z.anrede;
    case Name: return z.name;
    case Vorname: return z.vorname;
    case PLZ: return z.plz;
    case Ort: return z.ort;
    case Betrag_: return z.betrag.text(2) + QStringLiteral(" €");
    case VA: return VerarbeitungsstatusText(z.status);
    }
    return {};
}

QVariant Mitgliederliste::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (rolle == Qt::CheckStateRole && m_markierbar && index.column() == MitgliederNr)
        return m_zeilen.at(index.row()).markiert ? Qt::Checked : Qt::Unchecked;
    if (rolle == Qt::TextAlignmentRole && index.column() == Betrag_)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// A view click arrives as Qt::Checked or Qt::Unchecked; any other value clears the tick. The
// answer is true even when markieren ignores the row.
bool Mitgliederliste::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!m_markierbar || !index.isValid() || rolle != Qt::CheckStateRole || index.column() != MitgliederNr)
        return false;
    markieren(index.row(), wert.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags Mitgliederliste::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_markierbar && index.isValid() && index.column() == MitgliederNr)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Mitgliederliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal || rolle != Qt::DisplayRole || abschnitt < 0 || abschnitt >= SpaltenAnzahl)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    // Built once for all instances. Its order must follow the Spalte enum, and the Datum slot
    // stays empty because that heading comes from m_datumsueberschrift.
    static const QStringList koepfe{
        QStringLiteral("Mitglieder-ID"), QStringLiteral("Erfassungsdatum"), QString(),
        QStringLiteral("Einzugszeitraum"), QStringLiteral("Anrede"), QStringLiteral("Name"),
        QStringLiteral("Vorname"), QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("Betrag"),
        QStringLiteral("VA")};
    return abschnitt == Datum ? m_datumsueberschrift : koepfe.at(abschnitt);
}

bool Mitgliederliste::istZahlenspalte(int spalte) const
{
    return spalte == MitgliederNr || spalte == Erfassungsdatum || spalte == Datum || spalte == Betrag_;
}

// Dates become Julian day numbers so that they compare by time, and the fee compares by its raw
// value; as text, "100,00 €" would sort before "35,00 €". Other columns answer 0 because they are
// not numeric.
double Mitgliederliste::sortierZahl(int zeile, int spalte) const
{
    const Mitgliederzeile &z = m_zeilen.at(zeile).daten;
    // Lines without a date sort before every date.
    const auto tag = [](const QDate &d) { return d.isValid() ? double(d.toJulianDay()) : -1e18; };
    switch (spalte) {
    case MitgliederNr: return double(z.mitgliederId);
    case Erfassungsdatum: return tag(z.erfassungsdatum);
    case Datum: return tag(z.datum);
    case Betrag_: return double(z.betrag.roh());
    }
    return 0;
}

// Text columns sort by exactly what the cell shows, so the VA column sorts by the state's text,
// not by its code.
QString Mitgliederliste::sortierText(int zeile, int spalte) const { return text(zeile, spalte); }

