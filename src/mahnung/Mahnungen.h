#pragma once

#include "Betrag.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Datenbank;

// The collection rows marked for a dunning letter, as the dunning overview
// lists them (stored query qryMahnungUebersicht: one row per returned
// collection of a member in a run).
//
//   QList<Mahnung> liste;
//   Datenbank db = DatenbankOeffnen(true);
//   MahnungenLesen(db, liste);     // throws DbFehler; `liste` keeps what was read
struct Mahnung
{
    qint64 mitgliederId = 0;
    qint64 firmenId = 0;                       // organisation of the run; 0 when unknown
    QString anrede;
    QString name1;                             // "Name, Vorname" as listed
    QString strasse, plz, ort, telefon, mobil;
    std::optional<Betrag> rueckbuchungsBetrag; // none when the row holds no amount
    QString stufe;                             // "Stufe 1" … "Stufe 3", "0" or empty
    std::optional<qint64> dtaIndex;            // run number
    QDate auftragsDatum;                       // the day the member was recorded
};

// Appends the rows of qryMahnungUebersicht to `ziel` in the query's order,
// one by one, so a failure part-way leaves the rows read before it. Throws
// DbFehler.
void MahnungenLesen(Datenbank &db, QList<Mahnung> &ziel);

// Whether run `lauf` was a SEPA run (its archive row says so). A run
// without an archive row counts as a DTAUS run. Throws DbFehler.
bool LaufIstSepa(Datenbank &db, qint64 lauf);

// The returned amount as the list shows it ("#,#0.00 €"): "1.234,50 €";
// empty when there is none.
QString MahnungsBetragText(const std::optional<Betrag> &betrag);
