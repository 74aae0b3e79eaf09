#pragma once

#include "Start.h"

// The program's own windows for the start-up: the main window frmMDI with
// the program's windows plugged in (FensterAnschliessen), the log-in window
// frmLogin, and until the link window is built a stand-in for it: a child
// window "frmDatenverknuepfung" that only says that the data connection
// cannot be made.
StartFenster StandardStartFenster();
