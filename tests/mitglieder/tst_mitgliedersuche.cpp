// The Enter searches of the member window over the members it has read, and
// the splitting of the search list's result.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Mitgliedersuche.h"
#include "TestUmgebung.h"

#include <QtTest>

#include <memory>

namespace {

// A state no demo member has: the fixture's members are read alone.
constexpr int FixtureStatus = 123;

// One row to insert into Mitgliederstamm. Name and street are QVariant rather than QString so that
// member 18 can be stored without either value.
struct Fixturemitglied
{
    qint64 id;
    QVariant name;
    QVariant vorname;
    QVariant strasse;
};

// In the query's order (by member number). Names and streets hold the
// characters a LIKE pattern or a quoted criterion would read as special.
const QList<Fixturemitglied> Fixture{
    {7, QStringLiteral("Sieben"), QStringLiteral("Zahl"), QStringLiteral("Lindenweg 7")},
    {11, QStringLiteral("Schmidt"), QStringLiteral("Anna"), QStringLiteral("Hauptstraße 1")},
    {12, QStringLiteral("Müller"), QStringLiteral("Stefan"), QStringLiteral("Goethestraße 14")},
    {13, QStringLiteral("Özdemir"), QStringLiteral("Ülkü"), QStringLiteral("Äußere Gasse 3")},
    {14, QStringLiteral("Groß"), QStringLiteral("Jürgen"), QStringLiteral("Weg_am_See 2")},
    {15, QStringLiteral("O'Brien"), QStringLiteral("Sean"), QStringLiteral("Ring 100%")},
    {16, QStringLiteral("Stern*"), QStringLiteral("Max"), QStringLiteral("Back\\slash 5")},
    {17, QStringLiteral("Schmidtke"), QStringLiteral("Stefan"), QStringLiteral("Am Markt 7")},
    {18, QVariant(), QStringLiteral("Nora"), QVariant()},
    {2147483647, QStringLiteral("Letzter"), QStringLiteral("Lutz"), QStringLiteral("Ende 1")},
};

// Picks the Mitgliedersuche function that suchen() calls. Only Namen uses the second text column,
// the first-name box of the name search.
enum class Suche { Nummer, Name, Vorname, Namen, Strasse };

} // namespace

class TstMitgliedersuche : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Read once in initTestCase and shared by every test function. nummerAn and
    // suchenVonErsterZeileOhneZuBewegen work on local Datensatzliste objects taken from it.
    Datensatzliste m_mitglieder;

    // The member number of the row at `index`; 0 for -1.
    qint64 nummerAn(int index) const
    {
        // -1 is what the searches return for no match. Mapping it to 0 lets the data rows use 0
        // for not found, which is safe because no fixture member has number 0.
        if (index < 0)
            return 0;
        // nummerAn is const, so it steps through a local Datensatzliste taken from m_mitglieder
        // rather than through the member itself.
        Datensatzliste zeiger = m_mitglieder;
        zeiger.zumErsten();
        // Steps `index` times from the first row. For example, index 2 reaches the third row in
        // query order, member 12.
        for (int i = 0; i < index; ++i)
            zeiger.zumNaechsten();
        return zeiger.zahl(QStringLiteral("MitgliederID"));
    }

private slots:
    void initTestCase()
    {
        // The environment lives for the whole test case; if it is not valid, QVERIFY stops
        // initTestCase and so the whole case.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        Datenbank db = DatenbankOeffnen();
        // One statement is prepared once and rebound for each fixture member before every
        // execution.
        Abfrage a(db, QStringLiteral("INSERT INTO Mitgliederstamm (MitgliederID, Name, Vorname, Strasse, "
                                     "Verarbeitungsstatus) VALUES (:prmID, :prmName, :prmVorname, :prmStrasse, :prmStatus)"));
        for (const Fixturemitglied &m : Fixture) {
            a.binde(QStringLiteral("prmID"), m.id);
            a.binde(QStringLiteral("prmName"), m.name);
            a.binde(QStringLiteral("prmVorname"), m.vorname);
            a.binde(QStringLiteral("prmStrasse"), m.strasse);
            // Every row gets the same state, so the later read with prmVAVon = prmVABis =
            // FixtureStatus picks up just these rows.
            a.binde(QStringLiteral("prmStatus"), FixtureStatus);
            // Each insert must report exactly one affected row.
            QCOMPARE(a.ausfuehren(), 1);
        }
        // Read as the member window reads its members.
        m_mitglieder.oeffnenGespeichert(QStringLiteral("qryprmMitgliederstammAnzeigen"),
                                        {{QStringLiteral("prmFirmenID"), QStringLiteral("*")},
                                         {QStringLiteral("prmPersonalID"), QStringLiteral("*")},
                                         {QStringLiteral("prmMitgliederID"), QStringLiteral("*")},
                                         {QStringLiteral("prmVAVon"), FixtureStatus},
                                         {QStringLiteral("prmVABis"), FixtureStatus}});
        // The stored query must return exactly the ten fixture rows, no more (no demo member in
        // that state) and no fewer.
        QCOMPARE(m_mitglieder.anzahl(), Fixture.size());
    }

    void cleanupTestCase()
    {
        // Closes the record set before the environment it was read from is dropped.
        m_mitglieder.schliessen();
        m_umgebung.reset();
    }

    void suchen_data()
    {
        QTest::addColumn<Suche>("suche");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vorname");   // second box of the name search
        QTest::addColumn<qint64>("gefunden");   // member number; 0 = not found

        // Each helper lambda adds one data row of its search kind, with an empty second box.
        auto nummer = [](const char *fall, const QString &text, qint64 erwartet) {
            QTest::newRow(fall) << Suche::Nummer << text << QString() << erwartet;
        };
        nummer("Nummer", QStringLiteral("12"), 12);
        // "7" must find member 7 by the whole number and not member 17, whose number only contains
        // a 7.
        nummer("Nummer ganz, nicht Teil von 17", QStringLiteral("7"), 7);
        nummer("Nummer mit Leerzeichen", QStringLiteral(" 7 "), 7);
        nummer("Nummer mit Plus", QStringLiteral("+15"), 15);
        // The highest fixture number, 2^31 - 1, must still be found, while the next value up finds
        // nothing.
        nummer("größte Nummer", QStringLiteral("2147483647"), 2147483647);
        nummer("über der größten Nummer", QStringLiteral("2147483648"), 0);
        // These texts are not a plain positive decimal number (zero, letters, blanks only, two
        // numbers, decimal separators, a sign, hex), and each must find nothing.
        nummer("Nummer 0", QStringLiteral("0"), 0);
        nummer("Nummer mit Buchstabe", QStringLiteral("12a"), 0);
        nummer("Nummer leer", QString(), 0);
        nummer("Nummer nur Leerzeichen", QStringLiteral("   "), 0);
        nummer("zwei Zahlen", QStringLiteral("1 2"), 0);
        nummer("Kommazahl", QStringLiteral("12,0"), 0);
        nummer("Punktzahl", QStringLiteral("1.2"), 0);
        nummer("negativ", QStringLiteral("-12"), 0);
        nummer("Hexadezimal", QStringLiteral("0xC"), 0);
        // 2^32 + 12: cut to 32 bits it would be 12.
        nummer("Nummer über 32 Bit", QStringLiteral("4294967308"), 0);
        // A value beyond 64 bits must give not found rather than some wrapped or cut number.
        nummer("Nummer über 64 Bit", QStringLiteral("99999999999999999999"), 0);
        nummer("Apostroph", QStringLiteral("O'Brien"), 0);

        auto name = [](const char *fall, const QString &text, qint64 erwartet) {
            QTest::newRow(fall) << Suche::Name << text << QString() << erwartet;
        };
        // "Schmidt" also occurs in Schmidtke (17). Member 11 comes first in query order, so 11 is
        // expected.
        name("Name erster Treffer in Abfragefolge", QStringLiteral("Schmidt"), 11);
        name("Name klein", QStringLiteral("schmidt"), 11);
        // The name search matches a part anywhere in the name and ignores case, also for umlauts
        // and ß.
        name("Name Teil in der Mitte", QStringLiteral("MIDT"), 11);
        name("Name Teil am Ende", QStringLiteral("tke"), 17);
        name("Name Umlaut klein", QStringLiteral("müller"), 12);
        name("Name Umlaut groß", QStringLiteral("MÜLLER"), 12);
        name("Name Umlaut am Anfang", QStringLiteral("ÖZD"), 13);
        name("Name ß", QStringLiteral("GROß"), 14);
        // Both the capital ẞ and ß in the search text must match "Groß".
        name("Name großes ẞ", QStringLiteral("GROẞ"), 14);
        name("Name Apostroph", QStringLiteral("o'brien"), 15);
        // A lone apostrophe finds O'Brien, so it is matched as a character and does not break the
        // criterion.
        name("Name nur Apostroph", QStringLiteral("'"), 15);
        // "*" matches only the name that contains a star, not every name.
        name("Name Stern wörtlich", QStringLiteral("*"), 16);
        // No name contains %, _ or a backslash, so 0 shows that each is matched literally; as
        // wildcards, % or _ would have matched the first name.
        name("Name Prozent wörtlich", QStringLiteral("%"), 0);
        name("Name Unterstrich wörtlich", QStringLiteral("_"), 0);
        name("Name Backslash wörtlich", QStringLiteral("\\"), 0);
        name("Name fehlt", QStringLiteral("xyz"), 0);
        // An empty text finds nothing rather than the first row.
        name("Name leer", QString(), 0);

        auto vorname = [](const char *fall, const QString &text, qint64 erwartet) {
            QTest::newRow(fall) << Suche::Vorname << text << QString() << erwartet;
        };
        vorname("Vorname erster Treffer", QStringLiteral("stefan"), 12);
        vorname("Vorname Umlaute groß", QStringLiteral("ÜLKÜ"), 13);
        // Member 18 has no name, yet the first-name search still finds it.
        vorname("Vorname ohne Name in der Zeile", QStringLiteral("nor"), 18);
        vorname("Vorname leer", QString(), 0);

        auto namen = [](const char *fall, const QString &n, const QString &v, qint64 erwartet) {
            QTest::newRow(fall) << Suche::Namen << n << v << erwartet;
        };
        // Schmidtke Stefan is not preferred over Schmidt Anna.
        namen("beide: Vorname grenzt nicht ein", QStringLiteral("schmidt"), QStringLiteral("Stefan"), 11);
        // If the first name matches nobody, the name alone decides.
        namen("beide: Vorname fehlt", QStringLiteral("schmidt"), QStringLiteral("gibtsnicht"), 11);
        // If the name matches nobody, nothing is found, even though a Stefan exists.
        namen("beide: Name fehlt", QStringLiteral("gibtsnicht"), QStringLiteral("Stefan"), 0);
        // With one box empty, the search uses the other box alone.
        namen("nur Name", QStringLiteral("Schmidt"), QString(), 11);
        namen("nur Vorname", QString(), QStringLiteral("Stefan"), 12);
        namen("keins", QString(), QString(), 0);

        auto strasse = [](const char *fall, const QString &text, qint64 erwartet) {
            QTest::newRow(fall) << Suche::Strasse << text << QString() << erwartet;
        };
        // Hauptstraße (11) comes before Goethestraße (12) in query order.
        strasse("Straße erster Treffer", QStringLiteral("straße"), 11);
        strasse("Straße Umlaut und ß groß", QStringLiteral("ÄUß"), 13);
        // The underscore matches only the street that contains one, Weg_am_See, so it is not a
        // one-character wildcard.
        strasse("Straße Unterstrich wörtlich", QStringLiteral("_"), 14);
        strasse("Straße Unterstrich in der Mitte", QStringLiteral("g_a"), 14);
        strasse("Straße Prozent wörtlich", QStringLiteral("%"), 15);
        strasse("Straße Zahl und Prozent", QStringLiteral("100%"), 15);
        strasse("Straße Backslash wörtlich", QStringLiteral("\\"), 16);
        strasse("Straße Backslash und Buchstabe", QStringLiteral("k\\s"), 16);
        // No street contains a star or an apostrophe, so both must find nothing.
        strasse("Straße Stern wörtlich", QStringLiteral("*"), 0);
        strasse("Straße Apostroph", QStringLiteral("'"), 0);
    }

    void suchen()
    {
        QFETCH(Suche, suche);
        QFETCH(QString, text);
        QFETCH(QString, vorname);
        QFETCH(qint64, gefunden);

        // -2 lies outside every valid result, so a case that assigned nothing fails the range
        // check below.
        int index = -2;
        switch (suche) {
        case Suche::Nummer: index = Mitgliedersuche::nachNummer(m_mitglieder, text); break;
        case Suche::Name: index = Mitgliedersuche::nachName(m_mitglieder, text); break;
        case Suche::Vorname: index = Mitgliedersuche::nachVorname(m_mitglieder, text); break;
        case Suche::Namen: index = Mitgliedersuche::nachNamen(m_mitglieder, text, vorname); break;
        case Suche::Strasse: index = Mitgliedersuche::nachStrasse(m_mitglieder, text); break;
        }
        // A search returns either -1 or the index of an existing row.
        QVERIFY(index >= -1 && index < m_mitglieder.anzahl());
        QCOMPARE(nummerAn(index), gefunden);
    }

    // The search starts at the first row whatever row is current, and leaves
    // the window's record set where it was.
    void suchenVonErsterZeileOhneZuBewegen()
    {
        // The cursor of the local list is moved to the last row, and its position is compared
        // after both searches.
        Datensatzliste mitglieder = m_mitglieder;
        mitglieder.zumLetzten();
        const int vorher = mitglieder.position();
        // Member 11 is found, so the name search starts from the first row even with the cursor on
        // the last row.
        QCOMPARE(nummerAn(Mitgliedersuche::nachName(mitglieder, QStringLiteral("schmidt"))), qint64(11));
        QCOMPARE(nummerAn(Mitgliedersuche::nachNummer(mitglieder, QStringLiteral("7"))), qint64(7));
        QCOMPARE(mitglieder.position(), vorher);
    }

    // A window whose record set was never read (or closed) finds nothing.
    void suchenOhneGeleseneMitglieder()
    {
        // A default-constructed Datensatzliste has never been opened; every search on it gives -1.
        const Datensatzliste zu;
        QCOMPARE(Mitgliedersuche::nachNummer(zu, QStringLiteral("12")), -1);
        QCOMPARE(Mitgliedersuche::nachName(zu, QStringLiteral("a")), -1);
        QCOMPARE(Mitgliedersuche::nachStrasse(zu, QStringLiteral("a")), -1);
    }

    // n counts fields from 1. The rows show that leading blanks of the line and of the rest are
    // dropped while trailing blanks stay, and that a missing field or field 0 gives an empty
    // string.
    void feldAusZeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("trenner");
        QTest::addColumn<QString>("feld");

        const QString s = QStringLiteral(";");
        QTest::newRow("erstes") << QStringLiteral("1001;Becker") << qint64(1) << s << QStringLiteral("1001");
        QTest::newRow("zweites") << QStringLiteral("1001;Becker") << qint64(2) << s << QStringLiteral("Becker");
        QTest::newRow("zweites leer") << QStringLiteral("1001;") << qint64(2) << s << QString();
        QTest::newRow("zweites fehlt") << QStringLiteral("1001") << qint64(2) << s << QString();
        QTest::newRow("ohne Trenner ganze Zeile") << QStringLiteral("1001") << qint64(1) << s << QStringLiteral("1001");
        QTest::newRow("führende Leerzeichen der Zeile") << QStringLiteral("  1001;Becker") << qint64(1) << s << QStringLiteral("1001");
        QTest::newRow("führende Leerzeichen des Rests") << QStringLiteral("1001;  Schäfer") << qint64(2) << s << QStringLiteral("Schäfer");
        QTest::newRow("Leerzeichen am Ende bleiben") << QStringLiteral("1001 ;x") << qint64(1) << s << QStringLiteral("1001 ");
        QTest::newRow("mittleres") << QStringLiteral("a;b;c") << qint64(2) << s << QStringLiteral("b");
        QTest::newRow("letztes bis Zeilenende") << QStringLiteral("a;b;c d") << qint64(3) << s << QStringLiteral("c d");
        QTest::newRow("hinter dem letzten") << QStringLiteral("a;b;c") << qint64(4) << s << QString();
        // With the separator "||", the second field runs to the line's end, so the single "|"
        // stays inside "b|c".
        QTest::newRow("Trenner aus zwei Zeichen") << QStringLiteral("a||b|c") << qint64(2) << QStringLiteral("||") << QStringLiteral("b|c");
        QTest::newRow("leere Zeile") << QString() << qint64(1) << s << QString();
        QTest::newRow("Feld 0") << QStringLiteral("a;b") << qint64(0) << s << QString();
    }

    void feldAusZeile()
    {
        QFETCH(QString, zeile);
        QFETCH(qint64, n);
        QFETCH(QString, trenner);
        QFETCH(QString, feld);
        QCOMPARE(Mitgliedersuche::FeldAusZeile(zeile, n, trenner), feld);
    }

    // AuswahlAusSuchergebnis splits "<number>;<staff name>". A missing staff name or an empty
    // result gives empty fields.
    void auswahlAusSuchergebnis_data()
    {
        QTest::addColumn<QString>("suchergebnis");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("personalName");
        QTest::newRow("Nummer und Personal") << QStringLiteral("1012;Schäfer") << QStringLiteral("1012") << QStringLiteral("Schäfer");
        QTest::newRow("ohne Personal") << QStringLiteral("1012;") << QStringLiteral("1012") << QString();
        QTest::newRow("leer") << QString() << QString() << QString();
    }

    void auswahlAusSuchergebnis()
    {
        QFETCH(QString, suchergebnis);
        QFETCH(QString, nummer);
        QFETCH(QString, personalName);
        const Mitgliedersuche::Auswahl a = Mitgliedersuche::AuswahlAusSuchergebnis(suchergebnis);
        QCOMPARE(a.nummer, nummer);
        QCOMPARE(a.personalName, personalName);
    }
};

// The searches and splitting need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstMitgliedersuche)
#include "tst_mitgliedersuche.moc"
