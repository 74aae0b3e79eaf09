/*
 * Describes four commission reports, looked up by name through provision. The active-members list
 * fills its header and its commission total in a beschriften step at print time, taking the
 * commission from AktiveMitglieder for each row's amount and rate. The overview by rate groups on
 * ProvSatz, and the commission statement groups on staff member and rate, in one column set for
 * the staff members and a wider one for the organisation.
 */
#include "AktiveMitglieder.h"
#include "Berichtsdaten.h"
#include "Berichtsformat.h"
#include "Berichtslayouts.h"

#include <QDate>
#include <QLocale>

namespace Berichtslayouts {

namespace {

// Turns an ASCII name into a QString for the comparisons and field names below.
QString p(const char *name) { return QString::fromLatin1(name); }

// A value formatted as a date by Berichtsformat.
QString datumText(const QVariant &wert) { return Berichtsformat::text(wert, Format::Datum); }

// The first row's value of a field, as text.
QString ersteZeile(const Berichtsdaten &d, const char *feld) { return d.wert(0, d.spalte(p(feld))).toString(); }

// The members one staff member (or all) recruited in a period, with the sum
// of their annual amounts and the commission on them at each member's
// staff member's rate.
Berichtsbeschreibung personalAktive()
{
    Berichtsbeschreibung b;
    b.name = p("rptMitgliederPersonalAktive");
    b.titel = QStringLiteral("Mitgliederübersicht (Aktive)");
    // The two header lines are written by beschriften below.
    b.hoehen.berichtskopf = 200;   // title and two lines
    // Ten columns: A4 landscape, 252 mm between the margins; salutation and
    // name share "Name:".
    b.seite = Seitenmass::querformat();
    // The ten widths add up to 2520, the figure of the 252 mm between the margins.
    b.spalten = {
        {p("MitgliederID"), QStringLiteral("Mitglieds Nr"), 200, Format::Text, Ausrichtung::Rechts},
        {p("Anrede"), QStringLiteral("Name:"), 150},
        {p("Name"), QString(), 300},
        {p("Strasse"), QStringLiteral("Strasse:"), 400},
        {p("PLZ"), QStringLiteral("PLZ:"), 130},
        {p("Ort"), QStringLiteral("Ort:"), 330},
        {p("MitgliedSeit"), QStringLiteral("Mitglied seit:"), 220, Format::Datum, Ausrichtung::Rechts},
        {p("Betrag"), QStringLiteral("Betrag"), 230, Format::Betrag},
        {p("Einzugsbezeichnung"), QStringLiteral("Einzugszeitraum:"), 320},
        {p("NaechsteFaelligkeit"), QStringLiteral("Nächste Fälligkeit:"), 240, Format::Datum, Ausrichtung::Rechts},
    };
    // Order matters: beschriften writes the commission into berichtsfusszeilen[1].summen[0], so
    // the Provision line must stay second with its Betrag sum first. Its Betrag() is overwritten
    // on each print; the total line carries std::nullopt there.
    b.berichtsfusszeilen = {
        {QStringLiteral("Gesamtbetrag:"), {{p("Betrag"), {}, Format::Betrag, std::nullopt, QStringLiteral(" €")}}},
        {QStringLiteral("Provision:"), {{p("Betrag"), {}, Format::Betrag, Betrag(), QStringLiteral(" €")}}},
    };
    // Runs at print time with the report parameters and the data, so header and commission follow
    // the rows actually read.
    b.beschriften = [](Berichtsbeschreibung &b, const QVariantMap &parameter, const Berichtsdaten &d) {
        b.kopfzeilen = {QStringLiteral("Mitarbeiter: ") + ersteZeile(d, "PersonalName") + QStringLiteral(", ")
                            + ersteZeile(d, "PersonalVorname"),
                        QStringLiteral("Zeitraum: ") + datumText(parameter.value(p("prmDatumVon"))) + QStringLiteral(" - ")
                            + datumText(parameter.value(p("prmDatumBis")))};
        // Each member earns its own staff member's rate, as in the window.
        const int betrag = d.spalte(p("Betrag"));
        const int satz = d.spalte(p("ProvSatz"));
        // One Posten per row, holding its amount and its own ProvSatz, so rows with different
        // rates are reckoned apart rather than at one rate.
        QList<AktiveMitglieder::Posten> posten;
        for (qsizetype z = 0; z < d.anzahl(); ++z)
            posten.append({Berichtsformat::betrag(d.wert(z, betrag), Format::Betrag), d.wert(z, satz).toDouble()});
        // Only the provision of the result is used; the amount total is summed by the footer
        // itself.
        b.berichtsfusszeilen[1].summen[0].wert = AktiveMitglieder::berechnen(posten).provision;
    };
    return b;
}

// The collections of a run by commission rate, with the commission on each
// rate's sum.
Berichtsbeschreibung chefUebersicht()
{
    Berichtsbeschreibung b;
    b.name = p("rptChefUebersicht");
    b.titel = QStringLiteral("Chefübersicht");
    b.hoehen.seitenkopf = 0;   // the column titles stand in each group's header
    b.hoehen.spaltentitel = 55;
    // The three widths add up to 1650, the same total as both column sets of provUebersicht.
    b.spalten = {
        {p("AuftragsNr"), QStringLiteral("Nr."), 200, Format::Text, Ausrichtung::Rechts},
        {p("Name1"), QStringLiteral("Name"), 1100},
        {p("Buchungsbetrag"), QStringLiteral("Umsatz €"), 350, Format::Betrag},
    };
    // kopfText and the second footer text carry the placeholder {ProvSatz}, the field the group is
    // formed on.
    Gruppe satz;
    satz.felder = {p("ProvSatz")};
    satz.kopfText = QStringLiteral("Provisionssatz: {ProvSatz} %");
    satz.spaltentitel = true;
    satz.wiederholen = true;
    satz.fusszeilen = {
        {QStringLiteral("Total:"), {{p("Buchungsbetrag")}}},
        {QStringLiteral("Provisionssatz: {ProvSatz} %"), {{p("BetragProv"), p("Buchungsbetrag")}}},
    };
    b.gruppen = {satz};
    // The report footer repeats the group footer's two sums over the whole report.
    b.berichtsfusszeilen = {
        {QStringLiteral("Summe der Beiträge:"), {{p("Buchungsbetrag")}}},
        {QStringLiteral("Gesamtverprovisioniert:"), {{p("BetragProv"), p("Buchungsbetrag")}}},
    };
    b.beschriften = [](Berichtsbeschreibung &b, const QVariantMap &, const Berichtsdaten &d) {
        // AusF is read from row 0 only.
        const QVariant ausf = d.wert(0, d.spalte(p("AusF")));
        const QString monat = datumText(ausf);
        // When date formatting gives empty text for AusF, its raw value is shown instead.
        b.kopfzeilen = {QStringLiteral("Abrechnungsmonat: ") + (monat.isEmpty() ? ausf.toString() : monat)};
    };
    return b;
}

// The collections of a run per staff member and rate: what each staff
// member earns and, for the organisation, what remains.
Berichtsbeschreibung provUebersicht(bool firma)
{
    Berichtsbeschreibung b;
    // The flag selects the report name, the subtitle, the column set and the footers; the group
    // and its header are the same for both.
    b.name = firma ? p("rptProvUebersichtFirma") : p("rptProvUebersicht");
    b.titel = QStringLiteral("Provisionsabrechnung");
    b.untertitel = firma ? QStringLiteral("für die Firma") : QStringLiteral("für Mitarbeiter");
    b.hoehen.seitenkopf = 0;
    b.hoehen.spaltentitel = 55;
    // Shared by the group footers and the report footers, so both sum the same fields.
    const Summenfeld gebucht{p("Buchungsbetrag")};
    const Summenfeld provision{p("BetragProvP")};
    const Summenfeld rest{p("Diff")};
    Gruppe mitarbeiter;
    // The group is formed on the staff member and the rate together, so one staff member at two
    // rates gives two groups.
    mitarbeiter.felder = {p("NameP"), p("ProvSatzP")};
    mitarbeiter.kopfText = QStringLiteral("Mitarbeiter: {NameP}     Provisionssatz: {ProvSatzP} %");
    mitarbeiter.spaltentitel = true;
    mitarbeiter.wiederholen = true;
    if (firma) {
        // Five columns adding up to 1650; the organisation's version adds the Diff column and
        // narrows the others to make room.
        b.spalten = {
            {p("AuftragsNr"), QStringLiteral("Nr."), 170, Format::Text, Ausrichtung::Rechts},
            {p("Name1"), QStringLiteral("Name"), 580},
            {p("Buchungsbetrag"), QStringLiteral("Gebucht €"), 300, Format::Betrag},
            {p("BetragProvP"), QStringLiteral("Provision €"), 300, Format::Betrag},
            {p("Diff"), QStringLiteral("Restbetrag €"), 300, Format::Betrag},
        };
        // One footer line holds all three sums side by side.
        mitarbeiter.fusszeilen = {{QStringLiteral("Total:"), {gebucht, provision, rest}}};
        b.berichtsfusszeilen = {{QStringLiteral("Total:"), {gebucht, provision, rest}}};
    } else {
        b.spalten = {
            {p("AuftragsNr"), QStringLiteral("Nr."), 200, Format::Text, Ausrichtung::Rechts},
            {p("Name1"), QStringLiteral("Name"), 750},
            {p("Buchungsbetrag"), QStringLiteral("Gebucht €"), 350, Format::Betrag},
            {p("BetragProvP"), QStringLiteral("Provision €"), 350, Format::Betrag},
        };
        // Without the Diff column the sums go on two lines: bookings first, then the commission
        // under the group's rate.
        mitarbeiter.fusszeilen = {{QStringLiteral("Total:"), {gebucht}},
                                  {QStringLiteral("Provisionssatz: {ProvSatzP} %"), {provision}}};
        b.berichtsfusszeilen = {{QStringLiteral("Summe der Beiträge:"), {gebucht}},
                                {QStringLiteral("Gesamtverprovisioniert:"), {provision}}};
    }
    b.gruppen = {mitarbeiter};
    return b;
}

} // namespace

// Two names share one builder and differ only in its flag; any other name gives std::nullopt.
std::optional<Berichtsbeschreibung> provision(const QString &bericht)
{
    if (bericht == p("rptMitgliederPersonalAktive"))
        return personalAktive();
    if (bericht == p("rptChefUebersicht"))
        return chefUebersicht();
    if (bericht == p("rptProvUebersicht"))
        return provUebersicht(false);
    if (bericht == p("rptProvUebersichtFirma"))
        return provUebersicht(true);
    return std::nullopt;
}

} // namespace Berichtslayouts
