// The error log: a stored row carries the six values as given; an entry that
// cannot or must not be stored is dropped without a word.
#include "Abfrage.h"
#include "Logbuch.h"
#include "TestUmgebung.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Counts the rows of the named table over its own connection and returns column n. The table name
// is joined into the SQL as it stands, so only names the test itself supplies belong here.
qint64 zeilen(const QString &tabelle)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, u"SELECT count(*) AS n FROM "_s + tabelle);
    a.naechste();
    return a.zahl(u"n"_s);
}
}

class TstLogbuch : public QObject
{
    Q_OBJECT

private slots:
    void schreibtAlleWerte()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        // A fixed time with whole seconds lets the stored Datum be compared exactly with the value
        // passed in.
        const QDateTime zeit(QDate(2014, 3, 5), QTime(14, 30, 15));

        // The apostrophes in the description and the umlaut in the user name check that each value
        // reaches the row exactly as given.
        QVERIFY(LogbuchSchreiben(3022, u"Doppelter Wert: 'O'Brien'"_s, u"Fehler beim Speichern der Anrede."_s,
                                 u"cmdSpeichern_Click"_s, zeit, u"Schäfer"_s));

        Datenbank db = DatenbankOeffnen();
        // The row with the highest LogbuchID is taken as the one just written.
        Abfrage a(db, u"SELECT * FROM Logbuch ORDER BY LogbuchID DESC LIMIT 1"_s);
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(u"FehlerNr"_s), 3022);
        QCOMPARE(a.text(u"Description"_s), u"Doppelter Wert: 'O'Brien'"_s);
        QCOMPARE(a.text(u"Beschreibung"_s), u"Fehler beim Speichern der Anrede."_s);
        QCOMPARE(a.text(u"Funktionsname"_s), u"cmdSpeichern_Click"_s);
        QCOMPARE(a.datumZeit(u"Datum"_s), zeit);
        QCOMPARE(a.text(u"Anwender"_s), u"Schäfer"_s);
    }

    void nichtGespeichert_data()
    {
        QTest::addColumn<int>("fehlerNr");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("tabelle");
        // The file is in exclusive use elsewhere: not even tried.
        QTest::newRow("3045 wird verworfen") << 3045 << QString() << u"Logbuch"_s;
        // Renaming the table makes the write fail. The count is read from the renamed table, which
        // still holds the earlier rows.
        QTest::newRow("Logbuch fehlt") << 3000 << u"ALTER TABLE Logbuch RENAME TO LogbuchAlt"_s << u"LogbuchAlt"_s;
    }
    void nichtGespeichert()
    {
        QFETCH(int, fehlerNr);
        QFETCH(QString, vorher);
        QFETCH(QString, tabelle);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        if (!vorher.isEmpty())
            DatenbankOeffnen().ausfuehren(vorher);
        // The rows are counted after the setup statement, so only the call below can change the
        // number.
        const qint64 vorherZeilen = zeilen(tabelle);

        QVERIFY(!LogbuchSchreiben(fehlerNr, u"database is locked"_s, u"Fehler beim Ermitteln der PLZ."_s,
                                  u"FindeOrt"_s, QDateTime::currentDateTime(), TestUmgebung::TestAnwender));
        QCOMPARE(zeilen(tabelle), vorherZeilen);
    }

    void ohneDatenbankDateiStillNein()
    {
        // With false the environment has no database, and LogbuchSchreiben must answer false
        // rather than throw.
        TestUmgebung umgebung(false);
        QVERIFY(!LogbuchSchreiben(3000, u"x"_s, u"y"_s, u"z"_s, QDateTime::currentDateTime(), u"Tester"_s));
    }
};

QTEST_GUILESS_MAIN(TstLogbuch)
#include "tst_logbuch.moc"
