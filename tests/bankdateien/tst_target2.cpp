// The TARGET2 calendar: Easter by the Gregorian rule, the days that are no
// business days, the earliest execution date of a file made on a given day,
// and the message that refuses an earlier one.
#include "Target2Kalender.h"

#include <QtTest>

class TstTarget2 : public QObject
{
    Q_OBJECT

private slots:
    void ostersonntag_data()
    {
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostern");
        // Known Easter Sundays, the earliest and latest possible among them.
        QTest::addRow("2008 (früh)") << 2008 << QDate(2008, 3, 23);
        QTest::addRow("2011 (spät)") << 2011 << QDate(2011, 4, 24);
        QTest::addRow("2026") << 2026 << QDate(2026, 4, 5);
        QTest::addRow("2027") << 2027 << QDate(2027, 3, 28);
        QTest::addRow("2038 (spätester)") << 2038 << QDate(2038, 4, 25);
        QTest::addRow("2285 (frühester)") << 2285 << QDate(2285, 3, 22);
    }
    void ostersonntag()
    {
        QFETCH(int, jahr);
        QFETCH(QDate, ostern);
        QCOMPARE(Target2::Ostersonntag(jahr), ostern);
    }

    // A file made on `heute` is executed on the next business day at the
    // earliest.
    void naechsterGeschaeftstag_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("frueh");
        QTest::addRow("Montag: Dienstag") << QDate(2026, 12, 14) << QDate(2026, 12, 15);
        QTest::addRow("Freitag: Montag") << QDate(2026, 12, 18) << QDate(2026, 12, 21);
        QTest::addRow("Samstag: Montag") << QDate(2026, 12, 19) << QDate(2026, 12, 21);
        QTest::addRow("Sonntag: Montag") << QDate(2026, 12, 13) << QDate(2026, 12, 14);
        // 25 December a Friday, 26 a Saturday.
        QTest::addRow("Heiligabend: nach Weihnachten") << QDate(2026, 12, 24) << QDate(2026, 12, 28);
        // Christmas Eve is a business day.
        QTest::addRow("vor Heiligabend") << QDate(2027, 12, 23) << QDate(2027, 12, 24);
        // 26 December a Monday, 25 a Sunday.
        QTest::addRow("zweiter Weihnachtstag am Montag") << QDate(2022, 12, 23) << QDate(2022, 12, 27);
        // 1 January 2027 is a Friday.
        QTest::addRow("Silvester: nach Neujahr") << QDate(2026, 12, 31) << QDate(2027, 1, 4);
        // 1 May 2026 is a Friday.
        QTest::addRow("vor dem 1. Mai") << QDate(2026, 4, 30) << QDate(2026, 5, 4);
        // Good Friday 26 March 2027, Easter Monday 29 March.
        QTest::addRow("Gründonnerstag: nach Ostermontag") << QDate(2027, 3, 25) << QDate(2027, 3, 30);
        QTest::addRow("Karfreitag") << QDate(2027, 3, 26) << QDate(2027, 3, 30);
        QTest::addRow("Ostermontag") << QDate(2027, 3, 29) << QDate(2027, 3, 30);
        // Ascension, Whit Monday and 3 October are business days of TARGET2.
        QTest::addRow("Pfingstmontag") << QDate(2026, 5, 22) << QDate(2026, 5, 25);
        QTest::addRow("Tag der Deutschen Einheit") << QDate(2025, 10, 2) << QDate(2025, 10, 3);
        QTest::addRow("ungültig") << QDate() << QDate();
    }
    void naechsterGeschaeftstag()
    {
        QFETCH(QDate, heute);
        QFETCH(QDate, frueh);
        QCOMPARE(Target2::NaechsterGeschaeftstag(heute), frueh);
        if (frueh.isValid()) {
            QVERIFY(Target2::Geschaeftstag(frueh));
            for (QDate d = heute.addDays(1); d < frueh; d = d.addDays(1))
                QVERIFY2(!Target2::Geschaeftstag(d), qPrintable(d.toString(Qt::ISODate)));
        }
    }

    void geschaeftstagAb_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QDate>("ab");
        QTest::addRow("Werktag bleibt") << QDate(2026, 12, 16) << QDate(2026, 12, 16);
        QTest::addRow("Samstag") << QDate(2026, 12, 19) << QDate(2026, 12, 21);
        QTest::addRow("Neujahr") << QDate(2027, 1, 1) << QDate(2027, 1, 4);
        QTest::addRow("Ostermontag") << QDate(2026, 4, 6) << QDate(2026, 4, 7);
    }
    void geschaeftstagAb()
    {
        QFETCH(QDate, tag);
        QFETCH(QDate, ab);
        QCOMPARE(Target2::GeschaeftstagAb(tag), ab);
    }

    // The next business day itself is allowed; anything before it, today
    // included, is refused with a message naming the earliest date.
    void terminPruefen_data()
    {
        QTest::addColumn<QDate>("termin");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("meldung");
        const QString zuFrueh = QStringLiteral("Der Ausführungstermin %1 ist zu früh: Die Bank führt den Auftrag "
                                               "frühestens am nächsten TARGET2-Geschäftstag aus.\n"
                                               "Frühestens möglich ist der %2.");
        QTest::addRow("nächster Geschäftstag") << QDate(2027, 3, 30) << QDate(2027, 3, 25) << QString();
        QTest::addRow("später") << QDate(2027, 4, 12) << QDate(2027, 3, 25) << QString();
        QTest::addRow("Ostermontag") << QDate(2027, 3, 29) << QDate(2027, 3, 25)
                                     << zuFrueh.arg(QStringLiteral("29.03.2027"), QStringLiteral("30.03.2027"));
        QTest::addRow("heute") << QDate(2026, 12, 14) << QDate(2026, 12, 14)
                               << zuFrueh.arg(QStringLiteral("14.12.2026"), QStringLiteral("15.12.2026"));
        QTest::addRow("gestern") << QDate(2026, 12, 13) << QDate(2026, 12, 14)
                                 << zuFrueh.arg(QStringLiteral("13.12.2026"), QStringLiteral("15.12.2026"));
        QTest::addRow("keiner") << QDate() << QDate(2026, 12, 14)
                                << QStringLiteral("Bitte geben Sie einen Ausführungstermin ein; frühestens möglich "
                                                  "ist der 15.12.2026.");
    }
    void terminPruefen()
    {
        QFETCH(QDate, termin);
        QFETCH(QDate, heute);
        QFETCH(QString, meldung);
        QCOMPARE(Target2::TerminPruefen(termin, heute), meldung);
    }
};

QTEST_GUILESS_MAIN(TstTarget2)
#include "tst_target2.moc"
