// The list of cancelled members a staff member recruited: its rows by year
// and month of the exit date, its header lines and its pages as a reader
// sees them in the PDF (left in build/testausgabe/statistik).
#include "Abfrage.h"
#include "Bedienung.h"
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Datenbank.h"
#include "Druckfehler.h"
#include "Seitenplan.h"
#include "TestUmgebung.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

void aendern(const QString &sql)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.ausfuehren();
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext gescheitert: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString zeileMit(const QString &text, const QString &merkmal)
{
    for (const QString &z : text.split(QLatin1Char('\n')))
        if (z.contains(merkmal))
            return z;
    return {};
}

Berichtsargumente stornos(int jahr, int monat, qint64 personal = 1)
{
    Berichtsargumente b;
    b.bericht = QStringLiteral("rptMitgliederAuswahlStornos");
    b.firmenId = 1;
    b.personalId = personal;
    b.jahr = jahr;
    b.monat = monat;
    return b;
}

QList<qint64> mitglieder(const Seitenplan &plan)
{
    QList<qint64> n;
    const int s = plan.daten().spalte(QStringLiteral("MitgliederID"));
    for (qsizetype i = 0; i < plan.daten().anzahl(); ++i)
        n << plan.daten().wert(i, s).toLongLong();
    return n;
}

} // namespace

class TstStornoliste : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // Becker recruited 1001 to 1003; 1001 and 1002 were cancelled in 2024,
    // 1003 in 2023; 1004, recruited by Schäfer, in March 2024; 1005 gave
    // notice in March 2024 (terminated, not cancelled).
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 10, Austrittsdatum = NULL"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2024-03-10', Telefon = '0561 123456' WHERE MitgliederID = 1001"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2024-11-02', Name = 'Hohenzollern-Sigmaringen-Wittgenstein' "
                               "WHERE MitgliederID = 1002"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2023-03-02' WHERE MitgliederID = 1003"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 2, "
                               "Austrittsdatum = '2024-03-11' WHERE MitgliederID = 1004"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 200, PersonalID = 1, "
                               "Austrittsdatum = '2024-03-12' WHERE MitgliederID = 1005"));
    }
    void cleanup() { m_umgebung.reset(); }

    // Month 100 and year 0 stand for all months and all years; staff 0 for
    // all staff. Rows come in the order of their exit dates.
    void zeilenNachAuswahl_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<qint64>("personal");
        QTest::addColumn<QList<qint64>>("erwartet");
        QTest::addRow("Jahr, alle Monate") << 2024 << 100 << qint64(1) << QList<qint64>{1001, 1002};
        QTest::addRow("Jahr und Monat") << 2024 << 3 << qint64(1) << QList<qint64>{1001};
        QTest::addRow("alle Jahre, März") << 0 << 3 << qint64(1) << QList<qint64>{1003, 1001};
        QTest::addRow("alle Mitarbeiter") << 2024 << 3 << qint64(0) << QList<qint64>{1001, 1004};
        QTest::addRow("nichts") << 2024 << 5 << qint64(1) << QList<qint64>{};
    }
    void zeilenNachAuswahl()
    {
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(qint64, personal);
        QFETCH(QList<qint64>, erwartet);
        Datenbank db = DatenbankOeffnen();
        const auto plan = Berichtskatalog::planen(db, stornos(jahr, monat, personal));
        if (erwartet.isEmpty()) {
            QVERIFY(!plan);   // no rows: no report
            return;
        }
        QVERIFY(plan);
        QCOMPARE(mitglieder(*plan), erwartet);
    }

    // The header lines name the staff member, the year and the month; a
    // list of all months says so rather than naming its first row's month.
    void kopfzeilen_data()
    {
        QTest::addColumn<int>("monat");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addRow("März") << 3 << QStringList{QStringLiteral("Mitarbeiter: Becker, Martina"), QStringLiteral("Jahr: 2024"),
                                                  QStringLiteral("Monat: März")};
        QTest::addRow("alle Monate") << 100 << QStringList{QStringLiteral("Mitarbeiter: Becker, Martina"),
                                                           QStringLiteral("Jahr: 2024"), QStringLiteral("Monat: Alle Monate")};
    }
    void kopfzeilen()
    {
        QFETCH(int, monat);
        QFETCH(QStringList, zeilen);
        Datenbank db = DatenbankOeffnen();
        const auto plan = Berichtskatalog::planen(db, stornos(2024, monat));
        QVERIFY(plan);
        QCOMPARE(plan->beschreibung().kopfzeilen, zeilen);
    }

    // The PDF: A4 landscape, title, header lines, every column label, one
    // line per member with its dates in German form, a long name elided.
    void pdf()
    {
        Datenbank db = DatenbankOeffnen();
        const auto plan = Berichtskatalog::planen(db, stornos(2024, 100));
        QVERIFY(plan);
        const QString ordner = QStringLiteral(RB_TESTAUSGABE "/statistik");
        QDir().mkpath(ordner);
        const QString datei = ordner + QStringLiteral("/rptMitgliederAuswahlStornos_%1.pdf")
                                           .arg(TestUmgebung::aufServer() ? QStringLiteral("server") : QStringLiteral("datei"));
        QCOMPARE(Berichtsausgabe::pdfSchreiben(*plan, datei), int(Druckfehler::Kein));
        const QString text = pdfText(datei);
        QVERIFY2(text.contains(QStringLiteral("Mitgliederliste (Storno's)")), qPrintable(text));
        for (const QString &k : plan->beschreibung().kopfzeilen)
            QVERIFY2(text.contains(k), qPrintable(k));
        // Labels of two words may wrap onto two lines.
        for (const char *label : {"Mitglieds Nr.:", "Anrede:", "Name:", "Strasse:", "PLZ:", "Ort:", "Austritt am:",
                                  "Telefon:", "BLZ:", "Bank:", "Konto:", "Geboren am:"})
            for (const QString &wort : QString::fromUtf8(label).split(QLatin1Char(' ')))
                QVERIFY2(text.contains(wort), label);
        const QString z1001 = zeileMit(text, QStringLiteral("1001 "));
        // Dates, postal code, bank code and account whole, never cut.
        for (const QString &wert : {QStringLiteral("10.03.2024"), QStringLiteral("0561 123456"), QStringLiteral("Müller"),
                                    QStringLiteral("Herr"), QStringLiteral("34119"), QStringLiteral("52050353"),
                                    QStringLiteral("4692535322"), QStringLiteral("12.04.1971")})
            QVERIFY2(z1001.contains(wert), qPrintable(wert + QStringLiteral(" in ") + z1001));
        const QString z1002 = zeileMit(text, QStringLiteral("1002 "));
        QVERIFY2(z1002.contains(QStringLiteral("02.11.2024")), qPrintable(z1002));
        // Too long for its column: shortened, not run into the next one.
        QVERIFY2(!z1002.contains(QStringLiteral("Hohenzollern-Sigmaringen-Wittgenstein")), qPrintable(z1002));
        QVERIFY(text.contains(QStringLiteral("Seite:")));
        QVERIFY(zeileMit(text, QStringLiteral("Anzahl Mitglieder:")).contains(QStringLiteral("2")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {datei});
        QVERIFY(info.waitForFinished(60000));
        const QString seite = zeileMit(QString::fromUtf8(info.readAllStandardOutput()), QStringLiteral("Page size"));
        QVERIFY2(seite.contains(QStringLiteral("841.89 x 595.276")) || seite.contains(QStringLiteral("842 x 595")),
                 qPrintable(seite));
    }
};

QTEST_MAIN(TstStornoliste)
#include "tst_stornoliste.moc"
