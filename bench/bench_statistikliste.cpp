// The member list of the statistics and overview windows at 100,000
// members: filling its model, showing it with its columns fitted, sorting by
// name and by recording date, and the chart figures of the listed lines.
// Medians over a number of runs.
//
//   bench_statistikliste [runden]
#include "Messung.h"
#include "Mitgliederansicht.h"
#include "Mitgliederliste.h"
#include "Statistikdiagramm.h"

#include <QApplication>
#include <QTreeView>

#include <cstdio>

namespace {

constexpr int Mitglieder = 100000;

// Builds 100,000 rows that are in neither name nor date order, since both use (i * 7919): for i =
// 1 the name is "Schmidt919" and the recording date is 919 days after 2005-01-01.
QList<Mitgliederzeile> zeilen()
{
    const QStringList namen{QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Schäfer"),
                            QStringLiteral("Özdemir"), QStringLiteral("Groß"), QStringLiteral("Becker")};
    QList<Mitgliederzeile> z;
    z.reserve(Mitglieder);
    const QDate anfang(2005, 1, 1);
    for (int i = 0; i < Mitglieder; ++i) {
        Mitgliederzeile m;
        m.mitgliederId = i + 1;
        m.erfassungsdatum = anfang.addDays((i * 7919) % 7000);
        m.datum = QDate(2027, 1 + i % 12, 1);
        m.einzugszeitraum = QStringLiteral("vierteljährlich");
        m.anrede = i % 2 ? QStringLiteral("Frau") : QStringLiteral("Herr");
        m.name = namen.at(i % namen.size()) + QString::number((i * 7919) % 1000);
        m.vorname = QStringLiteral("Vorname");
        m.plz = QString::number(34000 + i % 900);
        m.ort = QStringLiteral("Kassel");
        // If the text does not parse, the amount falls back to a default Betrag.
        m.betrag = Betrag::ausText(QStringLiteral("22,50")).value_or(Betrag());
        // Status cycles through 10, 20 and 30, which is why three status bars are expected below.
        m.status = 10 * (1 + i % 3);
        z.append(m);
    }
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is built, so the window can be shown and grabbed without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // At least one round, even for 0 or non-numeric input, so every median gets a value.
    const int runden = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QList<Mitgliederzeile> daten = zeilen();

    std::vector<double> fuellen, zeigen, sortName, sortDatum, diagramm;
    // Each round makes a fresh window, list and view, so filling always starts from an empty
    // model.
    for (int r = 0; r < runden; ++r) {
        QWidget fenster;
        Mitgliederliste liste(QStringLiteral("Einzugsdatum"), true);
        QTreeView *ansicht = Mitgliederansicht(QStringLiteral("lvTable"), &liste, &fenster);
        ansicht->resize(900, 480);
        // The chart figures come straight from the rows, not from the list; a wrong result is only
        // reported, and its time still counts.
        diagramm.push_back(Messung::millisekunden([&] {
            const auto a = Statistikdiagramm::nachErfassung(daten);
            const auto b = Statistikdiagramm::nachStatus(daten);
            if (a.balken.isEmpty() || b.balken.size() != 3)
                std::printf("Diagrammdaten falsch\n");
        }));
        fuellen.push_back(Messung::millisekunden([&] { liste.setzen(daten); }));
        // grab() forces the view to paint, so drawing the fitted columns is part of this time.
        zeigen.push_back(Messung::millisekunden([&] {
            SpaltenAnpassen(ansicht);
            fenster.show();
            ansicht->grab();
        }));
        sortName.push_back(Messung::millisekunden([&] { liste.sort(Mitgliederliste::Name, Qt::AscendingOrder); }));
        // Starts from the name order the previous sort left behind.
        sortDatum.push_back(
            Messung::millisekunden([&] { liste.sort(Mitgliederliste::Erfassungsdatum, Qt::DescendingOrder); }));
    }
    std::printf("statistikliste_diagrammdaten_100000: %.1f ms\n", Messung::median(diagramm));
    std::printf("statistikliste_fuellen_100000: %.1f ms\n", Messung::median(fuellen));
    std::printf("statistikliste_zeigen_100000: %.1f ms\n", Messung::median(zeigen));
    std::printf("statistikliste_sortieren_name_100000: %.1f ms\n", Messung::median(sortName));
    std::printf("statistikliste_sortieren_datum_100000: %.1f ms\n", Messung::median(sortDatum));
    return 0;
}
