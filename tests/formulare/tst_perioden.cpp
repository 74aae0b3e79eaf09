// The period lists and month conversions the finance, journal and statistics
// windows share.
#include "Perioden.h"
#include "SchluesselListe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

class TstPerioden : public QObject
{
    Q_OBJECT

    QLocale m_vorher;

private slots:
    // Typing in the month list completes to a month: the list is not
    // editable, so it chooses the first month that begins with what was typed.
    void monatTippend_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("schluessel");
        QTest::newRow("ein Buchstabe") << QStringLiteral("o") << QStringLiteral("Oktober") << QStringLiteral("10");
        QTest::newRow("zwei, der erste passende") << QStringLiteral("ju") << QStringLiteral("Juni") << QStringLiteral("6");
        QTest::newRow("Umlaut") << QStringLiteral("mä") << QStringLiteral("März") << QStringLiteral("3");
        QTest::newRow("drei") << QStringLiteral("mai") << QStringLiteral("Mai") << QStringLiteral("5");
        QTest::newRow("Großbuchstaben") << QStringLiteral("JUL") << QStringLiteral("Juli") << QStringLiteral("7");
    }
    void monatTippend()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, monat);
        QFETCH(QString, schluessel);
        SchluesselListe monate;
        MonateAnzeigen(&monate, QDate(2014, 1, 15));
        monate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&monate));
        monate.setFocus();
        for (const QChar c : getippt)   // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, &monate, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(monate.currentText(), monat);
        QCOMPARE(monate.wert(), schluessel);
    }

    void initTestCase()
    {
        m_vorher = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void cleanupTestCase() { QLocale::setDefault(m_vorher); }

    // Month name -> number and number -> name. A row with an empty name
    // checks only the direction from the number.
    void monate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("angezeigt");   // MonatsnameErmitteln(nummer)

        const QStringList monate{"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                 "August", "September", "Oktober", "November", "Dezember"};
        for (int i = 0; i < monate.size(); ++i)
            QTest::addRow("%s", qPrintable(monate[i])) << monate[i] << i + 1 << monate[i];
        // "Alle Anzeigen" travels as 100 and comes back as "Alle Monate".
        QTest::addRow("alle") << "Alle Anzeigen" << 100 << "Alle Monate";
        // Unknown and misspelt names are month 0, shown as still open.
        QTest::addRow("falsch geschrieben") << "Maerz" << 0 << "Noch Offen";
        QTest::addRow("kleingeschrieben") << "märz" << 0 << "Noch Offen";
        QTest::addRow("leer") << "" << 0 << "Noch Offen";
        QTest::addRow("13") << "" << 13 << "";
        QTest::addRow("99") << "" << 99 << "";
        QTest::addRow("255") << "" << 255 << "";
    }
    void monate()
    {
        QFETCH(QString, name);
        QFETCH(int, nummer);
        QFETCH(QString, angezeigt);
        if (!name.isEmpty() || nummer == 0)
            QCOMPARE(MonatsnummerErmitteln(name), nummer);
        QCOMPARE(MonatsnameErmitteln(nummer), angezeigt);
    }

    // The lists as a window fills them on a given day, and the date box's
    // "today".
    void listen_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QString>("monatSchluessel");
        QTest::addColumn<QString>("monatText");
        QTest::addColumn<QString>("jahr");        // "" when no year is chosen
        QTest::addColumn<QString>("datumText");

        QTest::addRow("20.05.2014") << QDate(2014, 5, 20) << "5" << "Mai" << "2014" << "20.05.2014";
        QTest::addRow("erster Tag der Liste") << QDate(2001, 1, 1) << "1" << "Januar" << "2001" << "01.01.2001";
        QTest::addRow("letzter Tag der Liste") << QDate(2099, 12, 31) << "12" << "Dezember" << "2099" << "31.12.2099";
        // A year beyond the list chooses no year; the month still comes.
        QTest::addRow("nach der Liste") << QDate(2100, 3, 7) << "3" << "März" << "" << "07.03.2100";
        const QDate h = QDate::currentDate();
        QTest::addRow("heute") << h << QString::number(h.month()) << MonatsnameErmitteln(h.month())
                               << (h.year() <= 2099 ? QString::number(h.year()) : QString())
                               << QStringLiteral("%1.%2.%3").arg(h.day(), 2, 10, QLatin1Char('0'))
                                      .arg(h.month(), 2, 10, QLatin1Char('0')).arg(h.year());
    }
    void listen()
    {
        QFETCH(QDate, heute);
        QFETCH(QString, monatSchluessel);
        QFETCH(QString, monatText);
        QFETCH(QString, jahr);
        QFETCH(QString, datumText);

        // Both lists append: an entry the window put in before stays first.
        SchluesselListe monate;
        monate.addItem(QStringLiteral("0\tNoch Offen"));
        if (heute == QDate::currentDate())
            MonateAnzeigen(&monate);
        else
            MonateAnzeigen(&monate, heute);
        QCOMPARE(monate.count(), 14);
        QCOMPARE(monate.eintrag(0), QStringLiteral("0\tNoch Offen"));
        QCOMPARE(monate.eintrag(1), QStringLiteral("*\tAlle Anzeigen"));
        QCOMPARE(monate.eintrag(4), QStringLiteral("3\tMärz"));
        QCOMPARE(monate.eintrag(13), QStringLiteral("12\tDezember"));
        QCOMPARE(monate.spalten().size(), 2);
        QCOMPARE(monate.spalten()[0].ueberschrift, QStringLiteral("ID"));
        QCOMPARE(monate.spalten()[0].breiteTwips, 550);
        QCOMPARE(monate.spalten()[1].ueberschrift, QStringLiteral("Monat"));
        QCOMPARE(monate.spalten()[1].breiteTwips, 1500);
        QCOMPARE(monate.wert(), monatSchluessel);
        QCOMPARE(monate.currentText(), monatText);

        QComboBox jahre;
        jahre.addItem(QStringLiteral("vorher"));
        if (heute == QDate::currentDate())
            JahreAnzeigen(&jahre);
        else
            JahreAnzeigen(&jahre, heute);
        QCOMPARE(jahre.count(), 1 + 100);
        QCOMPARE(jahre.itemText(1), QStringLiteral("Alle Anzeigen"));
        QCOMPARE(jahre.itemText(2), QStringLiteral("2001"));
        QCOMPARE(jahre.itemText(100), QStringLiteral("2099"));
        QCOMPARE(jahre.currentText(), jahr);
        QCOMPARE(jahre.currentIndex() < 0, jahr.isEmpty());

        QLineEdit box(QStringLiteral("alt"));
        if (heute == QDate::currentDate())
            HeuteEintragen(&box);
        else
            HeuteEintragen(&box, heute);
        QCOMPARE(box.text(), datumText);
    }
};

QTEST_MAIN(TstPerioden)
#include "tst_perioden.moc"
