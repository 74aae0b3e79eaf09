/*
 * Holds the collection candidates of the member accounts list as a table model, with a checkbox in
 * the member-number column. Three lists run in parallel by row: the candidates, their amounts
 * (read once in setzen) and their marks. The count and sum of the marked rows are kept beside them
 * and announced through markierungGeaendert. Sorting reorders all three lists together through
 * umordnen.
 */
#include "Kandidatenliste.h"

#include "Verarbeitungsstatus.h"

QString EuroText(const Betrag &betrag) { return betrag.text(2) + QStringLiteral(" €"); }

// The sum's text, then " € /" and the number of rows: a sum and 3 give that text followed by " €
// /3".
QString SummeUndAnzahlText(const Betrag &summe, int anzahl)
{
    return summe.text(2, true) + QStringLiteral(" € /") + QString::number(anzahl);
}

Kandidatenliste::Kandidatenliste(QObject *eltern) : SortierbareTabelle(eltern) {}

// A new list clears every mark, the marked count and the marked sum. It caches each candidate's
// amount, which the sums, the sort and the Betrag column then read from m_betraege.
void Kandidatenliste::setzen(QList<Kandidat> kandidaten)
{
    beginResetModel();
    m_kandidaten = std::move(kandidaten);
    m_betraege.clear();
    m_betraege.reserve(m_kandidaten.size());
    for (const Kandidat &k : std::as_const(m_kandidaten))
        m_betraege.append(k.betrag());
    m_markiert = QList<bool>(m_kandidaten.size(), false);
    m_anzahl = 0;
    m_summe = Betrag();
    endResetModel();
    emit markierungGeaendert();
}

// Sets the mark of every row from the first through `zeile`, not of that row alone, and rebuilds
// the count and sum from those rows only. Marking row 2 marks rows 0, 1 and 2 and gives count 3;
// unmarking it gives count 0. Rows past `zeile` keep their marks.
void Kandidatenliste::markieren(int zeile, bool markiert)
{
    if (zeile < 0 || zeile >= m_kandidaten.size())
        return;
    m_anzahl = 0;
    m_summe = Betrag();
    for (int i = 0; i <= zeile; ++i) {
        m_markiert[i] = markiert;
        if (markiert) {
            ++m_anzahl;
            m_summe += m_betraege.at(i);
        }
    }
    // Only the checkbox role changed, over exactly the rows the loop set.
    emit dataChanged(index(0, 0), index(zeile, 0), {Qt::CheckStateRole});
    emit markierungGeaendert();
}

QList<qint64> Kandidatenliste::markierteMitglieder() const
{
    QList<qint64> nummern;
    for (qsizetype i = 0; i < m_kandidaten.size(); ++i)
        if (m_markiert.at(i))
            nummern.append(m_kandidaten.at(i).mitgliederId);
    return nummern;
}

QList<Kandidat> Kandidatenliste::markierteKandidaten() const
{
    // With no unmarked row, and also for an empty list, the whole list is returned in its current
    // row order.
    if (!m_markiert.contains(false))
        return m_kandidaten;
    QList<Kandidat> kandidaten;
    for (qsizetype i = 0; i < m_kandidaten.size(); ++i)
        if (m_markiert.at(i))
            kandidaten.append(m_kandidaten.at(i));
    return kandidaten;
}

// Adds the amount of every row, marked or not; the sum of the marked rows is m_summe.
Betrag Kandidatenliste::gesamtsumme() const
{
    Betrag summe;
    for (const Betrag &b : m_betraege)
        summe += b;
    return summe;
}

int Kandidatenliste::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : int(m_kandidaten.size());
}

int Kandidatenliste::columnCount(const QModelIndex &eltern) const { return eltern.isValid() ? 0 : SpaltenAnzahl; }

// `reihe` gives the old row index for each new position. Candidates, amounts and marks move
// together, so every mark stays with its member. Each index must be a valid old row, since at() is
// used.
void Kandidatenliste::umordnen(const QList<int> &reihe)
{
    QList<Kandidat> kandidaten;
    QList<Betrag> betraege;
    QList<bool> markiert;
    kandidaten.reserve(reihe.size());
    betraege.reserve(reihe.size());
    markiert.reserve(reihe.size());
    for (int i : reihe) {
        kandidaten.append(m_kandidaten.at(i));
        betraege.append(m_betraege.at(i));
        markiert.append(m_markiert.at(i));
    }
    m_kandidaten = std::move(kandidaten);
    m_betraege = std::move(betraege);
    m_markiert = std::move(markiert);
}

QString Kandidatenliste::spaltenText(int zeile, int spalte) const
{
    const Kandidat &k = m_kandidaten.at(zeile);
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
    case Betrag_: return EuroText(m_betraege.at(zeile));
    // An X shows a member whose first collection has not been made yet.
    case Erstbuchung: return k.erstAbbuchung ? QString() : QStringLiteral("X");
    case IBAN: return k.iban;
    case BIC: return k.bic;
    case VA: return VerarbeitungsstatusText(k.status);
    }
    return {};
}

QVariant Kandidatenliste::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid() || index.row() >= m_kandidaten.size())
        return {};
    if (rolle == Qt::DisplayRole)
        return spaltenText(index.row(), index.column());
    // Only the member-number column carries the checkbox; setData and flags keep to the same
    // column.
    if (rolle == Qt::CheckStateRole && index.column() == Auftragsnummer)
        return m_markiert.at(index.row()) ? Qt::Checked : Qt::Unchecked;
    if (rolle == Qt::TextAlignmentRole && index.column() == Betrag_)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool Kandidatenliste::setData(const QModelIndex &index, const QVariant &wert, int rolle)
{
    if (!index.isValid() || rolle != Qt::CheckStateRole || index.column() != Auftragsnummer)
        return false;
    // A check change goes through markieren, so it sets every row up to this one.
    markieren(index.row(), wert.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags Kandidatenliste::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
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
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

bool Kandidatenliste::istZahlenspalte(int spalte) const
{
    return spalte == Auftragsnummer || spalte == Betrag_ || spalte == Auftragsdatum || spalte == Einzugsdatum;
}

// Dates sort by their Julian day number and amounts by their raw value; any other column answers
// 0.
double Kandidatenliste::sortierZahl(int zeile, int spalte) const
{
    const Kandidat &k = m_kandidaten.at(zeile);
    switch (spalte) {
    case Auftragsnummer: return double(k.mitgliederId);
    case Betrag_: return double(m_betraege.at(zeile).roh());
    case Auftragsdatum: return double(k.auftragsDatum.toJulianDay());
    case Einzugsdatum: return double(k.einzugsdatum.toJulianDay());
    }
    return 0;
}

QString Kandidatenliste::sortierText(int zeile, int spalte) const { return spaltenText(zeile, spalte); }

