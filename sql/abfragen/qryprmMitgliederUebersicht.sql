-- Member overview: every member of one organisation, whatever its state.
--
-- Parameters:
--   :prmFirmenID  organisation key ("*" = any)
--
-- A member belongs to the organisation of the staff member who recruited it;
-- both that organisation and the recording date come from the view
-- MitgliederstammPersonal. The recording date is the day the member
-- was created (DatumAnlage), or MitgliedSeit when the row carries no creation
-- time.
--
-- Columns:
--   AuftragsNr           member number
--   AuftragsDatum        recording date, ISO text "JJJJ-MM-TT"
--   Einzugsdatum         next collection date
--   Einzugsbezeichnung   collection interval (mandate type) name
--   Anrede               salutation text
--   Name, Vorname, plz, Ort
--   Mitgliedsbetrag      monthly fee, integer ten-thousandths of a euro
--   Verarbeitungsstatus  processing state code
-- Rows ordered by member number.
SELECT m.MitgliederID AS AuftragsNr,
       m.AuftragsDatum AS AuftragsDatum,
       m.Einzugsdatum AS Einzugsdatum,
       e.Einzugsbezeichnung AS Einzugsbezeichnung,
       a.Anrede AS Anrede,
       m.Name AS Name,
       m.Vorname AS Vorname,
       m.plz AS plz,
       m.Ort AS Ort,
       m.Mitgliedsbetrag AS Mitgliedsbetrag,
       m.Verarbeitungsstatus AS Verarbeitungsstatus
FROM MitgliederstammPersonal AS m
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID
WHERE (:prmFirmenID = '*' OR m.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
ORDER BY m.MitgliederID
