#pragma once

class SchluesselListe;

// Fills a bank-code list with the directory: columns "ID" 1000,
// "Bezeichnung" 1700, "BIC" 1500, "PLZ" 800, "Ort" 1000; the key is the
// bank code, which the box also shows. Each entry begins with the bank code
// and a blank, so the first 8 characters of a chosen entry are the code.
// Identical rows (branches) appear once. The list is cleared first; a
// failure is logged and the entries read so far stay.
void BLZAnzeigen(SchluesselListe *liste);
