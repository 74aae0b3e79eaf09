// The link window as the user drives it: what it shows, linking, testing a
// server, unlinking (administrators only), closing; and the start-up that
// opens it when the linked server cannot be reached.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "FormTesthilfe.h"
#include "ModStart.h"
#include "Serverhilfe.h"
#include "SkriptDialoge.h"
#include "StandardFenster.h"
#include "Start.h"
#include "TestUmgebung.h"
#include "Verknuepfung.h"
#include "VerknuepfungDaten.h"
#include "frmDatenverknuepfung.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace {

// Expected start of the error for a closed port and for a database without the data set. Rows
// compare it as a prefix because further lines may follow.
const QString NichtGefunden = QStringLiteral("Auf dem angegebenen Server befindet sich nicht die Serverdatenbank.");
// A user without administrator rights. In aufheben it is stored with password "sb" and the admin
// flag false.
const QString Sachbearbeiter = QStringLiteral("Sachbearbeiter");

// Gives the name that protokoll writes before the bar. Keins, and any value not listed in the
// switch, falls through to "Keins".
QString symbolName(Meldungen::Symbol s)
{
    switch (s) {
    case Meldungen::Symbol::Information: return QStringLiteral("Information");
    case Meldungen::Symbol::Frage: return QStringLiteral("Frage");
    case Meldungen::Symbol::Warnung: return QStringLiteral("Warnung");
    case Meldungen::Symbol::Fehler: return QStringLiteral("Fehler");
    case Meldungen::Symbol::Keins: break;
    }
    return QStringLiteral("Keins");
}

// The recorded messages as "Symbol|Text".
QStringList protokoll(const SkriptDialoge &dialoge)
{
    // Keeps the recorded order, so a test can compare whole sequences such as the question
    // followed by the confirmation.
    QStringList zeilen;
    for (const auto &m : dialoge.meldungen)
        zeilen << symbolName(m.symbol) + QLatin1Char('|') + m.text;
    return zeilen;
}

} // namespace

// m_fenster is a QPointer, so a window deleted on closing leaves it null. verknuepfen relies on
// this with isNull(), and cleanup closes whatever each row left open.
class TstDatenverknuepfung : public QObject, public Bedienung
{
    Q_OBJECT

    QPointer<frmDatenverknuepfung> m_fenster;

    QLineEdit *feld(const QString &name) { return element<QLineEdit>(name); }
    // Index 0 is the read-only box with the local folder and index 1 the one with the stored link;
    // the object names are built as "txtDaten(0)" and "txtDaten(1)".
    QLineEdit *txtDaten(int i) { return feld(QStringLiteral("txtDaten(%1)").arg(i)); }
    QPushButton *knopf(const QString &name) { return element<QPushButton>(name); }
    QComboBox *cmbTLS() { return element<QComboBox>(QStringLiteral("cmbTLS")); }

    // With an MDI area the window is placed inside it and activation is not required, so the
    // result is true. Without an area, the result is what aktivieren reports.
    bool oeffnen(QMdiArea *bereich = nullptr)
    {
        m_fenster = frmDatenverknuepfung::Aufruf(bereich);
        bedienen(m_fenster);
        return bereich || aktivieren(m_fenster);
    }
    // Types the server into the boxes as the user does.
    void serverEintragen(const Serverdaten &s)
    {
        tippen(feld(QStringLiteral("txtHost")), s.host);
        // The port is typed as decimal text, e.g. 5433 becomes "5433".
        tippen(feld(QStringLiteral("txtPort")), QString::number(s.port));
        tippen(feld(QStringLiteral("txtDatenbank")), s.datenbank);
        tippen(feld(QStringLiteral("txtBenutzer")), s.benutzer);
        tippen(feld(QStringLiteral("txtKennwort")), s.kennwort);
        // Picks the entry by its item data (e.g. "prefer" or "verify-full"), not by the shown
        // label. If s.tls is not offered, findData yields -1, which leaves no entry selected.
        cmbTLS()->setCurrentIndex(cmbTLS()->findData(s.tls));
    }

private slots:
    void initTestCase()
    {
        // Stops the whole suite when no test server is configured; every link test needs one.
        QVERIFY2(TestUmgebung::testserver(), "Testserver fehlt (ROLLBOOK_TESTSERVER)");
    }
    void cleanup()
    {
        // Runs after each test function and each data row, so the next row starts without a
        // leftover window.
        QVERIFY(fensterSchliessen(m_fenster));
    }

    void laden_data()
    {
        QTest::addColumn<bool>("verknuepft");
        QTest::addColumn<QString>("angemeldet");
        QTest::newRow("ohne Verknüpfung") << false << QStringLiteral("Administrator");
        QTest::newRow("mit Verknüpfung") << true << QStringLiteral("Administrator");
        // An empty user name stands for the start-up with nobody logged in; only then does the
        // administrator group show (checked below).
        QTest::newRow("beim Start, niemand angemeldet") << true << QString();
    }
    void laden()
    {
        QFETCH(bool, verknuepft);
        QFETCH(QString, angemeldet);
        TestUmgebung umgebung;
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        Serverdaten link;
        if (verknuepft) {
            // The link differs from the test server in host, port and TLS mode, so the boxes can
            // only show these values if they read the stored link. The password goes into the fake
            // keychain, not the file.
            link = *TestUmgebung::testserver();
            link.host = QStringLiteral("daten.example.org");
            link.port = 5433;
            link.tls = QStringLiteral("verify-full");
            Verknuepfung::Speichern(umgebung.datei(), link);
            speicher.merken(link);
        }
        // An empty name means nobody is logged in.
        ModStart::AktuellerAnwender = angemeldet;

        QVERIFY(oeffnen());

        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Datenverknüpfung [Client]"));
        // The local folder ends in "/DB/" and is shown with native separators, so on Windows the
        // slashes become backslashes.
        QCOMPARE(txtDaten(0)->text(), QDir::toNativeSeparators(umgebung.ordner() + QStringLiteral("/DB/")));
        QVERIFY(txtDaten(0)->isReadOnly() && txtDaten(1)->isReadOnly());
        QCOMPARE(txtDaten(1)->text(), verknuepft ? link.alsText() : QString());
        QVERIFY(knopf(QStringLiteral("cmdOK"))->isEnabled());
        // Unlinking is offered only when a link is stored.
        QCOMPARE(knopf(QStringLiteral("cmdAufheben"))->isEnabled(), verknuepft);
        QCOMPARE(element<QGroupBox>(QStringLiteral("fraAdministrator"))->isVisible(), angemeldet.isEmpty());
        QCOMPARE(feld(QStringLiteral("txtKennwort"))->echoMode(), QLineEdit::Password);
        QCOMPARE(feld(QStringLiteral("txtAdminKennwort"))->echoMode(), QLineEdit::Password);
        // The window sets this status text on opening. Loading alone must show no message.
        QCOMPARE(dialoge.statusTexte.value(0), QStringLiteral("Datenverknüpfung herstellen ..."));
        QCOMPARE(dialoge.meldungen.size(), 0);
        if (verknuepft) {
            // The boxes hold the stored link, ready to be corrected.
            QCOMPARE(m_fenster->eingabe().alsText(), link.alsText());
            QCOMPARE(m_fenster->eingabe().kennwort, link.kennwort);
            // "verify-full" appears under its German label in the combo box.
            QCOMPARE(cmbTLS()->currentText(), QStringLiteral("Verschlüsselt, Zertifikat und Servername geprüft"));
        } else {
            // Without a stored link the boxes hold the defaults: port 5432 and TLS mode "prefer".
            QCOMPARE(feld(QStringLiteral("txtPort"))->text(), QStringLiteral("5432"));
            QCOMPARE(cmbTLS()->currentData().toString(), QStringLiteral("prefer"));
        }
    }

    // Another process holds the file: the window says so and cannot link.
    void ladenDateiGesperrt()
    {
        TestUmgebung umgebung;
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        // A link is stored first, so an empty link box below shows that the window could not read
        // the file at all.
        Verknuepfung::Speichern(umgebung.datei(), *TestUmgebung::testserver());
        Datenbank sperre(umgebung.datei(), Einstellungen::DatenbankKennwort());
        // A second connection takes an exclusive transaction. It is held by sperre until the
        // function returns, i.e. through all checks.
        sperre.ausfuehren(QStringLiteral("BEGIN EXCLUSIVE"));

        QVERIFY(oeffnen());

        QCOMPARE(protokoll(dialoge),
                 QStringList{QStringLiteral("Fehler|Die Datenbank ist von einem anderen in Benutzung und kann nicht "
                                            "geöffnet werden!\nBitte schließen Sie die Anwendung und versuchen Sie "
                                            "es erneut!")});
        QVERIFY(!knopf(QStringLiteral("cmdOK"))->isEnabled());
        QCOMPARE(txtDaten(1)->text(), QString());
    }

    void verknuepfen_data()
    {
        QTest::addColumn<QString>("fall");
        // Compared with startsWith, so only the symbol and the start of the first line must match.
        QTest::addColumn<QString>("meldung");   // "Symbol|first line"
        QTest::addColumn<bool>("verknuepft");
        QTest::newRow("Server mit Datenbestand") << QStringLiteral("gut")
                                                 << QStringLiteral("Information|Client-Datenbank aktualisiert.") << true;
        // Port 1 is taken as closed on the test server.
        QTest::newRow("Port geschlossen") << QStringLiteral("port") << QStringLiteral("Fehler|") + NichtGefunden << false;
        QTest::newRow("Datenbank ohne Datenbestand") << QStringLiteral("leer") << QStringLiteral("Fehler|") + NichtGefunden << false;
        QTest::newRow("Kennwort falsch") << QStringLiteral("kennwort")
                                         << QStringLiteral("Fehler|Der Server hat die Anmeldung abgelehnt.") << false;
        // An empty host counts as one unfilled box, hence "1 Feld(er)".
        QTest::newRow("Server nicht angegeben") << QStringLiteral("ohneHost")
                                                << QStringLiteral("Fehler|Sie haben 1 Feld(er) nicht mit Daten gefüllt.")
                                                << false;
    }
    void verknuepfen()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        QFETCH(bool, verknuepft);
        TestUmgebung umgebung;
        // Each row links to a fresh copy of the data set on the server, so a successful link in
        // one row does not affect the next.
        ServerKopie kopie;
        QVERIFY(kopie.gueltig());
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        Serverdaten s = kopie.daten();
        // fall spoils exactly one value of the otherwise valid server data; "gut" leaves it
        // unchanged.
        if (fall == QLatin1String("port"))
            s.port = 1;
        else if (fall == QLatin1String("leer"))
            s.datenbank = QStringLiteral("rollbook");
        else if (fall == QLatin1String("kennwort"))
            s.kennwort += QStringLiteral("x");
        else if (fall == QLatin1String("ohneHost"))
            s.host.clear();
        QVERIFY(oeffnen());

        serverEintragen(s);
        klick(QStringLiteral("cmdOK"));

        const QStringList gezeigt = protokoll(dialoge);
        // Every outcome, success included, shows exactly one message.
        QCOMPARE(gezeigt.size(), 1);
        QVERIFY2(gezeigt.first().startsWith(meldung), qPrintable(gezeigt.first()));
        // On success the window is deleted or hidden; on failure it stays visible.
        QCOMPARE(m_fenster.isNull() || !m_fenster->isVisible(), verknuepft);
        // The three places that hold a link are checked together: the row in the file's table, the
        // password in the keychain, and the engine that DatenbankOeffnen now uses.
        QCOMPARE(gespeicherteVerknuepfungen().size(), verknuepft ? 1 : 0);
        QCOMPARE(speicher.eintraege.size(), verknuepft ? 1 : 0);
        QCOMPARE(DatenbankOeffnen().motor(), verknuepft ? Datenbank::Motor::Server : Datenbank::Motor::Datei);
        if (verknuepft)
            QCOMPARE(GespeicherteVerknuepfung()->alsText(), s.alsText());
    }

    void testen_data()
    {
        QTest::addColumn<bool>("erreichbar");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Server mit Datenbestand") << true << QStringLiteral("Information|Die Serverdatenbank wurde gefunden.");
        // The reason after the first line is not compared here.
        QTest::newRow("Port geschlossen") << false << QStringLiteral("Fehler|") + NichtGefunden;
    }
    void testen()
    {
        QFETCH(bool, erreichbar);
        QFETCH(QString, meldung);
        TestUmgebung umgebung;
        ServerKopie kopie;
        QVERIFY(kopie.gueltig());
        // A user known only to the server copy makes its user count differ from the workstation
        // file's, so the count in the message can only come from the server.
        kopie.ausfuehren(QStringLiteral("INSERT INTO Anwender (Anwender, AdminRechte) VALUES ('Serverkollege', 0)"));
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        Serverdaten s = kopie.daten();
        if (!erreichbar)
            s.port = 1;
        QVERIFY(oeffnen());

        serverEintragen(s);
        klick(QStringLiteral("cmdTesten"));

        // It says what it found and stores nothing.
        const QStringList gezeigt = protokoll(dialoge);
        QCOMPARE(gezeigt.size(), 1);
        QVERIFY2(gezeigt.first().startsWith(meldung), qPrintable(gezeigt.first()));
        // The message must end with the count taken directly from the copy. For a database "x"
        // with 3 users it ends in "Datenbank x: 3 Anwender.".
        if (erreichbar) {
            Datenbank db(kopie.daten());
            Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM Anwender"));
            QVERIFY(a.naechste());
            QVERIFY2(gezeigt.first().endsWith(QStringLiteral("Datenbank %1: %2 Anwender.")
                                                  .arg(s.datenbank)
                                                  .arg(a.zahl(QStringLiteral("n")))),
                     qPrintable(gezeigt.first()));
        }
        // Testing stores nothing: no row in the file, no keychain entry, an empty link box, and
        // the window stays open.
        QVERIFY(gespeicherteVerknuepfungen().isEmpty());
        QVERIFY(speicher.eintraege.isEmpty());
        QCOMPARE(txtDaten(1)->text(), QString());
        QVERIFY(m_fenster->isVisible());
    }

    void aufheben_data()
    {
        // An empty name also sets VerknuepfungBeimStart in aufheben, which shows the administrator
        // boxes.
        QTest::addColumn<QString>("angemeldet");   // empty: nobody, as at the start-up
        QTest::addColumn<QString>("name");         // typed into txtAdminName
        QTest::addColumn<QString>("kennwort");     // typed into txtAdminKennwort
        // Queued as the answer to the question. Rows that never reach the question leave it
        // unused.
        QTest::addColumn<bool>("antwort");         // to the question
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("aufgehoben");

        const QString frage = QStringLiteral("Frage|Soll die Verknüpfung mit dem Server aufgehoben werden?\n"
                                             "Das Programm arbeitet danach mit den Daten der lokalen Datenbank.");
        const QString erledigt = QStringLiteral("Information|Die Verknüpfung wurde aufgehoben.\n"
                                                "Das Programm arbeitet wieder mit der lokalen Datenbank.");
        const QString nurAdmin = QStringLiteral("Nur ein Administrator darf die Verknüpfung aufheben.");
        const QString abgelehnt = QStringLiteral("Fehler|Name oder Kennwort ist falsch, oder der Anwender ist kein "
                                                 "Administrator.\n") + nurAdmin;

        // The lower-case name still counts as the administrator in this row.
        QTest::newRow("Administrator angemeldet") << QStringLiteral("administrator") << QString() << QString() << true
                                                  << QStringList{frage, erledigt} << true;
        QTest::newRow("Frage verneint") << QStringLiteral("Administrator") << QString() << QString() << false
                                        << QStringList{frage} << false;
        // A clerk who is logged in gets the refusal at once, without the question.
        QTest::newRow("Sachbearbeiter angemeldet") << Sachbearbeiter << QString() << QString() << true
                                                   << QStringList{QStringLiteral("Fehler|") + nurAdmin} << false;
        // When unlinking at start-up, the confirmation gains a request to restart.
        QTest::newRow("beim Start: Administrator")
            << QString() << QStringLiteral("Administrator") << TestUmgebung::AdminKennwort << true
            << QStringList{frage, erledigt + QStringLiteral("\nBitte starten Sie das Programm neu ...")} << true;
        // A wrong password and missing rights produce the same combined refusal, before any
        // question.
        QTest::newRow("beim Start: Kennwort falsch") << QString() << QStringLiteral("Administrator")
                                                     << QStringLiteral("falsch") << true << QStringList{abgelehnt}
                                                     << false;
        QTest::newRow("beim Start: ohne Adminrechte") << QString() << Sachbearbeiter << QStringLiteral("sb") << true
                                                      << QStringList{abgelehnt} << false;
        // With both boxes empty only a prompt appears, and nothing is checked.
        QTest::newRow("beim Start: ohne Angaben")
            << QString() << QString() << QString() << true
            << QStringList{QStringLiteral("Information|Bitte geben Sie Name und Kennwort eines Administrators ein.")}
            << false;
    }
    void aufheben()
    {
        QFETCH(QString, angemeldet);
        QFETCH(QString, name);
        QFETCH(QString, kennwort);
        QFETCH(bool, antwort);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, aufgehoben);
        TestUmgebung umgebung;
        ServerKopie kopie;
        QVERIFY(kopie.gueltig());
        ServerSpeicherAttrappe speicher;
        // The clerk exists in the local file and on the server.
        QVERIFY(AnwenderSpeichern(Sachbearbeiter, QStringLiteral("sb"), false));
        SkriptDialoge dialoge;
        // Linking switches DatenbankOeffnen to the server, so the next AnwenderSpeichern writes
        // the clerk into the server copy.
        QVERIFY(DatenTabellenVerknuepfen(kopie.daten()));
        QVERIFY(AnwenderSpeichern(Sachbearbeiter, QStringLiteral("sb"), false));
        ModStart::AktuellerAnwender = angemeldet;
        // Nobody logged in is treated as the start-up, which makes the administrator boxes appear.
        ModStart::VerknuepfungBeimStart = angemeldet.isEmpty();
        QVERIFY(oeffnen());
        // Queued after opening, because loading must show no dialogs; the answer is consumed when
        // cmdAufheben asks.
        dialoge.antworten.enqueue(antwort);

        // Only at start-up is the administrator identified by the typed name and password;
        // otherwise the logged-in user decides.
        if (angemeldet.isEmpty()) {
            tippen(feld(QStringLiteral("txtAdminName")), name);
            tippen(feld(QStringLiteral("txtAdminKennwort")), kennwort);
        }
        klick(QStringLiteral("cmdAufheben"));

        QCOMPARE(protokoll(dialoge), meldungen);
        // On success the link, the keychain entry and the link box are all gone, the engine goes
        // back to the file, and the button is disabled. On refusal all of these stay as they were.
        QCOMPARE(!GespeicherteVerknuepfung().has_value(), aufgehoben);
        QCOMPARE(speicher.eintraege.isEmpty(), aufgehoben);
        QCOMPARE(DatenbankOeffnen().motor(), aufgehoben ? Datenbank::Motor::Datei : Datenbank::Motor::Server);
        QCOMPARE(txtDaten(1)->text().isEmpty(), aufgehoben);
        QCOMPARE(knopf(QStringLiteral("cmdAufheben"))->isEnabled(), !aufgehoben);
    }

    // Opened by the start-up and closed with a link in place, the window
    // asks for a restart: once, also inside the main window's inner area.
    void schliessen_data()
    {
        QTest::addColumn<bool>("beimStart");
        QTest::addColumn<bool>("verknuepft");
        QTest::addColumn<bool>("imHauptbereich");
        QTest::newRow("beim Start, verknüpft") << true << true << false;
        QTest::newRow("beim Start, verknüpft, im Hauptbereich") << true << true << true;
        QTest::newRow("beim Start, ohne Verknüpfung") << true << false << false;
        QTest::newRow("später, verknüpft") << false << true << true;
    }
    void schliessen()
    {
        QFETCH(bool, beimStart);
        QFETCH(bool, verknuepft);
        QFETCH(bool, imHauptbereich);
        TestUmgebung umgebung;
        ServerSpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        if (verknuepft)
            Verknuepfung::Speichern(umgebung.datei(), *TestUmgebung::testserver());
        ModStart::VerknuepfungBeimStart = beimStart;
        // The area lives on the stack and is shown only for the rows where the window is opened
        // inside it.
        QMdiArea bereich;
        if (imHauptbereich)
            bereich.show();
        QVERIFY(oeffnen(imHauptbereich ? &bereich : nullptr));

        // The window is closed through its subwindow first, then closed again directly. The
        // restart request must still appear only once.
        if (imHauptbereich)
            bereich.closeAllSubWindows();
        QVERIFY(fensterSchliessen(m_fenster));

        // The restart request appears only when the window was opened by the start-up and a link
        // is stored.
        QCOMPARE(protokoll(dialoge), beimStart && verknuepft
                                         ? QStringList{QStringLiteral("Information|Bitte starten Sie das Programm neu ...")}
                                         : QStringList());
        // Closing always leaves a single space as the last status text.
        QCOMPARE(dialoge.statusTexte.last(), QStringLiteral(" "));
    }

    // The linked server is gone at start: the start-up says so and opens
    // the link window inside the main window with the stored link in it.
    void startOhneServer()
    {
        TestUmgebung umgebung;
        ServerSpeicherAttrappe speicher;
        Serverdaten weg = *TestUmgebung::testserver();
        // Port 1 makes the stored link unreachable.
        weg.port = 1;
        Verknuepfung::Speichern(umgebung.datei(), weg);
        speicher.merken(weg);
        // Vergessen drops the link already read, and ServerKennwortquelleEinrichten makes the
        // keychain the password source, as in a new run.
        Verknuepfung::Vergessen();
        ServerKennwortquelleEinrichten();
        SkriptDialoge dialoge;

        StartErgebnis ergebnis = Starten(StandardStartFenster());
        // The password source is reset right after the start-up, before a failing check could
        // return from the function.
        Verknuepfung::KennwortquelleSetzen({});

        QCOMPARE(ergebnis.zustand, StartErgebnis::Zustand::Verknuepfung);
        QVERIFY(ModStart::VerknuepfungBeimStart);
        QVERIFY(protokoll(dialoge).value(0).startsWith(QStringLiteral(
            "Information|Die Datenverbindung kann nicht hergestellt werden.\nDas Programm muss die Verbindung erst "
            "aufbauen!")));
        // The main window's central widget must be the MDI area, and the link window must sit in
        // one of its subwindows.
        auto *bereich = qobject_cast<QMdiArea *>(ergebnis.hauptfenster->centralWidget());
        QVERIFY(bereich);
        m_fenster = frmDatenverknuepfung::offenesFenster();
        QVERIFY(m_fenster);
        QVERIFY(bereich->subWindowList().contains(qobject_cast<QMdiSubWindow *>(m_fenster->parentWidget())));
        bedienen(m_fenster);
        QCOMPARE(txtDaten(1)->text(), weg.alsText());
        QCOMPARE(m_fenster->eingabe().alsText(), weg.alsText());
        // The password box is filled from the keychain, since the file holds no password.
        QCOMPARE(m_fenster->eingabe().kennwort, weg.kennwort);
        QVERIFY(element<QGroupBox>(QStringLiteral("fraAdministrator"))->isVisible());

        QVERIFY(fensterSchliessen(m_fenster));
        // Set before the main window is released with reset().
        ModStart::BeendenBestaetigt = true;
        ergebnis.hauptfenster.reset();
    }
};

// QTEST_MAIN creates a GUI application because these tests open windows.
QTEST_MAIN(TstDatenverknuepfung)
#include "tst_datenverknuepfung.moc"
