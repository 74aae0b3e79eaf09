-- Commission window: the current members (status 10 to 149) of one
-- organisation recruited by one staff member (or by all) whose recording date
-- lies in a period.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key, "*" = all staff
--   :prmDatumVon    first recording date, inclusive  ) ISO dates "JJJJ-MM-TT";
--   :prmDatumBis    last recording date, inclusive   ) both required
--
-- A member belongs to the organisation of the staff member who recruited it;
-- both that organisation and the recording date come from the view
-- MitgliederstammPersonal. The recording date is the day the member
-- was created (DatumAnlage), or its entry date MitgliedSeit when the row
-- carries no creation time (imported members).
--
-- Columns:
--   MitgliederID   member number
--   AuftragsDatum  recording date, ISO text "JJJJ-MM-TT"
--   Anrede         salutation text
--   Name, Vorname, plz, Ort
--   Betrag         annual amount = 12 x monthly fee, integer ten-thousandths
--                  of a euro like every stored amount
--   ProvSatz       commission rate of the recruiting staff member in per cent
--                  (0 when none)
-- Rows ordered by member number.
SELECT mi.MitgliederID AS MitgliederID,
       mi.AuftragsDatum AS AuftragsDatum,
       a.Anrede AS Anrede,
       mi.Name AS Name,
       mi.Vorname AS Vorname,
       mi.plz AS plz,
       mi.Ort AS Ort,
       COALESCE(mi.Mitgliedsbetrag, 0) * 12 AS Betrag,
       COALESCE(mi.PersonalProvSatz, 0) AS ProvSatz
FROM MitgliederstammPersonal AS mi
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (:prmPersonalID = '*' OR mi.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND mi.Verarbeitungsstatus BETWEEN 10 AND 149
  AND mi.AuftragsDatum BETWEEN :prmDatumVon AND :prmDatumBis
ORDER BY mi.MitgliederID
