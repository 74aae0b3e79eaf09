-- Direct debit and payments: bank-code directory, collection rows and their
-- archive, the work and error tables of the DTAUS writer, mandate types.
--
-- Sizes named in the comments ("text 27") are the widths the program fills
-- the columns to; the engine does not enforce them.

-- Bank-code directory. A bank code may occur in several rows (branches), so
-- a row is addressed by BLZID. Its numbers are never handed out again, also
-- not after an import has replaced the directory: a window still holding the
-- number of a replaced row finds no row instead of another bank. The six
-- data columns after it stand in the order of the bank-code file
-- (BLZ;Name;plz;Ort;BIC;PAN), which the import fills one by one.
-- Rows loaded from a file leave the four audit columns empty; rows added in
-- the bank-code window carry Anwender/DatumAnlage.
CREATE TABLE BLZ (
    BLZID               INTEGER PRIMARY KEY AUTOINCREMENT,
    BLZ                 TEXT COLLATE DEUTSCH,   -- text 8, bank code
    Name                TEXT COLLATE DEUTSCH,   -- full name of the bank
    plz                 TEXT COLLATE DEUTSCH,   -- postal code
    Ort                 TEXT COLLATE DEUTSCH,   -- place
    BIC                 TEXT COLLATE DEUTSCH,
    PAN                 TEXT COLLATE DEUTSCH,   -- PAN institution number
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
-- The bank-code lists read the directory grouped by the five columns they
-- show; with them in the index the grouping needs no sort, and look-ups by
-- bank code use its first column.
CREATE INDEX BLZ_BLZ ON BLZ (BLZ, Name, BIC, plz, Ort);

-- One row per member and collection run (DTAUS and SEPA). Written by the
-- collection runs, corrected and marked for dunning in the single-record
-- windows, closed by the due-date advance. Rows are identified by DTAIndex
-- and MitgliederID.
CREATE TABLE tblDaten (
    DTAIndex             INTEGER,              -- run number (range "DTA")
    Art                  TEXT COLLATE DEUTSCH,  -- L collection, A debit order, U credit transfer (DTAUS), G credit transfer (SEPA)
    MitgliederID         INTEGER,
    Empfaenger           TEXT COLLATE DEUTSCH,  -- text 27, payer name
    Konto                TEXT COLLATE DEUTSCH,
    BLZ                  TEXT COLLATE DEUTSCH,  -- text 8
    Bank                 TEXT COLLATE DEUTSCH,  -- text 50
    IBAN                 TEXT COLLATE DEUTSCH,
    BIC                  TEXT COLLATE DEUTSCH,
    Betrag               BETRAG,               -- collection amount
    Verw1                TEXT COLLATE DEUTSCH,  -- text 27, purpose lines
    Verw2                TEXT COLLATE DEUTSCH,
    Erw1                 TEXT COLLATE DEUTSCH,  -- text 27, DTAUS extension parts
    Erw2                 TEXT COLLATE DEUTSCH,
    Erw3                 TEXT COLLATE DEUTSCH,
    Erw4                 TEXT COLLATE DEUTSCH,
    Erw5                 TEXT COLLATE DEUTSCH,
    Erw6                 TEXT COLLATE DEUTSCH,
    SepaZweck            TEXT COLLATE DEUTSCH,  -- purpose text of a SEPA transaction
    NaechsteFaelligkeit  DATUM,                -- member's due date after this collection
    ADatum               TEXT COLLATE DEUTSCH,  -- execution date as entered (text)
    Aktiv                JANEIN NOT NULL DEFAULT 0,  -- awaits its file / due-date advance
    erledigt             JANEIN NOT NULL DEFAULT 0,  -- collected
    EDatum               DATUM,                -- day the row was closed
    Anwender             TEXT COLLATE DEUTSCH,
    TransaktionsID       TEXT COLLATE DEUTSCH,  -- text 4, "0001" ... within a SEPA run
    SepaType             TEXT COLLATE DEUTSCH,  -- sequence type of a SEPA direct debit (FRST, RCUR, OOFF, FNAL)
    RueckbuchungJN       JANEIN NOT NULL DEFAULT 0,  -- returned by the bank
    RueckbuchungsBetrag  BETRAG,
    ZusatzBetrag         BETRAG,               -- extra costs of the return
    MahnungJN            JANEIN NOT NULL DEFAULT 0,  -- a dunning letter is to be made
    Stufe                TEXT COLLATE DEUTSCH,  -- "Stufe 1" .. "Stufe 3", "0" for none
    -- Row key in the order the rows were written: lists and re-created
    -- files keep the order of the run (also on the server, which has no
    -- hidden row number).
    DatenID              INTEGER PRIMARY KEY AUTOINCREMENT,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
CREATE INDEX tblDaten_Lauf ON tblDaten (DTAIndex, MitgliederID);
CREATE INDEX tblDaten_Mitglied ON tblDaten (MitgliederID, Aktiv);
-- A member is collected once per due date and kind: no second payment row
-- for the same member, due date after the collection and kind, whatever
-- path writes it. A debit the bank returned (RueckbuchungJN) is left out,
-- so its fee can be collected again for that due date.
CREATE UNIQUE INDEX tblDaten_EinmalJeFaelligkeit ON tblDaten (MitgliederID, NaechsteFaelligkeit, Art)
    WHERE RueckbuchungJN = 0;

-- One row per written collection file. Each run number has exactly one row;
-- re-creating a DTAUS file updates it, re-creating a SEPA file leaves it.
CREATE TABLE DTA_Archiv (
    DTAIndex             INTEGER PRIMARY KEY,  -- run number (range "DTA")
    FirmenID             INTEGER,              -- organisation
    FirmenIDExtern       INTEGER,
    Art                  TEXT COLLATE DEUTSCH,
    SEPAJN               JANEIN NOT NULL DEFAULT 0,
    DiskDatum            TEXT COLLATE DEUTSCH,  -- text 6, DDMMYY
    Ausfuehrungsdatum    TEXT COLLATE DEUTSCH,  -- text 8, DDMMYYYY or 8 blanks
    DateiName            TEXT COLLATE DEUTSCH,  -- "DTAUS0" or the full path of the XML file
    AnzahlDatensaetze    INTEGER,
    SummeBetraege        TEXT COLLATE DEUTSCH,  -- text 13, amount sum in cents
    SummeKontonummern    TEXT COLLATE DEUTSCH,  -- text 17, control sum of the E record
    SummeBLZ             TEXT COLLATE DEUTSCH,  -- text 17
    Kontrollsumme        BETRAG,               -- DTAUS: the cent count as a number; SEPA: the sum in euro
    Waehrung             TEXT COLLATE DEUTSCH,
    Kontoinhaber         TEXT COLLATE DEUTSCH,  -- sender / creditor account
    Bankname             TEXT COLLATE DEUTSCH,
    Konto                TEXT COLLATE DEUTSCH,
    BLZ                  TEXT COLLATE DEUTSCH,
    IBAN                 TEXT COLLATE DEUTSCH,
    BIC                  TEXT COLLATE DEUTSCH,
    SepaID               TEXT COLLATE DEUTSCH,  -- creditor identifier
    NachrichtenID        TEXT COLLATE DEUTSCH,  -- "ID-YYMMDD-HHMM"
    DatumAnlage          DATUM,
    Anwender             TEXT COLLATE DEUTSCH
);
CREATE INDEX DTA_Archiv_Firma ON DTA_Archiv (FirmenID, SEPAJN);

-- Work tables of the DTAUS writer: the fields of records A, C and E of one
-- file, held between preparing and writing it. Column names are the DTAUS
-- field numbers; the writer joins the field columns in record order.
CREATE TABLE UsysDTAA (
    "1"   TEXT COLLATE DEUTSCH,  -- 4
    "2"   TEXT COLLATE DEUTSCH,  -- 1
    "3"   TEXT COLLATE DEUTSCH,  -- 2
    "4"   TEXT COLLATE DEUTSCH,  -- 8
    "5"   TEXT COLLATE DEUTSCH,  -- 8
    "6"   TEXT COLLATE DEUTSCH,  -- 27
    "7"   TEXT COLLATE DEUTSCH,  -- 6
    "8"   TEXT COLLATE DEUTSCH,  -- 4
    "9"   TEXT COLLATE DEUTSCH,  -- 10
    "10"  TEXT COLLATE DEUTSCH,  -- 10
    "11a" TEXT COLLATE DEUTSCH,  -- 15
    "11b" TEXT COLLATE DEUTSCH,  -- 8
    "11c" TEXT COLLATE DEUTSCH,  -- 24
    "12"  TEXT COLLATE DEUTSCH   -- 1
);

CREATE TABLE UsysDTAC (
    -- Position of the payment in the data source: the file keeps the order
    -- of the source, on the server too, which has no hidden row order.
    Satz  INTEGER,
    "1"   TEXT COLLATE DEUTSCH,  -- 4
    "2"   TEXT COLLATE DEUTSCH,  -- 1
    "3"   TEXT COLLATE DEUTSCH,  -- 8
    "4"   TEXT COLLATE DEUTSCH,  -- 8
    "5"   TEXT COLLATE DEUTSCH,  -- 10
    "6"   TEXT COLLATE DEUTSCH,  -- 13
    "7a"  TEXT COLLATE DEUTSCH,  -- 2
    "7b"  TEXT COLLATE DEUTSCH,  -- 3
    "8"   TEXT COLLATE DEUTSCH,  -- 1
    "9"   TEXT COLLATE DEUTSCH,  -- 11
    "10"  TEXT COLLATE DEUTSCH,  -- 8
    "11"  TEXT COLLATE DEUTSCH,  -- 10
    "12"  TEXT COLLATE DEUTSCH,  -- 11
    "13"  TEXT COLLATE DEUTSCH,  -- 3
    "14a" TEXT COLLATE DEUTSCH,  -- 27
    "14b" TEXT COLLATE DEUTSCH,  -- 8
    "15"  TEXT COLLATE DEUTSCH,  -- 27
    "16"  TEXT COLLATE DEUTSCH,  -- 27
    "17a" TEXT COLLATE DEUTSCH,  -- 1
    "17b" TEXT COLLATE DEUTSCH,  -- 2
    "18"  TEXT COLLATE DEUTSCH,  -- 2
    "19"  TEXT COLLATE DEUTSCH,  -- 2   extension parts from here on
    "20"  TEXT COLLATE DEUTSCH,  -- 27
    "21"  TEXT COLLATE DEUTSCH,  -- 2
    "22"  TEXT COLLATE DEUTSCH,  -- 27
    "23"  TEXT COLLATE DEUTSCH,  -- 11
    "24"  TEXT COLLATE DEUTSCH,  -- 2
    "25"  TEXT COLLATE DEUTSCH,  -- 27
    "26"  TEXT COLLATE DEUTSCH,  -- 2
    "27"  TEXT COLLATE DEUTSCH,  -- 27
    "28"  TEXT COLLATE DEUTSCH,  -- 2
    "29"  TEXT COLLATE DEUTSCH,  -- 27
    "30"  TEXT COLLATE DEUTSCH,  -- 2
    "31"  TEXT COLLATE DEUTSCH,  -- 27
    "32"  TEXT COLLATE DEUTSCH,  -- 12
    "33"  TEXT COLLATE DEUTSCH,  -- 2
    "34"  TEXT COLLATE DEUTSCH,  -- 27
    "35"  TEXT COLLATE DEUTSCH,  -- 2
    "36"  TEXT COLLATE DEUTSCH,  -- 27
    "37"  TEXT COLLATE DEUTSCH,  -- 2
    "38"  TEXT COLLATE DEUTSCH,  -- 27
    "39"  TEXT COLLATE DEUTSCH,  -- 2
    "40"  TEXT COLLATE DEUTSCH,  -- 27
    "41"  TEXT COLLATE DEUTSCH,  -- 12
    "42"  TEXT COLLATE DEUTSCH,  -- 2
    "43"  TEXT COLLATE DEUTSCH,  -- 27
    "44"  TEXT COLLATE DEUTSCH,  -- 2
    "45"  TEXT COLLATE DEUTSCH,  -- 27
    "46"  TEXT COLLATE DEUTSCH,  -- 2
    "47"  TEXT COLLATE DEUTSCH,  -- 27
    "48"  TEXT COLLATE DEUTSCH   -- 41
);

CREATE TABLE UsysDTAE (
    "1"   TEXT COLLATE DEUTSCH,  -- 4
    "2"   TEXT COLLATE DEUTSCH,  -- 1
    "3"   TEXT COLLATE DEUTSCH,  -- 5
    "4"   TEXT COLLATE DEUTSCH,  -- 7
    "5"   TEXT COLLATE DEUTSCH,  -- 13
    "6"   TEXT COLLATE DEUTSCH,  -- 17
    "7"   TEXT COLLATE DEUTSCH,  -- 17
    "8"   TEXT COLLATE DEUTSCH,  -- 13
    "9"   TEXT COLLATE DEUTSCH   -- 51
);

-- Payment rows the DTAUS writer rejected, one row per failed check. The
-- writer only appends; nothing empties the table.
CREATE TABLE DTA_Fehlertabelle (
    Satz       INTEGER,              -- 1-based position in the data source, 0 for the whole file
    AName      TEXT COLLATE DEUTSCH,  -- text 27, payer name
    Feld       TEXT COLLATE DEUTSCH,  -- text 255, offending column
    FehlerBez  TEXT COLLATE DEUTSCH   -- text 255, error text
);

-- Mandate types: collection rhythm and the months one collection covers.
-- Members refer to them by EinzugsID; that reference keeps a type in use
-- from being deleted.
CREATE TABLE Einzugsermaechtigung (
    EinzugsID           INTEGER PRIMARY KEY,   -- range "Einzugsermaetigung"
    Einzugsbezeichnung  TEXT COLLATE DEUTSCH,
    Intervall           INTEGER,               -- months per collection
    Anwender            TEXT COLLATE DEUTSCH,
    DatumAnlage         DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE DEUTSCH,
    DatumAenderung      DATUMZEIT,
    Satzversion         INTEGER NOT NULL DEFAULT 0   -- change stamp: one up with every change
);
