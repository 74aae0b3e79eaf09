/*
 * Table model for the payment archive overview, with one Lauf per row. setzen swaps in a whole new
 * list, text builds each cell's display string, and data hands that string to views, aligning
 * count, sum and run number to the right. Zeilentabelle's sorting hooks get numbers for six
 * columns: dates as days, amounts by their raw value. File name and bank name sort by the text the
 * cell shows.
 */
#include "Archivliste.h"

#include <QDate>

namespace {

// The date is parsed from DatumText's result, so the 8-digit and 6-digit archived forms give the
// same key for the same day. Text that is no date gives 0 and so sorts before every real date.
// Example: "150324" becomes "15.03.2024", whose Julian day is the key.
double tag(const QString &archiviert)
{
    const QDate d = QDate::fromString(Archivlaeufe::DatumText(archiviert), QStringLiteral("dd.MM.yyyy"));
    return d.isValid() ? double(d.toJulianDay()) : 0;
}

} // namespace

// Two decimals with thousands grouping, then " €": 1234.5 shows as "1.234,50 €".
QString EuroSumme(const Betrag &betrag) { return betrag.text(2, true) + QStringLiteral(" €"); }

Archivliste::Archivliste(QObject *eltern) : Zeilentabelle(SpaltenAnzahl, eltern) {}

void Archivliste::setzen(QList<Archivlaeufe::Lauf> laeufe)
{
    // The model reset around the swap makes attached views drop their old rows and read the new
    // count.
    beginResetModel();
    m_zeilen = std::move(laeufe);
    endResetModel();
}

QString Archivliste::text(int zeile, int spalte) const
{
    const Archivlaeufe::Lauf &l = m_zeilen.at(zeile);
    switch (spalte) {
    case DateiName: return l.dateiName;
    case Ausfuehrungsdatum: return Archivlaeufe::DatumText(l.ausfuehrungsdatum);
    case DiskDatum: return Archivlaeufe::DatumText(l.diskDatum);
    case Anzahl: return QString::number(l.anzahl);
    case Summe: return EuroSumme(l.summe);
    case DTAIndex: return QString::number(l.dtaIndex);
    // A month of 0 is left empty instead of showing "0".
    case Monat: return l.monat > 0 ? QString::number(l.monat) : QString();
    case Bankname: return l.bankname;
    }
    return {};
}

QVariant Archivliste::data(const QModelIndex &index, int rolle) const
{
    // A view may ask for a row beyond the list after a reset, so it gets an empty answer instead
    // of a failed at().
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return text(index.row(), index.column());
    // Count, sum and run number are right-aligned. The date and month columns keep the default
    // alignment even though they sort as numbers.
    if (rolle == Qt::TextAlignmentRole && (index.column() == Anzahl || index.column() == Summe || index.column() == DTAIndex))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant Archivliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    static const QStringList koepfe{QStringLiteral("Dateiname"),   QStringLiteral("Ausführungsdatum"),
                                    QStringLiteral("Diskettendatum"), QStringLiteral("Anzahl Daten"),
                                    QStringLiteral("Summe Beträge"), QStringLiteral("DTAIndex"),
                                    QStringLiteral("Monat"),       QStringLiteral("Bankname")};
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < koepfe.size())
        return koepfe.at(abschnitt);
    // Vertical headers and other roles are left to the base class.
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

bool Archivliste::istZahlenspalte(int spalte) const
{
    // Six of the eight columns sort numerically, and sortierZahl has a case for each of them. It
    // returns 0 for the two text columns.
    return spalte != DateiName && spalte != Bankname;
}

double Archivliste::sortierZahl(int zeile, int spalte) const
{
    const Archivlaeufe::Lauf &l = m_zeilen.at(zeile);
    switch (spalte) {
    case Ausfuehrungsdatum: return tag(l.ausfuehrungsdatum);
    case DiskDatum: return tag(l.diskDatum);
    case Anzahl: return double(l.anzahl);
    // The raw value is an exact integer count, so equal sums compare equal and are not judged by
    // their rounded text.
    case Summe: return double(l.summe.roh());
    case DTAIndex: return double(l.dtaIndex);
    case Monat: return double(l.monat);
    }
    return 0;
}

// Text columns sort by exactly what the cell shows.
QString Archivliste::sortierText(int zeile, int spalte) const { return text(zeile, spalte); }

