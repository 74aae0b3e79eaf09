#include "Berichtslayouts.h"

namespace Berichtslayouts {

namespace {

QString p(const char *name) { return QString::fromLatin1(name); }

// The members to be dunned with address, both phone numbers and the
// returned amount. Ten columns do not fit across a portrait page without
// cutting street names and phone numbers, so the list is printed across a
// landscape sheet: 252 mm between the margins, each column as wide as its
// label or a long value of its field. Both phone numbers stand together and
// the amount at the right edge, where a reader of a business list looks
// for it.
Berichtsbeschreibung mahnungsliste()
{
    Berichtsbeschreibung b;
    b.name = p("rptMahnungUebersicht");
    b.titel = QStringLiteral("Mahnungs-Übersicht");
    b.seite = Seitenmass::querformat();
    b.spalten = {
        {p("MitgliederID"), QStringLiteral("Mitglieds Nr.:"), 180, Format::Text, Ausrichtung::Rechts},
        {p("Anrede"), QStringLiteral("Anrede:"), 150},
        {p("Name"), QStringLiteral("Name:"), 350},
        {p("Strasse"), QStringLiteral("Strasse:"), 420},
        {p("PLZ"), QStringLiteral("PLZ:"), 120},
        {p("Ort"), QStringLiteral("Ort:"), 300},
        {p("Telefon"), QStringLiteral("Telefon:"), 260},
        {p("Mobil"), QStringLiteral("Mobil:"), 260},
        {p("AuftragsDatum"), QStringLiteral("Auftragsdatum:"), 280, Format::Datum, Ausrichtung::Rechts},
        {p("RueckbuchungsBetrag"), QStringLiteral("Betrag:"), 200, Format::Betrag},
    };
    return b;
}

} // namespace

std::optional<Berichtsbeschreibung> mahnung(const QString &bericht)
{
    if (bericht == p("rptMahnungUebersicht"))
        return mahnungsliste();
    return std::nullopt;
}

} // namespace Berichtslayouts
