// Start-up: the connection check against broken databases, the causes it
// records, the write probe, and the start-up sequence from a missing database
// to a logged-in user.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "QtUebersetzung.h"
#include "ShellTesthilfe.h"
#include "SkriptDialoge.h"
#include "StandardFenster.h"
#include "Start.h"
#include "TestUmgebung.h"
#include "Verbindung.h"
#include "Verbindungsbefund.h"
#include "Verknuepfung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>
#include <optional>

using ShellTest::protokoll;

namespace {

enum class Datenbestand {
    Intakt,
    DateiFehlt,
    FalschesKennwort,   // a valid database keyed with another password
    KeineDatenbank,     // a file of the right name that is no database
    AnwenderLeer,
    NurNamenloserAnwender,
    AnwenderTabelleFehlt,
    LeereDatei,
    ServerWeg,                // linked to a server that does not answer
    GesperrtVonAnderem,       // another workstation holds the whole file (a backup, a compaction)
    SchreibenderAnderer,      // another workstation is writing: it holds the write lock
    DateiSchreibgeschuetzt,
    OrdnerSchreibgeschuetzt,
};

// What a case keeps up while the program starts: another workstation's
// connection with its lock, or a write protection, lifted again at the end
// so that the temporary folder can be removed.
struct Umstaende
{
    std::optional<Datenbank> andererArbeitsplatz;
    QString geschuetzt;
    QFileDevice::Permissions vorher;

    ~Umstaende()
    {
        if (!geschuetzt.isEmpty())
            QFile::setPermissions(geschuetzt, vorher);
    }

    void schuetzen(const QString &pfad, QFileDevice::Permissions nurLesen)
    {
        geschuetzt = pfad;
        vorher = QFile::permissions(pfad);
        QVERIFY(QFile::setPermissions(pfad, nurLesen));
    }

    // Root writes through any file mode, so under root a write protection
    // made this way protects nothing and the case cannot be shown.
    bool schutzWirkt() const
    {
        if (geschuetzt.isEmpty())
            return true;
        if (QFileInfo(geschuetzt).isDir()) {
            QTemporaryFile probe(geschuetzt + QStringLiteral("/XXXXXX"));
            return !probe.open();
        }
        QFile f(geschuetzt);
        return !f.open(QIODevice::ReadWrite);
    }
};

// Prepares the program folder of `umgebung` so that it holds the given kind
// of database file. Locks and write protections need `umstaende`.
void herrichten(const TestUmgebung &umgebung, Datenbestand bestand, Umstaende *umstaende = nullptr)
{
    const QString kennwort = Einstellungen::DatenbankKennwort();
    constexpr auto nurLesen = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    switch (bestand) {
    case Datenbestand::Intakt:
    case Datenbestand::DateiFehlt:
        return;
    case Datenbestand::LeereDatei: {
        QFile f(umgebung.datei());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        return;
    }
    case Datenbestand::ServerWeg: {
        // Nothing listens on port 1: the connection is refused at once.
        Serverdaten weg;
        weg.host = QStringLiteral("127.0.0.1");
        weg.port = 1;
        weg.datenbank = QStringLiteral("rollbook");
        weg.benutzer = QStringLiteral("rollbook");
        weg.kennwort = QStringLiteral("geheim");
        Verknuepfung::Speichern(umgebung.datei(), weg);
        return;
    }
    case Datenbestand::GesperrtVonAnderem:
    case Datenbestand::SchreibenderAnderer: {
        QVERIFY(umstaende);
        Datenbank &db = umstaende->andererArbeitsplatz.emplace(umgebung.datei(), kennwort);
        db.ausfuehren(bestand == Datenbestand::GesperrtVonAnderem ? QStringLiteral("BEGIN EXCLUSIVE")
                                                                  : QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    case Datenbestand::DateiSchreibgeschuetzt:
        QVERIFY(umstaende);
        umstaende->schuetzen(umgebung.datei(), nurLesen);
        return;
    case Datenbestand::OrdnerSchreibgeschuetzt:
        QVERIFY(umstaende);
        umstaende->schuetzen(QFileInfo(umgebung.datei()).absolutePath(),
                             nurLesen | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
        return;
    case Datenbestand::FalschesKennwort: {
        {
            Datenbank db(umgebung.datei(), kennwort);
            db.ausfuehren(QStringLiteral("PRAGMA rekey = 'ein anderes Kennwort'"));
        }
        // The file is still a sound database, only its password differs.
        Datenbank db(umgebung.datei(), QStringLiteral("ein anderes Kennwort"));
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender"));
        QVERIFY(a.naechste());
        QVERIFY(a.zahl(QStringLiteral("n")) > 0);
        return;
    }
    case Datenbestand::KeineDatenbank: {
        QFile f(umgebung.datei());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("Mitgliederliste, kein Datenbankinhalt.\n").repeated(300));
        return;
    }
    case Datenbestand::AnwenderLeer:
        Datenbank(umgebung.datei(), kennwort).ausfuehren(QStringLiteral("DELETE FROM Anwender"));
        return;
    case Datenbestand::NurNamenloserAnwender:
        Datenbank(umgebung.datei(), kennwort)
            .ausfuehren(QStringLiteral("DELETE FROM Anwender; INSERT INTO Anwender (Anwender) VALUES ('  ');"));
        return;
    case Datenbestand::AnwenderTabelleFehlt:
        Datenbank(umgebung.datei(), kennwort).ausfuehren(QStringLiteral("DROP TABLE Anwender"));
        return;
    }
}

QMdiSubWindow *kindfenster(QMainWindow *haupt, const QString &name)
{
    auto *innen = qobject_cast<QMdiArea *>(haupt->centralWidget());
    if (!innen)
        return nullptr;
    for (QMdiSubWindow *kind : innen->subWindowList())
        if (kind->widget() && kind->widget()->objectName() == name)
            return kind;
    return nullptr;
}

bool sichtbaresFensterVorhanden()
{
    const auto fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.cbegin(), fenster.cend(), [](QWidget *w) { return w->isVisible(); });
}

// Contents of a file the password did not open, as a fixture for the cause.
enum class Dateiinhalt {
    KeineDatei,
    GebauteDatenbank,     // the real encrypted file
    Leer,
    TextInSeitengroesse,  // text of 8 KiB: whole pages by size, yet no database
    SqliteUnverschluesselt,
    Abgeschnitten,        // the first 3000 bytes of the real file
    Verknuepft,           // the real file, linked to a server: errors are the server's
};

void dateiAnlegen(const TestUmgebung &umgebung, Dateiinhalt inhalt)
{
    QFile vorlage(umgebung.datei());
    QByteArray daten;
    switch (inhalt) {
    case Dateiinhalt::KeineDatei:
        QVERIFY(QFile::remove(umgebung.datei()));
        return;
    case Dateiinhalt::GebauteDatenbank:
        return;
    case Dateiinhalt::Verknuepft: {
        Serverdaten server;
        server.host = QStringLiteral("127.0.0.1");
        server.datenbank = QStringLiteral("rollbook");
        server.benutzer = QStringLiteral("rollbook");
        Verknuepfung::Speichern(umgebung.datei(), server);
        return;
    }
    case Dateiinhalt::Leer:
        break;
    case Dateiinhalt::TextInSeitengroesse:
        daten = QByteArray("Mitglied;Beitrag;Eintritt\n").repeated(400).left(8192);
        break;
    case Dateiinhalt::SqliteUnverschluesselt: {
        // Noise after the header, so that only the header tells it apart
        // from an encrypted file.
        daten = QByteArray("SQLite format 3\0", 16);
        QRandomGenerator zufall(7);
        while (daten.size() < 4096)
            daten.append(char(zufall.bounded(256)));
        break;
    }
    case Dateiinhalt::Abgeschnitten:
        QVERIFY(vorlage.open(QIODevice::ReadOnly));
        daten = vorlage.read(3000);
        vorlage.close();
        break;
    }
    QFile f(umgebung.datei());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(daten), daten.size());
}

} // namespace

Q_DECLARE_METATYPE(Datenbestand)
Q_DECLARE_METATYPE(StartErgebnis::Zustand)
Q_DECLARE_METATYPE(Dateiinhalt)
Q_DECLARE_METATYPE(Ursache)

class TstStart : public QObject
{
    Q_OBJECT

private slots:
    void verbindungPruefen_data()
    {
        QTest::addColumn<Datenbestand>("bestand");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("gebaute Datenbank") << Datenbestand::Intakt << true;
        QTest::newRow("Datei fehlt") << Datenbestand::DateiFehlt << false;
        QTest::newRow("anderes Kennwort") << Datenbestand::FalschesKennwort << false;
        QTest::newRow("keine Datenbank") << Datenbestand::KeineDatenbank << false;
        QTest::newRow("Anwender leer") << Datenbestand::AnwenderLeer << false;
        // A row without a name is no user anybody could log in as.
        QTest::newRow("nur Anwender ohne Namen") << Datenbestand::NurNamenloserAnwender << false;
        QTest::newRow("Tabelle Anwender fehlt") << Datenbestand::AnwenderTabelleFehlt << false;
    }
    void verbindungPruefen()
    {
        QFETCH(Datenbestand, bestand);
        QFETCH(bool, erwartet);
        TestUmgebung umgebung(bestand != Datenbestand::DateiFehlt);
        QVERIFY(umgebung.gueltig());
        herrichten(umgebung, bestand);
        SkriptDialoge dialoge;

        QCOMPARE(VerbindungPruefen(), erwartet);
        QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(protokoll(dialoge).join(u'\n')));
        // What it opened is closed again: the file can be replaced at once.
        if (bestand != Datenbestand::DateiFehlt) {
            QVERIFY(QFile::remove(umgebung.datei()));
        }
    }

    // Why a file did not open is decided from the error number and the file:
    // a 3031 from a real encrypted file is a wrong password, from anything
    // else a file that is no database; a 3024 with the file in place can
    // only come from the linked server.
    void befundAusFehler_data()
    {
        QTest::addColumn<Dateiinhalt>("inhalt");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<Ursache>("erwartet");

        using D = Dateiinhalt;
        QTest::newRow("verschlüsselte Datei, 3031") << D::GebauteDatenbank << 3031 << Ursache::FalscherSchluessel;
        QTest::newRow("leere Datei, 3031") << D::Leer << 3031 << Ursache::KeineDatenbank;
        // An empty file opens as a new database and fails at the first table.
        QTest::newRow("leere Datei, 3078") << D::Leer << 3078 << Ursache::KeineDatenbank;
        QTest::newRow("Text in Seitengröße, 3031") << D::TextInSeitengroesse << 3031 << Ursache::KeineDatenbank;
        QTest::newRow("unverschlüsselte SQLite-Datei, 3031")
            << D::SqliteUnverschluesselt << 3031 << Ursache::KeineDatenbank;
        QTest::newRow("abgeschnittene Datenbank, 3031") << D::Abgeschnitten << 3031 << Ursache::KeineDatenbank;
        QTest::newRow("Tabelle fehlt, 3078") << D::GebauteDatenbank << 3078 << Ursache::KeineDatenbank;
        QTest::newRow("Server, Datei vorhanden, 3024") << D::GebauteDatenbank << 3024 << Ursache::ServerNichtErreichbar;
        QTest::newRow("Datei fehlt, 3024") << D::KeineDatei << 3024 << Ursache::DateiFehlt;
        // A linked file opens; what fails is the server, whatever the number.
        QTest::newRow("verknüpft, Anmeldung abgelehnt, 3031") << D::Verknuepft << 3031 << Ursache::ServerAnmeldung;
        QTest::newRow("verknüpft, kein Datenbestand, 3078") << D::Verknuepft << 3078 << Ursache::ServerOhneDaten;
        QTest::newRow("verknüpft, nicht erreichbar, 3024") << D::Verknuepft << 3024 << Ursache::ServerNichtErreichbar;
        QTest::newRow("anderer Arbeitsplatz, 3045") << D::GebauteDatenbank << 3045 << Ursache::DateiGesperrt;
        QTest::newRow("anderer Fehler, 3000") << D::GebauteDatenbank << 3000 << Ursache::Sonstige;
    }
    void befundAusFehler()
    {
        QFETCH(Dateiinhalt, inhalt);
        QFETCH(int, nummer);
        QFETCH(Ursache, erwartet);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        dateiAnlegen(umgebung, inhalt);

        const Verbindungsbefund befund =
            BefundAusFehler(DbFehler(nummer, QStringLiteral("Text der Maschine")), umgebung.datei());

        QCOMPARE(befund.ursache, erwartet);
        QCOMPARE(befund.fehlernummer, nummer);
        QVERIFY2(befund.einzelheit.contains(QStringLiteral("Text der Maschine")), qPrintable(befund.einzelheit));
    }

    // Each cause is recorded for the administrator (a line in Logbuch.txt in
    // the program folder and on stderr) and told to the user; a database
    // that cannot be written ends the program before anybody logs in.
    void ursacheBeimStart_data()
    {
        QTest::addColumn<Datenbestand>("bestand");
        QTest::addColumn<StartErgebnis::Zustand>("zustand");
        QTest::addColumn<QString>("kennung");   // cause in the log; "" for no line
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("meldung");   // "<datei>", "<ordner>": the database file and its folder

        using Z = StartErgebnis::Zustand;
        using B = Datenbestand;
        const QString keineVerbindung = QStringLiteral(
            "Information|Die Datenverbindung kann nicht hergestellt werden.\n"
            "Das Programm muss die Verbindung erst aufbauen!");
        const QString schreibschutz = QStringLiteral(
            "Solange der Schreibschutz besteht, kann nichts gespeichert werden.\n"
            "Bitte lassen Sie ihn von Ihrem Administrator aufheben.\n"
            "Das Programm wird beendet.");

        QTest::newRow("falscher Schlüssel")
            << B::FalschesKennwort << Z::Verknuepfung << "FalscherSchluessel" << 3031
            << keineVerbindung + "\nUrsache: Das eingestellte Datenbankkennwort öffnet diese Datenbank nicht.";
        QTest::newRow("Textdatei")
            << B::KeineDatenbank << Z::Verknuepfung << "KeineDatenbank" << 3031
            << keineVerbindung + "\nUrsache: Die Datei ist keine Datenbank dieses Programms.";
        QTest::newRow("leere Datei")
            << B::LeereDatei << Z::Verknuepfung << "KeineDatenbank" << 3078
            << keineVerbindung + "\nUrsache: Die Datei ist keine Datenbank dieses Programms.";
        QTest::newRow("Server nicht erreichbar")
            << B::ServerWeg << Z::Verknuepfung << "ServerNichtErreichbar" << 3024
            << keineVerbindung + "\nUrsache: Der Datenbankserver ist nicht erreichbar.";
        QTest::newRow("von anderem Arbeitsplatz gesperrt")
            << B::GesperrtVonAnderem << Z::Verknuepfung << "DateiGesperrt" << 3045
            << keineVerbindung + "\nUrsache: Die Datenbank ist von einem anderen Arbeitsplatz gesperrt. "
                                 "Bitte versuchen Sie es später noch einmal.";
        QTest::newRow("keine Anwender")
            << B::AnwenderLeer << Z::Verknuepfung << "KeinAnwender" << 0
            << keineVerbindung + "\nUrsache: Die Datenbank enthält keinen Anwender.";
        QTest::newRow("Datei schreibgeschützt")
            << B::DateiSchreibgeschuetzt << Z::Beendet << "DateiNurLesbar" << 3051
            << "Fehler|Die Datenbank ist schreibgeschützt:\n<datei>\n" + schreibschutz;
        QTest::newRow("Ordner schreibgeschützt")
            << B::OrdnerSchreibgeschuetzt << Z::Beendet << "OrdnerNurLesbar" << 3051
            << "Fehler|Der Ordner der Datenbank ist schreibgeschützt:\n<ordner>\n"
               "Die Datenbank legt dort beim Speichern ihre Arbeitsdateien an.\n" + schreibschutz;
        // A colleague's long write holds the write lock: the file can be
        // written, and the start goes on once the wait for the lock is over.
        QTest::newRow("anderer Arbeitsplatz schreibt")
            << B::SchreibenderAnderer << Z::Angemeldet << "" << 0 << "";
        QTest::newRow("Datenbank fehlt")
            << B::DateiFehlt << Z::Beendet << "DateiFehlt" << 3024
            << "Fehler|Die Datenbank wurde nicht gefunden.\n"
               "Bitte überprüfen Sie das Installationsverzeichnis.\n"
               "Die Datenbank muß sich im Verzeichnis: <ordner> befinden.\n"
               "Das Programm kann nicht fortgesetzt werden!";
    }
    void ursacheBeimStart()
    {
        QFETCH(Datenbestand, bestand);
        QFETCH(StartErgebnis::Zustand, zustand);
        QFETCH(QString, kennung);
        QFETCH(int, nummer);
        QFETCH(QString, meldung);

        TestUmgebung umgebung(bestand != Datenbestand::DateiFehlt);
        QVERIFY(umgebung.gueltig());
        Umstaende umstaende;
        herrichten(umgebung, bestand, &umstaende);
        if (!umstaende.schutzWirkt())
            QSKIP("Als root schreibt der Test durch den Schreibschutz hindurch; der Fall lässt sich hier nicht zeigen.");
        const QString datei = QDir::toNativeSeparators(umgebung.datei());
        const QString ordner = QDir::toNativeSeparators(umgebung.ordner() + QStringLiteral("/DB"));
        if (!kennung.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^Start: .*\t%1\t%2\t%3\t")
                                                        .arg(kennung, QString::number(nummer),
                                                             QRegularExpression::escape(datei))));
        SkriptDialoge dialoge;

        // Only the start-up's own messages count here; the link window
        // reads the file again and has messages of its own.
        StartFenster fenster = StandardStartFenster();
        fenster.verknuepfungOeffnen = [](QMainWindow &) {};
        fenster.anmelden = [](QMainWindow &) { return true; };
        StartErgebnis ergebnis = Starten(fenster);

        QCOMPARE(ergebnis.zustand, zustand);
        // Joined, so that a failure shows the texts.
        meldung.replace(QStringLiteral("<datei>"), datei).replace(QStringLiteral("<ordner>"), ordner);
        QCOMPARE(protokoll(dialoge).join(QStringLiteral("\n--\n")), meldung);

        QFile log(umgebung.ordner() + QStringLiteral("/Logbuch.txt"));
        if (kennung.isEmpty()) {
            QVERIFY2(!log.exists(), "ein Start ohne Störung schreibt nichts ins Logbuch");
            return;
        }
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList zeilen = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(zeilen.size(), 1);
        const QStringList felder = zeilen.first().split(u'\t');
        QCOMPARE(felder.size(), 7);
        QVERIFY2(QDateTime::fromString(felder[0], Qt::ISODate).isValid(), qPrintable(felder[0]));
        QCOMPARE(felder[3], kennung);
        QCOMPARE(felder[4].toInt(), nummer);
        QCOMPARE(felder[5], datei);
        QVERIFY2(!felder[6].isEmpty(), "die Einzelheit fehlt");
    }

    void berichtsverbindung()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        BerichtsverbindungSetzen();
        QCOMPARE(Berichtsverbindung(), QFileInfo(umgebung.datei()).absoluteFilePath());
        QVERIFY(!Berichtsverbindung().contains(Einstellungen::DatenbankKennwort()));

        Datenbank db = BerichtsdatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender"));
        QVERIFY(a.naechste());
        QVERIFY(a.zahl(QStringLiteral("n")) > 0);
    }

    void starten_data()
    {
        QTest::addColumn<Datenbestand>("bestand");
        QTest::addColumn<bool>("anmeldungGelingt");
        QTest::addColumn<StartErgebnis::Zustand>("zustand");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QStringList>("meldungen");   // "<ordner>" stands for the program folder
        QTest::addColumn<bool>("verknuepfungBeimStart");
        QTest::addColumn<bool>("beendenBestaetigt");
        QTest::addColumn<bool>("anmeldungOK");

        using Z = StartErgebnis::Zustand;
        const QStringList bisAnmeldung{"Hauptfenster", "Hintergrund", "Anmeldung"};
        const QStringList bisVerknuepfung{"Hauptfenster", "Hintergrund", "Verknüpfung"};
        const QString keineVerbindung = QStringLiteral(
            "Information|Die Datenverbindung kann nicht hergestellt werden.\n"
            "Das Programm muss die Verbindung erst aufbauen!");

        // No window may open before the database file is known to exist.
        QTest::newRow("Datenbank fehlt")
            << Datenbestand::DateiFehlt << true << Z::Beendet << QStringList()
            << QStringList{QStringLiteral("Fehler|Die Datenbank wurde nicht gefunden.\n"
                                          "Bitte überprüfen Sie das Installationsverzeichnis.\n"
                                          "Die Datenbank muß sich im Verzeichnis: <ordner>/DB befinden.\n"
                                          "Das Programm kann nicht fortgesetzt werden!")}
            << false << false << false;
        QTest::newRow("Anwender leer")
            << Datenbestand::AnwenderLeer << true << Z::Verknuepfung << bisVerknuepfung
            << QStringList{keineVerbindung + QStringLiteral("\nUrsache: Die Datenbank enthält keinen Anwender.")}
            << true << false << false;
        QTest::newRow("anderes Kennwort")
            << Datenbestand::FalschesKennwort << true << Z::Verknuepfung << bisVerknuepfung
            << QStringList{keineVerbindung
                           + QStringLiteral("\nUrsache: Das eingestellte Datenbankkennwort öffnet diese Datenbank nicht.")}
            << true << false << false;
        // The end is confirmed before the main window closes, so no exit
        // question comes up.
        QTest::newRow("Anmeldung abgebrochen")
            << Datenbestand::Intakt << false << Z::Beendet << bisAnmeldung
            << QStringList{QStringLiteral("Information|Anwender unbekannt!\nProgramm wird beendet.")}
            << false << true << false;
        QTest::newRow("Anmeldung gelungen")
            << Datenbestand::Intakt << true << Z::Angemeldet << bisAnmeldung << QStringList()
            << false << false << true;
    }
    void starten()
    {
        QFETCH(Datenbestand, bestand);
        QFETCH(bool, anmeldungGelingt);
        QFETCH(StartErgebnis::Zustand, zustand);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, verknuepfungBeimStart);
        QFETCH(bool, beendenBestaetigt);
        QFETCH(bool, anmeldungOK);

        // Given a program folder with that database and values left from an
        // earlier run, which the start-up must reset.
        TestUmgebung umgebung(bestand != Datenbestand::DateiFehlt);
        QVERIFY(umgebung.gueltig());
        herrichten(umgebung, bestand);
        const bool dateiDa = bestand != Datenbestand::DateiFehlt;
        if (dateiDa) {
            ModStart::AnmeldungOK = !anmeldungOK;
            ModStart::BeendenBestaetigt = !beendenBestaetigt;
            ModStart::VerknuepfungBeimStart = !verknuepfungBeimStart;
            ModStart::AktuellerAnwender = QStringLiteral("Vorheriger");
        }
        SkriptDialoge dialoge;

        // The program's windows, with the log-in answered by the test.
        QStringList gelaufen;
        QPointer<QMainWindow> haupt;
        StartFenster standard = StandardStartFenster();
        StartFenster fenster;
        fenster.hauptfensterErzeugen = [&] {
            gelaufen << QStringLiteral("Hauptfenster");
            auto f = standard.hauptfensterErzeugen();
            haupt = f.get();
            return f;
        };
        fenster.hintergrundZeigen = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Hintergrund");
            standard.hintergrundZeigen(h);
        };
        fenster.verknuepfungOeffnen = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Verknüpfung");
            standard.verknuepfungOeffnen(h);
        };
        fenster.anmelden = [&](QMainWindow &h) {
            gelaufen << QStringLiteral("Anmeldung");
            // The log-in window is modal above a main window that is shown.
            [&] { QVERIFY(h.isVisible()); }();
            return anmeldungGelingt;
        };

        // When the program starts
        StartErgebnis ergebnis = Starten(fenster);

        // Then
        QCOMPARE(ergebnis.zustand, zustand);
        QCOMPARE(gelaufen, schritte);
        meldungen.replaceInStrings(QStringLiteral("<ordner>"), QDir::toNativeSeparators(umgebung.ordner()));
        QCOMPARE(protokoll(dialoge), meldungen);
        for (const auto &m : dialoge.meldungen)
            QVERIFY2(m.titel.isEmpty(), "jede Meldung trägt den Standardtitel");
        if (dateiDa) {
            QCOMPARE(ModStart::VerknuepfungBeimStart, verknuepfungBeimStart);
            QCOMPARE(ModStart::BeendenBestaetigt, beendenBestaetigt);
            QCOMPARE(ModStart::AnmeldungOK, anmeldungOK);
            QCOMPARE(ModStart::AktuellerAnwender, QString());
        }

        // Every broken database leaves a line for the administrator; a sound
        // one leaves nothing, whether the log-in succeeds or not.
        QCOMPARE(QFile::exists(umgebung.ordner() + QStringLiteral("/Logbuch.txt")), bestand != Datenbestand::Intakt);

        if (zustand == StartErgebnis::Zustand::Beendet) {
            QVERIFY(!ergebnis.hauptfenster);
            QVERIFY(haupt.isNull());
            QVERIFY(!sichtbaresFensterVorhanden());
            return;
        }
        QCOMPARE(ergebnis.hauptfenster.get(), haupt.data());
        QVERIFY(haupt->isVisible());
        QMdiSubWindow *verknuepfung = kindfenster(haupt, QStringLiteral("frmDatenverknuepfung"));
        QCOMPARE(verknuepfung != nullptr, zustand == StartErgebnis::Zustand::Verknuepfung);
        if (verknuepfung)
            QVERIFY(verknuepfung->isVisible());
    }

    // Qt's own dialogs speak German. Kept last: the texts stay installed for
    // the rest of the run.
    void qtTexteDeutsch_data()
    {
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QString>("text");
        QTest::newRow("Abbrechen") << int(QDialogButtonBox::Cancel) << "Abbrechen";
        QTest::newRow("Speichern") << int(QDialogButtonBox::Save) << "Speichern";
        QTest::newRow("Schließen") << int(QDialogButtonBox::Close) << "Schließen";
        QTest::newRow("Ja") << int(QDialogButtonBox::Yes) << "Ja";
        QTest::newRow("Nein") << int(QDialogButtonBox::No) << "Nein";
    }
    void qtTexteDeutsch()
    {
        QFETCH(int, knopf);
        QFETCH(QString, text);
        static const bool geladen = QtUebersetzungLaden(*QCoreApplication::instance());
        QVERIFY2(geladen, "Qts deutsche Texte fehlen (Paket qt6-translations-l10n)");

        QDialogButtonBox knoepfe{QDialogButtonBox::StandardButtons(knopf)};
        QCOMPARE(knoepfe.button(QDialogButtonBox::StandardButton(knopf))->text().remove(QLatin1Char('&')), text);
    }

    void qtDateiauswahlDeutsch()
    {
        QVERIFY(QtUebersetzungLaden(*QCoreApplication::instance()));
        QFileDialog auswahl;
        auswahl.setOption(QFileDialog::DontUseNativeDialog);
        auto *suchenIn = auswahl.findChild<QLabel *>(QStringLiteral("lookInLabel"));
        QVERIFY(suchenIn);
        QCOMPARE(suchenIn->text().remove(QLatin1Char('&')), QStringLiteral("Suchen in:"));
    }
};

QTEST_MAIN(TstStart)
#include "tst_start.moc"
