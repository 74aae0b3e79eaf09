-- Debit list of a run (report "Lastschriftenliste").
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Zahlungspf (payer name), Konto, BLZ, Bank, Betrag (BETRAG),
--          Verw1, Verw2
-- Rows: by member number (the order the run writes them).
SELECT t.Empfaenger AS Zahlungspf, t.Konto, t.BLZ, t.Bank, t.Betrag,
       t.Verw1, t.Verw2
FROM tblDaten AS t
WHERE t.DTAIndex = :prmDTAIndex
ORDER BY CASE WHEN t.MitgliederID IS NULL THEN 0 ELSE 1 END, t.MitgliederID
