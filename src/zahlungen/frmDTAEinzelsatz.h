#pragma once

#include "Einzelsatzfenster.h"

class QMdiArea;

// "DTA-Einzeldatensatz bearbeiten ...": the payment rows of a DTAUS run,
// with the extension lines Erw1 ... Erw6.
class frmDTAEinzelsatz : public Einzelsatzfenster
{
    Q_OBJECT

public:
    // `Modus` is "Bearbeiten"; `MitgliederID` 0 opens every row of run
    // `DTAIndex`, another number that member's row of the run only.
    static frmDTAEinzelsatz *Aufruf(const QString &Modus, qint64 DTAIndex, qint64 MitgliederID,
                                    QMdiArea *hauptbereich = nullptr);
    static frmDTAEinzelsatz *offenesFenster();

private:
    frmDTAEinzelsatz() : Einzelsatzfenster(Zahlungsart::Dtaus) {}
};
