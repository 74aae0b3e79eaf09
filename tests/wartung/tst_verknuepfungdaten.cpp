// Linking the workstation's file to a server: every way it can end, and
// what is stored (or not) afterwards: the link in the file, the password in
// the keychain only.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "Serverhilfe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Verbindung.h"
#include "Verknuepfung.h"
#include "VerknuepfungDaten.h"

#include <QtTest>

// Each value names one way the target server is prepared, by zielHerrichten, or one way the local
// file is locked, in verknuepfen.
enum class Ziel { Datenbestand, PortGeschlossen, LeereDatenbank, OhneAnwender, DatenbankFehlt,
                  KennwortFalsch, DateiGesperrt, SpalteFehlt };
Q_DECLARE_METATYPE(Ziel)

namespace {

const QString NichtGefunden = QStringLiteral("Auf dem angegebenen Server befindet sich nicht die Serverdatenbank.");

// The server the case aims at, built from a fresh copy of the data set.
Serverdaten zielHerrichten(Ziel ziel, const ServerKopie &kopie)
{
    Serverdaten s = kopie.daten();
    switch (ziel) {
    case Ziel::Datenbestand:
    // The lock for DateiGesperrt is taken in verknuepfen; the server stays valid, so only the
    // local file can make linking fail.
    case Ziel::DateiGesperrt:
        break;
    case Ziel::PortGeschlossen:
        s.port = 1;
        break;
    case Ziel::LeereDatenbank:
        // The row names this database as one without the data set; its expected reason is "keine
        // Tabelle Anwender".
        s.datenbank = QStringLiteral("rollbook");
        break;
    case Ziel::OhneAnwender:
        // The users table stays but holds no rows. CASCADE also empties the tables that refer to
        // it.
        kopie.ausfuehren(QStringLiteral("TRUNCATE Anwender CASCADE"));
        break;
    case Ziel::DatenbankFehlt:
        // The suffix yields a name that does not exist on the server.
        s.datenbank += QStringLiteral("_fehlt");
        break;
    case Ziel::KennwortFalsch:
        s.kennwort += QStringLiteral("x");
        break;
    case Ziel::SpalteFehlt:
        // The table exists but lacks the expected column, so reading it fails with an error none
        // of the other rows covers.
        kopie.ausfuehren(QStringLiteral("ALTER TABLE Anwender RENAME COLUMN Anwender TO Name"));
        break;
    }
    return s;
}

} // namespace

class TstVerknuepfungDaten : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(TestUmgebung::testserver(), "Testserver fehlt (ROLLBOOK_TESTSERVER)");
    }

    void verknuepfen_data()
    {
        QTest::addColumn<Ziel>("ziel");
        QTest::addColumn<bool>("verknuepft");
        // For an empty message, the test checks that none is shown.
        QTest::addColumn<QString>("meldung");   // "Symbol|first line"; empty: none
        // Must appear in the second line. In that case the text must have exactly two lines.
        QTest::addColumn<QString>("grund");     // a part of the second line
        // Whether exactly one Logbuch row from DatenTabellenVerknuepfen is expected.
        QTest::addColumn<bool>("protokolliert");

        const QString inBenutzung = QStringLiteral("Die Datenbank ist von einem anderen in Benutzung und kann nicht "
                                                   "geöffnet werden!\nBitte schließen Sie die Anwendung und "
                                                   "versuchen Sie es erneut!");
        QTest::newRow("Server mit Datenbestand") << Ziel::Datenbestand << true << QString() << QString() << false;
        QTest::newRow("Port geschlossen") << Ziel::PortGeschlossen << false << NichtGefunden
                                          << QStringLiteral("nicht erreichbar") << false;
        QTest::newRow("Datenbank ohne Datenbestand") << Ziel::LeereDatenbank << false << NichtGefunden
                                                     << QStringLiteral("keine Tabelle Anwender") << false;
        QTest::newRow("Datenbestand ohne Anwender") << Ziel::OhneAnwender << false << NichtGefunden
                                                    << QStringLiteral("keinen Anwender") << false;
        QTest::newRow("Datenbank fehlt") << Ziel::DatenbankFehlt << false << NichtGefunden
                                         << QStringLiteral("gibt es auf dem Server nicht") << false;
        QTest::newRow("Kennwort falsch")
            << Ziel::KennwortFalsch << false
            << QStringLiteral("Der Server hat die Anmeldung abgelehnt.\nBitte überprüfen Sie Benutzer und Kennwort.")
            << QString() << false;
        // The lock yields the generic "in use" message, with no reason line.
        QTest::newRow("lokale Datei gesperrt") << Ziel::DateiGesperrt << false << inBenutzung << QString() << false;
        // An unexpected failure shows no message and is written to the Logbuch instead.
        QTest::newRow("anderer Fehler") << Ziel::SpalteFehlt << false << QString() << QString() << true;
    }
    void verknuepfen()
    {
        QFETCH(Ziel, ziel);
        QFETCH(bool, verknuepft);
        QFETCH(QString, meldung);
        QFETCH(QString, grund);
        QFETCH(bool, protokolliert);

        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        ServerKopie kopie;
        QVERIFY(kopie.gueltig());
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        const Serverdaten server = zielHerrichten(ziel, kopie);
        // A user only the server's data set knows tells it from the file's.
        if (ziel == Ziel::Datenbestand)
            kopie.ausfuehren(QStringLiteral("INSERT INTO Anwender (Anwender, AdminRechte) VALUES ('Serverkollege', 0)"));

        std::optional<Datenbank> sperre;
        if (ziel == Ziel::DateiGesperrt) {
            sperre.emplace(umgebung.datei(), Einstellungen::DatenbankKennwort());
            sperre->ausfuehren(QStringLiteral("BEGIN EXCLUSIVE"));
        }

        // When the workstation is linked to that server
        const bool ergebnis = DatenTabellenVerknuepfen(server);
        // The lock is released right after linking, because lokaleZeilen below must open the file
        // to read the Logbuch and the link table.
        sperre.reset();

        // Then
        QCOMPARE(ergebnis, verknuepft);
        // Every hourglass shown during linking is taken down again, also when linking fails.
        QCOMPARE(dialoge.sanduhrTiefe, 0);
        if (meldung.isEmpty()) {
            QCOMPARE(dialoge.meldungen.size(), 0);
        } else {
            QCOMPARE(dialoge.meldungen.size(), 1);
            QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Fehler);
            // Errors carry no title, and no text may contain the server password.
            QVERIFY(dialoge.meldungen.first().titel.isEmpty());
            const QString text = dialoge.meldungen.first().text;
            QVERIFY2(text.startsWith(meldung), qPrintable(text));
            if (!grund.isEmpty()) {
                QCOMPARE(text.count(QLatin1Char('\n')), 1);
                QVERIFY2(text.section(QLatin1Char('\n'), 1).contains(grund), qPrintable(text));
            }
            QVERIFY2(!text.contains(server.kennwort), "keine Meldung nennt das Kennwort");
        }

        // The function name is stored with a trailing semicolon, so the filter must include it.
        const QList<QVariantMap> logbuch = lokaleZeilen(QStringLiteral(
            "SELECT Beschreibung, Funktionsname, Description FROM Logbuch "
            "WHERE Funktionsname = 'DatenTabellenVerknuepfen;'"));
        QCOMPARE(logbuch.size(), protokolliert ? 1 : 0);
        if (protokolliert)
            QCOMPARE(logbuch.first().value(QStringLiteral("Beschreibung")).toString(),
                     QStringLiteral("Fehler Bericht Verknüpfen der Daten"));
        // Every column of every Logbuch row is scanned, not just the rows from this function.
        for (const QVariantMap &z : lokaleZeilen(QStringLiteral("SELECT * FROM Logbuch")))
            for (const QVariant &v : z)
                QVERIFY2(!v.toString().contains(server.kennwort), "das Logbuch nennt kein Kennwort");

        const QList<QVariantMap> verknuepfungen = gespeicherteVerknuepfungen();
        // No file below the settings folder may hold the password either.
        QVERIFY(einstellungsdateiMit(server.kennwort).isEmpty());
        // On failure nothing is stored: no link row, no keychain entry, and the file stays the
        // data source.
        if (!verknuepft) {
            // Nothing is stored: the file holds its own data as before.
            QVERIFY(verknuepfungen.isEmpty());
            QVERIFY(speicher.eintraege.isEmpty());
            QCOMPARE(DatenbankOeffnen().motor(), Datenbank::Motor::Datei);
            return;
        }
        // The file holds exactly one link row with host, port, database and user. The password
        // lives only in the keychain, under the key built by schluesselbundEintrag.
        QCOMPARE(verknuepfungen.size(), 1);
        const QVariantMap &z = verknuepfungen.first();
        QCOMPARE(z.value(QStringLiteral("Host")).toString(), server.host);
        QCOMPARE(z.value(QStringLiteral("Port")).toInt(), server.port);
        QCOMPARE(z.value(QStringLiteral("Datenbank")).toString(), server.datenbank);
        QCOMPARE(z.value(QStringLiteral("Benutzer")).toString(), server.benutzer);
        for (const QVariant &v : z)
            QVERIFY2(!v.toString().contains(server.kennwort), "die Datei hält kein Kennwort");
        QCOMPARE(speicher.eintraege, (QHash<QString, QString>{{server.schluesselbundEintrag(), server.kennwort}}));

        Datenbank db = DatenbankOeffnen();
        QCOMPARE(db.motor(), Datenbank::Motor::Server);
        // Serverkollege exists only in the server copy, so a count of 1 shows that
        // DatenbankOeffnen now reaches the server.
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender WHERE Anwender = 'Serverkollege'"));
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(QStringLiteral("n")), 1);
    }

    // The next run finds the password only where the link left it: in the
    // keychain. Without one the start-up cannot connect (and opens the link
    // window).
    void naechsterStartFindetKennwort_data()
    {
        QTest::addColumn<bool>("schluesselbund");
        QTest::newRow("mit Schlüsselbund") << true;
        QTest::newRow("ohne Schlüsselbund") << false;
    }
    void naechsterStartFindetKennwort()
    {
        QFETCH(bool, schluesselbund);
        TestUmgebung umgebung;
        ServerKopie kopie;
        QVERIFY(kopie.gueltig());
        ServerSpeicherAttrappe speicher;
        // With verfuegbar false, merken returns false and nothing is stored, yet linking itself
        // still succeeds below.
        speicher.verfuegbar = schluesselbund;
        SkriptDialoge dialoge;
        QVERIFY(DatenTabellenVerknuepfen(kopie.daten()));

        // A new run: nothing read yet, the keychain as the password source.
        Verknuepfung::Vergessen();
        ServerKennwortquelleEinrichten();
        // Without a keychain no password is found, so the connection check fails.
        const bool verbunden = VerbindungPruefen();
        Verknuepfung::KennwortquelleSetzen({});
        QCOMPARE(verbunden, schluesselbund);
    }

    // A second link replaces the first, and the first server's password is
    // not kept beside the new one; unlinking forgets the password and goes
    // back to the file.
    void neuVerknuepfenUndAufheben()
    {
        TestUmgebung umgebung;
        ServerKopie erste, zweite;
        QVERIFY(erste.gueltig() && zweite.gueltig());
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;

        QVERIFY(DatenTabellenVerknuepfen(erste.daten()));
        // Relinking replaces the first link. The keychain holds only the second server's key, and
        // the file holds only one row.
        QVERIFY(DatenTabellenVerknuepfen(zweite.daten()));
        QCOMPARE(speicher.eintraege.keys(), QStringList{zweite.daten().schluesselbundEintrag()});
        QCOMPARE(gespeicherteVerknuepfungen().size(), 1);
        QCOMPARE(GespeicherteVerknuepfung()->datenbank, zweite.daten().datenbank);

        // Unlinking shows no message here and leaves neither link nor password behind.
        QVERIFY(VerknuepfungAufheben());
        QVERIFY(speicher.eintraege.isEmpty());
        QVERIFY(!GespeicherteVerknuepfung());
        QCOMPARE(DatenbankOeffnen().motor(), Datenbank::Motor::Datei);
        QCOMPARE(dialoge.meldungen.size(), 0);
    }

    void administratorPruefen_data()
    {
        QTest::addColumn<QString>("anwender");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("Administrator") << QStringLiteral("Administrator") << TestUmgebung::AdminKennwort << true;
        // The name and password written in capitals are still accepted.
        QTest::newRow("andere Schreibung") << QStringLiteral("ADMINISTRATOR") << TestUmgebung::AdminKennwort.toUpper()
                                           << true;
        QTest::newRow("Kennwort falsch") << QStringLiteral("Administrator") << QStringLiteral("falsch") << false;
        // An empty password is refused even for the right name.
        QTest::newRow("Kennwort leer") << QStringLiteral("Administrator") << QString() << false;
        QTest::newRow("ohne Adminrechte") << QStringLiteral("Sachbearbeiter") << QStringLiteral("sb") << false;
        QTest::newRow("unbekannt") << QStringLiteral("Niemand") << QStringLiteral("sb") << false;
    }
    void administratorPruefen()
    {
        QFETCH(QString, anwender);
        QFETCH(QString, kennwort);
        QFETCH(bool, erlaubt);
        TestUmgebung umgebung;
        // The clerk is stored in the workstation file before the link is saved; with the link to
        // port 1 unreachable, the check must find users there.
        QVERIFY(AnwenderSpeichern(QStringLiteral("Sachbearbeiter"), QStringLiteral("sb"), false));
        // Linked to a server that cannot be reached: the check reads the
        // workstation's own file.
        ServerSpeicherAttrappe speicher;
        Serverdaten weg = *TestUmgebung::testserver();
        weg.port = 1;
        Verknuepfung::Speichern(umgebung.datei(), weg);
        // Nobody is logged in, as at the start-up.
        ModStart::AktuellerAnwender.clear();

        QCOMPARE(AdministratorPruefen(anwender, kennwort), erlaubt);
    }
};

// No widgets are used, so QTEST_GUILESS_MAIN suffices.
QTEST_GUILESS_MAIN(TstVerknuepfungDaten)
#include "tst_verknuepfungdaten.moc"
