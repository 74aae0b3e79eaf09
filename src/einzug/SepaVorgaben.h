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
// plus its lead time, moved on from a day that is no TARGET2 business day (a
// Saturday or Sunday to the Monday, a holiday to the day after). Invalid for
// an unknown code.
QDate Ausfuehrungstermin(const QString &lastschriftart, const QDate &heute);

// The sequence type a member is collected with: FRST for a member never
// collected before (`erstAbbuchung` no) unless its mandate is a one-off
// (OOFF); otherwise its own stored type; the window's choice `vorgabe` for
// a member without a valid one. Letter case and blanks of the stored type
// do not count.
QString Sequenztyp(const QString &gespeichert, bool erstAbbuchung, const QString &vorgabe);

// Whether the document may go into `ordner`: when SEPA-LST.XML or
// SEPA-UEB.XML (by `art`) is there already, asks whether to replace it, as
// the DTA options dialog asks for DTAUS0 (it may not have been sent yet).
// The old file is not touched here. True when there is none or the user
// said Yes.
bool ZielFreimachen(const QString &ordner, SepaArt art);

// The kind code of a run (Art of tblDaten and DTA_Archiv): "A" for the
// debit-order members whatever the document, otherwise "L" for a direct
// debit and "G" for a credit transfer.
QString Art(bool abbuchung, SepaArt dokument);

} // namespace SepaVorgaben
