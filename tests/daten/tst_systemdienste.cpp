// Services of the operating and window system: computer and user name, the
// wait that keeps the windows alive, and the folder chooser.
#include "SkriptDialoge.h"
#include "SystemDienste.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Records what the folder chooser was asked, answers from `eingaben`.
class OrdnerDialoge : public SkriptDialoge
{
public:
    // These fields keep the arguments of the latest call to ordnerWaehlen, so the test can check
    // which owner, title and start folder the chooser received; aufrufe counts how many calls were
    // made.
    QObject *besitzer = nullptr;
    QString titel;
    QString startOrdner;
    int aufrufe = 0;

    // Each call takes the next answer from the queue `eingaben`. When the queue is empty, the
    // empty string comes back, which the test rows read as a cancelled dialog.
    QString ordnerWaehlen(QObject *b, const QString &t, const QString &s) override
    {
        ++aufrufe;
        besitzer = b;
        titel = t;
        startOrdner = s;
        return eingaben.isEmpty() ? QString() : eingaben.dequeue();
    }
};

} // namespace

class TstSystemDienste : public QObject
{
    Q_OBJECT

private slots:
    void computerName()
    {
        // ComputerName must be a non-empty prefix of the host name, at most 15 characters long and
        // free of dots. For a host "kasse7.intern", the name "kasse7" passes, but "kasse7.intern"
        // fails the dot check.
        const QString name = ComputerName();
        const QString host = QSysInfo::machineHostName();
        QVERIFY(!name.isEmpty());
        QVERIFY(name.size() <= 15);
        QVERIFY(!name.contains(u'.'));
        QVERIFY2(host.startsWith(name), qPrintable(name + u" / "_s + host));
    }

    // The system's own answer, asked another way.
    void benutzer()
    {
        QProcess id;
        // `id -un` prints the login name of the effective user and ends it with a newline, which
        // trimmed() removes before the comparison.
        id.start(u"id"_s, {u"-un"_s});
        QVERIFY(id.waitForFinished(10000));
        QCOMPARE(WindowsBenutzer(), QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed());
    }

    // Events keep being handled during the wait, and it lasts its second.
    void wartenVerarbeitetEreignisse()
    {
        bool ausgeloest = false;
        // The 50 ms timer can only fire if the event loop runs during Warten(1). The 950 ms lower
        // bound leaves some slack below the full second for timer resolution.
        QTimer::singleShot(50, this, [&] { ausgeloest = true; });
        QElapsedTimer uhr;
        uhr.start();
        Warten(1);
        QVERIFY(ausgeloest);
        QVERIFY2(uhr.elapsed() >= 950, qPrintable(QString::number(uhr.elapsed())));
    }

    void ordnerWaehlen_data()
    {
        // pfad is both input and output of OrdnerWaehlen. A chosen folder comes back with a
        // trailing separator, while pfad keeps it without one. On cancel, the result is empty and
        // pfad is unchanged. The title is the given text followed by a fixed suffix.
        QTest::addColumn<QString>("pfad");         // "<temp>" stands for an existing folder
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("antwort");      // empty: cancelled
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("pfadDanach");
        QTest::addColumn<bool>("startInPfad");
        QTest::addColumn<QString>("titel");

        QTest::newRow("gewählt") << QString() << u"Verknüpfung"_s << u"/srv/daten/server"_s << u"/srv/daten/server/"_s
                                 << u"/srv/daten/server"_s << false << u"Verknüpfung Talvex Rollbook 2014 "_s;
        QTest::newRow("abgebrochen") << u"/gibt/es/nicht"_s << u"Ordner wählen"_s << QString() << QString()
                                     << u"/gibt/es/nicht"_s << false << u"Ordner wählen Talvex Rollbook 2014 "_s;
        QTest::newRow("Start im vorhandenen Ordner") << u"<temp>"_s << QString() << u"/srv/backup"_s << u"/srv/backup/"_s
                                                     << u"/srv/backup"_s << true << u" Talvex Rollbook 2014 "_s;
        // The root of the file system keeps its single separator.
        QTest::newRow("Wurzel") << QString() << u"Ordner wählen"_s << u"/"_s << u"/"_s << u"/"_s << false
                                << u"Ordner wählen Talvex Rollbook 2014 "_s;
    }
    void ordnerWaehlen()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, text);
        QFETCH(QString, antwort);
        QFETCH(QString, ergebnis);
        QFETCH(QString, pfadDanach);
        QFETCH(bool, startInPfad);
        QFETCH(QString, titel);
        // The temporary folder exists only for this row, which gives the "<temp>" row a start
        // folder that is sure to exist.
        QTemporaryDir vorhanden;
        if (pfad == u"<temp>")
            pfad = vorhanden.path();
        // The value is kept before the call because OrdnerWaehlen may overwrite pfad through its
        // reference.
        const QString pfadVorher = pfad;
        OrdnerDialoge dialoge;
        if (!antwort.isEmpty())
            dialoge.eingaben.enqueue(antwort);
        // A plain QObject stands in for the window. The test checks only that this same pointer
        // reaches the chooser as its owner.
        QObject fenster;

        QCOMPARE(OrdnerWaehlen(pfad, &fenster, text), ergebnis);

        QCOMPARE(pfad, pfadDanach);
        QCOMPARE(dialoge.aufrufe, 1);
        QCOMPARE(dialoge.besitzer, &fenster);
        QCOMPARE(dialoge.titel, titel);
        // Only an existing folder in pfad becomes the start folder. An empty or missing path falls
        // back to the user's documents folder.
        QCOMPARE(dialoge.startOrdner, startInPfad ? pfadVorher
                                                  : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
};

QTEST_GUILESS_MAIN(TstSystemDienste)
#include "tst_systemdienste.moc"
