// The SEPA direct-debit document at 100,000 transactions (goal: under 200 ms),
// written to a file and given its name, and split into the document built in
// memory and its conversion-free part (names already in the SEPA set), so
// the cost of the character conversion is named. Medians of a number of runs.
//
//   bench_sepa [runden]
#include "Messung.h"
#include "SepaDokument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Transaktionen = 100000;

SepaKopf kopf()
{
    SepaKopf k;
    k.initiator = QStringLiteral("Verband Nord e.V.");
    k.kontoinhaber = QStringLiteral("Verband Nord e.V. Beitragskonto");
    k.iban = QStringLiteral("DE89370400440532013000");
    k.bic = QStringLiteral("COBADEFFXXX");
    k.sammlerReferenz = QStringLiteral("ID-0001");
    k.ausfuehrung = QDate(2026, 3, 9);
    k.glaeubigerId = QStringLiteral("DE98ZZZ09999999999");
    k.erstellt = QDateTime::currentDateTime();
    return k;
}

// Members as they come from the data: umlauts in most names and purposes,
// every fifth without BIC.
QList<SepaZahlung> zahlungen(bool umlaute)
{
    const QStringList namen = umlaute
        ? QStringList{QStringLiteral("Jürgen Müller"), QStringLiteral("Änne Schäfer"), QStringLiteral("Sören Groß"),
                      QStringLiteral("Ülkü Özdemir"), QStringLiteral("Anna Becker")}
        : QStringList{QStringLiteral("Juergen Mueller"), QStringLiteral("Aenne Schaefer"),
                      QStringLiteral("Soeren Gross"), QStringLiteral("Uelkue Oezdemir"), QStringLiteral("Anna Becker")};
    QList<SepaZahlung> z;
    z.reserve(Transaktionen);
    for (int i = 0; i < Transaktionen; ++i) {
        SepaZahlung s;
        s.nummer = i + 1;
        s.name = namen.at(i % namen.size());
        s.iban = QStringLiteral("DE02120300000000202051");
        if (i % 5)
            s.bic = QStringLiteral("BYLADEM1001");
        s.betrag = Betrag::ausCent(1250 + i % 5000);
        s.mandatsId = QString::number(i + 1);
        s.mandatsDatum = QDate(2020, 1, 1).addDays(i % 1000);
        s.zweck = (umlaute ? QStringLiteral("Beitrag für Mitglied ") : QStringLiteral("Beitrag fuer Mitglied "))
                  + QString::number(i + 1);
        z.append(s);
    }
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runden = argc > 1 ? std::atoi(argv[1]) : 5;
    const SepaKopf k = kopf();
    const QList<SepaZahlung> mitUmlauten = zahlungen(true);
    const QList<SepaZahlung> ohneUmlaute = zahlungen(false);
    QTemporaryDir ordner;

    std::vector<double> datei, speicher, ascii;
    qint64 groesse = 0;
    for (int r = 0; r < runden; ++r) {
        bool ok = true;
        datei.push_back(Messung::millisekunden([&] {
            clsSEPA dok;
            ok = dok.schreiben(ordner.path(), k, mitUmlauten) && dok.abschliessen();
        }));
        if (!ok) {
            std::fprintf(stderr, "Dokument nicht geschrieben\n");
            return 1;
        }
        groesse = QFileInfo(clsSEPA::Zielpfad(ordner.path(), k.art)).size();
        // Buffers of the document's size, so that only the writer is measured.
        QByteArray daten, daten2;
        daten.reserve(qsizetype(groesse) + (1 << 20));
        daten2.reserve(qsizetype(groesse) + (1 << 20));
        QBuffer puffer(&daten);
        puffer.open(QIODevice::WriteOnly);
        speicher.push_back(Messung::millisekunden([&] { clsSEPA::erzeugen(puffer, k, mitUmlauten); }));
        QBuffer puffer2(&daten2);
        puffer2.open(QIODevice::WriteOnly);
        ascii.push_back(Messung::millisekunden([&] { clsSEPA::erzeugen(puffer2, k, ohneUmlaute); }));
    }
    std::printf("sepa xml 100k: %.1f ms\n", Messung::median(datei));
    std::printf("sepa xml 100k in memory: %.1f ms\n", Messung::median(speicher));
    std::printf("sepa xml 100k in memory, no conversion needed: %.1f ms\n", Messung::median(ascii));
    std::printf("sepa xml 100k size: %.1f MB\n", double(groesse) / 1e6);
    return 0;
}
