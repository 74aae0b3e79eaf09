#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class Datensatzliste;
class QPushButton;

// The four record buttons cmdNav(0) "<<", cmdNav(1) "<", cmdNav(2) ">",
// cmdNav(3) ">>" of a record window.

// Creates the four buttons as children of `eltern`, with their names,
// captions and tooltips ("Erster Datensatz", "Vorheriger Datensatz",
// "nächster Datensatz", "letzter Datensatz"), in index order.
QList<QPushButton *> NavigationErstellen(QWidget *eltern);

// Shows or hides the window's four buttons.
void NavigationZeigen(QWidget *fenster, bool zeigen);

// Moves the record set and sets the buttons' enabled state:
//   0 first row             0, 1 off; 2, 3 on
//   1 previous row          2, 3 on; 0, 1 off only when the move passed the
//                           first row (the set then stays on the first row)
//   2 next row              0, 1 on; 2, 3 off only when the move passed the
//                           last row (the set then stays on the last row)
//   3 last row              0, 1 on; 2, 3 off
// So a button that leads nowhere goes off only after it was tried at the
// edge. An empty set does not move and the buttons stay as they are; the
// answer is then no.
bool DatensatzNavigieren(QWidget *fenster, int index, Datensatzliste &datensaetze);

// The click handler of a navigation button: DatensatzNavigieren, then
// `zeigen` (which puts the current row into the window's fields). A missing
// current row (DbFehler 3021) and an empty column (94) are passed over; any
// other failure shows the error box titled "FEHLER" with
// "Fehler ist aufgetreten: " and the error text on the next line.
void NavigationsKlick(QWidget *fenster, int index, Datensatzliste &datensaetze, const std::function<void()> &zeigen);
