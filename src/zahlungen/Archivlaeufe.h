#pragma once

#include "Betrag.h"

#include <QList>
#include <QString>

#include <optional>

class Datenbank;
struct tswDTAOpt;

// The archived collection runs (DTA_Archiv) as the payment archive overview
// lists them, the archive row of one run, and the DTAUS file of an archived
// run written again.
namespace Archivlaeufe {

// One line of the overview: a run as qryprmDTAUebersicht returns it.
struct Lauf
{
    QString dateiName;
    QString ausfuehrungsdatum;   // as archived: DDMMYYYY, or blanks for a DTAUS run without one
    QString diskDatum;           // as archived: DDMMYY
    qint64 anzahl = 0;           // payments in the file
    Betrag summe;                // the file's total in euro
    qint64 dtaIndex = 0;
    int monat = 0;               // month of the execution date (of the archiving day when there is none)
    QString bankname;
};

// The runs of an organisation ("*" for all) in a year ("*" for all years),
// the DTAUS runs or the SEPA runs, in the order of their run numbers.
// Errors of the database go to the caller.
QList<Lauf> Lesen(Datenbank &db, const QString &firma, const QString &jahr, bool sepa);

// The total of the runs' sums.
Betrag Gesamtsumme(const QList<Lauf> &laeufe);

// "DDMMYYYY" or "DDMMYY" (years 20YY) as "dd.MM.yyyy"; any other text
// (blanks, nothing) as it is, trimmed.
QString DatumText(const QString &archiviert);

// The fields of a run's archive row that re-creating its file needs.
struct Archivsatz
{
    qint64 dtaIndex = 0;
    qint64 firmenId = 0;
    QString kontoinhaber, bankname, blz, konto;   // sender account of a DTAUS run
    QString iban, bic, sepaId;                    // creditor account of a SEPA run
};

// The archive row of a run; nullopt when there is none. Errors go to the
// caller.
std::optional<Archivsatz> ArchivsatzLesen(Datenbank &db, qint64 dtaIndex);

// Writes the DTAUS file of the archived run `lauf` again with the options
// of the DTA options dialog: prepares it with the writer (year and month
// are those the window shows; the writer reads the run's rows by its
// number), writes DTAUS0 into the options' folder and updates the run's
// archive row (dates, count and control sums; file name, organisation,
// control sum in cents and sender stay). One transaction: the archive row
// and the files change together or not at all; with "Temporär erzeugen"
// the file is written and the database keeps its old row.
//
// Answers the size of the file written; 0 when the writer refused (it has
// told the user why, and the rows it rejected stay in DTA_Fehlertabelle).
// The writer's messages are shown once the transaction has ended and the
// files have their names. Other errors, a file that cannot take its name
// among them (it is removed), go to the caller.
qint64 DtausErneutErstellen(const tswDTAOpt &optionen, int jahr, int monat, qint32 lauf, qint32 firmenId);

} // namespace Archivlaeufe
