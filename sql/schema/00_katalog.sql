-- Catalogue of the stored queries: one row per query, opened by name.
-- Tables whose names begin with MSys are never shown to the user or linked.
CREATE TABLE MSysAbfragen (
    Name         TEXT COLLATE DEUTSCH PRIMARY KEY,
    SQL          TEXT NOT NULL,
    Beschreibung TEXT COLLATE DEUTSCH
);

-- The link of this workstation's file to the shared data set on a server:
-- one row when linked, none when the file holds its data itself. The
-- password is never stored here (it lives in the system keychain).
CREATE TABLE MSysVerknuepfung (
    Host         TEXT,
    Port         INTEGER,
    Datenbank    TEXT,
    Benutzer     TEXT,
    TLS          TEXT
);
