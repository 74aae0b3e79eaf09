#pragma once

class frmMDI;

// Wires the program's windows into the main window: the exit dialog that
// closing opens, the log-out record written when it closes for good, and
// the windows the ribbon commands open (Befehle::registrieren).
void FensterAnschliessen(frmMDI &haupt);
