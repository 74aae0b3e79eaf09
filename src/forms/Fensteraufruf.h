#pragma once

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
