-- Import interface: the tables (or updatable stored queries) released for
-- exchange with spreadsheet programs through semicolon-separated files.
-- The interface window offers only the rows with AnzeigenJN = 1; the rows are
-- maintained in the database file itself, not by the program.

CREATE TABLE Schnittstelle (
    ID           INTEGER PRIMARY KEY,
    Tabelle      TEXT COLLATE DEUTSCH,                 -- name of the table or stored query
    Bezeichnung  TEXT COLLATE DEUTSCH,                 -- name shown to the user
    AnzeigenJN   JANEIN NOT NULL DEFAULT 0
);
