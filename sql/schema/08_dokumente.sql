-- Document store: arbitrary files kept inside the database, so that they
-- travel with the data file and its backups. The "MSys" prefix keeps the
-- table out of the table lists of the database window and out of linking:
-- it always lives in the workstation's own file.
--
-- "Key" holds the document type by its name (the shown text of the type list
-- at import), not by its ID, so there is no relationship to Dokumententypen.
-- "keyID" is a free reference number (a member or staff number), NULL when
-- none was given. Extracting finds a document by FileName, hence the index.

CREATE TABLE MSysDokumentenManagement (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    FileName     TEXT COLLATE DEUTSCH,                 -- file name without folder
    FilePath     TEXT COLLATE DEUTSCH,                 -- source folder, with trailing backslash
    "Key"        TEXT COLLATE DEUTSCH,                 -- document type name
    keyID        TEXT COLLATE DEUTSCH,
    FileType     TEXT COLLATE DEUTSCH,                 -- "Unbekannt", "Anwendung", ...
    FileVersion  TEXT COLLATE DEUTSCH,                 -- "major.minor.build.revision"
    "blob"       BLOB,                                -- the complete file content
    FileSize     INTEGER,                             -- bytes stored in "blob"
    Bemerkungen  TEXT COLLATE DEUTSCH,                 -- up to 255 characters
    DatumAnlage  DATUMZEIT,
    SystemJN     JANEIN NOT NULL DEFAULT 0,           -- system documents are never listed
    Anwender     TEXT COLLATE DEUTSCH
);

CREATE INDEX MSysDokumentenManagement_FileName ON MSysDokumentenManagement (FileName);
