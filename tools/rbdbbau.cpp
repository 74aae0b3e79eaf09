// Database builder: creates the delivered DB/Daten.mdb.
//   rbdbbau --ziel build/DB/Daten.mdb --sql sql --daten data --admin-kennwort <pw> [--ersetzen]
// or, for the shared data set on an empty PostgreSQL database:
//   rbdbbau --server "host=… port=… dbname=… user=…" --sql sql --daten data --admin-kennwort <pw> [--wenn-leer]
// (the server password from PGPASSWORD or the password file libpq reads)
#include "DatenbankBau.h"
#include "ServerBau.h"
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
    p.addOption({QStringLiteral("server"), QStringLiteral("Leere PostgreSQL-Datenbank (libpq-Verbindungstext)"), QStringLiteral("verbindung")});
    p.addOption({QStringLiteral("wenn-leer"), QStringLiteral("Nur aufbauen, wenn der Server den Datenbestand noch nicht hat")});
    p.process(app);

    DatenbankBauAuftrag a;
    a.ziel = p.value(QStringLiteral("ziel"));
    a.sqlOrdner = p.value(QStringLiteral("sql"));
    a.datenOrdner = p.value(QStringLiteral("daten"));
    a.adminKennwort = p.value(QStringLiteral("admin-kennwort"));
    a.ersetzen = p.isSet(QStringLiteral("ersetzen"));
    a.datenbankKennwort = Einstellungen::DatenbankKennwort();
    if (p.isSet(QStringLiteral("server"))) {
        ServerBauAuftrag s{p.value(QStringLiteral("server")), a, p.isSet(QStringLiteral("wenn-leer"))};
        const QString fehler = ServerBauen(s);
        if (!fehler.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(fehler));
            return 1;
        }
        return 0;
    }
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
