#include "Berichtskatalog.h"

#include <QHash>

namespace Berichtskatalog {

namespace {

QString p(const char *name) { return QString::fromLatin1(name); }

const QHash<QString, QString> &abfragen()
{
    static const QHash<QString, QString> a{
        {p("rptMitglieder"), p("qryrptMitgliederAnzeigen")},
        {p("rptMitgliederPersonalAktive"), p("qryrptMitgliederAnzeigenPersonalAktive")},
        {p("rptMitgliederAuswahlStornos"), p("qryrptMitgliederAuswahlAnzeigenStornos")},
        {p("rptChefUebersicht"), p("qryrptChefUebersicht")},
        {p("rptProvUebersicht"), p("qryrptChefUebersicht")},
        {p("rptProvUebersichtFirma"), p("qryrptChefUebersichtProvP")},
        {p("rptMahnungUebersicht"), p("qryMahnungUebersicht")},
        {p("rptDTAListe"), p("qryrptDTAListe")},
        {p("rptBegleitzettel"), p("qryrptDTABegleitzettel")},
        {p("rptBegleitzettelSEPA"), p("qryrptSEPABegleitzettel")},
    };
    return a;
}

QVariant stern(bool alle, const QVariant &wert) { return alle ? QVariant(QStringLiteral("*")) : wert; }

// The member list: all members of one organisation.
Berichtsbeschreibung mitglieder()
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

bool bekannt(const QString &bericht) { return abfragen().contains(bericht); }

QString abfrage(const QString &bericht) { return abfragen().value(bericht); }

QVariantMap parameter(const Berichtsargumente &a)
{
    const QString q = abfrage(a.bericht);
    if (q == p("qryrptMitgliederAnzeigen"))
        return {{p("prmFirmenID"), a.firmenId}};
    if (q == p("qryrptMitgliederAnzeigenPersonalAktive"))
        return {{p("prmFirmenID"), a.firmenId},
                {p("prmPersonalID"), stern(a.personalId == 0, a.personalId)},
                {p("prmDatumVon"), a.datumVon.date()},
                {p("prmDatumBis"), a.datumBis.date()}};
    if (q == p("qryrptMitgliederAuswahlAnzeigenStornos"))
        return {{p("prmFirmenID"), a.firmenId},
                {p("prmPersonalID"), stern(a.personalId == 0, a.personalId)},
                {p("prmJahr"), stern(a.jahr <= 0, a.jahr)},
                {p("prmMonat"), stern(a.monat >= 13, a.monat)}};
    if (q == p("qryMahnungUebersicht") || q.isEmpty())
        return {};
    return {{p("prmDTAIndex"), a.dtaIndex}};
}

std::optional<Berichtsbeschreibung> beschreibung(const QString &bericht)
{
    if (bericht == p("rptMitglieder"))
        return mitglieder();
    return std::nullopt;
}

} // namespace Berichtskatalog
