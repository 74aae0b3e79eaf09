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
       CAST(strftime('%Y', m.Austrittsdatum) AS INTEGER) AS Jahr,
       CAST(strftime('%m', m.Austrittsdatum) AS INTEGER) AS Monat
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = :prmFirmenID)
  AND (CAST(:prmPersonalID AS TEXT) IN ('*', '0') OR m.PersonalID = :prmPersonalID)
  AND m.Verarbeitungsstatus = 150
  AND (CAST(:prmJahr AS TEXT) = '*'
       OR CAST(:prmJahr AS INTEGER) <= 0
       OR CAST(strftime('%Y', m.Austrittsdatum) AS INTEGER) = CAST(:prmJahr AS INTEGER))
  AND (CAST(:prmMonat AS TEXT) = '*'
       OR CAST(:prmMonat AS INTEGER) NOT BETWEEN 1 AND 12
       OR CAST(strftime('%m', m.Austrittsdatum) AS INTEGER) = CAST(:prmMonat AS INTEGER))
ORDER BY m.Austrittsdatum, m.MitgliederID
