-- Debit list of a run (report "Lastschriftenliste").
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Zahlungspf (payer name), Konto, BLZ, Bank, Betrag (BETRAG),
--          Verw1, Verw2
-- Rows: in the order they were written (DatenID).
SELECT t.Empfaenger AS Zahlungspf, t.Konto, t.BLZ, t.Bank, t.Betrag,
       t.Verw1, t.Verw2
FROM tblDaten AS t
WHERE t.DTAIndex = :prmDTAIndex
ORDER BY t.DatenID
