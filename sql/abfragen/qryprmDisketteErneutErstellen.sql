-- Payment rows of an archived run, for writing its DTAUS file again.
-- Same columns, in the same order, as qryBasisLS (read by position).
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Empfaenger, Konto, BLZ, Betrag (BETRAG), Verw1, Verw2,
--          Erw1, Erw2, Erw3, Erw4, Erw5, Erw6
-- Rows: every row of the run, in the order they were written (DatenID).
SELECT t.Empfaenger, t.Konto, t.BLZ, t.Betrag, t.Verw1, t.Verw2,
       t.Erw1, t.Erw2, t.Erw3, t.Erw4, t.Erw5, t.Erw6
FROM tblDaten AS t
WHERE t.DTAIndex = :prmDTAIndex
ORDER BY t.DatenID
