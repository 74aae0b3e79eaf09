-- Report "Mitgliederübersicht (Aktive)": the members a staff member recruited
-- in a period, with the staff member's commission rate. Same members as
-- qryprmMitgliederStatistikAktive.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key; "*" or 0 = all staff
--   :prmDatumVon    first recording date, inclusive   ) ISO "JJJJ-MM-TT" or
--   :prmDatumBis    last recording date, inclusive    ) "TT.MM.JJJJ"; empty = open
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
WITH roh (art, t) AS (
    SELECT 'von', trim(CAST(:prmDatumVon AS TEXT))
    UNION ALL
    SELECT 'bis', trim(CAST(:prmDatumBis AS TEXT))
),
-- "TT.MM.JJJJ" split at its points: day before the first, month before the
-- second, year after it (two digits: below 30 in 2000-2029, else 1900-1999).
-- Each part is read only when the text has a point, so an ISO date is never
-- taken apart.
teil (art, t, punkt, tag, rest) AS (
    SELECT art, t, instr(t, '.'),
           CASE WHEN instr(t, '.') > 1 THEN substr(t, 1, instr(t, '.') - 1) ELSE '' END,
           substr(t, instr(t, '.') + 1)
    FROM roh
),
zahlen (art, t, punkt, jahr, monat, tag) AS (
    SELECT art, t, punkt,
           CASE WHEN punkt > 0
                THEN CAST(substr(rest, instr(rest, '.') + 1) AS INTEGER)
                     + CASE WHEN length(substr(rest, instr(rest, '.') + 1)) > 2 THEN 0
                            WHEN CAST(substr(rest, instr(rest, '.') + 1) AS INTEGER) < 30 THEN 2000
                            ELSE 1900 END END,
           CASE WHEN punkt > 0
                THEN CAST(CASE WHEN instr(rest, '.') > 1 THEN substr(rest, 1, instr(rest, '.') - 1)
                               ELSE '' END AS INTEGER) END,
           CASE WHEN punkt > 0 THEN CAST(tag AS INTEGER) END
    FROM teil
),
iso (art, datum) AS (
    SELECT art,
           CASE WHEN t IS NULL OR t = '' THEN NULL
                WHEN punkt = 0 THEN substr(t, 1, 10)
                ELSE CASE WHEN jahr BETWEEN 0 AND 9 THEN '000'
                          WHEN jahr BETWEEN 10 AND 99 THEN '00'
                          WHEN jahr BETWEEN 100 AND 999 THEN '0' ELSE '' END
                     || CAST(jahr AS TEXT)
                     || CASE WHEN monat BETWEEN 0 AND 9 THEN '-0' ELSE '-' END || CAST(monat AS TEXT)
                     || CASE WHEN tag BETWEEN 0 AND 9 THEN '-0' ELSE '-' END || CAST(tag AS TEXT)
           END
    FROM zahlen
),
zeitraum (von, bis) AS (
    SELECT COALESCE(MAX(CASE WHEN art = 'von' THEN datum END), '0000-01-01'),
           COALESCE(MAX(CASE WHEN art = 'bis' THEN datum END), '9999-12-31')
    FROM iso
)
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
CROSS JOIN zeitraum AS z
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = mi.EinzugsID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (CAST(:prmPersonalID AS TEXT) IN ('*', '0') OR mi.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND mi.Verarbeitungsstatus BETWEEN 10 AND 149
  AND mi.AuftragsDatum BETWEEN z.von AND z.bis
ORDER BY mi.MitgliederID
