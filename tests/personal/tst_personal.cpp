// The staff window as the user drives it: choose an organisation and a
// function, fill the form, run it; then look at what the database holds.
#include "Bedienung.h"
#include "Desktopdienste.h"
#include "FormTesthilfe.h"
#include "Karte.h"
#include "Pflichtfelder.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmPersonal.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// speichern compares the last dialog text against this message and then expects the Information
// symbol and a stored row; any other final text fails the row.
const QString Gespeichert = QStringLiteral("Personalstamm geändert / erfasst!");
// Used by both an "Erstellen" and a "Bearbeiten" row; when the last message equals it, speichern
// also requires the keyboard focus to sit on cmbPLZ.
const QString PlzFalsch =
    QStringLiteral("Die von Ihnen eingegebene Postleitzahl stimmt nicht mit den Einträgen der Postleitzahlentabelle überein.");
// The rows "zehn" and "1.000,5" expect this refusal, while "7,25" and "12.5" are stored, so a
// single comma or point passes but a thousands point does not.
const QString SatzFalsch = QStringLiteral("Der Provisionssatz muss eine Zahl sein, z. B. 7,5.\nBitte korrigieren Sie die Eingabe.");

// The demo organisation 1 has two staff members, Becker (1) and Schäfer (2),
// in this order of the browse query (by surname).
QVariantMap person(int id)
{
    // Returns every column of the row as a map; an empty map means no row has that id, which is
    // how loeschen and andereGewerkschaftUndLetztePerson see a deletion.
    return dbZeile(QStringLiteral("SELECT * FROM PersonalstammExtern WHERE PersonalID = :id"),
                   {{QStringLiteral("id"), id}});
}

// The window's own controls, not the parts inside them (a list's text box).
bool istSteuerelement(const QWidget *w)
{
    // A name counts if it carries an index, such as txt(1) or cmdNav(2), or starts with cmb, cmd
    // or chk; names like txtBemerkung or txtDatumSperre do not count, so zeigePflichtfelder and
    // the tab walk in aufbau pass over them.
    const QString n = w->objectName();
    return n.contains(QLatin1Char('(')) || n.startsWith(QLatin1String("cmb")) || n.startsWith(QLatin1String("cmd"))
           || n.startsWith(QLatin1String("chk"));
}

} // namespace

// Each test gets a fresh environment and dialog script from init; the window is opened by oeffnen
// and closed again in cleanup.
class TstPersonal : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Collects what the window shows (meldungen, statusTexte) and answers its questions from the
    // antworten queue, so answers must be queued before the function runs.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Set by oeffnen; cleanup closes the window through frmPersonal::offenesFenster, not through
    // this pointer.
    frmPersonal *m_fenster = nullptr;
    // Drives the window's controls by object name; it is rebuilt on each oeffnen for the window
    // just opened.
    std::unique_ptr<Bedienung> m_b;

    // A failing QVERIFY here returns only from this helper, but the failure is still recorded for
    // the running test.
    void oeffnen(const QString &funktion)
    {
        m_fenster = frmPersonal::Aufruf(funktion, 2);
        m_b = std::make_unique<Bedienung>(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // A complete new person; the bank is chosen from the directory list.
    void neuePersonEintragen()
    {
        // The salutation is set by key, not by text; the first speichern row expects AnredeID 2 in
        // the stored row.
        m_b->setzen(QStringLiteral("cmbAnrede"), QStringLiteral("2"));
        m_b->setzen(QStringLiteral("txt(1)"), QStringLiteral("Öztürk"));
        m_b->setzen(QStringLiteral("txt(11)"), QStringLiteral("Ayşe"));
        m_b->setzen(QStringLiteral("txt(2)"), QStringLiteral("Königstor 10"));
        // Only the postal code is given; the first speichern row expects Ort "Kassel" in the
        // stored row, with no town typed.
        m_b->setzen(QStringLiteral("cmbPLZ"), QStringLiteral("34117"));
        // Nine digits, the same account iban_data uses; the IBAN builder pads it to ten.
        m_b->setzen(QStringLiteral("txt(10)"), QStringLiteral("123456789"));
        auto *blz = m_b->element<SchluesselListe>(QStringLiteral("cmbBlz"));
        // The text searched carries a trailing space; if no entry matches, i is negative and the
        // QVERIFY below stops the helper.
        const int i = blz->findText(QStringLiteral("52050353 "));
        QVERIFY(i >= 0);
        // setCurrentIndex alone does not emit activated, so the next line sends it as a user's
        // choice would; the first speichern row expects BIC and bank name from that choice.
        blz->setCurrentIndex(i);
        emit blz->activated(i);
    }

private slots:
    // German number and date formats: the form shows Schäfer's rate as "7,5", and the lock date
    // appears as dd.MM.yyyy.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init()
    {
        // A new environment per test, so rows added or deleted in one test do not reach the next.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // The window is closed first, while m_b, the dialog script and the environment still
        // exist.
        QVERIFY(fensterSchliessen(frmPersonal::offenesFenster()));
        m_b.reset();
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void oeffnenZeigtErstePersonDerErstenGewerkschaft()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        // The count in the title is the browse set of the first organisation: two people.
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Personalstamm [Anzahl der gelieferten Datensätze = 2]"));
        QCOMPARE(m_b->element<QComboBox>(QStringLiteral("cmbFirma"))->currentText(),
                 QStringLiteral("Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen"));
        // txt(0) shows PersonalID; Becker is 1.
        QCOMPARE(m_b->txt(0)->text(), QStringLiteral("1"));
        QCOMPARE(m_b->txt(1)->text(), QStringLiteral("Becker"));
        QCOMPARE(m_b->element<QComboBox>(QStringLiteral("cmbAnrede"))->currentText(), QStringLiteral("Frau"));
        QCOMPARE(m_b->element<QComboBox>(QStringLiteral("cmbBlz"))->currentText(), QStringLiteral("52050353"));
        QCOMPARE(m_b->txt(14)->text(), QStringLiteral("10"));
        // The rate box is enabled here because of Becker's record; in an empty new form it stays
        // disabled until chkProvJN is clicked (schalterUndKarte).
        QVERIFY(m_b->txt(14)->isEnabled());
        // No function is chosen on opening; tests pick one through m_b->funktion.
        QCOMPARE(m_b->element<QComboBox>(QStringLiteral("cmbFunktion"))->currentText(), QStringLiteral("Bitte wählen ..."));
        QVERIFY(m_dialoge->statusTexte.contains(QStringLiteral("Personalstamm geladen...")));
        // nav(2) brings up the second person in surname order.
        m_b->nav(2);
        QCOMPARE(m_b->txt(1)->text(), QStringLiteral("Schäfer"));
        QCOMPARE(m_b->txt(14)->text(), QStringLiteral("7,5"));

        // "Erstellen" on the open window: empty form, no record buttons.
        QCOMPARE(frmPersonal::Aufruf(QStringLiteral("Erstellen"), 2), m_fenster);
        QCOMPARE(m_b->txt(1)->text(), QString());
        // The emptied form still has "DE" as country.
        QCOMPARE(m_b->txt(4)->text(), QStringLiteral("DE"));
        // The web address's scheme stands ready in the emptied form.
        QCOMPARE(m_b->txt(8)->text(), QStringLiteral("http://"));
        // Browsing and deleting are not offered while a new record is being entered.
        QVERIFY(m_b->element(QStringLiteral("cmdNav(2)"))->isHidden());
        QVERIFY(m_b->element<QComboBox>(QStringLiteral("cmbFunktion"))->findText(QStringLiteral("Löschen")) < 0);
    }

    // Each row starts from a complete new person ("Erstellen") or from the
    // first staff member shown ("Bearbeiten"), changes some controls, runs
    // the function and looks at the message and the stored row.
    void speichern_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QStringList>("eingaben");   // control, value, control, value ...
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QVariantMap>("erwartet");  // stored columns; empty: nothing may change

        // Turns C-string keys into a QVariantMap; the keys are column names of PersonalstammExtern
        // read back by person().
        const auto m = [](std::initializer_list<std::pair<const char *, QVariant>> werte) {
            QVariantMap r;
            for (const auto &[k, v] : werte)
                r.insert(QString::fromLatin1(k), v);
            return r;
        };
        // Only neuePersonEintragen's input: FirmenID 1 because the window opened on the first
        // organisation, ProvSatz 0.0 and ProvJN 0 because the commission box is untouched,
        // DatumSperre null because the lock box is untouched.
        QTest::newRow("neu: Bank aus der Liste, Ort aus der PLZ")
            << "Erstellen" << QStringList{} << Gespeichert
            << m({{"Name", "Öztürk"}, {"Vorname", "Ayşe"}, {"Ort", "Kassel"}, {"Land", "DE"}, {"AnredeID", 2},
                  {"BLZ", "52050353"}, {"BIC", "HELADEF1KAS"}, {"Bankname", "Kasseler Sparkasse"},
                  {"FirmenID", 1}, {"Anwender", "Tester"}, {"ProvSatz", 0.0}, {"ProvJN", 0}, {"DatumSperre", QVariant()}});
        // An empty rate is stored as 0 and an empty bank name as the text "0"; checking chkSperre
        // stores today's date in ISO form.
        QTest::newRow("neu: leerer Satz ist 0, leerer Bankname ist \"0\"")
            << "Erstellen"
            << QStringList{"chkProvJN", "1", "txt(14)", "", "txt(15)", "", "chkSperre", "1"} << Gespeichert
            << m({{"ProvJN", 1}, {"ProvSatz", 0.0}, {"Bankname", "0"}, {"SperreJN", 1},
                  {"DatumSperre", QDate::currentDate().toString(Qt::ISODate)}});
        QTest::newRow("neu: Satz mit Dezimalkomma")
            << "Erstellen" << QStringList{"chkProvJN", "1", "txt(14)", "7,25"} << Gespeichert
            << m({{"ProvSatz", 7.25}});
        QTest::newRow("neu: Satz mit Dezimalpunkt")
            << "Erstellen" << QStringList{"chkProvJN", "1", "txt(14)", "12.5"} << Gespeichert
            << m({{"ProvSatz", 12.5}});
        // The country box accepts only two characters, so "ATX" is stored as "AT".
        QTest::newRow("neu: Land nimmt nur zwei Zeichen an")
            << "Erstellen" << QStringList{"txt(4)", "ATX"} << Gespeichert << m({{"Land", "AT"}});
        // A code typed into cmbBlz that is not in the directory keeps the bank name typed into
        // txt(15).
        QTest::newRow("neu: getippte BLZ ohne Verzeichniseintrag")
            << "Erstellen" << QStringList{"cmbBlz", "12345678", "txt(15)", "Privatbank"} << Gespeichert
            << m({{"BLZ", "12345678"}, {"Bankname", "Privatbank"}});
        // An empty erwartet map means the refusal must leave every row as it was and show the
        // Fehler symbol.
        QTest::newRow("neu: Satz ist keine Zahl")
            << "Erstellen" << QStringList{"chkProvJN", "1", "txt(14)", "zehn"} << SatzFalsch << QVariantMap();
        QTest::newRow("neu: Satz mit Tausenderpunkt")
            << "Erstellen" << QStringList{"chkProvJN", "1", "txt(14)", "1.000,5"} << SatzFalsch << QVariantMap();
        QTest::newRow("neu: PLZ fehlt in der Postleitzahlentabelle")
            << "Erstellen" << QStringList{"cmbPLZ", "99999", "cmbORT", "Nirgendwo"} << PlzFalsch << QVariantMap();
        // The count in the message is the number of empty required fields, here Name and Vorname.
        QTest::newRow("neu: Name und Vorname fehlen")
            << "Erstellen" << QStringList{"txt(1)", "", "txt(11)", ""}
            << "Sie haben 2 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, damit die "
               "Verarbeitung fortgeführt werden kann."
            << QVariantMap();
        // Columns not touched keep their values; AenderungsAnwender becomes the test user while
        // Anwender keeps the name of the one who created the row.
        QTest::newRow("ändern: Name und Bemerkung")
            << "Bearbeiten" << QStringList{"txt(1)", "Becker-Wolf", "txtBemerkung", "Zweite Zeile\nfolgt"}
            << Gespeichert
            << m({{"PersonalID", 1}, {"Name", "Becker-Wolf"}, {"Vorname", "Martina"}, {"Bemerkungen", "Zweite Zeile\nfolgt"},
                  {"BLZ", "52050353"}, {"ProvSatz", 10.0}, {"AenderungsAnwender", "Tester"}, {"Anwender", "Administrator"}});
        // Besides the wrong postal code, the name change must not reach the row either.
        QTest::newRow("ändern: PLZ fehlt in der Postleitzahlentabelle")
            << "Bearbeiten" << QStringList{"cmbPLZ", "99999", "cmbORT", "Irgendwo", "txt(1)", "Anders"} << PlzFalsch << QVariantMap();
    }
    void speichern()
    {
        QFETCH(QString, modus);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, meldung);
        QFETCH(QVariantMap, erwartet);

        // DatumAenderung is part of the snapshot, so a refused save that still wrote a change date
        // shows up.
        const QString vorher = QStringLiteral("SELECT PersonalID, Name, plz, DatumAenderung FROM PersonalstammExtern "
                                              "ORDER BY PersonalID");
        const QList<QVariantMap> bestand = dbZeilen(vorher);
        // A new person is expected to get this value plus one, read before the window opens.
        const qint64 nummer = dbZahl(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = 'PersonalstammExtern'"));

        oeffnen(modus);
        // The function is chosen before filling; for "Erstellen" this empties the form that
        // neuePersonEintragen then fills.
        m_b->funktion(modus);
        if (modus == QLatin1String("Erstellen"))
            neuePersonEintragen();
        // Pairs are applied after the base person, so a row's entry overrides it; an odd last
        // element has no partner and is skipped.
        for (int i = 0; i + 1 < eingaben.size(); i += 2)
            m_b->setzen(eingaben[i], eingaben[i + 1]);
        m_b->ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), meldung);
        if (erwartet.isEmpty()) {
            // Every refusal row expects the Fehler symbol on the last message.
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
            QCOMPARE(dbZeilen(vorher), bestand);
            if (modus == QLatin1String("Erstellen"))
                QCOMPARE(m_b->txt(0)->text(), QString());   // no number for a row that was not stored
            if (meldung == PlzFalsch)
                QCOMPARE(m_fenster->focusWidget(), m_b->element(QStringLiteral("cmbPLZ")));
            return;
        }
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        // E.g. with Wert 2 in NummernKreise, the new person is expected as PersonalID 3;
        // "Bearbeiten" always works on person 1, Becker.
        const int id = modus == QLatin1String("Erstellen") ? int(nummer + 1) : 1;
        QCOMPARE(m_b->txt(0)->text(), QString::number(id));
        const QVariantMap z = person(id);
        // Only the columns a row lists are compared; the others are not checked.
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
            QVERIFY2(z.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + z.value(it.key()).toString() + " statt " + it.value().toString()));
        // The browse set was read again and stands on the saved person.
        QVERIFY(m_fenster->windowTitle().endsWith(
            QStringLiteral("= %1]").arg(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PersonalstammExtern WHERE FirmenID = 1")))));
        // The bank name box shows what was stored, e.g. "0" when it was left empty.
        QCOMPARE(m_b->txt(15)->text(), z.value(QStringLiteral("Bankname")).toString());
    }

    // A salutation removed by another workstation while the form was filled
    // is no wrong postal code: the message names what is missing.
    void geloeschteAnredeIstKeinPlzFehler()
    {
        const QString bestand = QStringLiteral("SELECT PersonalID FROM PersonalstammExtern ORDER BY PersonalID");
        const QList<QVariantMap> vorher = dbZeilen(bestand);
        {
            Datenbank db = DatenbankOeffnen();
            // The salutation is added before the window opens, so the window's salutation list
            // offers key 77.
            db.ausfuehren(QStringLiteral("INSERT INTO Anreden (AnredeID, Anrede) VALUES (77, 'Testanrede')"));
        }
        oeffnen(QStringLiteral("Erstellen"));
        m_b->funktion(QStringLiteral("Erstellen"));
        neuePersonEintragen();
        m_b->setzen(QStringLiteral("cmbAnrede"), QStringLiteral("77"));
        {
            Datenbank db = DatenbankOeffnen();
            // Removed after it was chosen and before the function runs, as another workstation
            // would.
            db.ausfuehren(QStringLiteral("DELETE FROM Anreden WHERE AnredeID = 77"));
        }
        m_b->ausfuehren();
        // The message starts with this text; the rest is not compared.
        QVERIFY2(m_dialoge->letzterText().startsWith(QStringLiteral("Ein gewählter Eintrag (Anrede oder Gewerkschaft) ist nicht mehr vorhanden")),
                 qPrintable(m_dialoge->letzterText()));
        // Focus goes to the salutation list, not to cmbPLZ.
        QCOMPARE(m_fenster->focusWidget(), m_b->element(QStringLiteral("cmbAnrede")));
        // No new row was stored.
        QCOMPARE(dbZeilen(bestand), vorher);
    }

    // Members keep their staff reference when the person goes; a table that
    // does refer to the person makes the database refuse (3200), and the
    // person stays.
    void loeschen_data()
    {
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("verweisTabelle");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("geloescht");
        QTest::newRow("Nein behält die Person") << false << false << QString() << false;
        QTest::newRow("Ja entfernt, Mitglieder bleiben") << true << false << "Personal entfernt!!!" << true;
        QTest::newRow("verweisende Daten verhindern das Löschen")
            << true << true << "Die Person kann nicht entfernt werden, da noch Daten auf sie verweisen!" << false;
    }
    void loeschen()
    {
        QFETCH(bool, antwort);
        QFETCH(bool, verweisTabelle);
        QFETCH(QString, meldung);
        QFETCH(bool, geloescht);
        if (verweisTabelle) {
            Datenbank db = DatenbankOeffnen();
            // Zuordnung refers to person 1, so a delete of that person is refused.
            db.ausfuehren(QStringLiteral("CREATE TABLE Zuordnung (PersonalID INTEGER REFERENCES PersonalstammExtern "
                                         "(PersonalID)); INSERT INTO Zuordnung VALUES (1)"));
        }
        const qint64 mitglieder = dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE PersonalID = 1"));
        // Person 1 must have members, so the unchanged count below means something.
        QVERIFY(mitglieder > 0);

        oeffnen(QStringLiteral("Bearbeiten"));
        m_b->funktion(QStringLiteral("Löschen"));
        // The answer is queued before the run so the warning question takes it: false answers
        // Nein.
        m_dialoge->antworten.enqueue(antwort);
        m_b->ausfuehren();
        // With a following message the question is second to last; after Nein nothing follows, so
        // it is the last.
        const auto &frage = m_dialoge->meldungen.at(m_dialoge->meldungen.size() - (meldung.isEmpty() ? 1 : 2));
        QVERIFY(frage.istFrage);
        QCOMPARE(frage.text, QStringLiteral("ACHTUNG: Wenn Sie diese Person aus dem Personalstamm entfernen, haben Sie \n"
                                            "keine Möglichkeit mehr, die von dieser Person geworbenen Mitglieder\n"
                                            "auszuwerten"));
        if (!meldung.isEmpty())
            QCOMPARE(m_dialoge->letzterText(), meldung);
        QCOMPARE(person(1).isEmpty(), geloescht);
        // Members keep their reference to person 1 whether or not the person was deleted.
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE PersonalID = 1")), mitglieder);
        // After a delete the next person is shown; otherwise the same one.
        QCOMPARE(m_b->txt(1)->text(), geloescht ? QStringLiteral("Schäfer") : QStringLiteral("Becker"));
        if (geloescht)
            QVERIFY(m_fenster->windowTitle().endsWith(QStringLiteral("= 1]")));
    }

    void andereGewerkschaftUndLetztePerson()
    {
        {
            Datenbank db = DatenbankOeffnen();
            // A second organisation without staff, so switching to it gives an empty browse set.
            db.ausfuehren(QStringLiteral("INSERT INTO FirmenstammExtern (FirmenID, Name) VALUES (2, 'Ohne Personal')"));
        }
        oeffnen(QStringLiteral("Bearbeiten"));
        auto *firma = m_b->element<SchluesselListe>(QStringLiteral("cmbFirma"));
        QCOMPARE(firma->count(), 2);
        // The organisation list is set by key; the form empties and the title counts 0.
        m_b->setzen(QStringLiteral("cmbFirma"), QStringLiteral("2"));
        QCOMPARE(m_b->txt(0)->text(), QString());
        QCOMPARE(m_b->txt(1)->text(), QString());
        QVERIFY(m_fenster->windowTitle().endsWith(QStringLiteral("= 0]")));

        // A new person of the new organisation, then deleted again: the
        // organisation has nobody left and the form is empty.
        frmPersonal::Aufruf(QStringLiteral("Erstellen"), 2);
        m_b->funktion(QStringLiteral("Erstellen"));
        neuePersonEintragen();
        m_b->ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        // The new number is taken from the form, not predicted from the number range.
        const int id = m_b->txt(0)->text().toInt();
        QCOMPARE(person(id).value(QStringLiteral("FirmenID")).toInt(), 2);

        frmPersonal::Aufruf(QStringLiteral("Bearbeiten"), 2);
        // The new person is the only one of organisation 2 and shows up on opening.
        QCOMPARE(m_b->txt(0)->text(), QString::number(id));
        m_b->funktion(QStringLiteral("Löschen"));
        m_dialoge->antworten.enqueue(true);
        m_b->ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Personal entfernt!!!"));
        QVERIFY(person(id).isEmpty());
        // After the last person is deleted no one is left to show, so the form is empty.
        QCOMPARE(m_b->txt(0)->text(), QString());
        QCOMPARE(m_b->txt(1)->text(), QString());
        QVERIFY(m_fenster->windowTitle().endsWith(QStringLiteral("= 0]")));
    }

    // The IBAN button builds from country, bank code and account; input the
    // builder cannot use gives the warning and an empty IBAN box.
    void iban_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("iban");
        // The 9-digit account gets one leading zero in the 10-digit field.
        QTest::newRow("DE, 9-stelliges Konto") << "DE" << "52050353" << "123456789" << "DE70520503530123456789";
        QTest::newRow("Konto mit Buchstaben") << "DE" << "52050353" << "12345X" << "";
        // A one-letter country cannot be used, so the build fails.
        QTest::newRow("Land falsch geschrieben") << "D" << "52050353" << "123456789" << "";
    }
    void iban()
    {
        QFETCH(QString, land);
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, iban);
        oeffnen(QStringLiteral("Erstellen"));
        m_b->setzen(QStringLiteral("txt(4)"), land);
        m_b->setzen(QStringLiteral("cmbBlz"), blz);
        m_b->setzen(QStringLiteral("txt(10)"), konto);
        // An old value is preset, so a failed build must clear the box rather than leave it.
        m_b->setzen(QStringLiteral("txt(12)"), QStringLiteral("alt"));
        // Earlier messages are dropped so only those of the IBAN button are checked.
        m_dialoge->meldungen.clear();
        m_b->klick(QStringLiteral("cmdIBAN(4)"));
        QCOMPARE(m_b->txt(12)->text(), iban);
        if (iban.isEmpty()) {
            QCOMPARE(m_dialoge->letzterText(),
                     QStringLiteral("IBAN konnte nicht berechnet werden!\nBitte manuelle Eingabe durchführen!"));
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Warnung);
        } else {
            // A built German IBAN has 22 characters and shows no message.
            QCOMPARE(iban.size(), 22);
            QVERIFY(m_dialoge->meldungen.isEmpty());
        }
    }

    void ibanOhneKontoPrueftPflichtfelder()
    {
        oeffnen(QStringLiteral("Erstellen"));
        // Nothing entered yet: the button reports two empty required fields and builds nothing.
        m_b->klick(QStringLiteral("cmdIBAN(4)"));
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 2 Feld(er) nicht mit Daten gefüllt.")));
        QCOMPARE(m_b->txt(12)->text(), QString());
    }

    // "Zeige Pflichtfelder" marks exactly the eight fields a save checks.
    void zeigePflichtfelder()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        m_b->funktion(QStringLiteral("Zeige Pflichtfelder"));
        m_b->ausfuehren();
        // The eight fields a save checks; every other control must not carry the required-field
        // colour.
        const QStringList pflicht{"cmbFirma", "cmbAnrede", "txt(1)", "txt(11)", "txt(2)", "txt(4)", "cmbPLZ", "cmbORT"};
        for (QWidget *w : m_fenster->findChildren<QWidget *>())
            if (istSteuerelement(w))
                QVERIFY2((Hintergrund(w) == PflichtfeldFarbe) == pflicht.contains(w->objectName()),
                         qPrintable(w->objectName()));
        // Showing the required fields gives no message.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void schalterUndKarte()
    {
        oeffnen(QStringLiteral("Erstellen"));
        auto *prov = m_b->element<QCheckBox>(QStringLiteral("chkProvJN"));
        QVERIFY(!m_b->txt(14)->isEnabled());
        // Checking the commission box enables the rate box; unchecking disables it again.
        prov->click();
        QVERIFY(m_b->txt(14)->isEnabled());
        prov->click();
        QVERIFY(!m_b->txt(14)->isEnabled());

        auto *sperre = m_b->element<QCheckBox>(QStringLiteral("chkSperre"));
        auto *datum = m_b->element<QLineEdit>(QStringLiteral("txtDatumSperre"));
        // Locking fills in today's date; unlocking clears it.
        sperre->click();
        QCOMPARE(datum->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        sperre->click();
        QCOMPARE(datum->text(), QString());

        // The map opens only with postal code and town; the street follows.
        QList<QUrl> geoeffnet;
        // The desktop services are saved and replaced so opening a map only records the URL; they
        // are put back before the checks, so a failing check does not leave them replaced.
        const Desktopdienste vorher = Desktop();
        Desktop().adresseOeffnen = [&geoeffnet](const QUrl &u) { geoeffnet << u; return true; };
        m_b->setzen(QStringLiteral("txt(2)"), QStringLiteral("Königstor 10"));
        // Only the street is given, so this click must open nothing.
        m_b->klick(QStringLiteral("cmdMap"));
        m_b->setzen(QStringLiteral("cmbPLZ"), QStringLiteral("34117"));
        m_b->klick(QStringLiteral("cmdMap"));
        Desktop() = vorher;
        QCOMPARE(geoeffnet.size(), 1);
        // The single URL is built from "postal code town street", with Kassel taken from the
        // postal code table.
        QCOMPARE(geoeffnet.first().toString(QUrl::FullyDecoded), KartenUrl(QStringLiteral("34117 Kassel Königstor 10")).toString(QUrl::FullyDecoded));
    }

    // Everything inside the window, labels level with their boxes, the tab
    // key follows the rows; with ROLLBOOK_BILDER set the window is saved
    // there as a picture.
    void aufbau()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        // Laid out at its preferred size; the short wait lets the layout settle before geometry is
        // read.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);
        // Only the first page of the tab register is checked.
        auto *seite = m_b->element<QTabWidget>(QStringLiteral("tabRegister"))->widget(0);
        for (QLabel *lbl : seite->findChildren<QLabel *>()) {
            QWidget *feld = lbl->buddy();
            QVERIFY(feld);
            // Label and box centres differ by at most one pixel in height.
            QVERIFY2(qAbs(lbl->geometry().center().y() - feld->geometry().center().y()) <= 1, qPrintable(lbl->text()));
            QVERIFY2(lbl->geometry().right() < feld->geometry().left(), qPrintable(lbl->text()));
            // A label narrower than its size hint would cut its text.
            QVERIFY2(lbl->width() >= lbl->sizeHint().width(), qPrintable(lbl->text()));
        }
        // Tab order: row by row, left before right.
        QWidget *w = m_b->element(QStringLiteral("cmbAnrede"));
        // Starting at (-1, -1) lets the first control pass either test.
        QPoint letzte(-1, -1);
        // Twenty steps along the focus chain, each compared with the one before.
        for (int i = 0; i < 20; ++i) {
            const QPoint p = w->mapTo(seite, QPoint(0, 0));
            // The next control must lie more than two pixels lower, or on the same row within two
            // pixels and further right.
            QVERIFY2(p.y() > letzte.y() + 2 || (qAbs(p.y() - letzte.y()) <= 2 && p.x() > letzte.x()),
                     qPrintable(w->objectName()));
            letzte = p;
            w = w->nextInFocusChain();
            // Parts inside controls, controls that take no focus and controls on other pages are
            // passed over.
            while (!istSteuerelement(w) || w->focusPolicy() == Qt::NoFocus || !seite->isAncestorOf(w))
                w = w->nextInFocusChain();
        }
        // Without the variable no picture is written.
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmPersonal.png"))));
    }
};

// QTEST_MAIN rather than the GUI-less form, because the test builds and shows widgets.
QTEST_MAIN(TstPersonal)
#include "tst_personal.moc"
