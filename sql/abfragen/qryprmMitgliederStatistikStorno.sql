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
-- A member belongs to the organisation of the staff member who recruited it
-- (PersonalstammExtern.FirmenID). The recording date is the day the member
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
teil (art, t, tag, rest) AS (
    SELECT art, t, substr(t, 1, instr(t, '.') - 1), substr(t, instr(t, '.') + 1) FROM roh
),
iso (art, datum) AS (
    SELECT art,
           CASE WHEN t IS NULL OR t = '' THEN NULL
                WHEN instr(t, '.') = 0 THEN substr(t, 1, 10)
                ELSE printf('%04d-%02d-%02d',
                            CAST(substr(rest, instr(rest, '.') + 1) AS INTEGER)
                              + CASE WHEN length(substr(rest, instr(rest, '.') + 1)) > 2 THEN 0
                                     WHEN CAST(substr(rest, instr(rest, '.') + 1) AS INTEGER) < 30 THEN 2000
                                     ELSE 1900 END,
                            CAST(substr(rest, 1, instr(rest, '.') - 1) AS INTEGER),
                            CAST(tag AS INTEGER))
           END
    FROM teil
),
zeitraum (von, bis) AS (
    SELECT COALESCE(MAX(CASE WHEN art = 'von' THEN datum END), '0000-01-01'),
           COALESCE(MAX(CASE WHEN art = 'bis' THEN datum END), '9999-12-31')
    FROM iso
),
mitglied AS (
    SELECT m.*,
           COALESCE(date(m.DatumAnlage), m.MitgliedSeit) AS AuftragsDatum,
           p.FirmenID AS PersonalFirmenID
    FROM Mitgliederstamm AS m
    LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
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
FROM mitglied AS mi
CROSS JOIN zeitraum AS z
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = mi.EinzugsID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = :prmFirmenID)
  AND (:prmPersonalID = '*' OR mi.PersonalID = :prmPersonalID)
  AND mi.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND (CAST(:prmJahr AS TEXT) = '*'
       OR CAST(strftime('%Y', mi.AuftragsDatum) AS INTEGER) = CAST(:prmJahr AS INTEGER))
  AND (CAST(:prmMonat AS TEXT) = '*'
       OR CAST(strftime('%m', mi.AuftragsDatum) AS INTEGER) = CAST(:prmMonat AS INTEGER))
  AND mi.AuftragsDatum BETWEEN z.von AND z.bis
ORDER BY mi.MitgliederID
