// The commission window through its widgets: the members a staff member
// recruited, their sum and the commission (each member at its own staff
// member's rate); which staff are offered; the period it opens with, what
// empty and short period boxes mean; printing the list; a failed read.
#include "AktiveMitglieder.h"
#include "Bedienung.h"
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "DatumBox.h"
#include "PdfText.h"
#include "Provisionsliste.h"
#include "Seitenplan.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmBerichtVorschau.h"
#include "frmMitglieder.h"
#include "frmMitgliederAktiv.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Collects every visible top-level report preview; tests count them to tell whether printing
// opened one, and cleanup deletes them so none carries over into the next test.
QList<frmBerichtVorschau *> vorschauen()
{
    QList<frmBerichtVorschau *> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmBerichtVorschau *>(w); f && f->isVisible())
            v.append(f);
    return v;
}

} // namespace

// Each test gets a fresh TestUmgebung and SkriptDialoge in init, and cleanup releases them only
// after every window the test opened has been deleted.
class TstFrmMitgliederAktiv : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Records what the window reports: tests read meldungen, statusTexte and letzterText, and
    // enqueue answers such as a PDF path into eingaben.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Set by oeffnen and deleted in cleanup; a test that closes the window itself nulls it, so
    // cleanup's delete of a null pointer does nothing.
    frmMitgliederAktiv *m_fenster = nullptr;

    void oeffnen()
    {
        m_fenster = frmMitgliederAktiv::Aufruf();
        bedienen(m_fenster);
        // Company 1 is chosen before any staff member or period is set, so the staff list and the
        // members read belong to that company.
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
    }
    // Sets both period boxes as raw text; an empty string leaves a box empty, which leererZeitraum
    // and mitgliederDrucken depend on.
    void zeitraum(const QString &von, const QString &bis)
    {
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->setText(von);
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setText(bis);
    }
    // Reads member numbers in the row order the model currently has, so after sort() the result
    // follows the sorted order.
    QList<qint64> gelistet() const
    {
        QList<qint64> nummern;
        for (int i = 0; i < m_fenster->liste()->rowCount(); ++i)
            nummern.append(m_fenster->liste()->zeile(i).mitgliederId);
        return nummern;
    }
    // Reads a line edit by object name, used here for the total and commission boxes and the
    // period boxes.
    QString text(const QString &name) const { return element<QLineEdit>(name)->text(); }
    // Writes the printed list as PDF into build/testausgabe/provision and
    // answers its text.
    QString pdfSchreiben(const Berichtsargumente &a, const QString &name) const
    {
        QDir().mkpath(QStringLiteral(RB_TESTAUSGABE "/provision"));
        const QString pdf = QStringLiteral(RB_TESTAUSGABE "/provision/") + name
                            + (TestUmgebung::aufServer() ? QStringLiteral("_server") : QString()) + QStringLiteral(".pdf");
        // Removing the old file first means the text read afterwards can only come from this run.
        QFile::remove(pdf);
        Datenbank db = DatenbankOeffnen();
        const std::shared_ptr<const Seitenplan> plan = Berichtskatalog::planen(db, a);
        if (!plan)
            return QStringLiteral("keine Zeilen");
        if (Berichtsausgabe::pdfSchreiben(*plan, pdf) != 0)
            return QStringLiteral("PDF nicht geschrieben");
        return PdfText(pdf);
    }
    // Whether a line of the printed list starts with the member number.
    static bool mitgliedGedruckt(const QString &text, qint64 nr)
    {
        // simplified() collapses the PDF's spacing, and the blank after the number keeps 1001 from
        // matching a line that begins with 10010.
        for (const QString &zeile : text.split(QLatin1Char('\n')))
            if (zeile.simplified().startsWith(QString::number(nr) + QLatin1Char(' ')))
                return true;
        return false;
    }

private slots:
    void init()
    {
        // The expected texts use German formats, such as "120,00 €" and "10.05.2031", so the
        // default locale is set before anything is formatted.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        // Becker (staff 1, rate 10) recruited 1001 and 1002 in May 2031,
        // at 10,00 and 5,00 a month: annual amounts 120,00 and 60,00.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1, Verarbeitungsstatus = 10, "
                               "DatumAnlage = '2031-05-10 09:00:00' WHERE MitgliederID IN (1001, 1002)"));
        // With the amounts from the comment above, the tests below expect a sum of 180,00 € for
        // both members together.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 100000 WHERE MitgliederID = 1001"));
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 50000 WHERE MitgliederID = 1002"));
    }
    void cleanup()
    {
        // Previews and a member window opened by a double click are deleted before the commission
        // window, and all of them before the environment is reset.
        for (frmBerichtVorschau *v : vorschauen())
            delete v;
        if (auto *m = frmMitglieder::offenesFenster())
            delete m;
        delete m_fenster;
        m_fenster = nullptr;
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // Sum 120 + 60 = 180; commission 180 x 10 / 100 = 18.
    void summeUndProvision()
    {
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        klick(QStringLiteral("cmdAktualisieren"));
        // Both members fall between 1 May and 1 June 2031 and are listed in member-number order.
        QCOMPARE(gelistet(), (QList<qint64>{1001, 1002}));
        const QAbstractItemModel *m = m_fenster->liste();
        QCOMPARE(m->index(0, Provisionsliste::JahresBetrag).data().toString(), QStringLiteral("120,00 €"));
        QCOMPARE(m->index(1, Provisionsliste::JahresBetrag).data().toString(), QStringLiteral("60,00 €"));
        QCOMPARE(m->index(0, Provisionsliste::ErfasstAm).data().toString(), QStringLiteral("10.05.2031"));
        QCOMPARE(text(QStringLiteral("txtGesamt")), QStringLiteral("180,00 €"));
        QCOMPARE(text(QStringLiteral("txtProv")), QStringLiteral("18,00 €"));
        // Only staff member 1 is chosen, so the label names that single rate of 10%.
        QCOMPARE(element<QLabel>(QStringLiteral("lblGesamt(1)"))->text(), QStringLiteral("Provision-Gesamt ( 10% ):"));

        // The filled window, for people to look at.
        QDir().mkpath(QStringLiteral(RB_TESTAUSGABE "/provision"));
        // The window is shrunk to its minimum size and events are processed so that the layout has
        // settled before the picture is taken.
        m_fenster->resize(m_fenster->minimumSize());
        QApplication::processEvents();
        QVERIFY(m_fenster->grab().save(QStringLiteral(RB_TESTAUSGABE "/provision/frmMitgliederAktiv.png")));

        // Sorting by the amount puts the smaller one first.
        m_fenster->liste()->sort(Provisionsliste::JahresBetrag, Qt::AscendingOrder);
        QCOMPARE(gelistet(), (QList<qint64>{1002, 1001}));

        // A period without members empties the list and the sums.
        zeitraum(QStringLiteral("01.05.2032"), QStringLiteral("01.06.2032"));
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(text(QStringLiteral("txtGesamt")), QStringLiteral("0,00 €"));
        QCOMPARE(text(QStringLiteral("txtProv")), QStringLiteral("0,00 €"));
    }

    // With "Alle Anzeigen" each member earns its own staff member's rate;
    // the label names a rate only when all listed members share one.
    // 1001: 120,00 a year, 1002: 60,00.
    void provisionJeSatz_data()
    {
        QTest::addColumn<int>("werber1001");
        QTest::addColumn<int>("werber1002");
        QTest::addColumn<QString>("personal");
        QTest::addColumn<QString>("provision");
        QTest::addColumn<QString>("beschriftung");
        // 10 % of 120,00 + 7,5 % of 60,00 = 12,00 + 4,50.
        QTest::addRow("zwei Sätze") << 1 << 2 << QStringLiteral("*") << QStringLiteral("16,50 €")
                                    << QStringLiteral("Provision-Gesamt:");
        // 7,5 % of 120,00 + 10 % of 60,00 = 9,00 + 6,00: the first line's
        // rate does not decide.
        QTest::addRow("zwei Sätze, niedriger zuerst") << 2 << 1 << QStringLiteral("*") << QStringLiteral("15,00 €")
                                                      << QStringLiteral("Provision-Gesamt:");
        // Both members at 7,5 %: 7,5 % of 180,00 = 13,50, and the single rate is named in the
        // label.
        QTest::addRow("ein Satz, alle") << 2 << 2 << QStringLiteral("*") << QStringLiteral("13,50 €")
                                        << QStringLiteral("Provision-Gesamt ( 7,5% ):");
        // Only staff 1 is chosen, so only 1002 (recruited by 1) is listed: 10 % of 60,00 = 6,00.
        QTest::addRow("ein Mitarbeiter") << 2 << 1 << QStringLiteral("1") << QStringLiteral("6,00 €")
                                         << QStringLiteral("Provision-Gesamt ( 10% ):");
    }
    void provisionJeSatz()
    {
        QFETCH(int, werber1001);
        QFETCH(int, werber1002);
        QFETCH(QString, personal);
        QFETCH(QString, provision);
        QFETCH(QString, beschriftung);
        // The recruiters are changed before the window opens, so the window reads the changed
        // rows.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = :p WHERE MitgliederID = 1001"),
                  {{QStringLiteral("p"), werber1001}});
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = :p WHERE MitgliederID = 1002"),
                  {{QStringLiteral("p"), werber1002}});
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), personal);
        // Both members were recorded on 10 May 2031, inside 1 to 31 May.
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("31.05.2031"));
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(text(QStringLiteral("txtProv")), provision);
        QCOMPARE(element<QLabel>(QStringLiteral("lblGesamt(1)"))->text(), beschriftung);
    }

    // The printed list of all staff computes its commission the same way.
    void druckProvisionJeSatz()
    {
        // 1001 moves to staff 2 (7,5 %): 9,00 + 6,00 from 1002 at 10 % gives 15,00, while the sum
        // stays 180,00.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 2 WHERE MitgliederID = 1001"));
        Berichtsargumente a;
        a.bericht = QStringLiteral("rptMitgliederPersonalAktive");
        a.firmenId = 1;
        a.personalId = 0;   // all staff
        a.datumVon = QDateTime(QDate(2031, 5, 1), QTime());
        a.datumBis = QDateTime(QDate(2031, 5, 31), QTime());
        // simplified() joins the PDF's line breaks and spaces so the phrases below match even
        // where the layout splits them.
        const QString pdf = pdfSchreiben(a, QStringLiteral("rptMitgliederPersonalAktive_alle")).simplified();
        QVERIFY2(pdf.contains(QStringLiteral("Gesamtbetrag: 180,00 €")), qPrintable(pdf));
        QVERIFY2(pdf.contains(QStringLiteral("Provision: 15,00 €")), qPrintable(pdf));
    }

    // Only staff who are not blocked and have a rate are offered, after
    // "Alle Anzeigen", which is chosen.
    void personalliste_data()
    {
        QTest::addColumn<int>("sperre");
        QTest::addColumn<QVariant>("satz");
        QTest::addColumn<bool>("angeboten");
        QTest::addRow("frei mit Satz") << 0 << QVariant(7.5) << true;
        QTest::addRow("gesperrt") << 1 << QVariant(7.5) << false;
        QTest::addRow("Satz 0") << 0 << QVariant(0.0) << false;
        // An invalid QVariant is bound as NULL, giving staff 2 no rate at all.
        QTest::addRow("ohne Satz") << 0 << QVariant() << false;
    }
    void personalliste()
    {
        QFETCH(int, sperre);
        QFETCH(QVariant, satz);
        QFETCH(bool, angeboten);
        dbAendern(QStringLiteral("UPDATE PersonalstammExtern SET SperreJN = :s, ProvSatz = :p WHERE PersonalID = 2"),
                {{QStringLiteral("s"), sperre}, {QStringLiteral("p"), satz}});
        oeffnen();
        auto *liste = element<SchluesselListe>(QStringLiteral("cmbPersonal"));
        // The first entry holds the key "*" and its text, separated by a tab.
        QCOMPARE(liste->eintrag(0), QStringLiteral("*\tAlle Anzeigen"));
        QCOMPARE(liste->currentIndex(), 0);
        // Staff 1 is looked up by key and checked in column 1, the name column.
        QCOMPARE(liste->spaltenText(liste->findeWert(QStringLiteral("1")), 1), QStringLiteral("Becker Martina"));
        // findeWert answers a negative index when staff 2 is not in the list.
        QCOMPARE(liste->findeWert(QStringLiteral("2")) >= 0, angeboten);
    }

    // Empty period boxes stand for 01.01.1980 to 01.01.2999, both included.
    void leererZeitraum_data()
    {
        QTest::addColumn<QString>("erfasst");
        QTest::addColumn<bool>("gelistet");
        // The four rows sit one day inside and one day outside each end of the range.
        QTest::addRow("erster Tag") << QStringLiteral("1980-01-01 08:00:00") << true;
        QTest::addRow("Tag davor") << QStringLiteral("1979-12-31 08:00:00") << false;
        QTest::addRow("letzter Tag") << QStringLiteral("2999-01-01 08:00:00") << true;
        QTest::addRow("Tag danach") << QStringLiteral("2999-01-02 08:00:00") << false;
    }
    void leererZeitraum()
    {
        QFETCH(QString, erfasst);
        QFETCH(bool, gelistet);
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = :d WHERE MitgliederID = 1001"),
                {{QStringLiteral("d"), erfasst}});
        oeffnen();
        // Both boxes are left empty, so the range from the comment above applies.
        zeitraum({}, {});
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(this->gelistet().contains(1001), gelistet);
        // 1002 keeps 10 May 2031 from init, well inside the range, so it is listed in every row.
        QVERIFY(this->gelistet().contains(1002));
    }

    // The period a window opens with: this month, from its first day to its
    // last, so that months following each other never share a day.
    void vorgabezeitraum_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addRow("Dezember") << QDate(2026, 12, 13) << QDate(2026, 12, 1) << QDate(2026, 12, 31);
        QTest::addRow("Silvester") << QDate(2030, 12, 31) << QDate(2030, 12, 1) << QDate(2030, 12, 31);
        QTest::addRow("Monatserster") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << QDate(2027, 1, 31);
        // 2027 is no leap year, so February ends on the 28th.
        QTest::addRow("Februar") << QDate(2027, 2, 10) << QDate(2027, 2, 1) << QDate(2027, 2, 28);
        QTest::addRow("Februar im Schaltjahr") << QDate(2028, 2, 29) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::addRow("30 Tage") << QDate(2027, 4, 15) << QDate(2027, 4, 1) << QDate(2027, 4, 30);
    }
    void vorgabezeitraum()
    {
        QFETCH(QDate, heute);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        // Vorgabezeitraum takes the day as a parameter, so every month shape can be checked
        // without depending on today.
        const auto [v, b] = AktiveMitglieder::Vorgabezeitraum(heute);
        QCOMPARE(v, von);
        QCOMPARE(b, bis);
    }
    void oeffnetMitVorgabezeitraum()
    {
        oeffnen();
        // The expected period is derived from today with the same function, so this check holds on
        // any day it runs.
        const auto [von, bis] = AktiveMitglieder::Vorgabezeitraum(QDate::currentDate());
        QCOMPARE(text(QStringLiteral("txtDatumVon")), von.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(text(QStringLiteral("txtDatumBis")), bis.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Provisionsberechnung"));
        QVERIFY(m_dialoge->statusTexte.contains(QStringLiteral("Aktive Mitgliederübersicht geladen...")));

        // Closing leaves a single blank in the status bar.
        m_fenster->close();
        m_fenster = nullptr;   // deletes itself on closing
        // The last status text after closing is a single blank, not an empty string.
        QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral(" "));
    }

    // The period the window opens with lists a member recorded on the last
    // day of this month, and one recorded on the 1st of the next month only
    // in that month's list.
    void vorgabezeitraumMonatsgrenze()
    {
        const QDate heute = QDate::currentDate();
        // daysInMonth gives the month's last day, for example 30 for April or 29 for February in a
        // leap year.
        const QDate letzter(heute.year(), heute.month(), heute.daysInMonth());
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = :d WHERE MitgliederID = 1001"),
                  {{QStringLiteral("d"), letzter.toString(Qt::ISODate) + QStringLiteral(" 23:00:00")}});
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = :d WHERE MitgliederID = 1002"),
                  {{QStringLiteral("d"), letzter.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 08:00:00")}});
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        // No period is set, so the list uses the period the window opened with.
        klick(QStringLiteral("cmdAktualisieren"));
        QVERIFY(gelistet().contains(1001));
        QVERIFY(!gelistet().contains(1002));
    }

    // Short forms in the period boxes mean what the boxes read them as
    // (day and month of the current year); the list on screen and the
    // printed one cover the same days. Becker recorded 1001 on 1 March,
    // 1002 on 31 March and 1003 on 1 April of this year.
    void kurzeDatumsformen_data()
    {
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::addColumn<QList<qint64>>("erwartet");
        const QString jahr = QString::number(QDate::currentDate().year());
        // 1 to 31 March: 1001 and 1002; 1003 on 1 April is outside.
        QTest::addRow("1.3 bis 31.3.") << QStringLiteral("1.3") << QStringLiteral("31.3.") << QList<qint64>{1001, 1002};
        // Ending on 1.4 takes in 1003, recorded that day.
        QTest::addRow("01.3. bis 1.4") << QStringLiteral("01.3.") << QStringLiteral("1.4") << QList<qint64>{1001, 1002, 1003};
        QTest::addRow("31.03 bis 01.04.jjjj") << QStringLiteral("31.03") << QStringLiteral("01.04.") + jahr
                                              << QList<qint64>{1002, 1003};
        // Starting on the 2nd leaves out 1001, recorded on 1 March.
        QTest::addRow("2.3. bis 31.3") << QStringLiteral("2.3.") << QStringLiteral("31.3") << QList<qint64>{1002};
    }
    void kurzeDatumsformen()
    {
        QFETCH(QString, von);
        QFETCH(QString, bis);
        QFETCH(QList<qint64>, erwartet);
        const int jahr = QDate::currentDate().year();
        // Every member is first moved to 2010, so only the three set below can fall into this
        // year's March or April.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET DatumAnlage = '2010-05-05 08:00:00'"));
        const QList<std::pair<qint64, QDate>> erfasst{
            {1001, QDate(jahr, 3, 1)}, {1002, QDate(jahr, 3, 31)}, {1003, QDate(jahr, 4, 1)}};
        // Each member is given staff 1, status 10 and its day at noon, so the day alone decides
        // whether it is listed.
        for (const auto &[nr, tag] : erfasst)
            dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1, Verarbeitungsstatus = 10, "
                                     "DatumAnlage = :d WHERE MitgliederID = :nr"),
                      {{QStringLiteral("d"), tag.toString(Qt::ISODate) + QStringLiteral(" 12:00:00")},
                       {QStringLiteral("nr"), nr}});
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeitraum(von, bis);
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(gelistet(), erwartet);
        QVERIFY(m_dialoge->meldungen.isEmpty());

        // "Mitglieder ..." prints the same members for the same days.
        funktion(QStringLiteral("Mitglieder ..."));
        ausfuehren();
        QCOMPARE(vorschauen().size(), 1);
        // The data tag, with its spaces turned into underscores, makes the file name, so each row
        // keeps its own PDF.
        const QString pdf = QStringLiteral(RB_TESTAUSGABE "/provision/kurzeDatumsformen_%1%2.pdf")
                                .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')),
                                     TestUmgebung::aufServer() ? QStringLiteral("_server") : QString());
        QDir().mkpath(QStringLiteral(RB_TESTAUSGABE "/provision"));
        QFile::remove(pdf);
        // The queued path is the answer to the file question that alsPdfSpeichern asks.
        m_dialoge->eingaben.enqueue(pdf);
        vorschauen().first()->alsPdfSpeichern();
        const QString gedruckt = PdfText(pdf);
        // The boxes' own reading gives the expected header; for example "1.3" becomes 01.03 of the
        // current year.
        const QDate tagVon = DatumBox::alsDatum(von), tagBis = DatumBox::alsDatum(bis);
        QVERIFY2(gedruckt.contains(QStringLiteral("Zeitraum: %1 - %2")
                                       .arg(tagVon.toString(QStringLiteral("dd.MM.yyyy")),
                                            tagBis.toString(QStringLiteral("dd.MM.yyyy")))),
                 qPrintable(gedruckt));
        // Each of the three members is checked both ways: printed exactly when it is expected on
        // screen.
        for (qint64 nr : {1001, 1002, 1003})
            QCOMPARE(mitgliedGedruckt(gedruckt, nr), erwartet.contains(nr));
    }

    // "Mitglieder ..." prints only one staff member's list.
    void mitgliederDrucken()
    {
        oeffnen();
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        // Ausführen stays disabled until a function is chosen.
        QVERIFY(!element<QPushButton>(QStringLiteral("cmdAusfuehren"))->isEnabled());
        funktion(QStringLiteral("Mitglieder ..."));
        QVERIFY(element<QPushButton>(QStringLiteral("cmdAusfuehren"))->isEnabled());
        ausfuehren();
        // Staff is still at "Alle Anzeigen", so the list is refused with an information message
        // and no preview.
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Um die geworbenden Mitglieder eines Mitarbeiters zu Listen, "
                                                          "müssen Sie den Mitarbeiter auswählen."));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QVERIFY(vorschauen().isEmpty());

        // The period is required.
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        // An empty end date counts as one unfilled field.
        zeitraum(QStringLiteral("01.05.2031"), QString());
        ausfuehren();
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")));
        QVERIFY(vorschauen().isEmpty());

        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        // A successful print adds no message, which the count taken before shows.
        const qsizetype meldungenVorher = m_dialoge->meldungen.size();
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.size(), meldungenVorher);
        QCOMPARE(vorschauen().size(), 1);
    }

    // A text that is no date is refused when the box is left.
    void ungueltigesDatum()
    {
        oeffnen();
        // The window must be shown and active for focus to really move between the boxes.
        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        auto *von = element<QLineEdit>(QStringLiteral("txtDatumVon"));
        von->setFocus();
        // 31 February does not exist, so leaving the box must refuse it.
        von->setText(QStringLiteral("31.02.2031"));
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setFocus();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Kein gültiges Datum eingegeben!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY(von->text().isEmpty());
        // QTRY waits, because focus may return to the box only after further events.
        QTRY_VERIFY(von->hasFocus());
    }

    // A query that fails after its first line: the failure is written to
    // the error log and told; neither that line nor its amount is shown.
    void fehlerBeimLesen()
    {
        {
            // The query catalogue stays in the local file on either engine.
            // Member 1002's amount overflows on both engines.
            Datenbank lokal = LokaleDatenbankOeffnen();
            // The window's query is replaced in the catalogue, so this change stays within the
            // local file.
            Abfrage a(lokal, QStringLiteral("UPDATE MSysAbfragen SET SQL = :sql WHERE Name = 'qryprmMitgliederStatistikAktive'"));
            // Rows come in member order, so 1001 is read before 1002 fails; each CAST condition
            // keeps a prm parameter in the query and holds whenever its value is not empty.
            a.binde(QStringLiteral("sql"),
                    QStringLiteral("SELECT m.MitgliederID AS MitgliederID, '2031-05-10' AS AuftragsDatum, '' AS Anrede, "
                                   "m.Name AS Name, m.Vorname AS Vorname, m.plz AS plz, m.Ort AS Ort, "
                                   "1200000 * abs(CASE WHEN m.MitgliederID = 1002 THEN -9223372036854775807 - 1 "
                                   "ELSE 1 END) AS Betrag, 10 AS ProvSatz "
                                   "FROM Mitgliederstamm AS m WHERE m.MitgliederID BETWEEN 1001 AND 1002 "
                                   "AND CAST(:prmFirmenID AS TEXT) <> '' AND CAST(:prmPersonalID AS TEXT) <> '' "
                                   "AND CAST(:prmDatumVon AS TEXT) <> '' AND CAST(:prmDatumBis AS TEXT) <> '' "
                                   "ORDER BY m.MitgliederID"));
            a.ausfuehren();
        }
        oeffnen();
        // No staff member or period is set; the replaced query ignores them, apart from needing
        // values that are not empty.
        klick(QStringLiteral("cmdAktualisieren"));
        // The row read before the failure is not kept: the list is empty and both sums are zero.
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(text(QStringLiteral("txtGesamt")), QStringLiteral("0,00 €"));
        QCOMPARE(text(QStringLiteral("txtProv")), QStringLiteral("0,00 €"));
        const QVariantMap log = dbZeile(QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch ORDER BY LogbuchID DESC"));
        QCOMPARE(log.value(QStringLiteral("Beschreibung")).toString(), QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"));
        QCOMPARE(log.value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("DatenAnzeigen"));
        // Exactly one message is shown for the failure, not one for each row.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Die geworbenen Mitglieder konnten nicht gelesen werden.")));
    }

    // A double click opens the member read-only.
    void doppelklickOeffnetMitglied()
    {
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        klick(QStringLiteral("cmdAktualisieren"));
        auto *lv = element<QTreeView>(QStringLiteral("lvTable"));
        // Row 1 is 1002, because the rows are in member order.
        emit lv->doubleClicked(m_fenster->liste()->index(1, 0));
        frmMitglieder *m = frmMitglieder::offenesFenster();
        QVERIFY(m);
        QCOMPARE(m->modus(), QStringLiteral("Anzeigen"));
        // The member window's first text box shows the number of the member that was clicked.
        QCOMPARE(Bedienung(m).txt(0)->text(), QStringLiteral("1002"));
    }
};

QTEST_MAIN(TstFrmMitgliederAktiv)
#include "tst_frmmitgliederaktiv.moc"
