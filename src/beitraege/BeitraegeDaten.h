#pragma once

#include "Stammtabelle.h"

#include <QStringList>

class Betrag;

// The fee levels: table Beitraege, one row per named monthly fee. The member
// record copies a level's Monatsbeitrag into the member's own amount when
// the level is chosen; changing a level later changes no member. Members
// refer to a level by BeitragsID, so a level in use cannot be deleted.
namespace BeitraegeDaten {

// BeitragsID from the range "Beitraege"; Beitragsstufe, Dienstbezeichnung,
// Monatsbeitrag (an amount with up to four decimals).
const Stammtabelle &Tabelle();

// The entries of the fee-level lists, one per level in stored order:
// BeitragsID, Beitragsstufe, Dienstbezeichnung and Monatsbeitrag separated by
// tab characters. Throws DbFehler.
QStringList ListenEintraege();

// The amount as the lists show it: two decimals, more only where the amount
// has them ("22,50", "12,3456"), so that copying it loses nothing.
QString ListenBetrag(const Betrag &betrag);

} // namespace BeitraegeDaten
