/*
 * Implements the Meldungen message service with Qt dialogs. Every box takes its parent from
 * eltern() and its title from titelFuer(), so callers may pass no owner and an empty title. Status
 * texts go through the function in m_statusZiel, which statusFeldSetzen builds around a guarded
 * label pointer. The wait cursor is counted in m_sanduhren, so switching it off more often than on
 * cannot pop a cursor that other code pushed.
 */
#include "QtDialoge.h"

#include "ModStart.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

QtDialoge::QtDialoge(QWidget *besitzer) : m_besitzer(besitzer) {}

void QtDialoge::statusZielSetzen(std::function<void(const QString &)> ziel) { m_statusZiel = std::move(ziel); }

void QtDialoge::statusFeldSetzen(QLabel *feld)
{
    // The QPointer becomes null when the label is destroyed, so a status text sent after the
    // status bar is gone is dropped instead of reaching a deleted label.
    QPointer<QLabel> zeiger(feld);
    m_statusZiel = [zeiger](const QString &text) {
        if (zeiger)
            zeiger->setText(text);
    };
}

// Example: titelFuer("") gives ModStart::Programmtitel, while titelFuer("Export") gives "Export".
QString QtDialoge::titelFuer(const QString &titel) { return titel.isEmpty() ? ModStart::Programmtitel : titel; }

// Parent in this order: the given object if it is a widget, then the owner from the constructor or
// besitzerSetzen (null once that widget is gone, as m_besitzer is a QPointer), then the active
// window. The result may still be null.
QWidget *QtDialoge::eltern(QObject *besitzer) const
{
    if (auto *w = qobject_cast<QWidget *>(besitzer))
        return w;
    if (m_besitzer)
        return m_besitzer;
    return QApplication::activeWindow();
}

void QtDialoge::zeigen(Symbol symbol, const QString &text, const QString &titel)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (symbol) {
    case Symbol::Keins: icon = QMessageBox::NoIcon; break;
    case Symbol::Information: icon = QMessageBox::Information; break;
    case Symbol::Frage: icon = QMessageBox::Question; break;
    case Symbol::Warnung: icon = QMessageBox::Warning; break;
    case Symbol::Fehler: icon = QMessageBox::Critical; break;
    }
    // The box lives on the stack: exec() runs the modal loop, and the box is destroyed when the
    // method returns.
    QMessageBox box(icon, titelFuer(titel), text, QMessageBox::Ok, eltern(nullptr));
    // Plain text, so a '<' in a message is shown as it is and is not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialoge::frage(const QString &text, const QString &titel)
{
    QMessageBox box(QMessageBox::Question, titelFuer(titel), text, QMessageBox::Yes | QMessageBox::No,
                    eltern(nullptr));
    box.setTextFormat(Qt::PlainText);
    // No is both the default and the escape button, so Enter or Esc without a real choice answers
    // no.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    // The German captions do not depend on an installed Qt translation.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    return box.exec() == QMessageBox::Yes;
}

QString QtDialoge::eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel)
{
    bool bestaetigt = false;
    const QString antwort =
        QInputDialog::getText(eltern(nullptr), titelFuer(titel), text, QLineEdit::Normal, vorgabe, &bestaetigt);
    if (ok)
        *ok = bestaetigt;
    // On cancel the typed text is discarded. The caller gets an empty string and, if it passed ok,
    // false.
    return bestaetigt ? antwort : QString();
}

QString QtDialoge::ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner)
{
    return QFileDialog::getExistingDirectory(eltern(besitzer), titelFuer(titel), startOrdner,
                                             QFileDialog::ShowDirsOnly);
}

QString QtDialoge::dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                                const QString &filter)
{
    return QFileDialog::getOpenFileName(eltern(besitzer), titelFuer(titel), startOrdner, filter);
}

QString QtDialoge::dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                                  const QString &filter)
{
    return QFileDialog::getSaveFileName(eltern(besitzer), titelFuer(titel), vorschlag, filter);
}

void QtDialoge::statusText(const QString &text)
{
    // Without a target set through either setter, the text is dropped here.
    if (m_statusZiel)
        m_statusZiel(text);
}

void QtDialoge::sanduhr(bool an)
{
    // Nested calls balance: only as many restores as there were waits.
    if (an) {
        // Each call with true pushes one more cursor on Qt's override stack, so two waits need two
        // calls with false.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_sanduhren;
    } else if (m_sanduhren > 0) {
        QApplication::restoreOverrideCursor();
        --m_sanduhren;
    }
}

void QtDialoge::signalton() { QApplication::beep(); }
