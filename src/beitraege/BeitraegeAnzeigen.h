#pragma once

class SchluesselListe;

// Fills a fee-level list with every level: columns "ID" (hidden),
// "Stufe" 1200, "Bezeichnung" (hidden), "Betrag" 400 twips; the value is the
// BeitragsID, the box shows the level code. The list is emptied first; a
// failure is written to the Logbuch and the list keeps what it held by then.
void BeitraegeAnzeigen(SchluesselListe *liste);
