// Look-ups of one value by another, the duplicate check with caller-given
// table and column names, and the VAT rates, over the demo database with a
// few rows of the test's own.
#include "Abfrage.h"
#include "Nachschlagen.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Rows added to the demo data in every init. Two firms named Doppelname are stored 9003 before
// 9002, code 99999 stores Zettlingen before Adorf, and Ahornheim stores 99995 before 99990, so the
// look-ups must order rather than take the stored order. Kraus is staff of firm 9001 once and of
// 9002 twice, Erloeskonto 9100 has IDs 903 and 902, and Vorname is NULL for 9001 and empty for
// 9003. A doubled quote is the SQL form of one apostrophe.
const QString EigeneZeilen = uR"sql(
INSERT INTO Mitgliederstamm (MitgliederID, Name, Vorname) VALUES
    (9001, 'Testmann', NULL), (9002, 'Probst', 'Anna'), (9003, 'Leer', ''), (9004, 'O''Brien', 'Seán');
INSERT INTO FirmenstammExtern (FirmenID, Name) VALUES
    (9001, 'Verband O''Neill'), (9003, 'Doppelname'), (9002, 'Doppelname');
INSERT INTO PLZ (plz, Ort) VALUES
    ('99999', 'Zettlingen'), ('99999', 'Adorf'), ('99995', 'Ahornheim'), ('99990', 'Ahornheim');
INSERT INTO PersonalstammExtern (PersonalID, FirmenID, Name) VALUES
    (9001, 9001, 'Kraus'), (9003, 9002, 'Kraus'), (9002, 9002, 'Kraus');
INSERT INTO Erloeskonten (ErloeskontoID, Erloeskonto) VALUES (903, 9100), (902, 9100), (901, 9200);
INSERT INTO Branchen (BranchenID, Bezeichnung) VALUES (9001, 'Öffentlicher Nahverkehr');
)sql"_s;

// `sql` counts into a column n.
qint64 anzahl(const QString &sql)
{
    // Opens a connection per call and returns column n of the first row, so the SQL must name its
    // count n.
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.naechste();
    return a.zahl(u"n"_s);
}

qint64 logbuchZeilen() { return anzahl(u"SELECT count(*) AS n FROM Logbuch"_s); }

// Calls a look-up by name; numbers come back as text so one table serves all.
QString nachschlagen(const QString &funktion, const QVariantList &arg)
{
    // Dispatches by name and turns numbers into text, so one string column holds every expected
    // value. arg must carry as many values as the function takes. An unknown name stops the whole
    // test program through qFatal.
    if (funktion == u"FindeMitgliederName")
        return FindeMitgliederName(arg[0].toInt());
    if (funktion == u"FindeFirmenstammID")
        return QString::number(FindeFirmenstammID(arg[0].toString()));
    if (funktion == u"FindeFirmenstammName")
        return FindeFirmenstammName(arg[0].toInt());
    if (funktion == u"FindePersonalID")
        return FindePersonalID(arg[0].toString(), arg[1].toInt());
    if (funktion == u"FindeOrt")
        return FindeOrt(arg[0].toString());
    if (funktion == u"FindePLZ")
        return FindePLZ(arg[0].toString());
    if (funktion == u"FindeErloeskonto")
        return QString::number(FindeErloeskonto(arg[0].toInt()));
    qFatal("unbekannte Funktion %s", qPrintable(funktion));
}

} // namespace

class TstNachschlagen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void init()
    {
        // Every test function starts from a new environment and then adds the rows above in one
        // ausfuehren call.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        DatenbankOeffnen().ausfuehren(EigeneZeilen);
    }
    void cleanup() { m_umgebung.reset(); }

    void gefunden_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QVariantList>("argumente");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("Name, Vorname") << u"FindeMitgliederName"_s << QVariantList{9002} << u"Probst, Anna"_s;
        // A NULL Vorname and an empty Vorname both give the bare name, without ", ".
        QTest::newRow("ohne Vorname (NULL): kein Komma") << u"FindeMitgliederName"_s << QVariantList{9001} << u"Testmann"_s;
        QTest::newRow("ohne Vorname (leer): kein Komma") << u"FindeMitgliederName"_s << QVariantList{9003} << u"Leer"_s;
        // A member that does not exist gives an empty text, not an error.
        QTest::newRow("Mitglied fehlt") << u"FindeMitgliederName"_s << QVariantList{4242} << QString();

        // Two organisations share a name: the one with the lower number.
        QTest::newRow("erste Firma des Namens") << u"FindeFirmenstammID"_s << QVariantList{u"Doppelname"_s} << u"9002"_s;
        // The firm name is matched without regard to letter case.
        QTest::newRow("Firma in Großbuchstaben") << u"FindeFirmenstammID"_s << QVariantList{u"DOPPELNAME"_s} << u"9002"_s;
        QTest::newRow("Hochkomma im Firmennamen") << u"FindeFirmenstammID"_s << QVariantList{u"Verband O'Neill"_s} << u"9001"_s;
        // "%" is taken as a character, not as a pattern, so no firm matches and the answer is 0.
        QTest::newRow("Firma fehlt") << u"FindeFirmenstammID"_s << QVariantList{u"Doppel%"_s} << u"0"_s;
        // Firm 9001's name comes back with its apostrophe intact.
        QTest::newRow("Firmenname") << u"FindeFirmenstammName"_s << QVariantList{9001} << u"Verband O'Neill"_s;
        QTest::newRow("Firmenname fehlt") << u"FindeFirmenstammName"_s << QVariantList{4242} << QString();

        QTest::newRow("Personal der Firma") << u"FindePersonalID"_s << QVariantList{u"Kraus"_s, 9002} << u"9002"_s;
        // Letter case is ignored for the staff name too, and the firm number picks among the three
        // Kraus rows.
        QTest::newRow("Personal in anderer Schreibung") << u"FindePersonalID"_s << QVariantList{u"kRAUS"_s, 9001} << u"9001"_s;
        // Firm 9003 has no staff named Kraus, so the answer is "*".
        QTest::newRow("Name nicht im Personal der Firma") << u"FindePersonalID"_s << QVariantList{u"Kraus"_s, 9003} << u"*"_s;
        QTest::newRow("Name unbekannt") << u"FindePersonalID"_s << QVariantList{u"Unbekannt"_s, 9001} << u"*"_s;

        // 34117 comes from the PLZ data of the demo file, not from the test's own rows.
        QTest::newRow("Ort aus der PLZ-Datei") << u"FindeOrt"_s << QVariantList{u"34117"_s} << u"Kassel"_s;
        // qryPLZOrt is ordered by code and town: the first town, not the first stored.
        QTest::newRow("erster Ort der PLZ") << u"FindeOrt"_s << QVariantList{u"99999"_s} << u"Adorf"_s;
        // A code with no row gives an empty text.
        QTest::newRow("PLZ fehlt") << u"FindeOrt"_s << QVariantList{u"00000"_s} << QString();
        // 99995 was stored first, yet the lower code 99990 is returned; lower case matches too.
        QTest::newRow("erste PLZ des Orts") << u"FindePLZ"_s << QVariantList{u"Ahornheim"_s} << u"99990"_s;
        QTest::newRow("Ort in Kleinbuchstaben") << u"FindePLZ"_s << QVariantList{u"ahornheim"_s} << u"99990"_s;
        QTest::newRow("Ort fehlt") << u"FindePLZ"_s << QVariantList{u"Nirgendwo"_s} << QString();

        // Erlöskonto ID 901 gives account 9200.
        QTest::newRow("Erlöskonto") << u"FindeErloeskonto"_s << QVariantList{901} << u"9200"_s;
        // A missing account comes back as 0.
        QTest::newRow("Erlöskonto fehlt") << u"FindeErloeskonto"_s << QVariantList{4242} << u"0"_s;
    }
    void gefunden()
    {
        QFETCH(QString, funktion);
        QFETCH(QVariantList, argumente);
        QFETCH(QString, erwartet);
        // The meldungen list of this object must stay empty, since every look-up here answers
        // without a message.
        SkriptDialoge dialoge;
        const qint64 vorher = logbuchZeilen();

        QCOMPARE(nachschlagen(funktion, argumente), erwartet);
        // A row that is not there is no error.
        QCOMPARE(logbuchZeilen(), vorher);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void fehlerWirdProtokolliert_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QVariantList>("argumente");
        QTest::addColumn<QString>("leer");
        QTest::addColumn<QString>("beschreibung");
        QTest::addColumn<QString>("funktionsname");

        const QString plz = u"Fehler beim Ermitteln der PLZ."_s;
        // Each row breaks the table or stored query that one function needs. The expected
        // description and function name are the texts the code logs, compared exactly, including
        // FindeSchulKlassenText for FindeErloeskonto.
        QTest::newRow("FindeOrt ohne Tabelle PLZ") << u"ALTER TABLE PLZ RENAME TO PLZAlt"_s << u"FindeOrt"_s
                                                   << QVariantList{u"34117"_s} << QString() << plz << u"FindeOrt"_s;
        // Removing the stored query instead of the table gives the same logged error.
        QTest::newRow("FindeOrt ohne gespeicherte Abfrage") << u"DELETE FROM MSysAbfragen WHERE Name = 'qryPLZOrt'"_s
                                                            << u"FindeOrt"_s << QVariantList{u"34117"_s} << QString()
                                                            << plz << u"FindeOrt"_s;
        QTest::newRow("FindePLZ ohne Tabelle PLZ") << u"DROP TABLE PLZ"_s << u"FindePLZ"_s
                                                   << QVariantList{u"Kassel"_s} << QString() << plz << u"FindePLZ"_s;
        QTest::newRow("FindeMitgliederName") << u"ALTER TABLE Mitgliederstamm RENAME TO MitgliederAlt"_s
                                             << u"FindeMitgliederName"_s << QVariantList{9002} << QString()
                                             << u"Fehler beim ermitteln des Names."_s << u"FindeMitgliederName"_s;
        // On failure FindeFirmenstammID and FindeErloeskonto give "0"; the others give an empty
        // text or "*".
        QTest::newRow("FindeFirmenstammID") << u"ALTER TABLE FirmenstammExtern RENAME TO FirmenAlt"_s
                                            << u"FindeFirmenstammID"_s << QVariantList{u"Doppelname"_s} << u"0"_s
                                            << u"Fehler beim ermitteln der Firmennummer"_s
                                            << u"modFunktion.FindeFirmenstammID"_s;
        QTest::newRow("FindeFirmenstammName") << u"ALTER TABLE FirmenstammExtern RENAME TO FirmenAlt"_s
                                              << u"FindeFirmenstammName"_s << QVariantList{9001} << QString()
                                              << u"Fehler beim FindeFirmenstammName"_s
                                              << u"modFunktion.FindeFirmenstammName"_s;
        // "*" is the empty value here: the caller then shows all staff.
        QTest::newRow("FindePersonalID") << u"ALTER TABLE PersonalstammExtern RENAME TO PersonalAlt"_s
                                         << u"FindePersonalID"_s << QVariantList{u"Kraus"_s, 9002} << u"*"_s
                                         << u"Fehler beim ermitteln der PersonalID"_s
                                         << u"modFunktion.FindePersonalID"_s;
        QTest::newRow("FindeErloeskonto") << u"ALTER TABLE Erloeskonten RENAME TO KontenAlt"_s
                                          << u"FindeErloeskonto"_s << QVariantList{901} << u"0"_s
                                          << u"Fehler beim ermitteln der ErloeskontenID. Übergabe der KundenNr und Klasse"_s
                                          << u"FindeSchulKlassenText"_s;
    }
    void fehlerWirdProtokolliert()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, funktion);
        QFETCH(QVariantList, argumente);
        QFETCH(QString, leer);
        QFETCH(QString, beschreibung);
        QFETCH(QString, funktionsname);
        // The MSys tables stay in the workstation's own file, also when linked.
        (vorher.contains(u"MSys"_s) ? LokaleDatenbankOeffnen() : DatenbankOeffnen()).ausfuehren(vorher);
        SkriptDialoge dialoge;
        const qint64 zeilenVorher = logbuchZeilen();
        // One second back allows for a stored Datum that keeps only whole seconds.
        const QDateTime beginn = QDateTime::currentDateTime().addSecs(-1);

        // The broken look-up returns its empty value instead of throwing.
        QCOMPARE(nachschlagen(funktion, argumente), leer);

        // The error goes to the logbook, not into a message.
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(logbuchZeilen(), zeilenVorher + 1);
        Datenbank db = DatenbankOeffnen();
        // The new entry is read back as the row with the highest LogbuchID.
        Abfrage a(db, u"SELECT * FROM Logbuch ORDER BY LogbuchID DESC LIMIT 1"_s);
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(u"FehlerNr"_s), 3078);   // table or query unknown
        QVERIFY(!a.text(u"Description"_s).isEmpty());
        QCOMPARE(a.text(u"Beschreibung"_s), beschreibung);
        QCOMPARE(a.text(u"Funktionsname"_s), funktionsname);
        QCOMPARE(a.text(u"Anwender"_s), TestUmgebung::TestAnwender);
        // The entry's time must lie between just before the call and now.
        QVERIFY(a.datumZeit(u"Datum"_s) >= beginn);
        QVERIFY(a.datumZeit(u"Datum"_s) <= QDateTime::currentDateTime());
    }

    // While another workstation holds the file exclusively, the look-up gives
    // its empty value and, since that error (3045) is never logged, leaves no
    // trace. Waits out the engine's busy time of ten seconds.
    void dateiExklusivBelegt()
    {
        SkriptDialoge dialoge;
        const qint64 vorher = logbuchZeilen();
        {
            // Another workstation holds the file, or on the server the table,
            // beyond the wait for a lock: 3045, which is never logged.
            Datenbank andere = DatenbankOeffnen();
            // On the server, an ACCESS EXCLUSIVE lock on PLZ blocks even reads of it. On the file,
            // an exclusive transaction is opened instead.
            if (TestUmgebung::aufServer()) {
                andere.ausfuehren(u"BEGIN"_s);
                andere.ausfuehren(u"LOCK TABLE PLZ IN ACCESS EXCLUSIVE MODE"_s);
            } else {
                andere.ausfuehren(u"BEGIN EXCLUSIVE"_s);
            }
            // Returns the empty text once the wait for the lock fails.
            QCOMPARE(FindeOrt(u"34117"_s), QString());
            // The lock is released inside the block, before the log rows are counted.
            andere.ausfuehren(u"ROLLBACK"_s);
        }
        QCOMPARE(logbuchZeilen(), vorher);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void erloeskontoID_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<int>("konto");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<int>("fehlerNr");   // 0: no error
        // Account 9100 is stored under IDs 903 and 902, and the smaller one, 902, is returned.
        QTest::newRow("gefunden, kleinste ID") << QString() << 9100 << 902 << 0;
        // A missing account throws 3021. id keeps its start value 0 because the assignment never
        // happens.
        QTest::newRow("nicht vorhanden") << QString() << 4242 << 0 << 3021;
        // Without the table, the engine error 3078 reaches the caller unchanged.
        QTest::newRow("Tabelle fehlt") << u"ALTER TABLE Erloeskonten RENAME TO KontenAlt"_s << 9100 << 0 << 3078;
    }
    // Its errors go to the caller, without a log entry.
    void erloeskontoID()
    {
        QFETCH(QString, vorher);
        QFETCH(int, konto);
        QFETCH(int, ergebnis);
        QFETCH(int, fehlerNr);
        if (!vorher.isEmpty())
            DatenbankOeffnen().ausfuehren(vorher);
        const qint64 zeilenVorher = logbuchZeilen();
        // gemeldet stays 0 when no DbFehler arrives, which matches the rows' 0 for no error.
        int gemeldet = 0;
        int id = 0;
        try {
            id = FindeErloeskontoID(konto);
        } catch (const DbFehler &e) {
            gemeldet = e.nummer();
        }
        QCOMPARE(gemeldet, fehlerNr);
        QCOMPARE(id, ergebnis);
        QCOMPARE(logbuchZeilen(), zeilenVorher);
    }

    void datensatzVorhanden_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("suchfeld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("vorhanden");
        const QString nahverkehr = u"Öffentlicher Nahverkehr"_s;
        QTest::newRow("gleicher Text") << u"Branchen"_s << u"BranchenID"_s << u"Bezeichnung"_s << nahverkehr << true;
        // The value is compared without regard to case, umlauts included.
        QTest::newRow("andere Schreibung") << u"Branchen"_s << u"BranchenID"_s << u"Bezeichnung"_s
                                           << u"ÖFFENTLICHER NAHVERKEHR"_s << true;
        // Table and column names are also accepted in any letter case.
        QTest::newRow("Namen in anderer Schreibung") << u"branchen"_s << u"BRANCHENID"_s << u"bezeichnung"_s
                                                     << nahverkehr << true;
        // ErloesKonten with a capital K names the same table as Erloeskonten.
        QTest::newRow("zweite Schreibweise der Tabelle") << u"ErloesKonten"_s << u"ErloeskontoID"_s
                                                         << u"Erloeskonto"_s << u"9200"_s << true;
        QTest::newRow("nicht vorhanden") << u"Branchen"_s << u"BranchenID"_s << u"Bezeichnung"_s
                                         << u"Schienenverkehr"_s << false;
        // An apostrophe in the value is matched as a plain character.
        QTest::newRow("Hochkomma im Wert") << u"FirmenstammExtern"_s << u"FirmenID"_s << u"Name"_s
                                           << u"Verband O'Neill"_s << true;
        // The quote cannot widen the condition: this text matches no row, so the answer is no.
        QTest::newRow("Hochkomma ändert die Auswahl nicht") << u"FirmenstammExtern"_s << u"FirmenID"_s << u"Name"_s
                                                            << u"x' OR '1'='1"_s << false;
        // A text value is matched against the number column FirmenID, and '9001' finds firm 9001.
        QTest::newRow("Zahlenspalte als Suchfeld") << u"FirmenstammExtern"_s << u"Name"_s << u"FirmenID"_s
                                                   << u"9001"_s << true;
    }
    void datensatzVorhanden()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, feld);
        QFETCH(QString, suchfeld);
        QFETCH(QString, wert);
        QFETCH(bool, vorhanden);
        SkriptDialoge dialoge;
        QCOMPARE(DatensatzVorhanden(tabelle, feld, suchfeld, wert), vorhanden);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void datensatzVorhandenLeeresArgument_data()
    {
        QTest::addColumn<int>("leer");
        QTest::newRow("Tabelle") << 0;
        QTest::newRow("Feld") << 1;
        QTest::newRow("Suchfeld") << 2;
        QTest::newRow("Wert") << 3;
    }
    // Answers no with its warning, without touching the database: there is
    // none here, and any access would throw.
    void datensatzVorhandenLeeresArgument()
    {
        QFETCH(int, leer);
        // The old environment goes first, then one without a database takes its place, so the two
        // never exist at once.
        m_umgebung.reset();
        m_umgebung = std::make_unique<TestUmgebung>(false);
        QStringList arg{u"Branchen"_s, u"BranchenID"_s, u"Bezeichnung"_s, u"Handel"_s};
        // One of the four arguments is emptied per row, at the index given by the data.
        arg[leer].clear();
        SkriptDialoge dialoge;

        QVERIFY(!DatensatzVorhanden(arg[0], arg[1], arg[2], arg[3]));

        // Exactly one message is expected, with the error symbol and this text and title.
        QCOMPARE(dialoge.meldungen.size(), 1);
        const auto &m = dialoge.meldungen.first();
        QCOMPARE(m.symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m.text, u"Die Abfrage wird u.U eine falsche Rückgabe liefern, da mindestens ein Parameter ungültig war!"_s);
        // The program's own name, not the standard title with its blank.
        QCOMPARE(m.titel, u"Talvex Rollbook 2014"_s);
    }

    void datensatzVorhandenFremdeNamen_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("suchfeld");
        QTest::addColumn<int>("fehlerNr");
        // Table names not found in the schema give 3078, and column names not found give 3265. The
        // Branchen row checked afterwards shows that the DROP inside them did not run.
        QTest::newRow("Anweisung im Tabellennamen") << u"Branchen; DROP TABLE Branchen; --"_s << u"BranchenID"_s
                                                    << u"Bezeichnung"_s << 3078;
        QTest::newRow("Anführungszeichen im Tabellennamen") << u"Branchen\" WHERE 1=1; DROP TABLE Branchen; --"_s
                                                            << u"BranchenID"_s << u"Bezeichnung"_s << 3078;
        QTest::newRow("Anweisung im Feld") << u"Branchen"_s << u"BranchenID FROM Branchen; DROP TABLE Branchen; --"_s
                                           << u"Bezeichnung"_s << 3265;
        QTest::newRow("Bedingung im Suchfeld") << u"Branchen"_s << u"BranchenID"_s << u"Bezeichnung OR 1=1 --"_s << 3265;
        QTest::newRow("unbekannte Tabelle") << u"Gibtsnicht"_s << u"ID"_s << u"Name"_s << 3078;
        // The engine's own catalog table counts as unknown too.
        QTest::newRow("Katalog der Datenbank") << u"sqlite_master"_s << u"name"_s << u"name"_s << 3078;
    }
    // Names not in the schema are refused before any query runs.
    void datensatzVorhandenFremdeNamen()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, feld);
        QFETCH(QString, suchfeld);
        QFETCH(int, fehlerNr);
        SkriptDialoge dialoge;
        try {
            // The value alone would match row 9001, so only the names cause the refusal.
            DatensatzVorhanden(tabelle, feld, suchfeld, u"Öffentlicher Nahverkehr"_s);
            QFAIL("nicht abgewiesen");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), fehlerNr);
        }
        QVERIFY(dialoge.meldungen.isEmpty());
        // Row 9001 of Branchen still exists, so no DROP TABLE took effect.
        QCOMPARE(anzahl(u"SELECT count(*) AS n FROM Branchen WHERE BranchenID = 9001"_s), 1);
    }

    // Lowest rate first by value, not by text ("19" after "7", "7,5" between
    // 7 and 16); a text that is no rate last; texts as stored.
    void mwst()
    {
        // Replaces every rate with six texts stored in no useful order.
        DatenbankOeffnen().ausfuehren(
            u"DELETE FROM MwSt; INSERT INTO MwSt (MwSt) VALUES ('19'), ('frei'), ('7'), ('16'), ('0'), ('7,5');"_s);
        // '7,5' uses a decimal comma and is read as 7.5. 'frei' is no number and ends the list.
        QCOMPARE(MwStAnzeigen(), (QStringList{u"0"_s, u"7"_s, u"7,5"_s, u"16"_s, u"19"_s, u"frei"_s}));
    }
};

QTEST_GUILESS_MAIN(TstNachschlagen)
#include "tst_nachschlagen.moc"
