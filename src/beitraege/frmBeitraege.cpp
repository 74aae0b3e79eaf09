/*
 * Opens the fee-level window as a Stammsatzfenster filled from one fixed description: four boxes
 * with their labels, tooltips and messages, and the table from BeitraegeDaten. Aufruf hands the
 * shared window pointer and a factory to aufrufen, which, per the class comment, brings an open
 * window forward or makes a new one.
 */
#include "frmBeitraege.h"

#include "BeitraegeDaten.h"

namespace {

// A QPointer turns null when its window is destroyed, so offenesFenster returns nullptr once the
// window has gone.
QPointer<frmBeitraege> g_fenster;

const Stammfenster &Beschreibung()
{
    // A function-local static is built once, on the first call, and lives to the end of the
    // program, so the reference the base class keeps stays valid. The index lists count boxes of
    // felder: 0 is the key box, 1 to 3 the edited columns.
    static const Stammfenster fenster{
        .name = QStringLiteral("frmBeitraege"),
        .titel = QStringLiteral("Beiträge"),
        .rahmen = QStringLiteral("Beitragsstufe"),
        .feld = QStringLiteral("txtBeitrag"),
        .tabelle = &BeitraegeDaten::Tabelle(),
        .felder = {{.beschriftung = QStringLiteral("Beitrags-ID:"),
                    .tooltip = QStringLiteral("Beitrags-ID (wird vom Programm automatisch vergeben)"),
                    .breiteTwips = 1200},
                   {.beschriftung = QStringLiteral("Beitragsstufe:"),
                    .tooltip = QStringLiteral("Geben Sie die Beitragsstufe ein")},
                   {.beschriftung = QStringLiteral("Bezeichnung:"),
                    .tooltip = QStringLiteral("Geben Sie die Bezeichnung der Beitragsstufe ein")},
                   {.beschriftung = QStringLiteral("Beitrag:"),
                    .tooltip = QStringLiteral("Geben Sie den monatlichen Beitrag ein"),
                    .breiteTwips = 1800,
                    .ungueltig = QStringLiteral("Bitte geben Sie den Beitrag als Betrag ein, zum Beispiel 12,50!"),
                    .ausserhalb = QStringLiteral("Der Beitrag darf nicht negativ sein!")}},
        .schluesselGesperrt = true,
        .pflichtHinzufuegen = {1, 2, 3},
        .pflichtBearbeiten = {0, 1, 2},
        .pflichtZeigen = {0, 1, 2, 3},
        .geladen = QStringLiteral("Beiträge geladen..."),
        .verwendet = QStringLiteral("Sie können diesen Beitrag nicht löschen, da er im Programm verwendet wird!"),
        .ladefehler = QStringLiteral("Fehler beim Öffnen der Beiträge."),
        .speicherfehler = QStringLiteral("Fehler beim Speichern des Beitrags."),
        .breiteTwips = 7200};
    return fenster;
}

} // namespace

frmBeitraege *frmBeitraege::Aufruf(QMdiArea *hauptbereich)
{
    // The lambda runs inside a member of the class, so it may call the private constructor.
    return aufrufen(g_fenster, hauptbereich, [] { return new frmBeitraege; });
}

frmBeitraege *frmBeitraege::offenesFenster() { return g_fenster; }

// Every instance is described by the same static Beschreibung.
frmBeitraege::frmBeitraege() : Stammsatzfenster(Beschreibung()) {}
