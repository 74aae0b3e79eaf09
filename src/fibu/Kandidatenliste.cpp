/*
 * Presents the collection candidates as a checkable table. setzen replaces all rows, each holding
 * a Kandidat, its amount computed once and a mark flag. The first column carries a check box whose
 * changes go through setData into markieren. Views read text through spaltenText, which also feeds
 * text sorting, while dates, amounts and member numbers sort by number. markierungGeaendert tells
 * listeners to refresh the marked count and sum kept in m_anzahl and m_summe.
 */
#include "Kandidatenliste.h"

#include "Verarbeitungsstatus.h"

QString EuroText(const Betrag &betrag) { return betrag.text(2) + QStringLiteral(" €"); }

QString SummeUndAnzahlText(const Betrag &summe, int anzahl)
{
    // The total, then " € /" and the count, so three marked rows read like "<sum> € /3".
    return summe.text(2, true) + QStringLiteral(" € /") + QString::number(anzahl);
}

Kandidatenliste::Kandidatenliste(QObject *eltern) : Zeilentabelle(SpaltenAnzahl, eltern) {}

void Kandidatenliste::setzen(QList<Kandidat> kandidaten)
{
    beginResetModel();
    m_zeilen.clear();
    m_zeilen.reserve(kandidaten.size());
    for (Kandidat &k : kandidaten) {
        // The amount is computed once per row here and cached, so display, sorting and sums never
        // recompute it.
        const Betrag b = k.betrag();
        m_zeilen.append({std::move(k), b, false});
    }
    // A new list starts with nothing marked, and the signal lets listeners show zero.
    m_anzahl = 0;
    m_summe = Betrag();
    endResetModel();
    emit markierungGeaendert();
}

void Kandidatenliste::markieren(int zeile, bool markiert)
{
    if (zeile < 0 || zeile >= m_zeilen.size())
        return;
    m_anzahl = 0;
    m_summe = Betrag();
    for (int i = 0; i <= zeile; ++i) {
        m_zeilen[i].markiert = markiert;
        if (markiert) {
            ++m_anzahl;
            m_summe += m_zeilen.at(i).betrag;
        }
    }
    emit dataChanged(index(0, 0), index(zeile, 0), {Qt::CheckStateRole});
    emit markierungGeaendert();
}

// Member numbers come back in the current row order.
QList<qint64> Kandidatenliste::markierteMitglieder() const
{
    QList<qint64> nummern;
    for (const Zeile &z : m_zeilen)
        if (z.markiert)
            nummern.append(z.kandidat.mitgliederId);
    return nummern;
}

QList<Kandidat> Kandidatenliste::markierteKandidaten() const
{
    QList<Kandidat> kandidaten;
    for (const Zeile &z : m_zeilen)
        if (z.markiert)
            kandidaten.append(z.kandidat);
    return kandidaten;
}

// Sums every row, marked or not.
Betrag Kandidatenliste::gesamtsumme() const
{
    Betrag summe;
    for (const Zeile &z : m_zeilen)
        summe += z.betrag;
    return summe;
}

QString Kandidatenliste::spaltenText(const Zeile &z, int spalte) const
{
    const Kandidat &k = z.kandidat;
    const auto datum = [](const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); };
    switch (spalte) {
    case Auftragsnummer: return QString::number(k.mitgliederId);
    case Auftragsdatum: return datum(k.auftragsDatum);
    case Einzugsdatum: return datum(k.einzugsdatum);
    case Anrede: return k.anrede;
    case Name: return k.name;
    case Vorname: return k.vorname;
    case PLZ: return k.plz;
    case Ort: return k.ort;
    case Betrag_: return EuroText(z.betrag);
    // X flags members whose first collection is still pending, which is the case where
    // Einzugsbetrag adds the handling fee.
    case Erstbuchung: return k.erstAbbuchung ? QString() : QStringLiteral("X");
    case IBAN: return k.iban;
    case BIC: return k.bic;
    case VA: return VerarbeitungsstatusText(k.status);
    }
    return {};
}

QVariant Kandidatenliste::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_zeilen.size())
        return {};
    const Zeile &z = m_zeilen.at(index.row());
    if (rolle == Qt::DisplayRole)
        return spaltenText(z, index.column());
    // The check box lives only in the first column.
    if (rolle == Qt::CheckStateRole && index.column() == Auftragsnummer)
        return z.markiert ? Qt::Checked : Qt::Unchecked;
    if (rolle == Qt::TextAlignmentRole && index.column() == Betrag_)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool Kandidatenliste::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::CheckStateRole || index.column() != Auftragsnummer)
        return false;
    // Any value other than Qt::Checked, including partially checked, counts as unmarked.
    markieren(index.row(), wert.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags Kandidatenliste::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Without this flag, views would draw the check box but not let the user toggle it.
    if (index.isValid() && index.column() == Auftragsnummer)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Kandidatenliste::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    static const QStringList koepfe{
        QStringLiteral("Auftragsnummer"), QStringLiteral("Auftragsdatum"), QStringLiteral("Nächster Einzugsdatum"),
        QStringLiteral("Anrede"), QStringLiteral("Name"), QStringLiteral("Vorname"), QStringLiteral("PLZ"),
        QStringLiteral("Ort"), QStringLiteral("Betrag"), QStringLiteral("Erstbuchung"), QStringLiteral("IBAN"),
        QStringLiteral("BIC"), QStringLiteral("VA")};
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole && abschnitt >= 0 && abschnitt < koepfe.size())
        return koepfe.at(abschnitt);
    // Vertical headers and other roles fall back to the base class.
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

bool Kandidatenliste::istZahlenspalte(int spalte) const
{
    // Dates count as numeric so they sort by day rather than by their dd.MM.yyyy text, which would
    // order by day of month first.
    return spalte == Auftragsnummer || spalte == Betrag_ || spalte == Auftragsdatum || spalte == Einzugsdatum;
}

double Kandidatenliste::sortierZahl(int zeile, int spalte) const
{
    const Zeile &z = m_zeilen.at(zeile);
    switch (spalte) {
    case Auftragsnummer: return double(z.kandidat.mitgliederId);
    // Amounts sort by their raw value.
    case Betrag_: return double(z.betrag.roh());
    case Auftragsdatum: return double(z.kandidat.auftragsDatum.toJulianDay());
    case Einzugsdatum: return double(z.kandidat.einzugsdatum.toJulianDay());
    }
    return 0;
}

// Text columns sort by the same text the view shows.
QString Kandidatenliste::sortierText(int zeile, int spalte) const { return spaltenText(m_zeilen.at(zeile), spalte); }

