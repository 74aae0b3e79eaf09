// Reading bank-code files into the directory: the semicolon file and the
// Bundesbank's fixed-width file, both encodings, and every way a file can be
// unusable, which must leave the former directory exactly as it was.
#include "Abfrage.h"
#include "BlzImport.h"
#include "Datenbank.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <new>
#include <stdexcept>

namespace {

// One Bundesbank record of 168 characters, Latin-1.
QByteArray satz(const QString &blz, char merkmal, const QString &name, const QString &plz, const QString &ort,
                const QString &pan, const QString &bic, char aenderung = 'U')
{
    QString s = blz.leftJustified(8) + QLatin1Char(merkmal) + name.leftJustified(58, u' ', true)
                + plz.leftJustified(5) + ort.leftJustified(35, u' ', true)
                + name.leftJustified(27, u' ', true) + pan.leftJustified(5) + bic.leftJustified(11)
                + QStringLiteral("09") + QStringLiteral("000123") + QLatin1Char(aenderung) + QLatin1Char('0')
                + QStringLiteral("00000000");
    Q_ASSERT(s.size() == 168);
    return s.toLatin1() + "\r\n";
}

const QByteArray Kopf = "BLZ;Name;plz;Ort;BIC;PAN\r\n";

// The rows of the directory as "BLZ|Name|plz|Ort|BIC|PAN", NULL shown as "~".
QStringList zeilen(const QString &bedingung = QStringLiteral("1=1"))
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM BLZ WHERE %1 ORDER BY BLZID").arg(bedingung));
    QStringList ergebnis;
    while (a.naechste()) {
        QStringList werte;
        for (const char *spalte : {"BLZ", "Name", "plz", "Ort", "BIC", "PAN"}) {
            const QString s = QString::fromLatin1(spalte);
            werte << (a.istNull(s) ? QStringLiteral("~") : a.text(s));
        }
        ergebnis << werte.join(u'|');
    }
    return ergebnis;
}

// Every row with its key and all columns, to see that nothing moved.
QString abbild()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM BLZ ORDER BY BLZID"));
    QStringList teile;
    while (a.naechste()) {
        QStringList werte;
        for (const QString &s : a.spalten())
            werte << (a.istNull(s) ? QStringLiteral("~") : a.text(s));
        teile << werte.join(u'|');
    }
    return teile.join(u'\n');
}

} // namespace

class TstBlzImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;

    QString datei(const QByteArray &inhalt, const QString &name = QStringLiteral("BLZ.csv"))
    {
        const QString pfad = QDir(m_umgebung->ordner()).filePath(name);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
            qFatal("Testdatei %s nicht geschrieben", qPrintable(pfad));
        return pfad;
    }

    // A bank added by hand in the bank-code window: it carries Anwender.
    static void handBankAnlegen()
    {
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(QStringLiteral("INSERT INTO BLZ (BLZ, Name, plz, Ort, BIC, PAN, Anwender, DatumAnlage) VALUES "
                                     "('99900000', 'Hausbank Eigenbau', '50667', 'Köln', 'HAUSDEK1XXX', '99900', "
                                     "'Tester', '2014-03-01 10:00:00')"));
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        handBankAnlegen();
    }
    void cleanup()
    {
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void liestDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("erwartet");

        QTest::newRow("csv, Windows-1252, CRLF")
            << Kopf + "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
                      "70150000;Stadtsparkasse M\xfcnchen;80791;M\xfcnchen;SSKMDEMMXXX;70150\r\n"
            << QStringList{QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|20100"),
                           QStringLiteral("70150000|Stadtsparkasse München|80791|München|SSKMDEMMXXX|70150")};
        // An empty fifth value is an empty BIC (NULL), not an empty text.
        QTest::newRow("leerer BIC")
            << Kopf + "12030000;Deutsche Kreditbank Berlin;10117;Berlin;;12030\r\n"
            << QStringList{QStringLiteral("12030000|Deutsche Kreditbank Berlin|10117|Berlin|~|12030")};
        // Only valid UTF-8 is read as UTF-8; LF line ends, no line end at the end.
        QTest::newRow("UTF-8 mit Umlauten")
            << QByteArray("BLZ;Name;plz;Ort;BIC;PAN\n"
                          "76250000;Sparkasse F\xc3\xbcrth;90762;F\xc3\xbcrth;BYLADEM1SFU;76250\n"
                          "60050101;Landesbank Baden-W\xc3\xbcrttemberg;70173;Stuttgart;SOLADEST600;")
            << QStringList{QStringLiteral("76250000|Sparkasse Fürth|90762|Fürth|BYLADEM1SFU|76250"),
                           QStringLiteral("60050101|Landesbank Baden-Württemberg|70173|Stuttgart|SOLADEST600|~")};
        QTest::newRow("UTF-8 mit Bytefolgemarke")
            << QByteArray("\xef\xbb\xbf") + Kopf + "37040044;Commerzbank K\xc3\xb6ln;50447;K\xc3\xb6ln;COBADEFFXXX;37040\r\n"
            << QStringList{QStringLiteral("37040044|Commerzbank Köln|50447|Köln|COBADEFFXXX|37040")};
        // 0x96 is the en dash in Windows-1252 (a control character in Latin-1);
        // ß is 0xDF in both.
        QTest::newRow("Windows-1252 Sonderzeichen")
            << Kopf + "25050180;Sparkasse Hannover \x96 Gro\xdf" "burgwedel;30159;Hannover;SPKHDE2HXXX;25050\r\n"
            << QStringList{QStringLiteral("25050180|Sparkasse Hannover – Großburgwedel|30159|Hannover|SPKHDE2HXXX|25050")};
        // Spreadsheets quote a value that holds the separator; blanks around values go.
        QTest::newRow("Anführungszeichen und Leerzeichen")
            << Kopf + "20050550; \"Hamburger Sparkasse; Filiale \"\"Mitte\"\"\" ;20457; Hamburg ;HASPDEHHXXX;20050\r\n"
            << QStringList{QStringLiteral("20050550|Hamburger Sparkasse; Filiale \"Mitte\"|20457|Hamburg|HASPDEHHXXX|20050")};
        // Blank lines, also at the end, are no banks.
        QTest::newRow("Leerzeilen")
            << Kopf + "\r\n10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n\r\n\r\n"
            << QStringList{QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|20100")};
        // A header of five values allows lines without a PAN.
        QTest::newRow("ohne PAN-Spalte")
            << QByteArray("BLZ;Name;plz;Ort;BIC\r\n10000000;Bundesbank;10591;Berlin;MARKDEF1100\r\n")
            << QStringList{QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|~")};
        // The Bundesbank file: the owner record of each code is taken; its
        // branch records ("2") and records of deleted codes ("D") are not.
        QTest::newRow("Bundesbank, Latin-1")
            << satz(QStringLiteral("10000000"), '1', QStringLiteral("Bundesbank"), QStringLiteral("10591"),
                    QStringLiteral("Berlin"), QStringLiteral("20100"), QStringLiteral("MARKDEF1100"))
                   + satz(QStringLiteral("49450120"), '1', QStringLiteral("Sparkasse Herford"), QStringLiteral("32045"),
                          QStringLiteral("Herford"), QStringLiteral("54080"), QStringLiteral("WLAHDE44XXX"))
                   + satz(QStringLiteral("49450120"), '2', QStringLiteral("Sparkasse Herford"), QStringLiteral("32257"),
                          QStringLiteral("Bünde"), QStringLiteral("54080"), QString())
                   + satz(QStringLiteral("70030014"), '1', QStringLiteral("Fürst Fugger Privatbank"),
                          QStringLiteral("86150"), QStringLiteral("Augsburg"), QStringLiteral("26091"),
                          QStringLiteral("FUBKDE71MUC"), 'D')
                   + satz(QStringLiteral("76350000"), '1', QStringLiteral("Stadt- und Kreissparkasse Erlangen Höchstadt Herzogenaurach"),
                          QStringLiteral("91054"), QStringLiteral("Erlangen"), QString(), QStringLiteral("BYLADEM1ERH"), 'A')
            << QStringList{QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|20100"),
                           QStringLiteral("49450120|Sparkasse Herford|32045|Herford|WLAHDE44XXX|54080"),
                           // the name field is 58 wide: the Bundesbank cuts longer names
                           QStringLiteral("76350000|Stadt- und Kreissparkasse Erlangen Höchstadt Herzogenaurac|91054|"
                                          "Erlangen|BYLADEM1ERH|~")};
        QTest::newRow("Bundesbank, UTF-8, LF")
            << QString::fromLatin1(satz(QStringLiteral("70150000"), '1', QStringLiteral("Stadtsparkasse München"),
                                        QStringLiteral("80791"), QStringLiteral("München"), QStringLiteral("70150"),
                                        QStringLiteral("SSKMDEMMXXX")))
                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                   .toUtf8()
            << QStringList{QStringLiteral("70150000|Stadtsparkasse München|80791|München|SSKMDEMMXXX|70150")};
    }

    // The file's banks replace the loaded ones; the bank added by hand stays.
    void liestDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, erwartet);
        const BlzImportErgebnis e = BLZImportieren(datei(inhalt));
        QVERIFY2(e.ok, qPrintable(e.grund));
        QCOMPARE(zeilen(QStringLiteral("Anwender IS NULL")), erwartet);
        QCOMPARE(zeilen(QStringLiteral("Anwender IS NOT NULL")),
                 QStringList{QStringLiteral("99900000|Hausbank Eigenbau|50667|Köln|HAUSDEK1XXX|99900")});
        QCOMPARE(e.zeilen, erwartet.size());
        // The audit columns of file rows stay empty.
        QCOMPARE(zeilen(QStringLiteral("DatumAnlage IS NOT NULL OR AenderungsAnwender IS NOT NULL "
                                       "OR DatumAenderung IS NOT NULL")).size(), 1);
    }

    void unbrauchbareDatei_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("grund");

        const QByteArray gut = "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n";
        QTest::newRow("leer") << QByteArray() << QStringLiteral("Die Datei ist leer.");
        QTest::newRow("nur Leerzeilen") << QByteArray("\r\n  \r\n") << QStringLiteral("Die Datei ist leer.");
        QTest::newRow("nur Kopfzeile") << Kopf << QStringLiteral("Die Datei enthält keine Bankleitzahlen.");
        QTest::newRow("zu viele Werte")
            << Kopf + gut + "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050;x\r\n" + gut
            << QStringLiteral("Zeile 3 hat 7 Werte; eine Bankleitzahl hat höchstens 6 (BLZ;Name;PLZ;Ort;BIC;PAN).");
        // A download cut off in the middle of a line.
        QTest::newRow("abgeschnittene Zeile")
            << Kopf + gut + "20050550;Hamburger Spar"
            << QStringLiteral("Zeile 3 hat nur 2 der 6 Werte der Kopfzeile; die Datei ist unvollständig oder beschädigt.");
        QTest::newRow("Bankleitzahl zu lang")
            << Kopf + gut + "123456789;Zu lang;10000;Berlin;;\r\n"
            << QStringLiteral("Zeile 3: Der Wert „123456789“ ist für die Spalte BLZ zu lang (höchstens 8 Zeichen).");
        QTest::newRow("offenes Anführungszeichen")
            << Kopf + "\"10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
            << QStringLiteral("Zeile 2 ist beschädigt (Anführungszeichen nicht geschlossen).");
        const QByteArray bb = satz(QStringLiteral("10000000"), '1', QStringLiteral("Bundesbank"), QStringLiteral("10591"),
                                   QStringLiteral("Berlin"), QStringLiteral("20100"), QStringLiteral("MARKDEF1100"));
        QTest::newRow("Bundesbank, abgeschnittener Satz")
            << bb + bb.left(100)
            << QStringLiteral("Der Satz in Zeile 2 hat 100 statt 168 Zeichen; die Datei ist unvollständig oder beschädigt.");
        QByteArray kaputt = bb;
        kaputt[3] = 'X';
        QTest::newRow("Bundesbank, Satz ohne Bankleitzahl")
            << bb + kaputt
            << QStringLiteral("Der Satz in Zeile 2 beginnt nicht mit einer achtstelligen Bankleitzahl und dem Merkmal 1 oder 2.");
    }

    // Nothing is deleted and nothing added: the directory keeps every row as it was.
    void unbrauchbareDatei()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, grund);
        const QString vorher = abbild();
        QVERIFY(vorher.count(u'\n') > 1000);   // the delivered directory is loaded
        const BlzImportErgebnis e = BLZImportieren(datei(inhalt));
        QVERIFY(!e.ok);
        QCOMPARE(e.grund, grund);
        QCOMPARE(abbild(), vorher);
    }

    void fehlendeDatei()
    {
        const QString vorher = abbild();
        const BlzImportErgebnis e = BLZImportieren(QDir(m_umgebung->ordner()).filePath(QStringLiteral("fehlt.csv")));
        QVERIFY(!e.ok);
        QCOMPARE(e.grund, QStringLiteral("Die Datei „fehlt.csv“ kann nicht gelesen werden."));
        QCOMPARE(abbild(), vorher);
    }

    // Files that are no bank-code file by their size or cannot be read to
    // the end: refused with a reason before anything is deleted.
    void dateiNichtLesbar_data()
    {
        QTest::addColumn<QString>("pfad");   // "gross" for a file one byte over the limit
        QTest::addColumn<QString>("grund");
        QTest::newRow("ein Byte zu groß")
            << QStringLiteral("gross")
            << QStringLiteral("Die Datei „gross.csv“ ist zu groß für eine Bankleitzahlendatei (höchstens 32,0 MB).");
        // A device without a size never ends; it is read to the limit only.
        QTest::newRow("Gerät ohne Ende")
            << QStringLiteral("/dev/zero")
            << QStringLiteral("Die Datei „zero“ ist zu groß für eine Bankleitzahlendatei (höchstens 32,0 MB).");
        // Opening works, reading fails (the start of the address space is never mapped).
        QTest::newRow("Lesefehler") << QStringLiteral("/proc/self/mem")
                                    << QStringLiteral("Die Datei „mem“ konnte nicht vollständig gelesen werden: ");
    }
    void dateiNichtLesbar()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, grund);
        if (pfad == QLatin1String("gross")) {
            pfad = datei(Kopf, QStringLiteral("gross.csv"));
            QFile f(pfad);
            QVERIFY(f.resize(BlzHoechstgroesse + 1));   // sparse: takes no room on the disk
        }
        const QString vorher = abbild();
        const BlzImportErgebnis e = BLZImportieren(pfad);
        QVERIFY(!e.ok);
        if (grund.endsWith(QLatin1String(": ")))   // the system's words follow
            QVERIFY2(e.grund.startsWith(grund) && e.grund.size() > grund.size(), qPrintable(e.grund));
        else
            QCOMPARE(e.grund, grund);
        QCOMPARE(e.zeilen, 0);
        QCOMPARE(abbild(), vorher);
    }

    // Whatever is thrown while the banks are stored (here by the progress
    // step, standing in for the window) ends as a German reason; the delete
    // and the rows before are undone, and the failure is logged.
    void ausnahmeBeimSpeichern_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Speicher voll")
            << QStringLiteral("bad_alloc")
            << QStringLiteral("Für das Einlesen der Datei „BLZ.csv“ reicht der Arbeitsspeicher nicht aus.");
        QTest::newRow("andere Ausnahme") << QStringLiteral("runtime_error")
                                         << QStringLiteral("Die Bankleitzahlen konnten nicht eingelesen werden: kaputt");
        QTest::newRow("keine std::exception")
            << QStringLiteral("int")
            << QStringLiteral("Beim Einlesen der Bankleitzahlen ist ein unbekannter Fehler aufgetreten.");
    }
    void ausnahmeBeimSpeichern()
    {
        QFETCH(QString, art);
        QFETCH(QString, grund);
        const QString vorher = abbild();
        const QString pfad = datei(Kopf + "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
                                          "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050\r\n");
        const BlzImportErgebnis e = BLZImportieren(pfad, [&](int zeile, int) {
            if (zeile < 3)
                return;
            if (art == QLatin1String("bad_alloc"))
                throw std::bad_alloc();
            if (art == QLatin1String("runtime_error"))
                throw std::runtime_error("kaputt");
            throw 42;
        });
        QVERIFY(!e.ok);
        QCOMPARE(e.grund, grund);
        QCOMPARE(e.zeilen, 0);
        QCOMPARE(abbild(), vorher);
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch"));
        QVERIFY(a.naechste());
        QCOMPARE(a.text(QStringLiteral("Beschreibung")), QStringLiteral("Fehler beim Einlesen der Bankleitzahlen."));
        QCOMPARE(a.text(QStringLiteral("Funktionsname")), QStringLiteral("modFunktion.BLZImportieren"));
    }

    // The engine refuses a row half-way through (here a trigger stands in for
    // a full disk or a lock): the delete and the rows before are undone too,
    // and the failure is logged.
    void datenbankfehlerMittendrinLaesstAllesWieEsWar()
    {
        {
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(TestUmgebung::aufServer()
                              ? QStringLiteral("CREATE FUNCTION blz_sperre() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                               "BEGIN RAISE EXCEPTION 'Datenträger voll'; END $$; "
                                               "CREATE TRIGGER blz_sperre BEFORE INSERT ON BLZ FOR EACH ROW "
                                               "WHEN (NEW.BLZ = '55555555') EXECUTE FUNCTION blz_sperre();")
                              : QStringLiteral("CREATE TRIGGER blz_sperre BEFORE INSERT ON BLZ WHEN NEW.BLZ = '55555555' "
                                               "BEGIN SELECT RAISE(ABORT, 'Datenträger voll'); END"));
        }
        const QString vorher = abbild();
        const BlzImportErgebnis e = BLZImportieren(datei(
            Kopf + "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
                   "55555555;Abgelehnt;10000;Berlin;;\r\n"
                   "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050\r\n"));
        QVERIFY(!e.ok);
        QVERIFY2(e.grund.startsWith(QStringLiteral("Die Datenbank hat das Speichern abgelehnt: ")), qPrintable(e.grund));
        QCOMPARE(abbild(), vorher);
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch"));
        QVERIFY(a.naechste());
        QCOMPARE(a.text(QStringLiteral("Beschreibung")), QStringLiteral("Fehler beim Einlesen der Bankleitzahlen."));
        QCOMPARE(a.text(QStringLiteral("Funktionsname")), QStringLiteral("modFunktion.BLZImportieren"));
    }

    // A window may still hold the key of a bank an import removed: the keys
    // of the new rows are never ones that were used before, not even when
    // the rows holding the highest keys were the ones removed. A bank added
    // by hand keeps its key.
    void schluesselNichtWiederVergeben()
    {
        auto schluessel = [](const QString &bedingung) {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("SELECT BLZID FROM BLZ WHERE %1 ORDER BY BLZID").arg(bedingung));
            QList<qint64> ids;
            while (a.naechste())
                ids << a.zahl(QStringLiteral("BLZID"));
            return ids;
        };
        const QList<qint64> handVorher = schluessel(QStringLiteral("Anwender IS NOT NULL"));
        QCOMPARE(handVorher.size(), 1);
        const QByteArray zweiBanken = Kopf + "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
                                             "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050\r\n";
        for (int lauf = 0; lauf < 2; ++lauf) {
            const QList<qint64> vorher = schluessel(QStringLiteral("1=1"));
            const BlzImportErgebnis e = BLZImportieren(datei(zweiBanken));
            QVERIFY2(e.ok, qPrintable(e.grund));
            QCOMPARE(schluessel(QStringLiteral("Anwender IS NOT NULL")), handVorher);
            const QList<qint64> neu = schluessel(QStringLiteral("Anwender IS NULL"));
            QCOMPARE(neu.size(), 2);
            QVERIFY2(neu.first() > vorher.last(), qPrintable(QStringLiteral("Lauf %1: %2 nicht über %3")
                                                                 .arg(lauf)
                                                                 .arg(neu.first())
                                                                 .arg(vorher.last())));
        }
    }

    // The bar runs from 1 to 19350, or to the last line of a longer file,
    // and follows the line numbers of the file.
    void fortschritt_data()
    {
        QTest::addColumn<int>("banken");
        QTest::addColumn<int>("bis");
        QTest::newRow("kurze Datei") << 3 << 19350;
        QTest::newRow("längere Datei") << 20000 << 20001;
    }
    void fortschritt()
    {
        QFETCH(int, banken);
        QFETCH(int, bis);
        QByteArray inhalt = Kopf;
        for (int i = 0; i < banken; ++i)
            inhalt += QByteArray::number(10000000 + i) + ";Bank " + QByteArray::number(i) + ";10000;Berlin;;\r\n";
        QList<std::pair<int, int>> meldungen;
        const BlzImportErgebnis e =
            BLZImportieren(datei(inhalt), [&](int zeile, int ende) { meldungen.append({zeile, ende}); });
        QVERIFY2(e.ok, qPrintable(e.grund));
        QCOMPARE(meldungen.first(), std::make_pair(1, bis));
        QCOMPARE(meldungen.at(1), std::make_pair(2, bis));
        QCOMPARE(meldungen.last(), std::make_pair(banken + 1, bis));
        QCOMPARE(meldungen.size(), banken + 1);
    }

    // The delivered BLZ.csv of the demo database reads in completely.
    void gelieferteDatei()
    {
        const BlzImportErgebnis e = BLZImportieren(QStringLiteral(RB_DATEN_ORDNER "/BLZ.csv"));
        QVERIFY2(e.ok, qPrintable(e.grund));
        QVERIFY(zeilen(QStringLiteral("BLZ = '70150000'")).contains(
            QStringLiteral("70150000|Stadtsparkasse München|80791|München|SSKMDEMMXXX|57193")));
    }
};

QTEST_GUILESS_MAIN(TstBlzImport)
#include "tst_blzimport.moc"
