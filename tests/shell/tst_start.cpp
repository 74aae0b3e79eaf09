// Start-up: the connection check against broken databases, and the start-up
// sequence from a missing database to a logged-in user.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "ShellTesthilfe.h"
#include "SkriptDialoge.h"
#include "StandardFenster.h"
#include "Start.h"
#include "TestUmgebung.h"
#include "Verbindung.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QtTest>

#include <memory>

using ShellTest::protokoll;

namespace {

// The kinds of database file a test can leave in the program folder. `herrichten` turns each kind
// into file content, and the data rows pair it with the result they expect. For Intakt and
// DateiFehlt the `TestUmgebung` constructor argument already decides whether a built file exists.
enum class Datenbestand {
    Intakt,
    DateiFehlt,
    FalschesKennwort,   // a valid database keyed with another password
    KeineDatenbank,     // a file of the right name that is no database
    AnwenderLeer,
    NurNamenloserAnwender,
    AnwenderTabelleFehlt,
};

// Prepares the program folder of `umgebung` so that it holds the given kind
// of database file.
void herrichten(const TestUmgebung &umgebung, Datenbestand bestand)
{
    // The program's own password. Every case except FalschesKennwort damages the database through
    // it, so the file stays readable to the program and only the named defect is left.
    const QString kennwort = Einstellungen::DatenbankKennwort();
    switch (bestand) {
    case Datenbestand::Intakt:
    case Datenbestand::DateiFehlt:
        return;
    // The inner block makes the first `Datenbank` go out of scope before the file is opened again
    // under the new password. Without it, two connections with different keys would be open on one
    // file.
    case Datenbestand::FalschesKennwort: {
        {
            Datenbank db(umgebung.datei(), kennwort);
            // Re-keys the open database, so afterwards it only opens with the new password.
            db.ausfuehren(QStringLiteral("PRAGMA rekey = 'ein anderes Kennwort'"));
        }
        // The file is still a sound database, only its password differs.
        Datenbank db(umgebung.datei(), QStringLiteral("ein anderes Kennwort"));
        // Counting Anwender rows under the new password shows that the re-key kept the data. A
        // failed check on this file can then come from the password alone, not from lost rows.
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender"));
        // A failing QVERIFY returns only from `herrichten`, but the failure is still recorded for
        // the running test.
        QVERIFY(a.naechste());
        QVERIFY(a.zahl(QStringLiteral("n")) > 0);
        return;
    }
    case Datenbestand::KeineDatenbank: {
        QFile f(umgebung.datei());
        // Truncate replaces the built database. The 39-byte line written 300 times gives 11,700
        // bytes of plain text, so the file has the right name and real content but is no database.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("Mitgliederliste, kein Datenbankinhalt.\n").repeated(300));
        return;
    }
    case Datenbestand::AnwenderLeer:
        // The table stays and only its rows go. The expected false result then rests on there
        // being no user rows.
        Datenbank(umgebung.datei(), kennwort).ausfuehren(QStringLiteral("DELETE FROM Anwender"));
        return;
    case Datenbestand::NurNamenloserAnwender:
        Datenbank(umgebung.datei(), kennwort)
            .ausfuehren(QStringLiteral("DELETE FROM Anwender; INSERT INTO Anwender (Anwender) VALUES ('  ');"));
        return;
    case Datenbestand::AnwenderTabelleFehlt:
        // Without the table, the count query of the check has nothing to read.
        Datenbank(umgebung.datei(), kennwort).ausfuehren(QStringLiteral("DROP TABLE Anwender"));
        return;
    }
}

// Returns the first MDI child whose inner widget has the given object name. It returns nullptr
// when the main window's central widget is no QMdiArea or when no child matches.
QMdiSubWindow *kindfenster(QMainWindow *haupt, const QString &name)
{
    auto *innen = qobject_cast<QMdiArea *>(haupt->centralWidget());
    if (!innen)
        return nullptr;
    for (QMdiSubWindow *kind : innen->subWindowList())
        if (kind->widget() && kind->widget()->objectName() == name)
            return kind;
    return nullptr;
}

// True when any top-level widget is still visible. It is used after a start that ended, to prove
// nothing was left on screen.
bool sichtbaresFensterVorhanden()
{
    const auto fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.cbegin(), fenster.cend(), [](QWidget *w) { return w->isVisible(); });
}

} // namespace

// Both enums travel through `QTest::addColumn` and `QFETCH`, which need them registered as
// metatypes.
Q_DECLARE_METATYPE(Datenbestand)
Q_DECLARE_METATYPE(StartErgebnis::Zustand)

class TstStart : public QObject
{
    Q_OBJECT

private slots:
    // Only the intact database passes the check. Each broken kind must make it return false.
    void verbindungPruefen_data()
    {
        QTest::addColumn<Datenbestand>("bestand");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("gebaute Datenbank") << Datenbestand::Intakt << true;
        QTest::newRow("Datei fehlt") << Datenbestand::DateiFehlt << false;
        QTest::newRow("anderes Kennwort") << Datenbestand::FalschesKennwort << false;
        QTest::newRow("keine Datenbank") << Datenbestand::KeineDatenbank << false;
        QTest::newRow("Anwender leer") << Datenbestand::AnwenderLeer << false;
        // A row without a name is no user anybody could log in as.
        QTest::newRow("nur Anwender ohne Namen") << Datenbestand::NurNamenloserAnwender << false;
        QTest::newRow("Tabelle Anwender fehlt") << Datenbestand::AnwenderTabelleFehlt << false;
    }
    void verbindungPruefen()
    {
        QFETCH(Datenbestand, bestand);
        QFETCH(bool, erwartet);
        // The constructor argument is false only for DateiFehlt, the one case that must start
        // without a database file.
        TestUmgebung umgebung(bestand != Datenbestand::DateiFehlt);
        QVERIFY(umgebung.gueltig());
        herrichten(umgebung, bestand);
        // Collects every message that would be shown. The check must show none and report its
        // result through the return value alone.
        SkriptDialoge dialoge;

        QCOMPARE(VerbindungPruefen(), erwartet);
        // On failure the recorded messages are joined into the failure text.
        QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(protokoll(dialoge).join(u'\n')));
        // What it opened is closed again: the file can be replaced at once.
        if (bestand != Datenbestand::DateiFehlt) {
            QVERIFY(QFile::remove(umgebung.datei()));
        }
    }

    // The report connection is the absolute path of the database file and must not carry the
    // password. Opening it must still reach the user table.
    void berichtsverbindung()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        BerichtsverbindungSetzen();
        QCOMPARE(Berichtsverbindung(), QFileInfo(umgebung.datei()).absoluteFilePath());
        QVERIFY(!Berichtsverbindung().contains(Einstellungen::DatenbankKennwort()));

        Datenbank db = BerichtsdatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender"));
        QVERIFY(a.naechste());
        QVERIFY(a.zahl(QStringLiteral("n")) > 0);
    }

    // The last three columns are the ModStart flags expected after the run. `starten` first sets
    // each flag to the opposite value so that the comparison proves the start-up wrote it.
    void starten_data()
    {
        QTest::addColumn<Datenbestand>("bestand");
        QTest::addColumn<bool>("anmeldungGelingt");
        QTest::addColumn<StartErgebnis::Zustand>("zustand");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("meldungen");   // "<ordner>" stands for the program folder
        QTest::addColumn<bool>("verknuepfungBeimStart");
        QTest::addColumn<bool>("beendenBestaetigt");
        QTest::addColumn<bool>("anmeldungOK");

        using Z = StartErgebnis::Zustand;
        // The expected order of window steps. "Hintergrund" always follows "Hauptfenster", then
        // comes either the log-in or the link window.
        const QStringList bisAnmeldung{"Hauptfenster", "Hintergrund", "Anmeldung"};
        const QStringList bisVerknuepfung{"Hauptfenster", "Hintergrund", "Verknüpfung"};
        // The message expected when the file exists but the connection check fails. It is written
        // in the "symbol|text" form the rows compare with `protokoll`.
        const QString keineVerbindung = QStringLiteral(
            "Information|Die Datenverbindung kann nicht hergestellt werden.\n"
            "Das Programm muss die Verbindung erst aufbauen!");

        // No window may open before the database file is known to exist.
        QTest::newRow("Datenbank fehlt")
            << Datenbestand::DateiFehlt << true << Z::Beendet << QStringList()
            << QStringList{QStringLiteral("Fehler|Die Datenbank wurde nicht gefunden.\n"
                                          "Bitte überprüfen Sie das Installationsverzeichnis.\n"
                                          "Die Datenbank muß sich im Verzeichnis: <ordner>/DB befinden.\n"
                                          "Das Programm kann nicht fortgesetzt werden!")}
            << false << false << false;
        // The file exists but the check fails, so the link window opens instead of the log-in, and
        // VerknuepfungBeimStart ends true.
        QTest::newRow("Anwender leer")
            << Datenbestand::AnwenderLeer << true << Z::Verknuepfung << bisVerknuepfung
            << QStringList{keineVerbindung} << true << false << false;
        QTest::newRow("anderes Kennwort")
            << Datenbestand::FalschesKennwort << true << Z::Verknuepfung << bisVerknuepfung
            << QStringList{keineVerbindung} << true << false << false;
        // The end is confirmed before the main window closes, so no exit
        // question comes up.
        QTest::newRow("Anmeldung abgebrochen")
            << Datenbestand::Intakt << false << Z::Beendet << bisAnmeldung
            << QStringList{QStringLiteral("Information|Anwender unbekannt!\nProgramm wird beendet.")}
            << false << true << false;
        // The only row that ends logged in. It shows no message and leaves AnmeldungOK true.
        QTest::newRow("Anmeldung gelungen")
            << Datenbestand::Intakt << true << Z::Angemeldet << bisAnmeldung << QStringList()
            << false << false << true;
    }
    void starten()
    {
        QFETCH(Datenbestand, bestand);
        QFETCH(bool, anmeldungGelingt);
        QFETCH(StartErgebnis::Zustand, zustand);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, verknuepfungBeimStart);
        QFETCH(bool, beendenBestaetigt);
        QFETCH(bool, anmeldungOK);

        // Given a program folder with that database and values left from an
        // earlier run, which the start-up must reset.
        TestUmgebung umgebung(bestand != Datenbestand::DateiFehlt);
        QVERIFY(umgebung.gueltig());
        herrichten(umgebung, bestand);
        const bool dateiDa = bestand != Datenbestand::DateiFehlt;
        if (dateiDa) {
            // Each flag is set opposite to its expected value and a user name is planted. This is
            // skipped without a file, where the flags are not compared either.
            ModStart::AnmeldungOK = !anmeldungOK;
            ModStart::BeendenBestaetigt = !beendenBestaetigt;
            ModStart::VerknuepfungBeimStart = !verknuepfungBeimStart;
            ModStart::AktuellerAnwender = QStringLiteral("Vorheriger");
        }
        SkriptDialoge dialoge;

        // The program's windows, with the log-in answered by the test.
        QStringList gelaufen;
        // QPointer becomes null once the main window is destroyed, which the Beendet cases check.
        QPointer<QMainWindow> haupt;
        // The standard windows do the real work. The wrappers below only append each step's name
        // to `gelaufen`, so the call order can be compared with `schritte`.
        StartFenster standard = StandardStartFenster();
        StartFenster fenster;
        fenster.hauptfensterErzeugen = [&] {
            gelaufen << QStringLiteral("Hauptfenster");
            auto f = standard.hauptfensterErzeugen();
            haupt = f.get();
            return f;
        };
        fenster.hintergrundZeigen = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Hintergrund");
            standard.hintergrundZeigen(h);
        };
        fenster.verknuepfungOeffnen = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Verknüpfung");
            standard.verknuepfungOeffnen(h);
        };
        fenster.anmelden = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Anmeldung");
            // The log-in window is modal above a main window that is shown.
            [&] { QVERIFY(h.isVisible()); }();
            // The data row decides whether the log-in succeeds.
            return anmeldungGelingt;
        };

        // When the program starts
        StartErgebnis ergebnis = Starten(fenster);

        // Then
        QCOMPARE(ergebnis.zustand, zustand);
        QCOMPARE(gelaufen, schritte);
        // The folder is inserted with native separators, as the message presents it.
        meldungen.replaceInStrings(QStringLiteral("<ordner>"), QDir::toNativeSeparators(umgebung.ordner()));
        QCOMPARE(protokoll(dialoge), meldungen);
        // Every message must leave its title empty, so it gets the standard title.
        for (const auto &m : dialoge.meldungen)
            QVERIFY2(m.titel.isEmpty(), "jede Meldung trägt den Standardtitel");
        if (dateiDa) {
            QCOMPARE(ModStart::VerknuepfungBeimStart, verknuepfungBeimStart);
            QCOMPARE(ModStart::BeendenBestaetigt, beendenBestaetigt);
            QCOMPARE(ModStart::AnmeldungOK, anmeldungOK);
            QCOMPARE(ModStart::AktuellerAnwender, QString());
        }

        // A start that ended hands back no main window, the one the factory made has been
        // destroyed, and no visible window remains.
        if (zustand == StartErgebnis::Zustand::Beendet) {
            QVERIFY(!ergebnis.hauptfenster);
            QVERIFY(haupt.isNull());
            QVERIFY(!sichtbaresFensterVorhanden());
            return;
        }
        // Otherwise the result owns the very window the wrapped factory created, and that window
        // is shown.
        QCOMPARE(ergebnis.hauptfenster.get(), haupt.data());
        QVERIFY(haupt->isVisible());
        QMdiSubWindow *verknuepfung = kindfenster(haupt, QStringLiteral("frmDatenverknuepfung"));
        // The link child window exists exactly when the start ended in the Verknuepfung state.
        QCOMPARE(verknuepfung != nullptr, zustand == StartErgebnis::Zustand::Verknuepfung);
        if (verknuepfung) {
            QVERIFY(verknuepfung->isVisible());
            auto *text = verknuepfung->widget()->findChild<QLabel *>();
            QVERIFY(text);
            QCOMPARE(text->text(), QStringLiteral("Die Datenverbindung kann nicht hergestellt werden."));
        }
    }
};

// Supplies `main` with a QApplication, which the widget tests need.
QTEST_MAIN(TstStart)
#include "tst_start.moc"
