-- Dunning letter: the member and its returned collection of one run.
--
-- Parameters:
--   :prmFirmenID     organisation key ("*" = any); matches the organisation of
--                    the run (DTA_Archiv.FirmenID) or that of the member's
--                    recruiting staff member
--   :prmMitgliederID member number
--   :prmDTAIndex     run number
--
-- Columns:
--   MitgliederID, Anrede (salutation text), PAnrede (personal salutation line),
--   MitgliedsName (surname), Vorname, Strasse, plz, Ort,
--   RueckbuchungsBetrag  returned amount    ) integer ten-thousandths of a
--   ZusatzBetrag         extra costs        ) euro, 0 when not entered
-- One row per collection row of the member in that run (normally one).
SELECT m.MitgliederID AS MitgliederID,
       a.Anrede AS Anrede,
       m.PAnrede AS PAnrede,
       m.Name AS MitgliedsName,
       m.Vorname AS Vorname,
       m.Strasse AS Strasse,
       m.plz AS plz,
       m.Ort AS Ort,
       COALESCE(d.RueckbuchungsBetrag, 0) AS RueckbuchungsBetrag,
       COALESCE(d.ZusatzBetrag, 0) AS ZusatzBetrag
FROM tblDaten AS d
JOIN Mitgliederstamm AS m ON m.MitgliederID = d.MitgliederID
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
LEFT JOIN DTA_Archiv AS ar ON ar.DTAIndex = d.DTAIndex
LEFT JOIN Anreden AS a ON a.AnredeID = m.AnredeID
WHERE d.DTAIndex = :prmDTAIndex
  AND d.MitgliederID = :prmMitgliederID
  AND (:prmFirmenID = '*'
       OR ar.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER)
       OR p.FirmenID = CAST(NULLIF(:prmFirmenID, '*') AS INTEGER))
