-- Member letters and the membership card sheet: the data written into the
-- bookmarks of the letter templates for one member.
--
-- Parameters:
--   :prmFirmenID     organisation key ("*" = any); the member belongs to the
--                    organisation of the staff member who recruited it
--   :prmMitgliederID member number
--
-- Columns:
--   MitgliederID, Anrede (salutation text), PAnrede (personal salutation line),
--   MitgliedsName (surname), Vorname, Strasse, plz, Ort, Geburtsdatum,
--   GueltigAb (first payment), Austrittsdatum,
--   Mitgliedsbetrag       monthly fee                                  )
--   Mitgliedsbetrag1      amount of each regular collection =          ) integer
--                         Intervall x monthly fee (interval 1 when the ) ten-thousandths
--                         member has no collection interval)           ) of a euro
--   BearbeitungsgebuehrJN processing fee charged with the first collection (0/1)
--   Bearbeitungsbetrag    that fee, integer ten-thousandths of a euro
--   Einzugsbezeichnung    collection interval name
--   Bankname, Konto, BLZ, IBAN
-- At most one row.
SELECT m.MitgliederID AS MitgliederID,
       a.Anrede AS Anrede,
       m.PAnrede AS PAnrede,
       m.Name AS MitgliedsName,
       m.Vorname AS Vorname,
       m.Strasse AS Strasse,
       m.plz AS plz,
       m.Ort AS Ort,
       m.Geburtsdatum AS Geburtsdatum,
       m.GueltigAb AS GueltigAb,
       m.Austrittsdatum AS Austrittsdatum,
       m.Mitgliedsbetrag AS Mitgliedsbetrag,
       CAST(ROUND(COALESCE(m.Mitgliedsbetrag, 0) * COALESCE(e.Intervall, 1)) AS BIGINT) AS Mitgliedsbetrag1,
       m.BearbeitungsgebuehrJN AS BearbeitungsgebuehrJN,
       m.Bearbeitungsbetrag AS Bearbeitungsbetrag,
       e.Einzugsbezeichnung AS Einzugsbezeichnung,
       m.Bankname AS Bankname,
       m.Konto AS Konto,
       m.BLZ AS BLZ,
       m.IBAN AS IBAN
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID
WHERE m.MitgliederID = :prmMitgliederID
  AND (:prmFirmenID = '*' OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
