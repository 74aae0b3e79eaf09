#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
class QPushButton;
class QWidget;

// The function selector cmbFunktion of a record window: a list-only
// drop-down with the window's fixed entries, one of them "Bitte wählen ...",
// which chooses nothing. Whenever the list is filled it shows that entry.

inline const QString BitteWaehlen = QStringLiteral("Bitte wählen ...");

// Makes the box list-only, replaces its entries and shows the
// "Bitte wählen" entry (or no entry when there is none).
void FunktionslisteFuellen(QComboBox *cmbFunktion, const QStringList &eintraege);

// Shows the "Bitte wählen" entry again.
void FunktionslisteZuruecksetzen(QComboBox *cmbFunktion);

// The entry shown, which the run button acts on; "" for "Bitte wählen ...".
QString GewaehlteFunktion(const QComboBox *cmbFunktion);

// The selector itself and the button beside it that runs the chosen entry.
QComboBox *Funktionsauswahl(QWidget *eltern);
QPushButton *Ausfuehrenknopf(QWidget *eltern);
