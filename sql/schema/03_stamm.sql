-- Master data: code lists, postal codes, offices, organisations with their
-- staff and bank accounts, members, and the web-address history.
--
-- Code-list and office keys come from number ranges (NummernKreise). A code
-- that a member, organisation or staff record still uses cannot be deleted:
-- those references carry a REFERENCES clause.

-- ---------------------------------------------------------------- code lists

CREATE TABLE Anreden (
    AnredeID            INTEGER PRIMARY KEY,               -- range "Anrede"
    Anrede              TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Berufe (
    BerufID             INTEGER PRIMARY KEY,               -- range "Berufe"
    Berufsbezeichnung   TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Branchen (
    BranchenID          INTEGER PRIMARY KEY,               -- range "Branche"
    Bezeichnung         TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Beschaeftigungsverhaeltnisse (
    BeschaeftigungsverhaeltnisID INTEGER PRIMARY KEY,      -- range "Besch"
    Beschaeftigungsverhaeltnis   TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Verteiler (
    VerteilerID         INTEGER PRIMARY KEY,               -- range "Vert"
    Verteiler           TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Dokumententypen (
    DokumententypID     INTEGER PRIMARY KEY,               -- range "DokuTyp"
    Dokumententyp       TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

CREATE TABLE Planungstypen (
    PlanungsTypID       INTEGER PRIMARY KEY,               -- range "Plantyp"
    PlanungsTyp         TEXT COLLATE DEUTSCH,               -- up to 100 characters
    Bemerkungen         TEXT COLLATE DEUTSCH,               -- up to 255 characters
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

-- -------------------------------------------------------------- postal codes

-- One row per postal code and town; a code can have several towns. The code
-- is text so that leading zeros survive. landerid 3 is Germany.
CREATE TABLE PLZ (
    PLZID               INTEGER PRIMARY KEY AUTOINCREMENT,
    plz                 TEXT COLLATE DEUTSCH NOT NULL,
    Ort                 TEXT COLLATE DEUTSCH NOT NULL,
    vorwahl             TEXT COLLATE DEUTSCH,
    landerid            INTEGER,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE UNIQUE INDEX PLZ_PlzOrt ON PLZ (plz, Ort);
CREATE INDEX PLZ_Ort ON PLZ (Ort);

-- ------------------------------------------------------------------- offices

CREATE TABLE Dienststellen (
    DienststelleID      INTEGER PRIMARY KEY,               -- range "Dien"
    Dienststelle        TEXT COLLATE DEUTSCH,
    Strasse             TEXT COLLATE DEUTSCH,
    Region              TEXT COLLATE DEUTSCH,
    plz                 TEXT COLLATE DEUTSCH,
    Ort                 TEXT COLLATE DEUTSCH,
    Telefon             TEXT COLLATE DEUTSCH,
    Telefax             TEXT COLLATE DEUTSCH,
    Telefon1            TEXT COLLATE DEUTSCH,
    Telefax1            TEXT COLLATE DEUTSCH,
    Email               TEXT COLLATE DEUTSCH,
    Internet            TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);

-- ------------------------------------------------------------- organisations

-- The association's own units; each is the creditor of its collection runs.
CREATE TABLE FirmenstammExtern (
    FirmenID            INTEGER PRIMARY KEY,               -- range "FirmenstammIntern"
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    BranchenID          INTEGER REFERENCES Branchen (BranchenID),
    Name                TEXT COLLATE DEUTSCH,
    Strasse             TEXT COLLATE DEUTSCH,
    Region              TEXT COLLATE DEUTSCH,
    plz                 TEXT COLLATE DEUTSCH,
    Ort                 TEXT COLLATE DEUTSCH,
    Land                TEXT COLLATE DEUTSCH,               -- two-letter country code
    Postfach            TEXT COLLATE DEUTSCH,
    Telefon             TEXT COLLATE DEUTSCH,
    Telefax             TEXT COLLATE DEUTSCH,
    Email               TEXT COLLATE DEUTSCH,
    Internet            TEXT COLLATE DEUTSCH,
    SteuerNr            TEXT COLLATE DEUTSCH,
    UStNr               TEXT COLLATE DEUTSCH,
    SepaID              TEXT COLLATE DEUTSCH,               -- SEPA creditor identifier
    ProvJahr            REAL,                              -- commission rate %, this year
    ProvVorjahr         REAL,                              -- commission rate %, last year
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    Bemerkungen         TEXT COLLATE DEUTSCH,
    logo                TEXT COLLATE DEUTSCH,               -- path of the logo picture
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE INDEX FirmenstammExtern_AnredeID ON FirmenstammExtern (AnredeID);
CREATE INDEX FirmenstammExtern_BranchenID ON FirmenstammExtern (BranchenID);

-- Staff of an organisation. Deleting a staff member leaves the members that
-- refer to it untouched, so members carry no REFERENCES to this table.
CREATE TABLE PersonalstammExtern (
    PersonalID          INTEGER PRIMARY KEY,               -- range "PersonalstammExtern"
    FirmenID            INTEGER,
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    Name                TEXT COLLATE DEUTSCH,
    Vorname             TEXT COLLATE DEUTSCH,
    Strasse             TEXT COLLATE DEUTSCH,
    Region              TEXT COLLATE DEUTSCH,
    Land                TEXT COLLATE DEUTSCH,
    plz                 TEXT COLLATE DEUTSCH,               -- must be a code of table PLZ
    Ort                 TEXT COLLATE DEUTSCH,
    Telefon             TEXT COLLATE DEUTSCH,
    Telefax             TEXT COLLATE DEUTSCH,
    Mobil               TEXT COLLATE DEUTSCH,
    Email               TEXT COLLATE DEUTSCH,
    Internet            TEXT COLLATE DEUTSCH,
    BLZ                 TEXT COLLATE DEUTSCH,
    Bankname            TEXT COLLATE DEUTSCH,
    BIC                 TEXT COLLATE DEUTSCH,
    Konto               TEXT COLLATE DEUTSCH,
    IBAN                TEXT COLLATE DEUTSCH,
    ProvJN              JANEIN NOT NULL DEFAULT 0,
    ProvSatz            REAL,                              -- commission rate in per cent
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    Bemerkungen         TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE INDEX PersonalstammExtern_FirmenID ON PersonalstammExtern (FirmenID);
CREATE INDEX PersonalstammExtern_AnredeID ON PersonalstammExtern (AnredeID);

-- A staff member's postal code must exist in PLZ. PLZ can hold a code several
-- times (one row per town), so the code is no unique key a REFERENCES clause
-- could point at; these triggers refuse the row with the engine's foreign-key
-- message instead.
CREATE TRIGGER PersonalstammExtern_PlzNeu
BEFORE INSERT ON PersonalstammExtern
WHEN NEW.plz IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = NEW.plz)
BEGIN
    SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;

CREATE TRIGGER PersonalstammExtern_PlzAenderung
BEFORE UPDATE OF plz ON PersonalstammExtern
WHEN NEW.plz IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = NEW.plz)
BEGIN
    SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;

-- The same rule seen from PLZ: the last row of a code that staff still use
-- can neither be deleted nor given another code.
CREATE TRIGGER PLZ_PersonalLoeschung
BEFORE DELETE ON PLZ
WHEN EXISTS (SELECT 1 FROM PersonalstammExtern WHERE plz = OLD.plz)
 AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = OLD.plz AND PLZID <> OLD.PLZID)
BEGIN
    SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;

CREATE TRIGGER PLZ_PersonalAenderung
BEFORE UPDATE OF plz ON PLZ
WHEN NEW.plz <> OLD.plz
 AND EXISTS (SELECT 1 FROM PersonalstammExtern WHERE plz = OLD.plz)
 AND NOT EXISTS (SELECT 1 FROM PLZ WHERE plz = OLD.plz AND PLZID <> OLD.PLZID)
BEGIN
    SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed');
END;

-- Creditor bank accounts of an organisation (FirmenIDExtern = FirmenID).
CREATE TABLE FirmenstammBanken (
    FirmenBankID        INTEGER PRIMARY KEY AUTOINCREMENT,
    FirmenIDExtern      INTEGER,
    StandardkontoJN     JANEIN NOT NULL DEFAULT 0,
    BLZ                 TEXT COLLATE DEUTSCH,
    Bankname            TEXT COLLATE DEUTSCH,
    BIC                 TEXT COLLATE DEUTSCH,
    Konto               TEXT COLLATE DEUTSCH,
    Kontoinhaber        TEXT COLLATE DEUTSCH,
    IBAN                TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE INDEX FirmenstammBanken_FirmenIDExtern ON FirmenstammBanken (FirmenIDExtern);

-- ------------------------------------------------------------------- members

-- One row per member. The member number is typed by the user (1 to
-- 2147483647, a 32-bit whole number).
-- The member belongs to an organisation through its staff member (PersonalID).
-- Verarbeitungsstatus: 10 Erfasst, 20 Anschreiben zugestellt,
-- 30 Bankeinzugeinzug zugestellt, 150 Storno, 190 Gesperrt,
-- 200 Kündigung vorhanden; collection runs take 10 to 30.
CREATE TABLE Mitgliederstamm (
    MitgliederID        INTEGER PRIMARY KEY CHECK (MitgliederID BETWEEN 1 AND 2147483647),
    PersonalID          INTEGER,
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    Name                TEXT COLLATE DEUTSCH,
    Vorname             TEXT COLLATE DEUTSCH,
    Strasse             TEXT COLLATE DEUTSCH,
    Region              TEXT COLLATE DEUTSCH,
    plz                 TEXT COLLATE DEUTSCH,
    Ort                 TEXT COLLATE DEUTSCH,
    Land                TEXT COLLATE DEUTSCH,
    Telefon             TEXT COLLATE DEUTSCH,
    Telefax             TEXT COLLATE DEUTSCH,
    Mobil               TEXT COLLATE DEUTSCH,
    Telefon1            TEXT COLLATE DEUTSCH,
    Telefax1            TEXT COLLATE DEUTSCH,
    Mobil1              TEXT COLLATE DEUTSCH,
    Email               TEXT COLLATE DEUTSCH,
    Internet            TEXT COLLATE DEUTSCH,
    PAnrede             TEXT COLLATE DEUTSCH,               -- salutation line of letters
    Geburtsdatum        DATUM,
    MitgliedSeit        DATUM,
    GueltigAb           DATUM,                             -- first fee payment
    NaechsteFaelligkeit DATUM,
    Einzugsdatum        DATUM,
    Austrittsdatum      DATUM,
    Mitgliedsbetrag     BETRAG,                            -- monthly fee
    BeitragsID          INTEGER REFERENCES Beitraege (BeitragsID),
    BearbeitungsgebuehrJN JANEIN NOT NULL DEFAULT 0,
    Bearbeitungsbetrag  BETRAG DEFAULT 0,                  -- charged with the first collection
    EinzugsID           INTEGER REFERENCES Einzugsermaechtigung (EinzugsID),
    BankeinzugJN        JANEIN NOT NULL DEFAULT 0,
    AbbuchungJN         JANEIN NOT NULL DEFAULT 0,
    ErstAbbuchungJN     JANEIN NOT NULL DEFAULT 0,         -- first collection made
    Kontoinhaber        TEXT COLLATE DEUTSCH,
    Konto               TEXT COLLATE DEUTSCH,
    BLZ                 TEXT COLLATE DEUTSCH,
    Bankname            TEXT COLLATE DEUTSCH,
    IBAN                TEXT COLLATE DEUTSCH,
    BIC                 TEXT COLLATE DEUTSCH,
    MandatsID           TEXT COLLATE DEUTSCH,
    AusgestelltAm       DATUM,                             -- mandate issued on
    SepaType            TEXT COLLATE DEUTSCH,               -- FRST, RCUR, OOFF, FNAL
    SepaZweck           TEXT COLLATE DEUTSCH,
    Verw1               TEXT COLLATE DEUTSCH,
    Verw2               TEXT COLLATE DEUTSCH,
    Erw1                TEXT COLLATE DEUTSCH,
    Erw2                TEXT COLLATE DEUTSCH,
    Erw3                TEXT COLLATE DEUTSCH,
    Erw4                TEXT COLLATE DEUTSCH,
    Erw5                TEXT COLLATE DEUTSCH,
    Erw6                TEXT COLLATE DEUTSCH,
    Verarbeitungsstatus INTEGER NOT NULL DEFAULT 10,
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    InformationJN       JANEIN NOT NULL DEFAULT 0,
    InfoDatei           TEXT COLLATE DEUTSCH,
    BerufID             INTEGER REFERENCES Berufe (BerufID),
    DienststelleID      INTEGER REFERENCES Dienststellen (DienststelleID),
    DienststellenbezeichnungAlt TEXT COLLATE DEUTSCH,
    DienststellenbezeichnungNeu TEXT COLLATE DEUTSCH,
    BeschaeftigungsverhaeltnisID INTEGER
                        REFERENCES Beschaeftigungsverhaeltnisse (BeschaeftigungsverhaeltnisID),
    VollzeitTeilzeit    INTEGER,                           -- 0, 25, 50, 75 or 100 per cent
    VerteilerID         INTEGER REFERENCES Verteiler (VerteilerID),
    BeurlaubtBis        DATUM,
    RuhestandJN         JANEIN NOT NULL DEFAULT 0,
    RuhestandSeit       DATUM,
    OMitgliederJN       JANEIN NOT NULL DEFAULT 0,
    AuMitgliederJN      JANEIN NOT NULL DEFAULT 0,
    EhrenamtlichJN      JANEIN NOT NULL DEFAULT 0,
    MitgliedJN          JANEIN NOT NULL DEFAULT 0,
    Bemerkungen         TEXT COLLATE DEUTSCH,
    LogoDatei           TEXT COLLATE DEUTSCH,               -- path of the member's picture
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE INDEX Mitgliederstamm_PersonalID ON Mitgliederstamm (PersonalID);
CREATE INDEX Mitgliederstamm_Name ON Mitgliederstamm (Name, Vorname);
CREATE INDEX Mitgliederstamm_AnredeID ON Mitgliederstamm (AnredeID);
CREATE INDEX Mitgliederstamm_BeitragsID ON Mitgliederstamm (BeitragsID);
CREATE INDEX Mitgliederstamm_EinzugsID ON Mitgliederstamm (EinzugsID);
CREATE INDEX Mitgliederstamm_BerufID ON Mitgliederstamm (BerufID);
CREATE INDEX Mitgliederstamm_DienststelleID ON Mitgliederstamm (DienststelleID);
CREATE INDEX Mitgliederstamm_BeschaeftigungsverhaeltnisID
    ON Mitgliederstamm (BeschaeftigungsverhaeltnisID);
CREATE INDEX Mitgliederstamm_VerteilerID ON Mitgliederstamm (VerteilerID);

-- An INTEGER PRIMARY KEY would number a row without a member number itself
-- (a BEFORE trigger sees such a number as -1); a member must always be stored
-- under the number the user typed.
CREATE TRIGGER Mitgliederstamm_NummerPflicht
BEFORE INSERT ON Mitgliederstamm
WHEN NEW.MitgliederID IS NULL OR NEW.MitgliederID = -1
BEGIN
    SELECT RAISE(ABORT, 'NOT NULL constraint failed: Mitgliederstamm.MitgliederID');
END;

-- ---------------------------------------------------------------- web history

-- Addresses typed into the map window's address box, per user.
CREATE TABLE Webverlauf (
    WebverlaufID        INTEGER PRIMARY KEY AUTOINCREMENT,
    User                TEXT COLLATE DEUTSCH,
    URL                 TEXT COLLATE DEUTSCH
);
CREATE INDEX Webverlauf_User ON Webverlauf (User);
