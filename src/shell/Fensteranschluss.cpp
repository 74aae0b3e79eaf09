/*
 * Connects the main window to the exit dialog and to the logout record, and registers the
 * "Sperren" and "Anwender" commands, so frmMDI reaches these windows only through the callbacks
 * set here.
 */
#include "Fensteranschluss.h"

#include "AnwenderDaten.h"
#include "Befehle.h"
#include "frmAnwender.h"
#include "frmBeenden.h"
#include "frmMDI.h"
#include "frmProgrammSperren.h"

void FensterAnschliessen(frmMDI &haupt)
{
    haupt.beendenDialogSetzen([](frmMDI &h) { frmBeenden::Zeigen(h); });
    haupt.abmeldungSetzen([](const QString &anwender) { AnwenderLogoutSchreiben(anwender); });

    Befehle::registrieren(QStringLiteral("Sperren"), [](frmMDI &h) { frmProgrammSperren::Sperren(&h); });
    Befehle::registrieren(QStringLiteral("Anwender"), [](frmMDI &h) { frmAnwender::Zeigen(*h.innenbereich()); });
}
