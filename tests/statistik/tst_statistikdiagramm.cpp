// The figures of the statistics charts, from listed lines to bars.
#include "Statistikdiagramm.h"

#include <QtTest>

using Statistikdiagramm::Balken;

namespace {

// Lines with the given recording dates ("" for none) and states.
QList<Mitgliederzeile> zeilen(const QStringList &daten, const QList<int> &status = {})
{
    QList<Mitgliederzeile> z;
    for (qsizetype i = 0; i < daten.size(); ++i) {
        Mitgliederzeile m;
        m.mitgliederId = 1000 + i;
        m.erfassungsdatum = QDate::fromString(daten.at(i), Qt::ISODate);
        m.status = i < status.size() ? status.at(i) : 10;
        z.append(m);
    }
    return z;
}

QString balkenText(const QList<Balken> &balken)
{
    QStringList t;
    for (const Balken &b : balken)
        t << b.beschriftung + QLatin1Char('=') + QString::number(b.anzahl);
    return t.join(QLatin1Char(' '));
}

} // namespace

class TstStatistikdiagramm : public QObject
{
    Q_OBJECT

private slots:
    void nachErfassung_data()
    {
        QTest::addColumn<QStringList>("daten");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("balken");
        const QString leer12 = QStringLiteral("Jan=0 Feb=0 Mär=0 Apr=0 Mai=0 Jun=0 Jul=0 Aug=0 Sep=0 Okt=0 Nov=0 Dez=0");
        QTest::addRow("keine Zeilen") << QStringList() << QStringLiteral("Erfasst je Monat") << QString();
        // Undated lines alone give no bars, not twelve empty ones.
        QTest::addRow("nur ohne Datum") << QStringList{QString(), QString()} << QStringLiteral("Erfasst je Monat")
                                        << QString();
        // One year: every month shown, also the empty ones, in calendar order.
        QTest::addRow("ein Jahr") << QStringList{QStringLiteral("2026-03-05"), QStringLiteral("2026-03-31"),
                                                 QStringLiteral("2026-12-01"), QString()}
                                  << QStringLiteral("Erfasst je Monat 2026")
                                  << QString(leer12).replace(QStringLiteral("Mär=0"), QStringLiteral("Mär=2"))
                                         .replace(QStringLiteral("Dez=0"), QStringLiteral("Dez=1"));
        // Several years: the gap year 2020 is a bar of 0, years not listed
        // before the first or after the last are not.
        QTest::addRow("mehrere Jahre") << QStringList{QStringLiteral("2021-06-01"), QStringLiteral("2019-01-15"),
                                                      QStringLiteral("2021-01-01")}
                                       << QStringLiteral("Erfasst je Jahr") << QStringLiteral("2019=1 2020=0 2021=2");
    }
    void nachErfassung()
    {
        QFETCH(QStringList, daten);
        QFETCH(QString, titel);
        QFETCH(QString, balken);
        const Statistikdiagramm::Verteilung v = Statistikdiagramm::nachErfassung(zeilen(daten));
        QCOMPARE(v.titel, titel);
        QCOMPARE(balkenText(v.balken), balken);
    }

    void nachStatus_data()
    {
        QTest::addColumn<QList<int>>("status");
        QTest::addColumn<QString>("balken");
        QTest::addRow("keine") << QList<int>() << QString();
        // Ordered by code, not by first appearance; only states that occur.
        QTest::addRow("gemischt") << QList<int>{30, 10, 30, 20, 10, 30}
                                  << QStringLiteral("Erfasst=2 Anschreiben zugestellt=1 Bankeinzugeinzug zugestellt=3");
        // A code without text keeps its number as label.
        QTest::addRow("unbekannt") << QList<int>{200, 77} << QStringLiteral("77=1 Kündigung vorhanden=1");
    }
    void nachStatus()
    {
        QFETCH(QList<int>, status);
        QFETCH(QString, balken);
        QStringList daten;
        for (qsizetype i = 0; i < status.size(); ++i)
            daten << QStringLiteral("2026-01-01");
        const Statistikdiagramm::Verteilung v = Statistikdiagramm::nachStatus(zeilen(daten, status));
        QCOMPARE(v.titel, QStringLiteral("Mitglieder je Status"));
        QCOMPARE(balkenText(v.balken), balken);
    }
};

QTEST_GUILESS_MAIN(TstStatistikdiagramm)
#include "tst_statistikdiagramm.moc"
