// Renders the log-in window, the user administration, the program lock and
// the exit dialog to PNG files in the given folder (default /tmp), so their
// look can be checked without a screen:
//   ROLLBOOK_VORLAGE=<build>/tests/vorlage/DB/Daten.mdb QT_QPA_PLATFORM=offscreen \
//     <build>/vorschau_anmeldung <ordner>
#include "AnwenderDaten.h"
#include "ModStart.h"
#include "SpeicherAttrappe.h"
#include "TestUmgebung.h"
#include "frmAnwender.h"
#include "frmBeenden.h"
#include "frmLogin.h"
#include "frmProgrammSperren.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTextStream>

namespace {

// Runs pending events before grabbing, so the image shows the widget after layout and painting;
// prints the path with a success or error prefix and returns whether saving worked.
bool speichern(QWidget *w, const QString &datei)
{
    QCoreApplication::processEvents();
    const bool ok = w->grab().save(datei);
    QTextStream(stdout) << (ok ? "geschrieben: " : "FEHLER: ") << datei << '\n';
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The first argument names the output folder; without one the system temp folder is used,
    // created if missing.
    const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    QDir().mkpath(ordner);

    TestUmgebung umgebung;
    // Without a valid test environment nothing is rendered and the exit code is 1.
    if (!umgebung.gueltig())
        return 1;
    SpeicherAttrappe speicher;
    AnwenderSpeichern(QStringLiteral("Berta Schneider"), QStringLiteral("b"), false);
    AnwenderPruefen(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort);

    QMainWindow haupt;
    auto *innen = new QMdiArea;
    innen->setBackground(QColor(0xC8, 0xD6, 0xE8));
    haupt.setCentralWidget(innen);
    haupt.resize(900, 560);
    haupt.show();

    // Each save result is folded in with &=, so one failed image gives exit code 1 while the
    // remaining images are still written.
    bool ok = true;
    {
        // Each dialog lives in its own block and is destroyed before the next one is shown.
        frmLogin login(&haupt, speicher);
        login.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("geheim"));
        login.show();
        ok &= speichern(&login, ordner + QStringLiteral("/frmLogin.png"));
    }
    {
        frmProgrammSperren sperre(&haupt);
        sperre.show();
        ok &= speichern(&sperre, ordner + QStringLiteral("/frmProgrammSperren.png"));
    }
    {
        frmAnwender *verwaltung = frmAnwender::Zeigen(*innen);
        auto *name = verwaltung->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        name->setEditText(QStringLiteral("Berta Schneider"));
        verwaltung->findChild<QLineEdit *>(QStringLiteral("txtPasswort"))->setText(QStringLiteral("abc"));
        verwaltung->findChild<QRadioButton *>(QStringLiteral("optRechte(0)"))->setChecked(true);
        // The whole main window is grabbed because this form sits inside an MDI sub-window.
        ok &= speichern(&haupt, ordner + QStringLiteral("/frmAnwender.png"));
        // Closing the sub-window keeps the administration form out of the exit dialog images.
        qobject_cast<QMdiSubWindow *>(verwaltung->parentWidget())->close();
    }
    {
        frmBeenden *beenden = frmBeenden::Zeigen(haupt);
        ok &= speichern(&haupt, ordner + QStringLiteral("/frmBeenden.png"));
        // click() rather than setChecked() also emits clicked, so the second image shows the
        // dialog after reacting to the choice.
        beenden->findChild<QRadioButton *>(QStringLiteral("optBeenden(0)"))->click();
        ok &= speichern(&haupt, ordner + QStringLiteral("/frmBeenden_abmelden.png"));
    }
    return ok ? 0 : 1;
}
