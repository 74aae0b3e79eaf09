#pragma once

#include "Start.h"

// The program's own windows for the start-up. Where a window is not built
// yet, a stand-in takes its place:
//  - main window: VorlaeufigesHauptfenster;
//  - link window: a child window "frmDatenverknuepfung" that only says that
//    the data connection cannot be made;
//  - log-in window: sets the report connection as the log-in window does on
//    loading, says that the log-in is not built yet and lets the program go
//    on without a logged-in user.
StartFenster StandardStartFenster();
