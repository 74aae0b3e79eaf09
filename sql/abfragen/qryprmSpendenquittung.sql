-- Donation receipt: a member's donation booking from the booking journal.
--
-- Parameters:
--   :prmFirmenID     organisation key of the booking ("*" = any)
--   :prmMitgliederID member number of the donor
--
-- Columns:
--   Anrede (salutation text), MitgliedsName (surname), Vorname, Strasse, plz, Ort,
--   Betrag            donated amount, integer ten-thousandths of a euro
--   Wertzustelldatum  value date of the booking
--   FOrt              town of the booking's organisation
-- The member's donation bookings, latest value date first: the receipt is
-- printed from the first row.
SELECT a.Anrede AS Anrede,
       m.Name AS MitgliedsName,
       m.Vorname AS Vorname,
       m.Strasse AS Strasse,
       m.plz AS plz,
       m.Ort AS Ort,
       b.Betrag AS Betrag,
       b.Wertzustelldatum AS Wertzustelldatum,
       f.Ort AS FOrt
FROM Buchungsjournal AS b
JOIN Mitgliederstamm AS m ON m.MitgliederID = b.MitgliederID
LEFT JOIN FirmenstammExtern AS f ON f.FirmenID = b.FirmenID
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
WHERE b.MitgliederID = :prmMitgliederID
  AND (:prmFirmenID = '*' OR b.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND b.SpendeJN = 1
ORDER BY CASE WHEN b.Wertzustelldatum IS NULL THEN 1 ELSE 0 END, b.Wertzustelldatum DESC,
         CASE WHEN b.RechnungsJahr IS NULL THEN 1 ELSE 0 END, b.RechnungsJahr DESC,
         b.RechnungsNr DESC
