// The member overview through its widgets: nothing listed until an
// organisation is chosen, then every member of it whatever its state, the
// sorting by a clicked heading, the double-click into the member window
// (whatever the member's organisation) and the member list's preview.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Formular.h"
#include "Mitgliederliste.h"
#include "SkriptDialoge.h"
#include "Statistiktesthilfe.h"
#include "TestUmgebung.h"
#include "frmBerichtVorschau.h"
#include "frmMitglieder.h"
#include "frmMitgliederUebersicht.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Drives the member overview through the helpers it inherits from Bedienung, such as element,
// setzen and aendern. init gives each test a fresh environment, and cleanup closes its windows
// again.
class TstMitgliederUebersicht : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Records what the scripted dialogs received: status texts are checked in leerBisZurWahl and
    // messages in vorschau. It is created after the environment and released before it.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Set by oeffnen and not owned here; closing it is left to cleanup via offenesFenster.
    frmMitgliederUebersicht *m_fenster = nullptr;

    // Hands the new window to bedienen so later element and setzen calls act on it, and fails the
    // test if it cannot be activated.
    void oeffnen()
    {
        m_fenster = frmMitgliederUebersicht::Aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Compared as text, so an empty list must show "0" rather than a blank field.
    QString anzahl() const { return element<QLineEdit>(QStringLiteral("txtGesamt(0)"))->text(); }
    // Searches the rows in their current display order and returns -1 when the member is absent,
    // so an index taken before a re-sort is stale.
    int zeileVon(qint64 nr) const
    {
        for (int i = 0; i < m_fenster->liste()->rowCount(); ++i)
            if (m_fenster->liste()->zeile(i).mitgliederId == nr)
                return i;
        return -1;
    }

private slots:
    // The German locale gives the "123,46 €" amounts and "01.01.2008" dates compared below.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init()
    {
        // Each test gets its own environment, so the changes made by aendern never reach the next
        // test.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        // A second organisation, without members.
        aendern(QStringLiteral("INSERT INTO FirmenstammExtern (FirmenID, Name) VALUES (77, 'Ortsverband ohne Mitglieder')"));
    }
    void cleanup()
    {
        // Previews and the member window close before the overview, and all windows close before
        // the dialogs and the environment are released.
        vorschauenSchliessen();
        QVERIFY(fensterSchliessen(frmMitglieder::offenesFenster()));
        QVERIFY(fensterSchliessen(frmMitgliederUebersicht::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // A combo index of -1 means no organisation is chosen yet: no rows, a total of "0" and the
    // loaded status text.
    void leerBisZurWahl()
    {
        oeffnen();
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbFirma"))->currentIndex(), -1);
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(anzahl(), QStringLiteral("0"));
        QVERIFY(m_dialoge->statusTexte.contains(QStringLiteral("Mitglieder-Übersicht geladen...")));
    }

    // Every member of the organisation, cancelled and terminated ones too;
    // an organisation without members empties the list again.
    void alleMitgliederDerFirma()
    {
        // State 150 must show as "Storno" and 1234560 as "123,46 €": 1234560 / 10000 = 123.456,
        // rounded to cents.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, Mitgliedsbetrag = 1234560 "
                               "WHERE MitgliederID = 1002"));
        oeffnen();
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        // The expected count comes from the same join the test trusts. Asking for more than 30
        // members makes sure a wrong filter cannot match by chance.
        const qint64 erwartet = dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm m JOIN PersonalstammExtern p "
                                                      "ON p.PersonalID = m.PersonalID WHERE p.FirmenID = 1"));
        QVERIFY(erwartet > 30);
        QCOMPARE(m_fenster->liste()->rowCount(), int(erwartet));
        QCOMPARE(anzahl(), QString::number(erwartet));
        const int i = zeileVon(1002);
        QVERIFY(i >= 0);
        const Mitgliederliste *l = m_fenster->liste();
        QCOMPARE(l->text(i, Mitgliederliste::Betrag_), QStringLiteral("123,46 €"));
        QCOMPARE(l->text(i, Mitgliederliste::VA), QStringLiteral("Storno"));
        const int k = zeileVon(1001);
        // Recorded on the day of DatumAnlage, shown as a German date.
        QCOMPARE(l->text(k, Mitgliederliste::Erfassungsdatum), QStringLiteral("01.01.2008"));
        QCOMPARE(l->text(k, Mitgliederliste::Name), QStringLiteral("Müller"));

        // Stores a picture of the filled window; the test fails if that cannot be done.
        QVERIFY(bildAblegen(m_fenster, QStringLiteral("frmMitgliederUebersicht"), 14000, 8000));

        // Organisation 77, inserted in init, has no members, so switching to it must clear both
        // list and total.
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("77"));
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(anzahl(), QStringLiteral("0"));
    }

    // A click on "Name" sorts by name the way the database orders texts
    // (umlauts with their base letter); a second click reverses it.
    void sortierenNachName()
    {
        oeffnen();
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        auto *ansicht = element<QTreeView>(QStringLiteral("lvTable"));
        // Emitting the header signal stands for a mouse click without needing the view to be
        // shown.
        emit ansicht->header()->sectionClicked(Mitgliederliste::Name);
        // The expected order comes from the database's ORDER BY, so the comparison follows its
        // collation. Only the first and last rows are checked, so ties in between do not matter.
        const QList<QVariantMap> namen = dbZeilen(
            QStringLiteral("SELECT m.Name AS n FROM Mitgliederstamm m JOIN PersonalstammExtern p ON p.PersonalID = "
                           "m.PersonalID WHERE p.FirmenID = 1 ORDER BY m.Name"));
        const Mitgliederliste *l = m_fenster->liste();
        QCOMPARE(l->text(0, Mitgliederliste::Name), namen.first().value(QStringLiteral("n")).toString());
        QCOMPARE(l->text(l->rowCount() - 1, Mitgliederliste::Name), namen.last().value(QStringLiteral("n")).toString());
        emit ansicht->header()->sectionClicked(Mitgliederliste::Name);
        QCOMPARE(l->text(0, Mitgliederliste::Name), namen.last().value(QStringLiteral("n")).toString());
        // The member number sorts by value, not as text.
        emit ansicht->header()->sectionClicked(Mitgliederliste::MitgliederNr);
        // The strict comparison also fails if any member number appears twice.
        for (int i = 1; i < l->rowCount(); ++i)
            QVERIFY(l->zeile(i - 1).mitgliederId < l->zeile(i).mitgliederId);
    }

    void doppelklickZeigtMitglied()
    {
        oeffnen();
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        const int i = zeileVon(1007);
        QVERIFY(i >= 0);
        // Column 5 is used here and column 0 below, so a double-click opens the member from any
        // column.
        emit element<QTreeView>(QStringLiteral("lvTable"))->doubleClicked(m_fenster->liste()->index(i, 5));
        frmMitglieder *mitglied = frmMitglieder::offenesFenster();
        QVERIFY(mitglied);
        // txt(0) holds the member number, shown read-only in "Anzeigen" mode.
        QCOMPARE(mitglied->modus(), QStringLiteral("Anzeigen"));
        QCOMPARE(mitglied->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text(), QStringLiteral("1007"));
    }

    // A member of an organisation other than the one the member window
    // shows opens all the same.
    void doppelklickAndereFirma()
    {
        // Moving 1007 to new staff member 77 of organisation 77 takes it out of organisation 1's
        // list.
        aendern(QStringLiteral("INSERT INTO PersonalstammExtern (PersonalID, FirmenID, Name, Vorname, ProvSatz) "
                               "VALUES (77, 77, 'Wagner', 'Ute', 5)"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 77 WHERE MitgliederID = 1007"));
        oeffnen();
        // The member window is open on the first organisation.
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        // The first double-click leaves the member window open on a member of organisation 1.
        emit element<QTreeView>(QStringLiteral("lvTable"))->doubleClicked(m_fenster->liste()->index(zeileVon(1001), 0));
        QVERIFY(frmMitglieder::offenesFenster());
        QCOMPARE(frmMitglieder::offenesFenster()->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text(),
                 QStringLiteral("1001"));

        setzen(QStringLiteral("cmbFirma"), QStringLiteral("77"));
        // Only 1007 belongs to organisation 77 now.
        QCOMPARE(m_fenster->liste()->rowCount(), 1);
        emit element<QTreeView>(QStringLiteral("lvTable"))->doubleClicked(m_fenster->liste()->index(0, 0));
        frmMitglieder *mitglied = frmMitglieder::offenesFenster();
        QVERIFY(mitglied);
        QCOMPARE(mitglied->modus(), QStringLiteral("Anzeigen"));
        QCOMPARE(mitglied->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text(), QStringLiteral("1007"));
        // Comparing the name too shows that the whole record was loaded, not only the number.
        QCOMPARE(mitglied->findChild<QLineEdit *>(QStringLiteral("txt(1)"))->text(),
                 dbZeile(QStringLiteral("SELECT Name FROM Mitgliederstamm WHERE MitgliederID = 1007"))
                     .value(QStringLiteral("Name"))
                     .toString());
    }

    // "Mitglieder Vorschau ..." previews the chosen organisation's list;
    // "Bitte wählen ..." does nothing.
    void vorschau()
    {
        oeffnen();
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        // Executing before a function is chosen must open no preview.
        ausfuehren();
        QCOMPARE(vorschauFenster(), 0);
        funktion(QStringLiteral("Mitglieder Vorschau ..."));
        ausfuehren();
        QCOMPARE(vorschauFenster(), 1);
        // No message may be shown along the way.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }
};

// QTEST_MAIN creates the application object that the widgets under test need.
QTEST_MAIN(TstMitgliederUebersicht)
#include "tst_mitgliederuebersicht.moc"
