-- Members due for collection: the candidate list of the member accounts
-- window and the source of the DTAUS and SEPA runs, in member-number order.
-- The runs pair marked list lines with rows by member number.
-- Parameters:
--   :prmFirmenID     organisation key (the member's staff member belongs to it)
--   :prmStatusVon    lowest processing state (10)
--   :prmStatusBis    highest processing state (30)
--   :prmJahr         year of the due date as text, or '*' for any year
--   :prmMonat        month of the due date 1..12 as text, or '*' for any month
--   :prmAbbuchungJN  1 = debit-order members only, 0 = direct-debit members only
--   :prmIntervall    EinzugsID of the collection interval
-- Columns: AuftragsNr (member number), AuftragsDatum (day the member was
--          recorded), Einzugsdatum, Anrede, Name, Vorname, plz, Ort,
--          ErstAbbuchungJN, Bearbeitungsbetrag (BETRAG), Mitgliedsbetrag
--          (BETRAG), Intervall, IBAN, BIC, Verarbeitungsstatus, MitgliederID,
--          NaechsteFaelligkeit, Kontoinhaber, Konto, BLZ, Bankname, Verw1,
--          Verw2, Erw1 .. Erw6, SepaZweck, MandatsID, AusgestelltAm, SepaType
-- Only members with a monthly fee above 0 and a recorded staff member are
-- listed (MitgliederstammPersonal gives the staff member's organisation).
-- Every column is named: the file engine names a column read through a
-- view after its table alias ("m.Name") unless it is given a name.
SELECT m.MitgliederID AS AuftragsNr, m.DatumAnlage AS AuftragsDatum,
       m.Einzugsdatum AS Einzugsdatum, an.Anrede AS Anrede, m.Name AS Name, m.Vorname AS Vorname,
       m.plz AS plz, m.Ort AS Ort, m.ErstAbbuchungJN AS ErstAbbuchungJN,
       m.Bearbeitungsbetrag AS Bearbeitungsbetrag, m.Mitgliedsbetrag AS Mitgliedsbetrag,
       e.Intervall AS Intervall, m.IBAN AS IBAN, m.BIC AS BIC,
       m.Verarbeitungsstatus AS Verarbeitungsstatus, m.MitgliederID AS MitgliederID,
       m.NaechsteFaelligkeit AS NaechsteFaelligkeit, m.Kontoinhaber AS Kontoinhaber,
       m.Konto AS Konto, m.BLZ AS BLZ, m.Bankname AS Bankname, m.Verw1 AS Verw1, m.Verw2 AS Verw2,
       m.Erw1 AS Erw1, m.Erw2 AS Erw2, m.Erw3 AS Erw3, m.Erw4 AS Erw4, m.Erw5 AS Erw5,
       m.Erw6 AS Erw6, m.SepaZweck AS SepaZweck, m.MandatsID AS MandatsID,
       m.AusgestelltAm AS AusgestelltAm, m.SepaType AS SepaType
-- The interval's row first: the file engine then reads the members through
-- their interval index, as it would without the view.
FROM Einzugsermaechtigung AS e
JOIN MitgliederstammPersonal AS m ON m.EinzugsID = e.EinzugsID
LEFT JOIN Anreden AS an ON an.AnredeID = m.AnredeID
WHERE m.PersonalstammID IS NOT NULL
  AND (:prmFirmenID = '*' OR m.PersonalFirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
  AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND (:prmJahr = '*'
       OR CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
               THEN CAST(substr(m.NaechsteFaelligkeit, 1, 4) AS INTEGER) END
          = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND (:prmMonat = '*'
       OR CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
               THEN CAST(substr(m.NaechsteFaelligkeit, 6, 2) AS INTEGER) END
          = CAST(NULLIF(:prmMonat, '*') AS INTEGER))
  AND m.EinzugsID = :prmIntervall
  AND m.AbbuchungJN = :prmAbbuchungJN
  AND m.Mitgliedsbetrag > 0
ORDER BY m.MitgliederID
