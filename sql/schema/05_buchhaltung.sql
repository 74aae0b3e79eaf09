-- Fees and bookkeeping: fee levels, revenue accounts, expense types and the
-- booking journal.

-- Fee levels. Members copy the monthly amount when they choose a level and
-- refer to the level by BeitragsID; that reference keeps a level in use from
-- being deleted.
CREATE TABLE Beitraege (
    BeitragsID          INTEGER PRIMARY KEY,   -- range "Beitraege"
    Beitragsstufe       TEXT COLLATE DEUTSCH,   -- short level code
    Dienstbezeichnung   TEXT COLLATE DEUTSCH,   -- description of the level
    Monatsbeitrag       BETRAG,                -- monthly fee
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

-- Revenue accounts. A new account gets the highest ErloeskontoID plus 1.
CREATE TABLE Erloeskonten (
    ErloeskontoID   INTEGER PRIMARY KEY,
    Erloeskonto     INTEGER,               -- account number shown to users
    Bemerkung       TEXT COLLATE DEUTSCH,
    DatumAnlage     DATUMZEIT,
    Anwender        TEXT COLLATE DEUTSCH,
    DatumAenderung  DATUMZEIT
);
CREATE INDEX Erloeskonten_Konto ON Erloeskonten (Erloeskonto);

-- Expense types with a price.
CREATE TABLE Aufwendungen (
    AufwendungID        INTEGER PRIMARY KEY,   -- range "Aufwendungen"
    Aufwendung          TEXT COLLATE DEUTSCH,
    Beschreibung        TEXT COLLATE DEUTSCH,   -- up to 255 characters
    Preis               BETRAG,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH
);

-- Booking journal: incoming invoices and donations. A booking stays open
-- until the year-end closing of its RechnungsJahr sets JahresabschlussJN.
-- A revenue account that bookings are posted to cannot be deleted.
CREATE TABLE Buchungsjournal (
    RechnungsNr           INTEGER PRIMARY KEY,   -- range "ReEin"
    RechnungsJahr         INTEGER,               -- year the booking was added
    FirmenID              INTEGER,               -- organisation
    ErloeskontoID         INTEGER REFERENCES Erloeskonten (ErloeskontoID),
    Monat                 INTEGER,               -- 1 .. 12, 100 for all months
    Monatsanfangsbestand  BETRAG,
    MitgliederID          INTEGER,               -- donating member, may be empty
    BelegNr               TEXT COLLATE DEUTSCH,
    BelegDatum            DATUMZEIT,             -- booking date
    Wertzustelldatum      DATUMZEIT,             -- value date
    Verwendungszweck1     TEXT COLLATE DEUTSCH,
    Verwendungszweck2     TEXT COLLATE DEUTSCH,
    Bemerkungen           TEXT COLLATE DEUTSCH,
    Betrag                BETRAG,                -- negative for a debit booking
    MwSt                  REAL,                  -- VAT rate in per cent
    SollHaben             TEXT COLLATE DEUTSCH,   -- "S" or "H"
    SpendeJN              JANEIN NOT NULL DEFAULT 0,
    Tannr                 TEXT COLLATE DEUTSCH,   -- additional code
    DatumAnlage           DATUMZEIT,             -- invoice date as entered
    DatumAenderung        DATUMZEIT,
    Anwender              TEXT COLLATE DEUTSCH,
    JahresabschlussJN     JANEIN NOT NULL DEFAULT 0
);
CREATE INDEX Buchungsjournal_Offen ON Buchungsjournal (JahresabschlussJN, RechnungsJahr);
CREATE INDEX Buchungsjournal_Konto ON Buchungsjournal (ErloeskontoID);
CREATE INDEX Buchungsjournal_Mitglied ON Buchungsjournal (MitgliederID, SpendeJN);
