-- Report "Mitgliederübersicht": all members of one organisation, whatever
-- their state.
--
-- Parameters:
--   :prmFirmenID  organisation key ("*" = any)
--
-- A member belongs to the organisation of the staff member who recruited it
-- (PersonalstammExtern.FirmenID).
--
-- Columns:
--   MitgliederID, Anrede (salutation text), Name, Strasse, PLZ, Ort,
--   MitgliedSeit (entry date)
-- Rows ordered by member number.
SELECT m.MitgliederID AS MitgliederID,
       a.Anrede AS Anrede,
       m.Name AS Name,
       m.Strasse AS Strasse,
       m.plz AS PLZ,
       m.Ort AS Ort,
       m.MitgliedSeit AS MitgliedSeit
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
ORDER BY m.MitgliederID
