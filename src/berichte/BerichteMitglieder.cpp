/*
 * Describes two member reports, looked up by name through mitglieder. The plain member list is
 * fixed; the list of cancelled members also carries a beschriften step that, at print time, writes
 * its three header lines from the report parameters and the first data row.
 */
#include "Berichtsdaten.h"
#include "Berichtslayouts.h"

#include <QLocale>

namespace Berichtslayouts {

namespace {

// Turns an ASCII name into a QString for the comparisons and field names below.
QString p(const char *name) { return QString::fromLatin1(name); }

// The member list: all members of one organisation.
Berichtsbeschreibung mitgliederliste()
{
    Berichtsbeschreibung b;
    b.name = p("rptMitglieder");
    b.titel = QStringLiteral("Mitgliederübersicht");
    // 165 mm between the margins.
    b.spalten = {
        {p("MitgliederID"), QStringLiteral("Mitglieds Nr.:"), 200, Format::Text, Ausrichtung::Rechts},
        {p("Anrede"), QStringLiteral("Anrede:"), 150},
        {p("Name"), QStringLiteral("Name:"), 265},
        {p("Strasse"), QStringLiteral("Strasse:"), 410},
        {p("PLZ"), QStringLiteral("PLZ:"), 130},
        {p("Ort"), QStringLiteral("Ort:"), 280},
        {p("MitgliedSeit"), QStringLiteral("Mitglied seit:"), 200, Format::Datum, Ausrichtung::Rechts},
    };
    b.anzahlText = QStringLiteral("Anzahl Mitglieder:");
    return b;
}

// The cancelled members one staff member recruited, by the year and month
// of their exit date. Twelve columns need the width of A4 landscape.
Berichtsbeschreibung stornoliste()
{
    Berichtsbeschreibung b;
    b.name = p("rptMitgliederAuswahlStornos");
    b.titel = QStringLiteral("Mitgliederliste (Storno's)");
    // The twelve column widths add up to 2520, the same figure as the 252 mm noted below.
    b.seite = Seitenmass::querformat();
    b.hoehen.berichtskopf = 240;   // title and three lines
    // 252 mm between the margins.
    b.spalten = {
        {p("MitgliederID"), QStringLiteral("Mitglieds Nr.:"), 180, Format::Text, Ausrichtung::Rechts},
        {p("Anrede"), QStringLiteral("Anrede:"), 150},
        {p("Name"), QStringLiteral("Name:"), 265},
        {p("Strasse"), QStringLiteral("Strasse:"), 285},
        {p("PLZ"), QStringLiteral("PLZ:"), 130},
        {p("Ort"), QStringLiteral("Ort:"), 210},
        {p("Austrittsdatum"), QStringLiteral("Austritt am:"), 210, Format::Datum, Ausrichtung::Rechts},
        {p("Telefon"), QStringLiteral("Telefon:"), 230},
        {p("BLZ"), QStringLiteral("BLZ:"), 180},
        {p("Bankname"), QStringLiteral("Bank:"), 240},
        {p("Konto"), QStringLiteral("Konto:"), 230},
        {p("Geburtsdatum"), QStringLiteral("Geboren am:"), 210, Format::Datum, Ausrichtung::Rechts},
    };
    b.anzahlText = QStringLiteral("Anzahl Mitglieder:");
    // The header lines depend on the data, so they are set on the description each time the report
    // is printed, not when it is built.
    b.beschriften = [](Berichtsbeschreibung &b, const QVariantMap &parameter, const Berichtsdaten &d) {
        // Every header value comes from row 0.
        const auto erste = [&d](const char *feld) { return d.wert(0, d.spalte(p(feld))); };
        // A list of all years or all months names that, not the first
        // row's year or month.
        const auto alle = [&parameter](const char *name) { return parameter.value(p(name)).toString() == p("*"); };
        // A month outside 1 to 12, such as 0 from a NULL, leaves the name empty, so the line reads
        // just "Monat: ".
        const int monat = erste("Monat").toInt();
        // Month 3, for example, gives "März" from the German locale.
        const QString monatsname = monat >= 1 && monat <= 12
                                       ? QLocale(QLocale::German, QLocale::Germany).standaloneMonthName(monat)
                                       : QString();
        // With prmJahr "*" the second line reads "Jahr: Alle Jahre"; with any other value it shows
        // the first row's Jahr.
        b.kopfzeilen = {
            QStringLiteral("Mitarbeiter: ") + erste("PersonalName").toString() + QStringLiteral(", ")
                + erste("PersonalVorname").toString(),
            QStringLiteral("Jahr: ") + (alle("prmJahr") ? QStringLiteral("Alle Jahre") : erste("Jahr").toString()),
            QStringLiteral("Monat: ") + (alle("prmMonat") ? QStringLiteral("Alle Monate") : monatsname),
        };
    };
    return b;
}

} // namespace

// Any other name gives std::nullopt.
std::optional<Berichtsbeschreibung> mitglieder(const QString &bericht)
{
    if (bericht == p("rptMitglieder"))
        return mitgliederliste();
    if (bericht == p("rptMitgliederAuswahlStornos"))
        return stornoliste();
    return std::nullopt;
}

} // namespace Berichtslayouts
