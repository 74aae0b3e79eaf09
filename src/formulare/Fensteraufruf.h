#pragma once

#include <QPointer>

class QMdiArea;
class QWidget;

// How a window's Aufruf puts it on screen. In tests there is no main
// window; `hauptbereich` is then null and the window stands on its own.

// Puts a newly made window into the main window's inner area, in a frame
// that goes when the window closes.
void InHauptbereichEinfuegen(QWidget *fenster, QMdiArea *hauptbereich);

// Shows the window in front: its frame becomes the active one of the inner
// area, or, without frame, the window itself is raised and activated.
void FensterNachVorn(QWidget *fenster, QMdiArea *hauptbereich);

// Closes the window together with its frame in the inner area, so no empty
// frame stays behind; without frame, closes the window itself.
void FensterSchliessen(QWidget *fenster);

// The Aufruf of a window that is open at most once: makes it on first call
// (knowing the main window's inner area before it goes into it), puts it
// there and fills it, and then, as on every later call, shows it in front.
// The window lets this in by naming it a friend.
template <class Fenster>
Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich)
{
    if (!fenster) {
        fenster = new Fenster;
        fenster->m_hauptbereich = hauptbereich;
        InHauptbereichEinfuegen(fenster, hauptbereich);
        fenster->laden(hauptbereich);
    }
    FensterNachVorn(fenster, hauptbereich);
    return fenster;
}
