/*
 * Runs the start-up sequence: it checks that the database file exists, creates the main window and
 * its background, tests the data connection, and then asks for a log-in. Each outcome returns at
 * once with its state in StartErgebnis. The windows come from StartFenster, so this sequence does
 * not depend on which windows are used.
 */
#include "Start.h"

#include "Meldungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "Verbindung.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

namespace {

void DatenbankFehltMelden()
{
    const QString verzeichnis = QDir::toNativeSeparators(ProgrammOrdner() + QStringLiteral("/DB"));
    Fehlermeldung(Zeilen({
        QStringLiteral("Die Datenbank wurde nicht gefunden."),
        QStringLiteral("Bitte überprüfen Sie das Installationsverzeichnis."),
        QStringLiteral("Die Datenbank muß sich im Verzeichnis: ") + verzeichnis + QStringLiteral(" befinden."),
        QStringLiteral("Das Programm kann nicht fortgesetzt werden!"),
    }));
}

} // namespace

StartErgebnis Starten(const StartFenster &fenster)
{
    using Zustand = StartErgebnis::Zustand;
    StartErgebnis ergebnis;

    // Without the file nothing else is tried, and the result keeps its default state with no main
    // window.
    if (!QFileInfo(DatenbankDatei()).isFile()) {
        DatenbankFehltMelden();
        return ergebnis;
    }

    ModStart::Zuruecksetzen();

    ergebnis.hauptfenster = fenster.hauptfensterErzeugen();
    QMainWindow &haupt = *ergebnis.hauptfenster;
    fenster.hintergrundZeigen(haupt);

    // When the check fails, the main window stays open with the link window inside it, and
    // VerknuepfungBeimStart records that the link window was opened at start.
    if (!VerbindungPruefen()) {
        Hinweis(Zeilen({QStringLiteral("Die Datenverbindung kann nicht hergestellt werden."),
                        QStringLiteral("Das Programm muss die Verbindung erst aufbauen!")}));
        ModStart::VerknuepfungBeimStart = true;
        fenster.verknuepfungOeffnen(haupt);
        ergebnis.zustand = Zustand::Verknuepfung;
        return ergebnis;
    }

    ModStart::AnmeldungOK = fenster.anmelden(haupt);
    if (ModStart::AnmeldungOK) {
        ergebnis.zustand = Zustand::Angemeldet;
        return ergebnis;
    }

    Hinweis(Zeilen({QStringLiteral("Anwender unbekannt!"), QStringLiteral("Programm wird beendet.")}));
    ModStart::BeendenBestaetigt = true;
    // The log-in window is already unloaded; with the end confirmed the main
    // window closes without asking.
    haupt.close();
    ergebnis.hauptfenster.reset();
    ergebnis.zustand = Zustand::Beendet;
    return ergebnis;
}
