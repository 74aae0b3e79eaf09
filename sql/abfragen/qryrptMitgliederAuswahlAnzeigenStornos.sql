-- Report "Mitgliederliste (Storno's)": the cancelled members (status 150) a
-- staff member of one organisation recruited, whose cancellation (exit date)
-- falls in a year and month.
--
-- Parameters:
--   :prmFirmenID    organisation key ("*" = any)
--   :prmPersonalID  recruiting staff member's key; "*" or 0 = all staff
--   :prmJahr        year of the exit date; "*" or 0 = all years
--   :prmMonat       month (1 to 12) of the exit date; "*" or any number
--                   outside 1 to 12 (100 = "Alle Monate") = all months
--
-- Columns:
--   MitgliederID, Anrede (salutation text), Name, Strasse, PLZ, Ort,
--   Austrittsdatum (exit date), Telefon, BLZ, Bankname, Konto, Geburtsdatum,
--   PersonalName, PersonalVorname  the recruiting staff member
--   Jahr, Monat                    year and month of the exit date (integers)
-- Rows ordered by exit date, then member number.
SELECT m.MitgliederID AS MitgliederID,
       a.Anrede AS Anrede,
       m.Name AS Name,
       m.Strasse AS Strasse,
       m.plz AS PLZ,
       m.Ort AS Ort,
       m.Austrittsdatum AS Austrittsdatum,
       m.Telefon AS Telefon,
       m.BLZ AS BLZ,
       m.Bankname AS Bankname,
       m.Konto AS Konto,
       m.Geburtsdatum AS Geburtsdatum,
       p.Name AS PersonalName,
       p.Vorname AS PersonalVorname,
       CASE WHEN m.Austrittsdatum LIKE '____-__-__%'
            THEN CAST(substr(m.Austrittsdatum, 1, 4) AS INTEGER) END AS Jahr,
       CASE WHEN m.Austrittsdatum LIKE '____-__-__%'
            THEN CAST(substr(m.Austrittsdatum, 6, 2) AS INTEGER) END AS Monat
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (CAST(:prmPersonalID AS TEXT) IN ('*', '0') OR m.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND m.Verarbeitungsstatus = 150
  AND (CAST(:prmJahr AS TEXT) = '*'
       OR CAST(NULLIF(:prmJahr, '*') AS INTEGER) <= 0
       OR CASE WHEN m.Austrittsdatum LIKE '____-__-__%'
               THEN CAST(substr(m.Austrittsdatum, 1, 4) AS INTEGER) END
          = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND (CAST(:prmMonat AS TEXT) = '*'
       OR CAST(NULLIF(:prmMonat, '*') AS INTEGER) NOT BETWEEN 1 AND 12
       OR CASE WHEN m.Austrittsdatum LIKE '____-__-__%'
               THEN CAST(substr(m.Austrittsdatum, 6, 2) AS INTEGER) END
          = CAST(NULLIF(:prmMonat, '*') AS INTEGER))
ORDER BY CASE WHEN m.Austrittsdatum IS NULL THEN 0 ELSE 1 END, m.Austrittsdatum, m.MitgliederID
