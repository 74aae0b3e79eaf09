// Number ranges: drawing, a missing key, no wrap at 32767, and two
// workstations (real processes) drawing from one range at the same time.
#include "Abfrage.h"
#include "Nummernkreis.h"
#include "TestUmgebung.h"
#include "Transaktion.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const char *const ArbeiterModus = "--ziehen";

// Worker mode of this binary: for every line read from stdin, draws one
// number from the range and prints it on a line of its own; ends at the end
// of its input. The parent sends the lines to all workers at once, round by
// round, so their draws meet. Exit code 0 only when every draw succeeded.
int arbeiter(const QString &schluessel)
{
    std::string los;
    while (std::getline(std::cin, los)) {
        try {
            std::printf("%d\n", NummernKreisHolen(schluessel, 1));
            std::fflush(stdout);
        } catch (const DbFehler &e) {
            std::fprintf(stderr, "DbFehler %d: %s\n", e.nummer(), e.what());
            return 2;
        }
    }
    return 0;
}

qint64 wertLesen(const QString &schluessel)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, u"SELECT Wert FROM NummernKreise WHERE Schluessel = :s"_s);
    a.binde(u"s"_s, schluessel);
    if (!a.naechste())
        return -1;
    return a.zahl(u"Wert"_s);
}

void wertSetzen(const QString &schluessel, qint64 wert)
{
    Datenbank db = DatenbankOeffnen();
    db.ausfuehren(u"UPDATE NummernKreise SET Wert = :w WHERE Schluessel = :s"_s, {{u"w"_s, wert}, {u"s"_s, schluessel}});
}

} // namespace

class TstNummernkreis : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    void ziehen_data()
    {
        QTest::addColumn<QString>("schluessel");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("erste");
        QTest::addColumn<int>("zweite");
        QTest::newRow("41 gibt 42 und 43") << u"Anrede"_s << qint64(41) << 1 << 42 << 43;
        QTest::newRow("leerer Kreis beginnt bei 1") << u"PlanID"_s << qint64(0) << 1 << 1 << 2;
        QTest::newRow("Schrittweite") << u"ReEin"_s << qint64(100) << 10 << 110 << 120;
        // The key is found without regard to letter case, like every text.
        QTest::newRow("Schlüssel in anderer Schreibung") << u"dta"_s << qint64(7) << 1 << 8 << 9;
        // No wrap to -32768: the range simply counts on.
        QTest::newRow("über 32767 hinaus") << u"DTA"_s << qint64(32766) << 1 << 32767 << 32768;
    }
    void ziehen()
    {
        QFETCH(QString, schluessel);
        QFETCH(qint64, start);
        QFETCH(int, schritt);
        QFETCH(int, erste);
        QFETCH(int, zweite);
        wertSetzen(schluessel, start);

        QCOMPARE(NummernKreisHolen(schluessel, schritt), erste);
        QCOMPARE(NummernKreisHolen(schluessel, schritt), zweite);
        QCOMPARE(wertLesen(schluessel), qint64(zweite));
    }

    void fehlenderSchluessel()
    {
        Datenbank db = DatenbankOeffnen();
        const auto zeilen = [&] {
            Abfrage a(db, u"SELECT count(*) AS n, sum(Wert) AS s FROM NummernKreise"_s);
            a.naechste();
            return std::pair(a.zahl(u"n"_s), a.zahl(u"s"_s));
        };
        const auto vorher = zeilen();
        try {
            NummernKreisHolen(u"Gibtsnicht"_s, 1);
            QFAIL("kein Fehler");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 3021);
        }
        QCOMPARE(zeilen(), vorher);
    }

    void ueberlaufLaesstKreisUnveraendert()
    {
        const qint64 groesste = std::numeric_limits<int>::max();
        wertSetzen(u"DTA"_s, groesste);
        try {
            NummernKreisHolen(u"DTA"_s, 1);
            QFAIL("kein Fehler");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), 6);
        }
        QCOMPARE(wertLesen(u"DTA"_s), groesste);
    }

    // Several workstations draw from one range at once; each number must be
    // handed out exactly once and the range must end at the total drawn.
    //
    // Opening the encrypted file takes far longer than a draw, so workers
    // alone would rarely meet inside one. The test process therefore acts as
    // one more workstation that draws correctly on a connection it keeps
    // open: at the start of each round it holds a draw open while the workers
    // begin theirs (a worker that reads before it writes without taking the
    // write lock first reads the old value then), and while it waits for
    // their answers it keeps drawing, so every draw of a worker meets a writer.
    void gleichzeitigesZiehen()
    {
        constexpr int Arbeiter = 3;
        constexpr int Runden = 8;
        // Long enough for a worker to open the file and begin its draw.
        constexpr int HalteMs = 300;
        const qint64 start = 500;
        wertSetzen(u"DTA"_s, start);

        QSet<int> alle;
        const auto vergeben = [&](int nummer) {
            const bool neu = !alle.contains(nummer);
            alle.insert(nummer);
            return neu;
        };
        Datenbank eigene = DatenbankOeffnen();
        // One correct draw; `waehrenddessen` runs while the write lock is held.
        const auto selbstZiehen = [&](const std::function<void()> &waehrenddessen) {
            Transaktion t(eigene);
            eigene.ausfuehren(u"UPDATE NummernKreise SET Wert = Wert + 1 WHERE Schluessel = 'DTA'"_s);
            int nummer = 0;
            {
                Abfrage a(eigene, u"SELECT Wert FROM NummernKreise WHERE Schluessel = 'DTA'"_s);
                a.naechste();
                nummer = int(a.zahl(u"Wert"_s));
            }
            if (waehrenddessen)
                waehrenddessen();
            t.commit();
            return vergeben(nummer);
        };

        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (int i = 0; i < Arbeiter; ++i) {
            auto p = std::make_unique<QProcess>();
            p->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ArbeiterModus), u"DTA"_s});
            QVERIFY2(p->waitForStarted(30000), qPrintable(p->errorString()));
            prozesse.push_back(std::move(p));
        }
        const auto fehlerText = [](QProcess &p) {
            return QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        };

        int selbstGezogen = 0;
        std::vector<int> vorige(Arbeiter, 0);
        for (int runde = 0; runde < Runden; ++runde) {
            QVERIFY2(selbstZiehen([&] {
                         for (auto &p : prozesse) {
                             p->write("los\n");
                             p->waitForBytesWritten(1000);
                         }
                         QThread::msleep(HalteMs);
                     }),
                     "doppelt vergeben");
            ++selbstGezogen;
            for (int i = 0; i < Arbeiter; ++i) {
                QProcess &p = *prozesse[i];
                QDeadlineTimer frist(60000);
                while (!p.canReadLine()) {
                    QVERIFY2(selbstZiehen({}), "doppelt vergeben");
                    ++selbstGezogen;
                    if (!p.waitForReadyRead(5)) {
                        QVERIFY2(p.state() == QProcess::Running, qPrintable(u"Arbeiter beendet: "_s + fehlerText(p)));
                        QVERIFY2(!frist.hasExpired(), "Arbeiter antwortet nicht");
                    }
                }
                const QByteArray zeile = p.readLine().trimmed();
                bool ok = false;
                const int nummer = zeile.toInt(&ok);
                QVERIFY2(ok, zeile.constData());
                QVERIFY2(vergeben(nummer), qPrintable(u"doppelt vergeben: "_s + QString::number(nummer)));
                // One workstation's own numbers rise.
                QVERIFY(nummer > vorige[i]);
                vorige[i] = nummer;
            }
        }
        for (auto &p : prozesse) {
            p->closeWriteChannel();
            QVERIFY2(p->waitForFinished(60000), "Arbeiter endet nicht");
            QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0, qPrintable(fehlerText(*p)));
        }
        // No gaps either: every number from start + 1 to the end was handed out.
        const int gesamt = Arbeiter * Runden + selbstGezogen;
        QCOMPARE(alle.size(), gesamt);
        QCOMPARE(*std::min_element(alle.begin(), alle.end()), int(start) + 1);
        QCOMPARE(*std::max_element(alle.begin(), alle.end()), int(start) + gesamt);
        QCOMPARE(wertLesen(u"DTA"_s), start + gesamt);
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], ArbeiterModus) == 0)
        return arbeiter(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TstNummernkreis test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nummernkreis.moc"
