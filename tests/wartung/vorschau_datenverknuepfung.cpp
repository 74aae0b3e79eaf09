// Renders the link window to PNG files in the given folder (default /tmp):
// with a user logged in, and as the start-up opens it (nobody logged in,
// administrator frame shown), both with a stored link.
//   ROLLBOOK_VORLAGE=<build>/tests/vorlage/DB/Daten.mdb QT_QPA_PLATFORM=offscreen
//     <build>/vorschau_datenverknuepfung <ordner>
#include "ModStart.h"
#include "Serverhilfe.h"
#include "TestUmgebung.h"
#include "Verknuepfung.h"
#include "frmDatenverknuepfung.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTextStream>

int main(int argc, char **argv)
{
    // The application is created first because the window, the grab and the PNG writer below all
    // need it.
    QApplication app(argc, argv);
    // The German locale becomes the default before any window exists, so dates and amounts in the
    // window take German formats.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(ordner);

    TestUmgebung umgebung;
    // If the test environment is not usable, nothing is rendered and the exit code is 1.
    if (!umgebung.gueltig())
        return 1;
    ServerSpeicherAttrappe speicher;
    Serverdaten link;
    link.host = QStringLiteral("daten.verband.example");
    link.datenbank = QStringLiteral("rollbook");
    link.benutzer = QStringLiteral("geschaeftsstelle");
    link.kennwort = QStringLiteral("geheim");
    link.tls = QStringLiteral("require");
    // The same link goes into the environment's file and into `speicher`, so both passes open the
    // window with a link already stored.
    Verknuepfung::Speichern(umgebung.datei(), link);
    speicher.merken(link);

    bool ok = true;
    // The first pass has "Administrator" logged in; the second has an empty name, which selects
    // the _start file name below.
    for (const QString &angemeldet : {QStringLiteral("Administrator"), QString()}) {
        ModStart::AktuellerAnwender = angemeldet;
        QMainWindow haupt;
        auto *innen = new QMdiArea;
        innen->setBackground(QColor(0xC8, 0xD6, 0xE8));
        haupt.setCentralWidget(innen);
        haupt.resize(900, 640);
        haupt.show();
        QPointer<frmDatenverknuepfung> fenster = frmDatenverknuepfung::Aufruf(innen);
        // The window's frame is sized to its content before the picture is taken.
        fenster->parentWidget()->adjustSize();
        // Pending layout and paint events run here, so the grab shows the finished window.
        QCoreApplication::processEvents();
        const QString datei = QDir(ordner).filePath(angemeldet.isEmpty() ? QStringLiteral("datenverknuepfung_start.png")
                                                                          : QStringLiteral("datenverknuepfung.png"));
        const bool gespeichert = haupt.grab().save(datei);
        QTextStream(stdout) << (gespeichert ? "geschrieben: " : "FEHLER: ") << datei << '\n';
        // A failed save makes the exit code 1, but the remaining pass still runs.
        ok = ok && gespeichert;
        // The start-up flag is cleared before the frame closes, so each pass ends with it false.
        ModStart::VerknuepfungBeimStart = false;
        // The frame is closed and its events are processed before `haupt` is destroyed at the end
        // of the pass.
        fenster->parentWidget()->close();
        QCoreApplication::processEvents();
    }
    // 0 only if both PNG files were written.
    return ok ? 0 : 1;
}
