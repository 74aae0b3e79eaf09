/*
 * Puts windows on screen inside the main window's MDI area, or leaves them standalone when there
 * is none. The later two functions check whether the window's parent is a QMdiSubWindow to decide
 * between acting on the frame and acting on the window.
 */
#include "Fensteraufruf.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void InHauptbereichEinfuegen(QWidget *fenster, QMdiArea *hauptbereich)
{
    if (!hauptbereich)
        return;
    QMdiSubWindow *rahmen = hauptbereich->addSubWindow(fenster);
    // The frame deletes itself once closed, so closing the window leaves no frame behind.
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
}

void FensterNachVorn(QWidget *fenster, QMdiArea *hauptbereich)
{
    fenster->show();
    if (auto *rahmen = qobject_cast<QMdiSubWindow *>(fenster->parentWidget()); rahmen && hauptbereich) {
        rahmen->show();
        hauptbereich->setActiveSubWindow(rahmen);
    } else {
        fenster->raise();
        fenster->activateWindow();
    }
}

void FensterSchliessen(QWidget *fenster)
{
    // Closing the frame first asks the window to close, then goes itself.
    if (auto *rahmen = qobject_cast<QMdiSubWindow *>(fenster->parentWidget()))
        rahmen->close();
    else
        fenster->close();
}
