// The exit dialog: its options and caption, ending the program, logging off
// into the program lock, and closing the dialog without a decision.
#include "AnwenderDaten.h"
#include "ModStart.h"
#include "ShellTesthilfe.h"
#include "TestUmgebung.h"
#include "Fensteranschluss.h"
#include "frmBeenden.h"
#include "frmMDI.h"
#include "frmProgrammSperren.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace ShellTest;

namespace {

// A main window that, like the program's, closes only once the end is
// confirmed.
class Hauptfenster : public QMainWindow
{
public:
    // Counts close attempts that closeEvent refused because ModStart::BeendenBestaetigt was false.
    // Tests compare it to tell a refused close from one that never happened.
    int abgewiesen = 0;

    // The QMdiArea as central widget is what innen() returns. frmBeenden::Zeigen is expected to
    // place its dialog as a subwindow of that area.
    Hauptfenster()
    {
        setCentralWidget(new QMdiArea);
        resize(1000, 700);
    }

protected:
    // Accepts only once the shared flag is set. Otherwise it ignores the event and counts it, so
    // QWidget::close() returns false and the window stays visible, as after a log-off.
    void closeEvent(QCloseEvent *e) override
    {
        if (ModStart::BeendenBestaetigt) {
            e->accept();
        } else {
            ++abgewiesen;
            e->ignore();
        }
    }
};

// Yields nullptr if the central widget is not a QMdiArea; Hauptfenster always sets one.
QMdiArea *innen(QMainWindow &h) { return qobject_cast<QMdiArea *>(h.centralWidget()); }

} // namespace

class TstBeenden : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function. Resetting ModStart keeps its static state from one test out
    // of the next; for example, programmBeenden leaves BeendenBestaetigt true.
    void init()
    {
        ModStart::Zuruecksetzen();
    }

    void oeffnen()
    {
        Hauptfenster haupt;
        haupt.show();
        ModStart::BeendenBestaetigt = true;   // left over; opening resets it

        frmBeenden *dialog = frmBeenden::Zeigen(haupt);

        // Zeigen must clear the flag, so an earlier confirmation cannot end the program without a
        // new decision.
        QVERIFY(!ModStart::BeendenBestaetigt);
        auto *kind = qobject_cast<QMdiSubWindow *>(dialog->parentWidget());
        QVERIFY(kind && kind->mdiArea() == innen(haupt));
        QVERIFY(kind->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Programm beenden?"));
        QVERIFY(!(kind->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(kind->windowFlags() & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum size means the subwindow cannot be resized.
        QCOMPARE(kind->minimumSize(), kind->maximumSize());
        QVERIFY(!dialog->isModal() && !kind->isModal());
        QVERIFY(!element<QRadioButton>(dialog, "optBeenden(0)")->isChecked());
        QVERIFY(element<QRadioButton>(dialog, "optBeenden(1)")->isChecked());
        QCOMPARE(element<QRadioButton>(dialog, "optBeenden(0)")->text(), QStringLiteral("Abmelden"));
        QCOMPARE(element<QRadioButton>(dialog, "optBeenden(1)")->text(), QStringLiteral("Programm beenden"));
        QCOMPARE(element<QPushButton>(dialog, "cmdBeenden")->text(), QStringLiteral("&Beenden"));

        // A further closing attempt brings the open dialog forward.
        QCOMPARE(frmBeenden::Zeigen(haupt), dialog);
        // Still one subwindow, so the second Zeigen call reused the dialog instead of adding
        // another.
        QCOMPARE(innen(haupt)->subWindowList().size(), 1);
    }

    // Each row lists the options clicked in order and the caption cmdBeenden must then carry. The
    // last click decides, and clicking the already checked option again changes nothing.
    void beschriftung_data()
    {
        QTest::addColumn<QStringList>("klicks");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Abmelden") << QStringList{"optBeenden(0)"} << "&Abmelden";
        QTest::newRow("Abmelden, dann Beenden") << QStringList{"optBeenden(0)", "optBeenden(1)"} << "&Beenden";
        QTest::newRow("zweimal Abmelden") << QStringList{"optBeenden(0)", "optBeenden(0)"} << "&Abmelden";
    }
    void beschriftung()
    {
        QFETCH(QStringList, klicks);
        QFETCH(QString, erwartet);
        Hauptfenster haupt;
        haupt.show();
        frmBeenden *dialog = frmBeenden::Zeigen(haupt);

        for (const QString &k : klicks)
            dialog->findChild<QRadioButton *>(k)->click();

        // Switching options only relabels the button; the main window still being visible shows
        // that no choice acts on its own.
        QCOMPARE(element<QPushButton>(dialog, "cmdBeenden")->text(), erwartet);
        QVERIFY(haupt.isVisible());
    }

    void programmBeenden_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Knopf") << "cmdBeenden";
        QTest::newRow("Enter auf der Option") << "Enter";
    }
    void programmBeenden()
    {
        QFETCH(QString, weg);
        Hauptfenster haupt;
        haupt.show();
        // Key events go to the focused widget of the active window, so the main window must be
        // active before Return is sent.
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QPointer<frmBeenden> dialog = frmBeenden::Zeigen(haupt);

        if (weg == QLatin1String("Enter")) {
            auto *option = element<QRadioButton>(dialog, "optBeenden(1)");
            option->setFocus();
            // QTRY_VERIFY spins the event loop until focus has actually arrived, since setFocus
            // may take effect only later.
            QTRY_VERIFY(option->hasFocus());
            // Return on the focused "Programm beenden" option is expected to act like clicking
            // cmdBeenden.
            QTest::keyClick(option, Qt::Key_Return);
        } else {
            element<QPushButton>(dialog, "cmdBeenden")->click();
        }

        // The flag is set within the click itself, before the event loop runs again.
        QVERIFY(ModStart::BeendenBestaetigt);
        // QPointer turns null once the dialog is destroyed; QTRY waits because the deletion may be
        // deferred to the event loop.
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!haupt.isVisible());
        // Zero refusals means the flag was set before the main window was asked to close, so the
        // first attempt was accepted.
        QCOMPARE(haupt.abgewiesen, 0);
    }

    void abmeldenSperrt()
    {
        // Given a logged-in user
        TestUmgebung umgebung;
        // The environment and this log-in give a current user whose password can later open the
        // lock.
        QVERIFY(AnwenderPruefen(QStringLiteral("Administrator"), QStringLiteral("Geheim")));
        SkriptDialoge dialoge;
        Hauptfenster haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        QPointer<frmBeenden> dialog = frmBeenden::Zeigen(haupt);
        element<QRadioButton>(dialog, "optBeenden(0)")->click();

        bool dialogWegWaehrendSperre = false;
        QWidget *sperrEltern = nullptr;
        // The handler runs while the modal window named frmProgrammSperren is open. It records
        // whether the exit dialog is already gone and who parents the lock, then enters the
        // password and unlocks so the modal loop returns.
        beiModalemFenster(QStringLiteral("frmProgrammSperren"), [&](QDialog *sperre) {
            dialogWegWaehrendSperre = !dialog || !dialog->isVisible();
            sperrEltern = sperre->parentWidget();
            element<QLineEdit>(sperre, "txtPasswort")->setText(QStringLiteral("Geheim"));
            element<QPushButton>(sperre, "cmdEntsperren")->click();
        });

        // When "Abmelden" is carried out
        element<QPushButton>(dialog, "cmdBeenden")->click();

        // Then the lock was shown above the main window and, once unlocked,
        // the program goes on with the same user.
        QVERIFY(dialogWegWaehrendSperre);
        // The lock hangs on the main window itself, not on the exit dialog's subwindow.
        QCOMPARE(sperrEltern, &haupt);
        // Logging off does not count as confirming the end.
        QVERIFY(!ModStart::BeendenBestaetigt);
        QVERIFY(haupt.isVisible());
        QCOMPARE(ModStart::AktuellerAnwender, QStringLiteral("Administrator"));
        QVERIFY(dialoge.meldungen.isEmpty());

        // The next closing attempt shows the dialog again.
        haupt.close();
        // The flag is still false, so the main window refuses the close and counts one refusal.
        QVERIFY(haupt.isVisible());
        QCOMPARE(haupt.abgewiesen, 1);
        QVERIFY(frmBeenden::Zeigen(haupt));
    }

    // Without a logged-in user (the log-in was never reached, say after a
    // failed connection check) no password could open the lock: neither
    // "Sperren" nor "Abmelden" may show it.
    void sperreOhneAnwender_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Sperren im Menüband") << "Sperren";
        QTest::newRow("Abmelden im Beenden-Dialog") << "Abmelden";
    }
    void sperreOhneAnwender()
    {
        QFETCH(QString, weg);
        TestUmgebung umgebung;
        // No current user, so no password could match.
        ModStart::AktuellerAnwender.clear();
        SkriptDialoge dialoge;
        frmMDI haupt;
        FensterAnschliessen(haupt);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&haupt));

        // A lock that shows anyway is ended at once, so the test fails
        // instead of hanging.
        bool gesperrt = false;
        // Polls every 10 ms. A modal dialog's own event loop still delivers timer events, so a
        // lock shown anyway is caught and rejected.
        QTimer wache;
        wache.setInterval(10);
        connect(&wache, &QTimer::timeout, [&] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (modal && modal->objectName() == QLatin1String("frmProgrammSperren")) {
                gesperrt = true;
                modal->done(QDialog::Rejected);
            }
        });
        wache.start();

        if (weg == QLatin1String("Sperren")) {
            haupt.BefehlAusfuehren(QStringLiteral("Sperren"));
        } else {
            // An unconfirmed close of frmMDI opens frmBeenden inside it.
            haupt.close();
            auto *dialog = haupt.findChild<frmBeenden *>(QStringLiteral("frmBeenden"));
            QVERIFY(dialog);
            element<QRadioButton>(dialog, "optBeenden(0)")->click();
            element<QPushButton>(dialog, "cmdBeenden")->click();
        }

        QVERIFY(!gesperrt);
        // Exactly one recorded message: the information notice frmProgrammSperren::KeinAnwender,
        // in the form protokoll gives it.
        QCOMPARE(protokoll(dialoge), QStringList{QStringLiteral("Information|") + frmProgrammSperren::KeinAnwender});
        QVERIFY(haupt.isVisible());
        QVERIFY(!ModStart::BeendenBestaetigt);
        // The exit dialog goes away after the refused log-off; QTRY allows for deferred deletion.
        QTRY_VERIFY(!haupt.findChild<frmBeenden *>(QStringLiteral("frmBeenden")));

        // The program stays usable: it can still be ended.
        haupt.close();
        auto *dialog = haupt.findChild<frmBeenden *>(QStringLiteral("frmBeenden"));
        QVERIFY(dialog);
        // "Programm beenden" is still the checked default, so one click ends the program.
        element<QPushButton>(dialog, "cmdBeenden")->click();
        QVERIFY(ModStart::BeendenBestaetigt);
        QVERIFY(!haupt.isVisible());
    }

    void dialogSchliessenLaesstProgrammLaufen()
    {
        Hauptfenster haupt;
        haupt.show();
        QPointer<frmBeenden> dialog = frmBeenden::Zeigen(haupt);

        // Closes the subwindow frame directly, as its close box would, without any option being
        // carried out.
        qobject_cast<QMdiSubWindow *>(dialog->parentWidget())->close();

        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!ModStart::BeendenBestaetigt);
        QVERIFY(haupt.isVisible());
        // The frame is removed from the inner area as well, not just the dialog.
        QVERIFY(innen(haupt)->subWindowList().isEmpty());
    }
};

QTEST_MAIN(TstBeenden)
#include "tst_beenden.moc"
