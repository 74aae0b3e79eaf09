-- Archived collection runs of an organisation and year, for the archive
-- overview.
-- Parameters:
--   :prmFirmenID   organisation key, or '*' for all organisations
--   :prmJahr       year as text, or '*' for all years
--   :prmDTA        0 lists the DTAUS runs, 1 the SEPA runs (SEPAJN)
-- Columns: DateiName, Ausfuehrungsdatum (DDMMYYYY), DiskDatum (DDMMYY),
--          AnzahlDatensaetze, SummeBetraege (BETRAG: the run's total, converted
--          from the archived cent count), DTAIndex, Monat (1..12), Bankname
-- The year and month of a run are those of its execution date; a run
-- archived without one (blank DTAUS execution date) counts by the day it
-- was archived.
SELECT x.DateiName AS DateiName,
       x.Ausfuehrungsdatum AS Ausfuehrungsdatum,
       x.DiskDatum AS DiskDatum,
       x.AnzahlDatensaetze AS AnzahlDatensaetze,
       CAST(x.SummeBetraege AS BIGINT) * 100 AS SummeBetraege,
       x.DTAIndex AS DTAIndex,
       x.Monat AS Monat,
       x.Bankname AS Bankname
FROM (
    SELECT a.DTAIndex, a.FirmenID, a.SEPAJN, a.DateiName, a.Ausfuehrungsdatum,
           a.DiskDatum, a.AnzahlDatensaetze, a.SummeBetraege, a.Bankname,
           CASE WHEN length(a.Ausfuehrungsdatum) = 8
                     AND ltrim(a.Ausfuehrungsdatum, '0123456789') = ''
                THEN CAST(substr(a.Ausfuehrungsdatum, 5, 4) AS INTEGER)
                WHEN a.DatumAnlage LIKE '____-__-__%'
                THEN CAST(substr(a.DatumAnlage, 1, 4) AS INTEGER) END AS Jahr,
           CASE WHEN length(a.Ausfuehrungsdatum) = 8
                     AND ltrim(a.Ausfuehrungsdatum, '0123456789') = ''
                THEN CAST(substr(a.Ausfuehrungsdatum, 3, 2) AS INTEGER)
                WHEN a.DatumAnlage LIKE '____-__-__%'
                THEN CAST(substr(a.DatumAnlage, 6, 2) AS INTEGER) END AS Monat
    FROM DTA_Archiv AS a
) AS x
WHERE (:prmFirmenID = '*' OR x.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND (:prmJahr = '*' OR x.Jahr = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND x.SEPAJN = :prmDTA
ORDER BY x.DTAIndex
