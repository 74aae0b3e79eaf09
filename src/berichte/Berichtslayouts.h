#pragma once

#include "Berichtsbeschreibung.h"

#include <QString>

#include <optional>

// The layouts of the program's reports, one file per area. Each answers the
// layout for the report names of its area and nullopt for any other name.
namespace Berichtslayouts {

// Member lists: rptMitglieder, rptMitgliederAuswahlStornos.
std::optional<Berichtsbeschreibung> mitglieder(const QString &bericht);
// Commissions: rptMitgliederPersonalAktive, rptChefUebersicht,
// rptProvUebersicht, rptProvUebersichtFirma.
std::optional<Berichtsbeschreibung> provision(const QString &bericht);
// Collection lists of a run: rptDTAListe, rptBegleitzettel, rptBegleitzettelSEPA.
std::optional<Berichtsbeschreibung> archiv(const QString &bericht);
// Dunning: rptMahnungUebersicht.
std::optional<Berichtsbeschreibung> mahnung(const QString &bericht);

} // namespace Berichtslayouts
