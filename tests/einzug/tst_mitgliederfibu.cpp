// The member accounts window through its widgets: the candidates of a
// month with their amounts, the marking rule, and a DTAUS run from the
// window.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Kandidatenliste.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmDTAErstellung.h"
#include "frmMitgliederFibu.h"
#include "frmVorpruefung.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

void aendern(const QString &sql)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.ausfuehren();
}

} // namespace

class TstMitgliederFibu : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    frmMitgliederFibu *m_fenster = nullptr;

    // Three members due in January 2030, quarterly at 10,00 a month; 1001
    // still owes its processing fee of 5,00.
    void oeffnen()
    {
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-01-31', EinzugsID = 2, "
                                  "Mitgliedsbetrag = 100000, Bearbeitungsbetrag = 50000, ErstAbbuchungJN = 1, "
                                  "AbbuchungJN = 0, Verarbeitungsstatus = 20 WHERE MitgliederID IN (1001, 1002, 1003)"));
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET ErstAbbuchungJN = 0 WHERE MitgliederID = 1001"));
        m_fenster = frmMitgliederFibu::Aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
        setzen(QStringLiteral("cmbJahr"), QStringLiteral("2030"));
        setzen(QStringLiteral("cmbMonat"), QStringLiteral("1"));
        setzen(QStringLiteral("cmbEinzug"), QStringLiteral("2"));
        klick(QStringLiteral("cmdAktualisieren"));
    }
    QString zelle(int zeile, int spalte) const
    {
        return m_fenster->liste()->index(zeile, spalte).data().toString();
    }
    void ankreuzen(int zeile, bool an)
    {
        m_fenster->liste()->setData(m_fenster->liste()->index(zeile, 0), an ? Qt::Checked : Qt::Unchecked,
                                    Qt::CheckStateRole);
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        QVERIFY(fensterSchliessen(frmMitgliederFibu::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // The lines with their amounts, then the marking rule: ticking line 3
    // ticks lines 1 to 3; clearing line 2 clears lines 1 and 2, keeps line 3
    // and shows a count of 0, so a run is refused.
    void listeUndMarkierung()
    {
        oeffnen();
        // The standard account is chosen from the start.
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtKonto"))->text(), QStringLiteral("1000484531"));
        QCOMPARE(m_fenster->liste()->rowCount(), 3);
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtGesamt(0)"))->text(), QStringLiteral("3"));
        QCOMPARE(zelle(0, Kandidatenliste::Auftragsnummer), QStringLiteral("1001"));
        QCOMPARE(zelle(0, Kandidatenliste::Betrag_), QStringLiteral("35,00 €"));
        QCOMPARE(zelle(0, Kandidatenliste::Erstbuchung), QStringLiteral("X"));
        QCOMPARE(zelle(1, Kandidatenliste::Betrag_), QStringLiteral("30,00 €"));
        QCOMPARE(zelle(1, Kandidatenliste::Erstbuchung), QString());
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtGesamt(1)"))->text(), QStringLiteral("95,00 € /3"));

        ankreuzen(2, true);
        for (int i = 0; i < 3; ++i)
            QVERIFY(m_fenster->liste()->markiert(i));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtGesamt(1)"))->text(), QStringLiteral("95,00 € /3"));
        ankreuzen(1, false);
        QVERIFY(!m_fenster->liste()->markiert(0));
        QVERIFY(!m_fenster->liste()->markiert(1));
        QVERIFY(m_fenster->liste()->markiert(2));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtGesamt(1)"))->text(), QStringLiteral("0,00 € /0"));

        // Sorting moves each line's candidate, amount and tick together.
        m_fenster->liste()->sort(Kandidatenliste::Betrag_, Qt::DescendingOrder);
        QCOMPARE(zelle(0, Kandidatenliste::Auftragsnummer), QStringLiteral("1001"));
        QCOMPARE(zelle(0, Kandidatenliste::Betrag_), QStringLiteral("35,00 €"));
        QVERIFY(!m_fenster->liste()->markiert(0));
        QList<qint64> markiert;
        for (const Kandidat &k : m_fenster->liste()->markierteKandidaten())
            markiert << k.mitgliederId;
        QCOMPARE(markiert, QList<qint64>{1003});
        QCOMPARE(m_fenster->liste()->markierteMitglieder(), QList<qint64>{1003});

        funktion(QStringLiteral("An Fibu übergeben (DTAUS)..."));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Zuwenige Datensätze zur Übergabe markiert..."));
    }

    // A marked member the bank would refuse (IBAN with wrong check digits)
    // is listed before anything is asked or written; the marks stay.
    void vorpruefung()
    {
        aendern(QStringLiteral("UPDATE Mitgliederstamm SET IBAN = 'DE00520503534692535322' WHERE MitgliederID = 1002"));
        oeffnen();
        ankreuzen(2, true);
        int zeilen = -1;
        QTimer::singleShot(0, this, [&zeilen] {
            auto *liste = qobject_cast<frmVorpruefung *>(QApplication::activeModalWidget());
            QVERIFY(liste);
            zeilen = liste->liste()->rowCount();
            QCOMPARE(liste->liste()->fehler(0).mitgliederId, 1002);
            liste->findChild<QPushButton *>(QStringLiteral("cmdSchliessen"))->click();
        });
        funktion(QStringLiteral("An Fibu übergeben (SEPA)..."));
        ausfuehren();
        QCOMPARE(zeilen, 1);
        QVERIFY(m_dialoge->meldungen.isEmpty());   // no question: nothing started
        QVERIFY(m_fenster->liste()->markiert(2));
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM tblDaten WHERE MitgliederID IN (1001, 1002, 1003)")), 0);
    }

    // A DTAUS run from the window: the question, the creditor account, the
    // options dialog, the message, and the list read again (now empty).
    void dtausLauf()
    {
        oeffnen();
        setzen(QStringLiteral("cmbKonten"), QStringLiteral("52050353"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtKonto"))->text(), QStringLiteral("1000484531"));
        ankreuzen(2, true);
        const QString ziel = QStringLiteral(RB_TESTAUSGABE "/mitgliederfibu%1")
                                 .arg(TestUmgebung::aufServer() ? QStringLiteral("_server") : QString());
        QDir(ziel).removeRecursively();
        QVERIFY(QDir().mkpath(ziel));
        m_dialoge->antworten.enqueue(true);
        QTimer::singleShot(0, this, [ziel] {
            auto *dialog = qobject_cast<frmDTAErstellung *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto *lfw = dialog->findChild<QComboBox *>(QStringLiteral("cboLfw"));
            lfw->setEditText(ziel);
            dialog->findChild<QPushButton *>(QStringLiteral("cmdCreateDTA"))->click();
        });
        funktion(QStringLiteral("An Fibu übergeben (DTAUS)..."));
        ausfuehren();
        QVERIFY2(m_dialoge->meldungen.size() >= 2, qPrintable(m_dialoge->letzterText()));
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Übergabe an Fibu (DTAUS) erfolgreich!"));
        QVERIFY(QFile::exists(QDir(ziel).filePath(QStringLiteral("DTAUS0"))));
        QCOMPARE(m_fenster->liste()->rowCount(), 0);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM tblDaten WHERE MitgliederID IN (1001, 1002, 1003)")), 3);
    }
};

QTEST_MAIN(TstMitgliederFibu)
#include "tst_mitgliederfibu.moc"
