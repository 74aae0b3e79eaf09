/*
 * Implements the message service with Qt's stock dialogs and application calls. The helpers below
 * serve the dialogs: an empty title becomes ModStart::Programmtitel, a widget owner becomes the
 * parent, and each Symbol maps to a QMessageBox icon.
 */
#include "EinfacheDialoge.h"

#include "ModStart.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>

namespace {

QString titelOderStandard(const QString &titel)
{
    return titel.isEmpty() ? ModStart::Programmtitel : titel;
}

// An owner that is null or not a widget falls back to the window active at call time. That may
// itself be null, and then the dialog opens without a parent.
QWidget *elternfenster(QObject *besitzer = nullptr)
{
    if (auto *w = qobject_cast<QWidget *>(besitzer))
        return w;
    return QApplication::activeWindow();
}

QMessageBox::Icon symbolFuer(Meldungen::Symbol symbol)
{
    switch (symbol) {
    case Meldungen::Symbol::Information: return QMessageBox::Information;
    case Meldungen::Symbol::Frage: return QMessageBox::Question;
    case Meldungen::Symbol::Warnung: return QMessageBox::Warning;
    case Meldungen::Symbol::Fehler: return QMessageBox::Critical;
    // Keins, and any value outside the listed cases, leaves the switch and gets no icon.
    case Meldungen::Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void EinfacheDialoge::zeigen(Symbol symbol, const QString &text, const QString &titel)
{
    QMessageBox box(symbolFuer(symbol), titelOderStandard(titel), text, QMessageBox::Ok, elternfenster());
    box.exec();
}

bool EinfacheDialoge::frage(const QString &text, const QString &titel)
{
    QMessageBox box(QMessageBox::Question, titelOderStandard(titel), text, QMessageBox::Yes | QMessageBox::No,
                    elternfenster());
    // No is the default button, so Enter answers No. Closing the box also yields false, because
    // only Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString EinfacheDialoge::eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel)
{
    // When ok is non-null it reports whether the user accepted. On cancel Qt returns an empty
    // string.
    return QInputDialog::getText(elternfenster(), titelOderStandard(titel), text, QLineEdit::Normal, vorgabe, ok);
}

QString EinfacheDialoge::ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner)
{
    // The file pickers pass titel unchanged, so an empty title is not replaced by the program
    // title here.
    return QFileDialog::getExistingDirectory(elternfenster(besitzer), titel, startOrdner);
}

QString EinfacheDialoge::dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                                      const QString &filter)
{
    return QFileDialog::getOpenFileName(elternfenster(besitzer), titel, startOrdner, filter);
}

QString EinfacheDialoge::dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                                        const QString &filter)
{
    return QFileDialog::getSaveFileName(elternfenster(besitzer), titel, vorschlag, filter);
}

void EinfacheDialoge::statusText(const QString &text)
{
    // Writes to every top-level main window, not only the active one.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *haupt = qobject_cast<QMainWindow *>(w))
            haupt->statusBar()->showMessage(text);
}

void EinfacheDialoge::sanduhr(bool an)
{
    // Each true pushes a wait cursor onto Qt's override stack and each false pops one, so calls
    // must come in balanced pairs.
    if (an)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void EinfacheDialoge::signalton()
{
    QApplication::beep();
}
