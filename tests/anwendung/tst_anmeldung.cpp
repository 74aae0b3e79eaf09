// The log-in window, the program lock, and the start-up running through the
// real log-in window.
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Einstellungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "ShellTesthilfe.h"
#include "SpeicherAttrappe.h"
#include "StandardFenster.h"
#include "Start.h"
#include "SystemDienste.h"
#include "TestUmgebung.h"
#include "Verbindung.h"
#include "frmLogin.h"
#include "frmProgrammSperren.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace ShellTest;

namespace {

// The value rows use to mean that no "User" setting is written at all.
const QString Keiner = QStringLiteral("<keiner>");

// A shown main window with an MDI area and a known title. frmLogin takes it as parent, and the
// tests read the title to see whether a log-in added the user's name.
struct Rahmen
{
    QMainWindow haupt;

    Rahmen()
    {
        haupt.setCentralWidget(new QMdiArea);
        haupt.setWindowTitle(QStringLiteral("Talvex Rollbook 2014"));
        haupt.resize(1000, 700);
        haupt.show();
    }
};

void einstellungenLeeren()
{
    // Called from init, which QtTest runs before every test function and every data row, so
    // settings never carry over from one row to the next.
    Einstellungen::Speicher()->clear();
}

int loginZeilen()
{
    // Each successful log-in adds one row to AnwenderLogin. Failed or cancelled ones add none.
    return int(dbZahl(QStringLiteral("SELECT count(*) FROM AnwenderLogin")));
}

void waehlen(QComboBox *liste, const QString &name)
{
    const int i = liste->findText(name);
    QVERIFY2(i >= 0, qPrintable(name));
    liste->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so it
    // is emitted by hand to run the window's reaction. A name that is missing from the list fails
    // the test, but QVERIFY2 leaves only this helper, and the caller goes on.
    emit liste->activated(i);
}

} // namespace

// Registers the enum so QTest can use it as a column type in startBisZurAnmeldung_data.
Q_DECLARE_METATYPE(StartErgebnis::Zustand)

class TstAnmeldung : public QObject
{
    Q_OBJECT

private slots:
    void init() { einstellungenLeeren(); }

    void aufbau()
    {
        TestUmgebung umgebung;
        SpeicherAttrappe speicher;
        Rahmen rahmen;

        // The window is given the fake password store directly instead of the program's own.
        frmLogin fenster(&rahmen.haupt, speicher);

        QCOMPARE(fenster.windowTitle(), QStringLiteral("System-Anmeldung"));
        QVERIFY(fenster.isModal());
        QVERIFY(!element<QComboBox>(&fenster, "cmdAnwender")->isEditable());
        auto *kennwort = element<QLineEdit>(&fenster, "txtPassword");
        QCOMPARE(kennwort->echoMode(), QLineEdit::Password);
        QCOMPARE(kennwort->maxLength(), 20);
        auto *computer = element<QLineEdit>(&fenster, "txtComputer");
        QVERIFY(computer->isReadOnly());
        QCOMPARE(computer->maxLength(), 20);
        // The computer name is cut to the box's limit of 20 characters.
        QCOMPARE(computer->text(), ComputerName().left(20));
        QCOMPARE(element<QCheckBox>(&fenster, "chkKennwort")->text(), QStringLiteral("Kennwort speichern"));
        QCOMPARE(element<QPushButton>(&fenster, "cmdOK")->text(), QStringLiteral("OK"));
        QCOMPARE(element<QPushButton>(&fenster, "cmdCancel")->text(), QStringLiteral("Abbrechen"));
        // The labels lead to their boxes.
        QStringList beschriftungen;
        // Label and box pairs are collected by buddy and sorted, so the order of the children does
        // not matter. "&" marks the access key.
        for (QLabel *l : fenster.findChildren<QLabel *>())
            if (l->buddy())
                beschriftungen << l->text() + QStringLiteral("->") + l->buddy()->objectName();
        beschriftungen.sort();
        QCOMPARE(beschriftungen, (QStringList{"&Benutzername:->cmdAnwender", "&Kennwort:->txtPassword",
                                          "Computer:->txtComputer"}));
        // The window sets the report connection when it opens.
        QCOMPARE(Berichtsverbindung(), DatenbankDatei());
    }

    void vorschlag_data()
    {
        QTest::addColumn<QString>("user");            // setting "User"
        QTest::addColumn<QString>("gemerkt");         // password the keychain holds for that user
        QTest::addColumn<bool>("schluesselbund");     // a keychain service is available
        QTest::addColumn<QString>("anwender");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("angehakt");

        // No saved user and an empty store: the Administrator is proposed, with no password.
        QTest::newRow("erster Start") << Keiner << "" << true << "Administrator" << "" << false;
        QTest::newRow("gemerktes Kennwort") << "Berta" << "Berta-1" << true << "Berta" << "Berta-1" << true;
        QTest::newRow("nichts gemerkt") << "Berta" << "" << true << "Berta" << "" << false;
        // The setting "BERTA" finds the list entry "Berta" whatever the letter case, and the name
        // is shown as the list spells it. The fake store keys by capitals, so the saved password
        // is found as well.
        QTest::newRow("Name in anderer Schreibung") << "BERTA" << "Berta-1" << true << "Berta" << "Berta-1" << true;
        // The saved user was deleted since: the Administrator without password.
        QTest::newRow("gelöschter Anwender") << "Weg" << "Weg-1" << true << "Administrator" << "" << false;
        // Without a keychain the name is still proposed, but the password stays empty and the box
        // unchecked.
        QTest::newRow("kein Schlüsselbund") << "Berta" << "Berta-1" << false << "Berta" << "" << false;
    }
    void vorschlag()
    {
        QFETCH(QString, user);
        QFETCH(QString, gemerkt);
        QFETCH(bool, schluesselbund);
        QFETCH(QString, anwender);
        QFETCH(QString, kennwort);
        QFETCH(bool, angehakt);

        TestUmgebung umgebung;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("Berta-1"), false));
        SpeicherAttrappe speicher;
        if (user != Keiner) {
            Einstellungen::Schreiben(QStringLiteral("User"), user);
            // The password is stored while the fake store is still available. Availability is
            // switched off only afterwards, so the "kein Schlüsselbund" row holds an entry that
            // the window must still not show.
            if (!gemerkt.isEmpty())
                speicher.merken(user, gemerkt);
        }
        speicher.verfuegbar = schluesselbund;
        // A password an older version left in the settings is never shown.
        Einstellungen::Schreiben(QStringLiteral("Kennwort"), QStringLiteral("Klartext-alt"));
        Rahmen rahmen;

        frmLogin fenster(&rahmen.haupt, speicher);

        QCOMPARE(element<QComboBox>(&fenster, "cmdAnwender")->currentText(), anwender);
        QCOMPARE(element<QLineEdit>(&fenster, "txtPassword")->text(), kennwort);
        QCOMPARE(element<QCheckBox>(&fenster, "chkKennwort")->isChecked(), angehakt);
    }

    void anwenderWaehlenLeertKennwort()
    {
        TestUmgebung umgebung;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("b"), false));
        SpeicherAttrappe speicher;
        Rahmen rahmen;
        frmLogin fenster(&rahmen.haupt, speicher);
        auto *kennwort = element<QLineEdit>(&fenster, "txtPassword");
        // A typed password is cleared as soon as a user is picked from the list.
        kennwort->setText(QStringLiteral("abc"));

        waehlen(element<QComboBox>(&fenster, "cmdAnwender"), QStringLiteral("Berta"));

        QCOMPARE(kennwort->text(), QString());
    }

    void ok_data()
    {
        QTest::addColumn<QString>("anwender");
        QTest::addColumn<QString>("kennwort");
        QTest::addColumn<bool>("haken");
        QTest::addColumn<bool>("schluesselbund");
        QTest::addColumn<bool>("vorherGeloescht");   // the user is deleted after the window opened
        QTest::addColumn<bool>("angemeldet");
        QTest::addColumn<QString>("gemerkt");        // what the keychain holds afterwards for the user

        const QString admin = TestUmgebung::AdminKennwort;
        QTest::newRow("wie gespeichert") << "Administrator" << admin << false << true << false << true << "";
        // The log-in check ignores letter case. "GeHeim" (see sperre_data) is accepted as "GeHeIm"
        // here.
        QTest::newRow("andere Schreibung") << "Administrator" << "GeHeIm" << false << true << false << true << "";
        // The keychain keeps the password exactly as it was typed, not as it is stored for the
        // user.
        QTest::newRow("Kennwort speichern") << "Administrator" << "GeHeIm" << true << true << false << true << "GeHeIm";
        QTest::newRow("Kennwort speichern ohne Schlüsselbund")
            << "Administrator" << "GeHeIm" << true << false << false << true << "";
        // A failed log-in stores nothing, even with the box checked.
        QTest::newRow("falsches Kennwort") << "Administrator" << "geheim1" << true << true << false << false << "";
        // The list still shows Berta, but she is deleted after the window opened, so the check
        // fails.
        QTest::newRow("Anwender inzwischen gelöscht") << "Berta" << "Berta-1" << true << true << true << false << "";
    }
    void ok()
    {
        QFETCH(QString, anwender);
        QFETCH(QString, kennwort);
        QFETCH(bool, haken);
        QFETCH(bool, schluesselbund);
        QFETCH(bool, vorherGeloescht);
        QFETCH(bool, angemeldet);
        QFETCH(QString, gemerkt);

        // Given the log-in window with a user chosen and a password typed
        TestUmgebung umgebung;
        // Cleared so that a value left by an earlier test cannot pass the comparisons below.
        ModStart::AktuellerAnwender.clear();
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("Berta-1"), false));
        SpeicherAttrappe speicher;
        speicher.verfuegbar = schluesselbund;
        SkriptDialoge dialoge;
        Rahmen rahmen;
        frmLogin fenster(&rahmen.haupt, speicher);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        waehlen(element<QComboBox>(&fenster, "cmdAnwender"), anwender);
        auto *box = element<QLineEdit>(&fenster, "txtPassword");
        box->setText(kennwort);
        element<QCheckBox>(&fenster, "chkKennwort")->setChecked(haken);
        if (vorherGeloescht)
            QVERIFY(AnwenderLoeschen(anwender));
        // Reference values taken just before the click, so only what OK adds is compared.
        const qint64 logbuchVorher = letzteLogbuchId();
        const int loginsVorher = loginZeilen();

        // When "OK" is clicked
        element<QPushButton>(&fenster, "cmdOK")->click();

        // Then
        QCOMPARE(ModStart::AnmeldungOK, angemeldet);
        // An empty string means nothing is stored: QHash::value returns an empty string for a
        // missing key, and an unavailable fake store reads nothing at all.
        QCOMPARE(speicher.lesen(anwender), gemerkt);
        if (angemeldet) {
            QVERIFY(dialoge.meldungen.isEmpty());
            QCOMPARE(fenster.result(), int(QDialog::Accepted));
            QVERIFY(!fenster.isVisible());
            // On success the main window's title gets the user's name in capitals.
            QCOMPARE(rahmen.haupt.windowTitle(), QStringLiteral("Talvex Rollbook 2014 - Anwender: ") + anwender.toUpper());
            QCOMPARE(ModStart::AktuellerAnwender, anwender);
            QCOMPARE(Einstellungen::Lesen(QStringLiteral("User")).toString(), anwender);
            // With "fehlt" as fallback, the check passes only when Lesen gives an empty string and
            // not its fallback.
            QCOMPARE(Einstellungen::Lesen(QStringLiteral("Kennwort"), QStringLiteral("fehlt")).toString(), QString());
            QCOMPARE(loginZeilen(), loginsVorher + 1);
            QVERIFY(logbuchSeit(logbuchVorher).isEmpty());
            return;
        }
        // A wrong password and a user that no longer exists look the same.
        QCOMPARE(protokoll(dialoge),
                 QStringList{"Fehler|Anwender unbekannt oder ungültiges Kennwort. Bitte versuchen Sie es noch einmal!"});
        QVERIFY(fenster.isVisible());
        // QTRY_VERIFY waits until the focus is back in the password box for the next try.
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(rahmen.haupt.windowTitle(), QStringLiteral("Talvex Rollbook 2014"));
        QCOMPARE(ModStart::AktuellerAnwender, QString());
        QCOMPARE(loginZeilen(), loginsVorher);
        // init cleared the settings, so a failed log-in must not have written "User".
        QVERIFY(!Einstellungen::Lesen(QStringLiteral("User")).isValid());
        const auto eintraege = logbuchSeit(logbuchVorher);
        QCOMPARE(eintraege.size(), 1);
        QCOMPARE(eintraege.first().value(QStringLiteral("Anwender")).toString(), anwender);
        // Every column of the new error-log row is searched so that the tried password appears in
        // none of them.
        QVERIFY2(!zeileEnthaelt(eintraege.first(), kennwort), "das versuchte Kennwort steht im Logbuch");
    }

    void gemerktesKennwortBeimNaechstenStart()
    {
        TestUmgebung umgebung;
        SpeicherAttrappe speicher;
        QVERIFY(AnwenderSpeichern(QStringLiteral("Berta"), QStringLiteral("Berta-1"), false));
        Rahmen rahmen;
        // Each call opens a fresh window on the same store and frame, the way separate program
        // starts would.
        auto anmelden = [&](const QString &anwender, const QString &kennwort, bool haken) {
            frmLogin fenster(&rahmen.haupt, speicher);
            waehlen(element<QComboBox>(&fenster, "cmdAnwender"), anwender);
            element<QLineEdit>(&fenster, "txtPassword")->setText(kennwort);
            element<QCheckBox>(&fenster, "chkKennwort")->setChecked(haken);
            element<QPushButton>(&fenster, "cmdOK")->click();
            QVERIFY(ModStart::AnmeldungOK);
        };
        // The proposal a new window makes: user, password and box as text.
        auto naechsterStart = [&] {
            frmLogin fenster(&rahmen.haupt, speicher);
            return QStringList{element<QComboBox>(&fenster, "cmdAnwender")->currentText(),
                               element<QLineEdit>(&fenster, "txtPassword")->text(),
                               element<QCheckBox>(&fenster, "chkKennwort")->isChecked() ? "an" : "aus"};
        };

        // The lower-case password passes the check that ignores letter case, and is kept exactly
        // as typed.
        anmelden(QStringLiteral("Berta"), QStringLiteral("berta-1"), true);
        QCOMPARE(naechsterStart(), (QStringList{"Berta", "berta-1", "an"}));

        // Another user logs in: only the last user's password is ever kept.
        anmelden(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort, false);
        QCOMPARE(naechsterStart(), (QStringList{"Administrator", "", "aus"}));
        // The Administrator logged in without the box, so Berta's stored password is gone as well.
        // The store is empty, not just left without an entry for him.
        QVERIFY(speicher.eintraege.isEmpty());

        // Checking the box once and then logging in without it removes the stored password again.
        anmelden(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort, true);
        anmelden(QStringLiteral("Administrator"), TestUmgebung::AdminKennwort, false);
        QCOMPARE(naechsterStart(), (QStringList{"Administrator", "", "aus"}));
        QVERIFY(speicher.eintraege.isEmpty());
    }

    void leereAnwenderliste()
    {
        TestUmgebung umgebung;
        // All users are deleted straight in the database before the window opens, so its list
        // starts empty.
        Datenbank(umgebung.datei(), Einstellungen::DatenbankKennwort()).ausfuehren(QStringLiteral("DELETE FROM Anwender"));
        SpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        Rahmen rahmen;
        frmLogin fenster(&rahmen.haupt, speicher);
        QCOMPARE(element<QComboBox>(&fenster, "cmdAnwender")->count(), 0);

        // OK with no user selected shows an information message and logs nobody in.
        element<QPushButton>(&fenster, "cmdOK")->click();

        QCOMPARE(protokoll(dialoge), QStringList{"Information|Bitte die Felder vollständig ausfüllen!"});
        QVERIFY(!ModStart::AnmeldungOK);
    }

    void abbrechen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Abbrechen") << "cmdCancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Schließfeld") << "close";
    }
    void abbrechen()
    {
        QFETCH(QString, weg);
        TestUmgebung umgebung;
        SpeicherAttrappe speicher;
        Rahmen rahmen;
        // Set to true first, so that each of the three ways is seen resetting it to false.
        ModStart::AnmeldungOK = true;
        frmLogin fenster(&rahmen.haupt, speicher);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        if (weg == QLatin1String("cmdCancel"))
            element<QPushButton>(&fenster, "cmdCancel")->click();
        else if (weg == QLatin1String("Escape"))
            QTest::keyClick(&fenster, Qt::Key_Escape);
        else
            fenster.close();

        QVERIFY(!fenster.isVisible());
        QVERIFY(!ModStart::AnmeldungOK);
        // None of the three ways of leaving writes a log-in row.
        QCOMPARE(loginZeilen(), 0);
    }

    void sperre_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("entsperrt");
        // The log-in took "GeHeim"; the lock wants exactly that.
        QTest::newRow("wie bei der Anmeldung") << "GeHeim" << true;
        QTest::newRow("klein") << "geheim" << false;
        QTest::newRow("groß") << "GEHEIM" << false;
        QTest::newRow("leer") << "" << false;
        // A trailing blank makes the entry differ: the lock compares the exact text.
        QTest::newRow("anderes") << "GeHeim " << false;
    }
    void sperre()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, entsperrt);
        TestUmgebung umgebung;
        // Logs the Administrator in with this spelling. The lock then wants exactly this text.
        QVERIFY(AnwenderPruefen(QStringLiteral("Administrator"), QStringLiteral("GeHeim")));
        SkriptDialoge dialoge;
        Rahmen rahmen;

        QStringList gesehen;
        bool nachEingabeOffen = false;
        // Registered before Sperren, because Sperren blocks until the modal lock window closes.
        beiModalemFenster(QStringLiteral("frmProgrammSperren"), [&](QDialog *sperre) {
            gesehen << sperre->windowTitle()
                    << element<QLineEdit>(sperre, "txtUsername")->text()
                    << QString::number(sperre->windowModality() == Qt::ApplicationModal)
                    << QString::number(bool(sperre->windowFlags() & Qt::FramelessWindowHint));
            // Escape and closing do not open the lock.
            QTest::keyClick(sperre, Qt::Key_Escape);
            sperre->close();
            // Still open after Escape and close, which gives the fifth "1" in the expected list.
            gesehen << QString::number(sperre->isVisible());

            auto *kennwort = element<QLineEdit>(sperre, "txtPasswort");
            kennwort->setText(eingabe);
            QTest::keyClick(kennwort, Qt::Key_Return);   // Enter in the password box unlocks as the button does
            nachEingabeOffen = sperre->isVisible();
            // After a wrong entry the correct password unlocks the window, so that Sperren
            // returns.
            if (nachEingabeOffen) {
                kennwort->setText(QStringLiteral("GeHeim"));
                element<QPushButton>(sperre, "cmdEntsperren")->click();
            }
        });

        frmProgrammSperren::Sperren(&rahmen.haupt);

        // Title, the user name filled in, modal for the whole application, no frame, still open
        // after Escape and close.
        QCOMPARE(gesehen, (QStringList{"Programm gesperrt", "Administrator", "1", "1", "1"}));
        QCOMPARE(nachEingabeOffen, !entsperrt);
        QCOMPARE(protokoll(dialoge),
                 entsperrt ? QStringList() : QStringList{"Fehler|Benutzername und Kennwort ungültig!"});
        // The lock leaves the user logged in.
        QCOMPARE(ModStart::AktuellerAnwender, QStringLiteral("Administrator"));
    }

    void startBisZurAnmeldung_data()
    {
        QTest::addColumn<QStringList>("versuche");   // passwords typed, "<abbrechen>" cancels
        QTest::addColumn<StartErgebnis::Zustand>("zustand");
        QTest::addColumn<QStringList>("meldungen");

        const QString falsch = QStringLiteral(
            "Fehler|Anwender unbekannt oder ungültiges Kennwort. Bitte versuchen Sie es noch einmal!");
        using Z = StartErgebnis::Zustand;
        QTest::newRow("Anmeldung abgebrochen") << QStringList{"<abbrechen>"} << Z::Beendet
            << QStringList{"Information|Anwender unbekannt!\nProgramm wird beendet."};
        // The start-up log-in also ignores letter case.
        QTest::newRow("angemeldet") << QStringList{"GEHEIM"} << Z::Angemeldet << QStringList();
        // Any number of tries.
        QTest::newRow("erst falsch, dann richtig") << QStringList{"x", "y", "Geheim"} << Z::Angemeldet
            << QStringList{falsch, falsch};
        QTest::newRow("falsch, dann abgebrochen") << QStringList{"x", "<abbrechen>"} << Z::Beendet
            << QStringList{falsch, "Information|Anwender unbekannt!\nProgramm wird beendet."};
    }
    void startBisZurAnmeldung()
    {
        QFETCH(QStringList, versuche);
        QFETCH(StartErgebnis::Zustand, zustand);
        QFETCH(QStringList, meldungen);

        // Given a program folder with the database and no settings
        TestUmgebung umgebung;
        SpeicherAttrappe speicher;
        SkriptDialoge dialoge;

        // All tries run in one call. A failed OK leaves the window open and records an error, so
        // the next try goes into the same window.
        beiModalemFenster(QStringLiteral("frmLogin"), [&](QDialog *anmeldung) {
            for (const QString &versuch : versuche) {
                if (versuch == QLatin1String("<abbrechen>")) {
                    element<QPushButton>(anmeldung, "cmdCancel")->click();
                    return;
                }
                element<QLineEdit>(anmeldung, "txtPassword")->setText(versuch);
                element<QPushButton>(anmeldung, "cmdOK")->click();
            }
        });

        // When the program starts
        StartErgebnis ergebnis = Starten(StandardStartFenster());

        // Then
        QCOMPARE(ergebnis.zustand, zustand);
        QCOMPARE(protokoll(dialoge), meldungen);
        if (zustand == StartErgebnis::Zustand::Beendet) {
            QVERIFY(!ergebnis.hauptfenster);
            QVERIFY(!ModStart::AnmeldungOK);
            QCOMPARE(loginZeilen(), 0);
            const auto fenster = QApplication::topLevelWidgets();
            // After a cancelled start no top-level window may remain visible.
            QVERIFY(std::none_of(fenster.cbegin(), fenster.cend(), [](QWidget *w) { return w->isVisible(); }));
            return;
        }
        QVERIFY(ergebnis.hauptfenster && ergebnis.hauptfenster->isVisible());
        QCOMPARE(ergebnis.hauptfenster->windowTitle(), QStringLiteral("Talvex Rollbook 2014 - Anwender: ADMINISTRATOR"));
        QCOMPARE(ModStart::AktuellerAnwender, QStringLiteral("Administrator"));
        QVERIFY(ModStart::AnmeldungOK);
        QCOMPARE(loginZeilen(), 1);
        // The lock later wants the password exactly as it was typed.
        QVERIFY(ModStart::AnwenderKennwort.pruefen(versuche.last()));
        // Marked as confirmed before the close, so closing does not open the ending dialog that
        // vomStartBisZumEnde goes through.
        ModStart::BeendenBestaetigt = true;
        ergebnis.hauptfenster->close();
    }

    void vomStartBisZumEnde()
    {
        // Given the program started and a user logged in
        TestUmgebung umgebung;
        SpeicherAttrappe speicher;
        SkriptDialoge dialoge;
        beiModalemFenster(QStringLiteral("frmLogin"), [](QDialog *anmeldung) {
            element<QLineEdit>(anmeldung, "txtPassword")->setText(QStringLiteral("Geheim"));
            element<QPushButton>(anmeldung, "cmdOK")->click();
        });
        StartErgebnis ergebnis = Starten(StandardStartFenster());
        QCOMPARE(ergebnis.zustand, StartErgebnis::Zustand::Angemeldet);
        // A QPointer, because the window may be deleted once it closes.
        QPointer<QMainWindow> haupt = ergebnis.hauptfenster.get();
        auto *innen = qobject_cast<QMdiArea *>(haupt->centralWidget());
        // The ending dialog is a child window in the MDI area. This looks for a visible one whose
        // widget is named frmBeenden.
        auto beendenDialog = [&]() -> QWidget * {
            for (QMdiSubWindow *kind : innen->subWindowList())
                if (kind->widget()->objectName() == QLatin1String("frmBeenden") && kind->isVisible())
                    return kind->widget();
            return nullptr;
        };

        // When the user closes the main window, logs off and unlocks
        haupt->close();
        QVERIFY(haupt->isVisible());
        QWidget *dialog = beendenDialog();
        QVERIFY(dialog);
        element<QRadioButton>(dialog, "optBeenden(0)")->click();
        // Registered before the click, because option 0 followed by cmdBeenden opens the modal
        // lock, which blocks the click.
        beiModalemFenster(QStringLiteral("frmProgrammSperren"), [](QDialog *sperre) {
            element<QLineEdit>(sperre, "txtPasswort")->setText(QStringLiteral("Geheim"));
            element<QPushButton>(sperre, "cmdEntsperren")->click();
        });
        element<QPushButton>(dialog, "cmdBeenden")->click();
        QVERIFY(haupt->isVisible());
        {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("SELECT Uhrzeitausgeloggt FROM AnwenderLogin"));
            QVERIFY(a.naechste());
            // After logging off and unlocking, the log-in row still has no log-out time.
            QCOMPARE(a.text(QStringLiteral("Uhrzeitausgeloggt")), QString());
        }

        // and then ends the program
        haupt->close();
        dialog = beendenDialog();
        QVERIFY(dialog);
        // The second close offers the dialog again, and the program ends this time.
        element<QPushButton>(dialog, "cmdBeenden")->click();

        // Then the main window is gone and the log-out time is recorded.
        QVERIFY(ModStart::BeendenBestaetigt);
        QVERIFY(!haupt->isVisible());
        QCOMPARE(protokoll(dialoge), QStringList());
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Anwender, UhrzeitEingeloggt, Uhrzeitausgeloggt FROM AnwenderLogin"));
        QVERIFY(a.naechste());
        QCOMPARE(a.text(QStringLiteral("Anwender")), QStringLiteral("Administrator"));
        // The log-out time is written as hours and minutes, two digits each.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(a.text(QStringLiteral("Uhrzeitausgeloggt"))).hasMatch());
        // Only one log-in row: unlocking did not add another.
        QVERIFY(!a.naechste());
    }
};


QTEST_MAIN(TstAnmeldung)
#include "tst_anmeldung.moc"
