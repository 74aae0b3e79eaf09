-- Report "Chefübersicht": the collections of one run with the commission of
-- the recruiting staff member on each, grouped by the report by ProvSatz.
--
-- Parameters:
--   :prmDTAIndex  run number
--
-- Columns:
--   AuftragsNr      member number
--   Name1           member name: "Name, Vorname" (only Name when there is no
--                   first name; the payer name of the row when the member no
--                   longer exists)
--   Buchungsbetrag  amount collected                ) integer ten-thousandths
--   BetragProv      Buchungsbetrag x ProvSatz / 100 ) of a euro
--   ProvSatz        commission rate of the member's recruiting staff member in
--                   per cent (0 when none)
--   AusF            the run's execution date, ISO text "JJJJ-MM-TT": taken from
--                   the archive row, or from the collection row when the
--                   archive has no execution date
-- Rows ordered by rate, then member number.
SELECT d.MitgliederID AS AuftragsNr,
       CASE WHEN m.MitgliederID IS NULL THEN d.Empfaenger
            WHEN COALESCE(m.Vorname, '') = '' THEN m.Name
            ELSE m.Name || ', ' || m.Vorname END AS Name1,
       d.Betrag AS Buchungsbetrag,
       COALESCE(p.ProvSatz, 0) AS ProvSatz,
       CAST(ROUND(CAST(COALESCE(d.Betrag, 0) * COALESCE(p.ProvSatz, 0) / 100.0 AS NUMERIC)) AS BIGINT) AS BetragProv,
       CASE WHEN length(trim(ar.Ausfuehrungsdatum)) = 8
                THEN substr(ar.Ausfuehrungsdatum, 5, 4) || '-' || substr(ar.Ausfuehrungsdatum, 3, 2)
                     || '-' || substr(ar.Ausfuehrungsdatum, 1, 2)
            WHEN substr(d.ADatum, 3, 1) = '.' AND substr(d.ADatum, 6, 1) = '.'
                THEN substr(d.ADatum, 7, 4) || '-' || substr(d.ADatum, 4, 2) || '-' || substr(d.ADatum, 1, 2)
            ELSE substr(d.ADatum, 1, 10) END AS AusF
FROM tblDaten AS d
LEFT JOIN DTA_Archiv AS ar ON ar.DTAIndex = d.DTAIndex
LEFT JOIN Mitgliederstamm AS m ON m.MitgliederID = d.MitgliederID
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
WHERE d.DTAIndex = :prmDTAIndex
ORDER BY COALESCE(p.ProvSatz, 0), CASE WHEN d.MitgliederID IS NULL THEN 0 ELSE 1 END, d.MitgliederID
