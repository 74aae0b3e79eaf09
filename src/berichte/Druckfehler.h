#pragma once

#include "Meldungen.h"

#include <QString>

// The print and export errors every report reports alike, by number.
namespace Druckfehler {

enum Nummer {
    Kein = 0,
    Allgemein = 1,
    Speicher = 7,
    DateiVorhanden = 8512,     // the target exists and cannot be replaced
    ZugriffVerweigert = 8513,  // no right to write the target or its folder
    DateiInBenutzung = 8515,   // the finished file could not take its name
    Formatvorlage = 8516,
    Druckfehler = 8555,        // the printer failed while printing
    Schriftart = 8556,
    Druckerstart = 8557,       // the printer could not be started
    KeinDrucker = 8558,        // no printer to print on
};

struct Meldung
{
    QString text;              // empty: no message of the program's own
    Meldungen::Symbol symbol = Meldungen::Symbol::Fehler;
    bool eigeneAnzeige = true; // whether the report engine's own display is kept
};

Meldung meldung(int nummer);

// Shows the message of `nummer` (nothing for Kein and for numbers without
// a message of their own).
void zeigen(int nummer);

} // namespace Druckfehler
