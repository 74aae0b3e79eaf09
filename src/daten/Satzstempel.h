#pragma once

class Abfrage;

// Rows of the record tables note when and by whom they were added
// (DatumAnlage, Anwender) or last changed (DatumAenderung,
// AenderungsAnwender). Statements writing them name the time :prmJetzt and
// the user :prmAnwender; this binds both: now and the signed-in user.
Abfrage &StempelBinden(Abfrage &a);

// Runs a change or delete of the one row a window shows. When it touched no
// row, the row is gone (deleted at another workstation meanwhile): error
// 3021 "Kein aktueller Datensatz.", as reading a missing current row gives.
void AktuellenSatzAusfuehren(Abfrage &a);
