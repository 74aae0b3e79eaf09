-- The organisation's own bank accounts with its SEPA creditor identifier,
-- for choosing the creditor account of a collection run.
-- Parameters:
--   :prmFirmenID   organisation key
-- Columns: BLZ, Bankname, BIC, Konto, Kontoinhaber, IBAN, SepaID
-- Rows: standard accounts first, then by bank name and account.
SELECT b.BLZ, b.Bankname, b.BIC, b.Konto, b.Kontoinhaber, b.IBAN, f.SepaID
FROM FirmenstammBanken AS b
JOIN FirmenstammExtern AS f ON f.FirmenID = b.FirmenIDExtern
WHERE b.FirmenIDExtern = :prmFirmenID
ORDER BY b.StandardkontoJN DESC,
         CASE WHEN b.Bankname IS NULL THEN 0 ELSE 1 END, b.Bankname,
         CASE WHEN b.Konto IS NULL THEN 0 ELSE 1 END, b.Konto
