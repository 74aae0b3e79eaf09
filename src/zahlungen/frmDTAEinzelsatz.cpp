/*
 * Keeps the single DTAUS record window in a guarded pointer, so Aufruf reuses it while it exists
 * and offenesFenster returns null once it is destroyed.
 */
#include "frmDTAEinzelsatz.h"

namespace {
QPointer<frmDTAEinzelsatz> g_fenster;
}

frmDTAEinzelsatz *frmDTAEinzelsatz::Aufruf(const QString &Modus, qint64 DTAIndex, qint64 MitgliederID,
                                           QMdiArea *hauptbereich)
{
    return aufrufen(g_fenster, Modus, DTAIndex, MitgliederID, hauptbereich, [] { return new frmDTAEinzelsatz; });
}

frmDTAEinzelsatz *frmDTAEinzelsatz::offenesFenster() { return g_fenster; }
