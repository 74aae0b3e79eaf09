#pragma once

#include <QString>

class Mitgliederliste;
class QLineEdit;
class QMdiArea;
class QModelIndex;
class QTreeView;
class QWidget;

// The parts the member statistics and the member overview share.

// The list view `name` over a member list: uniform rows (a list of 100,000
// members stays quick), column headings that sort on a click.
QTreeView *Mitgliederansicht(const QString &name, Mitgliederliste *liste, QWidget *eltern);

// Fits the columns that hold short values to their contents, once per fill
// rather than per line.
void SpaltenAnpassen(QTreeView *ansicht);

// Opens the member of the line in the member window, read-only ("Anzeigen").
void MitgliedOeffnen(const Mitgliederliste &liste, const QModelIndex &zeile, int firmenId,
                     const QString &personalName, QMdiArea *hauptbereich);

// A read-only count box "txtGesamt(i)", right-aligned, showing "0".
QLineEdit *Anzahlfeld(int index, QWidget *eltern);
