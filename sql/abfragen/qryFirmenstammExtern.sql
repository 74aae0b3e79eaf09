-- The organisations, in the order the organisation window browses them.
-- Parameters: none.
-- Columns: every column of FirmenstammExtern, plus Anrede (salutation text)
--          and Branche (industry text).
-- Order: FirmenID.
SELECT f.*,
       a.Anrede AS Anrede,
       b.Bezeichnung AS Branche
FROM FirmenstammExtern AS f
LEFT JOIN Anreden AS a ON a.AnredeID = f.AnredeID
LEFT JOIN Branchen AS b ON b.BranchenID = f.BranchenID
ORDER BY f.FirmenID
