// The date box's typing help, key by key.
#include "DatumBox.h"
#include "SkriptDialoge.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QtTest>

namespace {

// "J" in an expected text stands for the current year.
QString mitJahr(QString text)
{
    // Replaces every "J" by the current year, so "12.05.J" expects "12.05." followed by this year.
    // Expected texts hold no other letter J.
    return text.replace(QStringLiteral("J"), QString::number(QDate::currentDate().year()));
}

} // namespace

class TstDatumBox : public QObject
{
    Q_OBJECT

private slots:
    // Columns: birth-date mode, starting text, keys pressed, keypad flag, expected text, expected
    // cursor position, and how many beeps SkriptDialoge counted.
    void tippen_data()
    {
        QTest::addColumn<bool>("geburtsdatum");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<bool>("ziffernblock");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("toene");

        using L = QList<int>;
        // After two digits a dot is added: "12" becomes "12." with the cursor at 3.
        QTest::newRow("zwei Ziffern: Punkt") << false << "" << L{Qt::Key_1, Qt::Key_2} << false << "12." << 3 << 0;
        // After "12." and "05", a dot and the current year are added, giving ten characters with
        // the cursor at the end.
        QTest::newRow("fünf Zeichen: Punkt und Jahr")
            << false << "" << L{Qt::Key_1, Qt::Key_2, Qt::Key_0, Qt::Key_5} << false << "12.05.J" << 10 << 0;
        QTest::newRow("Ziffernblock wie Hauptziffern")
            << false << "" << L{Qt::Key_0, Qt::Key_3, Qt::Key_1, Qt::Key_1} << true << "03.11.J" << 10 << 0;
        // In birth-date mode "19" follows the month instead of the year, and the keys 6 and 4
        // complete "1964".
        QTest::newRow("Geburtsdatum: 19 statt Jahr")
            << true << "" << L{Qt::Key_0, Qt::Key_3, Qt::Key_1, Qt::Key_1, Qt::Key_6, Qt::Key_4} << false
            << "03.11.1964" << 10 << 0;
        QTest::newRow("Rücktaste hängt nichts an") << false << "12." << L{Qt::Key_Backspace} << false << "12" << 2 << 0;
        QTest::newRow("Rücktaste über den Jahrespunkt") << false << "12.05." << L{Qt::Key_Backspace} << false << "12.05" << 5 << 0;
        // The left-arrow key counts like a digit (the help runs on its release).
        QTest::newRow("Pfeil links bei zwei Zeichen") << false << "12" << L{Qt::Key_Left} << false << "12." << 3 << 0;
        QTest::newRow("Escape leert") << false << "12.05.2014" << L{Qt::Key_Escape} << false << "" << 0 << 0;
        // A rejected character leaves text and cursor as they were and rings once.
        QTest::newRow("Buchstabe fliegt raus") << false << "12." << L{Qt::Key_A} << false << "12." << 3 << 1;
        QTest::newRow("Punkt zu viel fliegt raus") << false << "12." << L{Qt::Key_Period} << false << "12." << 3 << 1;
        QTest::newRow("Buchstabe in leerer Box") << false << "" << L{Qt::Key_X} << false << "" << 0 << 1;
        QTest::newRow("gültiges Datum bleibt") << false << "29.02.2024" << L{Qt::Key_End} << false << "29.02.2024" << 10 << 0;
        // Day and month without a year count as a date, so nothing is trimmed.
        QTest::newRow("Tag und Monat sind ein Datum") << false << "1.2." << L{Qt::Key_End} << false << "1.2." << 4 << 0;
        // 2023 had no 29th of February: any other key trims the text.
        QTest::newRow("kein Datum verliert ein Zeichen") << false << "29.02.2023" << L{Qt::Key_End} << false << "29.02.202" << 9 << 1;
        QTest::newRow("Umschalttaste allein zählt nicht") << false << "12.0" << L{Qt::Key_Shift} << false << "12.0" << 4 << 0;
        QTest::newRow("leere Box bleibt still") << false << "" << L{Qt::Key_End} << false << "" << 0 << 0;
    }
    void tippen()
    {
        QFETCH(bool, geburtsdatum);
        QFETCH(QString, vorher);
        QFETCH(QList<int>, tasten);
        QFETCH(bool, ziffernblock);
        QFETCH(QString, nachher);
        QFETCH(int, cursor);
        QFETCH(int, toene);

        SkriptDialoge dialoge;
        // dialoge counts the beeps; its signaltoene is compared with the expected count.
        DatumBox box;
        box.geburtsdatumSetzen(geburtsdatum);
        box.setText(vorher);
        box.show();
        for (int taste : tasten)
            QTest::keyClick(&box, Qt::Key(taste), ziffernblock ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(box.text(), mitJahr(nachher));
        QCOMPARE(box.cursorPosition(), cursor);
        QCOMPARE(dialoge.signaltoene, toene);
    }

    // alsDatum yields an invalid QDate for unreadable text, and istDatum must agree with isValid
    // in every row.
    void datumLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("voll") << "03.11.2014" << QDate(2014, 11, 3);
        QTest::newRow("einstellig") << "3.1.2014" << QDate(2014, 1, 3);
        QTest::newRow("Schaltjahr") << "29.02.2024" << QDate(2024, 2, 29);
        QTest::newRow("kein Schaltjahr") << "29.02.2023" << QDate();
        QTest::newRow("dreistelliges Jahr") << "12.05.201" << QDate();
        QTest::newRow("nur Tag") << "12" << QDate();
        // Day and month alone take the current year.
        QTest::newRow("Tag und Monat") << "12.05" << QDate(QDate::currentDate().year(), 5, 12);
        QTest::newRow("Tag und Monat mit Punkt") << "1.3." << QDate(QDate::currentDate().year(), 3, 1);
        // Two-digit years split between 29 and 30: 29 reads as 2029, 30 as 1930, 96 as 1996.
        QTest::newRow("zweistellig 2029") << "31.12.29" << QDate(2029, 12, 31);
        QTest::newRow("zweistellig 1930") << "1.1.30" << QDate(1930, 1, 1);
        QTest::newRow("Schaltjahr 1996") << "29.2.96" << QDate(1996, 2, 29);
        QTest::newRow("Monat 13") << "12.13.2014" << QDate();
        QTest::newRow("leer") << "" << QDate();
    }
    void datumLesen()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        QCOMPARE(DatumBox::alsDatum(text), datum);
        QCOMPARE(DatumBox::istDatum(text), datum.isValid());
    }

    void kalenderSetztDatum()
    {
        DatumBox box;
        // datumSetzen writes day and month with two digits each: 1 March gives "01.03.2014".
        box.datumSetzen(QDate(2014, 3, 1));
        QCOMPARE(box.text(), QStringLiteral("01.03.2014"));
        box.show();
        QCOMPARE(box.kalenderAktion()->toolTip(), QStringLiteral("Kalender öffnen"));
        box.kalenderAktion()->trigger();
        QCalendarWidget *kalender = nullptr;
        // The calendar is a child of the box that appears only after the action fires; QTRY_VERIFY
        // waits for it to exist and be visible, and captures it.
        QTRY_VERIFY((kalender = box.findChild<QCalendarWidget *>()) != nullptr && kalender->isVisible());
        QCOMPARE(kalender->selectedDate(), QDate(2014, 3, 1));
        // Emitting clicked stands for a mouse click on the 17th; box and text must follow at once.
        emit kalender->clicked(QDate(2014, 3, 17));
        QCOMPARE(box.datum(), QDate(2014, 3, 17));
        QCOMPARE(box.text(), QStringLiteral("17.03.2014"));
    }
};

QTEST_MAIN(TstDatumBox)
#include "tst_datumbox.moc"
