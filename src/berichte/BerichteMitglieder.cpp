#include "Berichtslayouts.h"

namespace Berichtslayouts {

namespace {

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
        {p("Name"), QStringLiteral("Name:"), 280},
        {p("Strasse"), QStringLiteral("Strasse:"), 410},
        {p("PLZ"), QStringLiteral("PLZ:"), 130},
        {p("Ort"), QStringLiteral("Ort:"), 280},
        {p("MitgliedSeit"), QStringLiteral("Mitglied seit:"), 200, Format::Datum, Ausrichtung::Rechts},
    };
    b.anzahlText = QStringLiteral("Anzahl Mitglieder:");
    return b;
}

} // namespace

std::optional<Berichtsbeschreibung> mitglieder(const QString &bericht)
{
    if (bericht == p("rptMitglieder"))
        return mitgliederliste();
    return std::nullopt;
}

} // namespace Berichtslayouts
