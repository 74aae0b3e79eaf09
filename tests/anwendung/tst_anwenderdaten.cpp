// The users' data: log-in check, user list, log-in and log-out times, saving
// and deleting users.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "Kennwort.h"
#include "ModStart.h"
#include "ShellTesthilfe.h"
#include "TestUmgebung.h"

#include <QtTest>

using namespace ShellTest;

namespace {

// Looks up one Anwender row by a bound name. The later lookup of "müller" is expected to find the
// row stored as "Müller", so these tests expect the name column to compare without regard to
// letter case.
QVariantMap anwenderZeile(const QString &name)
{
    return dbZeile(QStringLiteral("SELECT * FROM Anwender WHERE Anwender = :n"), {{QStringLiteral("n"), name}});
}

// Returns every log-in row ordered by its id, so index 0 is the first log-in written.
QList<QVariantMap> logins()
{
    return dbZeilen(QStringLiteral("SELECT * FROM AnwenderLogin ORDER BY AnwenderLoginID"));
}

} // namespace

// Each test builds its own TestUmgebung, but ModStart::AktuellerAnwender is shared global state,
// so tests clear or set it before calling the functions under test.
class TstAnwenderDaten : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a name, a password and whether AnwenderPruefen should accept them.
    void anwenderPruefen_data()
    {
        QTest::addColumn<QString>("anwender");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("erwartet");

        const QString admin = TestUmgebung::AdminKennwort;   // "geheim"
        QTest::newRow("wie gespeichert") << "Administrator" << admin << true;
        // Names and passwords match in any letter case.
        QTest::newRow("Kennwort in Großbuchstaben") << "Administrator" << admin.toUpper() << true;
        QTest::newRow("Name klein, Kennwort gemischt") << "administrator" << "GeHeIm" << true;
        QTest::newRow("falsches Kennwort") << "Administrator" << "geheim!" << false;
        QTest::newRow("leeres Kennwort") << "Administrator" << "" << false;
        QTest::newRow("unbekannter Name") << "Niemand" << admin << false;
        QTest::newRow("leerer Name") << "" << "" << false;
        // The name is a bound value, never part of the statement.
        QTest::newRow("Name mit SQL") << "x' OR '1'='1" << "x' OR '1'='1" << false;
    }
    // Each row runs against a fresh database. The current user is cleared first, so a set user can
    // only come from this call. The last log-book id is taken before the call so that logbuchSeit
    // returns only the entries this call writes.
    void anwenderPruefen()
    {
        QFETCH(QString, anwender);
        QFETCH(QString, kennwort);
        QFETCH(bool, erwartet);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        ModStart::AktuellerAnwender.clear();
        const qint64 vorher = letzteLogbuchId();

        QCOMPARE(AnwenderPruefen(anwender, kennwort), erwartet);

        const auto eintraege = logbuchSeit(vorher);
        // On success the current user is the name as typed, not as stored, and the lock password
        // holds the typed password. A successful log-in writes nothing to the log book.
        if (erwartet) {
            QCOMPARE(ModStart::AktuellerAnwender, anwender);
            QVERIFY(ModStart::AnwenderKennwort.pruefen(kennwort));
            QVERIFY(eintraege.isEmpty());
            return;
        }
        // On failure neither a user nor a lock password is left behind from an earlier state.
        QCOMPARE(ModStart::AktuellerAnwender, QString());
        QVERIFY(!ModStart::AnwenderKennwort.gesetzt());
        // A wrong name and a wrong password leave the same kind of entry:
        // the user, never the tried password.
        QCOMPARE(eintraege.size(), 1);
        const QVariantMap &e = eintraege.first();
        QCOMPARE(e.value(QStringLiteral("Beschreibung")).toString(), QStringLiteral("Fehler beim Anmelden"));
        QCOMPARE(e.value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("AnwenderLogin"));
        QCOMPARE(e.value(QStringLiteral("Anwender")).toString(), anwender);
        QVERIFY(!e.value(QStringLiteral("Anwender")).toString().contains(QLatin1Char(';')));
        // Short passwords and passwords found inside the name would match by chance, so they are
        // not checked. For example, the SQL row uses the same text for name and password, and the
        // empty-password row has size 0.
        if (kennwort.size() >= 3 && !anwender.contains(kennwort, Qt::CaseInsensitive))
            QVERIFY2(!zeileEnthaelt(e, kennwort), "das versuchte Kennwort steht im Logbuch");
    }

    // With the database file removed, the check must fail and leave no user set instead of
    // succeeding.
    void anmeldungOhneDatenbankScheitert()
    {
        TestUmgebung umgebung;
        QVERIFY(QFile::remove(umgebung.datei()));
        ModStart::AktuellerAnwender.clear();
        QVERIFY(!AnwenderPruefen(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort));
        QCOMPARE(ModStart::AktuellerAnwender, QString());
    }

    void sperrkennwortUnterscheidetGrossUndKlein()
    {
        // The log-in takes the password in any case; the lock only in the
        // case typed at log-in.
        TestUmgebung umgebung;
        // The name is typed in lower case and the password in mixed case. The log-in succeeds and
        // keeps the name exactly as typed.
        QVERIFY(AnwenderPruefen(QStringLiteral("administrator"), QStringLiteral("GeHeim")));
        QCOMPARE(ModStart::AktuellerAnwender, QStringLiteral("administrator"));
        QVERIFY(ModStart::AnwenderKennwort.pruefen(QStringLiteral("GeHeim")));
        QVERIFY(!ModStart::AnwenderKennwort.pruefen(QStringLiteral("geheim")));
        QVERIFY(!ModStart::AnwenderKennwort.pruefen(QStringLiteral("GEHEIM")));
        QVERIFY(!ModStart::AnwenderKennwort.pruefen(QString()));
        // Zuruecksetzen clears the stored lock password, so afterwards even the typed spelling no
        // longer matches.
        ModStart::Zuruecksetzen();
        QVERIFY(!ModStart::AnwenderKennwort.pruefen(QStringLiteral("GeHeim")));
    }

    // Three users are added out of order and in mixed case, next to the Administrator that
    // TestUmgebung provides.
    void anwenderLesen()
    {
        TestUmgebung umgebung;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Zacharias"), QStringLiteral("z"), false));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        QVERIFY(AnwenderSpeichern(QStringLiteral("anton"), QStringLiteral("a"), false));
        const qint64 vorher = letzteLogbuchId();

        // Alphabetical whatever order they were added in, letter case aside.
        QCOMPARE(AnwenderLesen(), (QStringList{"Administrator", "anton", "Berta", "Zacharias"}));
        // Reading the list is not an error case and writes nothing to the log book.
        QVERIFY(logbuchSeit(vorher).isEmpty());
    }

    void anwenderLesenOhneAnwender()
    {
        TestUmgebung umgebung;
        // Deletes every user, the Administrator included, through a direct connection that uses
        // the configured database password.
        Datenbank(umgebung.datei(), Einstellungen::DatenbankKennwort()).ausfuehren(QStringLiteral("DELETE FROM Anwender"));
        const qint64 vorher = letzteLogbuchId();

        // An empty table counts as an error: the result is an empty list and exactly one log-book
        // entry.
        QCOMPARE(AnwenderLesen(), QStringList());

        const auto eintraege = logbuchSeit(vorher);
        QCOMPARE(eintraege.size(), 1);
        QCOMPARE(eintraege.first().value(QStringLiteral("Beschreibung")).toString(),
                 QStringLiteral("Anwender konnte nicht ermittelt werden"));
        QCOMPARE(eintraege.first().value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("AnwenderLesen"));
        QCOMPARE(eintraege.first().value(QStringLiteral("Anwender")).toString(), QStringLiteral("Kein Anwender"));
    }

    void einUndAusloggen()
    {
        // Given two log-ins of the same user today and one yesterday
        TestUmgebung umgebung;
        const QDate heute(2024, 3, 7);
        // AnwenderLoginSchreiben takes the user from this global, so it must be set before the
        // log-ins are written.
        ModStart::AktuellerAnwender = QStringLiteral("Tester");
        // Explicit date-times keep the results independent of the clock. The first log-in is on
        // the evening before the test day.
        QVERIFY(AnwenderLoginSchreiben(QDateTime(heute.addDays(-1), QTime(22, 10))));
        QVERIFY(AnwenderLoginSchreiben(QDateTime(heute, QTime(9, 5, 59))));
        QVERIFY(AnwenderLoginSchreiben(QDateTime(heute, QTime(14, 30))));

        // When the program ends in the evening (name in another case)
        QVERIFY(AnwenderLogoutSchreiben(QStringLiteral("TESTER"), QDateTime(heute, QTime(17, 45, 30))));

        // Then only today's last log-in has its log-out time, as 24-hour "hh:mm"
        const auto zeilen = logins();
        // The log-in times are cut to minutes, not rounded, so 9:05:59 is stored as "09:05". Only
        // the latest log-in on the log-out day (14:30) gets "17:45". The previous day's 22:10 row
        // stays empty even though its time of day is later.
        QCOMPARE(zeilen.size(), 3);
        const QStringList erwartetEin{"22:10", "09:05", "14:30"};
        const QStringList erwartetAus{"", "", "17:45"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(zeilen[i].value(QStringLiteral("Anwender")).toString(), QStringLiteral("Tester"));
            QCOMPARE(zeilen[i].value(QStringLiteral("UhrzeitEingeloggt")).toString(), erwartetEin[i]);
            QCOMPARE(zeilen[i].value(QStringLiteral("Uhrzeitausgeloggt")).toString(), erwartetAus[i]);
        }
        // The date is stored as text; datumAusText turns it back into a QDate so it can be
        // compared.
        QCOMPARE(datumAusText(zeilen[0].value(QStringLiteral("Datum")).toString()), heute.addDays(-1));
        QCOMPARE(datumAusText(zeilen[2].value(QStringLiteral("Datum")).toString()), heute);

        // A run that passed midnight, or a user without a log-in, records nothing.
        QVERIFY(!AnwenderLogoutSchreiben(QStringLiteral("Tester"), QDateTime(heute.addDays(1), QTime(0, 20))));
        QVERIFY(!AnwenderLogoutSchreiben(QStringLiteral("Berta"), QDateTime(heute, QTime(18, 0))));
        // Both refused log-outs leave every row exactly as it was.
        QCOMPARE(logins(), zeilen);
    }

    void ohneDatenbankEndenEinUndAusloggenStill()
    {
        // The log itself lives in the database; with the file gone the
        // operation still ends quietly with no.
        TestUmgebung umgebung;
        QVERIFY(QFile::remove(umgebung.datei()));
        // Without arguments the current time is used. With no file, both calls return false rather
        // than raising an error.
        QVERIFY(!AnwenderLoginSchreiben());
        QVERIFY(!AnwenderLogoutSchreiben(QStringLiteral("Tester")));
    }

    void speichernNeuUndAendern()
    {
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = QStringLiteral("Administrator");
        // Two different days let the creation date and the change date be told apart.
        const QDate tag1(2024, 5, 2), tag2(2024, 6, 11);

        // A new user: a row with the hash, never the password.
        QVERIFY(AnwenderSpeichern(QStringLiteral("Müller"), QStringLiteral("Sommer24"), false, tag1));
        QVariantMap z = anwenderZeile(QStringLiteral("Müller"));
        QCOMPARE(z.value(QStringLiteral("Anwender")).toString(), QStringLiteral("Müller"));
        const QString hash1 = z.value(QStringLiteral("Passwort")).toString();
        // The stored value is an encoded Argon2id hash, recognised by its prefix; on failure the
        // message shows the stored text.
        QVERIFY2(hash1.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash1));
        QVERIFY(!hash1.contains(QStringLiteral("Sommer24"), Qt::CaseInsensitive));
        // The hash also verifies the lower-case spelling, which is what lets the log-in ignore the
        // letter case of the password.
        QVERIFY(Kennwort::Pruefen(hash1, QStringLiteral("sommer24")));
        QCOMPARE(z.value(QStringLiteral("AdminRechte")).toInt(), 0);
        QCOMPARE(datumAusText(z.value(QStringLiteral("DatumAnlage")).toString()), tag1);
        // A new row has no change date yet, but the changing user is already filled in with the
        // current user.
        QVERIFY(z.value(QStringLiteral("DatumAenderung")).isNull());
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), QStringLiteral("Administrator"));
        QVERIFY(AnwenderPruefen(QStringLiteral("MÜLLER"), QStringLiteral("SOMMER24")));

        // The same user in other letters is changed, not added.
        ModStart::AktuellerAnwender = QStringLiteral("Chefin");
        // Saving under the upper-case name updates the existing row. The count stays 1, the stored
        // spelling and the creation day stay the same, and the change day, changing user, rights
        // and hash are replaced.
        QVERIFY(AnwenderSpeichern(QStringLiteral("MÜLLER"), QStringLiteral("Winter25"), true, tag2));
        // The query uses a lower-case literal and is expected to count the "Müller" row, so the
        // database must compare these names without regard to case, including the letter Ü.
        QCOMPARE(dbZahl(QStringLiteral("SELECT count(*) FROM Anwender WHERE Anwender = 'müller'")), 1);
        z = anwenderZeile(QStringLiteral("müller"));
        QCOMPARE(z.value(QStringLiteral("Anwender")).toString(), QStringLiteral("Müller"));
        QCOMPARE(z.value(QStringLiteral("AdminRechte")).toInt(), 1);
        QCOMPARE(datumAusText(z.value(QStringLiteral("DatumAnlage")).toString()), tag1);
        QCOMPARE(datumAusText(z.value(QStringLiteral("DatumAenderung")).toString()), tag2);
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), QStringLiteral("Chefin"));
        QVERIFY(AnwenderPruefen(QStringLiteral("Müller"), QStringLiteral("winter25")));
        // After the change the old password no longer logs in.
        QVERIFY(!AnwenderPruefen(QStringLiteral("Müller"), QStringLiteral("Sommer24")));
    }

    // Another user is deleted whatever letter case is used; the Administrator is refused in every
    // spelling.
    void loeschen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("anderer Anwender") << "Berta" << true;
        QTest::newRow("in anderer Schreibung") << "BERTA" << true;
        QTest::newRow("Administrator") << "Administrator" << false;
        QTest::newRow("Administrator klein") << "administrator" << false;
    }
    void loeschen()
    {
        QFETCH(QString, name);
        QFETCH(bool, geloescht);
        TestUmgebung umgebung;
        // Adding Berta gives the table two rows, Administrator and Berta, so a successful delete
        // leaves 1 row and a refused one leaves 2.
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));

        QCOMPARE(AnwenderLoeschen(name), geloescht);

        QCOMPARE(anwenderZeile(name).isEmpty(), geloescht);
        // Only that user goes.
        QCOMPARE(dbZahl(QStringLiteral("SELECT count(*) FROM Anwender")), geloescht ? 1 : 2);
    }
};

// The tests use no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TstAnwenderDaten)
#include "tst_anwenderdaten.moc"
