// Binding values to a statement that is prepared once and run many times:
// every run must see exactly the values bound for it, whatever was bound
// before, however the parameter's name is written.
#include "Abfrage.h"
#include "Blockeinfuegung.h"
#include "Datenbank.h"
#include "Textvorrat.h"
#include "Transaktion.h"
#include "DbFehler.h"

#include <QTemporaryDir>
#include <QtTest>

class TstBinden : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    Datenbank oeffnen()
    {
        return Datenbank(m_ordner.filePath(QStringLiteral("b.mdb")), QStringLiteral("k"), Datenbank::Modus::Anlegen);
    }

private slots:
    void init()
    {
        QFile::remove(m_ordner.filePath(QStringLiteral("b.mdb")));
        oeffnen().ausfuehren(QStringLiteral("CREATE TABLE T (Nr INTEGER, Name TEXT, Tag DATUM)"));
    }

    void wiederholtGebundeneTexte()
    {
        // Longer and shorter texts in turn, several bytes per character,
        // empty and null, each under another spelling of the name.
        const QString lang = QStringLiteral("Lastschrift ").repeated(60);
        const QList<QString> texte{
            QStringLiteral("kurz"), lang, QStringLiteral("Müller-Lüdenscheidt, Jürgen-Weiß"), QString(""),
            QString(), QStringLiteral("x"), QStringLiteral("Beitrag 12,50 € 😀"), lang.left(27), QStringLiteral("Öl"),
        };
        const QStringList namen{":prmName", "prmName", ":PRMNAME", "prmname"};

        Datenbank db = oeffnen();
        Abfrage einfuegen(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (:prmNr, :prmName)"));
        for (int i = 0; i < texte.size(); ++i) {
            einfuegen.binde(QStringLiteral(":prmNr"), i).binde(namen[i % namen.size()], texte[i]);
            QCOMPARE(einfuegen.ausfuehren(), 1);
        }

        Abfrage lesen(db, QStringLiteral("SELECT Nr, Name FROM T ORDER BY Nr"));
        for (int i = 0; i < texte.size(); ++i) {
            QVERIFY(lesen.naechste());
            QCOMPARE(lesen.zahl(QStringLiteral("Nr")), i);
            QCOMPARE(lesen.istNull(QStringLiteral("Name")), texte[i].isNull());
            QCOMPARE(lesen.text(QStringLiteral("Name")), texte[i]);
        }
        QVERIFY(!lesen.naechste());
    }

    void verschobeneAbfrageBehaeltWerte()
    {
        Datenbank db = oeffnen();
        Abfrage a(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (1, :prmName)"));
        a.binde(QStringLiteral("prmName"), QStringLiteral("Schäfer, Anna"));
        Abfrage b(std::move(a));
        QCOMPARE(b.ausfuehren(), 1);
        b.binde(QStringLiteral("prmName"), QStringLiteral("Krüger"));
        QCOMPARE(b.ausfuehren(), 1);

        Abfrage lesen(db, QStringLiteral("SELECT Name FROM T ORDER BY rowid"));
        QStringList gelesen;
        while (lesen.naechste())
            gelesen << lesen.text(QStringLiteral("Name"));
        QCOMPARE(gelesen, QStringList({"Schäfer, Anna", "Krüger"}));
    }

    void bindenWaehrendDesLesensAendertNichts()
    {
        Datenbank db = oeffnen();
        db.ausfuehren(QStringLiteral("INSERT INTO T (Nr, Name) VALUES (1, 'Ahrens'), (2, 'Bauer'), (3, 'Krüger'),"
                                     " (4, 'Meier'), (5, 'Zander')"));
        // In stored order, so each row is compared only when it is read.
        Abfrage a(db, QStringLiteral("SELECT Name FROM T WHERE Name >= :von ORDER BY rowid"));
        a.binde(QStringLiteral(":von"), QStringLiteral("Bauer"));
        QVERIFY(a.naechste());
        QCOMPARE(a.text(QStringLiteral("Name")), QStringLiteral("Bauer"));

        // The engine refuses a new value while rows are being read ...
        try {
            a.binde(QStringLiteral(":von"), QStringLiteral("Meier"));
            QFAIL("Binden während des Lesens wurde angenommen");
        } catch (const DbFehler &) {
        }
        // ... and the rows still left follow the value bound at the start.
        QStringList rest;
        while (a.naechste())
            rest << a.text(QStringLiteral("Name"));
        QCOMPARE(rest, QStringList({"Krüger", "Meier", "Zander"}));
    }

    void datum_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QVariant>("gespeichert");
        QTest::newRow("gewöhnlich") << QDate(2014, 3, 1) << QVariant(QStringLiteral("2014-03-01"));
        QTest::newRow("Jahr mit Nullen aufgefüllt") << QDate(999, 12, 31) << QVariant(QStringLiteral("0999-12-31"));
        QTest::newRow("erstes Jahr") << QDate(1, 1, 1) << QVariant(QStringLiteral("0001-01-01"));
        QTest::newRow("letztes vierstelliges Jahr") << QDate(9999, 12, 31) << QVariant(QStringLiteral("9999-12-31"));
        QTest::newRow("ungültig wird NULL") << QDate() << QVariant();
    }
    void datum()
    {
        QFETCH(QDate, datum);
        QFETCH(QVariant, gespeichert);
        Datenbank db = oeffnen();
        Abfrage a(db, QStringLiteral("INSERT INTO T (Nr, Tag) VALUES (:nr, :tag)"));
        // The same statement first with another date, so the value must replace it.
        a.binde(QStringLiteral("nr"), 1).binde(QStringLiteral("tag"), QDate(2000, 1, 1));
        a.binde(QStringLiteral("tag"), datum);
        a.ausfuehren();

        Abfrage lesen(db, QStringLiteral("SELECT Tag FROM T"));
        QVERIFY(lesen.naechste());
        QCOMPARE(lesen.wert(QStringLiteral("Tag")), gespeichert);
        if (datum.isValid())
            QCOMPARE(lesen.datum(QStringLiteral("Tag")), datum);
        QCOMPARE(datumAlsText(datum), gespeichert.toString());
    }

    // Rows written a block per statement: every row once, in order, with its
    // own values, whether the rows fill no block, exactly one, or one and a
    // rest; and again after the rest (a second, differently sized rest).
    void bloecke_data()
    {
        QTest::addColumn<int>("zeilen");
        const int block = 200;   // the largest block; the file takes 999 parameters, so 333 rows of 3
        for (int n : {0, 1, block - 1, block, block + 1, 2 * block + 7})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void bloecke()
    {
        QFETCH(int, zeilen);
        Datenbank db = oeffnen();
        Blockeinfuegung b(db, QStringLiteral("INSERT INTO T (Nr, Name, Tag)"), 3);
        const auto zeile = [](int i) {
            return QVariantList{i, i % 5 == 0 ? QVariant() : QVariant(QStringLiteral("Zeile %1").arg(i)),
                                QDate(2030, 1, 1).addDays(i)};
        };
        for (int i = 0; i < zeilen; ++i)
            b.anfuegen(zeile(i));
        b.abschliessen();
        b.anfuegen(zeile(zeilen));
        b.abschliessen();
        QVERIFY_THROWS_EXCEPTION(DbFehler, b.anfuegen({1, 2}));

        Abfrage lesen(db, QStringLiteral("SELECT Nr, Name, Tag FROM T ORDER BY Nr"));
        int i = 0;
        while (lesen.naechste()) {
            QCOMPARE(lesen.zahl(QStringLiteral("Nr")), i);
            QCOMPARE(lesen.wert(QStringLiteral("Name")), zeile(i).at(1));
            QCOMPARE(lesen.datum(QStringLiteral("Tag")), zeile(i).at(2).toDate());
            ++i;
        }
        QCOMPARE(i, zeilen + 1);
    }

    // A block that breaks a rule fails as a single INSERT would, and the
    // transaction it runs in takes back every row of it.
    void fehlerImBlock()
    {
        Datenbank db = oeffnen();
        db.ausfuehren(QStringLiteral("CREATE TABLE U (Nr INTEGER PRIMARY KEY, Name TEXT NOT NULL)"));
        {
            Transaktion t(db);
            Blockeinfuegung b(db, QStringLiteral("INSERT INTO U (Nr, Name)"), 2);
            for (int i = 1; i <= 5; ++i)
                b.anfuegen({i, i == 4 ? QVariant() : QVariant(QStringLiteral("Zeile"))});
            try {
                b.abschliessen();
                QFAIL("Die Zeile ohne Namen wurde angenommen");
            } catch (const DbFehler &f) {
                QCOMPARE(f.nummer(), int(Fehlernummer::PflichtwertFehlt));
            }
        }
        Abfrage zaehlen(db, QStringLiteral("SELECT COUNT(*) AS n FROM U"));
        QVERIFY(zaehlen.naechste());
        QCOMPARE(zaehlen.zahl(QStringLiteral("n")), 0);
    }

    // Stored texts read back as dates and times: what the engine holds as
    // written by this program, by others, or damaged.
    void gespeicherteTexte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QDateTime>("zeit");
        const QDate d(2030, 1, 31);
        QTest::newRow("Datum") << QStringLiteral("2030-01-31") << d << QDateTime(d, QTime(0, 0));
        QTest::newRow("Datum mit Zeit") << QStringLiteral("2030-01-31 09:41:05") << d << QDateTime(d, QTime(9, 41, 5));
        QTest::newRow("ISO mit T") << QStringLiteral("2030-01-31T23:59:59") << d << QDateTime(d, QTime(23, 59, 59));
        QTest::newRow("Schaltjahr") << QStringLiteral("2028-02-29") << QDate(2028, 2, 29)
                                    << QDateTime(QDate(2028, 2, 29), QTime(0, 0));
        QTest::newRow("Tag gibt es nicht") << QStringLiteral("2030-02-30") << QDate() << QDateTime();
        QTest::newRow("Monat 13") << QStringLiteral("2030-13-01") << QDate() << QDateTime();
        QTest::newRow("Stunde 24") << QStringLiteral("2030-01-31 24:00:00") << d << QDateTime();
        QTest::newRow("Buchstabe") << QStringLiteral("2030-0a-31") << QDate() << QDateTime();
        QTest::newRow("deutsche Schreibweise") << QStringLiteral("31.01.2030") << QDate() << QDateTime();
        QTest::newRow("leer") << QString() << QDate() << QDateTime();
    }
    void gespeicherteTexte()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        QFETCH(QDateTime, zeit);
        Datenbank db = oeffnen();
        Abfrage a(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (1, :text)"));
        a.binde(QStringLiteral("text"), text.isNull() ? QVariant() : QVariant(text));
        a.ausfuehren();
        Abfrage lesen(db, QStringLiteral("SELECT Name FROM T"));
        // Read twice: the second read finds the column under the name as spelt.
        QVERIFY(lesen.naechste());
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(lesen.datum(QStringLiteral("Name")), datum);
            QCOMPARE(lesen.datumZeit(QStringLiteral("Name")), zeit);
        }
        QCOMPARE(lesen.datum(QStringLiteral("NAME")), datum);
        QVERIFY(!lesen.naechste());
        QVERIFY_THROWS_EXCEPTION(DbFehler, lesen.datum(QStringLiteral("Name")));
    }

    // A stored text compared in place with a given one must agree with
    // comparing the text read: lengths that match in bytes and units only
    // by chance, umlauts against their base letters, NULL against empty.
    void textGleichWieGelesen()
    {
        const QList<QString> texte{
            QString(), QStringLiteral(""), QStringLiteral("Müller"), QStringLiteral("Muller"),
            QStringLiteral("Mueller"), QStringLiteral("ab"), QStringLiteral("ä"), QStringLiteral("Ã¤"),
            QStringLiteral("Straße 1"), QStringLiteral("Strasse 1"), QStringLiteral("😀"), QStringLiteral("abcd"),
            QStringLiteral("DE02120300000000202051"), QStringLiteral("DE02120300000000202052")};
        Datenbank db = oeffnen();
        Abfrage einfuegen(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (:prmNr, :prmName)"));
        for (int i = 0; i < texte.size(); ++i) {
            einfuegen.binde(QStringLiteral("prmNr"), i)
                .binde(QStringLiteral("prmName"), texte[i].isNull() ? QVariant() : QVariant(texte[i]));
            einfuegen.ausfuehren();
        }
        Abfrage lesen(db, QStringLiteral("SELECT Name FROM T ORDER BY Nr"));
        for (const QString &gespeichert : texte) {
            QVERIFY(lesen.naechste());
            for (const QString &gegeben : texte)
                QVERIFY2(lesen.textGleich(QStringLiteral("Name"), gegeben) == (gespeichert == gegeben),
                         qPrintable(gespeichert + QStringLiteral(" / ") + gegeben));
        }
    }

    // Texts read through a text pool are the texts read, whatever lands in
    // the same place of the pool: repeated and single texts, umlauts,
    // empty and NULL, more texts than the pool has places.
    void textAusDemVorrat()
    {
        const QStringList wiederkehrend{QStringLiteral("Herr"), QStringLiteral("Frau"), QStringLiteral("Kassel"),
                                        QStringLiteral("Köln"), QStringLiteral("")};
        Datenbank db = oeffnen();
        {
            Transaktion t(db);
            Abfrage einfuegen(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (:prmNr, :prmName)"));
            for (int i = 0; i < 3000; ++i) {
                const QVariant name = i % 7 == 0   ? QVariant()
                                      : i % 3 == 0 ? QVariant(QStringLiteral("Einzeln %1 Müller").arg(i))
                                                   : QVariant(wiederkehrend.at(i % wiederkehrend.size()));
                einfuegen.binde(QStringLiteral("prmNr"), i).binde(QStringLiteral("prmName"), name);
                einfuegen.ausfuehren();
            }
            t.commit();
        }
        Textvorrat vorrat;
        Abfrage lesen(db, QStringLiteral("SELECT Name FROM T ORDER BY Nr"));
        int zeilen = 0;
        while (lesen.naechste()) {
            const QString erwartet = lesen.text(QStringLiteral("Name"));
            const QString ausVorrat = lesen.text(QStringLiteral("Name"), vorrat);
            QCOMPARE(ausVorrat, erwartet);
            QCOMPARE(ausVorrat.isNull(), erwartet.isNull());
            ++zeilen;
        }
        QCOMPARE(zeilen, 3000);
    }

    // Columns read by name row after row in a changing order, each asked
    // whether it is NULL before its value is read, or read twice: every
    // read gives its own column's value.
    void spaltenInWechselnderFolge()
    {
        Datenbank db = oeffnen();
        Abfrage einfuegen(db, QStringLiteral("INSERT INTO T (Nr, Name) VALUES (:prmNr, :prmName)"));
        for (int i = 0; i < 6; ++i) {
            einfuegen.binde(QStringLiteral("prmNr"), i)
                .binde(QStringLiteral("prmName"), i % 3 == 0 ? QVariant() : QVariant(QStringLiteral("N%1").arg(i)));
            einfuegen.ausfuehren();
        }
        Abfrage lesen(db, QStringLiteral("SELECT Nr, Name FROM T ORDER BY Nr"));
        for (int i = 0; i < 6; ++i) {
            QVERIFY(lesen.naechste());
            const QString name = i % 3 == 0 ? QString() : QStringLiteral("N%1").arg(i);
            if (i % 2 == 0) {
                QCOMPARE(lesen.zahl(QStringLiteral("Nr")), i);
                QCOMPARE(lesen.istNull(QStringLiteral("Name")), name.isNull());
                QCOMPARE(lesen.text(QStringLiteral("Name")), name);
            } else {
                QCOMPARE(lesen.istNull(QStringLiteral("Name")), name.isNull());
                QCOMPARE(lesen.text(QStringLiteral("Name")), name);
                QCOMPARE(lesen.zahl(QStringLiteral("Nr")), i);
                QCOMPARE(lesen.zahl(QStringLiteral("Nr")), i);
            }
        }
    }
};

QTEST_MAIN(TstBinden)
#include "tst_binden.moc"
