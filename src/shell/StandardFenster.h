#pragma once

#include "Start.h"

// The program's own windows for the start-up. Where a window is not built
// yet, a stand-in takes its place:
//  - main window: VorlaeufigesHauptfenster;
//  - link window: a child window "frmDatenverknuepfung" that only says that
//    the data connection cannot be made.
// The log-in window is frmLogin.
StartFenster StandardStartFenster();
