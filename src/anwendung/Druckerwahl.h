#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;

// The printer the program prints on. The printer set-up of the main window
// (DruckerEinrichten) chooses it for the rest of the run; everything the
// program prints later is set up with Anwenden() and so goes to that printer.
// Until a choice is made, the system's default printer is used.
//
// The choice is the program's own: there is no portable way to change the
// desktop's default printer (CUPS keeps it per user or per system, other
// platforms elsewhere), so other programs keep theirs.
namespace Druckerwahl {

// The chosen printer's name; the system's default printer while none is
// chosen (empty when the system has none).
QString Drucker();
// Yes once a printer has been chosen in this run.
bool Gewaehlt();

// Takes over printer, paper and orientation of `drucker` as the program's choice.
void Uebernehmen(const QPrinter &drucker);
// Gives `drucker` the chosen printer, paper and orientation; leaves it as it
// is while nothing is chosen or when the chosen printer has gone.
void Anwenden(QPrinter &drucker);
// Forgets the choice (start of a run, tests).
void Zuruecksetzen();

} // namespace Druckerwahl
