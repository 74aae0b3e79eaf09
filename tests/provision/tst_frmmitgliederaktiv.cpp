// The commission window through its widgets: the members a staff member
// recruited, their sum and the commission; which staff are offered; the
// period it opens with and what empty period boxes mean; printing the list.
#include "AktiveMitglieder.h"
#include "Bedienung.h"
#include "Provisionsliste.h"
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

QList<frmBerichtVorschau *> vorschauen()
{
    QList<frmBerichtVorschau *> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmBerichtVorschau *>(w); f && f->isVisible())
            v.append(f);
    return v;
}

} // namespace

class TstFrmMitgliederAktiv : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    frmMitgliederAktiv *m_fenster = nullptr;

    void oeffnen()
    {
        m_fenster = frmMitgliederAktiv::Aufruf();
        bedienen(m_fenster);
        setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
    }
    void zeitraum(const QString &von, const QString &bis)
    {
        element<QLineEdit>(QStringLiteral("txtDatumVon"))->setText(von);
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setText(bis);
    }
    QList<qint64> gelistet() const
    {
        QList<qint64> nummern;
        for (int i = 0; i < m_fenster->liste()->rowCount(); ++i)
            nummern.append(m_fenster->liste()->zeile(i).mitgliederId);
        return nummern;
    }
    QString text(const QString &name) const { return element<QLineEdit>(name)->text(); }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        // Becker (staff 1, rate 10) recruited 1001 and 1002 in May 2031,
        // at 10,00 and 5,00 a month: annual amounts 120,00 and 60,00.
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1, Verarbeitungsstatus = 10, "
                               "DatumAnlage = '2031-05-10 09:00:00' WHERE MitgliederID IN (1001, 1002)"));
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 100000 WHERE MitgliederID = 1001"));
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 50000 WHERE MitgliederID = 1002"));
    }
    void cleanup()
    {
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
        QCOMPARE(gelistet(), (QList<qint64>{1001, 1002}));
        const QAbstractItemModel *m = m_fenster->liste();
        QCOMPARE(m->index(0, Provisionsliste::JahresBetrag).data().toString(), QStringLiteral("120,00 €"));
        QCOMPARE(m->index(1, Provisionsliste::JahresBetrag).data().toString(), QStringLiteral("60,00 €"));
        QCOMPARE(m->index(0, Provisionsliste::ErfasstAm).data().toString(), QStringLiteral("10.05.2031"));
        QCOMPARE(text(QStringLiteral("txtGesamt")), QStringLiteral("180,00 €"));
        QCOMPARE(text(QStringLiteral("txtProv")), QStringLiteral("18,00 €"));
        QCOMPARE(element<QLabel>(QStringLiteral("lblGesamt(1)"))->text(), QStringLiteral("Provision-Gesamt ( 10% ):"));

        // The filled window, for people to look at.
        QDir().mkpath(QStringLiteral(RB_TESTAUSGABE "/provision"));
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
        QCOMPARE(liste->eintrag(0), QStringLiteral("*\tAlle Anzeigen"));
        QCOMPARE(liste->currentIndex(), 0);
        QCOMPARE(liste->spaltenText(liste->findeWert(QStringLiteral("1")), 1), QStringLiteral("Becker Martina"));
        QCOMPARE(liste->findeWert(QStringLiteral("2")) >= 0, angeboten);
    }

    // Empty period boxes stand for 01.01.1980 to 01.01.2999, both included.
    void leererZeitraum_data()
    {
        QTest::addColumn<QString>("erfasst");
        QTest::addColumn<bool>("gelistet");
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
        zeitraum({}, {});
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(this->gelistet().contains(1001), gelistet);
        QVERIFY(this->gelistet().contains(1002));
    }

    // The period a window opens with: this month's first day to the next
    // month's, across the turn of the year in December.
    void vorgabezeitraum_data()
    {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addRow("Dezember") << QDate(2026, 12, 13) << QDate(2026, 12, 1) << QDate(2027, 1, 1);
        QTest::addRow("Silvester") << QDate(2030, 12, 31) << QDate(2030, 12, 1) << QDate(2031, 1, 1);
        QTest::addRow("Monatsende") << QDate(2027, 1, 31) << QDate(2027, 1, 1) << QDate(2027, 2, 1);
    }
    void vorgabezeitraum()
    {
        QFETCH(QDate, heute);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        const auto [v, b] = AktiveMitglieder::Vorgabezeitraum(heute);
        QCOMPARE(v, von);
        QCOMPARE(b, bis);
    }
    void oeffnetMitVorgabezeitraum()
    {
        oeffnen();
        const auto [von, bis] = AktiveMitglieder::Vorgabezeitraum(QDate::currentDate());
        QCOMPARE(text(QStringLiteral("txtDatumVon")), von.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(text(QStringLiteral("txtDatumBis")), bis.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Provisionsberechnung"));
        QVERIFY(m_dialoge->statusTexte.contains(QStringLiteral("Aktive Mitgliederübersicht geladen...")));

        // Closing leaves a single blank in the status bar.
        m_fenster->close();
        m_fenster = nullptr;   // deletes itself on closing
        QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral(" "));
    }

    // "Mitglieder ..." prints only one staff member's list.
    void mitgliederDrucken()
    {
        oeffnen();
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        QVERIFY(!element<QPushButton>(QStringLiteral("cmdAusfuehren"))->isEnabled());
        funktion(QStringLiteral("Mitglieder ..."));
        QVERIFY(element<QPushButton>(QStringLiteral("cmdAusfuehren"))->isEnabled());
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Um die geworbenden Mitglieder eines Mitarbeiters zu Listen, "
                                                          "müssen Sie den Mitarbeiter auswählen."));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QVERIFY(vorschauen().isEmpty());

        // The period is required.
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeitraum(QStringLiteral("01.05.2031"), QString());
        ausfuehren();
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")));
        QVERIFY(vorschauen().isEmpty());

        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        const qsizetype meldungenVorher = m_dialoge->meldungen.size();
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.size(), meldungenVorher);
        QCOMPARE(vorschauen().size(), 1);
    }

    // A text that is no date is refused when the box is left.
    void ungueltigesDatum()
    {
        oeffnen();
        m_fenster->show();
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        auto *von = element<QLineEdit>(QStringLiteral("txtDatumVon"));
        von->setFocus();
        von->setText(QStringLiteral("31.02.2031"));
        element<QLineEdit>(QStringLiteral("txtDatumBis"))->setFocus();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Kein gültiges Datum eingegeben!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY(von->text().isEmpty());
        QTRY_VERIFY(von->hasFocus());
    }

    // A query that fails is written to the error log; the list stays empty.
    void fehlerBeimLesen()
    {
        {
            // The query catalogue stays in the local file on either engine.
            Datenbank lokal = LokaleDatenbankOeffnen();
            Abfrage(lokal, QStringLiteral("UPDATE MSysAbfragen SET SQL = 'SELECT MitgliederID FROM GibtEsNicht' "
                                          "WHERE Name = 'qryprmMitgliederStatistikAktive'"))
                .ausfuehren();
        }
        oeffnen();
        klick(QStringLiteral("cmdAktualisieren"));
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(text(QStringLiteral("txtGesamt")), QStringLiteral("0,00 €"));
        const QVariantMap log = dbZeile(QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch ORDER BY LogbuchID DESC"));
        QCOMPARE(log.value(QStringLiteral("Beschreibung")).toString(), QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"));
        QCOMPARE(log.value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("DatenAnzeigen"));
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // A double click opens the member read-only.
    void doppelklickOeffnetMitglied()
    {
        oeffnen();
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeitraum(QStringLiteral("01.05.2031"), QStringLiteral("01.06.2031"));
        klick(QStringLiteral("cmdAktualisieren"));
        auto *lv = element<QTreeView>(QStringLiteral("lvTable"));
        emit lv->doubleClicked(m_fenster->liste()->index(1, 0));
        frmMitglieder *m = frmMitglieder::offenesFenster();
        QVERIFY(m);
        QCOMPARE(m->modus(), QStringLiteral("Anzeigen"));
        QCOMPARE(Bedienung(m).txt(0)->text(), QStringLiteral("1002"));
    }
};

QTEST_MAIN(TstFrmMitgliederAktiv)
#include "tst_frmmitgliederaktiv.moc"
