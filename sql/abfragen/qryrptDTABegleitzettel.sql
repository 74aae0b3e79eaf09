-- Cover sheet of a DTAUS file: sender, sender account and the file's
-- control data from the archive.
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Name, Strasse, PLZ, Ort (organisation), Bankname, BLZ, Konto,
--          Dateiname, DiskDatum and Ausfuehrungsdatum (the archived DDMMYY and
--          DDMMYYYY as dd.MM.yyyy; empty when the run had no execution date),
--          AnzahlDatensaetze, SummeBetraege (BETRAG, converted from the
--          archived cent count), SummeBLZ, SummeKontonummern (control sums as
--          written), Waehrung, DArt (kind of the run as text)
SELECT f.Name, f.Strasse, f.plz AS PLZ, f.Ort,
       a.Bankname, a.BLZ, a.Konto,
       a.DateiName AS Dateiname,
       CASE WHEN length(trim(a.DiskDatum)) = 6
            THEN substr(a.DiskDatum, 1, 2) || '.' || substr(a.DiskDatum, 3, 2) || '.20' || substr(a.DiskDatum, 5, 2)
            ELSE trim(a.DiskDatum) END AS DiskDatum,
       CASE WHEN length(trim(a.Ausfuehrungsdatum)) = 8
            THEN substr(a.Ausfuehrungsdatum, 1, 2) || '.' || substr(a.Ausfuehrungsdatum, 3, 2) || '.'
                 || substr(a.Ausfuehrungsdatum, 5, 4)
            ELSE trim(a.Ausfuehrungsdatum) END AS Ausfuehrungsdatum,
       a.AnzahlDatensaetze,
       CAST(a.SummeBetraege AS BIGINT) * 100 AS SummeBetraege,
       a.SummeBLZ, a.SummeKontonummern, a.Waehrung,
       CASE a.Art WHEN 'L' THEN 'Lastschrift'
                  WHEN 'A' THEN 'Abbuchung'
                  WHEN 'U' THEN 'Überweisung'
                  WHEN 'G' THEN 'Überweisung'
                  ELSE a.Art END AS DArt
FROM DTA_Archiv AS a
LEFT JOIN FirmenstammExtern AS f ON f.FirmenID = a.FirmenID
WHERE a.DTAIndex = :prmDTAIndex
