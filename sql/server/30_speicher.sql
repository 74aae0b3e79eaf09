-- Room for the collection runs' updates. A run rewrites the due date of
-- every member it collects, and a monthly run collects nearly all of them
-- in one transaction. Where the member's page has room, the server keeps
-- the new version of the row beside the old one and leaves the table's
-- indexes as they are (none of them holds a column a run changes); on a
-- full page the row moves and every index of the table gets a new entry.
-- Half of each page is left free, as the whole table changes at once.
ALTER TABLE Mitgliederstamm SET (fillfactor = 50);
