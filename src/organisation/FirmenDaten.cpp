/*
 * Maps a Firma onto the columns of FirmenstammExtern and reads back the organisation's bank
 * accounts. spaltenBinden is shared by insert and update, so both write the same columns with the
 * same NULL rules. Erstellen draws the new key from a number range inside a transaction. Aendern
 * guards its update with the change stamp, and Konten runs a plain select. The two commission
 * helpers convert between typed text and a double with German number formatting, so that what the
 * window shows can be read back by ProvisionssatzLesen.
 */
#include "FirmenDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "Transaktion.h"

#include <QLocale>
#include <QVariant>

namespace FirmenDaten {

namespace {

// Gives SQL NULL instead of "" or 0, so columns without a value stay NULL rather than holding an
// empty text or a zero key.
QVariant nullWennLeer(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }
QVariant nullWennNull(int id) { return id == 0 ? QVariant() : QVariant(id); }

void spaltenBinden(Abfrage &a, const Firma &f)
{
    // Only salutation, industry, tax numbers, lock date and logo become NULL when empty. All other
    // texts are stored as given, empty strings included.
    a.binde(QStringLiteral("prmAnredeID"), nullWennNull(f.anredeId))
        .binde(QStringLiteral("prmBranchenID"), nullWennNull(f.branchenId))
        .binde(QStringLiteral("prmName"), f.name)
        .binde(QStringLiteral("prmStrasse"), f.strasse)
        .binde(QStringLiteral("prmRegion"), f.region)
        .binde(QStringLiteral("prmPlz"), f.plz)
        .binde(QStringLiteral("prmOrt"), f.ort)
        .binde(QStringLiteral("prmLand"), f.land)
        .binde(QStringLiteral("prmPostfach"), f.postfach)
        .binde(QStringLiteral("prmTelefon"), f.telefon)
        .binde(QStringLiteral("prmTelefax"), f.telefax)
        .binde(QStringLiteral("prmEmail"), f.email)
        .binde(QStringLiteral("prmInternet"), f.internet)
        .binde(QStringLiteral("prmSteuerNr"), nullWennLeer(f.steuerNr))
        .binde(QStringLiteral("prmUStNr"), nullWennLeer(f.ustNr))
        .binde(QStringLiteral("prmSepaID"), f.sepaId)
        .binde(QStringLiteral("prmProvJahr"), f.provJahr)
        .binde(QStringLiteral("prmProvVorjahr"), f.provVorjahr)
        .binde(QStringLiteral("prmSperreJN"), f.sperre)
        .binde(QStringLiteral("prmDatumSperre"), f.datumSperre.isValid() ? QVariant(f.datumSperre) : QVariant())
        .binde(QStringLiteral("prmBemerkungen"), f.bemerkungen)
        .binde(QStringLiteral("prmLogo"), nullWennLeer(f.logo));
    // The stamp parameters come last so that both statements, which name them, are fully bound
    // before execution.
    StempelBinden(a);
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze) { datensaetze.oeffnenGespeichert(QStringLiteral("qryFirmenstammExtern")); }

int Erstellen(const Firma &firma)
{
    // Draw and insert stand or fall together: a refused row gives its number back.
    Datenbank db = DatenbankOeffnen();
    // The transaction covers both the number draw and the insert.
    Transaktion t(db);
    const int id = NummernKreisHolen(QStringLiteral("FirmenstammIntern"), 1);
    Abfrage a(db, QStringLiteral(
        "INSERT INTO FirmenstammExtern (FirmenID, AnredeID, BranchenID, Name, Strasse, Region, plz, Ort, Land, "
        "Postfach, Telefon, Telefax, Email, Internet, SteuerNr, UStNr, SepaID, ProvJahr, ProvVorjahr, SperreJN, "
        "DatumSperre, Bemerkungen, logo, DatumAnlage, Anwender) VALUES (:prmFirmenID, :prmAnredeID, :prmBranchenID, "
        ":prmName, :prmStrasse, :prmRegion, :prmPlz, :prmOrt, :prmLand, :prmPostfach, :prmTelefon, :prmTelefax, "
        ":prmEmail, :prmInternet, :prmSteuerNr, :prmUStNr, :prmSepaID, :prmProvJahr, :prmProvVorjahr, :prmSperreJN, "
        ":prmDatumSperre, :prmBemerkungen, :prmLogo, :prmJetzt, :prmAnwender)"));
    // The key is bound explicitly from the drawn number, so the table does not generate it.
    a.binde(QStringLiteral("prmFirmenID"), id);
    spaltenBinden(a, firma);
    a.ausfuehren();
    // Commit is reached only when ausfuehren did not throw, so a failed insert never commits the
    // drawn number.
    t.commit();
    return id;
}

void Aendern(int firmenId, const Firma &firma, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral(
        "UPDATE FirmenstammExtern SET AnredeID = :prmAnredeID, BranchenID = :prmBranchenID, Name = :prmName, "
        "Strasse = :prmStrasse, Region = :prmRegion, plz = :prmPlz, Ort = :prmOrt, Land = :prmLand, "
        "Postfach = :prmPostfach, Telefon = :prmTelefon, Telefax = :prmTelefax, Email = :prmEmail, "
        "Internet = :prmInternet, SteuerNr = :prmSteuerNr, UStNr = :prmUStNr, SepaID = :prmSepaID, "
        "ProvJahr = :prmProvJahr, ProvVorjahr = :prmProvVorjahr, SperreJN = :prmSperreJN, "
        "DatumSperre = :prmDatumSperre, Bemerkungen = :prmBemerkungen, logo = :prmLogo, "
        "DatumAenderung = :prmJetzt, AenderungsAnwender = :prmAnwender, Satzversion = Satzversion + 1 "
        "WHERE FirmenID = :prmFirmenID AND Satzversion = :prmSatzversion"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId);
    spaltenBinden(a, firma);
    // The owning table, key column and key, plus the stamp read with the row, let
    // GezeigtenSatzAendern report 3021 for a vanished row and 3197 for a row changed since it was
    // read.
    GezeigtenSatzAendern(db, a, {QStringLiteral("FirmenstammExtern"), {{QStringLiteral("FirmenID"), firmenId}}, satzversion});
}

QList<FirmenKonto> Konten(int firmenId)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT BLZ, Bankname, BIC, IBAN, Konto, Kontoinhaber FROM FirmenstammBanken "
                                 "WHERE FirmenIDExtern = :prmFirmenID ORDER BY FirmenBankID"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId);
    QList<FirmenKonto> konten;
    while (a.naechste())
        konten.append({a.text(QStringLiteral("BLZ")), a.text(QStringLiteral("Bankname")), a.text(QStringLiteral("BIC")),
                       a.text(QStringLiteral("IBAN")), a.text(QStringLiteral("Konto")),
                       a.text(QStringLiteral("Kontoinhaber"))});
    return konten;
}

std::optional<double> ProvisionssatzLesen(const QString &text)
{
    // Surrounding blanks are removed first, so " 4.5 " is treated like "4.5".
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Every point becomes a comma before parsing. For example, "4.5" becomes "4,5", which the
    // German locale reads as 4.5.
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    QLocale deutsch(QLocale::German, QLocale::Germany);
    // Since every point has already turned into a comma, a text with both marks such as "1.000,5"
    // ends as "1,000,5" and is refused. "1.000" is read as 1,000, which is 1.
    deutsch.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double wert = deutsch.toDouble(t, &ok);
    // Any text the locale cannot parse, such as "abc" or "5 %", gives nullopt, which the window
    // reports as "keine Zahl".
    if (!ok)
        return std::nullopt;
    return wert;
}

// Always two decimals with a decimal comma. For example, 4.5 gives "4,50" and 0 gives "0,00", and
// ProvisionssatzLesen reads both back unchanged.
QString ProvisionssatzText(double satz) { return QLocale(QLocale::German, QLocale::Germany).toString(satz, 'f', 2); }

} // namespace FirmenDaten
