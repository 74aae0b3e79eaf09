-- Users, log-ins, error log, number ranges and VAT rates.

-- Program users. The user name identifies the row; the log-in compares it
-- without regard to letter case.
CREATE TABLE Anwender (
    Anwender            TEXT COLLATE DEUTSCH NOT NULL PRIMARY KEY,
    -- Argon2id hash string (crypto_pwhash_str, at most 128 characters) of the
    -- password in capitals; never the password itself.
    Passwort            TEXT COLLATE DEUTSCH,
    AdminRechte         JANEIN NOT NULL DEFAULT 0,
    DatumAnlage         DATUM,
    DatumAenderung      DATUM,
    AenderungsAnwender  TEXT COLLATE DEUTSCH
);

-- One row per log-in; the log-out time is filled when the program ends.
CREATE TABLE AnwenderLogin (
    AnwenderLoginID     INTEGER PRIMARY KEY AUTOINCREMENT,
    Anwender            TEXT COLLATE DEUTSCH,
    Datum               DATUM,
    UhrzeitEingeloggt   TEXT COLLATE DEUTSCH,   -- "hh:mm"
    Uhrzeitausgeloggt   TEXT COLLATE DEUTSCH    -- "hh:mm", empty until log-out
);
CREATE INDEX AnwenderLogin_AnwenderDatum ON AnwenderLogin (Anwender, Datum);

-- Error log; rows are only ever added.
CREATE TABLE Logbuch (
    LogbuchID           INTEGER PRIMARY KEY AUTOINCREMENT,
    FehlerNr            INTEGER,
    Beschreibung        TEXT COLLATE DEUTSCH,   -- what the program was doing
    Description         TEXT COLLATE DEUTSCH,   -- the engine's own error text
    Funktionsname       TEXT COLLATE DEUTSCH,
    Datum               DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH
);

-- Number ranges: Wert is the last number handed out for the key.
CREATE TABLE NummernKreise (
    Schluessel          TEXT COLLATE DEUTSCH NOT NULL PRIMARY KEY,
    Bezeichnung         TEXT COLLATE DEUTSCH,
    Wert                INTEGER NOT NULL DEFAULT 0,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

-- VAT rates in per cent, offered in stored order by the booking journal.
CREATE TABLE MwSt (
    MwSt                TEXT COLLATE DEUTSCH NOT NULL PRIMARY KEY
);
