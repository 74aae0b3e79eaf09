-- Plans: one header per planned event or project (meeting, action, seminar)
-- and its numbered detail positions, each naming a participating member.
--
-- Planungskopf.PlanungsID is drawn from the number range "PlanID".
-- Planungspositionen is keyed by (PlanungsID, Pos); Pos is one more than the
-- highest Pos of the plan when a position is added and is never renumbered.
--
-- Relationships:
--   Planungskopf.PlanungsTypID -> Planungstypen: a plan type that plans still
--     use cannot be deleted (3200), and a plan cannot name a missing type (3201).
--   Planungspositionen.PlanungsID -> Planungskopf: a position always belongs to
--     an existing plan (3201). There is no cascade: deleting a plan means
--     deleting its positions first, then the header; a header that still has
--     positions refuses to be deleted (3200).
--   Planungspositionen.MitgliederID is deliberately not a foreign key: members
--     may be deleted for good from the member statistics, and a plan position
--     must not stand in the way of that.

CREATE TABLE Planungskopf (
    PlanungsID          INTEGER PRIMARY KEY,
    PlanungsTypID       INTEGER REFERENCES Planungstypen (PlanungsTypID),
    Kurzbezeichnung     TEXT COLLATE DEUTSCH,          -- up to 100 characters; text of the tree node
    Vorstand1           TEXT COLLATE DEUTSCH,          -- up to 255 characters each
    Vorstand2           TEXT COLLATE DEUTSCH,
    Vorstand3           TEXT COLLATE DEUTSCH,
    DatumStart          DATUM,
    DatumEnde           DATUM,
    UhrzeitStart        TEXT COLLATE DEUTSCH,          -- "HH:MM", empty text when not given
    UhrzeitEnde         TEXT COLLATE DEUTSCH,
    Budget              BETRAG,
    Adresse             TEXT COLLATE DEUTSCH,
    Beschreibung        TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH
);

CREATE INDEX Planungskopf_PlanungsTypID ON Planungskopf (PlanungsTypID);

CREATE TABLE Planungspositionen (
    PlanungsID             INTEGER NOT NULL REFERENCES Planungskopf (PlanungsID),
    Pos                    INTEGER NOT NULL,
    MitgliederID           INTEGER,
    InfoschreibenJN        JANEIN NOT NULL DEFAULT 0,
    InfoschreibenFileName  TEXT COLLATE DEUTSCH,       -- up to 255 characters, NULL when none
    Budget                 BETRAG,
    Beschreibung           TEXT COLLATE DEUTSCH,
    DatumAnlage            DATUMZEIT,
    Anwender               TEXT COLLATE DEUTSCH,
    DatumAenderung         DATUMZEIT,
    AenderungsAnwender     TEXT COLLATE DEUTSCH,
    PRIMARY KEY (PlanungsID, Pos)
);

CREATE INDEX Planungspositionen_MitgliederID ON Planungspositionen (MitgliederID);
