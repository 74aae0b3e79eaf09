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
--   :prmAuftragVon  first recording date, inclusive   ) "TT.MM.JJJJ" or ISO
--   :prmAuftragBis  last recording date, inclusive    ) "JJJJ-MM-TT"; empty = open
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
WITH roh (art, t) AS (
    SELECT 'von', trim(CAST(:prmAuftragVon AS TEXT))
    UNION ALL
    SELECT 'bis', trim(CAST(:prmAuftragBis AS TEXT))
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
CROSS JOIN zeitraum AS z
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = mi.EinzugsID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (:prmPersonalID = '*' OR mi.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND mi.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND (CAST(:prmJahr AS TEXT) = '*' OR mi.AuftragsJahr = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND (CAST(:prmMonat AS TEXT) = '*' OR mi.AuftragsMonat = CAST(NULLIF(:prmMonat, '*') AS INTEGER))
  AND mi.AuftragsDatum BETWEEN z.von AND z.bis
ORDER BY mi.MitgliederID
