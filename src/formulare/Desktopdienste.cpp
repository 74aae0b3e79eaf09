/*
 * Builds the real desktop services and the one shared instance that tests can change. System fills
 * each std::function with a direct Qt call, except the printer dialog, which goes through a local
 * function that first checks that a printer exists. Desktop returns by reference a single static
 * instance made from System on first use. Whatever a test assigns to one of its members is
 * therefore what every later caller gets.
 */
#include "Desktopdienste.h"

#include "Meldungen.h"

#include <QPushButton>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool druckerEinrichtenDialog(QWidget *eltern, QPrinter &drucker)
{
    // With no printer installed the user sees a hint, the dialog never opens and the answer is no.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        Hinweis(QStringLiteral("Auf diesem Computer ist kein Drucker eingerichtet."));
        return false;
    }
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    // Only the printer and its properties are chosen here; nothing is printed.
    dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
    // Qt's own dialog captions its confirm button "Drucken"; here it confirms the choice.
    for (QDialogButtonBox *knoepfe : dialog.findChildren<QDialogButtonBox *>())
        if (QPushButton *ok = knoepfe->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    // Only an accepted dialog leaves the choice in drucker and answers yes.
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

Desktopdienste Desktopdienste::System()
{
    Desktopdienste d;
    d.programmFinden = [](const QString &programm) { return QStandardPaths::findExecutable(programm); };
    d.programmStarten = [](const QString &programm, const QStringList &argumente) {
        return QProcess::startDetached(programm, argumente);
    };
    d.adresseOeffnen = [](const QUrl &adresse) { return QDesktopServices::openUrl(adresse); };
    d.druckerDialog = druckerEinrichtenDialog;
    return d;
}

Desktopdienste &Desktop()
{
    // Made on the first call only; replacing a member later changes it for every caller.
    static Desktopdienste dienste = Desktopdienste::System();
    return dienste;
}
