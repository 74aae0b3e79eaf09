/*
 * Sorts a SortierbareTabelle by working out a permutation of row positions and handing it to the
 * subclass's umordnen. The views' persistent indexes are then moved to the rows' new places. All
 * of this happens between layoutAboutToBeChanged and layoutChanged.
 */
#include "SortierbareTabelle.h"

#include "Textvergleich.h"

#include <algorithm>
#include <numeric>

void SortierbareTabelle::sort(int spalte, Qt::SortOrder ordnung)
{
    // An invalid column returns before any signal is sent, so views see no layout change.
    if (spalte < 0 || spalte >= columnCount())
        return;
    const int anzahl = rowCount();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);

    // Sorts positions, so the rows move once and the views' remembered
    // indexes (selection, current line) can follow their rows.
    QList<int> reihe(anzahl);
    std::iota(reihe.begin(), reihe.end(), 0);
    const bool zahlen = istZahlenspalte(spalte);
    // A text's sort key is made once per row, not in every comparison.
    QList<Textvergleich::Sortierschluessel> schluessel;
    QList<double> werte;
    if (zahlen) {
        werte.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i)
            werte.append(sortierZahl(i, spalte));
    } else {
        schluessel.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i)
            schluessel.append(Textvergleich::sortierschluessel(sortierText(i, spalte)));
    }
    auto vorher = [&](int a, int b) {
        if (zahlen)
            return werte.at(a) < werte.at(b);
        return Textvergleich::vergleichen(schluessel.at(a), schluessel.at(b)) < 0;
    };
    if (ordnung == Qt::AscendingOrder)
        std::stable_sort(reihe.begin(), reihe.end(), vorher);
    else
        std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) { return vorher(b, a); });

    // Inverts the permutation. Example: reihe {2,0,1} means new row 0 is old row 2, so
    // neuePosition is {1,2,0}, and old row 0 now sits at position 1.
    QList<int> neuePosition(anzahl);
    for (int i = 0; i < anzahl; ++i)
        neuePosition[reihe.at(i)] = i;
    umordnen(reihe);

    // Persistent indexes are updated after the rows move and before layoutChanged, while the views
    // still wait for the layout change.
    const QModelIndexList alt = persistentIndexList();
    QModelIndexList ziel;
    ziel.reserve(alt.size());
    for (const QModelIndex &i : alt)
        ziel.append(index(neuePosition.at(i.row()), i.column()));
    changePersistentIndexList(alt, ziel);

    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
