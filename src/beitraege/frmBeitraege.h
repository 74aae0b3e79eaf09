#pragma once

#include "Stammsatzfenster.h"

// The fee levels: txtBeitrag(0) the level's number (disabled), txtBeitrag(1)
// the level code, txtBeitrag(2) its description, txtBeitrag(3) the monthly
// fee with four decimals.
class frmBeitraege : public Stammsatzfenster
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null)
    // or brings the open one forward. There is at most one such window.
    static frmBeitraege *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmBeitraege *offenesFenster();

private:
    frmBeitraege();
};
