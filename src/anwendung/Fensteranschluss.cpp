/*
 * Wires the program's windows into the main window: sets frmMDI's exit dialog and log-out writer,
 * then plugs an opener into each listed window command of Befehle. Each opener receives the main
 * window and passes on h.innenbereich() or the main window itself. Registering again replaces the
 * earlier opener, and the answers of registrieren are not used, so an id that is not a window
 * command of the table is dropped silently. Of the table's window commands, Aufwendungen,
 * Erlöskonten, Spende, Planungen, Dokumentenmanagement, Datensicherung, Datenbank, Schnittstelle
 * and TalveximWeb get no opener here.
 */
#include "Fensteranschluss.h"

#include "AnwenderDaten.h"
#include "Befehle.h"
#include "frmAnwender.h"
#include "frmBLZ.h"
#include "frmBeenden.h"
#include "frmBeitraege.h"
#include "frmCodeliste.h"
#include "frmDTAUebersicht.h"
#include "frmDienststellen.h"
#include "frmEinzugsermaechtigung.h"
#include "frmFirmen.h"
#include "frmMahnungUebersicht.h"
#include "frmMitglieder.h"
#include "frmMitgliederAktiv.h"
#include "frmMitgliederFibu.h"
#include "frmMitgliederStatistik.h"
#include "frmMitgliederUebersicht.h"
#include "frmMDI.h"
#include "frmPLZ.h"
#include "frmPersonal.h"
#include "frmProgrammSperren.h"
#include "frmUpdate.h"

void FensterAnschliessen(frmMDI &haupt)
{
    // Handed to the main window as a function; the Beenden command only calls close(), which leads
    // to this dialog.
    haupt.beendenDialogSetzen([](frmMDI &h) { frmBeenden::Zeigen(h); });
    // Writes the log-out with the current time; its yes or no answer is dropped.
    haupt.abmeldungSetzen([](const QString &anwender) { AnwenderLogoutSchreiben(anwender); });

    // Sperren gets a pointer to the main window itself and Anwender the inner area as a reference;
    // the other openers pass the inner area pointer.
    Befehle::registrieren(QStringLiteral("Sperren"), [](frmMDI &h) { frmProgrammSperren::Sperren(&h); });
    Befehle::registrieren(QStringLiteral("Anwender"), [](frmMDI &h) { frmAnwender::Zeigen(*h.innenbereich()); });

    Befehle::registrieren(QStringLiteral("Anreden"), [](frmMDI &h) { frmAnreden::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Berufe"), [](frmMDI &h) { frmBerufe::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Branchen"), [](frmMDI &h) { frmBranchen::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Beschäftigungen"), [](frmMDI &h) { frmBeschaeftigung::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Verteiler"), [](frmMDI &h) { frmVerteiler::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Dokumententypen"), [](frmMDI &h) { frmDokumententypen::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("PlanTyp"), [](frmMDI &h) { frmPlanungstypen::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Nummernkreise"), [](frmMDI &h) { frmNummerkreise::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("PLZ"),
                          [](frmMDI &h) { frmPLZ::Aufruf(h.innenbereich(), QStringLiteral("Bearbeiten")); });
    // frmFirmen takes the parent first, then the mode text and a number, as the Befehle table
    // notes.
    Befehle::registrieren(QStringLiteral("AdresseNeuIntern"),
                          [](frmMDI &h) { frmFirmen::Aufruf(h.innenbereich(), QStringLiteral("Erstellen"), 1); });
    Befehle::registrieren(QStringLiteral("AdresseBearbeitenIntern"),
                          [](frmMDI &h) { frmFirmen::Aufruf(h.innenbereich(), QStringLiteral("Bearbeiten"), 1); });
    // frmPersonal takes mode and number before the parent, the reverse of frmFirmen; keep that
    // order when changing these calls.
    Befehle::registrieren(QStringLiteral("PersonalNeu"),
                          [](frmMDI &h) { frmPersonal::Aufruf(QStringLiteral("Erstellen"), 2, h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("PersonalBearbeiten"),
                          [](frmMDI &h) { frmPersonal::Aufruf(QStringLiteral("Bearbeiten"), 2, h.innenbereich()); });
    // Both Mitglieder commands pass 0, 0 and an empty text after the mode and differ only in
    // Erstellen or Bearbeiten.
    Befehle::registrieren(QStringLiteral("MitgliederNeu"), [](frmMDI &h) {
        frmMitglieder::Aufruf(QStringLiteral("Erstellen"), 0, 0, QString(), h.innenbereich());
    });
    Befehle::registrieren(QStringLiteral("MitgliederBearbeiten"), [](frmMDI &h) {
        frmMitglieder::Aufruf(QStringLiteral("Bearbeiten"), 0, 0, QString(), h.innenbereich());
    });
    // DTA opens frmMitgliederFibu and DTAÜ opens frmDTAUebersicht: ids and class names differ, so
    // this list is the mapping.
    Befehle::registrieren(QStringLiteral("DTA"), [](frmMDI &h) { frmMitgliederFibu::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("DTAÜ"), [](frmMDI &h) { frmDTAUebersicht::Aufruf(h.innenbereich()); });
    // MitgliederAktive opens frmMitgliederStatistik while Provision opens frmMitgliederAktiv,
    // matching the table's comments.
    Befehle::registrieren(QStringLiteral("MitgliederAktive"),
                          [](frmMDI &h) { frmMitgliederStatistik::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("MitgliederGesamt"),
                          [](frmMDI &h) { frmMitgliederUebersicht::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Provision"), [](frmMDI &h) { frmMitgliederAktiv::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Dienststellen"), [](frmMDI &h) { frmDienststellen::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Banken"), [](frmMDI &h) { frmBLZ::Aufruf(h.innenbereich()); });
    // The id contains a space; ids are compared exactly, so it must match the table's spelling.
    Befehle::registrieren(QStringLiteral("Update BLZ"), [](frmMDI &h) { frmUpdate::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Beitragsstufen"), [](frmMDI &h) { frmBeitraege::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Einzugsermächtigungen"),
                          [](frmMDI &h) { frmEinzugsermaechtigung::Aufruf(h.innenbereich()); });
    Befehle::registrieren(QStringLiteral("Mahnungen"), [](frmMDI &h) { frmMahnungUebersicht::Aufruf(h.innenbereich()); });
}
