-- Report "Mitgliederübersicht (Aktive)": the members a staff member recruited
-- in a period, with the staff member's commission rate. Same members as
-- qryprmMitgliederStatistikAktive.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key; "*" or 0 = all staff
--   :prmDatumVon    first recording date, inclusive  ) ISO dates "JJJJ-MM-TT";
--   :prmDatumBis    last recording date, inclusive   ) both required
--
-- The organisation and the recording date come from the view
-- MitgliederstammPersonal: the recording date is the day the member was
-- created (DatumAnlage), or MitgliedSeit when the row carries no creation time. Only current members
-- (status 10 to 149) are listed.
--
-- Columns:
--   MitgliederID, Anrede (salutation text), Name, Strasse, PLZ, Ort,
--   MitgliedSeit         entry date
--   Betrag               annual amount = 12 x monthly fee, integer
--                        ten-thousandths of a euro
--   NaechsteFaelligkeit  next due date
--   Einzugsbezeichnung   collection interval (mandate type) name
--   ProvSatz             commission rate of the staff member in per cent (0 when none)
--   PersonalName, PersonalVorname  the recruiting staff member
-- Rows ordered by member number.
SELECT mi.MitgliederID AS MitgliederID,
       a.Anrede AS Anrede,
       mi.Name AS Name,
       mi.Strasse AS Strasse,
       mi.plz AS PLZ,
       mi.Ort AS Ort,
       mi.MitgliedSeit AS MitgliedSeit,
       COALESCE(mi.Mitgliedsbetrag, 0) * 12 AS Betrag,
       mi.NaechsteFaelligkeit AS NaechsteFaelligkeit,
       e.Einzugsbezeichnung AS Einzugsbezeichnung,
       COALESCE(mi.PersonalProvSatz, 0) AS ProvSatz,
       mi.PersonalName AS PersonalName,
       mi.PersonalVorname AS PersonalVorname
FROM MitgliederstammPersonal AS mi
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = mi.EinzugsID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (CAST(:prmPersonalID AS TEXT) IN ('*', '0') OR mi.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND mi.Verarbeitungsstatus BETWEEN 10 AND 149
  AND mi.AuftragsDatum BETWEEN :prmDatumVon AND :prmDatumBis
ORDER BY mi.MitgliederID
