-- Payment rows of the collection run just prepared, for the DTAUS writer.
-- The writer reads the columns by position: payer name, account, bank code,
-- amount, first purpose line, then the further purpose lines in order.
-- Parameters:
--   :prmJahr       year of the members' due date (integer)
--   :prmMonat      month of the members' due date, 1..12 (integer; any other
--                  value, e.g. 100 for "all months", selects nothing)
--   :prmStatusVon  lowest processing state (10)
--   :prmStatusBis  highest processing state (149)
--   :prmArt        kind code of the run ("L", "A", "U")
-- Columns: Empfaenger, Konto, BLZ, Betrag (BETRAG), Verw1, Verw2,
--          Erw1, Erw2, Erw3, Erw4, Erw5, Erw6
-- Rows: the active rows of that kind whose member is due in that month and
-- whose state lies in the range, in the order they were written (DatenID).
SELECT t.Empfaenger, t.Konto, t.BLZ, t.Betrag, t.Verw1, t.Verw2,
       t.Erw1, t.Erw2, t.Erw3, t.Erw4, t.Erw5, t.Erw6
FROM tblDaten AS t
JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID
WHERE t.Aktiv = 1
  AND t.Art = :prmArt
  AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
           THEN CAST(substr(m.NaechsteFaelligkeit, 1, 4) AS INTEGER) END = CAST(:prmJahr AS INTEGER)
  AND CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
           THEN CAST(substr(m.NaechsteFaelligkeit, 6, 2) AS INTEGER) END = CAST(:prmMonat AS INTEGER)
ORDER BY t.DatenID
