#pragma once

#include "Einzelsatzfenster.h"

class QMdiArea;

// "SEPA-Einzeldatensatz bearbeiten ...": the payment rows of a SEPA run,
// with the purpose text, BIC and IBAN.
class frmSEPAEinzelsatz : public Einzelsatzfenster
{
    Q_OBJECT

public:
    // As frmDTAEinzelsatz::Aufruf.
    static frmSEPAEinzelsatz *Aufruf(const QString &Modus, qint64 DTAIndex, qint64 MitgliederID,
                                     QMdiArea *hauptbereich = nullptr);
    static frmSEPAEinzelsatz *offenesFenster();

private:
    frmSEPAEinzelsatz() : Einzelsatzfenster(Zahlungsart::Sepa) {}
};
