// The member window at 100,000 members of one organisation, on the file and
// on a throwaway local PostgreSQL server (scripts/pg-server.sh under the
// build folder, stopped at the end): opening the member window (its lists,
// its members and the first member shown), one
// navigation step, the Enter search by name near the end of the set, and the
// search list filled and sorted by name. Medians over a number of runs.
//
// The members are added to the demo data set through the data layer (one
// transaction, one prepared statement); on the server the data set is built
// by the server builder and the same members are added there, and the
// program folder is linked to it, as a workstation would be.
//
//   bench_mitglieder [runden]
#include "Abfrage.h"
#include "Datenbank.h"
#include "Demodatenbank.h"
#include "Listenansicht.h"
#include "Messung.h"
#include "MitgliederDaten.h"
#include "Mitgliedersuche.h"
#include "Suchliste.h"
#include "Transaktion.h"
#include "Verknuepfung.h"
#include "Wegwerfserver.h"
#include "frmMitglieder.h"
#include "frmSuchen.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

constexpr int Firma = 1;              // the demo organisation; both its staff members recruit
constexpr int Mitglieder = 100000;
constexpr int ErsteNummer = 10001;    // the numbers run past 32767
constexpr int Seitenschritte = 2000;  // navigation steps timed per run

// The one member whose surname holds the search text; near the end of the
// set, so the Enter search walks almost every row before it finds it.
constexpr int Gesuchter = Mitglieder - 25;
const QString GesuchterName = QStringLiteral("Wöllenstädter");
const QString Suchtext = QStringLiteral("llenstädt");

const QStringList Nachnamen{
    QStringLiteral("Müller"),   QStringLiteral("Schmidt"),  QStringLiteral("Schäfer"),  QStringLiteral("Özdemir"),
    QStringLiteral("Groß"),     QStringLiteral("Becker"),   QStringLiteral("Krüger"),   QStringLiteral("Weiß"),
    QStringLiteral("Hoffmann"), QStringLiteral("Köhler"),   QStringLiteral("Böhm"),     QStringLiteral("Günther"),
    QStringLiteral("Jäger"),    QStringLiteral("Fuß"),      QStringLiteral("Lührs"),    QStringLiteral("Wagner"),
    QStringLiteral("Bäcker"),   QStringLiteral("Kühn"),     QStringLiteral("Möller"),   QStringLiteral("Sauer"),
    QStringLiteral("Dörr"),     QStringLiteral("Yılmaz"),   QStringLiteral("Hübner"),   QStringLiteral("Vogt"),
    QStringLiteral("Brückner"), QStringLiteral("Strauß"),   QStringLiteral("Nowak"),    QStringLiteral("Ernst"),
    QStringLiteral("Thürmer"),  QStringLiteral("Pöschl"),   QStringLiteral("Zimmermann"), QStringLiteral("Öztürk")};
const QStringList Vornamen{
    QStringLiteral("Jürgen"), QStringLiteral("Anna"),   QStringLiteral("Ülkü"),    QStringLiteral("Stefan"),
    QStringLiteral("Sören"),  QStringLiteral("Bärbel"), QStringLiteral("Jörg"),    QStringLiteral("Käthe"),
    QStringLiteral("Björn"),  QStringLiteral("Günter"), QStringLiteral("Zoë"),     QStringLiteral("Maximilian"),
    QStringLiteral("Ömer"),   QStringLiteral("Heike"),  QStringLiteral("Ludwig"),  QStringLiteral("Gülşen")};
const QStringList Strassen{QStringLiteral("Goethestraße"), QStringLiteral("Königstor"), QStringLiteral("Am Mühlbach"),
                           QStringLiteral("Wilhelmshöher Allee"), QStringLiteral("Frankfurter Straße"),
                           QStringLiteral("Fünffensterstraße"), QStringLiteral("Lärchenweg")};
const QStringList Orte{QStringLiteral("Kassel"), QStringLiteral("Baunatal"), QStringLiteral("Melsungen"),
                       QStringLiteral("Fuldabrück"), QStringLiteral("Schauenburg"), QStringLiteral("Lohfelden")};
// Mostly members collected from, a few annulled, blocked or with notice.
const int Zustaende[] = {10, 20, 30, 30, 30, 30, 20, 150, 190, 200};

QString nachname(int i)
{
    if (i == Gesuchter)
        return GesuchterName;
    const QString name = Nachnamen.at(i % Nachnamen.size());
    // Every seventh carries a double name, so names repeat with varied endings.
    return i % 7 == 3 ? name + u'-' + Nachnamen.at((i / 7 + 5) % Nachnamen.size()) : name;
}

// Adds the members to the data set the program folder points at (the file,
// or the server it is linked to): one transaction, one prepared statement.
void mitgliederAnlegen()
{
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    Abfrage a(db, QStringLiteral(
        "INSERT INTO Mitgliederstamm (MitgliederID, PersonalID, AnredeID, Name, Vorname, Strasse, Region, plz, Ort, "
        "Land, Telefon, Email, Geburtsdatum, MitgliedSeit, GueltigAb, NaechsteFaelligkeit, Mitgliedsbetrag, "
        "BeitragsID, EinzugsID, BankeinzugJN, Kontoinhaber, BLZ, Bankname, IBAN, BIC, SepaZweck, Verarbeitungsstatus, "
        "Bemerkungen, DatumAnlage, Anwender) VALUES (:prmID, :prmPersonal, :prmAnrede, :prmName, :prmVorname, "
        ":prmStrasse, 'HE', :prmPlz, :prmOrt, 'DE', :prmTelefon, :prmEmail, :prmGeburt, :prmSeit, :prmAb, "
        ":prmFaellig, :prmBetrag, :prmBeitrag, :prmEinzug, 1, :prmInhaber, '52050353', 'Kasseler Sparkasse', "
        ":prmIban, 'HELADEF1KAS', 'Mitgliedsbeitrag', :prmStatus, :prmBemerkung, :prmAnlage, 'Administrator')"));
    const QDate heute = QDate::currentDate();
    const QDateTime anlage(QDate(2015, 1, 5), QTime(9, 0));
    for (int i = 0; i < Mitglieder; ++i) {
        const QString name = nachname(i), vorname = Vornamen.at((i / 3) % Vornamen.size());
        const QDate seit = QDate(1995, 1, 1).addDays((i * 37) % 10950);
        a.binde(QStringLiteral("prmID"), ErsteNummer + i)
            .binde(QStringLiteral("prmPersonal"), 1 + i % 2)
            .binde(QStringLiteral("prmAnrede"), 1 + i % 2)
            .binde(QStringLiteral("prmName"), name)
            .binde(QStringLiteral("prmVorname"), vorname)
            .binde(QStringLiteral("prmStrasse"), Strassen.at(i % Strassen.size()) + u' ' + QString::number(1 + i % 97))
            .binde(QStringLiteral("prmPlz"), QString::number(34000 + (i * 13) % 900))
            .binde(QStringLiteral("prmOrt"), Orte.at((i / 5) % Orte.size()))
            .binde(QStringLiteral("prmTelefon"), QStringLiteral("0561 %1").arg(100000 + (i * 7919) % 900000))
            .binde(QStringLiteral("prmEmail"), QStringLiteral("mitglied%1@example.org").arg(ErsteNummer + i))
            .binde(QStringLiteral("prmGeburt"), QDate(1950, 1, 1).addDays((i * 131) % 18000))
            .binde(QStringLiteral("prmSeit"), seit)
            .binde(QStringLiteral("prmAb"), seit.addMonths(1))
            .binde(QStringLiteral("prmFaellig"), QDate(heute.year(), heute.month(), 1).addMonths(i % 12))
            .binde(QStringLiteral("prmBetrag"), QVariant::fromValue(Betrag::ausRoh(115000 + (i % 4) * 55000)))
            .binde(QStringLiteral("prmBeitrag"), 1 + i % 4)
            .binde(QStringLiteral("prmEinzug"), 1 + (i / 4) % 4)
            .binde(QStringLiteral("prmInhaber"), vorname + u' ' + name)
            .binde(QStringLiteral("prmIban"), QStringLiteral("DE00520503530%1").arg(1000000000 + i))
            .binde(QStringLiteral("prmStatus"), Zustaende[i % std::size(Zustaende)])
            .binde(QStringLiteral("prmBemerkung"), i % 11 == 0 ? QStringLiteral("Übertritt aus Ortsgruppe Nord") : QString())
            .binde(QStringLiteral("prmAnlage"), anlage);
        a.ausfuehren();
    }
    t.commit();
    // The server's autovacuum gathers the table's statistics within a minute
    // of such a load; the benchmark does not wait for it.
    if (db.motor() == Datenbank::Motor::Server)
        db.ausfuehren(QStringLiteral("ANALYZE Mitgliederstamm"));
}

// Opens the member window as the ribbon's "BEARBEITEN" does: the lists are
// filled, the organisation's active members read (filter "&Aktive", every
// staff member) and the first of them shown.
frmMitglieder *mitgliederOeffnen()
{
    return frmMitglieder::Aufruf(QStringLiteral("Bearbeiten"));
}

void schliessen(QWidget *fenster)
{
    fenster->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Enter in a search box of the window.
void enter(QLineEdit *box)
{
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &druck);
}

struct Ergebnis
{
    double oeffnen, blaettern, suchen, liste;
};

Ergebnis messen(int runden)
{
    std::vector<double> oeffnen, blaettern, suchen, liste;
    for (int r = 0; r < runden; ++r) {
        frmMitglieder *fenster = nullptr;
        oeffnen.push_back(Messung::millisekunden([&] { fenster = mitgliederOeffnen(); }));
        if (fenster->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text().isEmpty())
            throw std::runtime_error("Das Mitgliederfenster zeigt kein Mitglied");
        schliessen(fenster);
    }

    frmMitglieder *fenster = mitgliederOeffnen();
    // Every state, so the searched member (whatever its state) is in the set.
    fenster->findChild<QRadioButton *>(QStringLiteral("optAuswahl(3)"))->click();
    auto *weiter = fenster->findChild<QPushButton *>(QStringLiteral("cmdNav(2)"));
    auto *anfang = fenster->findChild<QPushButton *>(QStringLiteral("cmdNav(0)"));
    auto *nummer = fenster->findChild<QLineEdit *>(QStringLiteral("txt(0)"));
    auto *name = fenster->findChild<QLineEdit *>(QStringLiteral("txt(1)"));
    auto *cmdSearch = fenster->findChild<QPushButton *>(QStringLiteral("cmdSearch"));
    for (int r = 0; r < runden; ++r) {
        anfang->click();
        for (int i = 0; i < Seitenschritte; ++i)
            blaettern.push_back(Messung::millisekunden([&] { weiter->click(); }));
    }
    if (nummer->text().toInt() < ErsteNummer)
        throw std::runtime_error("Das Blättern ist nicht bei den angelegten Mitgliedern angekommen");

    for (int r = 0; r < runden; ++r) {
        cmdSearch->click();
        name->setText(Suchtext);
        suchen.push_back(Messung::millisekunden([&] { enter(name); }));
        if (name->text() != GesuchterName || nummer->text().toInt() != ErsteNummer + Gesuchter)
            throw std::runtime_error("Die Namenssuche hat das gesuchte Mitglied nicht gefunden");
    }
    schliessen(fenster);

    for (int r = 0; r < runden; ++r) {
        frmSuchen fenster;
        auto *ansicht = fenster.findChild<QTreeView *>(QStringLiteral("lvRecord"));
        if (!ansicht)
            throw std::runtime_error("Die Suchliste hat keine Listenansicht");
        liste.push_back(Messung::millisekunden([&] {
            fenster.fuellen(Firma, QStringLiteral("*"), 10, 200);
            SpalteSortieren(ansicht, Suchliste::Name);   // a click on the name heading
        }));
        if (ansicht->model()->rowCount() < Mitglieder)
            throw std::runtime_error("Die Suchliste hat zu wenige Zeilen");
    }
    return {Messung::median(oeffnen), Messung::median(blaettern), Messung::median(suchen), Messung::median(liste)};
}

void ausgeben(const char *vorsatz, const Ergebnis &e)
{
    std::printf("%smembers open: %.1f ms\n", vorsatz, e.oeffnen);
    std::printf("%smembers page: %.3f ms\n", vorsatz, e.blaettern);
    std::printf("%smembers search: %.1f ms\n", vorsatz, e.suchen);
    std::printf("%smembers list search: %.1f ms\n", vorsatz, e.liste);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const Benchordner ordner(QStringLiteral("mitglieder"));
    if (!ordner.gueltig())
        return 1;
    const QString datei = ordner.datei();

    Wegwerfserver server(ordner.pfad(QStringLiteral("server")));
    try {
        std::fprintf(stderr, "Datei: %d Mitglieder anlegen …\n", Mitglieder);
        std::fprintf(stderr, "  %.0f ms\n", Messung::millisekunden(mitgliederAnlegen));
        ausgeben("", messen(runden));

        std::fprintf(stderr, "Server wird gestartet und der Datenbestand aufgebaut …\n");
        server.datenbestandVerknuepfen(datei);

        std::fprintf(stderr, "Server: %d Mitglieder anlegen …\n", Mitglieder);
        std::fprintf(stderr, "  %.0f ms\n", Messung::millisekunden(mitgliederAnlegen));
        ausgeben("pg ", messen(runden));
        Verknuepfung::Aufheben(datei);
    } catch (const DbFehler &e) {
        std::fprintf(stderr, "Fehler %d: %s\n", e.nummer(), qPrintable(e.text()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Fehler: %s\n", e.what());
        return 1;
    }
    return 0;
}
