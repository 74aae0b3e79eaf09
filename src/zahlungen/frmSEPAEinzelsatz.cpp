/*
 * Keeps the single SEPA record window in a guarded pointer, so Aufruf reuses it while it exists
 * and offenesFenster returns null once it is destroyed.
 */
#include "frmSEPAEinzelsatz.h"

namespace {
QPointer<frmSEPAEinzelsatz> g_fenster;
}

frmSEPAEinzelsatz *frmSEPAEinzelsatz::Aufruf(const QString &Modus, qint64 DTAIndex, qint64 MitgliederID,
                                           QMdiArea *hauptbereich)
{
    return aufrufen(g_fenster, Modus, DTAIndex, MitgliederID, hauptbereich, [] { return new frmSEPAEinzelsatz; });
}

frmSEPAEinzelsatz *frmSEPAEinzelsatz::offenesFenster() { return g_fenster; }
