/*
 * A table model for the dunning overview: each line in m_zeilen pairs a Mahnung with its own tick.
 * The model shows the row's fields as text per column, a check box in the Mitglieder-ID column
 * only, and sort keys for the Zeilentabelle base. setzen replaces all lines through a model reset
 * and clears every tick, while markieren and setData change one tick and signal only that cell.
 * istZahlenspalte names the columns whose sort key comes from sortierZahl, and sortierText gives
 * the displayed text for the rest.
 */
#include "Mahnungsliste.h"

Mahnungsliste::Mahnungsliste(QObject *eltern) : Zeilentabelle(SpaltenAnzahl, eltern) {}

void Mahnungsliste::setzen(QList<Mahnung> mahnungen)
{
    // The reset tells attached views to drop their indexes and selection. The list arrives by
    // value, so each Mahnung can be moved into its line.
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(mahnungen.size());
    for (Mahnung &m : mahnungen)
        m_zeilen.append({std::move(m), false});
    endResetModel();
}

void Mahnungsliste::markieren(int zeile, bool markiert)
{
    // A row outside the list is ignored.
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    m_zeilen[zeile].markiert = markiert;
    // Only the tick of the ID cell changes, so only that cell and that role are signalled.
    emit dataChanged(index(zeile, 0), index(zeile, 0), {Qt::CheckStateRole});
}

QList<int> Mahnungsliste::markierteZeilen() const
{
    QList<int> zeilen;
    for (int i = 0; i < m_zeilen.size(); ++i)
        if (m_zeilen.at(i).markiert)
            zeilen.append(i);
    return zeilen;
}

QString Mahnungsliste::spaltenText(const Mahnung &m, int spalte)
{
    switch (spalte) {
    case MitgliederID: return QString::number(m.mitgliederId);
    // A firm of 0 (unknown) and, below, a missing run number show as empty cells.
    case FirmenID: return m.firmenId ? QString::number(m.firmenId) : QString();
    case Anrede: return m.anrede;
    case Name: return m.name1;
    case Ort: return m.ort;
    case Telefon: return m.telefon;
    case Mobil: return m.mobil;
    case Betrag_: return MahnungsBetragText(m.rueckbuchungsBetrag);
    case Stufe: return m.stufe;
    case DTA: return m.dtaIndex ? QString::number(*m.dtaIndex) : QString();
    case Auftragsdatum:
        return m.auftragsDatum.isValid() ? m.auftragsDatum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    }
    return {};
}

QVariant Mahnungsliste::data(const QModelIndex &index, int rolle) const
{
    // Only the row is bounds-checked; an unknown column gets an empty string from spaltenText.
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const Zeile &z = m_zeilen.at(index.row());
    if (rolle == Qt::DisplayRole)
        return spaltenText(z.mahnung, index.column());
    if (rolle == Qt::CheckStateRole && index.column() == MitgliederID)
        return z.markiert ? Qt::Checked : Qt::Unchecked;
    if (rolle == Qt::TextAlignmentRole && index.column() == Betrag_)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool Mahnungsliste::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::CheckStateRole || index.column() != MitgliederID)
        return false;
    // Any value other than Qt::Checked, Qt::PartiallyChecked included, clears the tick.
    markieren(index.row(), wert.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags Mahnungsliste::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The base flags make a valid cell selectable and enabled. No cell gets ItemIsEditable, so the
    // text stays read-only.
    if (index.isValid() && index.column() == MitgliederID)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Mahnungsliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    // The headings must stay in the order of the Spalte enum.
    static const QStringList koepfe{
        QStringLiteral("Mitglieder-ID"), QStringLiteral("FirmenID"), QStringLiteral("Anrede"),
        QStringLiteral("Name"), QStringLiteral("Ort"), QStringLiteral("Telefon"), QStringLiteral("Mobil"),
        QStringLiteral("Betrag"), QStringLiteral("Stufe"), QStringLiteral("DTA"), QStringLiteral("Auftragsdatum")};
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < koepfe.size())
        return koepfe.at(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

bool Mahnungsliste::istZahlenspalte(int spalte) const
{
    // The date sorts by number (its Julian day), so it orders by time and not by its dd.MM.yyyy
    // text, which would order by day first.
    return spalte == MitgliederID || spalte == FirmenID || spalte == Betrag_ || spalte == DTA
           || spalte == Auftragsdatum;
}

double Mahnungsliste::sortierZahl(int zeile, int spalte) const
{
    const Mahnung &m = m_zeilen.at(zeile).mahnung;
    switch (spalte) {
    case MitgliederID: return double(m.mitgliederId);
    case FirmenID: return double(m.firmenId);
    // Lines without an amount or run come first.
    case Betrag_: return m.rueckbuchungsBetrag ? double(m.rueckbuchungsBetrag->roh()) : -1e18;
    case DTA: return m.dtaIndex ? double(*m.dtaIndex) : -1;
    // An invalid date also sorts before every valid one.
    case Auftragsdatum: return m.auftragsDatum.isValid() ? double(m.auftragsDatum.toJulianDay()) : -1e18;
    }
    return 0;
}

QString Mahnungsliste::sortierText(int zeile, int spalte) const
{
    // Text columns sort by exactly what the cell shows.
    return spaltenText(m_zeilen.at(zeile).mahnung, spalte);
}

