// The delivered database: every table and stored query the program relies on,
// the Administrator with a hashed password, number ranges, and a builder that
// never leaves half a file.
#include "Abfrage.h"
#include "Datenbank.h"
#include "DatenbankBau.h"
#include "Einstellungen.h"
#include "Kennwort.h"
#include "TestUmgebung.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A small sql folder: the query catalogue and the user tables are enough for
// the builder to finish (it adds the Administrator).
QString kleinerSqlOrdner(const QTemporaryDir &ordner)
{
    // Creates sql/schema, sql/abfragen and sql/seed under the temporary folder, but copies only
    // the two schema files, so abfragen and seed stay empty and the build runs on the smallest
    // input the builder still accepts.
    const QString sql = ordner.filePath(QStringLiteral("sql"));
    for (const char *unter : {"/schema", "/abfragen", "/seed"})
        QDir().mkpath(sql + QLatin1String(unter));
    for (const char *datei : {"00_katalog.sql", "01_anwendung.sql"})
        QFile::copy(QFINDTESTDATA(QStringLiteral("../../sql/schema/") + QLatin1String(datei)),
                    sql + QStringLiteral("/schema/") + QLatin1String(datei));
    return sql;
}

// Runs the integrity check and collects the first column of every row. An intact file yields the
// single row "ok"; otherwise the list holds one message per problem found.
QStringList integritaet(Datenbank &db)
{
    Abfrage a(db, QStringLiteral("PRAGMA integrity_check"));
    QStringList zeilen;
    while (a.naechste())
        zeilen << a.wert(0).toString();
    return zeilen;
}

} // namespace

class TstDatenbankbau : public QObject
{
    Q_OBJECT

private slots:
    void tabellenInJederSchreibweise_data()
    {
        // Each spelling becomes its own data row, so a missing table fails only that row and the
        // failure names it. Pairs such as NummernKreise and Nummernkreise, or PLZ and plz, show
        // that table lookups ignore letter case.
        QTest::addColumn<QString>("tabelle");
        // Names as the windows spell them, alternative spellings included.
        for (const char *t : {"Anwender", "AnwenderLogin", "Logbuch", "NummernKreise", "Nummernkreise", "MwSt",
                              "Mitgliederstamm", "FirmenstammExtern", "PersonalstammExtern", "FirmenstammBanken",
                              "Dienststellen", "Anreden", "Berufe", "Branchen", "Beschaeftigungsverhaeltnisse",
                              "Verteiler", "Dokumententypen", "DokumentenTypen", "Planungstypen", "PlanungsTypen",
                              "PLZ", "plz", "Webverlauf", "BLZ", "tblDaten", "DTA_Archiv", "UsysDTAA", "UsysDTAC",
                              "UsysDTAE", "DTA_Fehlertabelle", "Einzugsermaechtigung", "Beitraege",
                              "Buchungsjournal", "Erloeskonten", "ErloesKonten", "Aufwendungen", "Planungskopf",
                              "Planungspositionen", "MSysDokumentenManagement", "MSysDokumentenmanagement",
                              "Schnittstelle"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    // Counting is enough here: count(*) returns exactly one row even for an empty table, so
    // naechste() is true whenever the table exists.
    void tabellenInJederSchreibweise()
    {
        QFETCH(QString, tabelle);
        TestUmgebung umgebung;
        // The environment is checked first, so a broken setup fails with its own message rather
        // than later inside the query.
        QVERIFY(umgebung.gueltig());
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM ") + tabelle);
        QVERIFY(a.naechste());
    }

    void gespeicherteAbfragenUebersetzbar_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *q : {"qryPLZOrt", "qryFirmenstammExtern", "qryprmMitgliederstammAnzeigen",
                              "qryBLZDeleteForUpdate", "qryBasisLS", "qryprmDisketteErneutErstellen",
                              "qryprmDTAUebersicht", "qryprmSEPAErneutErstellen", "qryprmMitgliederStatistik_AP",
                              "qryprmMitgliederDTA", "qryVerbandExternBanken", "qryMitgliederFuerSpendenbuchung",
                              "qryMahnungUebersicht", "qryprmMitgliederStatistikAktive", "qryprmMitgliederStatistik",
                              "qryprmMitgliederStatistikStorno", "qryprmMitgliederUebersicht",
                              "qryprmMitgliederstammFuerWord", "qryprmMahnungInWord", "qryprmSpendenquittung",
                              "qryprmWebverlaufLoeschen"})
            QTest::newRow(q) << QString::fromLatin1(q);
    }
    void gespeicherteAbfragenUebersetzbar()
    {
        QFETCH(QString, name);
        TestUmgebung umgebung;
        Datenbank db = DatenbankOeffnen();
        // Opening prepares the statement against the schema; names are case-blind.
        Abfrage a = Abfrage::gespeichert(db, name.toUpper());
        // The assertion only demands SQL text. Whether the statement fits the schema is decided
        // when gespeichert prepares it, as the comment above says.
        QVERIFY(!a.sql().isEmpty());
    }

    void administratorMitHash()
    {
        TestUmgebung umgebung;
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Passwort, AdminRechte FROM Anwender WHERE Anwender = 'ADMINISTRATOR'"));
        QVERIFY(a.naechste());
        // The column is requested as "passwort" in lower case, so column names in results are
        // looked up without regard to case.
        const QString hash = a.text(QStringLiteral("passwort"));
        // The stored value must be an Argon2id hash string, and the plain password must not appear
        // inside it in any spelling.
        QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
        QVERIFY(!hash.contains(TestUmgebung::AdminKennwort, Qt::CaseInsensitive));
        QVERIFY(Kennwort::Pruefen(hash, TestUmgebung::AdminKennwort));
        // The upper-case form of the password also verifies, so Kennwort::Pruefen compares
        // passwords without regard to case. A wrong password must still fail.
        QVERIFY(Kennwort::Pruefen(hash, TestUmgebung::AdminKennwort.toUpper()));
        QVERIFY(!Kennwort::Pruefen(hash, QStringLiteral("falsch")));
        QVERIFY(a.janein(QStringLiteral("AdminRechte")));
    }

    void nummernkreiseVorhanden()
    {
        TestUmgebung umgebung;
        Datenbank db = DatenbankOeffnen();
        // Keys are matched exactly as written, so spellings such as Einzugsermaetigung must match
        // the rows the builder writes. QVERIFY2 reports which key is missing.
        const QStringList kreise{"Anrede", "Berufe", "Branche", "Besch", "Vert", "DokuTyp", "Plantyp", "Dien",
                                 "FirmenstammIntern", "PersonalstammExtern", "Einzugsermaetigung", "DTA",
                                 "Beitraege", "ReEin", "Aufwendungen", "PlanID"};
        for (const QString &k : kreise) {
            Abfrage a(db, QStringLiteral("SELECT Wert FROM Nummernkreise WHERE Schluessel = :k"));
            a.binde(QStringLiteral("k"), k);
            QVERIFY2(a.naechste(), qPrintable(k));
            QVERIFY(a.zahl(QStringLiteral("Wert")) >= 0);
        }
        // The range of salutations is past every salutation the demo data holds.
        Abfrage b(db, QStringLiteral("SELECT (SELECT Wert FROM NummernKreise WHERE Schluessel = 'Anrede') "
                                     "- (SELECT COALESCE(MAX(AnredeID), 0) FROM Anreden) AS d"));
        // The test demands that d is exactly 0, meaning the counter equals the highest AnredeID.
        // For example, a counter of 12 with a highest ID of 12 gives 0. With no salutations,
        // COALESCE turns MAX into 0, so the counter must then be 0 as well.
        QVERIFY(b.naechste());
        QCOMPARE(b.zahl(QStringLiteral("d")), 0);
    }

    void referenzdatenGeladen()
    {
        TestUmgebung umgebung;
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Ort FROM PLZ WHERE PLZ = '01067'"));
        QVERIFY(a.naechste());
        QCOMPARE(a.text(QStringLiteral("Ort")), QStringLiteral("Dresden"));
        // The lower-case ü in the pattern must match the stored name. This works only if the
        // umlaut was decoded correctly on import and LIKE folds umlaut case.
        Abfrage b(db, QStringLiteral("SELECT Name FROM BLZ WHERE Name LIKE '%münchen%' AND BLZ = '70150000'"));
        QVERIFY(b.naechste());   // umlauts survive the Windows-1252 file
    }

    // Indexes on COLLATE DEUTSCH columns are in the program's order: checked
    // on a connection that knows that order, the demo file is clean.
    void frischeDateiPruefungOk()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        Datenbank db = DatenbankOeffnen();
        // Exactly one row reading "ok" is accepted. Any reported problem changes or lengthens the
        // list.
        QCOMPARE(integritaet(db), QStringList{QStringLiteral("ok")});
    }

    // A tool without the program's collation must either find the file clean
    // or stop at the unknown collation; it must never compare our indexes in
    // its own order and report rows missing from them.
    void fremdesWerkzeugMeldetKeineFehlendenZeilen()
    {
        // The external tool is optional. Without it the test is skipped, not failed.
        const QString werkzeug = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (werkzeug.isEmpty())
            QSKIP("sqlcipher command-line tool not installed (scripts/install-deps.sh installs it)");
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        QString kennwort = Einstellungen::DatenbankKennwort();
        // Single quotes in the key are doubled so it stays one SQL string literal. For example,
        // ab'c is sent as 'ab''c'.
        kennwort.replace(QLatin1Char('\''), QStringLiteral("''"));
        QProcess p;
        // Output on stderr is merged into the answer, so the tool's error messages are checked
        // together with its regular output.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(werkzeug, {umgebung.datei()});
        QVERIFY(p.waitForStarted());
        p.write(QStringLiteral("PRAGMA key = '%1';\nPRAGMA cipher_page_size = 4096;\nPRAGMA integrity_check;\n")
                    .arg(kennwort).toUtf8());
        // Closing stdin ends the tool's input so it exits after the three statements instead of
        // waiting for more, which would run into the 60-second limit.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        const QString antwort = QString::fromUtf8(p.readAll()).trimmed();
        QVERIFY2(!antwort.contains(QLatin1String("missing from index")), qPrintable(antwort));
        QVERIFY2(!antwort.contains(QLatin1String("wrong # of entries")), qPrintable(antwort));
        // Exactly two outcomes pass: a clean "ok", or the tool stopping at the unknown collation
        // DEUTSCH.
        QVERIFY2(antwort == QLatin1String("ok")
                     || antwort.contains(QLatin1String("no such collation sequence: DEUTSCH")),
                 qPrintable(antwort));
    }

    // Asked to replace, the builder puts the new file where the old one was
    // and leaves nothing of its own work beside it.
    void ersetztVorhandeneDatei()
    {
        QTemporaryDir ordner;
        DatenbankBauAuftrag auftrag;
        auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
        auftrag.sqlOrdner = kleinerSqlOrdner(ordner);
        auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
        auftrag.adminKennwort = QStringLiteral("x");
        auftrag.ersetzen = true;
        // A file that is not a database is placed at the target first, so a successful replacement
        // is visible in the checks below.
        QDir().mkpath(ordner.filePath(QStringLiteral("DB")));
        QFile alt(auftrag.ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alte Daten");
        alt.close();

        // An empty string from DatenbankBauen means success. Any other value is the error text.
        QCOMPARE(DatenbankBauen(auftrag), QString());
        // The builder's work file, target plus ".neu", and its journal must both be gone once the
        // new file is in place.
        QVERIFY(!QFile::exists(auftrag.ziel + QStringLiteral(".neu")));
        QVERIFY(!QFile::exists(auftrag.ziel + QStringLiteral(".neu-journal")));
        Datenbank db(auftrag.ziel, auftrag.datenbankKennwort);
        // The name is given in lower case and the count must be exactly 1. The Administrator row
        // is therefore found regardless of case and is not duplicated.
        Abfrage a(db, QStringLiteral("SELECT count(*) FROM Anwender WHERE Anwender = 'administrator'"));
        QVERIFY(a.naechste());
        QCOMPARE(a.wert(0).toLongLong(), 1);
        QCOMPARE(integritaet(db), QStringList{QStringLiteral("ok")});
    }

    // A target that cannot be replaced (here a folder of that name) is left
    // as it was, and the half-way file is removed.
    void unersetzbaresZielBleibt()
    {
        QTemporaryDir ordner;
        DatenbankBauAuftrag auftrag;
        auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
        auftrag.sqlOrdner = kleinerSqlOrdner(ordner);
        auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
        auftrag.adminKennwort = QStringLiteral("x");
        auftrag.ersetzen = true;
        // The target path is a directory holding a file, so putting a file in its place must fail.
        QVERIFY(QDir().mkpath(auftrag.ziel));
        QFile inhalt(auftrag.ziel + QStringLiteral("/bleibt.txt"));
        QVERIFY(inhalt.open(QIODevice::WriteOnly));
        inhalt.close();

        const QString fehler = DatenbankBauen(auftrag);
        // The error must say the target cannot be replaced. The directory and its file must
        // survive, and no work file may remain.
        QVERIFY2(fehler.contains(QLatin1String("kann nicht ersetzt werden")), qPrintable(fehler));
        QVERIFY(QFileInfo(auftrag.ziel).isDir());
        QVERIFY(QFile::exists(inhalt.fileName()));
        QVERIFY(!QFile::exists(auftrag.ziel + QStringLiteral(".neu")));
    }

    void bauLaesstNieHalbeDateiZurueck()
    {
        QTemporaryDir ordner;
        const QString sql = ordner.filePath(QStringLiteral("sql"));
        QDir().mkpath(sql + QStringLiteral("/schema"));
        QDir().mkpath(sql + QStringLiteral("/abfragen"));
        QDir().mkpath(sql + QStringLiteral("/seed"));
        QFile::copy(QFINDTESTDATA("../../sql/schema/00_katalog.sql"), sql + QStringLiteral("/schema/00_katalog.sql"));
        QFile kaputt(sql + QStringLiteral("/schema/01_kaputt.sql"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // The first statement succeeds and the second is a syntax error, so the build fails only
        // after part of the work is done.
        kaputt.write("CREATE TABLE Anwender (Anwender TEXT);\nCREATE TABLE Fehler (;\n");
        kaputt.close();

        DatenbankBauAuftrag auftrag;
        auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
        auftrag.sqlOrdner = sql;
        auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
        auftrag.adminKennwort = QStringLiteral("x");
        const QString fehler = DatenbankBauen(auftrag);
        // The error names the failing script. Neither the target nor the work file may exist
        // afterwards.
        QVERIFY(fehler.contains(QLatin1String("01_kaputt.sql")));
        QVERIFY(!QFile::exists(auftrag.ziel));
        QVERIFY(!QFile::exists(auftrag.ziel + QStringLiteral(".neu")));

        // An existing file is never replaced unless asked to.
        QFile vorhanden(auftrag.ziel);
        // ersetzen is left unset here, so building over an existing file must fail and leave its
        // bytes exactly as written.
        QVERIFY(vorhanden.open(QIODevice::WriteOnly));
        vorhanden.write("Daten");
        vorhanden.close();
        QVERIFY(!DatenbankBauen(auftrag).isEmpty());
        QVERIFY(vorhanden.open(QIODevice::ReadOnly));
        QCOMPARE(vorhanden.readAll(), QByteArray("Daten"));
    }
};

// Generates a main() that needs no GUI. The moc include is required because the test class with
// Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(TstDatenbankbau)
#include "tst_datenbankbau.moc"
