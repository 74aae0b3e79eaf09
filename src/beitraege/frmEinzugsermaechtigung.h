#pragma once

#include "Stammsatzfenster.h"

// The mandate types (collection rhythms and the months one collection
// covers): txtEinzug(0) the type's number (read-only), txtEinzug(1) its name,
// txtEinzug(2) the interval in months.
class frmEinzugsermaechtigung : public Stammsatzfenster
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null)
    // or brings the open one forward. There is at most one such window.
    static frmEinzugsermaechtigung *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmEinzugsermaechtigung *offenesFenster();

private:
    frmEinzugsermaechtigung();
};
