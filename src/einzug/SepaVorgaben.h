#pragma once

#include "SepaDokument.h"

#include <QDate>
#include <QList>
#include <QString>

// The choices of the SEPA run window: the kinds of direct debit with their
// lead times, the sequence types, and the kind code a run records.
namespace SepaVorgaben {

struct Eintrag
{
    QString code;       // what goes into the document
    QString text;       // what the list shows
    int vorlauf = 0;    // days from today to the earliest collection date
};

// "CORE", "COR1", "B2B" with their texts and lead times of 6, 2 and 1 days.
const QList<Eintrag> &Lastschriftarten();
// "FRST", "RCUR", "OOFF", "FNAL" with their texts.
const QList<Eintrag> &Sequenztypen();

// The execution date offered when a kind of direct debit is chosen: `heute`
// plus its lead time, moved from a Saturday or Sunday on to the Monday.
// Invalid for an unknown code.
QDate Ausfuehrungstermin(const QString &lastschriftart, const QDate &heute);

// The kind code of a run (Art of tblDaten and DTA_Archiv): "A" for the
// debit-order members whatever the document, otherwise "L" for a direct
// debit and "G" for a credit transfer.
QString Art(bool abbuchung, SepaArt dokument);

} // namespace SepaVorgaben
