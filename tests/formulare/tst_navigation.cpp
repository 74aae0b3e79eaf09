// Record navigation: the record set a window keeps open and the four record
// buttons whose enabled state follows the moves.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "DbFehler.h"
#include "Navigation.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QtTest>

namespace {

// A window with only the four record buttons.
struct KnopfFenster
{
    // Declared before knoepfe so it is constructed first; NavigationErstellen then puts the
    // buttons on it.
    QWidget fenster;
    // Indices 0 to 3 are <<, <, >, >>, as knoepfeHabenNamenUndTooltips checks.
    QList<QPushButton *> knoepfe = NavigationErstellen(&fenster);

    // "1" per enabled button, "0" per disabled one, in index order.
    QString freigegeben() const
    {
        QString s;
        for (const QPushButton *k : knoepfe)
            s += k->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
};

} // namespace

// init recreates the test environment and the Probe table for every test function, so moves and
// inserts in one test never carry over.
class TstNavigation : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

    // Three rows with the keys 1, 2, 3 in a table of their own.
    void dreiZeilen()
    {
        // Keys 1 to 3 are what the expected ProbeID values in knopfzustaende refer to.
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(QStringLiteral("CREATE TABLE Probe (ProbeID INTEGER PRIMARY KEY, Text TEXT);"
                                     "INSERT INTO Probe VALUES (1, 'Erster'), (2, 'Zweiter'), (3, 'Dritter');"));
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        dreiZeilen();
    }
    void cleanup() { m_umgebung.reset(); }

    void knoepfeHabenNamenUndTooltips()
    {
        KnopfFenster f;
        const QStringList namen{"cmdNav(0)", "cmdNav(1)", "cmdNav(2)", "cmdNav(3)"};
        const QStringList texte{"<<", "<", ">", ">>"};
        const QStringList tips{"Erster Datensatz", "Vorheriger Datensatz", "nächster Datensatz", "letzter Datensatz"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(f.knoepfe[i]->objectName(), namen[i]);
            QCOMPARE(f.knoepfe[i]->text(), texte[i]);
            QCOMPARE(f.knoepfe[i]->toolTip(), tips[i]);
        }
        // isHidden is checked rather than isVisible because the window itself is never shown.
        NavigationZeigen(&f.fenster, false);
        for (QPushButton *k : f.knoepfe)
            QVERIFY(k->isHidden());
        NavigationZeigen(&f.fenster, true);
        for (QPushButton *k : f.knoepfe)
            QVERIFY(!k->isHidden());
    }

    // klicks are button indices applied in order (0 <<, 1 <, 2 >, 3 >>); schluessel is the ProbeID
    // current afterwards and freigegeben the expected enable pattern.
    void knopfzustaende_data()
    {
        QTest::addColumn<QList<int>>("klicks");
        QTest::addColumn<int>("schluessel");
        QTest::addColumn<QString>("freigegeben");

        QTest::newRow("geöffnet: alle an") << QList<int>{} << 1 << "1111";
        QTest::newRow("<< schaltet << und < ab") << QList<int>{0} << 1 << "0011";
        QTest::newRow(">> schaltet > und >> ab") << QList<int>{3} << 3 << "1100";
        // The edge itself disables nothing; only trying to pass it does.
        QTest::newRow("< auf dem ersten bleibt dort und schaltet ab") << QList<int>{1} << 1 << "0011";
        QTest::newRow("> danach schaltet wieder an") << QList<int>{1, 2} << 2 << "1111";
        QTest::newRow("> bis zum letzten: noch alle an") << QList<int>{2, 2} << 3 << "1111";
        // Example: > three times from row 1 reaches 3 on the second click; the third tries to pass
        // the end, stays on 3, and disables > and >>, giving "1100".
        QTest::newRow("> über den letzten hinaus") << QList<int>{2, 2, 2} << 3 << "1100";
        QTest::newRow("< nach >> schaltet an") << QList<int>{3, 1} << 2 << "1111";
        QTest::newRow("< bis zum ersten: noch alle an") << QList<int>{3, 1, 1} << 1 << "1111";
        QTest::newRow("< vor den ersten hinaus") << QList<int>{3, 1, 1, 1} << 1 << "0011";
        // A move the other way re-enables the disabled pair: < at the start gives "0011", then >>
        // lands on 3 and gives "1100".
        QTest::newRow(">> nach < am Anfang") << QList<int>{1, 3} << 3 << "1100";
        QTest::newRow("<< nach > am Ende") << QList<int>{3, 2, 0} << 1 << "0011";
    }
    void knopfzustaende()
    {
        QFETCH(QList<int>, klicks);
        QFETCH(int, schluessel);
        QFETCH(QString, freigegeben);

        KnopfFenster f;
        Datensatzliste rs;
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe ORDER BY ProbeID"));
        for (int i : klicks)
            QVERIFY(DatensatzNavigieren(&f.fenster, i, rs));
        // A current row after every sequence shows that pushing past an edge leaves the set on the
        // first or last row, not at bof or eof.
        QVERIFY(rs.hatAktuelle());
        QCOMPARE(rs.zahl(QStringLiteral("ProbeID")), schluessel);
        QCOMPARE(f.freigegeben(), freigegeben);
    }

    void klickAufKnopfZeigtZeile()
    {
        SkriptDialoge dialoge;
        KnopfFenster f;
        Datensatzliste rs;
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe ORDER BY ProbeID"));
        QStringList gezeigt;
        // Each button's click runs NavigationsKlick with its index; the callback records the Text
        // of the row it is asked to show.
        for (int i = 0; i < 4; ++i)
            QObject::connect(f.knoepfe[i], &QPushButton::clicked, &f.fenster, [&, i] {
                NavigationsKlick(&f.fenster, i, rs, [&] { gezeigt << rs.text(QStringLiteral("Text")); });
            });
        // Example: >> shows Dritter, < Zweiter, << Erster, > Zweiter.
        for (int i : {3, 1, 0, 2})
            QTest::mouseClick(f.knoepfe[i], Qt::LeftButton);
        QCOMPARE(gezeigt, (QStringList{"Dritter", "Zweiter", "Erster", "Zweiter"}));
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void leereTabelleZeigtNichtsUndKeinenFehler()
    {
        SkriptDialoge dialoge;
        KnopfFenster f;
        Datensatzliste rs;
        // No row has ProbeID above 99, so the set is open but empty.
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe WHERE ProbeID > 99"));
        QVERIFY(rs.offen());
        QVERIFY(rs.leer() && rs.bof() && rs.eof());
        int gezeigt = 0;
        // gezeigt staying 0 with no message means the callback either is skipped or its DbFehler
        // 3021 is swallowed silently; the buttons also stay all enabled.
        for (int i : {0, 1, 2, 3, 2, 1})
            NavigationsKlick(&f.fenster, i, rs, [&] {
                rs.text(QStringLiteral("Text"));   // no current row: DbFehler 3021
                ++gezeigt;
            });
        QCOMPARE(gezeigt, 0);
        QCOMPARE(f.freigegeben(), QStringLiteral("1111"));
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void andererFehlerBeimZeigenMeldetFEHLER()
    {
        SkriptDialoge dialoge;
        KnopfFenster f;
        Datensatzliste rs;
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe ORDER BY ProbeID"));
        // Reading an unknown field fails with an error other than 3021, which NavigationsKlick
        // reports in a FEHLER message box naming the field.
        NavigationsKlick(&f.fenster, 2, rs, [&] { rs.text(QStringLiteral("GibtEsNicht")); });
        QCOMPARE(dialoge.meldungen.size(), 1);
        const auto &m = dialoge.meldungen.first();
        QCOMPARE(m.titel, QStringLiteral("FEHLER"));
        QCOMPARE(m.symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(m.text.startsWith(QStringLiteral("Fehler ist aufgetreten: \n")), qPrintable(m.text));
        QVERIFY(m.text.contains(QStringLiteral("GibtEsNicht")));
        QCOMPARE(rs.zahl(QStringLiteral("ProbeID")), 2);   // the move itself happened
    }

    void bofUndEofOhneAktuelleZeile()
    {
        Datensatzliste rs;
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe ORDER BY ProbeID"));
        // Moving before the first row puts the set at bof with no current row, so reading a value
        // throws 3021.
        rs.zumVorigen();
        QVERIFY(rs.bof() && !rs.eof());
        try {
            rs.wert(QStringLiteral("Text"));
            QFAIL("Wert ohne aktuelle Zeile");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3021);
        }
        rs.zumNaechsten();
        // The lowercase "text" still reads the Text column.
        QCOMPARE(rs.text(QStringLiteral("text")), QStringLiteral("Erster"));
        rs.zumLetzten();
        // Moving again from eof keeps the set at eof; one zumVorigen then returns to the last row.
        rs.zumNaechsten();
        rs.zumNaechsten();
        QVERIFY(rs.eof() && !rs.hatAktuelle());
        rs.zumVorigen();
        QCOMPARE(rs.text(QStringLiteral("Text")), QStringLiteral("Dritter"));
    }

    void neuLesenUndFindenNachSchluessel()
    {
        Datensatzliste rs;
        // prmAb is bound to 2, so rows 2 and 3 match.
        rs.oeffnen(QStringLiteral("SELECT * FROM Probe WHERE ProbeID >= :prmAb ORDER BY ProbeID"),
                   {{QStringLiteral("prmAb"), 2}});
        QCOMPARE(rs.anzahl(), 2);
        {
            // The insert runs on a separate connection in its own scope; neuLesen still picks it
            // up because it reruns the query.
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (7, 'Siebter')"));
        }
        rs.zumLetzten();
        rs.neuLesen();   // same query and parameters, back to the first row
        QCOMPARE(rs.anzahl(), 3);
        QCOMPARE(rs.zahl(QStringLiteral("ProbeID")), 2);

        // finde searches the whole set, not only forward: after finding 7 at the end, "DRITTER" is
        // found at key 3.
        QVERIFY(rs.finde(QStringLiteral("ProbeID"), 7));
        QCOMPARE(rs.text(QStringLiteral("Text")), QStringLiteral("Siebter"));
        QVERIFY(rs.finde(QStringLiteral("Text"), QStringLiteral("DRITTER")));   // letter case ignored
        QCOMPARE(rs.zahl(QStringLiteral("ProbeID")), 3);
        QVERIFY(rs.finde(QStringLiteral("ProbeID"), QStringLiteral("7")));     // a key read from a text box
        // Key 1 lies outside the WHERE clause, so it is not in the set.
        QVERIFY(!rs.finde(QStringLiteral("ProbeID"), 1));
        QCOMPARE(rs.zahl(QStringLiteral("ProbeID")), 7);                        // unchanged when not found

        rs.schliessen();
        QVERIFY(!rs.offen());
    }
};

// Runs every private slot, with init and cleanup around each test function.
QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
