#pragma once

#include "Einzugskandidaten.h"
#include "SepaDokument.h"

#include <QList>
#include <QSet>
#include <QString>

class Datenbank;

// The check before a collection run: every marked member whose values would
// make the bank refuse the file, or debit a wrong amount, is listed with the
// field to fix, so the user corrects or unmarks the member before a file is
// written.

// What the run writes: a DTAUS file (account number and bank code) or a
// SEPA document of a format (IBAN, BIC and mandate).
struct Einzugsart
{
    enum Datei { Dtaus, Sepa };
    Datei datei = Sepa;
    SepaFormat format = SepaFormat::Aktuell;

    static Einzugsart dtaus() { return {Dtaus, SepaFormat::Aktuell}; }
    // A SEPA run in the format of the setting "SEPAFormat".
    static Einzugsart sepa() { return {Sepa, SEPAFormatEinstellung()}; }
    static Einzugsart sepa(SepaFormat format) { return {Sepa, format}; }
};

// One problem of one member; a member may have several.
struct Vorpruefungsfehler
{
    qint64 mitgliederId = 0;
    QString name;    // "Name, Vorname" of the member
    QString feld;    // the field to fix: "IBAN", "BIC", "Mandatsreferenz", ...
    QString text;    // what is wrong, for the user

    bool operator==(const Vorpruefungsfehler &) const = default;
};

namespace Vorpruefung {

// The fields the problems name.
inline const QString FeldIban = QStringLiteral("IBAN");
inline const QString FeldBic = QStringLiteral("BIC");
inline const QString FeldMandat = QStringLiteral("Mandatsreferenz");
inline const QString FeldMandatsdatum = QStringLiteral("Mandatsdatum");
inline const QString FeldBetrag = QStringLiteral("Betrag");
inline const QString FeldKontoinhaber = QStringLiteral("Kontoinhaber");
inline const QString FeldZweck = QStringLiteral("Verwendungszweck");
inline const QString FeldKonto = QStringLiteral("Konto");
inline const QString FeldBlz = QStringLiteral("BLZ");
inline const QString FeldFaelligkeit = QStringLiteral("Fälligkeit");

// The member's own values, without the database: bank account and mandate
// of the run's kind, amount, account holder (the payer's name in the file)
// and, for SEPA, texts the document would cut. In field order.
QList<Vorpruefungsfehler> KandidatPruefen(const Kandidat &k, const Einzugsart &art);

// The due date a collection of the member now writes: the member's due date
// plus its interval.
QDate NeueFaelligkeit(const Kandidat &k);

// The members among `kandidaten` already collected for the due date a
// collection of them would now write (NeueFaelligkeit): they have a payment
// row for that due date that did not come back from the bank. A returned
// debit (RueckbuchungJN) is no collection: its fee may be collected again
// for the same due date, and a row written for it then counts again.
//  - `art` empty (the check before a run): closed rows (erledigt) of any kind.
//  - `art` a kind code (a run's own check, inside its transaction): every
//    row of that kind, open or closed, exactly the rows the database's
//    unique index on member, due date and kind counts, so a run skips a
//    member before the database would refuse its row.
// One statement per due date. Throws DbFehler.
QSet<qint64> Eingezogene(Datenbank &db, const QList<Kandidat> &kandidaten, const QString &art = {});

// Whether the member is already collected for the due date a collection now
// would write (see Eingezogene). Throws DbFehler.
bool BereitsEingezogen(Datenbank &db, const Kandidat &k);

// Every problem of the marked members, member after member in the order
// given: KandidatPruefen, then a collection already made for the due date.
// Throws DbFehler.
QList<Vorpruefungsfehler> Pruefen(Datenbank &db, const QList<Kandidat> &markiert, const Einzugsart &art);

} // namespace Vorpruefung
