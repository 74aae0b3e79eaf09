#pragma once

#include <QString>
#include <QStringList>

// Builds the delivered database file from the SQL folder (schema, stored
// queries, seed data) and the reference data (postal codes, bank codes).
struct DatenbankBauAuftrag
{
    QString ziel;            // e.g. build/DB/Daten.mdb
    QString sqlOrdner;       // sql/
    QString datenOrdner;     // data/ (plz_ort.csv, BLZ.csv); empty: no reference data
    QString datenbankKennwort;
    QString adminKennwort;   // password of the user "Administrator"
    bool ersetzen = false;   // replace an existing file
};

// Builds into a temporary file next to the target and renames it into place,
// so a failed build never leaves half a database. Returns an empty text on
// success, otherwise a German message.
QString DatenbankBauen(const DatenbankBauAuftrag &auftrag);
