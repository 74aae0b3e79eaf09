#pragma once

class QAbstractItemModel;
class QString;
class QTableWidget;
class QTreeView;
class QTreeWidget;
class QWidget;

// Sorting of list views by a clicked column heading: a click on the column
// that is already the sort column switches between ascending and descending;
// a click on another column sorts it ascending. The heading shows the order.
void SpalteSortieren(QTreeWidget *liste, int spalte);
void SpalteSortieren(QTableWidget *liste, int spalte);
// A view over a model: the model sorts itself (QAbstractItemModel::sort).
void SpalteSortieren(QTreeView *liste, int spalte);

// Connects the heading clicks of the list view to SpalteSortieren.
void SortierenBeiKlick(QTreeWidget *liste);
void SortierenBeiKlick(QTableWidget *liste);
void SortierenBeiKlick(QTreeView *liste);

// A flat list view over a table model, one line a row with alternating
// colours, that sorts on a click on a column heading. Selection and editing
// stay as the window wants them.
QTreeView *Modellansicht(const QString &name, QAbstractItemModel *modell, QWidget *eltern);
