/*
 * Maps report names to stored queries and their parameters, finds a report's layout among the area
 * layout functions, and builds its pages. planen runs the steps in a fixed order: look up the
 * layout, build the parameters from the arguments, read the rows, let the layout's beschriften set
 * run-time texts from them, then plan the pages.
 */
#include "Berichtskatalog.h"
#include "Berichtslayouts.h"
#include "Seitenplan.h"

#include <QHash>

namespace Berichtskatalog {

namespace {

// Converts the ASCII names used as keys and query parameters.
QString p(const char *name) { return QString::fromLatin1(name); }

const QHash<QString, QString> &abfragen()
{
    // Several reports may read the same query, such as the two commission overviews.
    static const QHash<QString, QString> a{
        {p("rptMitglieder"), p("qryrptMitgliederAnzeigen")},
        {p("rptMitgliederPersonalAktive"), p("qryrptMitgliederAnzeigenPersonalAktive")},
        {p("rptMitgliederAuswahlStornos"), p("qryrptMitgliederAuswahlAnzeigenStornos")},
        {p("rptChefUebersicht"), p("qryrptChefUebersicht")},
        {p("rptProvUebersicht"), p("qryrptChefUebersichtProvP")},
        {p("rptProvUebersichtFirma"), p("qryrptChefUebersichtProvP")},
        {p("rptMahnungUebersicht"), p("qryMahnungUebersicht")},
        {p("rptDTAListe"), p("qryrptDTAListe")},
        {p("rptBegleitzettel"), p("qryrptDTABegleitzettel")},
        {p("rptBegleitzettelSEPA"), p("qryrptSEPABegleitzettel")},
    };
    return a;
}

// "*" goes to the query as the value that stands for all, in place of the number.
QVariant stern(bool alle, const QVariant &wert) { return alle ? QVariant(QStringLiteral("*")) : wert; }

} // namespace

bool bekannt(const QString &bericht) { return abfragen().contains(bericht); }

QString abfrage(const QString &bericht) { return abfragen().value(bericht); }

QVariantMap parameter(const Berichtsargumente &a)
{
    const QString q = abfrage(a.bericht);
    // The choice goes by query and not by report, so reports that share a query also share its
    // parameters.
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
    // An unknown name has an empty query and gets no parameters; every other query not handled
    // above gets only the run number.
    if (q == p("qryMahnungUebersicht") || q.isEmpty())
        return {};
    return {{p("prmDTAIndex"), a.dtaIndex}};
}

std::optional<Berichtsbeschreibung> beschreibung(const QString &bericht)
{
    // The first area function that answers for the name gives the layout.
    for (auto layout : {Berichtslayouts::mitglieder, Berichtslayouts::provision, Berichtslayouts::archiv,
                        Berichtslayouts::mahnung})
        if (auto b = layout(bericht))
            return b;
    return std::nullopt;
}

std::shared_ptr<const Seitenplan> planen(Datenbank &db, const Berichtsargumente &a)
{
    std::optional<Berichtsbeschreibung> b = beschreibung(a.bericht);
    // A report needs both an entry in the query table and a layout.
    if (!bekannt(a.bericht) || !b)
        return {};
    const QVariantMap werte = parameter(a);
    const Berichtsdaten daten = Berichtsdaten::gespeichert(db, abfrage(a.bericht), werte);
    // A query without rows gives null, so no pages are planned.
    if (daten.leer())
        return {};
    // beschriften edits this copy of the layout after the rows are read, so its labels can depend
    // on the data.
    if (b->beschriften)
        b->beschriften(*b, werte, daten);
    return std::make_shared<const Seitenplan>(*b, daten);
}

} // namespace Berichtskatalog
