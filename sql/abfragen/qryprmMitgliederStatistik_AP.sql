-- Members due for collection: the candidate list of the member accounts
-- window and the source of the DTAUS and SEPA runs. The runs pair the n-th
-- row with the n-th list line, so the order must stay stable (member number).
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
--          Verw2, Erw1 .. Erw6, SepaZweck, MandatsID, AusgestelltAm
-- Only members with a monthly fee above 0 are listed.
SELECT m.MitgliederID AS AuftragsNr,
       m.DatumAnlage AS AuftragsDatum,
       m.Einzugsdatum,
       an.Anrede,
       m.Name, m.Vorname, m.plz, m.Ort,
       m.ErstAbbuchungJN, m.Bearbeitungsbetrag, m.Mitgliedsbetrag,
       e.Intervall,
       m.IBAN, m.BIC, m.Verarbeitungsstatus,
       m.MitgliederID, m.NaechsteFaelligkeit,
       m.Kontoinhaber, m.Konto, m.BLZ, m.Bankname,
       m.Verw1, m.Verw2, m.Erw1, m.Erw2, m.Erw3, m.Erw4, m.Erw5, m.Erw6,
       m.SepaZweck, m.MandatsID, m.AusgestelltAm
FROM Mitgliederstamm AS m
JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID
LEFT JOIN Anreden AS an ON an.AnredeID = m.AnredeID
WHERE (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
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
