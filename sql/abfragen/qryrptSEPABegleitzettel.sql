-- Cover sheet of a SEPA document: the run's header data (repeated on every
-- row; the report takes it from the first) and one row per transaction.
-- Parameters:
--   :prmDTAIndex   run number
-- Header columns: Initiator (organisation name), DatumAnlage,
--          AnzahlDatensaetze, Kontrollsumme (BETRAG), NachrichtenID,
--          Kontoinhaber, KreditorIBAN, KreditorBIC, Ausfuehrungsdatum (the archived
--          DDMMYYYY as dd.MM.yyyy)
-- Transaction columns: Debitor, DebitorBIC, DebitorIBAN, Einzugsbetrag
--          (BETRAG), TransaktionsID, MandatsID, AusgestelltAm, Begleittext,
--          Verw2
SELECT f.Name AS Initiator, a.DatumAnlage, a.AnzahlDatensaetze, a.Kontrollsumme,
       a.NachrichtenID, a.Kontoinhaber, a.IBAN AS KreditorIBAN,
       a.BIC AS KreditorBIC,
       CASE WHEN length(trim(a.Ausfuehrungsdatum)) = 8
            THEN substr(a.Ausfuehrungsdatum, 1, 2) || '.' || substr(a.Ausfuehrungsdatum, 3, 2) || '.'
                 || substr(a.Ausfuehrungsdatum, 5, 4)
            ELSE trim(a.Ausfuehrungsdatum) END AS Ausfuehrungsdatum,
       t.Empfaenger AS Debitor, t.BIC AS DebitorBIC, t.IBAN AS DebitorIBAN,
       t.Betrag AS Einzugsbetrag, t.TransaktionsID,
       m.MandatsID, m.AusgestelltAm,
       t.SepaZweck AS Begleittext, t.Verw2
FROM tblDaten AS t
JOIN DTA_Archiv AS a ON a.DTAIndex = t.DTAIndex
LEFT JOIN FirmenstammExtern AS f ON f.FirmenID = a.FirmenID
LEFT JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID
WHERE t.DTAIndex = :prmDTAIndex
ORDER BY CASE WHEN t.TransaktionsID IS NULL THEN 0 ELSE 1 END, t.TransaktionsID, t.DatenID
