-- Users, log-ins, error log, number ranges and VAT rates.

-- Program users. The user name identifies the row; the log-in compares it
-- without regard to letter case.
CREATE TABLE Anwender (
    Anwender            TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    -- Argon2id hash string (crypto_pwhash_str, at most 128 characters) of the
    -- password in capitals; never the password itself.
    Passwort            TEXT COLLATE NOCASE,
    AdminRechte         JANEIN NOT NULL DEFAULT 0,
    DatumAnlage         DATUM,
    DatumAenderung      DATUM,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

-- One row per log-in; the log-out time is filled when the program ends.
CREATE TABLE AnwenderLogin (
    AnwenderLoginID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Anwender            TEXT COLLATE NOCASE,
    Datum               DATUM,
    UhrzeitEingeloggt   TEXT COLLATE NOCASE,   -- "hh:mm"
    Uhrzeitausgeloggt   TEXT COLLATE NOCASE    -- "hh:mm", empty until log-out
);
CREATE INDEX AnwenderLogin_AnwenderDatum ON AnwenderLogin (Anwender, Datum);

-- Error log; rows are only ever added.
CREATE TABLE Logbuch (
    LogbuchID           INTEGER PRIMARY KEY AUTOINCREMENT,
    FehlerNr            INTEGER,
    Beschreibung        TEXT COLLATE NOCASE,   -- what the program was doing
    Description         TEXT COLLATE NOCASE,   -- the engine's own error text
    Funktionsname       TEXT COLLATE NOCASE,
    Datum               DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE
);

-- Number ranges: Wert is the last number handed out for the key.
CREATE TABLE NummernKreise (
    Schluessel          TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    Bezeichnung         TEXT COLLATE NOCASE,
    Wert                INTEGER NOT NULL DEFAULT 0,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

-- VAT rates in per cent, offered in stored order by the booking journal.
CREATE TABLE MwSt (
    MwSt                TEXT COLLATE NOCASE NOT NULL PRIMARY KEY
);
