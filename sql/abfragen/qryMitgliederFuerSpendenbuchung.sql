-- Member numbers offered as donors in the booking journal. Every member can
-- be chosen, former members included, except annulled ones (state 150).
-- Parameters: none.
-- Columns: MitgliederID
SELECT m.MitgliederID
FROM Mitgliederstamm AS m
WHERE m.Verarbeitungsstatus IS NULL OR m.Verarbeitungsstatus <> 150
ORDER BY m.MitgliederID
