/*
 * Opens the mandate-type window as a Stammsatzfenster filled from one fixed description: three
 * boxes with labels, tooltips and messages, and the table from EinzugsermaechtigungDaten. Aufruf
 * hands the shared window pointer and a factory to aufrufen, which, per the class comment, brings
 * an open window forward or makes a new one.
 */
#include "frmEinzugsermaechtigung.h"

#include "EinzugsermaechtigungDaten.h"

namespace {

// A QPointer turns null when its window is destroyed, so offenesFenster returns nullptr once the
// window has gone.
QPointer<frmEinzugsermaechtigung> g_fenster;

const Stammfenster &Beschreibung()
{
    // Built once, on the first call, and kept to the end of the program. The two messages of the
    // interval box word the two cases Stammdaten tells apart: ausserhalb for a number outside the
    // column's range, ungueltig for text that gives no value. schluesselGesperrt is false here but
    // true in frmBeitraege.
    static const Stammfenster fenster{
        .name = QStringLiteral("frmEinzugsermaechtigung"),
        .titel = QStringLiteral("Einzugsermächtigungen"),
        .rahmen = QStringLiteral("Einzugsermächtigung"),
        .feld = QStringLiteral("txtEinzug"),
        .tabelle = &EinzugsermaechtigungDaten::Tabelle(),
        .felder = {{.beschriftung = QStringLiteral("Einzugs-ID:"),
                    .tooltip = QStringLiteral("Einzugs-ID (wird vom Programm automatisch vergeben)"),
                    .breiteTwips = 1200},
                   {.beschriftung = QStringLiteral("Bezeichnung:"),
                    .tooltip = QStringLiteral("Geben Sie die Bezeichnung für die Einzugsermächtigung ein")},
                   {.beschriftung = QStringLiteral("Intervall:"),
                    .tooltip = QStringLiteral("Geben Sie den Intervall ein, wann der Einzug berechnet werden soll"),
                    .breiteTwips = 800,
                    .nachsatz = QStringLiteral("Monat(n)"),
                    .ungueltig = QStringLiteral("Es sind nur nummerische Werte erlaubt!"),
                    .ausserhalb = QStringLiteral("Der Intervall muss mindestens 1 Monat betragen!")}},
        .schluesselGesperrt = false,
        .pflichtHinzufuegen = {1, 2},
        .pflichtBearbeiten = {0, 1, 2},
        .pflichtZeigen = {0, 1, 2},
        .geladen = QStringLiteral("Einzugsermächtigungen geladen..."),
        .verwendet = QStringLiteral("Sie können diese Einzugermächtigung nicht löschen, da sie im Programm verwendet wird!"),
        .ladefehler = QStringLiteral("Fehler beim Öffnen der Einzugsermächtigungen."),
        .speicherfehler = QStringLiteral("Fehler beim Speichern der Einzugsermächtigung."),
        .breiteTwips = 5600};
    return fenster;
}

} // namespace

frmEinzugsermaechtigung *frmEinzugsermaechtigung::Aufruf(QMdiArea *hauptbereich)
{
    // The lambda runs inside a member of the class, so it may call the private constructor.
    return aufrufen(g_fenster, hauptbereich, [] { return new frmEinzugsermaechtigung; });
}

frmEinzugsermaechtigung *frmEinzugsermaechtigung::offenesFenster() { return g_fenster; }

// Every instance is described by the same static Beschreibung.
frmEinzugsermaechtigung::frmEinzugsermaechtigung() : Stammsatzfenster(Beschreibung()) {}
