// The data layer behaves the same on the embedded file and on the server:
// error numbers, case-blind text, every stored query, one transaction for a
// whole run with the error log surviving its rollback, and a server session
// that dies in the middle of a write. Run twice by CTest (file and server).
#include "Abfrage.h"
#include "Betrag.h"
#include "Logbuch.h"
#include "Nummernkreis.h"
#include "PgVerbindung.h"
#include "TestUmgebung.h"
#include "Transaktion.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Runs sql with the given parameters on a fresh connection. It returns the first column of the
// first row as a whole number, or -1 when there is no row. The column is looked up by the name
// spalten() reports, so unnamed results such as count(*) work too.
qint64 zahl(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    return a.naechste() ? a.zahl(a.spalten().value(0)) : -1;
}

// Collects the first column of every row as text, in the order the query delivers them, so an
// ORDER BY in the caller's SQL decides the order of the list.
QStringList texte(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    QStringList t;
    while (a.naechste())
        t << a.wert(0).toString();
    return t;
}

} // namespace

class TstMotoren : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    // Every test function gets a new environment. The engine check makes a run set up for the
    // server fail at once if the file engine answers instead, and the other way round.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        QCOMPARE(DatenbankOeffnen().motor(),
                 TestUmgebung::aufServer() ? Datenbank::Motor::Server : Datenbank::Motor::Datei);
    }
    // Releases the environment after each test function, before init builds the next one.
    void cleanup() { m_umgebung.reset(); }

    void fehlernummern_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("nummer");
        // Anrede 1 already exists, so inserting it again is a duplicate key and gives 3022.
        QTest::newRow("doppelter Schlüssel") << u"INSERT INTO Anreden (AnredeID, Anrede) VALUES (1, 'Doppelt')"_s << 3022;
        // 'ADMINISTRATOR' differs from a stored user name only in letter case, and the key
        // compares case-blind, so this is 3022 as well.
        QTest::newRow("doppelter Text-Schlüssel, andere Schreibung")
            << u"INSERT INTO Anwender (Anwender, AdminRechte) VALUES ('ADMINISTRATOR', 0)"_s << 3022;
        // Anrede 1 is still used by other rows, so deleting it gives the relation error 3200.
        QTest::newRow("verwendete Anrede löschen") << u"DELETE FROM Anreden WHERE AnredeID = 1"_s << 3200;
        QTest::newRow("fehlende Anrede") << u"UPDATE FirmenstammExtern SET AnredeID = 9999"_s << 3201;
        // A rule rejects a postcode that has no row in PLZ, with 3201.
        QTest::newRow("Postleitzahl fehlt (Regel)") << u"UPDATE PersonalstammExtern SET plz = '00000'"_s << 3201;
        QTest::newRow("Pflichtwert fehlt") << u"INSERT INTO PLZ (plz, Ort) VALUES (NULL, 'Nirgendwo')"_s << 3314;
        QTest::newRow("Tabelle unbekannt") << u"SELECT * FROM GibtEsNicht"_s << 3078;
        QTest::newRow("Spalte unbekannt") << u"SELECT GibtEsNicht FROM Anreden"_s << 3265;
        // A text holding a second statement is refused as a whole, with 3000.
        QTest::newRow("zweite Anweisung") << u"SELECT 1; DELETE FROM Logbuch"_s << 3000;
    }
    void fehlernummern()
    {
        QFETCH(QString, sql);
        QFETCH(int, nummer);
        // Only a DbFehler is caught. Reaching QFAIL means the statement ran without any error; any
        // other exception type leaves the test uncaught.
        try {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, sql);
            a.ausfuehren();
            QFAIL("kein Fehler");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), nummer);
        }
    }

    void unbekannterParameterIstEinFehler()
    {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, u"SELECT Anrede FROM Anreden WHERE AnredeID = :prmAnredeID"_s);
        a.binde(u"PRMANREDEID"_s, 1);   // any letter case is the same name
        QVERIFY(a.naechste());
        try {
            // An unknown parameter name is refused at the moment it is bound, with 3000.
            a.binde(u"prmAnredeIDx"_s, 1);
            QFAIL("kein Fehler");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3000);
        }
    }

    // Every kind of value a caller binds arrives as what it is, on both
    // engines, also where the statement held a value of its own kind before:
    // texts (empty is not NULL), whole numbers of each width, amounts,
    // dates, yes/no, and the NULLs (no value, a null text, an invalid date,
    // an empty value of a type).
    void wertArten_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QVariant>("erwartet");   // invalid: NULL
        const QVariant null;
        QTest::newRow("Text") << u"Empfaenger"_s << QVariant(u"Müller, Jürgen 😀"_s) << QVariant(u"Müller, Jürgen 😀"_s);
        QTest::newRow("leerer Text") << u"Empfaenger"_s << QVariant(u""_s) << QVariant(u""_s);
        QTest::newRow("Null-Text") << u"Empfaenger"_s << QVariant(QString()) << null;
        QTest::newRow("kein Wert") << u"Empfaenger"_s << null << null;
        QTest::newRow("leerer Textwert") << u"Empfaenger"_s << QVariant(QMetaType::fromType<QString>()) << null;
        // Whole numbers of every width are read back through zahl as qint64, so the expected value
        // is given in that type. 2147483647 is the largest int.
        QTest::newRow("int") << u"MitgliederID"_s << QVariant(2147483647) << QVariant(qint64(2147483647));
        QTest::newRow("qint64") << u"MitgliederID"_s << QVariant(qint64(-5)) << QVariant(qint64(-5));
        QTest::newRow("uint") << u"MitgliederID"_s << QVariant(7u) << QVariant(qint64(7));
        QTest::newRow("leerer int-Wert") << u"MitgliederID"_s << QVariant(QMetaType::fromType<int>()) << null;
        // Betrag values are compared by their raw value, here 83330.
        QTest::newRow("Betrag") << u"Betrag"_s << QVariant::fromValue(Betrag::ausRoh(83330))
                                << QVariant::fromValue(Betrag::ausRoh(83330));
        QTest::newRow("Datum") << u"NaechsteFaelligkeit"_s << QVariant(QDate(2027, 1, 1)) << QVariant(QDate(2027, 1, 1));
        QTest::newRow("ungültiges Datum") << u"NaechsteFaelligkeit"_s << QVariant(QDate()) << null;
        QTest::newRow("ja") << u"RueckbuchungJN"_s << QVariant(true) << QVariant(true);
        QTest::newRow("nein") << u"RueckbuchungJN"_s << QVariant(false) << QVariant(false);
    }
    void wertArten()
    {
        QFETCH(QString, spalte);
        QFETCH(QVariant, wert);
        QFETCH(QVariant, erwartet);
        // Each column first gets a value of its own kind in row 901. The value under test is
        // therefore always the second one bound to :wert on the same statement.
        const QHash<QString, QVariant> vorher{
            {u"Empfaenger"_s, u"vorher"_s}, {u"MitgliederID"_s, 1}, {u"Betrag"_s, QVariant::fromValue(Betrag::ausRoh(1))},
            {u"NaechsteFaelligkeit"_s, QDate(2000, 1, 1)}, {u"RueckbuchungJN"_s, true}};
        Datenbank db = DatenbankOeffnen();
        // spalte comes only from the data rows above and is joined into the SQL as it stands.
        Abfrage a(db, u"INSERT INTO tblDaten (DTAIndex, "_s + spalte + u") VALUES (:lauf, :wert)"_s);
        a.binde(u"lauf"_s, 901).binde(u"wert"_s, vorher.value(spalte));
        QCOMPARE(a.ausfuehren(), 1);
        a.binde(u"lauf"_s, 902).binde(u"wert"_s, wert);
        QCOMPARE(a.ausfuehren(), 1);

        Abfrage lesen(db, u"SELECT "_s + spalte + u" AS w FROM tblDaten WHERE DTAIndex = 902"_s);
        QVERIFY(lesen.naechste());
        // The NULL state is checked for every row first. The switch then reads the value with the
        // accessor that matches the expected type.
        QCOMPARE(lesen.istNull(u"w"_s), !erwartet.isValid());
        switch (erwartet.typeId()) {
        case QMetaType::QString: QCOMPARE(lesen.text(u"w"_s), erwartet.toString()); break;
        case QMetaType::LongLong: QCOMPARE(lesen.zahl(u"w"_s), erwartet.toLongLong()); break;
        case QMetaType::QDate: QCOMPARE(lesen.datum(u"w"_s), erwartet.toDate()); break;
        case QMetaType::Bool: QCOMPARE(lesen.janein(u"w"_s), erwartet.toBool()); break;
        // Betrag is the only custom type in the data. An invalid expectation also lands here and
        // needs nothing beyond the NULL check above.
        default:
            if (erwartet.isValid())
                QCOMPARE(lesen.betrag(u"w"_s).roh(), erwartet.value<Betrag>().roh());
        }
    }

    // The same rows, in the same order, on both engines: case is ignored
    // for every letter, umlauts sort with their base letter.
    void textOhneGrossKlein_data()
    {
        QTest::addColumn<QString>("bedingung");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QStringList>("treffer");
        // Expected order for "%": the ids are 901 Zöllner, 902 BÄCKER, 903 Straße, 904 Äpfel, 905
        // Bäcker and 906 Apfel. Apfel and Äpfel compare equal as text, so BerufID DESC puts 906
        // before 904; in the same way Bäcker (905) comes before BÄCKER (902).
        const QStringList alle{u"Apfel"_s, u"Äpfel"_s, u"Bäcker"_s, u"BÄCKER"_s, u"Straße"_s, u"Zöllner"_s};
        QTest::newRow("gleich, Umlaut groß") << u"= :w"_s << u"BÄCKER"_s << QStringList{u"Bäcker"_s, u"BÄCKER"_s};
        QTest::newRow("gleich, Umlaut klein") << u"= :w"_s << u"bäcker"_s << QStringList{u"Bäcker"_s, u"BÄCKER"_s};
        QTest::newRow("enthält, ß") << u"LIKE :w"_s << u"%STRAß%"_s << QStringList{u"Straße"_s};
        QTest::newRow("enthält, ö groß") << u"LIKE :w"_s << u"%ÖLL%"_s << QStringList{u"Zöllner"_s};
        // The underscore stands for exactly one character, and Ä counts as one, so both spellings
        // match.
        QTest::newRow("Unterstrich") << u"LIKE :w"_s << u"_pfel"_s << QStringList{u"Apfel"_s, u"Äpfel"_s};
        QTest::newRow("alle sortiert") << u"LIKE :w"_s << u"%"_s << alle;
    }
    void textOhneGrossKlein()
    {
        QFETCH(QString, bedingung);
        QFETCH(QString, wert);
        QFETCH(QStringList, treffer);
        Datenbank db = DatenbankOeffnen();
        // ++id hands out 901 to 906, all above the 900 the query filters on, so only these six
        // rows can be found.
        int id = 900;
        for (const QString &t : {u"Zöllner"_s, u"BÄCKER"_s, u"Straße"_s, u"Äpfel"_s, u"Bäcker"_s, u"Apfel"_s})
            db.ausfuehren(u"INSERT INTO Berufe (BerufID, Berufsbezeichnung) VALUES (:id, :t)"_s,
                          {{u"id"_s, ++id}, {u"t"_s, t}});
        QCOMPARE(texte(u"SELECT Berufsbezeichnung FROM Berufe WHERE BerufID > 900 AND Berufsbezeichnung "_s
                           + bedingung + u" ORDER BY Berufsbezeichnung, BerufID DESC"_s,
                       {{u"w"_s, wert}}),
                 treffer);
    }

    // Every stored query compiles and runs with its parameters empty;
    // action queries are undone.
    void jedeGespeicherteAbfrageLaeuft()
    {
        // The query names come from the workstation's own file. The inner block closes that
        // connection before the loop starts.
        QStringList namen;
        {
            Datenbank lokal = LokaleDatenbankOeffnen();
            Abfrage a(lokal, u"SELECT Name FROM MSysAbfragen ORDER BY Name"_s);
            while (a.naechste())
                namen << a.text(u"Name"_s);
        }
        // More than 20 names guard against an empty or cut-short list, which would let the loop
        // pass without testing anything.
        QVERIFY(namen.size() > 20);
        Datenbank db = DatenbankOeffnen();
        for (const QString &name : namen) {
            // Each query runs in its own transaction, which is rolled back, so an action query
            // changes nothing that the following queries see.
            Transaktion t(db);
            try {
                Abfrage a = Abfrage::gespeichert(db, name);
                // Every parameter is bound to NULL, the empty QVariant.
                for (const QString &p : a.parameterNamen())
                    a.binde(p, QVariant());
                // Rows are stepped through to the end, so errors that only show while reading also
                // fail the test, with the query's name.
                while (a.naechste()) {
                }
            } catch (const DbFehler &e) {
                QFAIL(qPrintable(name + u": "_s + e.text()));
            }
            t.rollback();
        }
    }

    // A run draws numbers and writes rows through operations that open the
    // data set themselves; all of it is one transaction, and the error log
    // entry written during the run survives its rollback.
    void einLaufEineTransaktion()
    {
        // The counter and the log size are taken outside the run, for comparison after its
        // rollback.
        const qint64 wertVorher = zahl(u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s);
        const qint64 logVorher = zahl(u"SELECT count(*) FROM Logbuch"_s);
        {
            Datenbank db = DatenbankOeffnen();
            Transaktion lauf(db);
            // With step 1 the draw returns the stored value plus one; for example, Wert 41 gives
            // 42.
            const int nummer = NummernKreisHolen(u"DTA"_s, 1);
            QCOMPARE(nummer, int(wertVorher + 1));
            // Another operation sees the run's own uncommitted draw.
            QCOMPARE(zahl(u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s), wertVorher + 1);
            // A plain write on the run's connection, which the rollback undoes later.
            db.ausfuehren(u"INSERT INTO MwSt (MwSt) VALUES ('99')"_s);
            // This entry is written while the run is open. The count after the rollback shows that
            // it was kept.
            QVERIFY(LogbuchSchreiben(3000, u"Testfehler"_s, u"Lauf scheitert"_s, u"einLauf"_s,
                                     QDateTime::currentDateTime(), u"Tester"_s));
            // A failing draw inside the run undoes only itself.
            QVERIFY_THROWS_EXCEPTION(DbFehler, NummernKreisHolen(u"GibtEsNicht"_s, 1));
            // The MwSt row is still there after the failed draw.
            QCOMPARE(zahl(u"SELECT count(*) FROM MwSt WHERE MwSt = '99'"_s), 1);
            // Undoes the draw and the MwSt row, but not the log entry.
            lauf.rollback();
        }
        QCOMPARE(zahl(u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s), wertVorher);
        QCOMPARE(zahl(u"SELECT count(*) FROM MwSt WHERE MwSt = '99'"_s), 0);
        // Exactly one more log row: the failed draw of an unknown key added no entry of its own.
        QCOMPARE(zahl(u"SELECT count(*) FROM Logbuch"_s), logVorher + 1);
        QCOMPARE(zahl(u"SELECT count(*) FROM Logbuch WHERE Funktionsname = 'einLauf'"_s), 1);
    }

    void festgeschriebenerLaufBleibt()
    {
        const qint64 wertVorher = zahl(u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s);
        {
            Datenbank db = DatenbankOeffnen();
            Transaktion lauf(db);
            // Two draws in one committed run move the counter by two, for example from 41 to 43.
            NummernKreisHolen(u"DTA"_s, 1);
            NummernKreisHolen(u"DTA"_s, 1);
            lauf.commit();
        }
        QCOMPARE(zahl(u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s), wertVorher + 2);
    }

    // The server ends the session in the middle of a write transaction:
    // nothing of it is kept, the caller gets a clear error, and the next
    // operation works on a new connection.
    void serverSitzungBrichtAb()
    {
        if (!TestUmgebung::aufServer())
            QSKIP("nur auf dem Server");
        const qint64 vorher = zahl(u"SELECT count(*) FROM MwSt"_s);
        try {
            Datenbank db = DatenbankOeffnen();
            Transaktion t(db);
            db.ausfuehren(u"INSERT INTO MwSt (MwSt) VALUES ('77')"_s);
            // The server's process id for this connection's own session.
            const qint64 pid = [&] {
                Abfrage a(db, u"SELECT pg_backend_pid() AS pid"_s);
                a.naechste();
                return a.zahl(u"pid"_s);
            }();
            {
                // A separate connection to the test server ends that session. Its block closes the
                // admin connection before the next write.
                Datenbank admin(*TestUmgebung::testserver());
                admin.ausfuehren(u"SELECT pg_terminate_backend(:pid)"_s, {{u"pid"_s, pid}});
            }
            // This write meets the ended session and must throw, so commit is never reached.
            db.ausfuehren(u"INSERT INTO MwSt (MwSt) VALUES ('78')"_s);
            t.commit();
            QFAIL("kein Fehler");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3024);
            QVERIFY2(e.text().contains(u"Verbindung zum Server"_s), qPrintable(e.text()));
        }
        // The row '77', inserted before the session ended, is not kept.
        QCOMPARE(zahl(u"SELECT count(*) FROM MwSt"_s), vorher);
    }

    // Kept connections whose sessions the server ended (a restart, an
    // administrator, a network gone and back) are not handed out again: a
    // window re-reading its rows afterwards simply gets a new connection.
    void beendeteSitzungenWerdenErsetzt()
    {
        if (!TestUmgebung::aufServer())
            QSKIP("nur auf dem Server");
        // This read leaves a kept connection behind for the terminations below to end.
        QCOMPARE(zahl(u"SELECT count(*) FROM Anwender"_s), 1);
        {
            Datenbank admin(*TestUmgebung::testserver());
            // Ends every session on the test database except the admin connection's own.
            admin.ausfuehren(u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                             "WHERE datname = :db AND pid <> pg_backend_pid()"_s,
                             {{u"db"_s, m_umgebung->serverDatenbank()}});
        }
        // Gives the terminations 200 ms to take effect before the next read.
        QTest::qWait(200);
        // The same read answers as before, on a new connection.
        QCOMPARE(zahl(u"SELECT count(*) FROM Anwender"_s), 1);
    }

    void verbindungsfehler_data()
    {
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        QTest::newRow("falsches Kennwort") << u"kennwort"_s << 3031 << u"Anmeldung"_s;
        QTest::newRow("Datenbank fehlt") << u"datenbank"_s << 3024 << u"gibt es auf dem Server nicht"_s;
        QTest::newRow("kein Server am Port") << u"port"_s << 3024 << u"nicht erreichbar"_s;
        QTest::newRow("TLS verlangt, nicht angeboten") << u"tls"_s << 3024 << u"TLS"_s;
    }
    void verbindungsfehler()
    {
        if (!TestUmgebung::aufServer())
            QSKIP("nur auf dem Server");
        QFETCH(QString, aenderung);
        QFETCH(int, nummer);
        QFETCH(QString, text);
        // A copy of the test server's data, with one field changed per row.
        Serverdaten d = *TestUmgebung::testserver();
        if (aenderung == u"kennwort"_s)
            d.kennwort = u"falsch"_s;
        else if (aenderung == u"datenbank"_s)
            d.datenbank = u"gibtesnicht"_s;
        else if (aenderung == u"port"_s)
            d.port = 1;
        else
            d.tls = u"require"_s;
        try {
            // The constructor connects, so a failure surfaces here as DbFehler.
            Datenbank db(d);
            QFAIL("verbunden");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), nummer);
            QVERIFY2(e.text().contains(text), qPrintable(e.text()));
            // For the wrong-password row, the message must not repeat the password "falsch". The
            // other rows pass this check through the second condition.
            QVERIFY2(!e.text().contains(u"falsch"_s) || aenderung != u"kennwort"_s, "Kennwort im Text");
        }
    }
};

QTEST_GUILESS_MAIN(TstMotoren)
#include "tst_motoren.moc"
