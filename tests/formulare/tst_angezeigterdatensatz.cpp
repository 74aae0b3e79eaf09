// "Bearbeiten" and "Löschen" act only on the row a record window shows.
// After "Hinzufügen" has emptied the form, the record set still stands on the
// row shown before; neither function may touch that row, whatever the user
// typed into the emptied form, and the window says why nothing happened.
#include "Bedienung.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmBLZ.h"
#include "frmBeitraege.h"
#include "frmCodeliste.h"
#include "frmDienststellen.h"
#include "frmEinzugsermaechtigung.h"
#include "frmFirmenstammBanken.h"

#include <QtTest>

#include <functional>

namespace {

// Opens each window as the ribbon does; the bank accounts those of organisation 1.
QWidget *oeffnen(const QString &fenster)
{
    // Built once on first use. The bank window is opened with nullptr and organisation 1.
    static const QMap<QString, std::function<QWidget *()>> aufrufe{
        {QStringLiteral("frmAnreden"), [] { return frmAnreden::Aufruf(); }},
        {QStringLiteral("frmPlanungstypen"), [] { return frmPlanungstypen::Aufruf(); }},
        {QStringLiteral("frmDienststellen"), [] { return frmDienststellen::Aufruf(); }},
        {QStringLiteral("frmFirmenstammBanken"), [] { return frmFirmenstammBanken::Aufruf(nullptr, 1); }},
        {QStringLiteral("frmBeitraege"), [] { return frmBeitraege::Aufruf(); }},
        {QStringLiteral("frmEinzugsermaechtigung"), [] { return frmEinzugsermaechtigung::Aufruf(); }},
        {QStringLiteral("frmBLZ"), [] { return frmBLZ::Aufruf(); }},
    };
    // Looks the window name up and calls its opener.
    return aufrufe.value(fenster)();
}

QList<QWidget *> offeneFenster()
{
    // The salutation and planning-type windows are found through frmCodeliste by their
    // Codelistenart; the others through their own offenesFenster.
    return {frmCodeliste::offenesFenster(Codelistenart::Anreden),
            frmCodeliste::offenesFenster(Codelistenart::Planungstypen),
            frmDienststellen::offenesFenster(),
            frmFirmenstammBanken::offenesFenster(),
            frmBeitraege::offenesFenster(),
            frmEinzugsermaechtigung::offenesFenster(),
            frmBLZ::offenesFenster()};
}

// A whole table in key order, every column.
QList<QVariantMap> tabelle(const QString &name) { return dbZeilen(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(name)); }

} // namespace

// Derives from Bedienung as well as QObject. Each test calls bedienen(w) on the opened window
// before the other driving calls.
class TstAngezeigterDatensatz : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // Every entry of offeneFenster is handed to fensterSchliessen after each test, and each
        // close must succeed.
        for (QWidget *f : offeneFenster())
            QVERIFY(fensterSchliessen(f));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void nachHinzufuegenKeinVerdeckterSatz_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("tabellenname");
        QTest::addColumn<QString>("funktionsname");
        // What the user types into the emptied form: "control=value".
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("meldung");

        // One window under test. meldung defaults to MeldungKeinDatensatzAngezeigt; only frmBLZ
        // overrides it.
        struct Fenster
        {
            const char *name;
            const char *tabelle;
            QStringList eingaben;
            QStringList funktionen;
            QString meldung = MeldungKeinDatensatzAngezeigt;
        };
        const QStringList beide{QStringLiteral("Bearbeiten"), QStringLiteral("Löschen")};
        const QList<Fenster> fenster{
            {"frmAnreden", "Anreden", {QStringLiteral("txtAnrede(1)=Frau Dr. Neu")}, beide},
            {"frmPlanungstypen", "Planungstypen", {QStringLiteral("txt(1)=Neuer Plan")}, beide},
            {"frmDienststellen", "Dienststellen", {QStringLiteral("txt(1)=Neue Dienststelle")}, beide},
            {"frmFirmenstammBanken", "FirmenstammBanken",
             {QStringLiteral("txt(1)=37040044"), QStringLiteral("txt(2)=COBADEFFXXX"), QStringLiteral("txt(3)=532013000"),
              QStringLiteral("txt(4)=Neuer Inhaber"), QStringLiteral("txt(5)=DE89370400440532013000")},
             beide},
            {"frmBeitraege", "Beitraege",
             {QStringLiteral("txtBeitrag(1)=Neue Stufe"), QStringLiteral("txtBeitrag(2)=Neuer Dienst"),
              QStringLiteral("txtBeitrag(3)=12,50")},
             beide},
            {"frmEinzugsermaechtigung", "Einzugsermaechtigung",
             {QStringLiteral("txtEinzug(1)=Neuer Einzug"), QStringLiteral("txtEinzug(2)=2")}, beide},
            // The bank-code window has no "Löschen" and says it in its own words.
            {"frmBLZ", "BLZ",
             {QStringLiteral("cmdBLZ=99912345"), QStringLiteral("txtBLZ(0)=50667"), QStringLiteral("txtBLZ(1)=Neue Bank"),
              QStringLiteral("txtBLZ(2)=Köln"), QStringLiteral("txtBLZ(3)=NEUEDEFFXXX"), QStringLiteral("txtBLZ(4)=99912")},
             {QStringLiteral("Bearbeiten")},
             QStringLiteral("Bitte suchen Sie zuerst die Bankleitzahl, die Sie ändern möchten.")},
        };
        // One data row per window and function: six windows with both functions plus frmBLZ with
        // one give 13 rows, named e.g. "frmAnreden, Löschen".
        for (const Fenster &f : fenster)
            for (const QString &funktion : f.funktionen)
                QTest::addRow("%s, %s", f.name, qPrintable(funktion))
                    << QString::fromLatin1(f.name) << QString::fromLatin1(f.tabelle) << funktion << f.eingaben << f.meldung;
    }

    void nachHinzufuegenKeinVerdeckterSatz()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, tabellenname);
        QFETCH(QString, funktionsname);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, meldung);

        QWidget *w = oeffnen(fenster);
        QVERIFY(w);
        // bedienen(w) is called before aktivieren and before any of the driving calls below.
        bedienen(w);
        QVERIFY(aktivieren(w));
        // The whole table is snapshotted, so a change to any row, not only the shown one, fails
        // the comparison below.
        const QList<QVariantMap> vorher = tabelle(tabellenname);
        QVERIFY2(!vorher.isEmpty(), "the window needs a row it could hit");
        nav(0);   // a stored row on screen, the record set on it

        funktion(QStringLiteral("Hinzufügen"));
        for (const QString &eingabe : eingaben) {
            // Splits at the first '=': "txt(3)=532013000" sets control "txt(3)" to "532013000".
            const qsizetype gleich = eingabe.indexOf(QLatin1Char('='));
            setzen(eingabe.left(gleich), eingabe.mid(gleich + 1));
        }
        funktion(funktionsname);
        // Exactly one new message is expected from this run, and it must not be a question.
        const qsizetype meldungenVorher = m_dialoge->meldungen.size();
        m_dialoge->antworten.enqueue(true);   // a delete that asked would go ahead
        ausfuehren();

        // Row-for-row equality with the snapshot: no update, no delete, no insert.
        QCOMPARE(tabelle(tabellenname), vorher);
        QCOMPARE(m_dialoge->meldungen.size(), meldungenVorher + 1);
        QVERIFY(!m_dialoge->meldungen.last().istFrage);
        QCOMPARE(m_dialoge->letzterText(), meldung);
    }
};

QTEST_MAIN(TstAngezeigterDatensatz)
#include "tst_angezeigterdatensatz.moc"
