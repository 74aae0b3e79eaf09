/*
 * Reads and writes the rows of FirmenstammBanken that belong to one organisation. Oeffnen loads
 * them into the window's record list. Hinzufuegen, Aendern and Loeschen each open their own
 * connection and run one parameterised statement. spaltenBinden binds the account columns and the
 * audit stamp, and is shared by insert and update so both write the same columns. Aendern guards
 * the update with the change stamp through GezeigtenSatzAendern.
 */
#include "FirmenBankenDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Satzstempel.h"

namespace FirmenBankenDaten {

namespace {

void spaltenBinden(Abfrage &a, const FirmenBankkonto &k)
{
    // Binds only the seven account parameters and the stamp parameters from StempelBinden; the
    // caller must bind the key or owner parameter itself.
    a.binde(QStringLiteral("prmStandardkontoJN"), k.standardkonto)
        .binde(QStringLiteral("prmBLZ"), k.blz)
        .binde(QStringLiteral("prmBankname"), k.bankname)
        .binde(QStringLiteral("prmBIC"), k.bic)
        .binde(QStringLiteral("prmKonto"), k.konto)
        .binde(QStringLiteral("prmKontoinhaber"), k.kontoinhaber)
        .binde(QStringLiteral("prmIBAN"), k.iban);
    StempelBinden(a);
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze, int firmenId)
{
    // Sorted by the key, which gives the oldest-first order that the header promises.
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM FirmenstammBanken WHERE FirmenIDExtern = :prmFirmenID "
                                       "ORDER BY FirmenBankID"),
                        {{QStringLiteral("prmFirmenID"), firmenId}});
}

int Hinzufuegen(int firmenId, const FirmenBankkonto &konto)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral(
        "INSERT INTO FirmenstammBanken (FirmenIDExtern, StandardkontoJN, BLZ, Bankname, BIC, Konto, Kontoinhaber, "
        "IBAN, DatumAnlage, Anwender) VALUES (:prmFirmenID, :prmStandardkontoJN, :prmBLZ, :prmBankname, :prmBIC, "
        ":prmKonto, :prmKontoinhaber, :prmIBAN, :prmJetzt, :prmAnwender)"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId);
    spaltenBinden(a, konto);
    a.ausfuehren();
    // letzteId is read on the same connection db, straight after the insert, so it refers to this
    // statement's row.
    return int(db.letzteId());
}

void Aendern(int firmenBankId, const FirmenBankkonto &konto, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral(
        "UPDATE FirmenstammBanken SET StandardkontoJN = :prmStandardkontoJN, BLZ = :prmBLZ, Bankname = :prmBankname, "
        "BIC = :prmBIC, Konto = :prmKonto, Kontoinhaber = :prmKontoinhaber, IBAN = :prmIBAN, "
        "DatumAenderung = :prmJetzt, AenderungsAnwender = :prmAnwender, Satzversion = Satzversion + 1 "
        "WHERE FirmenBankID = :prmFirmenBankID AND Satzversion = :prmSatzversion"));
    a.binde(QStringLiteral("prmFirmenBankID"), firmenBankId);
    spaltenBinden(a, konto);
    // The table, the key column with its value, and the stamp read with the row are what
    // GezeigtenSatzAendern needs to tell a vanished row (3021) from one changed since it was read
    // (3197).
    GezeigtenSatzAendern(db, a, {QStringLiteral("FirmenstammBanken"), {{QStringLiteral("FirmenBankID"), firmenBankId}},
                                 satzversion});
}

void Loeschen(int firmenBankId)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM FirmenstammBanken WHERE FirmenBankID = :prmFirmenBankID"));
    a.binde(QStringLiteral("prmFirmenBankID"), firmenBankId);
    // The delete goes through AktuellenSatzAusfuehren, which per the header turns a missing
    // account into DbFehler 3021.
    AktuellenSatzAusfuehren(a);
}

} // namespace FirmenBankenDaten
