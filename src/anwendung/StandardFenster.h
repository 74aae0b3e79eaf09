#pragma once

#include "Start.h"

// The program's own windows for the start-up: the main window frmMDI with
// the program's windows plugged in (FensterAnschliessen), the log-in window
// frmLogin, and the link window frmDatenverknuepfung.
StartFenster StandardStartFenster();
