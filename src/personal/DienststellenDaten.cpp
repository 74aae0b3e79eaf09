/*
 * Turns the offices window's values into statements against table Dienststellen. One local binder
 * fills the eleven text parameters and the audit stamp for both insert and update, and the caller
 * binds the key. Adding draws the number and inserts inside one transaction. Changing passes the
 * version read with the row to GezeigtenSatzAendern, and deleting runs through
 * AktuellenSatzAusfuehren.
 */
#include "DienststellenDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "Transaktion.h"

namespace DienststellenDaten {

namespace {

// Binds what insert and update share. The key, and for an update the version, are not bound here,
// so each caller binds them itself after this call.
void werteBinden(Abfrage &a, const Dienststelle &d)
{
    a.binde(QStringLiteral("prmDienststelle"), d.dienststelle)
        .binde(QStringLiteral("prmStrasse"), d.strasse)
        .binde(QStringLiteral("prmRegion"), d.region)
        .binde(QStringLiteral("prmplz"), d.plz)
        .binde(QStringLiteral("prmOrt"), d.ort)
        .binde(QStringLiteral("prmTelefon"), d.telefon)
        .binde(QStringLiteral("prmTelefax"), d.telefax)
        .binde(QStringLiteral("prmTelefon1"), d.telefon1)
        .binde(QStringLiteral("prmTelefax1"), d.telefax1)
        .binde(QStringLiteral("prmEmail"), d.email)
        .binde(QStringLiteral("prmInternet"), d.internet);
    // StempelBinden adds the audit parameters both statements name besides the eleven values.
    StempelBinden(a);
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze)
{
    // Sorted by the key, so browsing the window steps through the offices in number order.
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM Dienststellen ORDER BY DienststelleID"));
}

int Hinzufuegen(const Dienststelle &d)
{
    // Draw and insert stand or fall together: a refused row gives its number back.
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    const int id = NummernKreisHolen(QStringLiteral("Dien"), 1);
    Abfrage a(db, QStringLiteral(
                      "INSERT INTO Dienststellen (DienststelleID, Dienststelle, DatumAnlage, Anwender, Strasse, Region, "
                      "plz, Ort, Telefon, Telefax, Telefon1, Telefax1, Email, Internet) "
                      "VALUES (:prmDienststelleID, :prmDienststelle, :prmJetzt, :prmAnwender, :prmStrasse, :prmRegion, "
                      ":prmplz, :prmOrt, :prmTelefon, :prmTelefax, :prmTelefon1, :prmTelefax1, :prmEmail, :prmInternet)"));
    werteBinden(a, d);
    // Bound after werteBinden because the shared binder leaves the key out.
    a.binde(QStringLiteral("prmDienststelleID"), id);
    a.ausfuehren();
    // Reached only when ausfuehren did not throw; an exception leaves t uncommitted.
    t.commit();
    return id;
}

void Aendern(int dienststelleId, const Dienststelle &d, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    // The row matches only while Satzversion still holds the value read with it, and each
    // successful write raises it by one. Example: two windows both read version 4; the first write
    // sets 5, and the second then matches no row.
    Abfrage a(db, QStringLiteral(
                      "UPDATE Dienststellen SET Dienststelle = :prmDienststelle, DatumAenderung = :prmJetzt, "
                      "AenderungsAnwender = :prmAnwender, Strasse = :prmStrasse, Region = :prmRegion, plz = :prmplz, "
                      "Ort = :prmOrt, Telefon = :prmTelefon, Telefax = :prmTelefax, Telefon1 = :prmTelefon1, "
                      "Telefax1 = :prmTelefax1, Email = :prmEmail, Internet = :prmInternet, "
                      "Satzversion = Satzversion + 1 "
                      "WHERE DienststelleID = :prmDienststelleID AND Satzversion = :prmSatzversion"));
    werteBinden(a, d);
    a.binde(QStringLiteral("prmDienststelleID"), dienststelleId);
    // Gets the table, the key column with its value and the read version, so a row changed since
    // can be told apart from one that is missing.
    GezeigtenSatzAendern(db, a, {QStringLiteral("Dienststellen"), {{QStringLiteral("DienststelleID"), dienststelleId}},
                                 satzversion});
}

void Loeschen(int dienststelleId)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM Dienststellen WHERE DienststelleID = :prmDienststelleID"));
    a.binde(QStringLiteral("prmDienststelleID"), dienststelleId);
    // Per the header, this reports 3021 for a row already gone and 3200 while members still work
    // in the office.
    AktuellenSatzAusfuehren(a);
}

} // namespace DienststellenDaten
