// A collection run whose process dies in the middle (killed, power cut)
// leaves neither payment rows nor a file that looks finished: the database
// takes back the open transaction, and the file never got its name. One
// that dies after the commit, before its file took its name, is booked: the
// payment archive writes its file again.
//
// The test starts itself a second time as the workstation that runs and is
// killed at a chosen step.
#include "Archivlaeufe.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "ModStart.h"
#include "SepaSchema.h"
#include "SepaVorgaben.h"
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

// The workstation: runs over the three members (a DTAUS run, or a SEPA run
// with `art` "SEPA") and kills itself when the run reports the step that
// begins with `schritt`.
int workstation(const QString &schritt, const QString &ziel, const QString &art)
{
    ModStart::AktuellerAnwender = TestUmgebung::TestAnwender;
    Einzugslauf::Fortschritt f;
    int gesehen = 0;
    f.melden = [&](int, const QString &text) {
        if (text.startsWith(schritt) && ++gesehen == (schritt.startsWith(QLatin1String("Mitglied")) ? 2 : 1))
            std::raise(SIGKILL);
    };
    if (art == QLatin1String("SEPA"))
        Einzugslauf::SepaUebergabe(auswahl(), Faellige, SepaTestauftrag(ziel), f);
    else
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
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<bool>("gebucht");
        QTest::newRow("zwischen den Zahlungen") << "DTAUS" << "Mitglied: " << false;
        QTest::newRow("nach der Datei, vor dem Festschreiben") << "DTAUS" << "Fälligkeitsdatum berechnet" << false;
        QTest::newRow("nach dem Festschreiben, vor dem Namen") << "DTAUS" << "Datei erhält ihren Namen" << true;
        QTest::newRow("SEPA: nach dem Festschreiben, vor dem Namen") << "SEPA" << "Datei erhält ihren Namen" << true;
    }
    void abbruch()
    {
        QFETCH(QString, art);
        QFETCH(QString, schritt);
        QFETCH(bool, gebucht);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        Meldungsprotokoll meldungen;
        FaelligeVorbereiten();
        const QString vorher = stand();
        const QString ziel = Testausgabe(QStringLiteral("laufabbruch"), QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir(ziel).exists());
        const bool sepa = art == QLatin1String("SEPA");
        const QString datei = QDir(ziel).filePath(sepa ? QStringLiteral("SEPA-LST.XML") : QStringLiteral("DTAUS0"));

        QProcess station;
        station.setProcessChannelMode(QProcess::ForwardedChannels);
        station.start(QCoreApplication::applicationFilePath(), {Abbrechen, schritt, ziel, art});
        QVERIFY(station.waitForFinished(60000));
        QCOMPARE(station.exitStatus(), QProcess::CrashExit);
        QVERIFY(!QFile::exists(datei));

        if (!gebucht) {
            QCOMPARE(stand(), vorher);
            QVERIFY(!QFile::exists(umgebung.ordner() + QStringLiteral("/Fibu/L_DTAUS")));
            // A run afterwards goes through as if nothing had happened.
            QVERIFY(Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ziel)).erfolgreich);
            QVERIFY(QFile::exists(datei));
            return;
        }

        // The run is booked: its payment rows and archive row are there, the
        // members moved on, and a second run finds nobody due.
        const qint64 lauf = zahl(QStringLiteral("SELECT MAX(DTAIndex) AS n FROM DTA_Archiv"));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE DTAIndex = %1").arg(lauf)), 3);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        // The archive overview writes the file again, with the run's rows.
        if (sepa) {
            SepaKopf k = SepaTestauftrag(ziel).kopf;
            k.erstellt = QDateTime::currentDateTime();
            k.ausfuehrung = SepaVorgaben::Ausfuehrungstermin(QStringLiteral("CORE"), QDate::currentDate());
            Datenbank db = DatenbankOeffnen();
            QString grund;
            QVERIFY2(SEPAErneutErstellen(db, qint32(lauf), ziel, k, &grund), qPrintable(grund));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray xml = f.readAll();
            SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
            QCOMPARE(xml.count("<EndToEndId>"), 3);
        } else {
            tswDTAOpt o = optionen(ziel);
            QVERIFY(Archivlaeufe::DtausErneutErstellen(o, 2030, 1, qint32(lauf), 1) > 0);
            QCOMPARE(QFileInfo(datei).size(), 128 + 3 * 256 + 128);
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() == 5 && argumente.at(1) == Abbrechen)
        return workstation(argumente.at(2), argumente.at(3), argumente.at(4));
    TstLaufabbruch test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_laufabbruch.moc"
