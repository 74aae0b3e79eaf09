// The update window: reading a chosen bank-code file into the directory,
// and fetching the file from a web server (a small one inside the test).
#include "Abfrage.h"
#include "BlzDownload.h"
#include "BlzImport.h"
#include "Datenbank.h"
#include "Einstellungen.h"
#include "FormTesthilfe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmUpdate.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

namespace {

// Answers every request with one fixed HTTP response, then closes.
class KleinerServer : public QTcpServer
{
public:
    // Sent unchanged as the reply to every request; the test sets it before any request arrives.
    QByteArray antwort;
    // The path of each request in order of arrival; download checks that exactly one path was
    // requested.
    QByteArrayList pfade;

    KleinerServer()
    {
        // Handles every pending connection, since one newConnection signal may stand for several.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray anfrage = s->readAll();
                    // The request line reads "METHOD path version", so the second space-separated
                    // word is the path. If the request has fewer words, an empty array is
                    // recorded.
                    pfade << anfrage.split(' ').value(1);
                    s->write(antwort);
                    // Closing after the reply ends the body for httpOhneLaenge responses, which
                    // have no length.
                    s->disconnectFromHost();
                });
                // Each socket deletes itself once the peer or the server has disconnected.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        // Port 0 is the default, so the system picks a free port; adresse reads it back through
        // serverPort.
        listen(QHostAddress::LocalHost);
    }
    QString adresse() const
    {
        // The path here is the one that download expects to find in pfade.
        return QStringLiteral("http://127.0.0.1:%1/wp-content/uploads/BLZ/BLZ.csv").arg(serverPort());
    }
};

// A negative laengeAngabe announces the body's true size. Any other value announces that number
// instead: "abgebrochen" announces Datei.size() but sends 40 bytes, and "angekündigt zu groß"
// announces 40 * 1024 * 1024 = 41943040 bytes.
QByteArray http(const QByteArray &status, const QByteArray &inhalt, qsizetype laengeAngabe = -1)
{
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/csv\r\nContent-Length: "
           + QByteArray::number(laengeAngabe < 0 ? inhalt.size() : laengeAngabe) + "\r\nConnection: close\r\n\r\n"
           + inhalt;
}

// A response without Content-Length: the body ends when the server closes.
QByteArray httpOhneLaenge(const QByteArray &inhalt)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nConnection: close\r\n\r\n" + inhalt;
}

// Announces a file within every limit, then sends one byte every 50 ms and
// never finishes: no stall, no size ever reached.
class TroepfelServer : public QTcpServer
{
public:
    // Counts the single bytes sent after the header. downloadFristAbgelaufen uses it to prove the
    // server was still active.
    int gesendet = 0;

    TroepfelServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    s->readAll();
                    // 100000 bytes sent at one byte per 50 ms, 20 per second, would take 5000
                    // seconds. The announced size is never reached within the test.
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Length: 100000\r\n\r\n");
                    // The timer belongs to the socket, so it stops and is deleted together with
                    // it.
                    auto *uhr = new QTimer(s);
                    connect(uhr, &QTimer::timeout, s, [this, s] {
                        s->write("x");
                        ++gesendet;
                    });
                    uhr->start(50);
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost);
    }
};

// A header and two banks, each line ending in CR LF. einlesen expects exactly these two banks in
// the table after a successful import.
const QByteArray Datei = "BLZ;Name;plz;Ort;BIC;PAN\r\n"
                         "10000000;Bundesbank;10591;Berlin;MARKDEF1100;20100\r\n"
                         "70150000;Stadtsparkasse M\xfcnchen;80791;M\xfcnchen;SSKMDEMMXXX;70150\r\n";

} // namespace

// Test class for the update window. init clears the stored download address and opens the window
// on its own; einlesen reopens it inside an MDI area. Tests answer the window's dialogs by
// queueing answers and inputs in the scripted dialogs and point the download at local servers
// through the settings.
class TstFrmUpdate : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Only set by imHauptbereichOeffnen. cleanup closes the window before releasing the area.
    std::unique_ptr<QMdiArea> m_bereich;
    frmUpdate *m_fenster = nullptr;

    // Opens the window afresh inside a main area, as the program does.
    bool imHauptbereichOeffnen()
    {
        if (!fensterSchliessen(m_fenster))
            return false;
        m_bereich = std::make_unique<QMdiArea>();
        m_bereich->show();
        m_fenster = frmUpdate::Aufruf(m_bereich.get());
        return aktivieren(m_fenster) && m_bereich->subWindowList().size() == 1;
    }

    // The file that a download replaces, inside the test environment's folder.
    QString ziel() const { return QDir(m_umgebung->ordner()).filePath(QStringLiteral("BLZ.csv")); }
    QPushButton *knopf(const QString &name) { return m_fenster->findChild<QPushButton *>(name); }
    QProgressBar *pBar() { return m_fenster->findChild<QProgressBar *>(QStringLiteral("pBar")); }
    // During a download the current page is "pWarten"; otherwise it is the progress bar.
    QWidget *sichtbareAnzeige() { return m_fenster->findChild<QStackedWidget *>()->currentWidget(); }
    BlzDownload *inet() { return m_fenster->findChild<BlzDownload *>(QStringLiteral("Inet")); }
    // Writes a known marker, so a test can see whether a failed download left the earlier file
    // alone.
    void alteDateiAnlegen()
    {
        QFile alt(ziel());
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alte Datei");
    }

    static QStringList banken()
    {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT BLZ, Name FROM BLZ ORDER BY BLZID"));
        QStringList ergebnis;
        while (a.naechste())
            ergebnis << a.text(QStringLiteral("BLZ")) + u'|' + a.text(QStringLiteral("Name"));
        return ergebnis;
    }
    // A file that cannot be opened reads as "<fehlt>". A missing file then never matches an
    // expected content.
    static QByteArray inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        // Clears the stored address before the window opens. A test that does not set one makes
        // the window ask for an address, as adresseErfragen expects.
        Einstellungen::Schreiben(BlzDownloadSchluessel, QString());
        m_fenster = frmUpdate::Aufruf();
        QVERIFY(aktivieren(m_fenster));
    }
    // Closes whatever update window is still open; success in einlesen may already have closed it.
    void cleanup()
    {
        QVERIFY(fensterSchliessen(frmUpdate::offenesFenster()));
        m_bereich.reset();
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void einlesen_data()
    {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("gute Datei") << Datei << true << QStringLiteral("Bankleitzahlen erfolgreich installiert!");
        QTest::newRow("zu viele Werte")
            << Datei + "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050;x\r\n" << false
            << QStringLiteral("Bankleitzahlen konnten nicht installiert werden!\n"
                              "Zeile 4 hat 7 Werte; eine Bankleitzahl hat höchstens 6 (BLZ;Name;PLZ;Ort;BIC;PAN).");
        QTest::newRow("leere Datei") << QByteArray() << false
                                     << QStringLiteral("Bankleitzahlen konnten nicht installiert werden!\n"
                                                       "Die Datei ist leer.");
    }
    // The file chosen in the dialog is read in; success closes the window
    // and its frame in the main area, failure keeps both and the former
    // directory.
    void einlesen()
    {
        QFETCH(QByteArray, datei);
        QFETCH(bool, ok);
        QFETCH(QString, meldung);
        QVERIFY(imHauptbereichOeffnen());
        const QString pfad = QDir(m_umgebung->ordner()).filePath(QStringLiteral("Neu.csv"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(datei);
        f.close();
        const QStringList vorher = banken();

        // The queued path answers the file dialog that the button opens.
        m_dialoge->eingaben.enqueue(pfad);
        QTest::mouseClick(knopf(QStringLiteral("cmdOK")), Qt::LeftButton);

        QCOMPARE(m_dialoge->letzterText(), meldung);
        QCOMPARE(m_dialoge->meldungen.last().symbol, ok ? Meldungen::Symbol::Information : Meldungen::Symbol::Fehler);
        // Zero means every busy cursor set during the import was removed again, whether the import
        // succeeded or failed.
        QCOMPARE(m_dialoge->sanduhrTiefe, 0);
        if (ok) {
            QCOMPARE(banken(), (QStringList{QStringLiteral("10000000|Bundesbank"),
                                            QStringLiteral("70150000|Stadtsparkasse München")}));
            // Closing happens after the message, so the test waits until both the window and its
            // frame are gone.
            QTRY_VERIFY(!frmUpdate::offenesFenster());
            QTRY_COMPARE(m_bereich->subWindowList().size(), 0);
        } else {
            QCOMPARE(banken(), vorher);
            QVERIFY(frmUpdate::offenesFenster());
            QCOMPARE(m_bereich->subWindowList().size(), 1);
            QCOMPARE(m_bereich->subWindowList().first()->widget(), m_fenster);
        }
    }

    // Before any import the bar shows how many banks the directory holds.
    void zeigtBestandBeimOeffnen_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::newRow("leer") << 0;
        QTest::newRow("zwei") << 2;
        // A count above the number of rows expected in one file; the bar must still show the real
        // count.
        QTest::newRow("mehr als eine Bundesbankdatei") << BlzErwarteteZeilen + 7;
    }
    void zeigtBestandBeimOeffnen()
    {
        QFETCH(int, anzahl);
        QVERIFY(fensterSchliessen(m_fenster));
        {
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(QStringLiteral("DELETE FROM BLZ"));
            // The recursive query yields i = 1 up to the limit and inserts codes 10000001 onward
            // with names "Bank 1" and so on. For 2 it inserts 10000001 and 10000002.
            db.ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                         "INSERT INTO BLZ (BLZ, Name) SELECT 10000000 + i, 'Bank ' || i FROM n")
                              .arg(anzahl));
            // For 0 the anchor row i = 1 is still produced, because the limit only stops the
            // recursion. The single inserted row is therefore deleted again.
            if (anzahl == 0)
                db.ausfuehren(QStringLiteral("DELETE FROM BLZ"));
        }
        m_fenster = frmUpdate::Aufruf();
        QVERIFY(aktivieren(m_fenster));
        // The bar's value and its text both report the current number of rows when the window
        // opens.
        QCOMPARE(pBar()->value(), anzahl);
        QCOMPARE(pBar()->text(), QStringLiteral("Datensätze: %1").arg(anzahl));
    }

    void einlesenAbgebrochen()
    {
        const QStringList vorher = banken();
        // No path is queued, so the file dialog returns no file.
        QTest::mouseClick(knopf(QStringLiteral("cmdOK")), Qt::LeftButton);   // the dialog is cancelled
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QCOMPARE(banken(), vorher);
    }

    void fortschrittLaeuftMit()
    {
        const QString pfad = QDir(m_umgebung->ordner()).filePath(QStringLiteral("Neu.csv"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Datei);
        f.close();
        m_dialoge->eingaben.enqueue(pfad);
        // The spy records every value the bar takes while the file is read in.
        QPointer<QProgressBar> bar = pBar();
        QSignalSpy werte(bar.data(), &QProgressBar::valueChanged);
        QTest::mouseClick(knopf(QStringLiteral("cmdOK")), Qt::LeftButton);
        // For this three-line file, the first value reported is 1 and the last is 3.
        QCOMPARE(werte.first().first().toInt(), 1);
        QCOMPARE(werte.last().first().toInt(), 3);
    }

    void download_data()
    {
        QTest::addColumn<QString>("adresse");   // "server" for the test's own server
        QTest::addColumn<QByteArray>("antwort");
        QTest::addColumn<qint64>("hoechstgroesse");   // 0: the program's own limit
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("grund");

        QTest::newRow("geladen") << QStringLiteral("server") << http("200 OK", Datei) << qint64(0) << true << QString();
        QTest::newRow("nicht gefunden")
            << QStringLiteral("server") << http("404 Not Found", "<html>weg</html>") << qint64(0) << false
            << QStringLiteral("Die Datei wurde auf dem Server nicht gefunden (HTTP 404).");
        // The connection ends before the announced length arrived.
        QTest::newRow("abgebrochen") << QStringLiteral("server") << http("200 OK", Datei.left(40), Datei.size())
                                     << qint64(0) << false
                                     << QStringLiteral("Der Server 127.0.0.1 hat die Verbindung vorzeitig beendet.");
        QTest::newRow("leer") << QStringLiteral("server") << http("200 OK", QByteArray()) << qint64(0) << false
                              << QStringLiteral("Der Server hat eine leere Datei geliefert.");
        // Port 1 on the local machine; the expected message is that the server refused the
        // connection.
        QTest::newRow("nicht erreichbar") << QStringLiteral("http://127.0.0.1:1/BLZ.csv") << QByteArray() << qint64(0)
                                          << false << QStringLiteral("Der Server 127.0.0.1 hat die Verbindung abgelehnt.");
        // A length above the program's limit is refused as soon as it is
        // announced, before the body (here far shorter) has arrived.
        QTest::newRow("angekündigt zu groß")
            << QStringLiteral("server") << http("200 OK", Datei, 40 * 1024 * 1024) << qint64(0) << false
            << QStringLiteral("Der Server kündigt eine Datei von 40,0 MB an; eine Bankleitzahlendatei hat höchstens "
                              "32,0 MB. Die Übertragung wurde abgebrochen.");
        // A limit exactly as large as the announced length is still accepted.
        QTest::newRow("angekündigt genau die Grenze")
            << QStringLiteral("server") << http("200 OK", Datei) << qint64(Datei.size()) << true << QString();
        // Without an announced length the bytes received are counted.
        QTest::newRow("ohne Angabe genau die Grenze")
            << QStringLiteral("server") << httpOhneLaenge(Datei) << qint64(Datei.size()) << true << QString();
        // One byte below the file's size, the body exceeds the limit. The message formats the
        // limit in German with one decimal.
        QTest::newRow("ohne Angabe ein Byte zu viel")
            << QStringLiteral("server") << httpOhneLaenge(Datei) << qint64(Datei.size() - 1) << false
            << QStringLiteral("Der Server liefert mehr als %1; eine Bankleitzahlendatei ist nicht so groß. "
                              "Die Übertragung wurde abgebrochen.")
                   .arg(QLocale(QLocale::German).formattedDataSize(Datei.size() - 1, 1,
                                                                   QLocale::DataSizeTraditionalFormat));
        // More than 3 MiB of body against a 1 MiB limit; the message states the limit as "1,0 MB".
        QTest::newRow("ohne Angabe viel zu groß")
            << QStringLiteral("server") << httpOhneLaenge(Datei + QByteArray(3 * 1024 * 1024, 'x')) << qint64(1024 * 1024)
            << false
            << QStringLiteral("Der Server liefert mehr als 1,0 MB; eine Bankleitzahlendatei ist nicht so groß. "
                              "Die Übertragung wurde abgebrochen.");
    }
    // Only a complete transfer replaces BLZ.csv; any failure says so and
    // leaves the earlier file as it was.
    void download()
    {
        QFETCH(QString, adresse);
        QFETCH(QByteArray, antwort);
        QFETCH(qint64, hoechstgroesse);
        QFETCH(bool, ok);
        QFETCH(QString, grund);
        KleinerServer server;
        server.antwort = antwort;
        Einstellungen::Schreiben(BlzDownloadSchluessel, adresse == QLatin1String("server") ? server.adresse() : adresse);
        // Only rows with a positive limit override the program's own limit.
        if (hoechstgroesse > 0)
            inet()->setHoechstgroesse(hoechstgroesse);
        alteDateiAnlegen();

        // downloadBeendet carries whether the transfer succeeded; the test reads it from the first
        // emission.
        QSignalSpy beendet(m_fenster, &frmUpdate::downloadBeendet);
        // Answers yes to the confirmation question, which is always the first message.
        m_dialoge->antworten.enqueue(true);
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Aktuelle Bankleitzahlen herunterladen?"));
        // While loading, the waiting page is shown and the download button is disabled, so a
        // second transfer cannot start.
        QVERIFY(m_fenster->laedt());
        QCOMPARE(sichtbareAnzeige()->objectName(), QStringLiteral("pWarten"));
        QVERIFY(!knopf(QStringLiteral("Command1"))->isEnabled());

        // Waits up to 20 seconds for the transfer to end either way.
        QVERIFY(beendet.wait(20000));
        QCOMPARE(beendet.first().first().toBool(), ok);
        // Afterwards the bar is the current page again and the button is enabled, on success and
        // on failure.
        QCOMPARE(sichtbareAnzeige(), pBar());
        QVERIFY(knopf(QStringLiteral("Command1"))->isEnabled());
        if (ok) {
            QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Datei wurde erfolgreich geladen\n"
                                                              "und in das Verzeichnis: %1 kopiert")
                                                   .arg(QDir::toNativeSeparators(m_umgebung->ordner())));
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
            QCOMPARE(inhalt(ziel()), Datei);
            // Exactly one request reached the server, for the path in the stored address.
            QCOMPARE(server.pfade, QByteArrayList{"/wp-content/uploads/BLZ/BLZ.csv"});
        } else {
            QCOMPARE(m_dialoge->letzterText(),
                     QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n") + grund);
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
            // On any failure the earlier file keeps its marker content.
            QCOMPARE(inhalt(ziel()), QByteArray("alte Datei"));
        }
        // No temporary file is left behind.
        QCOMPARE(QDir(m_umgebung->ordner()).entryList(QDir::Files), QStringList{QStringLiteral("BLZ.csv")});
    }

    // A server that keeps sending a byte now and then never stalls long
    // enough for the stall timeout; the deadline ends the transfer.
    void downloadFristAbgelaufen()
    {
        // Starts dribbling a byte every 50 ms as soon as the request arrives.
        TroepfelServer server;
        Einstellungen::Schreiben(BlzDownloadSchluessel,
                                 QStringLiteral("http://127.0.0.1:%1/BLZ.csv").arg(server.serverPort()));
        // A 1000 ms deadline for the whole transfer, far below the 20-second wait.
        inet()->setFrist(std::chrono::milliseconds(1000));
        alteDateiAnlegen();
        QSignalSpy beendet(m_fenster, &frmUpdate::downloadBeendet);
        m_dialoge->antworten.enqueue(true);
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);

        QVERIFY(beendet.wait(20000));
        QCOMPARE(beendet.first().first().toBool(), false);
        // More than two bytes sent shows that the server was still active, so the deadline and not
        // a stall ended the transfer. At 50 ms per byte, one second allows about 20.
        QVERIFY2(server.gesendet > 2, "the server was still sending when the transfer ended");
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n"
                                "Der Server 127.0.0.1 hat die Datei nicht innerhalb von 1 Sekunde geliefert; "
                                "die Übertragung wurde abgebrochen."));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY(!m_fenster->laedt());
        QVERIFY(knopf(QStringLiteral("Command1"))->isEnabled());
        // The earlier file is kept and no partial file remains.
        QCOMPARE(inhalt(ziel()), QByteArray("alte Datei"));
        QCOMPARE(QDir(m_umgebung->ordner()).entryList(QDir::Files), QStringList{QStringLiteral("BLZ.csv")});
    }

    // Addresses the program does not fetch from: nothing starts, the reason is shown.
    void downloadVerweigert_data()
    {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<QString>("grund");
        QTest::newRow("unverschlüsselt")
            << QStringLiteral("http://bank.example.org/wp-content/uploads/BLZ/BLZ.csv")
            << QStringLiteral("Die Bankleitzahlen werden nur über eine verschlüsselte Verbindung (https) geladen; "
                              "die eingestellte Adresse „http://bank.example.org/wp-content/uploads/BLZ/BLZ.csv“ ist keine.");
        QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/BLZ.csv")
                             << QStringLiteral("Die Bankleitzahlen werden nur über eine verschlüsselte Verbindung "
                                               "(https) geladen; die eingestellte Adresse „ftp://127.0.0.1/BLZ.csv“ ist keine.");
    }
    // Refused addresses start nothing: no transfer is running and the bar stays on screen.
    void downloadVerweigert()
    {
        QFETCH(QString, adresse);
        QFETCH(QString, grund);
        Einstellungen::Schreiben(BlzDownloadSchluessel, adresse);
        m_dialoge->antworten.enqueue(true);
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!m_fenster->laedt());
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n") + grund);
        QCOMPARE(sichtbareAnzeige(), pBar());
        // This test writes no earlier file, so the target must not exist at all afterwards.
        QVERIFY(!QFile::exists(ziel()));
    }

    // Without an address the window asks for one: only one the download
    // accepts is kept and fetched from; an empty or cancelled answer fetches
    // nothing and keeps nothing.
    void adresseErfragen_data()
    {
        QTest::addColumn<bool>("antwortet");
        QTest::addColumn<QString>("eingabe");   // "server" for the test's own server
        QTest::addColumn<bool>("behalten");
        QTest::addColumn<QString>("meldung");   // the last message; "" when the input box is the last

        QTest::newRow("abgebrochen") << false << QString() << false << QString();
        // Blanks alone count as no address, as does the scheme on its own in the next row. In both
        // cases the input box is the last message.
        QTest::newRow("leer") << true << QStringLiteral("  ") << false << QString();
        QTest::newRow("nur der Anfang") << true << QStringLiteral("https://") << false << QString();
        QTest::newRow("unverschlüsselt")
            << true << QStringLiteral("http://bank.example.org/BLZ.csv") << false
            << QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n"
                              "Die Bankleitzahlen werden nur über eine verschlüsselte Verbindung (https) geladen; "
                              "die eingestellte Adresse „http://bank.example.org/BLZ.csv“ ist keine.");
        // The space makes the address invalid, which is reported instead of a connection attempt.
        QTest::newRow("ungültig") << true << QStringLiteral("https:// bank") << false
                                  << QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n"
                                                    "Die Adresse „https:// bank“ ist ungültig.");
        // Accepted and kept; the download then runs and fails at the server.
        QTest::newRow("https") << true << QStringLiteral("https://127.0.0.1:1/BLZ.csv") << true
                               << QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!\n"
                                                 "Der Server 127.0.0.1 hat die Verbindung abgelehnt.");
        QTest::newRow("geladen") << true << QStringLiteral("server") << true
                                 << QStringLiteral("Datei wurde erfolgreich geladen\n"
                                                   "und in das Verzeichnis: %1 kopiert");
    }
    void adresseErfragen()
    {
        QFETCH(bool, antwortet);
        QFETCH(QString, eingabe);
        QFETCH(bool, behalten);
        QFETCH(QString, meldung);
        KleinerServer server;
        server.antwort = http("200 OK", Datei);
        // The server's port is only known at run time, so "server" is replaced here.
        if (eingabe == QLatin1String("server"))
            eingabe = server.adresse();
        // The success message names the test folder, filled in with native separators.
        if (meldung.contains(QLatin1String("%1")))
            meldung = meldung.arg(QDir::toNativeSeparators(m_umgebung->ordner()));

        QSignalSpy beendet(m_fenster, &frmUpdate::downloadBeendet);
        m_dialoge->antworten.enqueue(true);
        // Without a queued input the input box counts as cancelled.
        if (antwortet)
            m_dialoge->eingaben.enqueue(eingabe);
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);

        QVERIFY(m_dialoge->meldungen.size() >= 2);
        // Message 0 is the confirmation question and message 1 is the input box, which carries no
        // symbol.
        QCOMPARE(m_dialoge->meldungen.at(1).symbol, Meldungen::Symbol::Keins);   // the input box
        QVERIFY2(m_dialoge->meldungen.at(1).text.contains(QStringLiteral("Adresse der Bankleitzahlendatei")),
                 qPrintable(m_dialoge->meldungen.at(1).text));
        // The input box must not show the name of the settings key.
        QVERIFY(!m_dialoge->meldungen.at(1).text.contains(BlzDownloadSchluessel));
        // The setting holds the input only when it was accepted; otherwise it is still empty.
        QCOMPARE(Einstellungen::Lesen(BlzDownloadSchluessel).toString(), behalten ? eingabe : QString());
        if (behalten) {
            QVERIFY(beendet.wait(20000));
        } else {
            QVERIFY(!m_fenster->laedt());
            // A rejected address must not connect to the test server, checked over 100 ms.
            QVERIFY(!server.waitForNewConnection(100));
        }
        // Two messages when the input box is last; three when an error or success message follows
        // it.
        QCOMPARE(m_dialoge->meldungen.size(), meldung.isEmpty() ? 2 : 3);
        if (!meldung.isEmpty())
            QCOMPARE(m_dialoge->letzterText(), meldung);
        // Only the "geladen" row writes BLZ.csv.
        QCOMPARE(QFile::exists(ziel()), eingabe == server.adresse());

        // A kept address is used next time without asking again.
        if (behalten) {
            // A second click with the address kept records only the confirmation question and
            // starts loading at once.
            m_dialoge->meldungen.clear();
            m_dialoge->antworten.enqueue(true);
            QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);
            QVERIFY(m_dialoge->eingaben.isEmpty());
            QCOMPARE(m_dialoge->meldungen.size(), 1);
            QVERIFY(m_fenster->laedt());
            QVERIFY(beendet.wait(20000));
        }
    }

    // No answer is queued, so the question counts as answered with No.
    void downloadNichtGewollt()
    {
        KleinerServer server;
        Einstellungen::Schreiben(BlzDownloadSchluessel, server.adresse());
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);   // answered No
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(!m_fenster->laedt());
        // No connection arrives within 200 ms, so no request was sent.
        QVERIFY(!server.waitForNewConnection(200));
    }

    // Closing the window while the server has not answered yet ends the
    // transfer quietly; the earlier file stays.
    void schliessenWaehrendDesDownloads()
    {
        // A server that accepts the connection but never answers keeps the transfer waiting.
        QTcpServer stumm;   // accepts, never answers
        QVERIFY(stumm.listen(QHostAddress::LocalHost));
        Einstellungen::Schreiben(BlzDownloadSchluessel,
                                 QStringLiteral("http://127.0.0.1:%1/BLZ.csv").arg(stumm.serverPort()));
        alteDateiAnlegen();
        m_dialoge->antworten.enqueue(true);
        QTest::mouseClick(knopf(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(m_fenster->laedt());
        // Waits until the window's request has connected, so the transfer is surely under way
        // before the window closes.
        QVERIFY(stumm.waitForNewConnection(5000));
        QVERIFY(fensterSchliessen(m_fenster));
        // Gives any late message or file write a moment to appear before checking.
        QTest::qWait(50);
        // Only the confirmation question was recorded; closing ends the transfer without an error
        // message.
        QCOMPARE(m_dialoge->meldungen.size(), 1);   // only the question
        QCOMPARE(inhalt(ziel()), QByteArray("alte Datei"));
        QCOMPARE(QDir(m_umgebung->ordner()).entryList(QDir::Files), QStringList{QStringLiteral("BLZ.csv")});
    }

    void aufbau()
    {
        // Brings the window to its preferred size and lets the layout apply it before geometry is
        // read.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Update"));
        // The ampersands mark the keyboard shortcut letters of the button texts.
        QCOMPARE(knopf(QStringLiteral("Command1"))->text(), QStringLiteral("&Download"));
        QCOMPARE(knopf(QStringLiteral("cmdOK"))->text(), QStringLiteral("&Update einlesen"));
        const QRect innen = m_fenster->rect();
        // The two buttons and the progress bar must lie fully inside the window.
        for (QWidget *w : {static_cast<QWidget *>(knopf(QStringLiteral("Command1"))),
                           static_cast<QWidget *>(knopf(QStringLiteral("cmdOK"))), static_cast<QWidget *>(pBar())}) {
            const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
            QVERIFY2(innen.contains(r), qPrintable(w->objectName()));
        }
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmUpdate.png"))));
    }
};

// Creates the application and runs every private slot, with init and cleanup around each test
// function.
QTEST_MAIN(TstFrmUpdate)
#include "tst_frmupdate.moc"
