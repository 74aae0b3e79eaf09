-- Direct debit and payments: bank-code directory, collection rows and their
-- archive, the work and error tables of the DTAUS writer, mandate types.
--
-- Sizes named in the comments ("text 27") are the widths the program fills
-- the columns to; the engine does not enforce them.

-- Bank-code directory. The import of BLZ.csv fills the first six columns by
-- position, so their order is fixed. A bank code may occur in several rows
-- (branches), hence no key of its own; rows are addressed by rowid.
-- Rows loaded from a file leave the four audit columns empty; rows added in
-- the bank-code window carry Anwender/DatumAnlage.
CREATE TABLE BLZ (
    BLZ                 TEXT COLLATE NOCASE,   -- text 8, bank code
    Name                TEXT COLLATE NOCASE,   -- full name of the bank
    plz                 TEXT COLLATE NOCASE,   -- postal code
    Ort                 TEXT COLLATE NOCASE,   -- place
    BIC                 TEXT COLLATE NOCASE,
    PAN                 TEXT COLLATE NOCASE,   -- PAN institution number
    Anwender            TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT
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
    Art                  TEXT COLLATE NOCASE,  -- L collection, A debit order, U credit transfer (DTAUS), G credit transfer (SEPA)
    MitgliederID         INTEGER,
    Empfaenger           TEXT COLLATE NOCASE,  -- text 27, payer name
    Konto                TEXT COLLATE NOCASE,
    BLZ                  TEXT COLLATE NOCASE,  -- text 8
    Bank                 TEXT COLLATE NOCASE,  -- text 50
    IBAN                 TEXT COLLATE NOCASE,
    BIC                  TEXT COLLATE NOCASE,
    Betrag               BETRAG,               -- collection amount
    Verw1                TEXT COLLATE NOCASE,  -- text 27, purpose lines
    Verw2                TEXT COLLATE NOCASE,
    Erw1                 TEXT COLLATE NOCASE,  -- text 27, DTAUS extension parts
    Erw2                 TEXT COLLATE NOCASE,
    Erw3                 TEXT COLLATE NOCASE,
    Erw4                 TEXT COLLATE NOCASE,
    Erw5                 TEXT COLLATE NOCASE,
    Erw6                 TEXT COLLATE NOCASE,
    SepaZweck            TEXT COLLATE NOCASE,  -- purpose text of a SEPA transaction
    NaechsteFaelligkeit  DATUM,                -- member's due date after this collection
    ADatum               TEXT COLLATE NOCASE,  -- execution date as entered (text)
    Aktiv                JANEIN NOT NULL DEFAULT 0,  -- awaits its file / due-date advance
    erledigt             JANEIN NOT NULL DEFAULT 0,  -- collected
    EDatum               DATUM,                -- day the row was closed
    Anwender             TEXT COLLATE NOCASE,
    TransaktionsID       TEXT COLLATE NOCASE,  -- text 4, "0001" ... within a SEPA run
    RueckbuchungJN       JANEIN NOT NULL DEFAULT 0,  -- returned by the bank
    RueckbuchungsBetrag  BETRAG,
    ZusatzBetrag         BETRAG,               -- extra costs of the return
    MahnungJN            JANEIN NOT NULL DEFAULT 0,  -- a dunning letter is to be made
    Stufe                TEXT COLLATE NOCASE   -- "Stufe 1" .. "Stufe 3", "0" for none
);
CREATE INDEX tblDaten_Lauf ON tblDaten (DTAIndex, MitgliederID);
CREATE INDEX tblDaten_Mitglied ON tblDaten (MitgliederID, Aktiv);

-- One row per written collection file. Each run number has exactly one row;
-- re-creating a DTAUS file updates it, re-creating a SEPA file leaves it.
CREATE TABLE DTA_Archiv (
    DTAIndex             INTEGER PRIMARY KEY,  -- run number (range "DTA")
    FirmenID             INTEGER,              -- organisation
    FirmenIDExtern       INTEGER,
    Art                  TEXT COLLATE NOCASE,
    SEPAJN               JANEIN NOT NULL DEFAULT 0,
    DiskDatum            TEXT COLLATE NOCASE,  -- text 6, DDMMYY
    Ausfuehrungsdatum    TEXT COLLATE NOCASE,  -- text 8, DDMMYYYY or 8 blanks
    DateiName            TEXT COLLATE NOCASE,  -- "DTAUS0" or the full path of the XML file
    AnzahlDatensaetze    INTEGER,
    SummeBetraege        TEXT COLLATE NOCASE,  -- text 13, amount sum in cents
    SummeKontonummern    TEXT COLLATE NOCASE,  -- text 17, control sum of the E record
    SummeBLZ             TEXT COLLATE NOCASE,  -- text 17
    Kontrollsumme        BETRAG,               -- DTAUS: the cent count as a number; SEPA: the sum in euro
    Waehrung             TEXT COLLATE NOCASE,
    Kontoinhaber         TEXT COLLATE NOCASE,  -- sender / creditor account
    Bankname             TEXT COLLATE NOCASE,
    Konto                TEXT COLLATE NOCASE,
    BLZ                  TEXT COLLATE NOCASE,
    IBAN                 TEXT COLLATE NOCASE,
    BIC                  TEXT COLLATE NOCASE,
    SepaID               TEXT COLLATE NOCASE,  -- creditor identifier
    NachrichtenID        TEXT COLLATE NOCASE,  -- "ID-YYMMDD-HHMM"
    DatumAnlage          DATUM,
    Anwender             TEXT COLLATE NOCASE
);
CREATE INDEX DTA_Archiv_Firma ON DTA_Archiv (FirmenID, SEPAJN);

-- Work tables of the DTAUS writer: the fields of records A, C and E of one
-- file, held between preparing and writing it. Column names are the DTAUS
-- field numbers; the writer concatenates them in column order.
CREATE TABLE UsysDTAA (
    "1"   TEXT COLLATE NOCASE,  -- 4
    "2"   TEXT COLLATE NOCASE,  -- 1
    "3"   TEXT COLLATE NOCASE,  -- 2
    "4"   TEXT COLLATE NOCASE,  -- 8
    "5"   TEXT COLLATE NOCASE,  -- 8
    "6"   TEXT COLLATE NOCASE,  -- 27
    "7"   TEXT COLLATE NOCASE,  -- 6
    "8"   TEXT COLLATE NOCASE,  -- 4
    "9"   TEXT COLLATE NOCASE,  -- 10
    "10"  TEXT COLLATE NOCASE,  -- 10
    "11a" TEXT COLLATE NOCASE,  -- 15
    "11b" TEXT COLLATE NOCASE,  -- 8
    "11c" TEXT COLLATE NOCASE,  -- 24
    "12"  TEXT COLLATE NOCASE   -- 1
);

CREATE TABLE UsysDTAC (
    "1"   TEXT COLLATE NOCASE,  -- 4
    "2"   TEXT COLLATE NOCASE,  -- 1
    "3"   TEXT COLLATE NOCASE,  -- 8
    "4"   TEXT COLLATE NOCASE,  -- 8
    "5"   TEXT COLLATE NOCASE,  -- 10
    "6"   TEXT COLLATE NOCASE,  -- 13
    "7a"  TEXT COLLATE NOCASE,  -- 2
    "7b"  TEXT COLLATE NOCASE,  -- 3
    "8"   TEXT COLLATE NOCASE,  -- 1
    "9"   TEXT COLLATE NOCASE,  -- 11
    "10"  TEXT COLLATE NOCASE,  -- 8
    "11"  TEXT COLLATE NOCASE,  -- 10
    "12"  TEXT COLLATE NOCASE,  -- 11
    "13"  TEXT COLLATE NOCASE,  -- 3
    "14a" TEXT COLLATE NOCASE,  -- 27
    "14b" TEXT COLLATE NOCASE,  -- 8
    "15"  TEXT COLLATE NOCASE,  -- 27
    "16"  TEXT COLLATE NOCASE,  -- 27
    "17a" TEXT COLLATE NOCASE,  -- 1
    "17b" TEXT COLLATE NOCASE,  -- 2
    "18"  TEXT COLLATE NOCASE,  -- 2
    "19"  TEXT COLLATE NOCASE,  -- 2   extension parts from here on
    "20"  TEXT COLLATE NOCASE,  -- 27
    "21"  TEXT COLLATE NOCASE,  -- 2
    "22"  TEXT COLLATE NOCASE,  -- 27
    "23"  TEXT COLLATE NOCASE,  -- 11
    "24"  TEXT COLLATE NOCASE,  -- 2
    "25"  TEXT COLLATE NOCASE,  -- 27
    "26"  TEXT COLLATE NOCASE,  -- 2
    "27"  TEXT COLLATE NOCASE,  -- 27
    "28"  TEXT COLLATE NOCASE,  -- 2
    "29"  TEXT COLLATE NOCASE,  -- 27
    "30"  TEXT COLLATE NOCASE,  -- 2
    "31"  TEXT COLLATE NOCASE,  -- 27
    "32"  TEXT COLLATE NOCASE,  -- 12
    "33"  TEXT COLLATE NOCASE,  -- 2
    "34"  TEXT COLLATE NOCASE,  -- 27
    "35"  TEXT COLLATE NOCASE,  -- 2
    "36"  TEXT COLLATE NOCASE,  -- 27
    "37"  TEXT COLLATE NOCASE,  -- 2
    "38"  TEXT COLLATE NOCASE,  -- 27
    "39"  TEXT COLLATE NOCASE,  -- 2
    "40"  TEXT COLLATE NOCASE,  -- 27
    "41"  TEXT COLLATE NOCASE,  -- 12
    "42"  TEXT COLLATE NOCASE,  -- 2
    "43"  TEXT COLLATE NOCASE,  -- 27
    "44"  TEXT COLLATE NOCASE,  -- 2
    "45"  TEXT COLLATE NOCASE,  -- 27
    "46"  TEXT COLLATE NOCASE,  -- 2
    "47"  TEXT COLLATE NOCASE,  -- 27
    "48"  TEXT COLLATE NOCASE   -- 41
);

CREATE TABLE UsysDTAE (
    "1"   TEXT COLLATE NOCASE,  -- 4
    "2"   TEXT COLLATE NOCASE,  -- 1
    "3"   TEXT COLLATE NOCASE,  -- 5
    "4"   TEXT COLLATE NOCASE,  -- 7
    "5"   TEXT COLLATE NOCASE,  -- 13
    "6"   TEXT COLLATE NOCASE,  -- 17
    "7"   TEXT COLLATE NOCASE,  -- 17
    "8"   TEXT COLLATE NOCASE,  -- 13
    "9"   TEXT COLLATE NOCASE   -- 51
);

-- Payment rows the DTAUS writer rejected, one row per failed check. The
-- writer only appends; nothing empties the table.
CREATE TABLE DTA_Fehlertabelle (
    Satz       INTEGER,              -- 1-based position in the data source, 0 for the whole file
    AName      TEXT COLLATE NOCASE,  -- text 27, payer name
    Feld       TEXT COLLATE NOCASE,  -- text 255, offending column
    FehlerBez  TEXT COLLATE NOCASE   -- text 255, error text
);

-- Mandate types: collection rhythm and the months one collection covers.
-- Members refer to them by EinzugsID; that reference keeps a type in use
-- from being deleted.
CREATE TABLE Einzugsermaechtigung (
    EinzugsID           INTEGER PRIMARY KEY,   -- range "Einzugsermaetigung"
    Einzugsbezeichnung  TEXT COLLATE NOCASE,
    Intervall           INTEGER,               -- months per collection
    Anwender            TEXT COLLATE NOCASE,
    DatumAnlage         DATUMZEIT,
    AenderungsAnwender  TEXT COLLATE NOCASE,
    DatumAenderung      DATUMZEIT
);
