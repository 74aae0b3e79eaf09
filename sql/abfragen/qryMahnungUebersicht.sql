-- Collection rows marked for a dunning letter, with member and run, for the
-- dunning overview and its printed list.
-- Parameters: none.
-- Columns: MitgliederID, FirmenID (organisation of the run), Anrede,
--          Name1 ("Name, Vorname" as listed), Name ("Vorname Name" as
--          printed), Strasse, PLZ, Ort, Telefon, Mobil, RueckbuchungsBetrag
--          (BETRAG), Stufe, DTAIndex, AuftragsDatum (day the member was
--          recorded)
-- Rows: every row of tblDaten with MahnungJN set, by run and member number.
SELECT t.MitgliederID,
       COALESCE(a.FirmenID, p.FirmenID) AS FirmenID,
       an.Anrede,
       CASE WHEN COALESCE(m.Vorname, '') = '' THEN m.Name
            ELSE m.Name || ', ' || m.Vorname END AS Name1,
       CASE WHEN COALESCE(m.Vorname, '') = '' THEN m.Name
            ELSE m.Vorname || ' ' || m.Name END AS Name,
       m.Strasse, m.plz AS PLZ, m.Ort, m.Telefon, m.Mobil,
       t.RueckbuchungsBetrag, t.Stufe, t.DTAIndex,
       m.DatumAnlage AS AuftragsDatum
FROM tblDaten AS t
JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN DTA_Archiv AS a ON a.DTAIndex = t.DTAIndex
LEFT JOIN Anreden AS an ON an.AnredeID = m.AnredeID
WHERE t.MahnungJN = 1
ORDER BY CASE WHEN t.DTAIndex IS NULL THEN 0 ELSE 1 END, t.DTAIndex, t.MitgliederID
