// Renders the main window in each of the four themes to
// <ordner>/mdi_theme0.png ... mdi_theme3.png (default folder /tmp), with the
// background window, the about window and a status text, and the splash
// window halfway to mdi_splash.png, so the look can be checked without a
// screen. It touches neither the settings nor a database.
#include "ACPRibbon.h"
#include "frmMDI.h"
#include "frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Settings go to a throw-away folder: the user's own stay untouched.
    QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", einstellungen.path().toUtf8());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    frmSplash::TaktSetzen(0);

    for (int thema = 0; thema <= 3; ++thema) {
        frmMDI haupt;
        haupt.move(0, 0);
        haupt.resize(1280, 800);
        haupt.show();
        haupt.ribbon()->setTheme(thema);
        haupt.ThemaSetzen(QString());   // colours and layout of the theme just set
        haupt.HintergrundZeigen();
        haupt.InfoZeigen();
        haupt.StatusTextSetzen(QStringLiteral("Information über das Programm"));
        QCoreApplication::processEvents();

        const QString datei = QDir(ordner).filePath(QStringLiteral("mdi_theme%1.png").arg(thema));
        if (!haupt.grab().save(datei)) {
            QTextStream(stderr) << "Konnte " << datei << " nicht schreiben\n";
            return 1;
        }
        QTextStream(stdout) << datei << '\n';
        haupt.hide();
    }

    frmSplash splash(3600 * 1000);
    splash.show();
    for (int i = 0; i < 30; ++i)
        splash.Ticken();
    const QString datei = QDir(ordner).filePath(QStringLiteral("mdi_splash.png"));
    if (!splash.grab().save(datei)) {
        QTextStream(stderr) << "Konnte " << datei << " nicht schreiben\n";
        return 1;
    }
    QTextStream(stdout) << datei << '\n';
    return 0;
}
