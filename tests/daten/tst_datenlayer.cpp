// The data layer over a small hand-made database: error numbers, German
// case-blind comparison, named parameters, transactions, amounts.
#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"
#include "Transaktion.h"

#include <QTemporaryDir>
#include <QtTest>

// m_ordner lives as long as the test object, so every test uses the same file path, which init
// rebuilds before each test function.
class TstDatenlayer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString datei() const { return m_ordner.filePath(QStringLiteral("t.mdb")); }

    // Modus::Anlegen creates the file when it is missing, with the key "k". Opening without this
    // mode is expected to fail on a missing file, as fehlendeDatei checks.
    Datenbank oeffnen() { return Datenbank(datei(), QStringLiteral("k"), Datenbank::Modus::Anlegen); }

private slots:
    void init()
    {
        // The old file is deleted so each test starts from the same two salutations and five
        // persons. The trigger raises a foreign-key message for the name 'Ohne Ort', so a message
        // raised by a trigger can be checked against a real reference failure.
        QFile::remove(datei());
        Datenbank db = oeffnen();
        db.ausfuehren(QStringLiteral(
            "CREATE TABLE Anreden (AnredeID INTEGER PRIMARY KEY, Anrede TEXT COLLATE DEUTSCH);"
            "CREATE TABLE Personen (ID INTEGER PRIMARY KEY, Name TEXT COLLATE DEUTSCH,"
            " AnredeID INTEGER REFERENCES Anreden(AnredeID), Betrag BETRAG);"
            "INSERT INTO Anreden VALUES (1, 'Herr'), (2, 'Frau');"
            "INSERT INTO Personen VALUES (1, 'Müller', 1, 125000), (2, 'Öztürk', 2, 3),"
            " (3, 'O''Brien', NULL, NULL), (4, 'Zander', NULL, NULL), (5, 'Ahrens', NULL, NULL);"
            "CREATE TRIGGER OrtPruefen BEFORE INSERT ON Personen WHEN NEW.Name = 'Ohne Ort'"
            " BEGIN SELECT RAISE(ABORT, 'FOREIGN KEY constraint failed'); END;"));
    }

    void fehlernummern_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("nummer");
        QTest::newRow("doppelter Schlüssel") << "INSERT INTO Anreden VALUES (1, 'Divers')" << 3022;
        // The delete can fail only because person 1 still refers to salutation 1, so foreign keys
        // must be enforced on this connection.
        QTest::newRow("Löschen einer verwendeten Zeile") << "DELETE FROM Anreden WHERE AnredeID = 1" << 3200;
        QTest::newRow("Verweis auf fehlende Zeile") << "INSERT INTO Personen (ID, AnredeID) VALUES (9, 77)" << 3201;
        QTest::newRow("Änderung auf fehlende Zeile") << "UPDATE Personen SET AnredeID = 77 WHERE ID = 1" << 3201;
        QTest::newRow("Verweis per Trigger geprüft") << "INSERT INTO Personen (ID, Name) VALUES (9, 'Ohne Ort')" << 3201;
        QTest::newRow("unbekannte Tabelle") << "SELECT * FROM Gibtsnicht" << 3078;
        QTest::newRow("unbekannte Spalte") << "SELECT Gibtsnicht FROM Anreden" << 3265;
    }
    void fehlernummern()
    {
        QFETCH(QString, sql);
        QFETCH(int, nummer);
        Datenbank db = oeffnen();
        // QFAIL after the statement turns a missing exception into a failure. Only DbFehler is
        // caught; any other exception escapes and fails the test.
        try {
            db.ausfuehren(sql);
            QFAIL("kein Fehler gemeldet");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), nummer);
        }
    }

    void oeffnenScheitert_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<int>("nummer");
        // With empty content the valid file from init is kept, so only the wrong password fails.
        // The second row overwrites the file with text, and both cases must give 3031.
        QTest::newRow("falsches Kennwort") << QByteArray() << "falsch" << 3031;
        QTest::newRow("keine Datenbank") << QByteArray("Das ist ein Brief, keine Datenbank.\n").repeated(200) << "k" << 3031;
    }
    void oeffnenScheitert()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, kennwort);
        QFETCH(int, nummer);
        if (!inhalt.isEmpty()) {
            QFile f(datei());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhalt);
        }
        try {
            Datenbank db(datei(), kennwort);
            QFAIL("geöffnet");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), nummer);
        }
    }

    void fehlendeDatei()
    {
        try {
            Datenbank db(m_ordner.filePath(QStringLiteral("fehlt.mdb")), QStringLiteral("k"));
            QFAIL("geöffnet");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3024);
        }
        // Opening without Anlegen must not leave an empty file behind.
        QVERIFY(!QFile::exists(m_ordner.filePath(QStringLiteral("fehlt.mdb"))));
    }

    void vergleichOhneGrossKlein_data()
    {
        QTest::addColumn<QString>("bedingung");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("namen");
        QTest::newRow("Umlaut groß = klein") << "Name = :w" << "MÜLLER" << QStringList{"Müller"};
        QTest::newRow("Umlaut ist kein Grundbuchstabe") << "Name = :w" << "Muller" << QStringList{};
        QTest::newRow("LIKE mit Umlaut") << "Name LIKE :w" << "öz%" << QStringList{"Öztürk"};
        QTest::newRow("LIKE ohne Platzhalter") << "Name LIKE :w" << "müller" << QStringList{"Müller"};
        QTest::newRow("Hochkomma bleibt Wert") << "Name = :w" << "o'brien" << QStringList{"O'Brien"};
        // The value is bound as a parameter, so the quote text is compared as a literal name and
        // finds nothing.
        QTest::newRow("Hochkomma ändert nichts") << "Name = :w" << "x' OR '1'='1" << QStringList{};
    }
    void vergleichOhneGrossKlein()
    {
        QFETCH(QString, bedingung);
        QFETCH(QString, wert);
        QFETCH(QStringList, namen);
        Datenbank db = oeffnen();
        // The table is written "personen" and the column is read as "NAME", so neither kind of
        // name depends on letter case.
        Abfrage a(db, QStringLiteral("SELECT Name FROM personen WHERE ") + bedingung + QStringLiteral(" ORDER BY ID"));
        a.binde(QStringLiteral("w"), wert);
        QStringList gefunden;
        while (a.naechste())
            gefunden << a.text(QStringLiteral("NAME"));
        QCOMPARE(gefunden, namen);
    }

    void deutscheSortierung()
    {
        // Umlauts sort with their base letter, not after z.
        Datenbank db = oeffnen();
        Abfrage a(db, QStringLiteral("SELECT Name FROM Personen ORDER BY Name"));
        QStringList namen;
        while (a.naechste())
            namen << a.text(QStringLiteral("Name"));
        // Öztürk sorts among the O names, after O'Brien, instead of after Zander.
        QCOMPARE(namen, (QStringList{"Ahrens", "Müller", "O'Brien", "Öztürk", "Zander"}));
    }

    void gelesenNachSpaltennamen()
    {
        Datenbank db = oeffnen();
        Abfrage a(db, QStringLiteral("SELECT * FROM PERSONEN WHERE ID = :prmID"));
        // The parameter is bound here with its leading colon, while other tests use the bare name
        // "w"; both forms reach the same placeholder.
        a.binde(QStringLiteral(":prmID"), 1);
        QVERIFY(a.naechste());
        // Amounts are stored as integers scaled by 10000. The 125000 inserted for person 1
        // therefore reads as 12,50.
        QCOMPARE(a.betrag(QStringLiteral("betrag")), Betrag::ausText(QStringLiteral("12,50")).value());
        QCOMPARE(a.zahl(QStringLiteral("anredeid")), 1);
        // After the last row naechste() is false, and reading a column then raises error 3021.
        QVERIFY(!a.naechste());
        try {
            a.text(QStringLiteral("Name"));
            QFAIL("Lesen ohne aktuellen Datensatz");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3021);
        }
    }

    void transaktionOhneCommitRolltZurueck()
    {
        Datenbank db = oeffnen();
        {
            // t goes out of scope without a commit, so the delete is rolled back and all 5 rows
            // from init remain.
            Transaktion t(db);
            db.ausfuehren(QStringLiteral("DELETE FROM Personen"));
        }
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Personen"));
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(QStringLiteral("n")), 5);
    }

    void betragText_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<qint64>("roh");
        QTest::addColumn<QString>("ausgabe");
        // The raw value is the amount times 10000, e.g. 12,5 gives 125000. Printed with two
        // decimals, -0,005 (raw -50) becomes -0,01. A single dot followed by three digits, as in
        // 1.000, is read as a thousands separator, while 12.50 reads as a decimal.
        QTest::newRow("Komma") << "12,5" << qint64(125000) << "12,50";
        QTest::newRow("Tausenderpunkt") << "1.234,56" << qint64(12345600) << "1.234,56";
        QTest::newRow("Punkt als Dezimalzeichen") << "12.50" << qint64(125000) << "12,50";
        QTest::newRow("Punkt als Tausender") << "1.000" << qint64(10000000) << "1.000,00";
        QTest::newRow("negativ") << "-0,005" << qint64(-50) << "-0,01";
        QTest::newRow("mit Eurozeichen") << "7,00 €" << qint64(70000) << "7,00";
    }
    void betragText()
    {
        QFETCH(QString, eingabe);
        QFETCH(qint64, roh);
        QFETCH(QString, ausgabe);
        const auto b = Betrag::ausText(eingabe);
        QVERIFY(b.has_value());
        QCOMPARE(b->roh(), roh);
        QCOMPARE(b->text(2, true), ausgabe);
    }

    void betragUngueltig()
    {
        // Rejected inputs include a thousands group of two digits (1.23,4) and five decimal places
        // (1,23456), more than the four the raw value holds.
        for (const char *t : {"", "abc", "1,2,3", "12.5.0", "1.23,4", "1,23456"})
            QVERIFY2(!Betrag::ausText(QString::fromUtf8(t)).has_value(), t);
    }
};

QTEST_GUILESS_MAIN(TstDatenlayer)
#include "tst_datenlayer.moc"
