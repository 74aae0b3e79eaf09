// The bank-account window of an organisation as the user drives it.
#include "Bedienung.h"
#include "FormTesthilfe.h"
#include "Abfrage.h"
#include "Datenbank.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmFirmenstammBanken.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Test class for the bank-account window; it derives from Bedienung, so element, txt, klick,
// funktion and ausfuehren are called on the test itself once oeffnen has handed the window to
// bedienen.
class TstFirmenBanken : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Each test builds this after the environment in init and drops it before the environment in
    // cleanup. Tests read the messages it collected from meldungen. They queue replies in
    // antworten before ausfuehren so that a question gets the scripted answer.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned: cleanup closes the window through frmFirmenstammBanken::offenesFenster(), not
    // through this pointer.
    frmFirmenstammBanken *m_fenster = nullptr;

    // The bank-code box is a SchluesselListe named "txt(1)". The plain txt(n) boxes are therefore
    // used from 2 to 5, and pflichtfeldFehlt empties this one with blzTippen rather than clear().
    SchluesselListe *blzListe() { return element<SchluesselListe>(QStringLiteral("txt(1)")); }
    QCheckBox *standard() { return element<QCheckBox>(QStringLiteral("chkStandard")); }

    // Opens the window for one organisation id. bedienen must see the window before any element
    // lookup, and aktivieren must succeed before input is sent.
    void oeffnen(int firmenId)
    {
        m_fenster = frmFirmenstammBanken::Aufruf(nullptr, firmenId);
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }

    // Chooses the bank code from the open list, as a mouse click would.
    void blzWaehlen(const QString &blz)
    {
        // The appended blank is the form a code takes when chosen from the list, as the validator
        // test in ueberlangeEingaben accepts "52050353 ". A code missing from the directory gives
        // -1 and the check reports the code.
        const int i = blzListe()->findeWert(blz + QLatin1Char(' '));
        QVERIFY2(i >= 0, qPrintable(blz));
        blzListe()->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which QComboBox emits only on user interaction.
        // It is emitted here so that the form reacts as to a click, for instance by filling the
        // BIC.
        emit blzListe()->activated(i);
    }
    // Types the bank code into the box and leaves it.
    void blzTippen(const QString &blz)
    {
        blzListe()->lineEdit()->setText(blz);
        // QLineEdit::setText does not emit editingFinished. It is emitted by hand so that the form
        // looks the typed code up as if the box had been left.
        emit blzListe()->lineEdit()->editingFinished();
    }

    static QList<QVariantMap> konten(int firmenId)
    {
        // The rows are ordered by FirmenBankID, so first(), last() and at(i) follow the order of
        // the ids. The tests rely on that order to find the account shown first and the account
        // just added.
        return dbZeilen(QStringLiteral("SELECT * FROM FirmenstammBanken WHERE FirmenIDExtern = :id ORDER BY FirmenBankID"),
                        {{QStringLiteral("id"), firmenId}});
    }

private slots:
    void init()
    {
        // Every test function gets a new TestUmgebung, and no step runs unless it reports itself
        // valid.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // The window is closed before the dialog script and the environment go, so it never
        // outlives the data it shows.
        QVERIFY(fensterSchliessen(frmFirmenstammBanken::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void zeigtDieKontenDerGewerkschaft()
    {
        // Organisation 1 must have at least two accounts (checked below), so that the record
        // buttons can be tried.
        oeffnen(1);
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Bankkonten"));
        QCOMPARE(txt(0)->text(), QStringLiteral("1"));
        QVERIFY(txt(0)->isReadOnly());
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        QStringList eintraege;
        for (int i = 0; i < cmb->count(); ++i)
            eintraege << cmb->itemText(i);
        // The combo lists "Hinzufügen" before the placeholder, and the placeholder is the entry
        // shown on opening.
        QCOMPARE(eintraege, (QStringList{QStringLiteral("Hinzufügen"), QStringLiteral("Bitte wählen ..."),
                                         QStringLiteral("Bearbeiten"), QStringLiteral("Löschen")}));
        QCOMPARE(cmb->currentText(), QStringLiteral("Bitte wählen ..."));

        const QList<QVariantMap> k = konten(1);
        QVERIFY(k.size() >= 2);
        // Pass 0 checks the account shown on opening. Pass 1 first presses cmdNav(2) and expects
        // the second row in id order.
        for (int i = 0; i < 2; ++i) {
            if (i == 1)
                klick(QStringLiteral("cmdNav(2)"));
            // The code is trimmed because a code chosen from the list carries a trailing blank.
            QCOMPARE(blzListe()->currentText().trimmed(), k[i].value(QStringLiteral("BLZ")).toString());
            // The bank name is not a box of its own; it is read from column 1 of the entry chosen
            // in the code list.
            QCOMPARE(blzListe()->gewaehlteSpalte(1), k[i].value(QStringLiteral("Bankname")).toString());
            QCOMPARE(txt(2)->text(), k[i].value(QStringLiteral("BIC")).toString());
            QCOMPARE(txt(3)->text(), k[i].value(QStringLiteral("Konto")).toString());
            QCOMPARE(txt(4)->text(), k[i].value(QStringLiteral("Kontoinhaber")).toString());
            QCOMPARE(txt(5)->text(), k[i].value(QStringLiteral("IBAN")).toString());
            // Any non-zero StandardkontoJN counts as a ticked box.
            QCOMPARE(standard()->isChecked(), k[i].value(QStringLiteral("StandardkontoJN")).toInt() != 0);
        }

        // Another organisation in the same window: its (no) accounts.
        QCOMPARE(frmFirmenstammBanken::Aufruf(nullptr, 77), m_fenster);
        // The second Aufruf returns the same window (checked above) and loads organisation 77 into
        // it. That organisation has no account, so the account box is empty.
        QCOMPARE(txt(0)->text(), QStringLiteral("77"));
        QCOMPARE(txt(3)->text(), QString());
        // Showing an organisation without accounts raises no message.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // Accounts added through the form, one per row; then the stored row.
    void hinzufuegen_data()
    {
        // Each row gives the input: the code, how it is entered, the account and an optional IBAN.
        // It also gives what must come back: bank name, BIC and the IBAN in the box and in the
        // table.
        QTest::addColumn<QString>("blz");
        QTest::addColumn<bool>("getippt");      // typed instead of chosen from the list
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("iban");      // empty: the button builds it
        QTest::addColumn<bool>("standardkonto");
        QTest::addColumn<QString>("bankname");  // expected
        QTest::addColumn<QString>("bic");       // expected
        QTest::addColumn<QString>("ibanErwartet");

        // Bank codes, names and BICs of the directory (data/BLZ.csv); the
        // IBANs' check digits computed apart from the program.
        QTest::newRow("aus der Liste, IBAN erzeugt")
            << "52050353" << false << "1234567" << "" << false << "Kasseler Sparkasse" << "HELADEF1KAS" << "DE21520503530001234567";
        // This row exercises the editingFinished path of blzTippen and the standard-account box.
        QTest::newRow("getippt, Standardkonto")
            << "10010010" << true << "9876543" << "" << true << "Postbank Ndl der Deutsche Bank" << "PBNKDEFFXXX"
            << "DE79100100100009876543";
        // A typed IBAN is taken as it stands, and cmdIBAN is not pressed.
        QTest::newRow("IBAN von Hand")
            << "52050353" << false << "1000484531" << "DE64520503531000484531" << false << "Kasseler Sparkasse"
            << "HELADEF1KAS" << "DE64520503531000484531";
    }
    void hinzufuegen()
    {
        QFETCH(QString, blz);
        QFETCH(bool, getippt);
        QFETCH(QString, konto);
        QFETCH(QString, iban);
        QFETCH(bool, standardkonto);
        QFETCH(QString, bankname);
        QFETCH(QString, bic);
        QFETCH(QString, ibanErwartet);

        oeffnen(1);
        // The count before the insert lets the test demand exactly one row more afterwards.
        const int vorher = int(konten(1).size());
        funktion(QStringLiteral("Hinzufügen"));
        // The bank-code list is checked as the first thing after "Hinzufügen". Focus must land on
        // it, since it is the first box to fill.
        QCOMPARE(blzListe()->currentText(), QString());   // choosing the function empties the form
        QCOMPARE(txt(5)->text(), QString());
        QVERIFY(!standard()->isChecked());
        QCOMPARE(m_fenster->focusWidget(), static_cast<QWidget *>(blzListe()));

        if (getippt)
            blzTippen(blz);
        else
            blzWaehlen(blz);
        // The BIC is filled by the form from the code, whether chosen or typed, before any other
        // box is touched.
        QCOMPARE(txt(2)->text(), bic);   // the BIC of the chosen bank
        txt(3)->setText(konto);
        txt(4)->setText(QStringLiteral("Verband Süd"));
        // With no IBAN in the row, cmdIBAN must build it from the code and the account. In the
        // first row the 7-digit account 1234567 shows up zero-padded as 0001234567.
        if (iban.isEmpty())
            klick(QStringLiteral("cmdIBAN"));
        else
            txt(5)->setText(iban);
        QCOMPARE(txt(5)->text(), ibanErwartet);
        // A German IBAN has 22 characters, so a shorter or longer box text fails here even when
        // the comparison above is skipped.
        QCOMPARE(txt(5)->text().size(), 22);
        // click() toggles the box, which was checked to be empty after "Hinzufügen".
        if (standardkonto)
            standard()->click();
        ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich angelegt!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        const QList<QVariantMap> k = konten(1);
        // k.last() is taken as the new row, because ids are ordered ascending in konten.
        QCOMPARE(k.size(), vorher + 1);
        const QVariantMap &neu = k.last();
        QCOMPARE(neu.value(QStringLiteral("BLZ")).toString(), blz);
        QCOMPARE(neu.value(QStringLiteral("Bankname")).toString(), bankname);
        QCOMPARE(neu.value(QStringLiteral("BIC")).toString(), bic);
        QCOMPARE(neu.value(QStringLiteral("Konto")).toString(), konto);
        QCOMPARE(neu.value(QStringLiteral("Kontoinhaber")).toString(), QStringLiteral("Verband Süd"));
        QCOMPARE(neu.value(QStringLiteral("IBAN")).toString(), ibanErwartet);
        QCOMPARE(neu.value(QStringLiteral("StandardkontoJN")).toInt(), standardkonto ? 1 : 0);
        // Anwender must be the environment's test user, and DatumAnlage must be filled.
        QCOMPARE(neu.value(QStringLiteral("Anwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!neu.value(QStringLiteral("DatumAnlage")).isNull());
        // The record buttons reach the new account.
        klick(QStringLiteral("cmdNav(3)"));
        // cmdNav(3) is expected to reach the last account, which is the one just stored.
        QCOMPARE(txt(3)->text(), konto);
    }

    void blzAusserhalbDesVerzeichnisses()
    {
        oeffnen(1);
        funktion(QStringLiteral("Hinzufügen"));
        // A listed code is chosen first, so a bank name is set before the unknown code replaces
        // it.
        blzWaehlen(QStringLiteral("52050353"));
        blzTippen(QStringLiteral("99999999"));   // a code the directory does not know
        // An unknown typed code leaves no list entry chosen.
        QCOMPARE(blzListe()->currentIndex(), -1);
        // The BIC is typed by hand, since no directory entry can supply it.
        txt(2)->setText(QStringLiteral("HELADEF1KAS"));
        txt(3)->setText(QStringLiteral("1"));
        txt(4)->setText(QStringLiteral("Verband"));
        txt(5)->setText(QStringLiteral("DE93999999990000000001"));
        ausfuehren();
        // No other bank's name is stored with it.
        QCOMPARE(konten(1).last().value(QStringLiteral("Bankname")).toString(), QString());
        blzTippen(QString());
        // Emptying the code also empties the BIC; pflichtfeldFehlt relies on this.
        QCOMPARE(txt(2)->text(), QString());
    }

    void ibanKnopf_data()
    {
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        // An empty iban means the box must stay empty. An empty meldung means no message may have
        // been shown last.
        QTest::addColumn<QString>("iban");        // empty: refused
        QTest::addColumn<QString>("meldung");
        QTest::newRow("Konto mit 7 Stellen") << "52050353" << "1234567" << "DE21520503530001234567" << "";
        // An account with letters gets no IBAN; the user is told to type one.
        QTest::newRow("Konto mit Buchstaben") << "52050353" << "12AB" << ""
                                              << "IBAN konnte nicht berechnet werden!\nBitte manuelle Eingabe durchführen!";
        // Without an account the required-field check answers instead, and it counts one missing
        // field.
        QTest::newRow("ohne Konto") << "52050353" << "" << ""
                                    << "Sie haben 1 Feld(er) nicht mit Daten gefüllt.\n"
                                       "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung fortgeführt werden kann.";
    }
    void ibanKnopf()
    {
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, iban);
        QFETCH(QString, meldung);
        oeffnen(1);
        funktion(QStringLiteral("Hinzufügen"));
        blzWaehlen(blz);
        txt(3)->setText(konto);
        // The button is pressed with only the code and the account filled, so the result depends
        // on these two alone.
        klick(QStringLiteral("cmdIBAN"));
        QCOMPARE(txt(5)->text(), iban);
        QCOMPARE(m_dialoge->letzterText(), meldung);
    }

    // Each required field left empty in turn: nothing is stored.
    void pflichtfeldFehlt_data()
    {
        QTest::addColumn<int>("feld");
        // Rows txt(1) to txt(5): the bank-code list, the BIC, the account, the owner and the IBAN,
        // each left empty in turn.
        for (int i = 1; i <= 5; ++i)
            QTest::addRow("txt(%d)", i) << i;
    }
    void pflichtfeldFehlt()
    {
        QFETCH(int, feld);
        oeffnen(1);
        const int vorher = int(konten(1).size());
        funktion(QStringLiteral("Hinzufügen"));
        blzWaehlen(QStringLiteral("52050353"));
        txt(3)->setText(QStringLiteral("1234567"));
        txt(4)->setText(QStringLiteral("Verband"));
        txt(5)->setText(QStringLiteral("DE21520503530001234567"));
        // A complete, valid form is built first, so exactly the one field named by the row is
        // missing.
        if (feld == 1)
            blzTippen(QString());   // also empties the BIC
        else
            txt(feld)->clear();
        ausfuehren();
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben %1 Feld(er) nicht mit Daten gefüllt.").arg(feld == 1 ? 2 : 1)));
        // A refused insert must leave the number of accounts unchanged.
        QCOMPARE(int(konten(1).size()), vorher);
    }

    void bearbeiten()
    {
        oeffnen(1);
        klick(QStringLiteral("cmdNav(2)"));
        // Both rows are taken before the change and compared field by field afterwards.
        const QVariantMap erstes = konten(1).at(0);
        const QVariantMap vorher = konten(1).at(1);
        funktion(QStringLiteral("Bearbeiten"));
        txt(4)->setText(QStringLiteral("Neuer Inhaber"));
        // click() toggles the standard flag, so the stored value must become 1 minus the old one,
        // whichever it was.
        standard()->click();
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich geändert!"));
        const QVariantMap z = konten(1).at(1);
        QCOMPARE(z.value(QStringLiteral("Kontoinhaber")).toString(), QStringLiteral("Neuer Inhaber"));
        QCOMPARE(z.value(QStringLiteral("StandardkontoJN")).toInt(), 1 - vorher.value(QStringLiteral("StandardkontoJN")).toInt());
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value(QStringLiteral("DatumAenderung")).isNull());
        // The columns not edited, including the creation data, must come back unchanged.
        for (const char *spalte : {"BLZ", "Bankname", "BIC", "Konto", "IBAN", "DatumAnlage", "Anwender"})
            QCOMPARE(z.value(QLatin1String(spalte)), vorher.value(QLatin1String(spalte)));
        QCOMPARE(konten(1).at(0), erstes);   // only the shown account changed
        // After saving, the form still shows the edited account; it does not jump to another one.
        QCOMPARE(txt(4)->text(), QStringLiteral("Neuer Inhaber"));   // still on the changed account
    }

    // Deleting: the answer decides; an account other data refers to stays.
    void loeschen_data()
    {
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("verwendet");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("Nein") << false << false << "Datensatz wirklich aus dem System entfernen?" << false;
        QTest::newRow("Ja") << true << false << "Datensatz erfolgreich gelöscht!" << true;
        // With a reference to the account in another table, the delete is refused even after a
        // yes.
        QTest::newRow("verwendet")
            << true << true << "Der Datensatz kann nicht gelöscht werden, da diese Bank bereits verwendet wird!" << false;
    }
    void loeschen()
    {
        QFETCH(bool, antwort);
        QFETCH(bool, verwendet);
        QFETCH(QString, meldung);
        QFETCH(bool, geloescht);
        // The first account is captured before the window opens; it is the one shown and the one
        // to be deleted.
        const QVariantMap erstes = konten(1).first();
        if (verwendet) {
            // Some other table of the data set pointing at the account.
            Datenbank db = DatenbankOeffnen();
            // A table in the test database with a foreign key to the account, so the delete meets
            // a referencing row. The Datenbank goes out of scope before the window opens.
            db.ausfuehren(QStringLiteral("CREATE TABLE Verwendung (FirmenBankID INTEGER REFERENCES FirmenstammBanken (FirmenBankID))"));
            db.ausfuehren(QStringLiteral("INSERT INTO Verwendung VALUES (:id)"),
                          {{QStringLiteral("id"), erstes.value(QStringLiteral("FirmenBankID"))}});
        }
        oeffnen(1);
        const int vorher = int(konten(1).size());
        funktion(QStringLiteral("Löschen"));
        // The answer is queued before ausfuehren, so the confirmation question takes it.
        m_dialoge->antworten.enqueue(antwort);
        ausfuehren();
        // Whatever follows, the confirmation question comes first.
        QCOMPARE(m_dialoge->meldungen.first().text, QStringLiteral("Datensatz wirklich aus dem System entfernen?"));
        QCOMPARE(m_dialoge->letzterText(), meldung);
        // The count drops by one only for a yes without a reference.
        QCOMPARE(int(konten(1).size()), vorher - (geloescht ? 1 : 0));
        // Deleted means the first row now differs; kept means it is identical.
        QCOMPARE(konten(1).first() == erstes, !geloescht);
        if (verwendet) {
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
            Datenbank db = DatenbankOeffnen();
            // An empty Logbuch is expected: the refused delete is answered with an error message,
            // and nothing is written to the log.
            Abfrage a(db, QStringLiteral("SELECT COUNT(*) AS n FROM Logbuch"));
            a.naechste();
            QCOMPARE(a.zahl(QStringLiteral("n")), 0);   // an expected refusal, not a logged error
        }
        // After a delete the form moves to the account that is now first.
        if (geloescht)   // the next account is on screen
            QCOMPARE(txt(3)->text(), konten(1).first().value(QStringLiteral("Konto")).toString());
    }

    // Both functions need an existing account, and organisation 77 has none.
    void ohneKontenNurHinzufuegen_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::newRow("Bearbeiten") << "Bearbeiten";
        QTest::newRow("Löschen") << "Löschen";
    }
    void ohneKontenNurHinzufuegen()
    {
        QFETCH(QString, funktion);
        oeffnen(77);
        QCOMPARE(txt(3)->text(), QString());
        // Filled boxes, so the required-field check passes for "Bearbeiten".
        blzWaehlen(QStringLiteral("52050353"));
        txt(3)->setText(QStringLiteral("1"));
        txt(4)->setText(QStringLiteral("x"));
        txt(5)->setText(QStringLiteral("DE93999999990000000001"));
        // The local QString funktion hides the Bedienung method of the same name, hence this->.
        this->funktion(funktion);
        // A yes is queued for a possible question. The size check below shows that none is asked:
        // the single message is the request to maintain master data.
        m_dialoge->antworten.enqueue(true);
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        // Nothing is written for organisation 77.
        QVERIFY(konten(77).isEmpty());
    }

    // The shown account was deleted meanwhile (at another workstation): the
    // user is asked to maintain the data, nothing is logged as a failure.
    void verschwundenesKonto_data() { ohneKontenNurHinzufuegen_data(); }
    // The window is opened first, and then the account it shows is deleted behind its back, so the
    // form still holds a row the table no longer has.
    void verschwundenesKonto()
    {
        QFETCH(QString, funktion);
        oeffnen(1);
        const QVariant id = konten(1).first().value(QStringLiteral("FirmenBankID"));
        {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("DELETE FROM FirmenstammBanken WHERE FirmenBankID = :id"));
            a.binde(QStringLiteral("id"), id);
            // Exactly one row must be deleted, or the test would not cover a missing account.
            QCOMPARE(a.ausfuehren(), 1);
        }
        // The Logbuch count before the run; it must not grow.
        const qint64 protokolliert = dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch"));
        this->funktion(funktion);
        m_dialoge->antworten.enqueue(true);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), protokolliert);
    }

    void ueberlangeEingaben()
    {
        oeffnen(1);
        funktion(QStringLiteral("Hinzufügen"));
        // The account box truncates an 11-character text to 10; QLineEdit::setText cuts at
        // maxLength.
        txt(3)->setText(QStringLiteral("12345678901"));
        QCOMPARE(txt(3)->text(), QStringLiteral("1234567890"));   // at most 10 characters
        // The bank-code box takes up to 8 digits (and the blank that ends a
        // code chosen from the list), nothing else.
        const QValidator *pruefer = blzListe()->validator();
        QVERIFY(pruefer);
        for (const auto &[text, erlaubt] : {std::pair{QStringLiteral("52050353"), true}, std::pair{QStringLiteral("52050353 "), true},
                                            std::pair{QStringLiteral("5205"), true}, std::pair{QStringLiteral("5205A"), false},
                                            std::pair{QStringLiteral("520503531"), false}}) {
            QString t = text;
            // validate takes the text and the cursor position by reference, so both must be
            // modifiable variables.
            int pos = 0;
            // Only Acceptable counts as allowed; Intermediate fails the row. A shorter code like
            // "5205" must be fully acceptable, while a letter or a ninth digit must not.
            QCOMPARE(pruefer->validate(t, pos) == QValidator::Acceptable, erlaubt);
        }
    }

    // Labels level with their boxes and before them, the focus walking down
    // the form; with ROLLBOOK_BILDER set the window is saved as a picture.
    void aufbau()
    {
        oeffnen(1);
        // The window is laid out at its preferred size, and qWait lets pending layout events run
        // before the geometry is read.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(20);
        // Only labels with a buddy are checked; their centres must be at exactly the same height
        // and their right edge must not pass the left edge of the box.
        for (QLabel *lbl : m_fenster->findChildren<QLabel *>()) {
            QWidget *feld = lbl->buddy();
            if (!feld)
                continue;
            QCOMPARE(lbl->mapTo(m_fenster, lbl->rect().center()).y(), feld->mapTo(m_fenster, feld->rect().center()).y());
            QVERIFY(lbl->mapTo(m_fenster, QPoint(lbl->width(), 0)).x() <= feld->mapTo(m_fenster, QPoint(0, 0)).x());
        }
        // Every visible named widget must lie inside the window and be at least as wide as its
        // minimum size hint.
        for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
            if (!w->isVisible() || w->objectName().isEmpty())
                continue;
            const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
            QVERIFY2(m_fenster->rect().contains(r), qPrintable(w->objectName()));
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
        // The expected tab order starts at the standard-account box and walks through the boxes,
        // the IBAN button, the function and run controls, then the first record button.
        const QStringList erwartet{"chkStandard", "txt(1)", "txt(2)", "txt(3)", "txt(4)", "txt(5)", "cmdIBAN",
                                   "cmbFunktion", "cmdAusfuehren", "cmdNav(0)"};
        QWidget *w = element(erwartet.first());
        QStringList folge{w->objectName()};
        for (int i = 1; i < erwartet.size(); ++i) {
            w = w->nextInFocusChain();
            // Widgets without Tab focus, hidden, unnamed, or with a focus proxy are skipped. The
            // cap of 500 steps ends the walk if the chain has no match.
            for (int n = 0; n < 500 && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || w->objectName().isEmpty()
                                        || w->focusProxy());
                 ++n)
                w = w->nextInFocusChain();
            folge << w->objectName();
        }
        QCOMPARE(folge, erwartet);
        // A picture is saved only when ROLLBOOK_BILDER names a folder, and then the save must
        // succeed.
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmFirmenstammBanken.png"))));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TstFirmenBanken)
#include "tst_firmenbanken.moc"
