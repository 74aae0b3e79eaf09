-- The staff of one organisation, in the order the staff window browses them.
-- Parameters: prmFirmenID  FirmenID of the organisation, or '*' for all.
-- Columns: every column of PersonalstammExtern, plus Anrede (salutation text).
-- Order: surname, first name, PersonalID.
SELECT p.*,
       a.Anrede AS Anrede
FROM PersonalstammExtern AS p
LEFT JOIN Anreden AS a ON a.AnredeID = p.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = :prmFirmenID)
ORDER BY p.Name, p.Vorname, p.PersonalID
