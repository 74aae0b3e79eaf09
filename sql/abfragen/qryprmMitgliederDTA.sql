-- Members collected by a run, for the due-date advance after the file has
-- been written. The advance writes the member columns back to
-- Mitgliederstamm (key MitgliederID) and the collection-row columns back to
-- tblDaten (key DTAIndex, MitgliederID); both keys are delivered last.
-- Parameters:
--   :prmStatusVon  lowest processing state (10)
--   :prmStatusBis  highest processing state (150)
--   :prmJahr       year of the member's due date as text, or '*'
--   :prmMonat      month of the member's due date 1..12 as text, or '*'
--   :prmArt        kind code of the run ("L", "A", "U", "G")
-- Columns: Intervall, NaechsteFaelligkeit, Einzugsdatum, ErstAbbuchungJN,
--          Verw2, SepaType, Austrittsdatum, Verarbeitungsstatus, Bemerkungen
--          (member), erledigt, ADatum, EDatum, Aktiv, Anwender (collection
--          row), MitgliederID, DTAIndex
-- Rows: one per active collection row of that kind whose member is due in
-- that year and month and whose state lies in the range.
SELECT e.Intervall,
       m.NaechsteFaelligkeit, m.Einzugsdatum, m.ErstAbbuchungJN, m.Verw2,
       m.SepaType, m.Austrittsdatum, m.Verarbeitungsstatus, m.Bemerkungen,
       t.erledigt, t.ADatum, t.EDatum, t.Aktiv, t.Anwender,
       m.MitgliederID, t.DTAIndex
FROM tblDaten AS t
JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID
JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID
WHERE t.Aktiv = 1
  AND t.Art = :prmArt
  AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis
  AND (:prmJahr = '*'
       OR CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
               THEN CAST(substr(m.NaechsteFaelligkeit, 1, 4) AS INTEGER) END
          = CAST(NULLIF(:prmJahr, '*') AS INTEGER))
  AND (:prmMonat = '*'
       OR CASE WHEN m.NaechsteFaelligkeit LIKE '____-__-__%'
               THEN CAST(substr(m.NaechsteFaelligkeit, 6, 2) AS INTEGER) END
          = CAST(NULLIF(:prmMonat, '*') AS INTEGER))
ORDER BY CASE WHEN t.DTAIndex IS NULL THEN 0 ELSE 1 END, t.DTAIndex, m.MitgliederID
