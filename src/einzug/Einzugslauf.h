#pragma once

#include "Einzugskandidaten.h"
#include "SepaDokument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct tswDTAOpt;

// The collection runs of the member accounts window. A run works in one
// database transaction: it draws its run number, re-reads every marked
// member inside the transaction, claims the member's due date, writes one
// payment row per member, makes the file, and advances the collected
// members' due dates. It commits on success (rolls back on failure, and
// always for a test run); its files take their names only after that.
//
// No message box is shown while the run holds its transaction (row locks on
// the server, the write lock on the file): the messages of the run are kept
// and shown when it has ended and its files have their names. A run that is
// booked but whose file cannot take its name says so (GebuchtOhneDateiText):
// its file can be written again from the payment archive.
//
// Marked members are taken by member number, never by their position in a
// list. A marked member who is no longer due when the run reaches it, or
// whose due date, state, interval or amount changed since the list was read
// (another workstation collected it meanwhile, even if it still fits the
// choice), is skipped and reported, never collected twice; so is a member
// already collected for the due date this run would collect (a payment row
// of the run's kind for it that did not come back from the bank), and a
// member without due date or interval, which the run could not move on.
// The database itself refuses a second such payment row (a unique index).
// Two runs over the same members at once are served one after the other:
// the second finds the members collected and skips them.
namespace Einzugslauf {

// Progress of a run: the number of steps once, then each step with a text.
struct Fortschritt
{
    std::function<void(int anzahl)> beginnen;
    std::function<void(int schritt, const QString &text)> melden;
};

struct Ergebnis
{
    bool erfolgreich = false;
    qint32 lauf = 0;                     // the run number (range "DTA")
    QList<qint64> gebucht;               // members collected by the run
    QList<qint64> uebersprungen;         // marked members no longer due
    qint64 bytes = 0;                    // size of the DTAUS file
    QString datei;                       // path of the SEPA document
    // The run is booked (committed), but its file did not get its name: it
    // lies under the temporary names of `vorlaeufig` (none when it could not
    // be completed at all). Then erfolgreich is no; see GebuchtOhneDateiText.
    bool ohneDatei = false;
    QStringList vorlaeufig;
};

// The DTAUS run: payment rows of kind DiskKennz for the marked members of
// the choice, the DTAUS file in the options' folder, then the due-date
// advance. Messages go through the message service; a failure is written
// to the error log ("Fehler bei Übergabe der Fibu", "FibuUebergabe").
Ergebnis DtausUebergabe(const Einzugsauswahl &auswahl, const QList<qint64> &markiert, const tswDTAOpt &optionen,
                        const Fortschritt &fortschritt = {});
// The same for the marked candidates as the member accounts list read them:
// the run checks each against the member's row inside its transaction and
// reads only a changed one anew (see KandidatenAbgleichen); a changed due
// date, state, interval or amount skips the member.
Ergebnis DtausUebergabe(const Einzugsauswahl &auswahl, const QList<Kandidat> &markiert, const tswDTAOpt &optionen,
                        const Fortschritt &fortschritt = {});

// What the SEPA run window hands to its run.
struct SepaAuftrag
{
    // Kind of document, own account, collector reference, execution date,
    // local instrument and sequence type. `kopf.erstellt` is the run's one
    // reading of the clock (taken when the run starts if not set): the
    // document's MsgId and CreDtTm, the archive's NachrichtenID and DiskDatum.
    SepaKopf kopf;
    QString ordner;            // the folder the document goes to
    QString ausfuehrungText;   // the execution date as the window shows it
    QString bankname;          // the own bank's name
    bool testlauf = false;     // "Testlauf durchführen"
};

// The SEPA run: payment rows of kind SepaVorgaben::Art for the marked
// members of the choice, numbered 0001, 0002 ... in the order they are
// collected, the archive row, the document SEPA-LST.XML or SEPA-UEB.XML in
// the folder, then the due-date advance. A direct debit collects each member
// with its own sequence type (SepaVorgaben::Sequenztyp, the window's choice
// for members without one), kept in its payment row, in the document's
// block of that type. A test run writes the document and leaves the
// database as it was. An execution date before the next TARGET2 business
// day after the day of kopf.erstellt is refused with a message naming the
// earliest date, before anything is written. No candidate at all: the error
// box "Bitte Datenbank überprüfen, es wurde ein Fehler festgestellt!". A
// failure is written to the error log ("Fehler bei Übergabe der Fibu
// (SEPA)", "FibuUebergabeSEPA") and leaves neither rows nor a document.
Ergebnis SepaUebergabe(const Einzugsauswahl &auswahl, const QList<qint64> &markiert, const SepaAuftrag &auftrag,
                       const Fortschritt &fortschritt = {});
// The same for the marked candidates as the list read them (see above).
Ergebnis SepaUebergabe(const Einzugsauswahl &auswahl, const QList<Kandidat> &markiert, const SepaAuftrag &auftrag,
                       const Fortschritt &fortschritt = {});

// The message of a run that is booked but whose file did not get its name:
// the run number, where the file lies, and that the payment archive
// overview writes it again ("Diskette erneut erstellen ...").
QString GebuchtOhneDateiText(const Ergebnis &ergebnis);

// The message about marked members a run skipped: their numbers, and why.
QString UebersprungenText(const QList<qint64> &mitglieder);

// "Beitrag bis: " and the due date: the second purpose line of a member
// whose own line is empty. "Mitglieds-Nr: " and the number: the first.
QString Verwendungszweck1(const Kandidat &k);
QString Verwendungszweck2(const Kandidat &k, const QDate &neueFaelligkeit);

} // namespace Einzugslauf
