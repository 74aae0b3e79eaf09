// Opening the database and running the connection check of the start-up,
// as every start does: median over a number of runs on a freshly built demo
// database.
//
//   bench_start [laeufe]
#include "Datenbank.h"
#include "DatenbankBau.h"
#include "Einstellungen.h"
#include "Messung.h"
#include "Verbindung.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 20;

    QTemporaryDir ordner;
    DatenbankBauAuftrag auftrag;
    auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
    auftrag.sqlOrdner = QStringLiteral(RB_SQL_ORDNER);
    auftrag.datenOrdner = QStringLiteral(RB_DATEN_ORDNER);
    auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
    auftrag.adminKennwort = QStringLiteral("bench");
    const QString fehler = DatenbankBauen(auftrag);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    qputenv("ROLLBOOK_PROGRAMMORDNER", ordner.path().toUtf8());

    if (!VerbindungPruefen()) {   // also warms the file cache
        std::fprintf(stderr, "Die Verbindungsprüfung schlägt auf der gebauten Datenbank fehl.\n");
        return 1;
    }
    std::vector<double> oeffnen, pruefen;
    for (int i = 0; i < laeufe; ++i) {
        oeffnen.push_back(Messung::millisekunden([] { Datenbank db = DatenbankOeffnen(); }));
        pruefen.push_back(Messung::millisekunden([] { VerbindungPruefen(); }));
    }
    std::printf("Datenbank öffnen:                   Median %6.2f ms aus %d Läufen\n", Messung::median(oeffnen), laeufe);
    std::printf("Öffnen + VerbindungPruefen:         Median %6.2f ms aus %d Läufen (Ziel < 50 ms)\n",
                Messung::median(pruefen), laeufe);
    return 0;
}
