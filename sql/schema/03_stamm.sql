-- Master data: code lists, postal codes, offices, organisations with their
-- staff and bank accounts, members, and the web-address history.
--
-- Code-list and office keys come from number ranges (NummernKreise). A code
-- that a member, organisation or staff record still uses cannot be deleted:
-- those references carry a REFERENCES clause.

-- ---------------------------------------------------------------- code lists

CREATE TABLE Anreden (
    AnredeID            INTEGER PRIMARY KEY,               -- range "Anrede"
    Anrede              TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Berufe (
    BerufID             INTEGER PRIMARY KEY,               -- range "Berufe"
    Berufsbezeichnung   TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Branchen (
    BranchenID          INTEGER PRIMARY KEY,               -- range "Branche"
    Bezeichnung         TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Beschaeftigungsverhaeltnisse (
    BeschaeftigungsverhaeltnisID INTEGER PRIMARY KEY,      -- range "Besch"
    Beschaeftigungsverhaeltnis   TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Verteiler (
    VerteilerID         INTEGER PRIMARY KEY,               -- range "Vert"
    Verteiler           TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Dokumententypen (
    DokumententypID     INTEGER PRIMARY KEY,               -- range "DokuTyp"
    Dokumententyp       TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

CREATE TABLE Planungstypen (
    PlanungsTypID       INTEGER PRIMARY KEY,               -- range "Plantyp"
    PlanungsTyp         TEXT COLLATE NOCASE,               -- up to 100 characters
    Bemerkungen         TEXT COLLATE NOCASE,               -- up to 255 characters
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

-- -------------------------------------------------------------- postal codes

-- One row per postal code and town; a code can have several towns. The code
-- is text so that leading zeros survive. landerid 3 is Germany.
CREATE TABLE PLZ (
    PLZID               INTEGER PRIMARY KEY AUTOINCREMENT,
    plz                 TEXT COLLATE NOCASE NOT NULL,
    Ort                 TEXT COLLATE NOCASE NOT NULL,
    vorwahl             TEXT COLLATE NOCASE,
    landerid            INTEGER,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PLZ_PlzOrt ON PLZ (plz, Ort);
CREATE INDEX PLZ_Ort ON PLZ (Ort);

-- ------------------------------------------------------------------- offices

CREATE TABLE Dienststellen (
    DienststelleID      INTEGER PRIMARY KEY,               -- range "Dien"
    Dienststelle        TEXT COLLATE NOCASE,
    Strasse             TEXT COLLATE NOCASE,
    Region              TEXT COLLATE NOCASE,
    plz                 TEXT COLLATE NOCASE,
    Ort                 TEXT COLLATE NOCASE,
    Telefon             TEXT COLLATE NOCASE,
    Telefax             TEXT COLLATE NOCASE,
    Telefon1            TEXT COLLATE NOCASE,
    Telefax1            TEXT COLLATE NOCASE,
    Email               TEXT COLLATE NOCASE,
    Internet            TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);

-- ------------------------------------------------------------- organisations

-- The association's own units; each is the creditor of its collection runs.
CREATE TABLE FirmenstammExtern (
    FirmenID            INTEGER PRIMARY KEY,               -- range "FirmenstammIntern"
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    BranchenID          INTEGER REFERENCES Branchen (BranchenID),
    Name                TEXT COLLATE NOCASE,
    Strasse             TEXT COLLATE NOCASE,
    Region              TEXT COLLATE NOCASE,
    plz                 TEXT COLLATE NOCASE,
    Ort                 TEXT COLLATE NOCASE,
    Land                TEXT COLLATE NOCASE,               -- two-letter country code
    Postfach            TEXT COLLATE NOCASE,
    Telefon             TEXT COLLATE NOCASE,
    Telefax             TEXT COLLATE NOCASE,
    Email               TEXT COLLATE NOCASE,
    Internet            TEXT COLLATE NOCASE,
    SteuerNr            TEXT COLLATE NOCASE,
    UStNr               TEXT COLLATE NOCASE,
    SepaID              TEXT COLLATE NOCASE,               -- SEPA creditor identifier
    ProvJahr            REAL,                              -- commission rate %, this year
    ProvVorjahr         REAL,                              -- commission rate %, last year
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    Bemerkungen         TEXT COLLATE NOCASE,
    logo                TEXT COLLATE NOCASE,               -- path of the logo picture
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);
CREATE INDEX FirmenstammExtern_AnredeID ON FirmenstammExtern (AnredeID);
CREATE INDEX FirmenstammExtern_BranchenID ON FirmenstammExtern (BranchenID);

-- Staff of an organisation. Deleting a staff member leaves the members that
-- refer to it untouched, so members carry no REFERENCES to this table.
CREATE TABLE PersonalstammExtern (
    PersonalID          INTEGER PRIMARY KEY,               -- range "PersonalstammExtern"
    FirmenID            INTEGER,
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    Name                TEXT COLLATE NOCASE,
    Vorname             TEXT COLLATE NOCASE,
    Strasse             TEXT COLLATE NOCASE,
    Region              TEXT COLLATE NOCASE,
    Land                TEXT COLLATE NOCASE,
    plz                 TEXT COLLATE NOCASE,               -- must be a code of table PLZ
    Ort                 TEXT COLLATE NOCASE,
    Telefon             TEXT COLLATE NOCASE,
    Telefax             TEXT COLLATE NOCASE,
    Mobil               TEXT COLLATE NOCASE,
    Email               TEXT COLLATE NOCASE,
    Internet            TEXT COLLATE NOCASE,
    BLZ                 TEXT COLLATE NOCASE,
    Bankname            TEXT COLLATE NOCASE,
    BIC                 TEXT COLLATE NOCASE,
    Konto               TEXT COLLATE NOCASE,
    IBAN                TEXT COLLATE NOCASE,
    ProvJN              JANEIN NOT NULL DEFAULT 0,
    ProvSatz            REAL,                              -- commission rate in per cent
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    Bemerkungen         TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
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
    BLZ                 TEXT COLLATE NOCASE,
    Bankname            TEXT COLLATE NOCASE,
    BIC                 TEXT COLLATE NOCASE,
    Konto               TEXT COLLATE NOCASE,
    Kontoinhaber        TEXT COLLATE NOCASE,
    IBAN                TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);
CREATE INDEX FirmenstammBanken_FirmenIDExtern ON FirmenstammBanken (FirmenIDExtern);

-- ------------------------------------------------------------------- members

-- One row per member. The member number is typed by the user (1 to 32767).
-- The member belongs to an organisation through its staff member (PersonalID).
-- Verarbeitungsstatus: 10 Erfasst, 20 Anschreiben zugestellt,
-- 30 Bankeinzugeinzug zugestellt, 150 Storno, 190 Gesperrt,
-- 200 Kündigung vorhanden; collection runs take 10 to 30.
CREATE TABLE Mitgliederstamm (
    MitgliederID        INTEGER PRIMARY KEY CHECK (MitgliederID BETWEEN 1 AND 32767),
    PersonalID          INTEGER,
    AnredeID            INTEGER REFERENCES Anreden (AnredeID),
    Name                TEXT COLLATE NOCASE,
    Vorname             TEXT COLLATE NOCASE,
    Strasse             TEXT COLLATE NOCASE,
    Region              TEXT COLLATE NOCASE,
    plz                 TEXT COLLATE NOCASE,
    Ort                 TEXT COLLATE NOCASE,
    Land                TEXT COLLATE NOCASE,
    Telefon             TEXT COLLATE NOCASE,
    Telefax             TEXT COLLATE NOCASE,
    Mobil               TEXT COLLATE NOCASE,
    Telefon1            TEXT COLLATE NOCASE,
    Telefax1            TEXT COLLATE NOCASE,
    Mobil1              TEXT COLLATE NOCASE,
    Email               TEXT COLLATE NOCASE,
    Internet            TEXT COLLATE NOCASE,
    PAnrede             TEXT COLLATE NOCASE,               -- salutation line of letters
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
    Kontoinhaber        TEXT COLLATE NOCASE,
    Konto               TEXT COLLATE NOCASE,
    BLZ                 TEXT COLLATE NOCASE,
    Bankname            TEXT COLLATE NOCASE,
    IBAN                TEXT COLLATE NOCASE,
    BIC                 TEXT COLLATE NOCASE,
    MandatsID           TEXT COLLATE NOCASE,
    AusgestelltAm       DATUM,                             -- mandate issued on
    SepaType            TEXT COLLATE NOCASE,               -- FRST, RCUR, OOFF, FNAL
    SepaZweck           TEXT COLLATE NOCASE,
    Verw1               TEXT COLLATE NOCASE,
    Verw2               TEXT COLLATE NOCASE,
    Erw1                TEXT COLLATE NOCASE,
    Erw2                TEXT COLLATE NOCASE,
    Erw3                TEXT COLLATE NOCASE,
    Erw4                TEXT COLLATE NOCASE,
    Erw5                TEXT COLLATE NOCASE,
    Erw6                TEXT COLLATE NOCASE,
    Verarbeitungsstatus INTEGER NOT NULL DEFAULT 10,
    SperreJN            JANEIN NOT NULL DEFAULT 0,
    DatumSperre         DATUM,
    InformationJN       JANEIN NOT NULL DEFAULT 0,
    InfoDatei           TEXT COLLATE NOCASE,
    BerufID             INTEGER REFERENCES Berufe (BerufID),
    DienststelleID      INTEGER REFERENCES Dienststellen (DienststelleID),
    DienststellenbezeichnungAlt TEXT COLLATE NOCASE,
    DienststellenbezeichnungNeu TEXT COLLATE NOCASE,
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
    Bemerkungen         TEXT COLLATE NOCASE,
    LogoDatei           TEXT COLLATE NOCASE,               -- path of the member's picture
    DatumAnlage         DATUMZEIT,
    Anwender            TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE
);
CREATE INDEX Mitgliederstamm_PersonalID ON Mitgliederstamm (PersonalID);
CREATE INDEX Mitgliederstamm_NaechsteFaelligkeit ON Mitgliederstamm (NaechsteFaelligkeit);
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
    User                TEXT COLLATE NOCASE,
    URL                 TEXT COLLATE NOCASE
);
CREATE INDEX Webverlauf_User ON Webverlauf (User);
