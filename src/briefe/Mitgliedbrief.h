#pragma once

#include <QString>

// The letters the member window prints for one member, and the membership
// card. Every window that prints a member's letter goes through these two
// calls, so the letter engine can change behind them.
//
// The letter engine is not part of the program yet: until it is, both calls
// print nothing and answer no, and the windows show their "could not print"
// message. Nothing pretends a letter was printed.

// Prints `anzahl` copies of the member's letter: the template `vorlage`
// (a file name such as "Anschreiben.doc" in the program's template folder),
// or, when `vorlage` is empty, the member's own document `pfad`. Yes when the
// letter was printed.
bool MitgliedBriefDrucken(const QString &vorlage, int firmenId, qint64 mitgliederId, int anzahl,
                          const QString &pfad);

// Prints the membership card of the member of organisation `firmenId`. Yes
// when the card was printed.
bool MitgliedsausweisDrucken(int firmenId, qint64 mitgliederId);
