#pragma once

#include "tswDTAOpt.h"

#include <QDate>
#include <QString>
#include <QStringList>

class asoDTAClass;

// The rules of the DTA options dialog (frmDTAErstellung), without widgets.
namespace DtaOptionen {

// The processing kinds of the list "Verarbeitungsart", the first preset:
// "LK (Lastschrift)", "AK (Abbuchung)", "GK (Gutschrift)".
extern const QStringList Verarbeitungsarten;

// The kind code a processing kind passes to the writer: "L" for
// "LK (Lastschrift)", "A" for "AK (Abbuchung)", "U" for "GK (Gutschrift)";
// "" for any other text.
QString Kennzeichen(const QString &verarbeitungsart);

// The line under the list: the kind followed by " = Konto-Abgänge" for
// "GK (Gutschrift)" (the association pays out) and " = Konto-Zugänge" for
// the others.
QString Kontobewegung(const QString &verarbeitungsart);

// The bank's order date for a file date: three days later, weekends
// included (a Friday gives the Monday after). Invalid for an invalid date.
QDate Auftragsdatum(const QDate &dateidatum);

// The folders offered as targets: the user's documents folder, then every
// writable removable or mounted medium (the diskette drives of old).
QStringList Zielordner();

// The file the writer makes in the target folder: <ziel>/DTAUS0.
QString DtausDatei(const QString &ziel);

// Whether a new DTAUS0 may go into the target folder: when one is there,
// asks whether to replace it (question "Die DTAUS-Datei ist im ausgewählten
// Verzeichnis schon vorhanden!" / "Datei ersetzen?"). The old file is not
// touched here: a successful run replaces it in one step, a failed run
// leaves it. True when the folder holds no DTAUS0 or the user said Yes.
bool ZielFreimachen(const QString &ziel);

// The sender's account as the caller hands it over.
struct Absender
{
    QString kontoinhaber, bankname, blz, konto;
};

// The options of a confirmed dialog: the data source of a new run
// ("qryBasisLS"), the two dates, the kind code of the processing kind, the
// target folder, the sender and the trial-run flag.
tswDTAOpt Optionen(const QDate &dateidatum, const QDate &auftragsdatum, const QString &verarbeitungsart,
                   const QString &ziel, const Absender &absender, bool temporaer);

// Gives a DTAUS writer the options, its properties in the order the writer
// expects them: data source, sender name, bank code, bank name, account,
// reference, file date, execution date (none when not a valid date) and
// kind. The writer checks them; a refused value shows when it prepares.
void WriterEinstellen(asoDTAClass &dta, const tswDTAOpt &optionen);

// The kind code a run passes to the writer: the first two characters of
// DiskKennz in capitals.
QString Artkennzeichen(const tswDTAOpt &optionen);

// The dialog's messages.
extern const QString DatumInVergangenheit;   // "Das Erstellungsdatum liegt in der Vergangenheit!"
extern const QString DatumUngueltig;         // the two lines "Bitte geben Sie das Datum …" / "TT.MM.JJ oder TT.MM.JJJJ"
extern const QString DateiErsetzen;          // the two lines of the replace question
extern const QString Abgebrochen;            // "DTA Erstellung abgebrochen", shown by the callers

} // namespace DtaOptionen
