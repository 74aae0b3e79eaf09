/*
 * Runs the SQL for the bank-code table BLZ: a list sorted by key for a Datensatzliste, a count, an
 * insert and an update guarded by Satzversion. The insert and the update bind their values through
 * bankBinden. Anzahl, Hinzufuegen and Aendern each open their own connection with
 * DatenbankOeffnen.
 */
#include "BlzDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Satzstempel.h"

namespace BlzDaten {

namespace {

void bankBinden(Abfrage &a, const Bank &bank)
{
    a.binde(QStringLiteral("prmBLZ"), bank.blz)
        .binde(QStringLiteral("prmName"), bank.name)
        .binde(QStringLiteral("prmPlz"), bank.plz)
        .binde(QStringLiteral("prmOrt"), bank.ort)
        .binde(QStringLiteral("prmBIC"), bank.bic)
        .binde(QStringLiteral("prmPAN"), bank.pan);
    // Both statements also name :prmAnwender and :prmJetzt, which the six binds above do not set;
    // StempelBinden runs last for each statement.
    StempelBinden(a);
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze)
{
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM BLZ ORDER BY BLZID"));
}

qint64 Anzahl()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT count(*) FROM BLZ"));
    // An empty result yields 0 instead of failing.
    return a.naechste() ? a.wert(0).toLongLong() : 0;
}

qint64 Hinzufuegen(const Bank &bank)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("INSERT INTO BLZ (BLZ, Name, plz, Ort, BIC, PAN, Anwender, DatumAnlage) "
                                 "VALUES (:prmBLZ, :prmName, :prmPlz, :prmOrt, :prmBIC, :prmPAN, "
                                 ":prmAnwender, :prmJetzt)"));
    bankBinden(a, bank);
    a.ausfuehren();
    // letzteId is read on the same connection, right after the insert.
    return db.letzteId();
}

void Aendern(qint64 blzId, const Bank &bank, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("UPDATE BLZ SET BLZ = :prmBLZ, Name = :prmName, plz = :prmPlz, Ort = :prmOrt, "
                                 "BIC = :prmBIC, PAN = :prmPAN, AenderungsAnwender = :prmAnwender, "
                                 "DatumAenderung = :prmJetzt, Satzversion = Satzversion + 1 "
                                 "WHERE BLZID = :prmBLZID AND Satzversion = :prmSatzversion"));
    bankBinden(a, bank);
    a.binde(QStringLiteral("prmBLZID"), blzId);
    // The WHERE clause matches only while Satzversion still equals the stamp read with the row,
    // and the SET raises it by one. A second write with the same stamp therefore finds no row.
    // :prmSatzversion is not bound here; it goes to GezeigtenSatzAendern together with the table
    // name and key.
    GezeigtenSatzAendern(db, a, {QStringLiteral("BLZ"), {{QStringLiteral("BLZID"), blzId}}, satzversion});
}

} // namespace BlzDaten
