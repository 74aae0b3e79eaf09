// Opening the database and running the connection check of the start-up, on
// a freshly built demo database; medians over a number of runs:
//  - the start-up's check, the first open of a run: each run in a new process;
//  - the same check later in a run, as every operation opens the file anew.
//
//   bench_start [laeufe]
#include "Datenbank.h"
#include "Demodatenbank.h"
#include "Messung.h"
#include "Verbindung.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString EinzelLauf = QStringLiteral("--erster-lauf");

// In a child process: the time of the run's first check, printed in ms.
int ersterLauf()
{
    bool ok = false;
    const double ms = Messung::millisekunden([&] { ok = VerbindungPruefen(); });
    std::printf("%.3f\n", ms);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(EinzelLauf))
        return ersterLauf();
    const int laeufe = argc > 1 ? std::atoi(argv[1]) : 20;

    QTemporaryDir ordner;
    if (!demodatenbankBauen(ordner))
        return 1;

    std::vector<double> erste;
    for (int i = 0; i < laeufe; ++i) {
        QProcess kind;
        kind.start(QCoreApplication::applicationFilePath(), {EinzelLauf});
        if (!kind.waitForFinished(60000) || kind.exitCode() != 0) {
            std::fprintf(stderr, "Die Verbindungsprüfung schlägt auf der gebauten Datenbank fehl.\n");
            return 1;
        }
        erste.push_back(kind.readAllStandardOutput().trimmed().toDouble());
    }

    VerbindungPruefen();
    std::vector<double> spaeter;
    for (int i = 0; i < laeufe; ++i)
        spaeter.push_back(Messung::millisekunden([] { VerbindungPruefen(); }));

    std::printf("VerbindungPruefen beim Start (erstes Öffnen im Prozess): Median %6.2f ms aus %d Läufen (Ziel < 50 ms)\n",
                Messung::median(erste), laeufe);
    std::printf("VerbindungPruefen später im Lauf (Schlüssel abgeleitet): Median %6.2f ms aus %d Läufen\n",
                Messung::median(spaeter), laeufe);
    return 0;
}
