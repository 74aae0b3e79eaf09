// The user administration window: which buttons are usable after which
// step, its messages, and what saving and deleting leave in the database.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Kennwort.h"
#include "ModStart.h"
#include "ShellTesthilfe.h"
#include "TestUmgebung.h"
#include "frmAnwender.h"

#include <QComboBox>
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
    // Declared first, so the main window is built before the area is handed to it.
    QMainWindow haupt;
    // The area is handed to the main window by setCentralWidget, which owns and deletes it.
    QMdiArea *innen = new QMdiArea;

    Rahmen()
    {
        haupt.setCentralWidget(innen);
        haupt.resize(1000, 700);
        // Shown and activated so focus changes work; the tests wait for this window to become
        // active.
        haupt.show();
        haupt.activateWindow();
    }
};

QString passwortVon(const QString &name)
{
    return dbZeile(QStringLiteral("SELECT Passwort FROM Anwender WHERE Anwender = :n"), {{QStringLiteral("n"), name}})
        .value(QStringLiteral("Passwort"))
        .toString();
}

} // namespace

// Each case opens its own TestUmgebung, so the users saved in one case don't carry over into the
// next.
class TstAnwenderVerwaltung : public QObject
{
    Q_OBJECT

    // Runs one step on the window: "waehle:<name>" chooses a name in the
    // list, "name:<text>" types a name, "verlasse" moves the focus from the
    // name box to the password box, "kennwort:<text>", "recht:<0|1>",
    // "speichern" and "loeschen" click.
    static void schritt(frmAnwender *f, const QString &s)
    {
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));
        const QString art = s.section(QLatin1Char(':'), 0, 0);
        // section(':', 1) takes everything after the first colon, so "kennwort:a:b" types "a:b".
        const QString wert = s.section(QLatin1Char(':'), 1);
        if (art == QLatin1String("waehle")) {
            name->setFocus();
            // findText matches exactly and case-sensitively by default, so the step must spell the
            // name as the list shows it.
            const int i = name->findText(wert);
            // A failed QVERIFY2 only leaves this helper; ablauf checks currentTestFailed after
            // each step to stop.
            QVERIFY2(i >= 0, qPrintable(wert));
            name->setCurrentIndex(i);
            // setCurrentIndex alone doesn't emit activated, which is emitted only on user choice,
            // so it is emitted here to act like a chosen entry.
            emit name->activated(i);
        } else if (art == QLatin1String("name")) {
            name->setFocus();
            // Typing sets only the edit text; no list entry is chosen and activated isn't emitted.
            name->setEditText(wert);
        } else if (art == QLatin1String("verlasse")) {
            // The focus is first put into the name box and then moved, so the window sees the name
            // box lose it; QTRY waits because focus changes arrive through the event loop.
            name->setFocus();
            QTRY_VERIFY(name->hasFocus());
            kennwort->setFocus();
            QTRY_VERIFY(kennwort->hasFocus());
        } else if (art == QLatin1String("kennwort")) {
            kennwort->setText(wert);
        } else if (art == QLatin1String("recht")) {
            // The radio buttons are named "optRechte(0)" and "optRechte(1)", so the step's value
            // picks one of them.
            f->findChild<QRadioButton *>(QStringLiteral("optRechte(%1)").arg(wert))->click();
        } else if (art == QLatin1String("speichern")) {
            f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->click();
        } else if (art == QLatin1String("loeschen")) {
            f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + s));
        }
    }

private slots:
    void oeffnen()
    {
        TestUmgebung umgebung;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        // Collects the window's messages and status texts and answers its questions from a queue
        // instead of showing dialogs.
        SkriptDialoge dialoge;
        Rahmen rahmen;

        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);

        QCOMPARE(f->windowTitle(), QStringLiteral("Anwender hinzufügen & ändern"));
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        QVERIFY(name->isEditable());
        QStringList eintraege;
        for (int i = 0; i < name->count(); ++i)
            eintraege << name->itemText(i);
        // The list holds every stored user, the Administrator included, before any name is chosen.
        QCOMPARE(eintraege, (QStringList{"Administrator", "Berta"}));
        QCOMPARE(name->currentText(), QString());
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));
        QCOMPARE(kennwort->text(), QString());
        QCOMPARE(kennwort->echoMode(), QLineEdit::Password);
        // The box takes up to 30 characters, while saving refuses more than 20; see the case with
        // 21 characters.
        QCOMPARE(kennwort->maxLength(), 30);
        QVERIFY(!f->findChild<QRadioButton *>(QStringLiteral("optRechte(0)"))->isChecked());
        QVERIFY(!f->findChild<QRadioButton *>(QStringLiteral("optRechte(1)"))->isChecked());
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->isEnabled());
        QVERIFY(!f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->isEnabled());

        // A second call brings the same window forward.
        QCOMPARE(frmAnwender::Zeigen(*rahmen.innen), f);
        // Still one subwindow after the second call, so no second window was added to the area.
        QCOMPARE(rahmen.innen->subWindowList().size(), 1);
    }

    void ablauf_data()
    {
        // Steps as understood by schritt, in order.
        QTest::addColumn<QStringList>("schritte");
        // Answers to the window's questions, used in the order they are asked.
        QTest::addColumn<QList<bool>>("antworten");
        QTest::addColumn<bool>("speichernAn");
        QTest::addColumn<bool>("loeschenAn");
        // Each message is "kind|text", compared in the order shown.
        QTest::addColumn<QStringList>("meldungen");
        // Whether the window is still open after the steps.
        QTest::addColumn<bool>("offen");
        // The users in the database afterwards, in the order AnwenderLesen gives them.
        QTest::addColumn<QStringList>("anwenderDanach");

        const QStringList alle{"Administrator", "Berta", "Tester"};   // alphabetical
        const QString warnung = QStringLiteral("Warnung|Der Administrator kann nicht gelöscht werden");
        const QString ungueltig = QStringLiteral("Fehler|Ihre Eingabe ist ungültig. Wiederholen Sie den Vorgang!");
        const QString frage = QStringLiteral("Frage|Soll der Anwender wirklich aus dem System gelöscht werden?");

        // "Tester" is the logged-in user.
        QTest::newRow("Administrator wählen ändert nichts")
            << QStringList{"waehle:Administrator"} << QList<bool>() << false << false << QStringList() << true << alle;
        QTest::newRow("Administrator wählen und Feld verlassen")
            << QStringList{"waehle:Administrator", "verlasse"} << QList<bool>() << true << false
            << QStringList{warnung} << true << alle;
        // A lowercase name typed in is still treated as the Administrator.
        QTest::newRow("Administrator getippt, klein")
            << QStringList{"name:administrator", "verlasse"} << QList<bool>() << true << false
            << QStringList{warnung} << true << alle;
        QTest::newRow("anderen Anwender wählen")
            << QStringList{"waehle:Berta"} << QList<bool>() << true << true << QStringList() << true << alle;
        // The logged-in user may be changed but not deleted: "Speichern" on, "Löschen" off.
        QTest::newRow("sich selbst wählen")
            << QStringList{"waehle:Tester"} << QList<bool>() << true << false << QStringList() << true << alle;
        QTest::newRow("sich selbst tippen und verlassen")
            << QStringList{"name:TESTER", "verlasse"} << QList<bool>() << true << false << QStringList() << true << alle;
        QTest::newRow("neuen Namen tippen und verlassen")
            << QStringList{"name:Neu", "verlasse"} << QList<bool>() << true << true << QStringList() << true << alle;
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
        // Saving a new user closes the window, so the button states aren't checked for this case.
        QTest::newRow("neuen Anwender speichern")
            << QStringList{"name:Neu", "verlasse", "kennwort:Start123", "recht:1", "speichern"}
            << QList<bool>() << true << true
            << QStringList{"Information|Anwenderrechte geändert!\n"
                           "Änderungen werden erst nach dem nächsten Programmstart wirksam"}
            << false << QStringList{"Administrator", "Berta", "Neu", "Tester"};
        QTest::newRow("Löschen mit Nein")
            << QStringList{"waehle:Berta", "loeschen"} << QList<bool>{false} << true << true
            << QStringList{frage} << true << alle;
        // After deleting, both buttons are off again.
        QTest::newRow("Löschen mit Ja")
            << QStringList{"waehle:Berta", "loeschen"} << QList<bool>{true} << false << false
            << QStringList{frage, "Information|Anwender wurde gelöscht!"} << true
            << QStringList{"Administrator", "Tester"};
        // Choosing the Administrator after another user leaves "Löschen"
        // usable; the Administrator is still never deleted.
        QTest::newRow("Administrator löschen")
            << QStringList{"waehle:Berta", "waehle:Administrator", "loeschen"} << QList<bool>{true} << true << false
            << QStringList{warnung} << true << alle;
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

        // Given the users Administrator, Tester (logged in) and Berta
        TestUmgebung umgebung;
        // Set before the window opens, so the window knows Tester as the logged-in user.
        ModStart::AktuellerAnwender = QStringLiteral("Tester");
        QVERIFY(AnwenderSpeichern(QStringLiteral("Tester"), QStringLiteral("t"), false));
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        SkriptDialoge dialoge;
        for (bool a : antworten)
            dialoge.antworten.enqueue(a);
        Rahmen rahmen;
        // QPointer turns null once the window is deleted, which tells whether it is still open.
        QPointer<frmAnwender> f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));

        // When
        for (const QString &s : schritte) {
            schritt(f, s);
            // Needed because a failed check inside schritt only returns from the helper.
            if (QTest::currentTestFailed())
                return;
        }

        // Then
        QCOMPARE(protokoll(dialoge), meldungen);
        for (const auto &m : dialoge.meldungen)
            QVERIFY(m.titel.isEmpty());
        QCOMPARE(AnwenderLesen(), anwenderDanach);
        // QTRY waits because the window may be destroyed only once the event loop runs.
        QTRY_COMPARE(!f.isNull(), offen);
        if (!offen)
            return;
        QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("cmdSpeichern"))->isEnabled(), speichernAn);
        QCOMPARE(f->findChild<QPushButton *>(QStringLiteral("cmdDelete"))->isEnabled(), loeschenAn);
        // After an invalid entry the name box is emptied and gets the focus back.
        if (meldungen.contains(QStringLiteral("Fehler|Ihre Eingabe ist ungültig. Wiederholen Sie den Vorgang!"))) {
            // The name box is emptied and has the focus.
            auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
            QCOMPARE(name->currentText(), QString());
            QTRY_VERIFY(name->hasFocus());
        }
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

        const QString hash = passwortVon(QStringLiteral("Administrator"));
        // The stored value has the prefix of an Argon2id hash.
        QVERIFY2(hash.startsWith(QStringLiteral("$argon2id$")), qPrintable(hash));
        QVERIFY(!hash.contains(QStringLiteral("Neu-Start9"), Qt::CaseInsensitive));
        // Checking with "neu-start9" succeeds although "Neu-Start9" was typed, so the check
        // ignores case.
        QVERIFY(AnwenderPruefen(QStringLiteral("Administrator"), QStringLiteral("neu-start9")));
        // The Administrator's earlier password no longer works.
        QVERIFY(!AnwenderPruefen(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort));
    }

    void statustexte()
    {
        TestUmgebung umgebung;
        SkriptDialoge dialoge;
        Rahmen rahmen;
        frmAnwender *f = frmAnwender::Zeigen(*rahmen.innen);
        QVERIFY(QTest::qWaitForWindowActive(&rahmen.haupt));
        auto *name = f->findChild<QComboBox *>(QStringLiteral("cmbAnwender"));
        auto *kennwort = f->findChild<QLineEdit *>(QStringLiteral("txtPasswort"));

        name->setFocus();
        QTRY_VERIFY(name->hasFocus());
        // Cleared after the name box has the focus, so only the texts from moving to the password
        // box are counted.
        dialoge.statusTexte.clear();
        kennwort->setFocus();
        QTRY_VERIFY(kennwort->hasFocus());
        // Leaving the name box shows a single space, and the password box then shows its hint.
        QVERIFY(dialoge.statusTexte.contains(QStringLiteral(" ")));
        QCOMPARE(dialoge.statusTexte.last(), QStringLiteral("Kennwort des Anwenders ..."));

        dialoge.statusTexte.clear();
        qobject_cast<QMdiSubWindow *>(f->parentWidget())->close();
        // value() gives an empty string on an empty list instead of failing, so a missing status
        // text makes only the comparison fail.
        QCOMPARE(dialoge.statusTexte.value(dialoge.statusTexte.size() - 1), QStringLiteral(" "));
    }
};

QTEST_MAIN(TstAnwenderVerwaltung)
#include "tst_anwenderverwaltung.moc"
