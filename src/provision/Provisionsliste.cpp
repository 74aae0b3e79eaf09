/*
 * Serves the recruited members as a table model. setzen replaces all rows at once. text formats
 * one cell and is used both for display and for sorting by text. sortierZahl gives numeric keys to
 * the columns that istZahlenspalte marks as numbers, so those columns sort by value instead of by
 * their formatted text.
 */
#include "Provisionsliste.h"

void Provisionsliste::setzen(QList<AktiveMitglieder::Zeile> zeilen)
{
    // The reset brackets the swap, so attached views discard the old rows and their indexes before
    // reading the new ones.
    beginResetModel();
    m_zeilen = std::move(zeilen);
    endResetModel();
}

QString Provisionsliste::text(const AktiveMitglieder::Zeile &z, int spalte) const
{
    switch (spalte) {
    case MitgliedsNr: return QString::number(z.mitgliederId);
    // A missing date shows as an empty cell, not as an invalid date.
    case ErfasstAm: return z.auftragsDatum.isValid() ? z.auftragsDatum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    case Anrede: return z.anrede;
    case Name: return z.name;
    case Vorname: return z.vorname;
    case PLZ: return z.plz;
    case Ort: return z.ort;
    // Shown with two decimals and the euro sign, as in "120,00 €".
    case JahresBetrag: return z.betrag.text(2) + QStringLiteral(" €");
    }
    return {};
}

QVariant Provisionsliste::data(const QModelIndex &index, int rolle) const
{
    // Guards against an index that points past the rows held now, for example after a reset.
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return text(m_zeilen.at(index.row()), index.column());
    // Only the amount column is right-aligned; every other column uses the view's default.
    if (rolle == Qt::TextAlignmentRole && index.column() == JahresBetrag)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant Provisionsliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    static const QStringList koepfe{QStringLiteral("Mitglieds-Nr"), QStringLiteral("Erfasst am"), QStringLiteral("Anrede"),
                                    QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("PLZ"),
                                    QStringLiteral("Ort"), QStringLiteral("Jahres-Betrag")};
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < koepfe.size())
        return koepfe.at(abschnitt);
    // Vertical headers, other roles and columns beyond the list go to the base class.
    return SortierbareTabelle::headerData(abschnitt, richtung, rolle);
}

bool Provisionsliste::istZahlenspalte(int spalte) const
{
    return spalte == MitgliedsNr || spalte == ErfasstAm || spalte == JahresBetrag;
}

double Provisionsliste::sortierZahl(int zeile, int spalte) const
{
    const AktiveMitglieder::Zeile &z = m_zeilen.at(zeile);
    switch (spalte) {
    case MitgliedsNr: return double(z.mitgliederId);
    // A row without a date gets 0 and sorts before every dated row.
    case ErfasstAm: return z.auftragsDatum.isValid() ? double(z.auftragsDatum.toJulianDay()) : 0;
    case JahresBetrag: return double(z.betrag.roh());
    }
    return 0;
}

// Text columns sort by exactly what the cell shows.
QString Provisionsliste::sortierText(int zeile, int spalte) const { return text(m_zeilen.at(zeile), spalte); }

