-- Commission window: the current members (status 10 to 149) of one
-- organisation recruited by one staff member (or by all) whose recording date
-- lies in a period.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key, "*" = all staff
--   :prmDatumVon    first recording date, inclusive   ) "TT.MM.JJJJ" or ISO
--   :prmDatumBis    last recording date, inclusive    ) "JJJJ-MM-TT"; empty = open
--
-- A member belongs to the organisation of the staff member who recruited it
-- (PersonalstammExtern.FirmenID). The recording date is the day the member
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
WITH roh (art, t) AS (
    SELECT 'von', trim(CAST(:prmDatumVon AS TEXT))
    UNION ALL
    SELECT 'bis', trim(CAST(:prmDatumBis AS TEXT))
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
           p.FirmenID AS PersonalFirmenID,
           p.ProvSatz AS PersonalProvSatz
    FROM Mitgliederstamm AS m
    LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
)
SELECT mi.MitgliederID AS MitgliederID,
       mi.AuftragsDatum AS AuftragsDatum,
       a.Anrede AS Anrede,
       mi.Name AS Name,
       mi.Vorname AS Vorname,
       mi.plz AS plz,
       mi.Ort AS Ort,
       COALESCE(mi.Mitgliedsbetrag, 0) * 12 AS Betrag,
       COALESCE(mi.PersonalProvSatz, 0) AS ProvSatz
FROM mitglied AS mi
CROSS JOIN zeitraum AS z
LEFT JOIN Anreden AS a ON a.AnredeID = mi.AnredeID
WHERE (:prmFirmenID = '*' OR mi.PersonalFirmenID = :prmFirmenID)
  AND (:prmPersonalID = '*' OR mi.PersonalID = :prmPersonalID)
  AND mi.Verarbeitungsstatus BETWEEN 10 AND 149
  AND mi.AuftragsDatum BETWEEN z.von AND z.bis
ORDER BY mi.MitgliederID
