-- The members of one organisation and staff member whose processing state
-- lies in a range, as the member window and the search list page through them.
-- A member belongs to the organisation of its staff member (PersonalID).
-- Parameters: prmFirmenID      FirmenID of the organisation, or '*' for all
--             prmPersonalID    PersonalID of the staff member, or '*' for all
--             prmMitgliederID  a member number, or '*' for all
--             prmVAVon         lowest Verarbeitungsstatus
--             prmVABis         highest Verarbeitungsstatus
-- Columns: every column of Mitgliederstamm, plus PersonalName (the staff
--          member's surname, as the staff list shows it).
-- Order: MitgliederID.
SELECT m.*,
       p.Name AS PersonalName
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
WHERE (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (:prmPersonalID = '*' OR m.PersonalID = CAST(NULLIF(:prmPersonalID, '*') AS INTEGER))
  AND (:prmMitgliederID = '*' OR m.MitgliederID = CAST(NULLIF(:prmMitgliederID, '*') AS INTEGER))
  AND m.Verarbeitungsstatus BETWEEN :prmVAVon AND :prmVABis
ORDER BY m.MitgliederID
