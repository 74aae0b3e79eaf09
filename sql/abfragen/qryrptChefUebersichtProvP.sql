-- Reports "Provisionsabrechnung" (for the staff member and for the
-- organisation): the collections of one run per recruiting staff member,
-- grouped by the reports by NameP and ProvSatzP.
--
-- Parameters:
--   :prmDTAIndex  run number
--
-- Columns:
--   NameP           recruiting staff member: "Name, Vorname" (only Name when
--                   there is no first name; empty when the member has none)
--   ProvSatzP       that staff member's commission rate in per cent (0 when none)
--   AuftragsNr      member number
--   Name1           member name: "Name, Vorname" (only Name when there is no
--                   first name; the payer name of the row when the member no
--                   longer exists)
--   Buchungsbetrag  amount collected                             ) integer
--   BetragProvP     commission: Buchungsbetrag x ProvSatzP / 100  ) ten-thousandths
--   Diff            the organisation's remainder:                ) of a euro
--                   Buchungsbetrag - BetragProvP                 )
-- Rows ordered by staff member (surname, first name, then key, case-blind
-- like every list of names), rate and member number.
SELECT NameP,
       ProvSatzP,
       AuftragsNr,
       Name1,
       Buchungsbetrag,
       BetragProvP,
       COALESCE(Buchungsbetrag, 0) - BetragProvP AS Diff
FROM (
    SELECT CASE WHEN p.PersonalID IS NULL THEN ''
                WHEN COALESCE(p.Vorname, '') = '' THEN p.Name
                ELSE p.Name || ', ' || p.Vorname END AS NameP,
           COALESCE(p.ProvSatz, 0) AS ProvSatzP,
           d.MitgliederID AS AuftragsNr,
           CASE WHEN m.MitgliederID IS NULL THEN d.Empfaenger
                WHEN COALESCE(m.Vorname, '') = '' THEN m.Name
                ELSE m.Name || ', ' || m.Vorname END AS Name1,
           d.Betrag AS Buchungsbetrag,
           CAST(ROUND(CAST(COALESCE(d.Betrag, 0) * COALESCE(p.ProvSatz, 0) / 100.0 AS NUMERIC)) AS BIGINT) AS BetragProvP,
           p.Name AS PersonalName, p.Vorname AS PersonalVorname, p.PersonalID
    FROM tblDaten AS d
    LEFT JOIN Mitgliederstamm AS m ON m.MitgliederID = d.MitgliederID
    LEFT JOIN PersonalstammExtern AS p ON p.PersonalID = m.PersonalID
    WHERE d.DTAIndex = :prmDTAIndex
) AS lauf
ORDER BY CASE WHEN PersonalName IS NULL THEN 0 ELSE 1 END, PersonalName,
         CASE WHEN PersonalVorname IS NULL THEN 0 ELSE 1 END, PersonalVorname,
         CASE WHEN PersonalID IS NULL THEN 0 ELSE 1 END, PersonalID,
         ProvSatzP,
         CASE WHEN AuftragsNr IS NULL THEN 0 ELSE 1 END, AuftragsNr
