// The list fillers over a copy of the demo database.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "ListenFueller.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QComboBox>
#include <QtTest>

using Spalten = QList<SchluesselListe::Spalte>;

namespace {

// One row of the data-driven tests: which filler to run, which table it reads, a row to insert so
// a known entry exists, the entry expected for that row, the expected columns, and how a failing
// query should surface.
struct Fueller
{
    // Filler under test; it receives the list and fills it from tabelle.
    void (*fuellen)(SchluesselListe *);
    QString tabelle;
    QString neueZeile;      // inserted before filling
    QString eintrag;        // the entry that row gives
    // Expected column headers and widths in twips, compared by gleicheSpalten.
    Spalten spalten;
    // True when the filler clears the list before adding rows, so the seeded "*\tAlle Anzeigen"
    // entry is gone and the count equals the table's row count; false keeps that entry at index 0,
    // giving one extra row (only the Gewerkschaften entry).
    bool leertZuerst;
    QString beschreibung;   // log texts; empty: errors go to the caller
    // Funktionsname that fehlerWirdProtokolliert looks the Logbuch row up by; empty exactly where
    // beschreibung is empty.
    QString funktion;
};

// ID at 350 twips and Bezeichnung at 1500; the Einzugsermächtigungen entry appends a third unnamed
// column of width 0, matching its three-field entry "901\tTesteinzug\t3".
const Spalten IdBezeichnung{{"ID", 350}, {"Bezeichnung", 1500}};

// Built once, on first call, as a function-local static; the keys become the test row names.
const QMap<QString, Fueller> &fueller()
{
    // Every INSERT uses key 901, so fuellt can find the new row with findeWert("901") whatever the
    // demo data already holds.
    static const QMap<QString, Fueller> f{
        {"Anreden",
         {AnredenAnzeigen, "Anreden", "INSERT INTO Anreden (AnredeID, Anrede) VALUES (901, 'Testanrede')",
          "901\tTestanrede", IdBezeichnung, true, "Fehler beim ermitteln der Anredetexte.", "AnredenAnzeigen"}},
        {"Berufe",
         {BerufeAnzeigen, "Berufe", "INSERT INTO Berufe (BerufID, Berufsbezeichnung) VALUES (901, 'Testberuf')",
          "901\tTestberuf", IdBezeichnung, true, "Fehler beim ermitteln der Berufsbezeichung.", "BerufeAnzeigen"}},
        {"Beschäftigungen",
         {BeschaeftigungAnzeigen, "Beschaeftigungsverhaeltnisse",
          "INSERT INTO Beschaeftigungsverhaeltnisse (BeschaeftigungsverhaeltnisID, Beschaeftigungsverhaeltnis) "
          "VALUES (901, 'Testbeschäftigung')",
          "901\tTestbeschäftigung", IdBezeichnung, true, "Fehler beim ermitteln der Beschäftigungen.",
          "BeschaeftigungAnzeigen"}},
        {"Verteiler",
         {VerteilerAnzeigen, "Verteiler", "INSERT INTO Verteiler (VerteilerID, Verteiler) VALUES (901, 'Testverteiler')",
          "901\tTestverteiler", IdBezeichnung, true, "Fehler beim ermitteln der Verteiler.", "VerteilerAnzeigen"}},
        {"Dienststellen",
         {DienststellenAnzeigen, "Dienststellen",
          "INSERT INTO Dienststellen (DienststelleID, Dienststelle) VALUES (901, 'Teststelle')", "901\tTeststelle",
          IdBezeichnung, true, "Fehler beim ermitteln der Dienststelle.", "DienststellenAnzeigen"}},
        {"Einzugsermächtigungen",
         {EinzugsErmaechtigungAnzeigen, "Einzugsermaechtigung",
          "INSERT INTO Einzugsermaechtigung (EinzugsID, Einzugsbezeichnung, Intervall) VALUES (901, 'Testeinzug', 3)",
          "901\tTesteinzug\t3", IdBezeichnung + Spalten{{"", 0}}, true,
          "Fehler beim ermitteln der Einzugsbezeichnung.", "EinzugsErmächtigungAnzeigen"}},
        {"Branchen",
         {BranchenAnzeigen, "Branchen", "INSERT INTO Branchen (BranchenID, Bezeichnung) VALUES (901, 'Testbranche')",
          "901\tTestbranche", IdBezeichnung, true, "", ""}},
        {"Erlöskonten",
         {ErloeskontenAnzeigen, "Erloeskonten", "INSERT INTO Erloeskonten (ErloeskontoID, Erloeskonto) VALUES (901, 4711)",
          "901\t4711", IdBezeichnung, true, "", ""}},
        {"Gewerkschaften",
         {FirmenAnzeigen, "FirmenstammExtern", "INSERT INTO FirmenstammExtern (FirmenID, Name) VALUES (901, 'Testfirma')",
          "901\tTestfirma", IdBezeichnung, false, "Fehler beim ermitteln der Gewerkschaften.", "FirmenAnzeigen"}},
    };
    return f;
}

// Collects the raw tab-separated entries from index 0 to count() - 1, so one comparison checks
// both order and content.
QStringList eintraege(const SchluesselListe &liste)
{
    QStringList e;
    for (int i = 0; i < liste.count(); ++i)
        e << liste.eintrag(i);
    return e;
}

// Compares only ueberschrift and breiteTwips, element by element; lists of different length are
// never equal.
bool gleicheSpalten(const Spalten &a, const Spalten &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].ueberschrift != b[i].ueberschrift || a[i].breiteTwips != b[i].breiteTwips)
            return false;
    return true;
}

} // namespace

// init gives each test function a fresh TestUmgebung and cleanup drops it, so inserted rows and
// renamed tables from one data row never reach the next.
class TstListenfueller : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

    // Opens its own connection for the statement; the Datenbank leaves scope right after, before
    // the filler reads.
    void ausfuehren(const QString &sql)
    {
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(sql);
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    // One row per Fueller entry, named by its map key.
    void fuellt_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : fueller().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void fuellt()
    {
        QFETCH(QString, name);
        const Fueller &f = fueller()[name];
        // Inserting first guarantees row 901 is among the rows the filler loads.
        ausfuehren(f.neueZeile);
        SkriptDialoge dialoge;
        SchluesselListe liste;
        // Seeds an entry with no current index, so the checks below can tell whether the filler
        // clears first and whether it ever selects an item.
        liste.addItem(QStringLiteral("*\tAlle Anzeigen"));
        liste.setCurrentIndex(-1);
        // Records any currentIndexChanged emitted while filling; the expected count is zero.
        QSignalSpy wahl(&liste, &QComboBox::currentIndexChanged);

        f.fuellen(&liste);

        const qint64 zeilen = dbZahl(QStringLiteral("SELECT COUNT(*) FROM ") + f.tabelle);
        // Example: if the table holds n rows after the insert, a clearing filler leaves n entries,
        // the Gewerkschaften filler n + 1 because the seeded entry stays first.
        QCOMPARE(liste.count(), zeilen + (f.leertZuerst ? 0 : 1));
        QCOMPARE(liste.eintrag(0) == QStringLiteral("*\tAlle Anzeigen"), !f.leertZuerst);
        QCOMPARE(liste.currentIndex(), -1);   // filling chooses nothing
        QCOMPARE(wahl.count(), 0);
        QVERIFY(gleicheSpalten(liste.spalten(), f.spalten));

        // findeWert looks an entry up by its first column, the key.
        const int i = liste.findeWert(QStringLiteral("901"));
        QVERIFY(i >= 0);
        QCOMPARE(liste.eintrag(i), f.eintrag);
        liste.setCurrentIndex(i);
        QCOMPARE(liste.currentText(), f.eintrag.section(QLatin1Char('\t'), 1, 1));   // the second column is shown
        // Filling must not have shown any dialog message.
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    // Reuses the same map rows, so every filler is also checked on its error path.
    void fehlerWirdProtokolliert_data() { fuellt_data(); }
    void fehlerWirdProtokolliert()
    {
        QFETCH(QString, name);
        const Fueller &f = fueller()[name];
        // Renaming the source table away makes the filler's query fail.
        ausfuehren(QStringLiteral("ALTER TABLE %1 RENAME TO Weg").arg(f.tabelle));
        SkriptDialoge dialoge;
        SchluesselListe liste;

        // Stays 0 unless the filler lets a DbFehler escape.
        int nummer = 0;
        try {
            f.fuellen(&liste);
        } catch (const DbFehler &e) {
            nummer = e.nummer();
        }

        Datenbank db = DatenbankOeffnen();
        Abfrage log(db, QStringLiteral("SELECT * FROM Logbuch WHERE Funktionsname = :f"));
        log.binde(QStringLiteral("f"), f.funktion);
        // Fillers with an empty beschreibung (Branchen, Erlöskonten) let DbFehler 3078 reach the
        // caller without writing to Logbuch; the others catch it, log beschreibung with FehlerNr
        // 3078 and the test user, and return normally.
        if (f.beschreibung.isEmpty()) {
            QCOMPARE(nummer, 3078);   // to the caller, nothing logged
            QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
        } else {
            QCOMPARE(nummer, 0);
            QVERIFY(log.naechste());
            QCOMPARE(log.text(QStringLiteral("Beschreibung")), f.beschreibung);
            QCOMPARE(log.zahl(QStringLiteral("FehlerNr")), 3078);
            QCOMPARE(log.text(QStringLiteral("Anwender")), TestUmgebung::TestAnwender);
        }
        // Either way the list stays empty and no dialog message appears.
        QCOMPARE(liste.count(), 0);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void personalNamen()
    {
        // Firm 901 has no staff, firm 902 has two.
        ausfuehren(QStringLiteral(
            "INSERT INTO FirmenstammExtern (FirmenID, Name) VALUES (901, 'Ohne Personal'), (902, 'Mit Personal');"
            "INSERT INTO PersonalstammExtern (PersonalID, FirmenID, Name) VALUES (9001, 902, 'Adler'), (9002, 902, 'Bauer');"));
        SchluesselListe liste;
        // A stale entry that must disappear, showing the filler clears the list.
        liste.addItem(QStringLiteral("alt"));

        // A firm without staff still yields the "*\tAlle Anzeigen" entry on its own.
        PersonalNamenAnzeigen(&liste, 901);
        QCOMPARE(eintraege(liste), QStringList{"*\tAlle Anzeigen"});

        // Refilling for another firm replaces the previous result; staff follow the "*" entry in
        // the order shown.
        PersonalNamenAnzeigen(&liste, 902);
        QCOMPARE(eintraege(liste), (QStringList{"*\tAlle Anzeigen", "9001\tAdler", "9002\tBauer"}));
        liste.setCurrentIndex(0);
        // wert returns the first column, currentText the second.
        QCOMPARE(liste.wert(), QStringLiteral("*"));
        QCOMPARE(liste.currentText(), QStringLiteral("Alle Anzeigen"));
        QVERIFY(gleicheSpalten(liste.spalten(), IdBezeichnung));
    }

    // welche picks the filler from the array in festeListen; gewaehlt is the current index
    // expected after filling (-1 for Teilzeit) and gezeigt its shown text.
    void festeListen_data()
    {
        QTest::addColumn<int>("welche");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<Spalten>("spalten");
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<QString>("gezeigt");
        // Teilzeit entries have a single column, so they carry no tab.
        QTest::newRow("Teilzeit") << 0 << QStringList{"0", "25", "50", "75", "100"} << Spalten{{"%", 500}} << -1 << "";
        QTest::newRow("Sequenztyp")
            << 1
            << QStringList{"FRST\tErst-Lastschrift", "RCUR\tFolge-Lastschrift", "OOFF\tEinmal-Lastschrift",
                           "FNAL\tletztmalige Lastschrift"}
            << Spalten{{"ID", 500}, {"key", 1200}} << 0 << "Erst-Lastschrift";
        QTest::newRow("Lastschriftart")
            << 2 << QStringList{"CORE\tBasis-Lastschrift", "COR1\tBasis-Lastschrift", "B2B\tFirmen-Lastschrift"}
            << Spalten{{"ID", 500}, {"key", 1200}} << 0 << "Basis-Lastschrift";
    }
    void festeListen()
    {
        QFETCH(int, welche);
        QFETCH(QStringList, erwartet);
        QFETCH(Spalten, spalten);
        QFETCH(int, gewaehlt);
        QFETCH(QString, gezeigt);
        SchluesselListe liste;
        // The stale "alt" entry would shift every index if the filler did not clear first.
        liste.addItem(QStringLiteral("alt"));
        // Order must match welche in festeListen_data: 0 Teilzeit, 1 Sequenztyp, 2 Lastschriftart.
        void (*const fuellen[])(SchluesselListe *) = {TeilzeitAnzeigen, SeqTypeAnzeigen, LclInstrmAnzeigen};
        fuellen[welche](&liste);
        QCOMPARE(eintraege(liste), erwartet);
        QVERIFY(gleicheSpalten(liste.spalten(), spalten));
        QCOMPARE(liste.currentIndex(), gewaehlt);
        QCOMPARE(liste.currentText(), gezeigt);
        // Index 2 exists in every row; wert must equal the text before the first tab, e.g. "OOFF"
        // for Sequenztyp, or the whole entry "50" for Teilzeit, which has no tab.
        liste.setCurrentIndex(2);
        QCOMPARE(liste.wert(), erwartet[2].section(QLatin1Char('\t'), 0, 0));
    }

    // On a plain QComboBox PLZAnzeigen appends one entry per distinct plz after the existing
    // "vorher", and the wait-cursor depth must be back at 0 afterwards.
    void postleitzahlen()
    {
        SkriptDialoge dialoge;
        QComboBox liste;
        liste.addItem(QStringLiteral("vorher"));
        PLZAnzeigen(&liste);
        QCOMPARE(liste.count(), 1 + dbZahl(QStringLiteral("SELECT COUNT(DISTINCT plz) FROM PLZ")));
        QCOMPARE(liste.itemText(0), QStringLiteral("vorher"));
        QCOMPARE(dialoge.sanduhrTiefe, 0);
    }

    // PLZOrt replaces the PLZ box's items, so "alt" is gone, yet the edit texts "3411" and "Kas"
    // typed into both boxes survive the refill.
    void plzUndOrtNeuEinlesenBehaeltTexte()
    {
        SkriptDialoge dialoge;
        QComboBox plz, ort;
        plz.setEditable(true);
        ort.setEditable(true);
        plz.addItem(QStringLiteral("alt"));
        plz.setEditText(QStringLiteral("3411"));
        ort.setEditText(QStringLiteral("Kas"));
        PLZOrt(&plz, &ort);
        QCOMPARE(plz.count(), dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ")));
        QCOMPARE(ort.count(), dbZahl(QStringLiteral("SELECT COUNT(DISTINCT Ort) FROM PLZ")));
        QVERIFY(plz.findText(QStringLiteral("alt")) < 0);
        QCOMPARE(plz.currentText(), QStringLiteral("3411"));
        QCOMPARE(ort.currentText(), QStringLiteral("Kas"));
        QCOMPARE(dialoge.sanduhrTiefe, 0);
    }
};

// Runs every private slot, with init and cleanup around each test function.
QTEST_MAIN(TstListenfueller)
#include "tst_listenfueller.moc"
