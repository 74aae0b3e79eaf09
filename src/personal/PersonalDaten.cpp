/*
 * Builds the staff table's insert and update from one column list, so the statements and the
 * binder cannot drift apart: liste expands a pattern for each column, and werteBinden binds the
 * matching "prm" parameters plus the organisation and the audit stamp. Reading uses a stored query
 * filtered by organisation. Conversion helpers turn the commission rate into text and back, and
 * reduce the bank code and bank name to their stored forms.
 */
#include "PersonalDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "Transaktion.h"

#include <QLocale>
#include <QRegularExpression>

namespace PersonalDaten {

namespace {

// The columns a save writes besides the key, the organisation and the audit
// columns, each bound as the parameter of the same name with "prm" ahead.
const QStringList Spalten{
    QStringLiteral("AnredeID"), QStringLiteral("Name"),     QStringLiteral("Vorname"),  QStringLiteral("Strasse"),
    QStringLiteral("Region"),   QStringLiteral("Land"),     QStringLiteral("plz"),      QStringLiteral("Ort"),
    QStringLiteral("Telefon"),  QStringLiteral("Telefax"),  QStringLiteral("Mobil"),    QStringLiteral("Email"),
    QStringLiteral("Internet"), QStringLiteral("BIC"),      QStringLiteral("BLZ"),      QStringLiteral("SperreJN"),
    QStringLiteral("DatumSperre"), QStringLiteral("Konto"), QStringLiteral("IBAN"),     QStringLiteral("Bemerkungen"),
    QStringLiteral("ProvJN"),   QStringLiteral("ProvSatz"), QStringLiteral("Bankname")};

// A column added to Spalten needs its binding here too, or the generated statement names a
// parameter that stays unbound. prmFirmenID is not in Spalten because each statement places it
// itself: the insert as a value, the update in its WHERE.
void werteBinden(Abfrage &a, const Personal &p)
{
    // An invalid datumSperre binds a null QVariant, so no date is stored. The bank code and bank
    // name pass through BlzWert and BanknameWert before binding.
    a.binde(QStringLiteral("prmAnredeID"), p.anredeId)
        .binde(QStringLiteral("prmName"), p.name)
        .binde(QStringLiteral("prmVorname"), p.vorname)
        .binde(QStringLiteral("prmStrasse"), p.strasse)
        .binde(QStringLiteral("prmRegion"), p.region)
        .binde(QStringLiteral("prmLand"), p.land)
        .binde(QStringLiteral("prmplz"), p.plz)
        .binde(QStringLiteral("prmOrt"), p.ort)
        .binde(QStringLiteral("prmTelefon"), p.telefon)
        .binde(QStringLiteral("prmTelefax"), p.telefax)
        .binde(QStringLiteral("prmMobil"), p.mobil)
        .binde(QStringLiteral("prmEmail"), p.email)
        .binde(QStringLiteral("prmInternet"), p.internet)
        .binde(QStringLiteral("prmBIC"), p.bic)
        .binde(QStringLiteral("prmBLZ"), BlzWert(p.blz))
        .binde(QStringLiteral("prmSperreJN"), p.sperreJN)
        .binde(QStringLiteral("prmDatumSperre"), p.datumSperre.isValid() ? QVariant(p.datumSperre) : QVariant())
        .binde(QStringLiteral("prmKonto"), p.konto)
        .binde(QStringLiteral("prmIBAN"), p.iban)
        .binde(QStringLiteral("prmBemerkungen"), p.bemerkungen)
        .binde(QStringLiteral("prmProvJN"), p.provJN)
        .binde(QStringLiteral("prmProvSatz"), p.provSatz)
        .binde(QStringLiteral("prmBankname"), BanknameWert(p.bankname))
        .binde(QStringLiteral("prmFirmenID"), p.firmenId);
    StempelBinden(a);
}

// The columns joined as `muster` gives each ("%S" stands for the name).
QString liste(const QString &muster)
{
    // Example: with muster "%S = :prm%S" the first two columns give "AnredeID = :prmAnredeID, Name
    // = :prmName", and the rest follow in Spalten order.
    QStringList teile;
    // The copy is needed because replace edits the string in place and muster is const.
    for (const QString &s : Spalten)
        teile << QString(muster).replace(QLatin1String("%S"), s);
    return teile.join(QStringLiteral(", "));
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze, int firmenId)
{
    // The stored query receives the organisation as prmFirmenID, so only that organisation's staff
    // are loaded.
    datensaetze.oeffnenGespeichert(QStringLiteral("qryprmPersonalstammExternAnzeigen"),
                                   {{QStringLiteral("prmFirmenID"), firmenId}});
}

int Erstellen(const Personal &p)
{
    // Draw and insert stand or fall together: a refused row (a postal code
    // the table does not know) gives its number back.
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    const int id = NummernKreisHolen(QStringLiteral("PersonalstammExtern"), 1);
    // Both lists come from Spalten in the same order, so the n-th value lands in the n-th column.
    const QString sql = QStringLiteral("INSERT INTO PersonalstammExtern (PersonalID, FirmenID, DatumAnlage, Anwender, ")
                        + liste(QStringLiteral("%S"))
                        + QStringLiteral(") VALUES (:prmPersonalID, :prmFirmenID, :prmJetzt, :prmAnwender, ")
                        + liste(QStringLiteral(":prm%S")) + QStringLiteral(")");
    Abfrage a(db, sql);
    werteBinden(a, p);
    a.binde(QStringLiteral("prmPersonalID"), id);
    a.ausfuehren();
    t.commit();
    return id;
}

void Aendern(int personalId, const Personal &p, const QVariant &satzversion)
{
    Datenbank db = DatenbankOeffnen();
    // FirmenID in the WHERE comes from p.firmenId, so a person is changed only within the
    // organisation the values name. The Satzversion condition makes a concurrent change match no
    // row.
    const QString sql = QStringLiteral("UPDATE PersonalstammExtern SET DatumAenderung = :prmJetzt, "
                                       "AenderungsAnwender = :prmAnwender, Satzversion = Satzversion + 1, ")
                        + liste(QStringLiteral("%S = :prm%S"))
                        + QStringLiteral(" WHERE FirmenID = :prmFirmenID AND PersonalID = :prmPersonalID "
                                         "AND Satzversion = :prmSatzversion");
    Abfrage a(db, sql);
    werteBinden(a, p);
    a.binde(QStringLiteral("prmPersonalID"), personalId);
    // The key handed over has two parts, organisation and number, matching the WHERE clause.
    GezeigtenSatzAendern(db, a, {QStringLiteral("PersonalstammExtern"),
                                 {{QStringLiteral("FirmenID"), p.firmenId}, {QStringLiteral("PersonalID"), personalId}},
                                 satzversion});
}

void Loeschen(int firmenId, int personalId)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM PersonalstammExtern WHERE FirmenID = :prmFirmenID "
                                 "AND PersonalID = :prmPersonalID"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId).binde(QStringLiteral("prmPersonalID"), personalId);
    AktuellenSatzAusfuehren(a);
}

std::optional<double> ProvSatzLesen(const QString &text)
{
    const QString t = text.trimmed();
    // An empty box means a rate of 0, not an invalid entry.
    if (t.isEmpty())
        return 0.0;
    // Accepts "12", "7,5", "7." and ",5". It rejects "1.000,5" and "1e3", so thousands separators
    // and exponents never reach the conversion.
    static const QRegularExpression zahl(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    if (!zahl.match(t).hasMatch())
        return std::nullopt;
    QString punkt = t;
    // The C locale reads only a point, so "7,5" becomes "7.5" and converts to 7.5.
    punkt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = QLocale::c().toDouble(punkt, &ok);
    if (!ok)
        return std::nullopt;
    return wert;
}

QString ProvSatzText(double satz)
{
    // The German locale writes a decimal comma. Without group separators, 1000 shows as "1000",
    // not "1.000", which ProvSatzLesen would reject on the next save.
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits in 'g' format: 7.5 gives "7,5" and 10 gives "10", with no
    // trailing zeros.
    return deutsch.toString(satz, 'g', 15);
}

QVariant BlzWert(const QString &blzText)
{
    // The cut comes before the trim: "12345678 Bankname" gives "12345678", and a box of blanks
    // gives a null value.
    const QString blz = blzText.left(8).trimmed();
    return blz.isEmpty() ? QVariant() : QVariant(blz);
}

QString BanknameWert(const QString &bankname) { return bankname.isEmpty() ? QStringLiteral("0") : bankname; }

} // namespace PersonalDaten
