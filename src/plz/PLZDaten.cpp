/*
 * Reads and writes the rows of table PLZ for the postal-code window. Oeffnen loads every row into
 * the caller's Datensatzliste. Hinzufuegen and Aendern each open their own connection and bind the
 * form's values through bindeFelder, so the insert and the update fill the same columns in the
 * same way. Aendern runs a usage check and then the versioned update inside one transaction, and
 * commits only when both pass.
 */
#include "PLZDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Satzstempel.h"
#include "Transaktion.h"

namespace PLZDaten {

namespace {

// The country the window writes for every row.
constexpr int Deutschland = 3;

// Binds the parameters shared by the insert and the update, and always writes country Deutschland
// whatever the form holds. Both statements also name :prmJetzt and :prmAnwender, which are not
// bound here by name; StempelBinden is called afterwards on the same query.
void bindeFelder(Abfrage &a, const Felder &felder)
{
    a.binde(QStringLiteral("prmPLZ"), felder.plz)
        .binde(QStringLiteral("prmOrt"), felder.ort)
        .binde(QStringLiteral("prmVorwahl"), felder.vorwahl)
        .binde(QStringLiteral("prmLanderID"), Deutschland);
    StempelBinden(a);
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze)
{
    // Ordering by PLZID gives the record buttons a fixed order to walk through.
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM PLZ ORDER BY PLZID"));
}

qint64 Hinzufuegen(const Felder &felder)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("INSERT INTO PLZ (plz, Ort, vorwahl, landerid, DatumAnlage, Anwender) "
                                 "VALUES (:prmPLZ, :prmOrt, :prmVorwahl, :prmLanderID, :prmJetzt, :prmAnwender)"));
    bindeFelder(a, felder);
    a.ausfuehren();
    // The new key is read from the same connection right after the insert, before anything else
    // runs on it.
    return db.letzteId();
}

void Aendern(qint64 plzId, const Felder &felder, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    // The commit below is reached only when the check and the update both succeed; a throw from
    // either leaves before it.
    Transaktion t(db);

    // A staff member's postal code must stay a code of PLZ. The database
    // refuses such a change as well, but only as a missing parent row; asking
    // first names the real reason and the code concerned.
    Abfrage verwendet(db, QStringLiteral(
        "SELECT p.plz FROM PLZ p WHERE p.PLZID = :prmPLZID AND p.plz <> :prmPLZ "
        "AND EXISTS (SELECT 1 FROM PersonalstammExtern s WHERE s.plz = p.plz) "
        "AND NOT EXISTS (SELECT 1 FROM PLZ o WHERE o.plz = p.plz AND o.PLZID <> p.PLZID)"));
    // Example: row PLZID 7 holds "01067", which a staff member uses, and no other row has that
    // code. Changing it to "01069" returns a row and throws. Changing only the town returns
    // nothing, because the plz <> condition fails. If a second row also holds "01067", NOT EXISTS
    // fails and the change goes ahead.
    verwendet.binde(QStringLiteral("prmPLZID"), plzId).binde(QStringLiteral("prmPLZ"), felder.plz);
    if (verwendet.naechste())
        throw DbFehler(Fehlernummer::VerweisVorhanden,
                       QStringLiteral("Die Postleitzahl %1 wird im Personalstamm verwendet.")
                           .arg(verwendet.text(QStringLiteral("plz"))));

    // Because of the Satzversion condition, a row changed since it was read matches nothing. A
    // successful write increments the version.
    Abfrage a(db, QStringLiteral("UPDATE PLZ SET plz = :prmPLZ, Ort = :prmOrt, vorwahl = :prmVorwahl, "
                                 "landerid = :prmLanderID, DatumAenderung = :prmJetzt, "
                                 "AenderungsAnwender = :prmAnwender, Satzversion = Satzversion + 1 "
                                 "WHERE PLZID = :prmPLZID AND Satzversion = :prmSatzversion"));
    bindeFelder(a, felder);
    a.binde(QStringLiteral("prmPLZID"), plzId);
    // Passes the table, the key and the version read with the row, so a stale version can be
    // reported.
    GezeigtenSatzAendern(db, a, {QStringLiteral("PLZ"), {{QStringLiteral("PLZID"), plzId}}, satzversion});
    t.commit();
}

} // namespace PLZDaten
