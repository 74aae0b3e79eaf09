// The search list "Suchen" at 100,000 members: filling the list's model,
// showing it in the list view, sorting by a text column and by number, and
// the number typing on the last line. Medians over a number of runs.
//
//   bench_suchliste [runden]
#include "Messung.h"
#include "Suchliste.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>

#include <cstdio>

namespace {

// Used both to build the data and as the expected result of the typing check below.
constexpr int Mitglieder = 100000;

QList<Suchzeile> zeilen()
{
    // Nine surnames and five first names cycle with different periods, so neighbouring rows differ
    // in both columns.
    const QStringList namen{QStringLiteral("Müller"), QStringLiteral("Schmidt"), QStringLiteral("Schäfer"),
                            QStringLiteral("Özdemir"), QStringLiteral("Groß"), QStringLiteral("Becker"),
                            QStringLiteral("Krüger"), QStringLiteral("Weiß"), QStringLiteral("Hoffmann")};
    const QStringList vornamen{QStringLiteral("Jürgen"), QStringLiteral("Anna"), QStringLiteral("Ülkü"),
                               QStringLiteral("Stefan"), QStringLiteral("Sören")};
    QList<Suchzeile> z;
    z.reserve(Mitglieder);
    // For i = 1 the row is number 2, Schmidt919, Anna, 34001: numbers run 1 to 100000 in order,
    // and the suffix (i*7919)%1000 scatters the names.
    for (int i = 0; i < Mitglieder; ++i) {
        // Names repeat with different endings, so comparisons go past the first letters.
        z.append({i + 1, namen.at(i % namen.size()) + QString::number((i * 7919) % 1000),
                  vornamen.at(i % vornamen.size()), QString::number(34000 + i % 900), QStringLiteral("Kassel"),
                  QStringLiteral("Becker")});
    }
    return z;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is built, so the runs need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Optional run count; a non-number or a value below 1 gives one run, and no argument gives 5.
    const int runden = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QList<Suchzeile> daten = zeilen();

    std::vector<double> fuellen, zeigen, sortName, sortNummer, tippen;
    for (int r = 0; r < runden; ++r) {
        // A new model and view each run, so each filling starts on an empty list and each showing
        // is the view's first.
        Suchliste liste;
        QTreeView ansicht;
        ansicht.setUniformRowHeights(true);
        ansicht.setRootIsDecorated(false);
        ansicht.setModel(&liste);
        ansicht.resize(720, 480);
        fuellen.push_back(Messung::millisekunden([&] { liste.setzen(daten); }));
        zeigen.push_back(Messung::millisekunden([&] {
            ansicht.show();
            // grab() paints the view into a pixmap, so the time includes laying out and drawing
            // the visible rows.
            ansicht.grab();
        }));
        sortName.push_back(Messung::millisekunden([&] { liste.sort(Suchliste::Name, Qt::AscendingOrder); }));
        sortNummer.push_back(Messung::millisekunden([&] { liste.sort(Suchliste::Nummer, Qt::DescendingOrder); }));
        // Not timed: ascending by number puts member 100000 last, at row 99999, which the check
        // below expects.
        liste.sort(Suchliste::Nummer, Qt::AscendingOrder);
        tippen.push_back(Messung::millisekunden([&] {
            if (liste.ersteMitAnfang(QString::number(Mitglieder)) != Mitglieder - 1)
                std::printf("Zeilensuche falsch\n");
        }));
    }
    std::printf("suchliste_fuellen_100000: %.1f ms\n", Messung::median(fuellen));
    std::printf("suchliste_zeigen_100000: %.1f ms\n", Messung::median(zeigen));
    std::printf("suchliste_sortieren_name_100000: %.1f ms\n", Messung::median(sortName));
    std::printf("suchliste_sortieren_nummer_100000: %.1f ms\n", Messung::median(sortNummer));
    std::printf("suchliste_nummer_tippen_100000: %.1f ms\n", Messung::median(tippen));
    return 0;
}
