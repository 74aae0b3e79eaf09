// The bank-code directory at 20,000 banks, on a freshly built demo database:
//  - BLZImportieren of a 20,000-line BLZ.csv (Windows-1252), the delete and
//    all inserts in one transaction (goal: under 1 s);
//  - BLZAnzeigen filling a bank-code list with the 20,000 banks, split into
//    the database read and the list's model (goal: no visible pause).
// Medians over a number of runs.
//
//   bench_blz [runden] [weitere Bankleitzahlendatei ...]
#include "Abfrage.h"
#include "BlzImport.h"
#include "BlzListe.h"
#include "Datenbank.h"
#include "Demodatenbank.h"
#include "Messung.h"
#include "SchluesselListe.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Banken = 20000;

// 20,000 lines from the delivered file's banks, each with a code of its own.
QByteArray grosseDatei()
{
    QFile f(QStringLiteral(RB_DATEN_ORDNER "/BLZ.csv"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> zeilen = f.readAll().split('\n');
    QByteArray aus = zeilen.takeFirst() + '\n';
    zeilen.removeIf([](const QByteArray &z) { return z.trimmed().isEmpty(); });
    for (int i = 0; i < Banken; ++i) {
        const QByteArray &z = zeilen.at(i % zeilen.size());
        aus += QByteArray::number(20000000 + i) + z.mid(z.indexOf(';'));
        if (!aus.endsWith('\n'))
            aus += "\r\n";
    }
    return aus;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::atoi(argv[1]) : 7;

    QTemporaryDir ordner;
    if (!demodatenbankBauen(ordner))
        return 1;

    for (int i = 2; i < argc; ++i) {
        BlzImportErgebnis e;
        const double ms = Messung::millisekunden([&] { e = BLZImportieren(QString::fromLocal8Bit(argv[i])); });
        std::printf("%s: %s, %d Banken, %.1f ms\n", argv[i], e.ok ? "eingelesen" : qPrintable(e.grund), e.zeilen, ms);
    }

    const QString datei = ordner.filePath(QStringLiteral("BLZ.csv"));
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly) || f.write(grosseDatei()) <= 0) {
            std::fprintf(stderr, "Die Testdatei kann nicht geschrieben werden.\n");
            return 1;
        }
    }

    std::vector<double> einlesen;
    for (int r = 0; r < runden; ++r) {
        BlzImportErgebnis e;
        einlesen.push_back(Messung::millisekunden([&] { e = BLZImportieren(datei, [](int, int) {}); }));
        if (!e.ok || e.zeilen != Banken) {
            std::fprintf(stderr, "Einlesen fehlgeschlagen: %s (%d Banken)\n", qPrintable(e.grund), e.zeilen);
            return 1;
        }
    }

    std::vector<double> lesen, fuellen, modell;
    SchluesselListe liste;
    liste.setEditable(true);   // as the bank-code window shows it
    liste.show();
    for (int r = 0; r < runden; ++r) {
        lesen.push_back(Messung::millisekunden([] {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("SELECT BLZ, Name, BIC , PLZ, Ort FROM BLZ GROUP BY BLZ, Name, BIC, PLZ, Ort"));
            QStringList eintraege;
            while (a.naechste())
                eintraege << a.text(QStringLiteral("BLZ")) + a.text(QStringLiteral("Name")) + a.text(QStringLiteral("BIC"))
                                 + a.text(QStringLiteral("PLZ")) + a.text(QStringLiteral("Ort"));
        }));
        liste.leeren();
        fuellen.push_back(Messung::millisekunden([&] { BLZAnzeigen(&liste); }));
        const QStringList eintraege = [&] {
            QStringList e;
            for (int i = 0; i < liste.count(); ++i)
                e << liste.eintrag(i);
            return e;
        }();
        liste.leeren();
        modell.push_back(Messung::millisekunden([&] { liste.eintraegeHinzufuegen(eintraege); }));
    }
    if (liste.count() != Banken) {
        std::fprintf(stderr, "Die Liste hat %d statt %d Einträge.\n", liste.count(), Banken);
        return 1;
    }

    std::printf("BLZImportieren, %d Zeilen:       Median %7.1f ms aus %d Läufen (Ziel < 1000 ms)\n", Banken,
                Messung::median(einlesen), runden);
    std::printf("BLZAnzeigen, %d Einträge:        Median %7.1f ms aus %d Läufen (davon Lesen aus der Datenbank %.1f ms,\n"
                "                                            Einträge in die Liste %.1f ms)\n",
                Banken, Messung::median(fuellen), runden, Messung::median(lesen), Messung::median(modell));
    return 0;
}
