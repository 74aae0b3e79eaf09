// A workstation whose program dies in the middle of a run must leave the
// database exactly as it was before the run began.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Transaktion.h"
#include "TestUmgebung.h"

#include <QProcess>
#include <QtTest>
#include <cstdio>

namespace {

qint64 anzahlMwSt()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT count(*) AS n FROM MwSt"));
    a.naechste();
    return a.zahl(QStringLiteral("n"));
}

// Worker mode: begins a transaction, writes, reports and waits to be killed.
int schreibenUndWarten()
{
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    for (int i = 0; i < 500; ++i)
        db.ausfuehren(QStringLiteral("INSERT INTO MwSt (MwSt) VALUES (:w)"), {{QStringLiteral("w"), 100 + i}});
    db.ausfuehren(QStringLiteral("DELETE FROM Logbuch"));
    std::puts("bereit");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

} // namespace

class TstAbbruch : public QObject
{
    Q_OBJECT

private slots:
    void abgebrochenerLaufLaesstNichtsZurueck()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        const qint64 vorher = anzahlMwSt();

        QProcess kind;
        kind.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--schreiben-und-warten")});
        QVERIFY(kind.waitForStarted());
        if (!kind.waitForReadyRead(30000))
            QFAIL(kind.readAllStandardError().constData());
        QCOMPARE(kind.readAll().trimmed(), QByteArray("bereit"));
        kind.kill();
        QVERIFY(kind.waitForFinished());

        QCOMPARE(anzahlMwSt(), vorher);
        if (TestUmgebung::aufServer())
            return;   // the server's own recovery; the file is checked here
        Datenbank db = DatenbankOeffnen();
        Abfrage pruefung(db, QStringLiteral("PRAGMA integrity_check"));
        QVERIFY(pruefung.naechste());
        QCOMPARE(pruefung.text(QStringLiteral("integrity_check")), QStringLiteral("ok"));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(QStringLiteral("--schreiben-und-warten")))
        return schreibenUndWarten();
    TstAbbruch t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_abbruch.moc"
