#pragma once

class QComboBox;
class SchluesselListe;

// The fillers of the drop-down lists the record windows share. Each clears
// the list (unless said otherwise), declares its columns (heading and width
// in twips), reads its query and adds one entry per row in the query's
// order. Two-column lists show their second column once an entry is chosen;
// the value is always the first column. Filling chooses no entry (unless said
// otherwise) and reports no change of the choice.
//
// Unless said otherwise a filler writes a failure to the Logbuch under its
// fixed texts and keeps the entries it added before the failure, without a
// message. Those marked "throws" leave a DbFehler to the caller.

// "ID" 350, "Bezeichnung" 1500: AnredeID, Anrede.
void AnredenAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: BerufID, Berufsbezeichnung.
void BerufeAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: BeschaeftigungsverhaeltnisID, Beschaeftigungsverhaeltnis.
void BeschaeftigungAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: VerteilerID, Verteiler.
void VerteilerAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: DienststelleID, Dienststelle.
void DienststellenAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500 and the interval as a third, hidden column:
// EinzugsID, Einzugsbezeichnung, Intervall.
void EinzugsErmaechtigungAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: BranchenID, Bezeichnung. Throws.
void BranchenAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: ErloeskontoID, Erloeskonto. Throws.
void ErloeskontenAnzeigen(SchluesselListe *liste);
// "ID" 350, "Bezeichnung" 1500: FirmenID, Name. The list is not cleared
// first, so a window can put "Alle Anzeigen" ahead of the organisations.
void FirmenAnzeigen(SchluesselListe *liste);
// "Alle Anzeigen" (key "*"), then PersonalID, Name of the organisation's staff.
void PersonalNamenAnzeigen(SchluesselListe *liste, int FirmenID);
// "Alle Anzeigen" (key "*"), then the organisation's staff who earn
// commission ("ID" 550, "Name" 1500: PersonalID, "Name Vorname"); the first
// entry is chosen.
void PersonalNamenFuerProvisionAnzeigen(SchluesselListe *liste, int FirmenID);
// "%" 500: "0", "25", "50", "75", "100"; one column, shown and the value.
void TeilzeitAnzeigen(SchluesselListe *liste);
// "ID" 500, "key" 1200: the SEPA sequence types; the first is chosen.
void SeqTypeAnzeigen(SchluesselListe *liste);
// "ID" 500, "key" 1200: the SEPA local instruments; the first is chosen.
void LclInstrmAnzeigen(SchluesselListe *liste);
// Every postal code once, added to the list without clearing it first.
// Shows the hourglass while it reads.
void PLZAnzeigen(QComboBox *liste);
// Refills the postal-code list with every row of table PLZ and the place
// list with every place once; both keep the text they held. Shows the
// hourglass while it runs.
void PLZOrt(QComboBox *plzListe, QComboBox *ortListe);
