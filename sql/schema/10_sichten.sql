-- Views shared by stored queries. Written in the SQL both engines share; the
-- server build creates them once its own functions exist.

-- Every member with the staff member who recruited it, through whom it
-- belongs to an organisation, and its recording date: the day the member
-- was created (DatumAnlage), or its entry date MitgliedSeit when the row
-- carries no creation time (imported members). Members without a (known)
-- staff member are kept, with the staff columns empty.
--
-- Columns: every column of Mitgliederstamm, and
--   PersonalstammID   the staff member's key when the staff row exists, else NULL
--   PersonalFirmenID  the staff member's organisation
--   PersonalProvSatz  the staff member's commission rate in per cent
--   PersonalName, PersonalVorname
--   AuftragsDatum     recording date, ISO text "JJJJ-MM-TT"
--   AuftragsJahr, AuftragsMonat  its year and month as integers (NULL
--                     when the recording date is no ISO date)
CREATE VIEW MitgliederstammPersonal AS
SELECT m.*,
       p.PersonalID AS PersonalstammID,
       p.FirmenID AS PersonalFirmenID,
       p.ProvSatz AS PersonalProvSatz,
       p.Name AS PersonalName,
       p.Vorname AS PersonalVorname,
       COALESCE(CASE WHEN m.DatumAnlage LIKE '____-__-__%' THEN substr(m.DatumAnlage, 1, 10) END,
                m.MitgliedSeit) AS AuftragsDatum,
       CAST(CASE WHEN m.DatumAnlage LIKE '____-__-__%' THEN substr(m.DatumAnlage, 1, 4)
                 WHEN m.MitgliedSeit LIKE '____-__-__%' THEN substr(m.MitgliedSeit, 1, 4) END
            AS INTEGER) AS AuftragsJahr,
       CAST(CASE WHEN m.DatumAnlage LIKE '____-__-__%' THEN substr(m.DatumAnlage, 6, 2)
                 WHEN m.MitgliedSeit LIKE '____-__-__%' THEN substr(m.MitgliedSeit, 6, 2) END
            AS INTEGER) AS AuftragsMonat
FROM Mitgliederstamm AS m
LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID;
