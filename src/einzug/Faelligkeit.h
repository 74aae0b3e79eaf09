#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

class Datenbank;

// The due-date advance of a collection run: once a run has written its
// file, every collected member's next due date moves on by the member's
// interval, the first collection counts as made, the sequence type FRST
// turns into RCUR, and a membership whose new due date reaches the exit
// date ends.
namespace Faelligkeit {

// The due date `monate` calendar months after `faelligkeit`. A day the
// target month lacks becomes its last day: 31 January plus one month is
// 28 February, or 29 in a leap year. Invalid for an invalid date.
QDate NaechsteFaelligkeitBerechnen(const QDate &faelligkeit, int monate);

// "Beitrag bis: " and the date as "dd.MM.yyyy": the member's second
// purpose line after a collection.
QString BeitragBis(const QDate &faelligkeit);

// Advances one collected member: the member `MitgliederID` with its open
// collection row (Aktiv) of kind `Art` in run `DTAIndex`, when the member's
// Verarbeitungsstatus lies between 10 and 150.
//  - Mitgliederstamm: NaechsteFaelligkeit and Einzugsdatum become the due
//    date plus the interval (Intervall of the member's Einzugsermaechtigung),
//    ErstAbbuchungJN yes, Verw2 "Beitrag bis: <new due date>", SepaType
//    "RCUR" when it was empty or "FRST"; when the new due date is on or
//    after the exit date, Verarbeitungsstatus 200 and Bemerkungen the
//    system's remark (MitgliederDaten::AustrittBemerkung).
//  - tblDaten: the run's open rows of that member and kind get erledigt
//    yes, ADatum = `Ausfuehrungsdatum` (as given), EDatum = `heute`,
//    Aktiv no and Anwender the logged-in user.
// Without such a row nothing is written and the answer is yes; a member
// closed once is not advanced again.
//
// Works on `db` and inside the transaction open on it: its own writes are a
// savepoint, so a failure takes back only this member's writes and leaves
// the caller's transaction usable (on the server too, where a failed
// statement would otherwise spoil the whole transaction). Never throws: a
// failure (a member without due date or interval, a database error) is
// written to the error log ("Fehler bei Schreiben der nächten Fälligkeit",
// "NaechsteFaelligkeitSchreiben") and answers no, so the run can roll back.
bool NaechsteFaelligkeitSchreiben(Datenbank &db, qint32 DTAIndex, qint32 MitgliederID, const QString &Art,
                                  const QString &Ausfuehrungsdatum, const QDate &heute = QDate::currentDate());

// The advance of the members given, one after another, each as
// NaechsteFaelligkeitSchreiben does it, its writes a savepoint of their own.
// The first failure ends it, is written to the error log as above and
// answers no; the members before it stay advanced, for the caller to keep
// or roll back.
bool NaechsteFaelligkeitenSchreiben(Datenbank &db, qint32 DTAIndex, const QList<qint64> &MitgliederIDs,
                                    const QString &Art, const QString &Ausfuehrungsdatum,
                                    const QDate &heute = QDate::currentDate());

// What a closed row of a run holds as its execution date (ADatum): the
// text as given, an empty text for none.
QString AusfuehrungsdatumSpalte(const QString &ausfuehrung);

// The members a run collected, counted by due date and interval as the run
// read them inside its transaction: the members of one group get the same
// new due date, so the advance writes them with one statement.
class Laufgruppen
{
public:
    // `intervall` empty: the member has no interval (its mandate type lacks
    // one), as an invalid `faellig` has no due date; such a member stops the
    // advance.
    void zaehlen(qint64 mitglied, const QDate &faellig, std::optional<int> intervall);
    // Members by (due date, interval).
    const QMap<std::pair<QDate, int>, int> &anzahl() const { return m_anzahl; }
    qint64 ohneWerte() const { return m_ohneWerte; }

private:
    QMap<std::pair<QDate, int>, int> m_anzahl;
    qint64 m_ohneWerte = 0;   // the first member without due date or interval
};

// The advance of a whole run: the members of `gruppen` with a row of kind
// `Art` in run `DTAIndex` whose state lies between 10 and 150 are advanced
// as NaechsteFaelligkeitSchreiben advances one member. The runs write their
// rows closed already, as it would close them. One update of the members
// per group, so a run over many members costs a few statements. A member
// is found by its row of the run, which holds the new due date it was
// collected for: each moves once, also when the run collected members whose
// due dates lie one interval apart.
//
// Part of the caller's transaction, without a savepoint of its own (a
// savepoint would copy every page the advance changes once more): a failure
// (a member without due date or interval, a group whose members are not
// all advanced, a database error) is logged as above and answers no, and
// the caller must then roll its transaction back, as a run does.
bool LaufFortschreiben(Datenbank &db, qint32 DTAIndex, const QString &Art, const Laufgruppen &gruppen);

} // namespace Faelligkeit
