/*
 * Makes list views sort by a clicked heading under the program's own control. SortierenBeiKlick
 * turns off a view's built-in sorting and routes each heading click to SpalteSortieren.
 * SpalteSortieren asks naechsteOrdnung for the order, sets the heading indicator to match, and
 * sorts the items or the model. The last sort column and order are kept as dynamic properties on
 * the view itself, so each view keeps its own state without a member.
 */
#include "Listenansicht.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// The list remembers its sort column and order itself: a clickable heading
// flips its own indicator before it reports the click.
Qt::SortOrder naechsteOrdnung(QObject *liste, int spalte)
{
    // Example: on a fresh list, column 2 has no stored column and sorts ascending. Clicked again,
    // it was stored ascending, so it sorts descending; a third click turns it back to ascending. A
    // later click on column 0 sorts ascending.
    const QVariant bisher = liste->property("rbSortSpalte");
    Qt::SortOrder ordnung = Qt::AscendingOrder;
    if (bisher.isValid() && bisher.toInt() == spalte
        && liste->property("rbSortOrdnung").toInt() == int(Qt::AscendingOrder))
        ordnung = Qt::DescendingOrder;
    liste->setProperty("rbSortSpalte", spalte);
    liste->setProperty("rbSortOrdnung", int(ordnung));
    return ordnung;
}

} // namespace

void SpalteSortieren(QTreeWidget *liste, int spalte)
{
    QHeaderView *kopf = liste->header();
    const Qt::SortOrder ordnung = naechsteOrdnung(liste, spalte);
    kopf->setSortIndicatorShown(true);
    kopf->setSortIndicator(spalte, ordnung);
    liste->sortItems(spalte, ordnung);
}

void SpalteSortieren(QTableWidget *liste, int spalte)
{
    QHeaderView *kopf = liste->horizontalHeader();
    const Qt::SortOrder ordnung = naechsteOrdnung(liste, spalte);
    kopf->setSortIndicatorShown(true);
    kopf->setSortIndicator(spalte, ordnung);
    liste->sortItems(spalte, ordnung);
}

void SpalteSortieren(QTreeView *liste, int spalte)
{
    QHeaderView *kopf = liste->header();
    const Qt::SortOrder ordnung = naechsteOrdnung(liste, spalte);
    kopf->setSortIndicatorShown(true);
    kopf->setSortIndicator(spalte, ordnung);
    // A view without a model only shows the indicator, but the stored order still advances.
    if (liste->model())
        liste->model()->sort(spalte, ordnung);
}

void SortierenBeiKlick(QTreeWidget *liste)
{
    // Built-in sorting stays off so the view does not also sort on its own when the indicator
    // changes.
    liste->setSortingEnabled(false);
    liste->header()->setSectionsClickable(true);
    // The view is the connection's context, so the connection ends when the view is destroyed.
    QObject::connect(liste->header(), &QHeaderView::sectionClicked, liste,
                     [liste](int spalte) { SpalteSortieren(liste, spalte); });
}

void SortierenBeiKlick(QTableWidget *liste)
{
    liste->setSortingEnabled(false);
    liste->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(liste->horizontalHeader(), &QHeaderView::sectionClicked, liste,
                     [liste](int spalte) { SpalteSortieren(liste, spalte); });
}

void SortierenBeiKlick(QTreeView *liste)
{
    liste->setSortingEnabled(false);
    liste->header()->setSectionsClickable(true);
    QObject::connect(liste->header(), &QHeaderView::sectionClicked, liste,
                     [liste](int spalte) { SpalteSortieren(liste, spalte); });
}

QTreeView *Modellansicht(const QString &name, QAbstractItemModel *modell, QWidget *eltern)
{
    auto *ansicht = new QTreeView(eltern);
    ansicht->setObjectName(name);
    ansicht->setRootIsDecorated(false);
    ansicht->setUniformRowHeights(true);
    ansicht->setAlternatingRowColors(true);
    ansicht->setModel(modell);
    SortierenBeiKlick(ansicht);
    return ansicht;
}
