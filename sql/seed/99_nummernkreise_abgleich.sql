-- Moves every number range up to the highest key its table holds, so that the
-- first record added in the program gets the next free number.

UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(AnredeID), 0) FROM Anreden)
 WHERE Schluessel = 'Anrede';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(BerufID), 0) FROM Berufe)
 WHERE Schluessel = 'Berufe';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(BranchenID), 0) FROM Branchen)
 WHERE Schluessel = 'Branche';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(BeschaeftigungsverhaeltnisID), 0) FROM Beschaeftigungsverhaeltnisse)
 WHERE Schluessel = 'Besch';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(VerteilerID), 0) FROM Verteiler)
 WHERE Schluessel = 'Vert';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(DokumententypID), 0) FROM Dokumententypen)
 WHERE Schluessel = 'DokuTyp';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(PlanungsTypID), 0) FROM Planungstypen)
 WHERE Schluessel = 'Plantyp';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(DienststelleID), 0) FROM Dienststellen)
 WHERE Schluessel = 'Dien';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(FirmenID), 0) FROM FirmenstammExtern)
 WHERE Schluessel = 'FirmenstammIntern';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(PersonalID), 0) FROM PersonalstammExtern)
 WHERE Schluessel = 'PersonalstammExtern';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(EinzugsID), 0) FROM Einzugsermaechtigung)
 WHERE Schluessel = 'Einzugsermaetigung';
-- DTAUS and SEPA runs share one range; a run number appears in the archive
-- and in its payment rows.
UPDATE NummernKreise SET Wert = MAX(
        (SELECT COALESCE(MAX(DTAIndex), 0) FROM DTA_Archiv),
        (SELECT COALESCE(MAX(DTAIndex), 0) FROM tblDaten))
 WHERE Schluessel = 'DTA';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(BeitragsID), 0) FROM Beitraege)
 WHERE Schluessel = 'Beitraege';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(RechnungsNr), 0) FROM Buchungsjournal)
 WHERE Schluessel = 'ReEin';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(AufwendungID), 0) FROM Aufwendungen)
 WHERE Schluessel = 'Aufwendungen';
UPDATE NummernKreise SET Wert = (SELECT COALESCE(MAX(PlanungsID), 0) FROM Planungskopf)
 WHERE Schluessel = 'PlanID';
