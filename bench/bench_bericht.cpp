// The member list with 100,000 members, rows made in memory: written as a
// PDF (goal: under 10 s) and its first page in the preview, laid out and
// painted (goal: under 1 s). The layout of all pages is named apart, so the
// painting's share is not guessed. Medians of a number of runs.
//
//   QT_QPA_PLATFORM=offscreen bench_bericht [runden]
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Berichtsmaler.h"
#include "Messung.h"
#include "Seitenplan.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Mitglieder = 100000;

// Rows as the member query gives them: texts and ISO dates.
Berichtsdaten mitglieder()
{
    const QStringList namen{QStringLiteral("Müller"), QStringLiteral("Schäfer"), QStringLiteral("Groß-Überlingen"),
                            QStringLiteral("Özdemir"), QStringLiteral("Becker")};
    const QStringList strassen{QStringLiteral("Goethestraße"), QStringLiteral("Wilhelmshöher Allee"),
                               QStringLiteral("Frankfurter Straße"), QStringLiteral("Landgraf-Philipp-von-Hessen-Straße")};
    Berichtsdaten d({QStringLiteral("MitgliederID"), QStringLiteral("Anrede"), QStringLiteral("Name"), QStringLiteral("Strasse"),
                     QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("MitgliedSeit")},
                    {});
    d.reservieren(Mitglieder);
    for (int i = 0; i < Mitglieder; ++i)
        d.anhaengen({i + 1001, i % 2 ? QStringLiteral("Frau") : QStringLiteral("Herr"), namen.at(i % namen.size()),
                     strassen.at(i % strassen.size()) + QLatin1Char(' ') + QString::number(i % 300 + 1),
                     QString::number(34000 + i % 900), QStringLiteral("Kassel"),
                     QDate(1990, 1, 1).addDays(i % 12000).toString(Qt::ISODate)});
    return d;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int runden = argc > 1 ? std::atoi(argv[1]) : 3;
    const Berichtsbeschreibung b = *Berichtskatalog::beschreibung(QStringLiteral("rptMitglieder"));
    const Berichtsdaten daten = mitglieder();
    QTemporaryDir ordner;

    std::vector<double> pdf, plan, ersteSeite;
    int seiten = 0;
    for (int r = 0; r < runden; ++r) {
        int fehler = 0;
        pdf.push_back(Messung::millisekunden([&] {
            const Seitenplan p(b, daten);
            seiten = p.seitenzahl();
            fehler = Berichtsausgabe::pdfSchreiben(p, ordner.filePath(QStringLiteral("liste.pdf")));
        }));
        if (fehler) {
            std::fprintf(stderr, "PDF nicht geschrieben (%d)\n", fehler);
            return 1;
        }
        plan.push_back(Messung::millisekunden([&] { const Seitenplan p(b, daten); }));
        // The preview's sheet at page width on a common screen.
        QImage blatt(900, 1273, QImage::Format_ARGB32_Premultiplied);
        ersteSeite.push_back(Messung::millisekunden([&] {
            const Seitenplan p(b, daten);
            const Berichtsmaler maler(p);
            blatt.fill(Qt::white);
            QPainter painter(&blatt);
            maler.einrichten(painter, QRectF(blatt.rect()));
            maler.seiteMalen(painter, 0);
        }));
    }
    std::printf("report 100k pages: %d pages\n", seiten);
    std::printf("report 100k pdf: %.0f ms\n", Messung::median(pdf));
    std::printf("report 100k layout: %.1f ms\n", Messung::median(plan));
    std::printf("report 100k first page: %.1f ms\n", Messung::median(ersteSeite));
    return 0;
}
