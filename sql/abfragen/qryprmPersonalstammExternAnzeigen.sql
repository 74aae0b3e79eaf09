-- The staff of one organisation, in the order the staff window browses them.
-- Parameters: prmFirmenID  FirmenID of the organisation, or '*' for all.
-- Columns: every column of PersonalstammExtern, plus Anrede (salutation text).
-- Order: surname, first name, PersonalID.
SELECT p.*,
       a.Anrede AS Anrede
FROM PersonalstammExtern AS p
LEFT JOIN Anreden AS a ON a.AnredeID = p.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
ORDER BY CASE WHEN p.Name IS NULL THEN 0 ELSE 1 END, p.Name,
         CASE WHEN p.Vorname IS NULL THEN 0 ELSE 1 END, p.Vorname, p.PersonalID
