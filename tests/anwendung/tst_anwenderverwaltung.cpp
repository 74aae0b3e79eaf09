// The user administration window: which buttons are usable after which
// step, its messages, and what saving and deleting leave in the database.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Kennwort.h"
#include "ModStart.h"
#include "ShellTesthilfe.h"
#include "TestUmgebung.h"
#include "frmAnwender.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace ShellTest;

namespace {

// A main window with its inner area, as the program has one.
struct Rahmen
{
    // Owned by the struct, so each test's window and everything inside it is destroyed when the
    // Rahmen goes out of scope.
    QMainWindow haupt;
    // setCentralWidget gives ownership of this area to haupt, so it is never deleted here.
    QMdiArea *innen = new QMdiArea;

    // The window is shown and activated because focus changes only work in an active window; tests
    // wait for this with qWaitForWindowActive.
    Rahmen()
    {
        haupt.setCentralWidget(innen);
        haupt.resize(1000, 700);
        haupt.show();
        haupt.activateWindow();
    }
};

// Reads the stored password column of one user; it is used to check that only a hash, never the
// typed text, reaches the table.
QString passwortVon(const QString &name)
{
    return dbZeile(QStringLiteral("SELECT Passwort FROM Anwender WHERE Anwender = :n"), {{QStringLiteral("n"), name}})
        .value(QStringLiteral("Passwort"))
        .toString();
}

} // namespace

// Each test drives frmAnwender inside a fresh Rahmen. SkriptDialoge collects the message boxes and
// status texts and answers questions from a queue, and the results are checked against the
// database through AnwenderLesen, dbZeilen and AnwenderPruefen.
class TstAnwenderVerwaltung : public QObject
{
    Q_OBJECT

    // Runs one step on the window: "waehle:<name>" chooses a name in the
    // list, "name:<text>" types a name, "verlasse" moves the focus from the
    // name box to the password box, "kennwort:<text>", "recht:<0|1>",
    // "speichern" and "loeschen" click.
    static void schritt(frmAnwender *f, const QString &s)
    {
        // The widgets are found by object name; if a name in the form changes, the pointer is null
        // and the step crashes.
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));
        // The step text is split at the first colon only. For example, "kennwort:a:b" gives the
        // kind "kennwort" and the value "a:b", because section(':', 1) takes everything to the
        // end.
        const QString art = s.section(QLatin1Char(':'), 0, 0);
        const QString wert = s.section(QLatin1Char(':'), 1);
        if (art == QLatin1String("waehle")) {
            name->setFocus();
            // An unknown name fails the test, but QVERIFY2 returns only from schritt, so the
            // caller has to check currentTestFailed.
            const int i = name->findText(wert);
            QVERIFY2(i >= 0, qPrintable(wert));
            name->setCurrentIndex(i);
            // setCurrentIndex does not send activated, which Qt emits only for a user's choice, so
            // the signal is emitted here to make the form react as it would to a click in the
            // list.
            emit name->activated(i);
        } else if (art == QLatin1String("name")) {
            name->setFocus();
            // setEditText does not emit activated, so the form only notices a typed name when the
            // focus leaves the box, which is what the "verlasse" step does.
            name->setEditText(wert);
        } else if (art == QLatin1String("verlasse")) {
            name->setFocus();
            // Focus arrives through events, so QTRY_VERIFY waits for it. Entering the name box
            // first makes the move to the password box a real focus-out of the name box.
            QTRY_VERIFY(name->hasFocus());
            kennwort->setFocus();
            QTRY_VERIFY(kennwort->hasFocus());
        } else if (art == QLatin1String("kennwort")) {
            kennwort->setText(wert);
        } else if (art == QLatin1String("recht")) {
            // "optRechte(0)" is the restricted option and "optRechte(1)" the administrator option.
            // Calling click on a disabled button does nothing, and the rights tests rely on that.
            f->findChild<QRadioButton *>(QStringLiteral("optRechte(%1)").arg(wert))->click();
        } else if (art == QLatin1String("speichern")) {
            f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->click();
        } else if (art == QLatin1String("loeschen")) {
            f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
        } else {
            // QFAIL returns from schritt only; the loop in the caller stops on the failure flag.
            QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + s));
        }
    }

private slots:
    void oeffnen()
    {
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = AdministratorName;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        // The dialog catcher is created before the window, so messages shown while it opens are
        // captured too.
        SkriptDialoge dialoge;
        Rahmen rahmen;

        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);

        QCOMPARE(f->windowTitle(), QStringLiteral("Anwender hinzufügen & ändern"));
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        QVERIFY(name->isEditable());
        QStringList eintraege;
        for (int i = 0; i < name->count(); ++i)
            eintraege << name->itemText(i);
        QCOMPARE(eintraege, (QStringList{"Administrator", "Berta"}));
        // An administrator opens the window with no user chosen and both buttons unusable.
        QCOMPARE(name->currentText(), QString());
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));
        QCOMPARE(kennwort->text(), QString());
        QCOMPARE(kennwort->echoMode(), QLineEdit::Password);
        // The field allows 30 characters, but saving refuses more than 20; the matching ablauf row
        // tests this.
        QCOMPARE(kennwort->maxLength(), 30);
        QVERIFY(!f->findChild<QRadioButton *>(QStringLiteral("optRechte(0)"))->isChecked());
        QVERIFY(!f->findChild<QRadioButton *>(QStringLiteral("optRechte(1)"))->isChecked());
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->isEnabled());
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->isEnabled());

        // A second call brings the same window forward.
        QCOMPARE(frmAnwender::Zeigen(*rahmen.innen), f);
        // The window exists once per area; the second Zeigen call must not add another sub-window.
        QCOMPARE(rahmen.innen->subWindowList().size(), 1);
    }

    // Each row gives the steps, the answers to questions in the order they are asked, whether Save
    // and Delete are usable afterwards, the messages as "Kind|Text", whether the window is still
    // open, and the user list afterwards.
    void ablauf_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("speichernAn");
        QTest::addColumn<bool>("loeschenAn");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<bool>("offen");
        QTest::addColumn<QStringList>("anwenderDanach");

        // Used wherever the table must stay unchanged.
        const QStringList alle{"Administrator", "Berta", "Tester"};   // alphabetical
        const QString warnung = QStringLiteral("Warnung|Der Administrator kann nicht gelöscht werden");
        const QString ungueltig = QStringLiteral("Fehler|Ihre Eingabe ist ungültig. Wiederholen Sie den Vorgang!");
        const QString frage = QStringLiteral("Frage|Soll der Anwender wirklich aus dem System gelöscht werden?");

        // "Tester" is the logged-in user, an administrator.
        QTest::newRow("Administrator wählen ändert nichts")
            << QStringList{"waehle:Administrator"} << QList<bool>() << false << false << QStringList() << true << alle;
        // The Administrator warning comes only when the name box is left, not when the name is
        // chosen. Save stays usable, so the Administrator's password can still be changed.
        QTest::newRow("Administrator wählen und Feld verlassen")
            << QStringList{"waehle:Administrator", "verlasse"} << QList<bool>() << true << false
            << QStringList{warnung} << true << alle;
        QTest::newRow("Administrator getippt, klein")
            << QStringList{"name:administrator", "verlasse"} << QList<bool>() << true << false
            << QStringList{warnung} << true << alle;
        QTest::newRow("anderen Anwender wählen")
            << QStringList{"waehle:Berta"} << QList<bool>() << true << true << QStringList() << true << alle;
        // Choosing oneself allows saving but never deleting.
        QTest::newRow("sich selbst wählen")
            << QStringList{"waehle:Tester"} << QList<bool>() << true << false << QStringList() << true << alle;
        QTest::newRow("sich selbst tippen und verlassen")
            << QStringList{"name:TESTER", "verlasse"} << QList<bool>() << true << false << QStringList() << true << alle;
        // For a typed new name, both Save and Delete are expected to be usable once the box is
        // left.
        QTest::newRow("neuen Namen tippen und verlassen")
            << QStringList{"name:Neu", "verlasse"} << QList<bool>() << true << true << QStringList() << true << alle;
        // A missing password and a missing name give the same message, and the table stays
        // unchanged.
        QTest::newRow("Speichern ohne Kennwort")
            << QStringList{"waehle:Berta", "speichern"} << QList<bool>() << true << true
            << QStringList{ungueltig} << true << alle;
        QTest::newRow("Speichern ohne Namen")
            << QStringList{"verlasse", "kennwort:abc", "speichern"} << QList<bool>() << true << true
            << QStringList{ungueltig} << true << alle;
        // The log-in window takes at most 20 characters; a longer password
        // could never be typed there.
        QTest::newRow("Kennwort länger als die Anmeldung erlaubt")
            << QStringList{"name:Neu", "verlasse", "kennwort:123456789012345678901", "speichern"}
            << QList<bool>() << true << true
            << QStringList{"Fehler|Das Kennwort darf höchstens 20 Zeichen lang sein."} << true << alle;
        // A successful save shows the rights message and closes the window, so offen is false.
        QTest::newRow("neuen Anwender speichern")
            << QStringList{"name:Neu", "verlasse", "kennwort:Start123", "recht:1", "speichern"}
            << QList<bool>() << true << true
            << QStringList{"Information|Anwenderrechte geändert!\n"
                           "Änderungen werden erst nach dem nächsten Programmstart wirksam"}
            << false << QStringList{"Administrator", "Berta", "Neu", "Tester"};
        // With the answer "no", Berta stays. With "yes" she is removed, an information follows,
        // and both buttons become unusable.
        QTest::newRow("Löschen mit Nein")
            << QStringList{"waehle:Berta", "loeschen"} << QList<bool>{false} << true << true
            << QStringList{frage} << true << alle;
        QTest::newRow("Löschen mit Ja")
            << QStringList{"waehle:Berta", "loeschen"} << QList<bool>{true} << false << false
            << QStringList{frage, "Information|Anwender wurde gelöscht!"} << true
            << QStringList{"Administrator", "Tester"};
        // Choosing the Administrator after another user makes "Löschen"
        // unusable again; the Administrator is never deleted.
        QTest::newRow("Administrator löschen")
            << QStringList{"waehle:Berta", "waehle:Administrator", "loeschen"} << QList<bool>{true} << true << false
            << QStringList() << true << alle;
    }
    void ablauf()
    {
        QFETCH(QStringList, schritte);
        QFETCH(QList<bool>, antworten);
        QFETCH(bool, speichernAn);
        QFETCH(bool, loeschenAn);
        QFETCH(QStringList, meldungen);
        QFETCH(bool, offen);
        QFETCH(QStringList, anwenderDanach);

        // Given the users Administrator, Tester (logged in, an administrator) and Berta
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = QStringLiteral("Tester");
        QVERIFY(AnwenderSpeichern(QStringLiteral("Tester"), QStringLiteral("t"), true));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        SkriptDialoge dialoge;
        // The answers are queued in the order the questions are asked; rows with no answers expect
        // no question at all.
        for (bool a : antworten)
            dialoge.antworten.enqueue(a);
        Rahmen rahmen;
        // The form may delete itself when it closes, and QPointer then turns null, which is how
        // offen is checked.
        QPointer<frmAnwender> f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));

        // When
        for (const QString &s : schritte) {
            schritt(f, s);
            // A failed step stops the loop here, so later steps never run on a broken state.
            if (QTest::currentTestFailed())
                return;
        }

        // Then
        QCOMPARE(protokoll(dialoge), meldungen);
        // Every message box is expected to have an empty title.
        for (const auto &m : dialoge.meldungen)
            QVERIFY(m.titel.isEmpty());
        QCOMPARE(AnwenderLesen(), anwenderDanach);
        // Closing can take effect only after pending events are processed, so QTRY_COMPARE waits.
        QTRY_COMPARE(!f.isNull(), offen);
        if (!offen)
            return;
        QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->isEnabled(), speichernAn);
        QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->isEnabled(), loeschenAn);
        // After the invalid-input message, the name box is emptied and has the focus.
        if (meldungen.contains(QStringLiteral("Fehler|Ihre Eingabe ist ungültig. Wiederholen Sie den Vorgang!"))) {
            // The name box is emptied and has the focus.
            auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
            QCOMPARE(name->currentText(), QString());
            QTRY_VERIFY(name->hasFocus());
        }
    }

    // Who may open the window, and how much of it.
    void oeffnenNachRechten_data()
    {
        QTest::addColumn<QString>("angemeldet");
        QTest::addColumn<QStringList>("eintraege");   // empty: the window does not open
        QTest::addColumn<bool>("vollstaendig");

        // The names once Tester, Berta and Chef have been added beside the Administrator, in
        // alphabetical order.
        const QStringList alle{"Administrator", "Berta", "Chef", "Tester"};
        QTest::newRow("Administrator") << "Administrator" << alle << true;
        QTest::newRow("Anwender mit Administratorrechten") << "Chef" << alle << true;
        // A user without rights sees only one entry, the name spelled as it was given at log-in,
        // for example "TESTER".
        QTest::newRow("Anwender ohne Administratorrechte") << "Tester" << QStringList{"Tester"} << false;
        QTest::newRow("ohne Rechte, andere Schreibweise") << "TESTER" << QStringList{"TESTER"} << false;
        // With no logged-in user, or one no longer in the table, Zeigen returns null and shows one
        // KeinZugriff information.
        QTest::newRow("niemand angemeldet") << "" << QStringList() << false;
        QTest::newRow("angemeldeter Anwender inzwischen gelöscht") << "Gelöscht" << QStringList() << false;
    }
    void oeffnenNachRechten()
    {
        QFETCH(QString, angemeldet);
        QFETCH(QStringList, eintraege);
        QFETCH(bool, vollstaendig);
        TestUmgebung umgebung;
        // Tester and Berta are saved without rights and Chef with them.
        QVERIFY(AnwenderSpeichern(QStringLiteral("Tester"), QStringLiteral("t"), false));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Chef"), QStringLiteral("c"), true));
        ModStart::AktuellerAnwender = angemeldet;
        SkriptDialoge dialoge;
        Rahmen rahmen;

        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);

        if (eintraege.isEmpty()) {
            // A refused opening leaves no sub-window behind.
            QVERIFY(!f);
            QVERIFY(rahmen.innen->subWindowList().isEmpty());
            QCOMPARE(protokoll(dialoge), QStringList{QStringLiteral("Information|") + frmAnwender::KeinZugriff});
            return;
        }
        QVERIFY(f);
        QCOMPARE(protokoll(dialoge), QStringList());
        auto *name = element<QComboBox>(f, "cmbAnwender");
        QStringList gesehen;
        for (int i = 0; i < name->count(); ++i)
            gesehen << name->itemText(i);
        QCOMPARE(gesehen, eintraege);
        QCOMPARE(name->isEditable(), vollstaendig);
        auto *eingeschraenkt = element<QRadioButton>(f, "optRechte(0)");
        auto *administrator = element<QRadioButton>(f, "optRechte(1)");
        auto *loeschen = element<QPushButton>(f, "cmdDelete");
        // Without rights the rights options are disabled, Delete is hidden and the
        // lblNurEigenesKennwort label exists. Delete is unusable at opening in both modes.
        QCOMPARE(eingeschraenkt->isEnabled(), vollstaendig);
        QCOMPARE(administrator->isEnabled(), vollstaendig);
        QCOMPARE(loeschen->isVisibleTo(f), vollstaendig);
        QVERIFY(!loeschen->isEnabled());
        QCOMPARE(f->findChild<QLabel *>(QStringLiteral("lblNurEigenesKennwort")) != nullptr, !vollstaendig);
        if (vollstaendig) {
            QCOMPARE(name->currentText(), QString());
            QVERIFY(!element<QPushButton>(f, "cmdSpeichern")->isEnabled());
        } else {
            // The own row, with its rights shown.
            QCOMPARE(name->currentText(), angemeldet);
            // For a user without rights the own restricted option is already ticked and Save is
            // usable, so only a password needs typing.
            QVERIFY(eingeschraenkt->isChecked());
            QVERIFY(element<QPushButton>(f, "cmdSpeichern")->isEnabled());
        }
    }

    // What each kind of user can change: the rights shown on choosing a
    // user, and what saving leaves in the table.
    void rechte_data()
    {
        // The columns hold Tester's rights, the steps, the shown option, the messages, the rights
        // of every user afterwards, and who now has the password "neu1".
        QTest::addColumn<bool>("testerAdmin");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("angezeigt");      // ticked option afterwards, "zu" when the window closed
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("rechteDanach");   // "Name:AdminRechte" of every user
        QTest::addColumn<QString>("neuesKennwort");  // the user whose password is now "neu1", or none

        const QString gespeichert = QStringLiteral(
            "Information|Anwenderrechte geändert!\nÄnderungen werden erst nach dem nächsten Programmstart wirksam");
        const QString kennwortGeaendert = QStringLiteral(
            "Information|Ihr Kennwort wurde geändert!\nÄnderungen werden erst nach dem nächsten Programmstart wirksam");
        const QString warnung = QStringLiteral("Warnung|Der Administrator kann nicht gelöscht werden");
        // The rights before any change, in the alphabetical order of the query below; %1 is filled
        // with Tester's own rights.
        const QString vorher = QStringLiteral("Administrator:1 Berta:1 Carl:0 Tester:%1");

        // Tester is logged in; Berta is an administrator, Carl is not.
        QTest::newRow("Admin: Wahl zeigt Administratorrechte")
            << true << QStringList{"waehle:Berta"} << "1" << QStringList() << vorher.arg(1) << "";
        QTest::newRow("Admin: Wahl zeigt eingeschränkte Rechte")
            << true << QStringList{"waehle:Berta", "waehle:Carl"} << "0" << QStringList() << vorher.arg(1) << "";
        // Choosing Berta ticks her administrator option, so saving only a new password keeps her
        // at 1.
        QTest::newRow("Admin: Kennwort eines Kollegen ändern behält seine Rechte")
            << true << QStringList{"waehle:Berta", "kennwort:neu1", "speichern"} << "zu" << QStringList{gespeichert}
            << vorher.arg(1) << "Berta";
        QTest::newRow("Admin: Rechte entziehen")
            << true << QStringList{"waehle:Berta", "recht:0", "kennwort:neu1", "speichern"} << "zu"
            << QStringList{gespeichert} << "Administrator:1 Berta:0 Carl:0 Tester:1" << "Berta";
        QTest::newRow("Admin: Rechte geben")
            << true << QStringList{"waehle:Carl", "recht:1", "kennwort:neu1", "speichern"} << "zu"
            << QStringList{gespeichert} << "Administrator:1 Berta:1 Carl:1 Tester:1" << "Carl";
        // Typing a new name after an administrator resets the ticked option to restricted (0).
        QTest::newRow("Admin: neuer Name nach einem Administrator ist eingeschränkt")
            << true << QStringList{"waehle:Berta", "name:Neu", "verlasse"} << "0" << QStringList() << vorher.arg(1) << "";
        // For the Administrator the warning comes on leaving the box, and the click on restricted
        // has no effect on the stored rights; only the password changes.
        QTest::newRow("Admin: der Administrator behält seine Rechte")
            << true << QStringList{"waehle:Administrator", "verlasse", "recht:0", "kennwort:neu1", "speichern"}
            << "zu" << QStringList{warnung, gespeichert} << vorher.arg(1) << "Administrator";
        // Without rights the window opens on the user's own row. Saving changes only that user's
        // password and shows a different message.
        QTest::newRow("ohne Rechte: eigenes Kennwort ändern")
            << false << QStringList{"kennwort:neu1", "speichern"} << "zu" << QStringList{kennwortGeaendert}
            << vorher.arg(0) << "Tester";
        // The administrator option is disabled, so its click does nothing and Tester stays at 0.
        QTest::newRow("ohne Rechte: sich nicht zum Administrator machen")
            << false << QStringList{"recht:1", "kennwort:neu1", "speichern"} << "zu" << QStringList{kennwortGeaendert}
            << vorher.arg(0) << "Tester";
        // The name box is not editable, so the typed name has no effect and the save still goes to
        // Tester.
        QTest::newRow("ohne Rechte: kein fremder Name")
            << false << QStringList{"name:Berta", "verlasse", "kennwort:neu1", "speichern"} << "zu"
            << QStringList{kennwortGeaendert} << vorher.arg(0) << "Tester";
        // The hidden, disabled Delete ignores the click; the window stays open with restricted
        // ticked.
        QTest::newRow("ohne Rechte: kein Löschen")
            << false << QStringList{"loeschen"} << "0" << QStringList() << vorher.arg(0) << "";
    }
    void rechte()
    {
        QFETCH(bool, testerAdmin);
        QFETCH(QStringList, schritte);
        QFETCH(QString, angezeigt);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, rechteDanach);
        QFETCH(QString, neuesKennwort);

        // Given
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = QStringLiteral("Tester");
        // Tester's own rights depend on the row; Berta is always an administrator and Carl never
        // is.
        QVERIFY(AnwenderSpeichern(QStringLiteral("Tester"), QStringLiteral("t"), testerAdmin));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), true));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Carl"), QStringLiteral("c"), false));
        SkriptDialoge dialoge;
        // One "yes" is queued so that a delete question, if one appears, is answered.
        dialoge.antworten.enqueue(true);   // should anything ask to delete
        Rahmen rahmen;
        QPointer<frmAnwender> f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(f);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));

        // When
        for (const QString &s : schritte) {
            schritt(f, s);
            if (QTest::currentTestFailed())
                return;
        }

        // Then
        QCOMPARE(protokoll(dialoge), meldungen);
        if (angezeigt == QLatin1String("zu")) {
            QTRY_VERIFY(f.isNull());
        } else {
            QVERIFY(f);
            // checkedId uses the ids 0 and 1 of the two options and gives -1 if neither is ticked.
            auto *gruppe = f->findChild<QRadioButton *>(QStringLiteral("optRechte(0)"))->group();
            QCOMPARE(QString::number(gruppe->checkedId()), angezeigt);
        }
        QStringList rechte;
        // The rights are read as bool and printed as 0 or 1, so any non-zero stored value shows as
        // 1.
        for (const QVariantMap &z : dbZeilen(QStringLiteral("SELECT Anwender, AdminRechte FROM Anwender ORDER BY Anwender")))
            rechte << z.value(QStringLiteral("Anwender")).toString() + QLatin1Char(':')
                          + QString::number(z.value(QStringLiteral("AdminRechte")).toBool() ? 1 : 0);
        QCOMPARE(rechte.join(QLatin1Char(' ')), rechteDanach);
        // "neu1" must log in for exactly the user named in neuesKennwort; when that column is
        // empty, it must work for no user.
        for (const QString &n : {"Administrator", "Berta", "Carl", "Tester"})
            QVERIFY2(AnwenderPruefen(n, QStringLiteral("neu1")) == (n == neuesKennwort), qPrintable(n));
    }

    void gespeichertWirdNurDerHash()
    {
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = QStringLiteral("Administrator");
        SkriptDialoge dialoge;
        Rahmen rahmen;
        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));

        // Changing the Administrator's password is allowed.
        for (const QString &s : {QStringLiteral("waehle:Administrator"), QStringLiteral("verlasse"),
                                 QStringLiteral("kennwort:Neu-Start9"), QStringLiteral("recht:1"),
                                 QStringLiteral("speichern")})
            schritt(f, s);

        // After saving through the window, the table holds an encoded Argon2id hash and not the
        // typed text.
        const QString hash = passwortVon(QStringLiteral("Administrator"));
        QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash));
        QVERIFY(!hash.contains(QStringLiteral("Neu-Start9"), Qt::CaseInsensitive));
        QVERIFY(AnwenderPruefen(QStringLiteral("Administrator"), QStringLiteral("neu-start9")));
        // The password from the test environment no longer logs the Administrator in.
        QVERIFY(!AnwenderPruefen(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort));
    }

    void statustexte()
    {
        TestUmgebung umgebung;
        ModStart::AktuellerAnwender = AdministratorName;
        SkriptDialoge dialoge;
        Rahmen rahmen;
        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));

        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        // Cleared after the name box has the focus, so only the texts sent while moving to the
        // password box remain.
        dialoge.statusTexte.clear();
        kennwort->setFocus();
        QTRY_VERIFY(kennwort->hasFocus());
        // The status is first reset to a single space, and the password hint comes last.
        QVERIFY(dialoge.statusTexte.contains(QStringLiteral(" ")));
        QCOMPARE(dialoge.statusTexte.last(), QStringLiteral("Kennwort des Anwenders ..."));

        dialoge.statusTexte.clear();
        // Closing the sub-window resets the status text. value(size() - 1) gives an empty string
        // instead of crashing if no text was sent.
        qobject_cast<QMdiSubWindow *>(f->parentWidget())->close();
        QCOMPARE(dialoge.statusTexte.value(dialoge.statusTexte.size() - 1), QStringLiteral(" "));
    }
};

// These tests create widgets, so they need a full application object.
QTEST_MAIN(TstAnwenderVerwaltung)
#include "tst_anwenderverwaltung.moc"
