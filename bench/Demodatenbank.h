#pragma once

#include "DatenbankBau.h"
#include "Einstellungen.h"

#include <QTemporaryDir>

#include <cstdio>

// Builds the demo database into <ordner>/DB/Daten.mdb and makes `ordner` the
// program folder, so the program's own operations work on it. False, with
// the builder's message on stderr, when the build fails.
inline bool demodatenbankBauen(const QTemporaryDir &ordner)
{
    DatenbankBauAuftrag auftrag;
    auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
    auftrag.sqlOrdner = QStringLiteral(RB_SQL_ORDNER);
    auftrag.datenOrdner = QStringLiteral(RB_DATEN_ORDNER);
    auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
    auftrag.adminKennwort = QStringLiteral("bench");
    const QString fehler = DatenbankBauen(auftrag);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return false;
    }
    qputenv("ROLLBOOK_PROGRAMMORDNER", ordner.path().toUtf8());
    return true;
}
