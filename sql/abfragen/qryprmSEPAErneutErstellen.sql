-- Transactions of an archived SEPA run, for writing its XML document again.
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Kontoinhaber, BIC, IBAN, MandatsID, AusgestelltAm, SepaZweck
--          (the member's current values), EinzugsBetrag (BETRAG, the amount
--          of the payment row), Kontrollsumme (BETRAG, the run's control sum
--          from the archive), SepaType (the sequence type the payment was
--          collected with; NULL for rows of runs that kept none)
-- Rows: one per payment row of the run, in transaction order (then in the
-- order they were written).
SELECT m.Kontoinhaber, m.BIC, m.IBAN, m.MandatsID, m.AusgestelltAm, m.SepaZweck,
       t.Betrag AS EinzugsBetrag,
       a.Kontrollsumme,
       t.SepaType
FROM tblDaten AS t
LEFT JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID
LEFT JOIN DTA_Archiv AS a ON a.DTAIndex = t.DTAIndex
WHERE t.DTAIndex = :prmDTAIndex
ORDER BY CASE WHEN t.TransaktionsID IS NULL THEN 0 ELSE 1 END, t.TransaktionsID, t.DatenID
