#pragma once

#include "Betrag.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Datenbank;

// The members due for collection in a chosen period: the candidates of the
// member accounts window and the source of its collection runs.

// What the window chose: organisation, the year and month of the due date
// ("*" for any), debit-order members or direct-debit members, and the
// collection interval (EinzugsID).
struct Einzugsauswahl
{
    int firmenId = 0;
    QString jahr = QStringLiteral("*");
    QString monat = QStringLiteral("*");
    bool abbuchung = false;
    int einzugsId = 0;
};

// One candidate as the stored query qryprmMitgliederStatistik_AP delivers it.
struct Kandidat
{
    qint64 mitgliederId = 0;          // also the order number of the list
    QDate auftragsDatum;              // the day the member was recorded
    QDate einzugsdatum;
    QString anrede, name, vorname, plz, ort;
    bool erstAbbuchung = false;       // yes once the first collection was made
    Betrag bearbeitungsbetrag;
    Betrag mitgliedsbetrag;           // the monthly fee
    int intervall = 0;                // months per collection
    bool ohneIntervall = false;       // the mandate type has no interval
    QString iban, bic;
    int status = 0;
    QDate naechsteFaelligkeit;
    QString kontoinhaber, konto, blz, bankname;
    QString verw1, verw2;
    QStringList erw;                  // Erw1 … Erw6
    QString sepaZweck, mandatsId;
    QDate ausgestelltAm;
    QString sepaType;                 // the stored sequence type (FRST, RCUR, OOFF, FNAL)

    Betrag betrag() const;
};
// Lists of 100,000 candidates grow by moving their memory, not member by member.
Q_DECLARE_TYPEINFO(Kandidat, Q_RELOCATABLE_TYPE);

// The amount one run collects from a member: the monthly fee for the months
// of the interval, plus the processing fee while the first collection is
// still to come, rounded to whole cents (half a cent away from zero). This
// is the one rounding of a collection: the list, the payment row, the bank
// file, the archive's sums and everything read from the rows carry this
// amount, so ten fees of 8,333 € make 83,30 € everywhere.
Betrag Einzugsbetrag(int intervall, Betrag monatsbeitrag, Betrag bearbeitungsbetrag, bool erstAbbuchungErfolgt);

// The candidates of the choice in member-number order (states 10 to 30,
// monthly fee above 0). On the caller's connection; throws DbFehler.
// `sperren`: the members read stay locked until the caller's transaction
// ends, so a run on another workstation waits and then no longer finds them
// due (a collection run reads its members so).
QList<Kandidat> KandidatenLesen(Datenbank &db, const Einzugsauswahl &auswahl, bool sperren = false);

// A member a run seeks: its number and the position of its candidate in
// the caller's list, or -1 for a member sought without one.
struct GesuchtesMitglied
{
    qint64 id = 0;
    qsizetype platz = -1;
};

// The members of the choice among those of `gesucht` still due, read and
// locked as KandidatenLesen(…, true) reads them. `gesucht` is sorted by
// member number, each number once; the query's rows come in that order, so
// each row finds its member by a step forward (any other order is still
// found, by a search).
struct Kandidatenabgleich
{
    // By position in `gelistet`: the member is still due and its row holds
    // every value of the listed candidate, which stays valid as it is (its
    // texts shared, not read again). A run over 100,000 listed members so
    // checks each of them without building them again.
    QList<bool> unveraendert;
    // The members still due whose row changed since the list was read, or
    // that were sought without a listed candidate: read anew.
    QHash<qint64, Kandidat> neuGelesen;
    // Whether the choice has any candidate at all, sought or not.
    bool irgendeiner = false;
};
Kandidatenabgleich KandidatenAbgleichen(Datenbank &db, const Einzugsauswahl &auswahl,
                                        const QList<GesuchtesMitglied> &gesucht, const QList<Kandidat> &gelistet);
