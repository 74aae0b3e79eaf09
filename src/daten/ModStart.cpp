/*
 * Puts the run-wide start values of ModStart back, so a later log-in starts from no user and no
 * confirmed states.
 */
#include "ModStart.h"

#include "Einstellungen.h"

namespace ModStart {

void Zuruecksetzen()
{
    Programmtitel = ProgrammtitelStandard;
    DatenbankPfad = QStringLiteral("\\DB\\Daten.mdb");
    // The password comes from the settings, so a changed setting takes effect here.
    DatenbankConnect = QStringLiteral(";pwd=") + Einstellungen::DatenbankKennwort();
    AktuellerAnwender.clear();
    AnwenderKennwort.leeren();
    AnmeldungOK = false;
    BeendenBestaetigt = false;
    VerknuepfungBeimStart = false;
}

} // namespace ModStart
