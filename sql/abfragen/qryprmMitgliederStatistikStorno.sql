-- Member statistics, second tab: cancelled (status 150) or terminated
-- (status 200) memberships of one organisation, optionally narrowed to one
-- recruiting staff member and the year, month and period of their recording
-- date.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key, "*" = all staff
--   :prmStatusVon, :prmStatusBis  lowest and highest Verarbeitungsstatus
--   :prmJahr        year of the recording date, "*" = any year
--   :prmMonat       month (1 to 12) of the recording date, "*" = any month
--   :prmAuftragVon  first recording date, inclusive  ) ISO dates "JJJJ-MM-TT";
--   :prmAuftragBis  last recording date, inclusive   ) both required
--
-- A member belongs to the organisation of the staff member who recruited it;
-- both that organisation and the recording date come from the view
-- MitgliederstammPersonal. The recording date is the day the member
-- was created (DatumAnlage), or MitgliedSeit when the row carries no creation
-- time. Year, month and period all restrict the recording date.
--
-- Columns:
--   AuftragsNr           member number
--   AuftragsDatum        recording date, ISO text "JJJJ-MM-TT"
--   Austrittsdatum       exit date
--   Einzugsbezeichnung   collection interval (mandate type) name
--   Anrede               salutation text
--   Name, Vorname, plz, Ort
--   Mitgliedsbetrag      monthly fee, integer ten-thousandths of a euro
--   Verarbeitungsstatus  processing state code
-- Rows ordered by member number.
SELECT mi.MitgliederID AS AuftragsNr,
       mi.AuftragsDatum AS AuftragsDatum,
       mi.Austrittsdatum AS Austrittsdatum,
       e.Einzugsbezeichnung AS Einzugsbezeichnung,
       a.Anrede AS Anrede,
       mi.Name AS Name,
       mi.Vorname AS Vorname,
       mi.plz AS plz,
       mi.Ort AS Ort,
       mi.Mitgliedsbetrag AS Mitgliedsbetrag,
       mi.Verarbeitungsstatus AS Verarbeitungsstatus
FROM MitgliederstammPersonal AS mi
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = mi.EinzugsID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (:prmPersonalID = '*' OR mi.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND mi.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND (CAST(:prmJahr AS TEXT) = '*' OR mi.AuftragsJahr = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND (CAST(:prmMonat AS TEXT) = '*' OR mi.AuftragsMonat = CAST(NULLIF(:prmMonat, '*') AS INTEGER))
  AND mi.AuftragsDatum BETWEEN :prmAuftragVon AND :prmAuftragBis
ORDER BY mi.MitgliederID
