// A collection run whose process dies in the middle (killed, power cut)
// leaves neither payment rows nor a file that looks finished: the database
// takes back the open transaction, and the file never got its name.
//
// The test starts itself a second time as the workstation that runs and is
// killed at a chosen step.
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "ModStart.h"
#include "TestUmgebung.h"
#include "tswDTAOpt.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString Abbrechen = QStringLiteral("--abbrechen-bei");

tswDTAOpt optionen(const QString &ziel) { return DtausOptionen(ziel); }

Einzugsauswahl auswahl() { return FaelligeAuswahl(); }

// The workstation: runs over the three members and kills itself when the
// run reports the step that begins with `schritt`.
int workstation(const QString &schritt, const QString &ziel)
{
    ModStart::AktuellerAnwender = TestUmgebung::TestAnwender;
    Einzugslauf::Fortschritt f;
    int gesehen = 0;
    f.melden = [&](int, const QString &text) {
        if (text.startsWith(schritt) && ++gesehen == (schritt.startsWith(QLatin1String("Mitglied")) ? 2 : 1))
            std::raise(SIGKILL);
    };
    Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ziel), f);
    return 3;   // not killed: the step never came
}

} // namespace

class TstLaufabbruch : public QObject
{
    Q_OBJECT

private slots:
    void abbruch_data()
    {
        QTest::addColumn<QString>("schritt");
        QTest::newRow("zwischen den Zahlungen") << "Mitglied: ";
        QTest::newRow("nach der Datei, vor dem Festschreiben") << "Fälligkeitsdatum berechnet";
    }
    void abbruch()
    {
        QFETCH(QString, schritt);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        Meldungsprotokoll meldungen;
        FaelligeVorbereiten();
        const QString vorher = stand();
        const QString ziel = Testausgabe(QStringLiteral("laufabbruch"), QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir(ziel).exists());

        QProcess station;
        station.setProcessChannelMode(QProcess::ForwardedChannels);
        station.start(QCoreApplication::applicationFilePath(), {Abbrechen, schritt, ziel});
        QVERIFY(station.waitForFinished(60000));
        QCOMPARE(station.exitStatus(), QProcess::CrashExit);

        QCOMPARE(stand(), vorher);
        QVERIFY(!QFile::exists(QDir(ziel).filePath(QStringLiteral("DTAUS0"))));
        QVERIFY(!QFile::exists(umgebung.ordner() + QStringLiteral("/Fibu/L_DTAUS")));
        // A run afterwards goes through as if nothing had happened.
        QVERIFY(Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ziel)).erfolgreich);
        QVERIFY(QFile::exists(QDir(ziel).filePath(QStringLiteral("DTAUS0"))));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() == 4 && argumente.at(1) == Abbrechen)
        return workstation(argumente.at(2), argumente.at(3));
    TstLaufabbruch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_laufabbruch.moc"
