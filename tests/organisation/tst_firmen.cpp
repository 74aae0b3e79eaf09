// The organisation window as the user drives it: open it in a mode, fill
// the boxes, run the function; then look at what the database holds.
#include "Bedienung.h"
#include "FormTesthilfe.h"
#include "Desktopdienste.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmFirmen.h"
#include "frmFirmenstammBanken.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

using Werte = QVariantMap;
// Lets a `QVariantMap` of control or column names to values serve as a `QTest` data column and be
// read back with `QFETCH` under the alias `Werte`.
Q_DECLARE_METATYPE(Werte)

class TstFirmen : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Recreated in each `init()`. The tests queue answers (`antworten`) and inputs (`eingaben`)
    // here before the click that needs them. Afterwards they read the shown messages and status
    // texts back from it.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned here. `oeffnen()` sets it, and `cleanup()` closes whatever
    // `frmFirmen::offenesFenster()` reports, not this pointer.
    frmFirmen *m_fenster = nullptr;
    // Copy of the desktop services taken in `init()` before the URL hook is installed. `cleanup()`
    // writes it back so the hook does not outlive the test.
    Desktopdienste m_desktopVorher;
    // Every URL the window asked the desktop to open during the current test, in order. It is
    // filled by the lambda installed in `init()`.
    QList<QUrl> m_geoeffnet;


    // The `QVERIFY` below only returns from this helper. The failure is still recorded, but the
    // calling test goes on running after it.
    void oeffnen(const QString &funktion)
    {
        // The third argument is passed as the tests have always passed it. Each call replaces
        // `m_fenster`, so later `element()` lookups go to the window opened last.
        m_fenster = frmFirmen::Aufruf(nullptr, funktion, 1);
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }

    // Puts a value into a control by its name as the user would leave it:
    // a key for keyed lists, a text for boxes, yes/no for check boxes.
    void setzen(const QString &name, const QVariant &wert)
    {
        // The `SchluesselListe` branch is tried first so a keyed list gets a key through
        // `wertSetzen`, e.g. "4" for `cmbAnrede` in `gueltig()`. Plain combo boxes such as
        // `cmbPLZ` get typed text instead of a chosen item.
        QWidget *w = element(name);
        if (auto *liste = qobject_cast<SchluesselListe *>(w)) {
            liste->wertSetzen(wert.toString());
        } else if (auto *cmb = qobject_cast<QComboBox *>(w)) {
            cmb->setEditText(wert.toString());
        } else if (auto *le = qobject_cast<QLineEdit *>(w)) {
            le->setText(wert.toString());
        } else if (auto *pt = qobject_cast<QPlainTextEdit *>(w)) {
            pt->setPlainText(wert.toString());
        } else if (auto *chk = qobject_cast<QCheckBox *>(w)) {
            // Clicks only when the state differs, so the toggle signals fire as for a user.
            // Setting `chkSperre` true and then false costs two clicks, and setting true twice
            // costs one.
            if (chk->isChecked() != wert.toBool())
                chk->click();
        } else {
            // An unknown control type fails the test with the control's name as the message. As
            // with `oeffnen()`, the caller keeps running after this returns.
            QFAIL(qPrintable(name));
        }
    }
    // A complete, valid organisation.
    static Werte gueltig()
    {
        // These keys are exactly the eight required fields that `pflichtfeldFehlt_data` removes
        // one at a time. `cmbAnrede` and `cmbBranche` hold keys, not display texts.
        return {{QStringLiteral("cmbAnrede"), QStringLiteral("4")},
                {QStringLiteral("cmbBranche"), QStringLiteral("2")},
                {QStringLiteral("txt(1)"), QStringLiteral("Verband Süd")},
                {QStringLiteral("txt(2)"), QStringLiteral("Königstor 3")},
                {QStringLiteral("cmbPLZ"), QStringLiteral("34117")},
                {QStringLiteral("cmbORT"), QStringLiteral("Kassel")},
                {QStringLiteral("txt(8)"), QStringLiteral("0561 1234")},
                {QStringLiteral("txt(13)"), QStringLiteral("DE123456789")}};
    }
    // Fills every pair through `setzen()`. A `QVariantMap` iterates in key order, so `gueltig()`
    // is entered as `cmbAnrede`, `cmbBranche`, `cmbORT`, `cmbPLZ`, `txt(1)`, `txt(13)`, `txt(2)`,
    // `txt(8)`. The town is therefore typed before the postal code.
    void ausfuellen(const Werte &werte)
    {
        for (auto it = werte.begin(); it != werte.end(); ++it)
            setzen(it.key(), it.value());
    }

    // Reads the stored row for one organisation number with a bound parameter. The tests treat an
    // empty map as "no such row".
    static QVariantMap zeile(int id)
    {
        return dbZeile(QStringLiteral("SELECT * FROM FirmenstammExtern WHERE FirmenID = :id"), {{QStringLiteral("id"), id}});
    }
    // Counts all organisations. Tests compare the count before and after a run to prove that
    // nothing, or exactly one row, was stored.
    static qint64 anzahl() { return dbZahl(QStringLiteral("SELECT COUNT(*) FROM FirmenstammExtern")); }
    // Predicts the number the window will assign by reading the counter before creating. If `Wert`
    // holds 7, the test expects 8 in `txtFirmenNr` afterwards.
    static qint64 naechsteNummer()
    {
        return dbZahl(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = 'FirmenstammIntern'")) + 1;
    }

private slots:
    // German locale for the whole run. Rates are then shown with a decimal comma, as "0,00" or
    // "5,00", and "7,5" reads as 7.5.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Runs before every test function and every data row, so each row starts with its own
    // environment and no recorded messages or URLs.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        // If the environment cannot be built, `init` fails and `QtTest` skips the test body.
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        m_desktopVorher = Desktop();
        m_geoeffnet.clear();
        // Replaces opening a browser with recording the URL and reporting success. `karte()` can
        // then check the address without anything leaving the test.
        Desktop().adresseOeffnen = [this](const QUrl &url) {
            m_geoeffnet << url;
            return true;
        };
    }
    // The accounts window is closed first because it is opened from the organisation window in
    // `kontenKnopf()`. The desktop hook is restored before the dialogs and the environment are
    // torn down.
    void cleanup()
    {
        QVERIFY(fensterSchliessen(frmFirmenstammBanken::offenesFenster()));
        QVERIFY(fensterSchliessen(frmFirmen::offenesFenster()));
        Desktop() = m_desktopVorher;
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // In edit mode the window loads the first organisation straight away, shows a status text and
    // offers only the functions listed below.
    void bearbeitenZeigtErsteGewerkschaft()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Gewerkschaft"));
        // Only the first status text is checked, so further status texts after loading do not
        // matter.
        QCOMPARE(m_dialoge->statusTexte.first(), QStringLiteral("Gewerkschaft geladen..."));
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        QCOMPARE(cmb->currentText(), QStringLiteral("Bitte wählen ..."));
        QStringList eintraege;
        for (int i = 0; i < cmb->count(); ++i)
            eintraege << cmb->itemText(i);
        QCOMPARE(eintraege, (QStringList{QStringLiteral("Bitte wählen ..."), QStringLiteral("Bearbeiten"),
                                         QStringLiteral("Zeige Pflichtfelder")}));
        // The ">" navigation button must be visible in edit mode. In create mode `erstellen()`
        // expects `cmdNav(0)` hidden.
        QVERIFY(element(QStringLiteral("cmdNav(2)"))->isVisible());

        // The demo organisation as stored; its commission rates are shown,
        // not replaced by the new-record defaults.
        const QVariantMap z = zeile(1);
        // Each shown value is compared with the stored row wherever the text is the same. Rates
        // are compared against their formatted German form.
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QStringLiteral("1"));
        QCOMPARE(txt(1)->text(), z.value(QStringLiteral("Name")).toString());
        QCOMPARE(element<SchluesselListe>(QStringLiteral("cmbAnrede"))->wert(), z.value(QStringLiteral("AnredeID")).toString());
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbPLZ"))->currentText(), QStringLiteral("34117"));
        QCOMPARE(txt(15)->text(), QStringLiteral("5,00"));
        QCOMPARE(txt(16)->text(), QStringLiteral("4,50"));
        QCOMPARE(txt(18)->text(), z.value(QStringLiteral("SepaID")).toString());
        // The placeholder text shows that the demo organisation has no logo path.
        QCOMPARE(element<QLabel>(QStringLiteral("lblLogo"))->text(), QStringLiteral("Datei und Pfadangabe"));

        // The account list must hold one line per stored account of organisation 1. Its first line
        // and a header caption are checked against known values of the demo data.
        auto *lv = element<QTreeWidget>(QStringLiteral("lv"));
        QCOMPARE(lv->topLevelItemCount(), int(dbZahl(QStringLiteral("SELECT COUNT(*) FROM FirmenstammBanken WHERE FirmenIDExtern = 1"))));
        QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("52050353"));
        QCOMPARE(lv->topLevelItem(0)->text(3), QStringLiteral("DE64520503531000484531"));
        QCOMPARE(lv->headerItem()->text(5), QStringLiteral("Inhaber"));
    }

    // One organisation per row, created through the form; then the stored
    // row is compared column by column.
    void erstellen_data()
    {
        // `eingaben` is applied on top of `gueltig()`. `erwartet` names only the stored columns
        // this row checks; every other column is ignored.
        QTest::addColumn<Werte>("eingaben");
        QTest::addColumn<Werte>("erwartet");

        // With no extra input, the columns the form leaves empty must come out as named here. A
        // null `QVariant` demands SQL NULL, while `QString()` is compared as text, where NULL also
        // reads as empty.
        QTest::newRow("nur Pflichtfelder")
            << Werte{} << Werte{{QStringLiteral("Name"), QStringLiteral("Verband Süd")},
                                {QStringLiteral("AnredeID"), 4}, {QStringLiteral("BranchenID"), 2},
                                {QStringLiteral("plz"), QStringLiteral("34117")}, {QStringLiteral("Ort"), QStringLiteral("Kassel")},
                                {QStringLiteral("Land"), QStringLiteral("DE")},
                                {QStringLiteral("SteuerNr"), QVariant()}, {QStringLiteral("UStNr"), QStringLiteral("DE123456789")},
                                {QStringLiteral("Internet"), QString()}, {QStringLiteral("Bemerkungen"), QString()},
                                {QStringLiteral("logo"), QVariant()}, {QStringLiteral("ProvJahr"), 0.0},
                                {QStringLiteral("SperreJN"), 0}, {QStringLiteral("DatumSperre"), QVariant()},
                                {QStringLiteral("Anwender"), TestUmgebung::TestAnwender}};
        // Every optional field is filled. "7,5" uses the German comma, while "6.25" with a point
        // is also expected to be stored as 6.25.
        QTest::newRow("alles ausgefüllt")
            << Werte{{QStringLiteral("txt(3)"), QStringLiteral("NRW")}, {QStringLiteral("txt(7)"), QStringLiteral("10 22 40")},
                     {QStringLiteral("txt(9)"), QStringLiteral("0561 1235")}, {QStringLiteral("txt(10)"), QStringLiteral("post@sued.example")},
                     {QStringLiteral("txt(11)"), QStringLiteral("https://sued.example")},
                     {QStringLiteral("txt(12)"), QStringLiteral("026 250 1")}, {QStringLiteral("txt(15)"), QStringLiteral("7,5")},
                     {QStringLiteral("txt(16)"), QStringLiteral("6.25")}, {QStringLiteral("txt(18)"), QStringLiteral("DE98ZZZ09999999999")},
                     {QStringLiteral("txtBemerkung"), QStringLiteral("Zwei\nZeilen")}}
            << Werte{{QStringLiteral("Region"), QStringLiteral("NRW")}, {QStringLiteral("Postfach"), QStringLiteral("10 22 40")},
                     {QStringLiteral("Telefax"), QStringLiteral("0561 1235")}, {QStringLiteral("Email"), QStringLiteral("post@sued.example")},
                     {QStringLiteral("Internet"), QStringLiteral("https://sued.example")},
                     {QStringLiteral("SteuerNr"), QStringLiteral("026 250 1")}, {QStringLiteral("ProvJahr"), 7.5},
                     {QStringLiteral("ProvVorjahr"), 6.25}, {QStringLiteral("SepaID"), QStringLiteral("DE98ZZZ09999999999")},
                     {QStringLiteral("Bemerkungen"), QStringLiteral("Zwei\nZeilen")}};
        // Ticking the lock stores `SperreJN` 1 and today's date as the lock date.
        QTest::newRow("gesperrt")
            << Werte{{QStringLiteral("chkSperre"), true}}
            << Werte{{QStringLiteral("SperreJN"), 1}, {QStringLiteral("DatumSperre"), QDate::currentDate().toString(Qt::ISODate)}};
        // `erstellen()` unticks the box again for this row by matching its tag. The lock flag must
        // then be back to 0 with no lock date, and a changed country is still saved.
        QTest::newRow("Sperre gesetzt und wieder aufgehoben")
            << Werte{{QStringLiteral("chkSperre"), true}, {QStringLiteral("txt(5)"), QStringLiteral("AT")}}
            << Werte{{QStringLiteral("SperreJN"), 0}, {QStringLiteral("DatumSperre"), QVariant()},
                     {QStringLiteral("Land"), QStringLiteral("AT")}};
        // Emptied rate boxes are stored as 0, not rejected.
        QTest::newRow("leere Provisionssätze")
            << Werte{{QStringLiteral("txt(15)"), QString()}, {QStringLiteral("txt(16)"), QString()}}
            << Werte{{QStringLiteral("ProvJahr"), 0.0}, {QStringLiteral("ProvVorjahr"), 0.0}};
    }
    void erstellen()
    {
        QFETCH(Werte, eingaben);
        QFETCH(Werte, erwartet);
        oeffnen(QStringLiteral("Erstellen"));
        // Create mode hides the navigation. The checks that follow confirm an empty form with the
        // country preset to "DE" and a zero rate.
        QVERIFY(!element(QStringLiteral("cmdNav(0)"))->isVisible());
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QString());   // empty form
        QCOMPARE(txt(1)->text(), QString());
        QCOMPARE(txt(5)->text(), QStringLiteral("DE"));
        QCOMPARE(txt(15)->text(), QStringLiteral("0,00"));

        ausfuellen(gueltig());
        ausfuellen(eingaben);
        // The tag must match the row name exactly. If that row is renamed, the box stays ticked
        // and the row fails.
        if (QTest::currentDataTag() == QByteArray("Sperre gesetzt und wieder aufgehoben"))
            setzen(QStringLiteral("chkSperre"), false);
        // Read before running, because the run advances the counter.
        const int nummer = int(naechsteNummer());
        funktion(QStringLiteral("Erstellen"));
        klick(QStringLiteral("cmdAusfuehren"));

        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten geändert / erfasst!"));
        // The success text must come as an information message, not merely as the last text shown.
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QString::number(nummer));
        // Looks the row up by the predicted number, which also proves the window used that number.
        const QVariantMap z = zeile(nummer);
        QVERIFY(!z.isEmpty());
        // The creation date is set by the program itself, so only its presence is checked.
        QVERIFY(!z.value(QStringLiteral("DatumAnlage")).isNull());
        // A null expectation demands a null column, a double is compared numerically so 7.5
        // matches however the database returns it, and everything else is compared as text.
        for (auto it = erwartet.begin(); it != erwartet.end(); ++it) {
            const QVariant ist = z.value(it.key());
            if (it.value().isNull())
                QVERIFY2(ist.isNull(), qPrintable(it.key() + " = " + ist.toString()));
            else if (it.value().typeId() == QMetaType::Double)
                QCOMPARE(ist.toDouble(), it.value().toDouble());
            else
                QCOMPARE(ist.toString(), it.value().toString());
        }

        // A second run in this mode creates the next organisation.
        klick(QStringLiteral("cmdAusfuehren"));
        // The second click in the same mode must create another organisation with the next number
        // and the same name, not update the first one.
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QString::number(nummer + 1));
        QCOMPARE(zeile(nummer + 1).value(QStringLiteral("Name")), z.value(QStringLiteral("Name")));
    }

    // Each required field left empty in turn: the check names one empty field
    // and nothing is stored; the field has the focus, on the first tab.
    void pflichtfeldFehlt_data()
    {
        // The eight names match the keys of `gueltig()`, so each row drops exactly one required
        // field.
        QTest::addColumn<QString>("feld");
        for (const char *feld : {"cmbAnrede", "cmbBranche", "txt(1)", "txt(2)", "cmbPLZ", "cmbORT", "txt(8)", "txt(13)"})
            QTest::newRow(feld) << QString::fromLatin1(feld);
    }
    void pflichtfeldFehlt()
    {
        QFETCH(QString, feld);
        oeffnen(QStringLiteral("Erstellen"));
        Werte werte = gueltig();
        // The removed field keeps whatever the empty form shows in create mode.
        werte.remove(feld);
        ausfuellen(werte);
        // The third tab is selected first so the test can see the window switch back to the first
        // tab, where all required fields sit.
        element<QTabWidget>(QStringLiteral("tab"))->setCurrentIndex(2);
        const qint64 vorher = anzahl();
        funktion(QStringLiteral("Erstellen"));
        klick(QStringLiteral("cmdAusfuehren"));

        // Exactly one message, naming one empty field, and no new row.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.\n"
                                "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung fortgeführt werden kann."));
        QCOMPARE(anzahl(), vorher);
        QCOMPARE(element<QTabWidget>(QStringLiteral("tab"))->currentIndex(), 0);
        // The empty field must be painted in the highlight colour, which differs from the one
        // `zeigePflichtfelderMarkiertNur` expects.
        QCOMPARE(gezeichneteFarbe(element(feld)), QColor(255, 255, 132));
    }

    // Input the database would take but the program must not: a rate that is
    // no number, a creditor identifier with wrong check digits.
    void falscheEingabe_data()
    {
        // Each row corrupts one field of an otherwise valid organisation.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<bool>("antwort");   // to a question, if one is asked
        QTest::addColumn<QString>("meldungBeginn");
        QTest::addColumn<bool>("gespeichert");

        // Both the percent sign and words count as "no number". A negative rate is a separate
        // message.
        QTest::newRow("Provision keine Zahl") << "txt(15)" << "fünf" << false
                                              << "Der Provisionssatz \"fünf\" ist keine Zahl." << false;
        QTest::newRow("Provision Vorjahr mit Prozentzeichen") << "txt(16)" << "5 %" << false
                                                             << "Der Provisionssatz \"5 %\" ist keine Zahl." << false;
        QTest::newRow("Provision negativ") << "txt(15)" << "-1,50" << false
                                           << "Der Provisionssatz darf nicht negativ sein." << false;
        // The two identifier rows differ only in the answer to the question. "No" must leave the
        // table unchanged, "yes" must store the row anyway.
        QTest::newRow("Gläubiger-ID falsch, nicht speichern")
            << "txt(18)" << "DE97ZZZ09999999999" << false << "Die SEPA Gläubiger-ID \"DE97ZZZ09999999999\" ist nicht gültig." << false;
        QTest::newRow("Gläubiger-ID falsch, trotzdem speichern")
            << "txt(18)" << "DE97ZZZ09999999999" << true << "Die SEPA Gläubiger-ID \"DE97ZZZ09999999999\" ist nicht gültig." << true;
    }
    void falscheEingabe()
    {
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(bool, antwort);
        QFETCH(QString, meldungBeginn);
        QFETCH(bool, gespeichert);
        oeffnen(QStringLiteral("Erstellen"));
        ausfuellen(gueltig());
        setzen(feld, wert);
        // An answer is queued for every row, including rows where no question comes. Only the
        // first message's start is checked.
        m_dialoge->antworten.enqueue(antwort);
        const qint64 vorher = anzahl();
        funktion(QStringLiteral("Erstellen"));
        klick(QStringLiteral("cmdAusfuehren"));

        QVERIFY2(m_dialoge->meldungen.first().text.startsWith(meldungBeginn), qPrintable(m_dialoge->meldungen.first().text));
        QCOMPARE(anzahl(), vorher + (gespeichert ? 1 : 0));
        // On refusal exactly one message appears, the window turns to the second tab and the
        // rejected field gets the focus.
        if (!gespeichert) {
            QCOMPARE(m_dialoge->meldungen.size(), 1);
            QCOMPARE(element<QTabWidget>(QStringLiteral("tab"))->currentIndex(), 1);
            QCOMPARE(m_fenster->focusWidget(), element(feld));
        }
    }

    // `QLineEdit::setText` cuts text at the box's maximum length. The checks therefore pin the
    // limits at 2 for the country, 5 for the rate and 255 for the name.
    void ueberlangeTexteWerdenBegrenzt()
    {
        oeffnen(QStringLiteral("Erstellen"));
        setzen(QStringLiteral("txt(5)"), QStringLiteral("DEU"));
        setzen(QStringLiteral("txt(15)"), QStringLiteral("123456"));
        setzen(QStringLiteral("txt(1)"), QString(300, QLatin1Char('x')));
        QCOMPARE(txt(5)->text(), QStringLiteral("DE"));
        QCOMPARE(txt(15)->text(), QStringLiteral("12345"));
        QCOMPARE(txt(1)->text().size(), 255);
    }

    // A second organisation is created first so that there is one after number 1 to browse to. Its
    // stored phone then shows that the update touched only row 1.
    void bearbeitenAendertDieGezeigteGewerkschaft()
    {
        oeffnen(QStringLiteral("Erstellen"));
        ausfuellen(gueltig());
        funktion(QStringLiteral("Erstellen"));
        klick(QStringLiteral("cmdAusfuehren"));
        const int neu = element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text().toInt();
        // Snapshot of row 1 before editing, used to prove that unedited columns keep their stored
        // values.
        const QVariantMap vorher = zeile(1);

        oeffnen(QStringLiteral("Bearbeiten"));
        QVERIFY(element(QStringLiteral("cmdNav(0)"))->isVisible());
        // "<<" must go to the first organisation.
        klick(QStringLiteral("cmdNav(0)"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QStringLiteral("1"));
        setzen(QStringLiteral("txt(8)"), QStringLiteral("0561 999"));
        // An emptied tax number must be stored as NULL, not as an empty string.
        setzen(QStringLiteral("txt(12)"), QString());
        funktion(QStringLiteral("Bearbeiten"));
        klick(QStringLiteral("cmdAusfuehren"));
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten geändert / erfasst!"));

        const QVariantMap z = zeile(1);
        QCOMPARE(z.value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 999"));
        QVERIFY(z.value(QStringLiteral("SteuerNr")).isNull());
        // Editing records the test user and a change date, while the creation columns and the
        // rates stay as they were.
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value(QStringLiteral("DatumAenderung")).isNull());
        for (const char *spalte : {"Name", "ProvJahr", "ProvVorjahr", "SepaID", "Bemerkungen", "DatumAnlage", "Anwender"})
            QCOMPARE(z.value(QLatin1String(spalte)), vorher.value(QLatin1String(spalte)));
        QCOMPARE(zeile(neu).value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 1234"));

        // The browse set stands on the saved organisation: ">" goes to the next one.
        klick(QStringLiteral("cmdNav(2)"));
        // The new organisation is expected to follow number 1 directly in the browse order.
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QString::number(neu));
        // Its empty tax number does not keep the one shown before.
        QCOMPARE(txt(12)->text(), QString());
        // The new organisation has no accounts, so the list shown for number 1 must be emptied.
        QCOMPARE(element<QTreeWidget>(QStringLiteral("lv"))->topLevelItemCount(), 0);
    }

    // The postal code and town boxes complete each other; "Einlesen" fills
    // both lists and keeps what they show.
    void adressblock()
    {
        oeffnen(QStringLiteral("Erstellen"));
        auto *plz = element<QComboBox>(QStringLiteral("cmbPLZ"));
        auto *ort = element<QComboBox>(QStringLiteral("cmbORT"));
        plz->setEditText(QStringLiteral("34117"));
        // `setEditText` does not emit `editingFinished`, so it is emitted here as leaving the box
        // would. The town must then be filled from the postal code.
        emit plz->lineEdit()->editingFinished();
        QCOMPARE(ort->currentText(), QStringLiteral("Kassel"));
        // After "Einlesen" both lists must contain the entries, and the texts already shown must
        // not be replaced.
        klick(QStringLiteral("cmdEinlesen"));
        QVERIFY(plz->findText(QStringLiteral("34117")) >= 0);
        QVERIFY(ort->findText(QStringLiteral("Kassel")) >= 0);
        QCOMPARE(plz->currentText(), QStringLiteral("34117"));
        QCOMPARE(ort->currentText(), QStringLiteral("Kassel"));
    }

    void zeigePflichtfelderMarkiertNur()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        funktion(QStringLiteral("Zeige Pflichtfelder"));
        klick(QStringLiteral("cmdAusfuehren"));
        // The function only marks the fields: no message appears, and required boxes and keyed
        // lists alike take the marking colour.
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QCOMPARE(gezeichneteFarbe(txt(13)), QColor(201, 201, 158));
        QCOMPARE(gezeichneteFarbe(element(QStringLiteral("cmbAnrede"))), QColor(201, 201, 158));
    }

    void karte_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        // A map needs both postal code and town, while the street is optional.
        QTest::addColumn<QString>("adresse");   // empty: the map stays shut
        QTest::newRow("vollständig") << "34117" << "Kassel" << "Königstor 3" << "34117 Kassel Königstor 3";
        QTest::newRow("ohne Straße") << "34117" << "Kassel" << "" << "34117 Kassel";
        QTest::newRow("ohne Ort") << "34117" << "" << "Königstor 3" << "";
        QTest::newRow("ohne PLZ") << "" << "Kassel" << "Königstor 3" << "";
    }
    void karte()
    {
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        QFETCH(QString, strasse);
        QFETCH(QString, adresse);
        oeffnen(QStringLiteral("Erstellen"));
        // Set directly, without emitting `editingFinished`, so the postal code does not fill in
        // the town. The "ohne Ort" row therefore really has no town.
        element<QComboBox>(QStringLiteral("cmbPLZ"))->setEditText(plz);
        element<QComboBox>(QStringLiteral("cmbORT"))->setEditText(ort);
        setzen(QStringLiteral("txt(2)"), strasse);
        klick(QStringLiteral("cmdMap"));
        if (adresse.isEmpty()) {
            QVERIFY(m_geoeffnet.isEmpty());
        } else {
            QCOMPARE(m_geoeffnet.size(), 1);
            // Compared fully decoded so that the percent-encoding of spaces and umlauts in the URL
            // does not hide the match.
            QVERIFY2(m_geoeffnet.first().toString(QUrl::FullyDecoded).contains(adresse),
                     qPrintable(m_geoeffnet.first().toString()));
        }
        // Even when no map is opened, no message may appear.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void logo()
    {
        // The folder and both files are removed when the test returns.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("logo.png"));
        QImage bild(40, 20, QImage::Format_RGB32);
        bild.fill(Qt::darkBlue);
        QVERIFY(bild.save(pfad));
        // A text file with an image suffix, so only its content shows it is no picture. The inner
        // block closes the file before the window reads it.
        const QString keinBild = ordner.filePath(QStringLiteral("text.png"));
        {
            QFile f(keinBild);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kein Bild");
        }

        oeffnen(QStringLiteral("Erstellen"));
        ausfuellen(gueltig());
        auto *lbl = element<QLabel>(QStringLiteral("lblLogo"));
        auto *pic = element<QLabel>(QStringLiteral("PicLogo"));

        // Queued inputs stand in for the file chosen in the browse dialog.
        m_dialoge->eingaben.enqueue(keinBild);   // not a picture: refused, label unchanged
        klick(QStringLiteral("cmdDurchsuchen"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(lbl->text(), QStringLiteral("Datei und Pfadangabe"));

        // A real picture is accepted: its path goes into the label and the preview gets a pixmap.
        m_dialoge->eingaben.enqueue(pfad);
        klick(QStringLiteral("cmdDurchsuchen"));
        QCOMPARE(lbl->text(), pfad);
        QVERIFY(!pic->pixmap().isNull());

        funktion(QStringLiteral("Erstellen"));
        klick(QStringLiteral("cmdAusfuehren"));
        const int id = element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text().toInt();
        // Only the path is stored, not the picture.
        QCOMPARE(zeile(id).value(QStringLiteral("logo")).toString(), pfad);

        // The file goes away: browsing to the organisation keeps the path,
        // shows no picture.
        QVERIFY(QFile::remove(pfad));
        // `lbl` and `pic` were taken before this call. The checks below rely on `Aufruf` handing
        // back the same window, so the pointers still belong to the shown form.
        oeffnen(QStringLiteral("Bearbeiten"));
        // ">>" is expected to reach the organisation just created.
        klick(QStringLiteral("cmdNav(3)"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtFirmenNr"))->text(), QString::number(id));
        QCOMPARE(lbl->text(), pfad);
        QVERIFY(pic->pixmap().isNull());
        // Browsing to an organisation without a logo must put the placeholder back rather than
        // keep the previous path.
        klick(QStringLiteral("cmdNav(0)"));   // the first organisation has no logo
        QCOMPARE(lbl->text(), QStringLiteral("Datei und Pfadangabe"));
    }

    void kontenKnopf()
    {
        oeffnen(QStringLiteral("Erstellen"));
        // One message is expected, and no accounts window opens.
        klick(QStringLiteral("cmdKonto"));   // nothing saved yet: no number to own accounts
        QVERIFY(!frmFirmenstammBanken::offenesFenster());
        QCOMPARE(m_dialoge->meldungen.size(), 1);

        oeffnen(QStringLiteral("Bearbeiten"));
        klick(QStringLiteral("cmdKonto"));
        frmFirmenstammBanken *konten = frmFirmenstammBanken::offenesFenster();
        QVERIFY(konten);
        // In edit mode the accounts window opens for the shown organisation and shows its number
        // in its first box.
        QCOMPARE(konten->firmenId(), 1);
        // A second `Bedienung` drives the accounts window the same way this test drives the
        // organisation window.
        const Bedienung kontenfenster(konten);
        QCOMPARE(kontenfenster.txt(0)->text(), QStringLiteral("1"));

        // An account deleted there leaves this window's list at once.
        auto *lv = element<QTreeWidget>(QStringLiteral("lv"));
        const int vorher = lv->topLevelItemCount();
        kontenfenster.funktion(QStringLiteral("Löschen"));
        // The answer to the delete question is queued before running the function.
        m_dialoge->antworten.enqueue(true);
        kontenfenster.ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Datensatz erfolgreich gelöscht!"));
        // The organisation window's list must shrink by one without being reloaded.
        QCOMPARE(lv->topLevelItemCount(), vorher - 1);
    }

    // Every tab: nothing outside the window, labels level with their boxes
    // and right-aligned before them, the focus walking down the form. With
    // ROLLBOOK_BILDER set, each tab is saved there as a picture.
    void aufbau()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        // Default size, so the layout checks judge the form as it first opens.
        m_fenster->resize(m_fenster->sizeHint());
        auto *tab = element<QTabWidget>(QStringLiteral("tab"));
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        for (int seite = 0; seite < tab->count(); ++seite) {
            tab->setCurrentIndex(seite);
            // Gives the layout time to place the newly shown tab before positions are read.
            QTest::qWait(20);
            for (QLabel *lbl : tab->currentWidget()->findChildren<QLabel *>()) {
                QWidget *feld = lbl->buddy();
                // Only visible labels with a buddy are checked. Free-standing captions are
                // skipped.
                if (!feld || !lbl->isVisible())
                    continue;
                // Vertical centres must be equal, the label's right edge must not pass the box's
                // left edge, and the label must be at least as wide as its text needs.
                QCOMPARE(lbl->mapTo(m_fenster, lbl->rect().center()).y(), feld->mapTo(m_fenster, feld->rect().center()).y());
                QVERIFY2(lbl->mapTo(m_fenster, QPoint(lbl->width(), 0)).x() <= feld->mapTo(m_fenster, QPoint(0, 0)).x(),
                         qPrintable(lbl->text()));
                QVERIFY2(lbl->width() >= lbl->sizeHint().width(), qPrintable(lbl->text()));
            }
            for (QWidget *w : tab->currentWidget()->findChildren<QWidget *>()) {
                // Every visible named widget of the tab must lie fully inside the window. Unnamed
                // layout helpers are skipped.
                if (!w->isVisible() || w->objectName().isEmpty())
                    continue;
                const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
                QVERIFY2(m_fenster->rect().contains(r), qPrintable(w->objectName()));
            }
            // The screenshot is named after the tab text, so a tab saves over an earlier picture
            // of the same name.
            if (!ordner.isEmpty())
                QVERIFY(m_fenster->grab().save(
                    QDir(ordner).filePath(QStringLiteral("frmFirmen-%1.png").arg(tab->tabText(seite)))));
        }

        // Tab order of the first page: the left column top to bottom, then the right one.
        tab->setCurrentIndex(0);
        const QStringList erwartet{"cmbAnrede", "txt(1)", "txt(2)", "txt(3)", "txt(5)", "cmbPLZ", "cmdEinlesen",
                                   "cmbORT", "cmdMap", "txt(7)", "txt(8)", "txt(9)", "txt(10)", "txt(11)",
                                   "cmbBranche", "txt(12)", "txt(13)", "chkSperre"};
        // Starts at the first expected widget and follows the focus chain as the Tab key would.
        QWidget *w = element(erwartet.first());
        w->setFocus(Qt::TabFocusReason);
        QStringList folge{w->objectName()};
        for (int i = 1; i < erwartet.size(); ++i) {
            w = w->nextInFocusChain();
            // Skips widgets Tab would pass over: not tab-focusable, hidden, disabled, unnamed, or
            // handing focus to a proxy. The cap of 500 steps stops an endless walk if none
            // qualifies.
            for (int n = 0; n < 500 && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()
                                        || w->objectName().isEmpty() || w->focusProxy());
                 ++n)
                w = w->nextInFocusChain();
            folge << w->objectName();
        }
        QCOMPARE(folge, erwartet);
    }
};

// Builds the application object and runs every private slot, with `init()` and `cleanup()` around
// each test function and data row.
QTEST_MAIN(TstFirmen)
#include "tst_firmen.moc"
