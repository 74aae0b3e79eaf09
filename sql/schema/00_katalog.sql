-- Catalogue of the stored queries: one row per query, opened by name.
-- Tables whose names begin with MSys are never shown to the user or linked.
CREATE TABLE MSysAbfragen (
    Name         TEXT COLLATE DEUTSCH PRIMARY KEY,
    SQL          TEXT NOT NULL,
    Beschreibung TEXT COLLATE DEUTSCH
);
