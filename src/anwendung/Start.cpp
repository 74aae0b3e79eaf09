#include "Start.h"

#include "Einstellungen.h"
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

// What is write-protected and what that means; the program ends after it.
void SchreibschutzMelden(const Verbindungsbefund &befund, const QString &datei)
{
    QStringList zeilen;
    if (befund.ursache == Ursache::DateiNurLesbar) {
        zeilen << QStringLiteral("Die Datenbank ist schreibgeschützt:") << QDir::toNativeSeparators(datei);
    } else {
        zeilen << QStringLiteral("Der Ordner der Datenbank ist schreibgeschützt:")
               << QDir::toNativeSeparators(QFileInfo(datei).absolutePath())
               << QStringLiteral("Die Datenbank legt dort beim Speichern ihre Arbeitsdateien an.");
    }
    zeilen << QStringLiteral("Solange der Schreibschutz besteht, kann nichts gespeichert werden.")
           << QStringLiteral("Bitte lassen Sie ihn von Ihrem Administrator aufheben.")
           << QStringLiteral("Das Programm wird beendet.");
    Fehlermeldung(Zeilen(zeilen));
}

} // namespace

StartErgebnis Starten(const StartFenster &fenster)
{
    using Zustand = StartErgebnis::Zustand;
    StartErgebnis ergebnis;

    const QString datei = DatenbankDatei();
    if (!QFileInfo(datei).isFile()) {
        BefundProtokollieren({Ursache::DateiFehlt, Fehlernummer::DateiNichtGefunden,
                              QStringLiteral("Im Ordner DB des Programmordners liegt keine Datei Daten.mdb.")},
                             datei);
        DatenbankFehltMelden();
        return ergebnis;
    }

    ModStart::Zuruecksetzen();

    ergebnis.hauptfenster = fenster.hauptfensterErzeugen();
    QMainWindow &haupt = *ergebnis.hauptfenster;
    fenster.hintergrundZeigen(haupt);

    const Verbindungsbefund verbindung = VerbindungUntersuchen();
    if (!verbindung.inOrdnung()) {
        BefundProtokollieren(verbindung, datei);
        QStringList zeilen{QStringLiteral("Die Datenverbindung kann nicht hergestellt werden."),
                           QStringLiteral("Das Programm muss die Verbindung erst aufbauen!")};
        if (const QString ursache = UrsacheText(verbindung.ursache); !ursache.isEmpty())
            zeilen << QStringLiteral("Ursache: ") + ursache;
        Hinweis(Zeilen(zeilen));
        ModStart::VerknuepfungBeimStart = true;
        fenster.verknuepfungOeffnen(haupt);
        ergebnis.zustand = Zustand::Verknuepfung;
        return ergebnis;
    }

    // Without this the first save would be the first to notice, and its
    // failure could not even reach the error log, a table of the same file.
    // The program ends rather than running read-only: every window offers
    // saving and deleting, and whatever a user typed would be lost.
    const Verbindungsbefund schreiben = SchreibprobeDurchfuehren(datei, Einstellungen::DatenbankKennwort());
    if (schreiben.schreibgeschuetzt()) {
        BefundProtokollieren(schreiben, datei);
        SchreibschutzMelden(schreiben, datei);
        ModStart::BeendenBestaetigt = true;
        haupt.close();
        ergebnis.hauptfenster.reset();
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
