// Database builder: creates the delivered DB/Daten.mdb.
//   rbdbbau --ziel build/DB/Daten.mdb --sql sql --daten data --admin-kennwort <pw> [--ersetzen]
#include "DatenbankBau.h"
#include "Einstellungen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Erstellt die Datenbank Daten.mdb."));
    p.addHelpOption();
    p.addOption({QStringLiteral("ziel"), QStringLiteral("Zieldatei"), QStringLiteral("pfad")});
    p.addOption({QStringLiteral("sql"), QStringLiteral("Ordner mit schema/, abfragen/, seed/"), QStringLiteral("ordner"), QStringLiteral("sql")});
    p.addOption({QStringLiteral("daten"), QStringLiteral("Ordner mit plz_ort.csv und BLZ.csv (leer: keine)"), QStringLiteral("ordner"), QStringLiteral("data")});
    p.addOption({QStringLiteral("admin-kennwort"), QStringLiteral("Kennwort des Anwenders Administrator"), QStringLiteral("kennwort")});
    p.addOption({QStringLiteral("ersetzen"), QStringLiteral("Eine vorhandene Datei ersetzen")});
    p.process(app);

    DatenbankBauAuftrag a;
    a.ziel = p.value(QStringLiteral("ziel"));
    a.sqlOrdner = p.value(QStringLiteral("sql"));
    a.datenOrdner = p.value(QStringLiteral("daten"));
    a.adminKennwort = p.value(QStringLiteral("admin-kennwort"));
    a.ersetzen = p.isSet(QStringLiteral("ersetzen"));
    a.datenbankKennwort = Einstellungen::DatenbankKennwort();
    if (a.ziel.isEmpty()) {
        std::fputs("Bitte --ziel angeben.\n", stderr);
        return 2;
    }
    const QString fehler = DatenbankBauen(a);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
