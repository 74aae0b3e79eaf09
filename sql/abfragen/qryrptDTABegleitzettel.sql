-- Cover sheet of a DTAUS file: sender, sender account and the file's
-- control data from the archive.
-- Parameters:
--   :prmDTAIndex   run number
-- Columns: Name, Strasse, PLZ, Ort (organisation), Bankname, BLZ, Konto,
--          Dateiname, DiskDatum (DDMMYY), Ausfuehrungsdatum (DDMMYYYY),
--          AnzahlDatensaetze, SummeBetraege (BETRAG, converted from the
--          archived cent count), SummeBLZ, SummeKontonummern (control sums as
--          written), Waehrung, DArt (kind of the run as text)
SELECT f.Name, f.Strasse, f.plz AS PLZ, f.Ort,
       a.Bankname, a.BLZ, a.Konto,
       a.DateiName AS Dateiname, a.DiskDatum, a.Ausfuehrungsdatum,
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
