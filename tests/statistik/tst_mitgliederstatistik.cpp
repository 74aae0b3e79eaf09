// The member statistics window through its widgets: which members each tab
// lists for a choice of staff member, year, month and period (short date
// forms included), the three counts, marking and deleting on the second tab
// (and a deletion refused), a list that cannot be read, the double-click
// into the member window and the two printed lists it starts.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Berichtskatalog.h"
#include "Datenbank.h"
#include "Diagrammansicht.h"
#include "FormTesthilfe.h"
#include "Formular.h"
#include "Mitgliederliste.h"
#include "Seitenplan.h"
#include "SkriptDialoge.h"
#include "Statistiktesthilfe.h"
#include "TestUmgebung.h"
#include "frmBerichtVorschau.h"
#include "frmMitglieder.h"
#include "frmMitgliederStatistik.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// The demo organisation and its staff member Becker, Martina.
constexpr int Firma = 1;
// The same value serves as the staff key chosen in cmbPersonal and as PersonalID = 1 in the
// updates.
constexpr int Becker = 1;

// Member numbers in the list's row order.
QList<qint64> nummern(const Mitgliederliste *liste)
{
    QList<qint64> n;
    for (int i = 0; i < liste->rowCount(); ++i)
        n << liste->zeile(i).mitgliederId;
    return n;
}

// Takes the list by value and sorts the copy, so comparisons do not depend on the order the window
// lists rows in.
QList<qint64> sortiert(QList<qint64> n)
{
    std::sort(n.begin(), n.end());
    return n;
}

// The members of the organisation in a range of states, counted without the
// program's queries.
QList<qint64> mitgliederImStatus(int von, int bis)
{
    // BETWEEN includes both ends, so (150, 150) gives exactly state 150. The join limits the
    // result to members recruited by staff of the organisation Firma.
    QList<qint64> n;
    for (const QVariantMap &z :
         dbZeilen(QStringLiteral("SELECT m.MitgliederID AS nr FROM Mitgliederstamm m "
                                 "JOIN PersonalstammExtern p ON p.PersonalID = m.PersonalID "
                                 "WHERE p.FirmenID = :f AND m.Verarbeitungsstatus BETWEEN :von AND :bis "
                                 "ORDER BY m.MitgliederID"),
                  {{QStringLiteral("f"), Firma}, {QStringLiteral("von"), von}, {QStringLiteral("bis"), bis}}))
        n << z.value(QStringLiteral("nr")).toLongLong();
    return n;
}

} // namespace

// Bedienung supplies `bedienen`, `setzen`, `klick`, `element` and `funktion`, which reach the
// window's widgets by object name once `bedienen` has been given the window.
class TstMitgliederStatistik : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created fresh in `init` and dropped in `cleanup`, so no recorded message or answer carries
    // over to the next test.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Set by `oeffnen`. It is not owned here, and `cleanup` closes the window through
    // `offenesFenster`.
    frmMitgliederStatistik *m_fenster = nullptr;

    // `bedienen` must run before any `element` or `setzen` call, because those look widgets up in
    // the window given here.
    void oeffnen()
    {
        m_fenster = frmMitgliederStatistik::Aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Any year, any month, no period, all staff.
    void alleZeitraeume()
    {
        // The year box is set by its text, while month and staff are set by the key "*".
        setzen(QStringLiteral("cmbJahr"), QStringLiteral("Alle Anzeigen"));
        setzen(QStringLiteral("cmbMonat"), QStringLiteral("*"));
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->clear();
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->clear();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("*"));
    }
    // Box 0 counts the first tab, box 1 the option 0 list and box 2 the option 1 list.
    // `zweiteSeiteZaehlt` checks that layout.
    QString anzahl(int i) const { return element<QLineEdit>(QStringLiteral("txtGesamt(%1)").arg(i))->text(); }
    // Tab index 1 is the second tab. Option 1 lists the members in state 200 and option 0 those in
    // state 150, as `zweiteSeiteZaehlt` checks.
    void zweiteSeite(bool gekuendigt)
    {
        element<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(1);
        if (gekuendigt)
            element<QRadioButton>(QStringLiteral("optAuswahl(1)"))->click();
        else
            element<QRadioButton>(QStringLiteral("optAuswahl(0)"))->click();
    }
    // Sets the check state through the model, the way a click in the box would. The QVERIFY fails
    // if the model refuses the change.
    void ankreuzen(int zeile, bool an)
    {
        Mitgliederliste *l = m_fenster->stornoliste();
        QVERIFY(l->setData(l->index(zeile, 0), an ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
    }
    // The delete button's enabled state is what the marking tests observe.
    bool loeschenAn() const { return element<QPushButton>(QStringLiteral("cmdLoeschen"))->isEnabled(); }

private slots:
    // The period texts in the data rows are written day.month.year, so the German default locale
    // is set once for every test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init()
    {
        // Each test gets a new environment, so the table changes made with `aendern` never reach
        // the next test.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // Previews and both windows are closed while the dialog recorder and the environment still
        // exist. Those two are dropped last.
        vorschauenSchliessen();
        QVERIFY(fensterSchliessen(frmMitglieder::offenesFenster()));
        QVERIFY(fensterSchliessen(frmMitgliederStatistik::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // Opening chooses the first organisation, "Alle Anzeigen" as staff and
    // the current year and month; the counts start at 0 on the other tab.
    void oeffnenMitVorgaben()
    {
        // `oeffnen` is called with no setup, so the values read below are the ones the window
        // chooses on its own.
        oeffnen();
        QCOMPARE(element<SchluesselListe>(QStringLiteral("cmbFirma"))->wert(), QString::number(Firma));
        QCOMPARE(element<SchluesselListe>(QStringLiteral("cmbPersonal"))->currentText(), QStringLiteral("Alle Anzeigen"));
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbJahr"))->currentText(), QString::number(QDate::currentDate().year()));
        QCOMPARE(element<SchluesselListe>(QStringLiteral("cmbMonat"))->wert(), QString::number(QDate::currentDate().month()));
        QCOMPARE(element<QTabWidget>(QStringLiteral("SSTab"))->currentIndex(), 0);
        QCOMPARE(anzahl(1), QStringLiteral("0"));
        QCOMPARE(anzahl(2), QStringLiteral("0"));
        QVERIFY(!loeschenAn());
    }

    // "Alle Anzeigen" as year and month with empty period: every member of
    // the organisation in states 10 to 149, the count equal to the lines,
    // and the chart counting the same members.
    void alleMitgliederErsteSeite()
    {
        // 1004 moves just above the range and 1005 onto its top end. The list must show 149 and
        // leave out 150.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150 WHERE MitgliederID = 1004"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 149 WHERE MitgliederID = 1005"));
        oeffnen();
        alleZeitraeume();
        klick(QStringLiteral("cmdAktualisieren"));
        const QList<qint64> erwartet = mitgliederImStatus(10, 149);
        // More than ten members, so the comparison is not met by an almost empty list.
        QVERIFY(erwartet.size() > 10);
        QVERIFY(erwartet.contains(1005) && !erwartet.contains(1004));
        QCOMPARE(sortiert(nummern(m_fenster->liste())), erwartet);
        // Count box 0 shows the number of listed rows as text.
        QCOMPARE(anzahl(0), QString::number(m_fenster->liste()->rowCount()));
        // The bar counts of the chart must add up to the same members the list shows.
        int imDiagramm = 0;
        for (const auto &b : element<Diagrammansicht>(QStringLiteral("diaErfassung"))->verteilung().balken)
            imDiagramm += b.anzahl;
        QCOMPARE(imDiagramm, erwartet.size());
        // 15000 × 10500 twips is converted to pixels by `TwipsZuPixel`. The picture is written for
        // people to look at, with "_server" added to the name on the server engine.
        QVERIFY(bildAblegen(m_fenster, QStringLiteral("frmMitgliederStatistik"), 15000, 10500));
    }

    // Year, month and period all narrow the recording date; the staff list
    // narrows to the recruiting staff member.
    void auswahlFiltert_data()
    {
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QString>("personal");
        QTest::addColumn<QList<qint64>>("erwartet");
        const QString alle = QStringLiteral("Alle Anzeigen");
        // Only 1001 (10 March 2024) and 1002 (1 July 2024) fall in 2024. 1003 was recorded in
        // 2025.
        QTest::addRow("Jahr") << QStringLiteral("2024") << QStringLiteral("*") << QString() << QString()
                              << QStringLiteral("*") << QList<qint64>{1001, 1002};
        // Month 3 of any year matches 1001 (March 2024) and 1003 (31 March 2025).
        QTest::addRow("Monat aller Jahre") << alle << QStringLiteral("3") << QString() << QString()
                                           << QStringLiteral("*") << QList<qint64>{1001, 1003};
        // Year and month together leave only 1001.
        QTest::addRow("Monat und Jahr") << QStringLiteral("2024") << QStringLiteral("3") << QString() << QString()
                                        << QStringLiteral("*") << QList<qint64>{1001};
        // Both ends of the period count.
        QTest::addRow("Zeitraum") << alle << QStringLiteral("*") << QStringLiteral("10.03.2024")
                                  << QStringLiteral("01.07.2024") << QStringLiteral("*") << QList<qint64>{1001, 1002};
        // Short forms of the date box: "1.7.24" is 1 July 2024.
        QTest::addRow("Zeitraum kurz") << alle << QStringLiteral("*") << QStringLiteral("1.7.24")
                                       << QStringLiteral("31.12.25") << QStringLiteral("*") << QList<qint64>{1002, 1003};
        // Becker is PersonalID 1, who recruited 1001 and 1003. 1002 belongs to staff 2.
        QTest::addRow("Mitarbeiter") << alle << QStringLiteral("*") << QString() << QString()
                                     << QString::number(Becker) << QList<qint64>{1001, 1003};
    }
    void auswahlFiltert()
    {
        QFETCH(QString, jahr);
        QFETCH(QString, monat);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QString, personal);
        QFETCH(QList<qint64>, erwartet);
        // Every member recorded in 2010 but three; 1002 recruited by another
        // staff member of the organisation.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2010-05-05 08:00:00', Verarbeitungsstatus = 10"));
        // 1001 is recorded on 10 March 2024, the first day of the "Zeitraum" row.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2024-03-10 09:00:00', PersonalID = 1 WHERE MitgliederID = 1001"));
        // 1002 is recorded on 1 July 2024 at 17:30, the last day of the "Zeitraum" row. Its late
        // time shows that the end date covers the whole day, not only midnight.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2024-07-01 17:30:00', PersonalID = 2 WHERE MitgliederID = 1002"));
        // 1003 is recorded on 31 March 2025. It falls inside "Zeitraum kurz", which ends 31.12.25,
        // and in month 3.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2025-03-31 12:00:00', PersonalID = 1 WHERE MitgliederID = 1003"));
        oeffnen();
        alleZeitraeume();
        setzen(QStringLiteral("cmbJahr"), jahr);
        setzen(QStringLiteral("cmbMonat"), monat);
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->setText(von);
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setText(bis);
        setzen(QStringLiteral("cmbPersonal"), personal);   // choosing staff fills the list
        QList<qint64> gefunden;
        // Only 1001 to 1003 are compared. With the staff filter alone, Becker's members from 2010
        // are listed too.
        for (qint64 n : nummern(m_fenster->liste()))
            if (n >= 1001 && n <= 1003)
                gefunden << n;
        QCOMPARE(sortiert(gefunden), erwartet);
        // A period or month leaves out the members of 2010; only the staff
        // choice keeps them.
        const bool nurDie = jahr != QLatin1String("Alle Anzeigen") || monat != QLatin1String("*") || !von.isEmpty();
        // A year, a month or a start date excludes every 2010 member, so the whole list must equal
        // the expected numbers. The rows always set a start and an end date together.
        if (nurDie)
            QCOMPARE(m_fenster->liste()->rowCount(), erwartet.size());
    }

    // Short forms in the period boxes mean what the boxes read them as:
    // day and month of the current year, on either tab. 1001 was recorded
    // on 1 March, 1002 on 31 March, 1003 on 1 April of this year; 1004 on
    // 15 March and cancelled.
    void kurzeDatumsformen_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QList<qint64>>("aktiv");
        QTest::addColumn<QList<qint64>>("storniert");
        // A start without a trailing dot and an end with one. 1001 (1 March) and 1002 (31 March)
        // are active, and 1004 (15 March) is cancelled.
        QTest::addRow("1.3 bis 31.3.") << QStringLiteral("1.3") << QStringLiteral("31.3.") << QList<qint64>{1001, 1002}
                                       << QList<qint64>{1004};
        // Leading zero and trailing dot on the start, and no dot on the end. 1 April still takes
        // in 1003.
        QTest::addRow("01.3. bis 1.4") << QStringLiteral("01.3.") << QStringLiteral("1.4")
                                       << QList<qint64>{1001, 1002, 1003} << QList<qint64>{1004};
        // The period starts after 1004's 15 March, so the cancelled list is empty. 1001 (1 March)
        // drops out.
        QTest::addRow("16.3 bis 01.04") << QStringLiteral("16.3") << QStringLiteral("01.04") << QList<qint64>{1002, 1003}
                                        << QList<qint64>{};
    }
    void kurzeDatumsformen()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QList<qint64>, aktiv);
        QFETCH(QList<qint64>, storniert);
        // Short forms without a year mean the current year, so the test dates are built in it.
        const int jahr = QDate::currentDate().year();
        // All other members are moved to 2010, so no current-year period catches them.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2010-05-05 08:00:00', Verarbeitungsstatus = 10"));
        const QList<std::tuple<qint64, QDate, int>> erfasst{{1001, QDate(jahr, 3, 1), 10},
                                                            {1002, QDate(jahr, 3, 31), 10},
                                                            {1003, QDate(jahr, 4, 1), 10},
                                                            {1004, QDate(jahr, 3, 15), 150}};
        // Each member is updated through bound parameters. Dates are stored as "yyyy-MM-dd
        // 12:00:00", so every test day lies well inside its date.
        for (const auto &[nr, tag, status] : erfasst)
            aendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1, Verarbeitungsstatus = :s, DatumAnlage = :d "
                                   "WHERE MitgliederID = :nr"),
                    {{QStringLiteral("s"), status},
                     {QStringLiteral("d"), tag.toString(Qt::ISODate) + QStringLiteral(" 12:00:00")},
                     {QStringLiteral("nr"), nr}});
        oeffnen();
        alleZeitraeume();
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->setText(von);
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setText(bis);
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(sortiert(nummern(m_fenster->liste())), aktiv);
        zweiteSeite(false);
        // The cancelled list on the second tab reads the same period boxes.
        QCOMPARE(sortiert(nummern(m_fenster->stornoliste())), storniert);
        // The short forms are accepted without any message.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // A list that cannot be read is told, besides the error log; the list
    // stays empty and its count 0.
    void fehlerBeimLesen()
    {
        {
            // The query catalogue stays in the local file on either engine.
            Datenbank lokal = LokaleDatenbankOeffnen();
            // Points the catalogue entry qryprmMitgliederStatistik at a table that does not exist.
            // The block closes the local connection before the window opens.
            Abfrage(lokal, QStringLiteral("UPDATE MSysAbfragen SET SQL = 'SELECT MitgliederID FROM GibtEsNicht' "
                                          "WHERE Name = 'qryprmMitgliederStatistik'"))
                .ausfuehren();
        }
        oeffnen();
        alleZeitraeume();
        // Messages from opening are dropped, so the single message counted below comes from the
        // refresh.
        m_dialoge->meldungen.clear();
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(anzahl(0), QStringLiteral("0"));
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Die Mitglieder konnten nicht gelesen werden.")));
        // The newest log row, by highest LogbuchID, must name the display error and the function
        // `DatenAnzeigen`.
        const QVariantMap log = dbZeile(QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch ORDER BY LogbuchID DESC"));
        QCOMPARE(log.value(QStringLiteral("Beschreibung")).toString(), QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"));
        QCOMPARE(log.value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("DatenAnzeigen"));
    }

    // Choosing "Alle Anzeigen" as month empties both period boxes and
    // nothing else.
    void alleMonateLeertZeitraum()
    {
        oeffnen();
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->setText(QStringLiteral("01.01.2020"));
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setText(QStringLiteral("31.12.2020"));
        // A real month keeps the period. Only "*" clears it.
        setzen(QStringLiteral("cmbMonat"), QStringLiteral("5"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtDatumVon"))->text(), QStringLiteral("01.01.2020"));
        setzen(QStringLiteral("cmbMonat"), QStringLiteral("*"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtDatumVon"))->text(), QString());
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtDatumBis"))->text(), QString());
        // The year is left as it was on opening.
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbJahr"))->currentText(), QString::number(QDate::currentDate().year()));
    }

    // The second tab counts only in the box of its option; the others show 0.
    void zweiteSeiteZaehlt()
    {
        // 1001 and 1002 get state 200, terminated, and 1003 gets state 150, cancelled.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 200 WHERE MitgliederID IN (1001, 1002)"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150 WHERE MitgliederID = 1003"));
        oeffnen();
        alleZeitraeume();
        klick(QStringLiteral("cmdAktualisieren"));
        // The first tab's count is not zero here, so the zero read later shows that switching tabs
        // reset it.
        QVERIFY(anzahl(0) != QLatin1String("0"));

        zweiteSeite(false);
        const QList<qint64> storniert = mitgliederImStatus(150, 150);
        QCOMPARE(sortiert(nummern(m_fenster->stornoliste())), storniert);
        QCOMPARE(anzahl(0), QStringLiteral("0"));
        QCOMPARE(anzahl(1), QString::number(storniert.size()));
        QCOMPARE(anzahl(2), QStringLiteral("0"));

        zweiteSeite(true);
        const QList<qint64> gekuendigt = mitgliederImStatus(200, 200);
        QVERIFY(gekuendigt.contains(1001) && gekuendigt.contains(1002));
        QCOMPARE(sortiert(nummern(m_fenster->stornoliste())), gekuendigt);
        QCOMPARE(anzahl(0), QStringLiteral("0"));
        QCOMPARE(anzahl(1), QStringLiteral("0"));
        QCOMPARE(anzahl(2), QString::number(gekuendigt.size()));
        // The exit date stands in the date column.
        const int i = int(nummern(m_fenster->stornoliste()).indexOf(1036));
        QVERIFY(i >= 0);
        // On the terminated list the date column is headed "Austrittsdatum" and filled.
        QCOMPARE(m_fenster->stornoliste()->headerData(Mitgliederliste::Datum, Qt::Horizontal).toString(),
                 QStringLiteral("Austrittsdatum"));
        QVERIFY(!m_fenster->stornoliste()->text(i, Mitgliederliste::Datum).isEmpty());
    }

    // The delete button follows the marked count; refilling clears it.
    void markierenSchaltetLoeschen()
    {
        // Three cancelled members make sure rows 0 to 2 exist. `ankreuzen` addresses rows by
        // position, not by number.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150 WHERE MitgliederID IN (1001, 1002, 1003)"));
        oeffnen();
        alleZeitraeume();
        zweiteSeite(false);
        QVERIFY(m_fenster->stornoliste()->rowCount() >= 3);
        ankreuzen(0, true);
        ankreuzen(2, true);
        // Rows 0 and 2 are marked, so the button is on. After unmarking 0, one mark is left and it
        // stays on. After unmarking 2 it goes off, and after marking 1 it is on again.
        QVERIFY(loeschenAn());
        ankreuzen(0, false);
        QVERIFY(loeschenAn());
        ankreuzen(2, false);
        QVERIFY(!loeschenAn());
        ankreuzen(1, true);
        QVERIFY(loeschenAn());
        // Refilling the list clears every mark and switches the button off.
        klick(QStringLiteral("cmdAktualisieren"));
        QVERIFY(!loeschenAn());
        QCOMPARE(m_fenster->stornoliste()->markierteAnzahl(), 0);
    }

    // Deleting asks first; Yes removes the marked members from the table
    // and the list, skips a member gone meanwhile, and logs nothing.
    void markierteLoeschen()
    {
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150 WHERE MitgliederID IN (1001, 1002, 1003)"));
        oeffnen();
        alleZeitraeume();
        zweiteSeite(false);
        const QList<qint64> vorher = nummern(m_fenster->stornoliste());
        // Positions are looked up by member number because the list order is not fixed by the
        // test.
        const int a = int(vorher.indexOf(1001)), b = int(vorher.indexOf(1002)), c = int(vorher.indexOf(1003));
        ankreuzen(a, true);
        ankreuzen(b, true);
        ankreuzen(c, true);
        // The log count before deleting. A successful deletion must not add any log row.
        const qint64 log = dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch"));

        // No: nothing goes.
        klick(QStringLiteral("cmdLoeschen"));
        // No answer is queued, so the question is declined and all three rows remain.
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Möchten Sie die ausgewählten Mitglieder wirklich löschen?"));
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE MitgliederID IN (1001, 1002, 1003)")), 3);

        // Another workstation deleted 1003 meanwhile.
        aendern(QStringLiteral("DELETE FROM Mitgliederstamm WHERE MitgliederID = 1003"));
        // The queued true answers the next question with Yes.
        m_dialoge->antworten.enqueue(true);
        klick(QStringLiteral("cmdLoeschen"));
        // 1003 having vanished neither stops the deletion nor raises an error. The information
        // message still comes.
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Ausgewählten Mitglieder entfernt!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE MitgliederID IN (1001, 1002, 1003)")), 0);
        const QList<qint64> nachher = nummern(m_fenster->stornoliste());
        QVERIFY(!nachher.contains(1001) && !nachher.contains(1002) && !nachher.contains(1003));
        // The list loses exactly the three rows, including 1003, whose table row was already gone.
        QCOMPARE(nachher.size(), vorher.size() - 3);
        QCOMPARE(anzahl(1), QString::number(nachher.size()));
        QVERIFY(!loeschenAn());
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), log);
    }

    // A deletion the database refuses (another table still refers to one of
    // the members) is told; none of the marked members goes.
    void loeschenVerweigert()
    {
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150 WHERE MitgliederID IN (1001, 1002)"));
        // Testverweis refers to 1002, so the database refuses to delete it. 1001 has no reference.
        aendern(QStringLiteral("CREATE TABLE Testverweis (MitgliederID INTEGER REFERENCES Mitgliederstamm (MitgliederID))"));
        aendern(QStringLiteral("INSERT INTO Testverweis (MitgliederID) VALUES (1002)"));
        oeffnen();
        alleZeitraeume();
        zweiteSeite(false);
        const QList<qint64> vorher = nummern(m_fenster->stornoliste());
        ankreuzen(int(vorher.indexOf(1001)), true);
        ankreuzen(int(vorher.indexOf(1002)), true);
        m_dialoge->antworten.enqueue(true);
        klick(QStringLiteral("cmdLoeschen"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(m_dialoge->letzterText().startsWith(
                     QStringLiteral("Die ausgewählten Mitglieder wurden nicht gelöscht, auch keines von ihnen.")),
                 qPrintable(m_dialoge->letzterText()));
        for (const SkriptDialoge::Eintrag &m : m_dialoge->meldungen)
            QVERIFY(m.text != QLatin1String("Ausgewählten Mitglieder entfernt!"));
        // Both remain: 1001, though free of references, is not deleted either.
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE MitgliederID IN (1001, 1002)")), 2);
        // The list still holds the same members after the refusal.
        QCOMPARE(sortiert(nummern(m_fenster->stornoliste())), sortiert(vorher));
        // Unlike a successful deletion, the refusal is written to the log.
        const QVariantMap log = dbZeile(QStringLiteral("SELECT Beschreibung FROM Logbuch ORDER BY LogbuchID DESC"));
        QCOMPARE(log.value(QStringLiteral("Beschreibung")).toString(), QStringLiteral("Fehler beim Löschen der Mitglieder"));
    }

    // A double-click on the first tab shows that member read-only.
    void doppelklickZeigtMitglied()
    {
        oeffnen();
        alleZeitraeume();
        setzen(QStringLiteral("cmbPersonal"), QString::number(Becker));
        // lvTable is the view of the first tab's list.
        auto *ansicht = element<QTreeView>(QStringLiteral("lvTable"));
        QVERIFY(m_fenster->liste()->rowCount() > 1);
        const qint64 nr = m_fenster->liste()->zeile(1).mitgliederId;
        // Emitting the signal stands in for a double-click. Row 1 is used instead of row 0, so the
        // member opened must be the clicked one.
        emit ansicht->doubleClicked(m_fenster->liste()->index(1, 3));
        frmMitglieder *mitglied = frmMitglieder::offenesFenster();
        QVERIFY(mitglied);
        QCOMPARE(mitglied->modus(), QStringLiteral("Anzeigen"));
        // The member window shows the member number in `txt(0)`.
        QCOMPARE(mitglied->findChild<QLineEdit *>(QStringLiteral("txt(0)"))->text(), QString::number(nr));
    }

    // The printed lists need a staff member (and a year); their messages.
    void berichteVerlangenAuswahl_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QString>("personal");
        QTest::addColumn<QString>("meldung");
        // The same text answers both missing staff and missing year.
        const QString stornos = QStringLiteral("Um die stornierten Mitglieder eines Mitarbeiters zu Listen, müssen Sie den "
                                               "Mitarbeiter auswählen, \nsowie das Jahr und den Monat auswählen!");
        // The members list only needs a staff member.
        QTest::addRow("Mitglieder ohne Mitarbeiter")
            << QStringLiteral("Mitglieder ...") << QStringLiteral("*")
            << QStringLiteral("Um die geworbenden Mitglieder eines Mitarbeiters zu Listen, müssen Sie den Mitarbeiter "
                              "auswählen.");
        QTest::addRow("Stornos ohne Mitarbeiter") << QStringLiteral("Stornomitglieder ...") << QStringLiteral("*")
                                                  << stornos;
        // A staff member but "Alle Anzeigen" as year.
        QTest::addRow("Stornos ohne Jahr") << QStringLiteral("Stornomitglieder ...") << QString::number(Becker)
                                           << stornos;
    }
    void berichteVerlangenAuswahl()
    {
        QFETCH(QString, funktion);
        QFETCH(QString, personal);
        QFETCH(QString, meldung);
        oeffnen();
        alleZeitraeume();
        setzen(QStringLiteral("cmbPersonal"), personal);
        // Chooses the named function and runs it, as the buttons would.
        funktion_(funktion);
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(), meldung);
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        // Without the required choice, no preview opens.
        QCOMPARE(vorschauFenster(), 0);
    }

    // "Stornomitglieder ..." with a year and month "Alle Anzeigen" lists
    // that year's cancellations of every month: the preview opens although
    // no member left in the current month.
    void stornosAllerMonate()
    {
        // Every member is made active with no exit date, so the four below are the only
        // cancellations.
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 10, Austrittsdatum = NULL"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2024-03-10' WHERE MitgliederID = 1001"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2024-11-02' WHERE MitgliederID = 1002"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 1, "
                               "Austrittsdatum = '2023-11-02' WHERE MitgliederID = 1003"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 150, PersonalID = 2, "
                               "Austrittsdatum = '2024-03-11' WHERE MitgliederID = 1004"));
        oeffnen();
        alleZeitraeume();
        setzen(QStringLiteral("cmbPersonal"), QString::number(Becker));
        // The year is set after the staff member, and the month stays "*".
        setzen(QStringLiteral("cmbJahr"), QStringLiteral("2024"));
        funktion_(QStringLiteral("Stornomitglieder ..."));
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QCOMPARE(vorschauFenster(), 1);

        // The same arguments give the two cancellations of 2024.
        Berichtsargumente b;
        b.bericht = QStringLiteral("rptMitgliederAuswahlStornos");
        b.firmenId = Firma;
        b.personalId = Becker;
        b.jahr = 2024;
        b.monat = 100;
        Datenbank db = DatenbankOeffnen();
        // Plans the same report directly to count its rows. 1001 (March) and 1002 (November)
        // qualify, while 1003 left in 2023 and 1004 belongs to staff 2.
        const auto plan = Berichtskatalog::planen(db, b);
        QVERIFY(plan);
        QCOMPARE(plan->daten().anzahl(), 2);
        // A month with nobody leaving opens nothing.
        setzen(QStringLiteral("cmbMonat"), QStringLiteral("5"));
        // The earlier preview is closed, so the count below sees only a new one. Becker had no
        // member leave in May 2024.
        vorschauenSchliessen();
        funktion_(QStringLiteral("Stornomitglieder ..."));
        QCOMPARE(vorschauFenster(), 0);
    }

private:
    // Chooses the named function through Bedienung, then runs it.
    void funktion_(const QString &name)
    {
        funktion(name);
        ausfuehren();
    }
};

// Supplies `main` with a QApplication for the window tests.
QTEST_MAIN(TstMitgliederStatistik)
#include "tst_mitgliederstatistik.moc"
