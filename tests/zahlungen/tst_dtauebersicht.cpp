// The payment archive overview through its widgets: the runs of an
// organisation, year and kind with their total, the functions refused
// without an organisation, a DTAUS file and a SEPA document written again
// (and told when that fails), the payment rows and a printed list of the
// chosen run.
#include "Archivfaelle.h"
#include "Archivliste.h"
#include "Bedienung.h"
#include "Berichtsausgabe.h"
#include "DatumBox.h"
#include "FormTesthilfe.h"
#include "SkriptDialoge.h"
#include "frmBerichtVorschau.h"
#include "frmDTAEinzelsatz.h"
#include "frmDTAErstellung.h"
#include "frmDTAUebersicht.h"
#include "frmSEPA.h"
#include "frmSEPAEinzelsatz.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The menu text of the function that writes a run's file again. It is also the last entry of
// Funktionen.
const QString Erneut = QStringLiteral("Diskette erneut erstellen ...");
// Asked before any re-creation. Every re-creation test expects it as the first message.
const QString ErneutFrage = QStringLiteral("Möchten Sie erneut die Diskette erstellen?");
// Shown on the DTAUS path when re-creation does not go ahead. The SEPA rows of
// erneutAbgebrochen_data expect only the question.
const QString Abgebrochen = QStringLiteral("DTA Erstellung abgebrochen");

// Every entry of the overview's function list, each a row of ohneVerband_data, so each one is
// checked against the missing organisation.
const QStringList Funktionen{
    QStringLiteral("Begleitzettel Drucken ..."), QStringLiteral("Begleitzettel Vorschau ..."),
    QStringLiteral("Lastschriftenliste Drucken ..."), QStringLiteral("Lastschriftenliste Vorschau ..."),
    QStringLiteral("Chefübersicht Drucken ..."), QStringLiteral("Chefübersicht Vorschau ..."),
    QStringLiteral("Provisionsabrechnung Drucken ..."), QStringLiteral("Provisionsabrechnung Vorschau ..."),
    QStringLiteral("Provisionsabrechnung (Verband) Drucken ..."),
    QStringLiteral("Provisionsabrechnung (Verband) Vorschau ..."), QStringLiteral("Buchungssätze bearbeiten ..."),
    Erneut};

// Message texts in the order they were shown, so a whole sequence of dialogs is compared at once.
QStringList texte(const SkriptDialoge &d)
{
    QStringList t;
    for (const auto &m : d.meldungen)
        t << m.text;
    return t;
}

// An archive row as a run leaves it; the sum is the archived cent count.
void archivZeile(qint64 lauf, qint64 firma, bool sepa, const QString &ausfuehrung, const QString &disk,
                 const QString &anlage, qint64 anzahl, const QString &cent, const QString &bank)
{
    // Writes one DTA_Archiv row straight into the table. The organisation goes into both FirmenID
    // and FirmenIDExtern, and the file name depends on the kind. DatumAnlage is stored as a date
    // parsed from ISO text; the execution and disk dates stay text. Example: cent "0000000123450"
    // is listed as 1.234,50 €.
    ausfuehren(QStringLiteral("INSERT INTO DTA_Archiv (DTAIndex, FirmenID, FirmenIDExtern, Art, SEPAJN, DiskDatum, "
                              "Ausfuehrungsdatum, DateiName, AnzahlDatensaetze, SummeBetraege, Waehrung, Bankname, "
                              "DatumAnlage) VALUES (:prmLauf, :prmFirma, :prmFirma, 'L', :prmSepa, :prmDisk, :prmAusf, "
                              ":prmDatei, :prmAnzahl, :prmCent, 'EUR', :prmBank, :prmAnlage)"),
               {{QStringLiteral("prmLauf"), lauf},
                {QStringLiteral("prmFirma"), firma},
                {QStringLiteral("prmSepa"), sepa},
                {QStringLiteral("prmDisk"), disk},
                {QStringLiteral("prmAusf"), ausfuehrung},
                {QStringLiteral("prmDatei"), sepa ? QStringLiteral("C:\\SEPA\\SEPA-LST.XML") : QStringLiteral("DTAUS0")},
                {QStringLiteral("prmAnzahl"), anzahl},
                {QStringLiteral("prmCent"), cent},
                {QStringLiteral("prmBank"), bank},
                {QStringLiteral("prmAnlage"), QDate::fromString(anlage, Qt::ISODate)}});
}

// Run numbers in the model's current row order, so a comparison also checks that order.
QList<qint64> laeufe(const Archivliste *liste)
{
    QList<qint64> n;
    for (int i = 0; i < liste->rowCount(); ++i)
        n << liste->lauf(i).dtaIndex;
    return n;
}

// The text of the summary tree's first entry.
QString summenzeile(frmDTAUebersicht *f)
{
    auto *summe = f->findChild<QTreeWidget *>(QStringLiteral("lvSumme"));
    // Empty when the summary tree has no entry, as when no run is listed.
    return summe->topLevelItemCount() == 0 ? QString() : summe->topLevelItem(0)->text(0);
}

} // namespace

// Each test opens the overview through Aufruf, and cleanup closes whatever offenesFenster reports.
// Messages go to a SkriptDialoge that the test creates, and questions take the answers queued in
// it.
class TstDtaUebersicht : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

    // Chooses an entry as the user does, so the list is filled again.
    static void waehlen(frmDTAUebersicht *f, const QString &liste, const QString &wert)
    {
        // Key lists are searched by their stored value first ("1", "*"); if that finds nothing,
        // the visible text is searched.
        auto *cmb = f->findChild<QComboBox *>(liste);
        int i = -1;
        if (auto *s = qobject_cast<SchluesselListe *>(cmb))
            i = s->findeWert(wert);
        if (i < 0)
            i = cmb->findText(wert);
        // A missing entry fails the test here instead of leaving the choice unchanged.
        QVERIFY2(i >= 0, qPrintable(wert));
        cmb->setCurrentIndex(i);
        // setCurrentIndex does not emit activated. The explicit signal makes the window reload its
        // list, as a user's choice would.
        emit cmb->activated(i);
    }

    // The overview of organisation 1, all years, DTAUS or SEPA, with the
    // line of run `lauf` current.
    frmDTAUebersicht *oeffnen(bool sepa, qint64 lauf)
    {
        // Organisation 1 and all years are chosen first, then the kind, so the list holds every
        // run of that kind for organisation 1.
        frmDTAUebersicht *f = frmDTAUebersicht::Aufruf(nullptr);
        waehlen(f, QStringLiteral("cmbFirma"), QStringLiteral("1"));
        waehlen(f, QStringLiteral("cmbJahr"), QStringLiteral("Alle Anzeigen"));
        // optAuswahl(0) is DTAUS and optAuswahl(1) is SEPA; setting the value "1" selects that
        // option.
        Bedienung(f).setzen(QStringLiteral("optAuswahl(%1)").arg(sepa ? 1 : 0), QStringLiteral("1"));
        // indexOf gives -1 if the run is not listed. No line is then made current, and the
        // functions act without a chosen run.
        const int zeile = int(laeufe(f->liste()).indexOf(lauf));
        if (zeile >= 0)
            f->findChild<QTreeView *>(QStringLiteral("lvTable"))->setCurrentIndex(f->liste()->index(zeile, 0));
        return f;
    }

    // Runs a function and, should a modal dialog of type T open, `handeln`
    // on it (a dialog left open is closed); answers whether it opened.
    template <typename T>
    bool mitDialog(frmDTAUebersicht *f, const QString &funktion, const std::function<void(T *)> &handeln)
    {
        // The modal dialog runs its own event loop inside b.ausfuehren(), and the timer fires in
        // that loop. Everything the lambda captures by reference lives until this function
        // returns.
        bool geoeffnet = false;
        // The dialog opens after the question: look for it until it is there.
        QTimer waechter;
        // Polls every 10 ms until the dialog is up.
        waechter.setInterval(10);
        connect(&waechter, &QTimer::timeout, this, [&] {
            // Only a modal widget of type T counts; any other active modal widget leaves the timer
            // polling.
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The timer is stopped before handeln, so handeln runs once even if it processes
            // events itself.
            waechter.stop();
            geoeffnet = true;
            handeln(dialog);
            // A dialog still open after handeln is rejected. An empty handler therefore acts as a
            // user who closes the dialog.
            if (dialog->isVisible())
                dialog->reject();
        });
        // Started before the function runs, so the first tick falls inside the dialog's event
        // loop.
        waechter.start();
        Bedienung b(f);
        b.funktion(funktion);
        b.ausfuehren();
        // Events queued while the dialog closed are processed before the result is read.
        QCoreApplication::processEvents();
        // False if no dialog of type T came up, for example after the question was answered No.
        return geoeffnet;
    }

private slots:
    void init()
    {
        // Expected texts use German number and date forms such as "1.234,50 €" and "07.01.2030".
        // cleanup sets the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup()
    {
        // Preview windows are top-level widgets that offenesFenster does not report, so they are
        // found and closed here.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmBerichtVorschau *>(w))
                w->close();
        // Single-record windows close before the overview. Each close must succeed, or cleanup
        // fails the test.
        if (frmDTAEinzelsatz::offenesFenster())
            QVERIFY(fensterSchliessen(frmDTAEinzelsatz::offenesFenster()));
        if (frmSEPAEinzelsatz::offenesFenster())
            QVERIFY(fensterSchliessen(frmSEPAEinzelsatz::offenesFenster()));
        if (frmDTAUebersicht::offenesFenster())
            QVERIFY(fensterSchliessen(frmDTAUebersicht::offenesFenster()));
        // The environment is dropped only after every window over its database is closed.
        m_umgebung.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Which runs the list shows for an organisation, a year and a kind, and
    // the total under it. A run's year and month are those of its execution
    // date, or of the day it was archived when it has none (run 9002).
    void liste_data()
    {
        // Worked total for the first row: 9001 with 9500 cents and 9002 with 123450 cents make
        // 132950 cents, shown as 1.329,50 €. 9003 is SEPA, 9004 is of 2029, and 9005 belongs to
        // organisation 2.
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("jahr");
        QTest::addColumn<bool>("sepa");
        QTest::addColumn<QList<qint64>>("erwartet");
        QTest::addColumn<QString>("summe");
        QTest::addRow("Firma 1, 2030, DTAUS") << "1" << "2030" << false << QList<qint64>{9001, 9002}
                                              << "Gesamtsumme: 1.329,50 €";
        // Only the SEPA run 9003 with 1250 cents is listed.
        QTest::addRow("Firma 1, 2030, SEPA") << "1" << "2030" << true << QList<qint64>{9003} << "Gesamtsumme: 12,50 €";
        // Across all years 9004 adds 100 cents: 1.330,50 €.
        QTest::addRow("Firma 1, alle Jahre") << "1" << "Alle Anzeigen" << false << QList<qint64>{9001, 9002, 9004}
                                             << "Gesamtsumme: 1.330,50 €";
        // With "*" run 9005 of organisation 2 adds 700 cents: 1.336,50 €.
        QTest::addRow("alle Firmen, 2030") << "*" << "2030" << false << QList<qint64>{9001, 9002, 9005}
                                           << "Gesamtsumme: 1.336,50 €";
        // No run in 2031: the list is empty and there is no total line.
        QTest::addRow("kein Lauf") << "1" << "2031" << false << QList<qint64>{} << "";
    }
    void liste()
    {
        QFETCH(QString, firma);
        QFETCH(QString, jahr);
        QFETCH(bool, sepa);
        QFETCH(QList<qint64>, erwartet);
        QFETCH(QString, summe);
        // The same five archive rows for every data row; only the choice of organisation, year and
        // kind differs.
        archivZeile(9001, 1, false, QStringLiteral("07012030"), QStringLiteral("050130"), QStringLiteral("2030-01-05"), 3,
                    QStringLiteral("0000000009500"), QStringLiteral("Kasseler Sparkasse"));
        // Eight blanks as execution date, so 9002's year and month come from DatumAnlage,
        // 2030-03-02.
        archivZeile(9002, 1, false, QStringLiteral("        "), QStringLiteral("020330"), QStringLiteral("2030-03-02"), 2,
                    QStringLiteral("0000000123450"), QStringLiteral("Volksbank Kassel"));
        archivZeile(9003, 1, true, QStringLiteral("15022030"), QStringLiteral("100230"), QStringLiteral("2030-02-10"), 1,
                    QStringLiteral("0000000001250"), QStringLiteral("Kasseler Sparkasse"));
        archivZeile(9004, 1, false, QStringLiteral("10122029"), QStringLiteral("081229"), QStringLiteral("2029-12-08"), 1,
                    QStringLiteral("0000000000100"), QStringLiteral("Kasseler Sparkasse"));
        archivZeile(9005, 2, false, QStringLiteral("10012030"), QStringLiteral("080130"), QStringLiteral("2030-01-08"), 1,
                    QStringLiteral("0000000000700"), QStringLiteral("Kasseler Sparkasse"));

        SkriptDialoge dialoge;
        frmDTAUebersicht *f = frmDTAUebersicht::Aufruf(nullptr);
        QCOMPARE(f->windowTitle(), QStringLiteral("Finanzübersicht"));
        // The status line reports the load; SkriptDialoge collects status texts apart from
        // messages.
        QVERIFY(dialoge.statusTexte.contains(QStringLiteral("Finanzübersicht geladen...")));
        waehlen(f, QStringLiteral("cmbFirma"), firma);
        waehlen(f, QStringLiteral("cmbJahr"), jahr);
        Bedienung(f).setzen(QStringLiteral("optAuswahl(%1)").arg(sepa ? 1 : 0), QStringLiteral("1"));
        // The order of the runs in the list is compared as well as their numbers.
        QCOMPARE(laeufe(f->liste()), erwartet);
        QCOMPARE(summenzeile(f), summe);
        // Choosing and summing show no message.
        QVERIFY(dialoge.meldungen.isEmpty());

        // Column texts are checked only in rows that list both 9001 and 9002.
        if (erwartet.contains(9002)) {
            // Every column of two lines as the user reads them.
            const int a = int(erwartet.indexOf(9001));
            const int b = int(erwartet.indexOf(9002));
            QStringList zeileA, zeileB;
            for (int s = 0; s < Archivliste::SpaltenAnzahl; ++s) {
                zeileA << f->liste()->text(a, s);
                zeileB << f->liste()->text(b, s);
            }
            // Column 2 is the execution date, empty for 9002. Column 6 is the month: 1 for 9001,
            // and 3 for 9002 from its DatumAnlage.
            QCOMPARE(zeileA, (QStringList{"DTAUS0", "07.01.2030", "05.01.2030", "3", "95,00 €", "9001", "1",
                                          "Kasseler Sparkasse"}));
            QCOMPARE(zeileB, (QStringList{"DTAUS0", "", "02.03.2030", "2", "1.234,50 €", "9002", "3",
                                          "Volksbank Kassel"}));
            // Sums sort by amount, not by their text ("1.234,50" < "95,00").
            f->liste()->sort(Archivliste::Summe, Qt::DescendingOrder);
            // 9002, the largest sum, leads when sorted descending.
            QCOMPARE(f->liste()->lauf(0).dtaIndex, 9002);
            f->liste()->sort(Archivliste::Summe, Qt::AscendingOrder);
            // When sorted ascending, 9002 is last.
            QCOMPARE(f->liste()->lauf(f->liste()->rowCount() - 1).dtaIndex, 9002);
            // A picture of the filled window is saved for inspection; the result of the save is
            // not checked.
            f->resize(1000, 420);
            f->grab().save(archivAusgabe(QStringLiteral("fenster")) + QStringLiteral("/frmDTAUebersicht.png"));
        }
    }

    // With "Alle Anzeigen" as organisation every function is refused; with
    // no run listed, nothing happens at all.
    void ohneVerband_data()
    {
        QTest::addColumn<QString>("funktion");
        // One data row per function, named by its menu text.
        for (const QString &f : Funktionen)
            QTest::addRow("%s", qPrintable(f)) << f;
    }
    void ohneVerband()
    {
        QFETCH(QString, funktion);
        // One 2030 run is listed, so a refusal does not come from an empty list.
        archivZeile(9001, 1, false, QStringLiteral("07012030"), QStringLiteral("050130"), QStringLiteral("2030-01-05"), 3,
                    QStringLiteral("0000000009500"), QStringLiteral("Kasseler Sparkasse"));
        // Rows in the archive, to show at the end that neither call writes one.
        const qint64 vorher = dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Archiv"));
        SkriptDialoge dialoge;
        // A Yes is queued in case a function asks a question. The test still expects the refusal
        // as the only message.
        dialoge.antworten.enqueue(true);
        frmDTAUebersicht *f = frmDTAUebersicht::Aufruf(nullptr);
        waehlen(f, QStringLiteral("cmbFirma"), QStringLiteral("*"));
        waehlen(f, QStringLiteral("cmbJahr"), QStringLiteral("2030"));
        QCOMPARE(f->liste()->rowCount(), 1);
        Bedienung b(f);
        b.funktion(funktion);
        b.ausfuehren();
        // Exactly one message, the refusal; no question comes before it.
        QCOMPARE(texte(dialoge), QStringList{QStringLiteral("Bitte wählen Sie ein Verband aus!")});
        QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Information);
        // No single-record window opened.
        QVERIFY(!frmDTAEinzelsatz::offenesFenster() && !frmSEPAEinzelsatz::offenesFenster());

        // In 2031 the list is empty, and running the same function again adds no message.
        waehlen(f, QStringLiteral("cmbJahr"), QStringLiteral("2031"));
        QCOMPARE(f->liste()->rowCount(), 0);
        b.ausfuehren();
        QCOMPARE(dialoge.meldungen.size(), 1);
        // The archive has the same number of rows after both calls.
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Archiv")), vorher);
    }

    // A DTAUS run written again with a later execution date: the archive
    // row takes the new dates and keeps the file name, the organisation, the
    // control sum and the sender; the new file is the old one byte for byte
    // but for the execution date in the header record (positions 96-103).
    void dtausErneut()
    {
        SkriptDialoge dialoge;
        const QString original = archivAusgabe(QStringLiteral("dtaus-original"));
        // The original run writes its file into its own folder, which keeps it for the byte
        // comparison below.
        const Einzugslauf::Ergebnis e = dtausLauf(original);
        QVERIFY2(e.erfolgreich, qPrintable(texte(dialoge).join(QLatin1Char('\n'))));
        const QByteArray alt = dateiInhalt(original + QStringLiteral("/DTAUS0"));
        // One 128-byte record, three 256-byte records and another 128-byte record: 1024 bytes, the
        // size the writer reports below.
        QCOMPARE(alt.size(), 128 + 3 * 256 + 128);
        const QVariantMap lauf{{QStringLiteral("prmLauf"), e.lauf}};
        const QString archivSql = QStringLiteral("SELECT * FROM DTA_Archiv WHERE DTAIndex = :prmLauf");
        // The archive row before re-creation, the reference for the fields that must not change.
        const QVariantMap vorher = dbZeile(archivSql, lauf);
        QVERIFY(!vorher.isEmpty());

        // Messages of the original run are dropped, so the list below holds only those of the
        // re-creation.
        dialoge.meldungen.clear();
        // Yes to the re-creation question.
        dialoge.antworten.enqueue(true);
        const QString neu = archivAusgabe(QStringLiteral("dtaus-erneut"));
        // Five days ahead, so the date differs from the original run's and the byte comparison
        // sees a change.
        const QDate ausfuehrung = QDate::currentDate().addDays(5);
        frmDTAUebersicht *f = oeffnen(false, e.lauf);
        const bool geoeffnet = mitDialog<frmDTAErstellung>(f, Erneut, [&](frmDTAErstellung *d) {
            Bedienung s(d);
            // The sender as archived with the run.
            QCOMPARE(s.txt(0)->text(), QStringLiteral("Gewerkschaft Nordhessen"));
            QCOMPARE(s.txt(1)->text(), QStringLiteral("Kasseler Sparkasse"));
            QCOMPARE(s.txt(2)->text(), QStringLiteral("52050353"));
            QCOMPARE(s.txt(3)->text(), QStringLiteral("1000484531"));
            // A separate folder, so the new file does not replace the original one.
            s.setzen(QStringLiteral("cboLfw"), neu);
            s.element<DatumBox>(QStringLiteral("txtAuftragsdatum"))->datumSetzen(ausfuehrung);
            s.klick(QStringLiteral("cmdCreateDTA"));
        });
        // The test fails here if the options dialog never opened.
        QVERIFY(geoeffnet);
        const QStringList t = texte(dialoge);
        // The question, then the writer's report on the rows and on the file.
        QCOMPARE(t.size(), 3);
        QCOMPARE(t.at(0), ErneutFrage);
        QCOMPARE(t.at(1), QStringLiteral("3 Datensätze wurden für Lastschrifteinzug vorbereitet,\n"
                                         "es wurden keine Fehler festgestellt."));
        QVERIFY2(t.at(2).startsWith(QStringLiteral("Lastschrift-Datei wurde erfolgreich erstellt.\n3 C-Sätze erstellt, "
                                                   "1024 Byte in ")),
                 qPrintable(t.at(2)));

        const QByteArray jetzt = dateiInhalt(neu + QStringLiteral("/DTAUS0"));
        QCOMPARE(jetzt.size(), alt.size());
        // Zero-based bytes 95 to 102 hold the new date as ddMMyyyy.
        QCOMPARE(jetzt.mid(95, 8), ausfuehrung.toString(QStringLiteral("ddMMyyyy")).toLatin1());
        // Those bytes differ from the original, so the date in the new file has really changed.
        QVERIFY(alt.mid(95, 8) != jetzt.mid(95, 8));
        // Every byte outside those eight is identical in both files.
        QCOMPARE(jetzt.left(95) + jetzt.mid(103), alt.left(95) + alt.mid(103));

        const QVariantMap nachher = dbZeile(archivSql, lauf);
        // Fields a re-creation must leave as the run archived them.
        for (const char *feld : {"DateiName", "FirmenID", "FirmenIDExtern", "Kontrollsumme", "Kontoinhaber", "Bankname",
                                 "Konto", "BLZ", "AnzahlDatensaetze", "SummeBetraege", "SummeKontonummern", "SummeBLZ",
                                 "Waehrung", "DatumAnlage", "Anwender"})
            QVERIFY2(nachher.value(QLatin1String(feld)) == vorher.value(QLatin1String(feld)), feld);
        // The execution date is stored again as ddMMyyyy text.
        QCOMPARE(nachher.value(QStringLiteral("Ausfuehrungsdatum")).toString(),
                 ausfuehrung.toString(QStringLiteral("ddMMyyyy")));
        // The disk date becomes today, as ddMMyy text.
        QCOMPARE(nachher.value(QStringLiteral("DiskDatum")).toString(),
                 QDate::currentDate().toString(QStringLiteral("ddMMyy")));
        // The list was read again and shows the new date.
        const int zeile = int(laeufe(f->liste()).indexOf(e.lauf));
        QVERIFY(zeile >= 0);
        QCOMPARE(f->liste()->text(zeile, Archivliste::Ausfuehrungsdatum), ausfuehrung.toString(QStringLiteral("dd.MM.yyyy")));
    }

    // A payment row corrected into a bank code the bank would refuse: the
    // writer rejects the run, the rejected row stays in DTA_Fehlertabelle
    // for the user to see, and neither the archive row nor a file appears.
    void dtausErneutAbgelehnt()
    {
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = dtausLauf(archivAusgabe(QStringLiteral("abgelehnt-original")));
        QVERIFY(e.erfolgreich);
        // A seven-digit bank code on the row of member 1002.
        ausfuehren(QStringLiteral("UPDATE tblDaten SET BLZ = '5205035' WHERE DTAIndex = :prmLauf AND MitgliederID = 1002"),
                   {{QStringLiteral("prmLauf"), e.lauf}});
        // A copy of the whole archive table, compared at the end.
        const QList<QVariantMap> archiv = dbZeilen(QStringLiteral("SELECT * FROM DTA_Archiv ORDER BY DTAIndex"));
        dialoge.meldungen.clear();
        dialoge.antworten.enqueue(true);
        const QString neu = archivAusgabe(QStringLiteral("abgelehnt-erneut"));
        frmDTAUebersicht *f = oeffnen(false, e.lauf);
        QVERIFY(mitDialog<frmDTAErstellung>(f, Erneut, [&](frmDTAErstellung *d) {
            Bedienung s(d);
            s.setzen(QStringLiteral("cboLfw"), neu);
            s.klick(QStringLiteral("cmdCreateDTA"));
        }));
        const QStringList t = texte(dialoge);
        // The question and the writer's error report only; there is no report of a written file.
        QCOMPARE(t.size(), 2);
        QVERIFY2(t.at(1).contains(QStringLiteral("es sind Fehler in 1 Datensätzen aufgetreten.")), qPrintable(t.at(1)));
        // DTA_Fehlertabelle keeps the row that was refused, with its field and a description.
        const QList<QVariantMap> fehler =
            dbZeilen(QStringLiteral("SELECT Satz, Feld, FehlerBez FROM DTA_Fehlertabelle ORDER BY Satz"));
        QCOMPARE(fehler.size(), 1);
        // The error is recorded for record 2.
        QCOMPARE(fehler.first().value(QStringLiteral("Satz")).toInt(), 2);
        QCOMPARE(fehler.first().value(QStringLiteral("FehlerBez")).toString(), QStringLiteral("ungültige Länge der Blz"));
        // The archive table equals its copy from before the attempt.
        QCOMPARE(dbZeilen(QStringLiteral("SELECT * FROM DTA_Archiv ORDER BY DTAIndex")), archiv);
        // No file was written to the new folder.
        QVERIFY(!QFile::exists(neu + QStringLiteral("/DTAUS0")));
    }

    // Answering No, or closing the options dialog or the SEPA window,
    // changes nothing; only DTAUS says that it stopped.
    void erneutAbgebrochen_data()
    {
        QTest::addColumn<bool>("sepa");
        QTest::addColumn<bool>("ja");
        QTest::addColumn<QStringList>("meldungen");
        // Answered No: the dialog never opens, and DTAUS reports that it stopped.
        QTest::addRow("DTAUS, Nein") << false << false << QStringList{ErneutFrage, Abgebrochen};
        // Answered Yes: the dialog opens, and the empty handler leaves it for mitDialog to reject.
        QTest::addRow("DTAUS, Dialog geschlossen") << false << true << QStringList{ErneutFrage, Abgebrochen};
        // SEPA answered No shows only the question.
        QTest::addRow("SEPA, Nein") << true << false << QStringList{ErneutFrage};
        // SEPA with the window closed also shows only the question.
        QTest::addRow("SEPA, Fenster geschlossen") << true << true << QStringList{ErneutFrage};
    }
    void erneutAbgebrochen()
    {
        QFETCH(bool, sepa);
        QFETCH(bool, ja);
        QFETCH(QStringList, meldungen);
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = lauf(sepa, QStringLiteral("abgebrochen"));
        QVERIFY(e.erfolgreich);
        // A snapshot from stand() before the attempt, compared afterwards.
        const QString vorher = stand();
        const QList<QVariantMap> archiv = dbZeilen(QStringLiteral("SELECT * FROM DTA_Archiv ORDER BY DTAIndex"));
        dialoge.meldungen.clear();
        // The answer to the re-creation question for this data row.
        dialoge.antworten.enqueue(ja);
        frmDTAUebersicht *f = oeffnen(sepa, e.lauf);
        const bool geoeffnet = sepa ? mitDialog<frmSEPA>(f, Erneut, [](frmSEPA *) {})
                                    : mitDialog<frmDTAErstellung>(f, Erneut, [](frmDTAErstellung *) {});
        // The dialog opens only after Yes.
        QCOMPARE(geoeffnet, ja);
        QCOMPARE(texte(dialoge), meldungen);
        // Neither the stand() snapshot nor the archive table changes in any of the four cases.
        QCOMPARE(stand(), vorher);
        QCOMPARE(dbZeilen(QStringLiteral("SELECT * FROM DTA_Archiv ORDER BY DTAIndex")), archiv);
    }

    // A SEPA run's document written again through the SEPA window, which
    // opens with the creditor account of the archived run.
    void sepaErneut()
    {
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = sepaLauf(archivAusgabe(QStringLiteral("sepa-original")));
        QVERIFY(e.erfolgreich);
        const QString vorher = stand();
        dialoge.meldungen.clear();
        dialoge.antworten.enqueue(true);
        const QString neu = archivAusgabe(QStringLiteral("sepa-erneut"));
        frmDTAUebersicht *f = oeffnen(true, e.lauf);
        // The organisation shown in the overview, which the SEPA window's first field must repeat.
        const QString firma = f->findChild<QComboBox *>(QStringLiteral("cmbFirma"))->currentText();
        const bool geoeffnet = mitDialog<frmSEPA>(f, Erneut, [&](frmSEPA *d) {
            Bedienung s(d);
            // Fields 0 to 3, 6 and 7 of the SEPA window come from the archived run and the
            // overview.
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(0)"))->text(), firma);
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(1)"))->text(), QStringLiteral("Gewerkschaft Nordhessen"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(2)"))->text(), QStringLiteral("DE64520503531000484531"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(3)"))->text(), QStringLiteral("HELADEF1KAS"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(6)"))->text(), QStringLiteral("DE98ZZZ09999999999"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(7)"))->text(), QStringLiteral("Kasseler Sparkasse"));
            // A separate folder for the new document.
            s.setzen(QStringLiteral("txtLW"), neu);
            s.klick(QStringLiteral("cmdCreateDTA"));
        });
        QVERIFY(geoeffnet);
        const QByteArray xml = dateiInhalt(neu + QStringLiteral("/SEPA-LST.XML"));
        // Three transactions in the rewritten document.
        QCOMPARE(xml.count("<EndToEndId>"), 3);
        // The control sum for 9500 cents, written with a decimal point.
        QVERIFY(xml.contains("<CtrlSum>95.00</CtrlSum>"));
        // The stand() snapshot is unchanged.
        QCOMPARE(stand(), vorher);
    }

    // A re-creation that fails after the question and the dialog is told
    // to the user, not only logged: here the file's name in the folder is
    // taken by a folder, so the file cannot take it (the replace question
    // is answered Yes). The writer's report of a file written is not shown,
    // and nothing is left under another name.
    void erneutFehlschlag_data()
    {
        QTest::addColumn<bool>("sepa");
        QTest::addRow("DTAUS") << false;
        QTest::addRow("SEPA") << true;
    }
    void erneutFehlschlag()
    {
        QFETCH(bool, sepa);
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = lauf(sepa, QStringLiteral("fehlschlag-original"));
        QVERIFY(e.erfolgreich);
        const QString neu = archivAusgabe(QStringLiteral("fehlschlag-erneut"));
        // The file name each kind writes into the chosen folder.
        const QString name = sepa ? QStringLiteral("SEPA-LST.XML") : QStringLiteral("DTAUS0");
        // A folder with that name keeps the file from being written.
        QVERIFY(QDir(neu).mkdir(name));
        dialoge.meldungen.clear();
        // The first Yes answers the re-creation question.
        dialoge.antworten.enqueue(true);
        // The second Yes answers the replace question.
        dialoge.antworten.enqueue(true);
        frmDTAUebersicht *f = oeffnen(sepa, e.lauf);
        // One handler for both window types. It only uses QWidget, so it converts to
        // std::function<void(T *)> for either T.
        const auto erstellen = [&](QWidget *d) {
            Bedienung s(d);
            // The two windows name their folder field differently.
            s.setzen(sepa ? QStringLiteral("txtLW") : QStringLiteral("cboLfw"), neu);
            s.klick(QStringLiteral("cmdCreateDTA"));
        };
        const bool geoeffnet = sepa ? mitDialog<frmSEPA>(f, Erneut, erstellen)
                                    : mitDialog<frmDTAErstellung>(f, Erneut, erstellen);
        QVERIFY(geoeffnet);
        const QStringList t = texte(dialoge);
        // The question, the replace question and the failure; there is no report of a written
        // file.
        QCOMPARE(t.size(), 3);
        QCOMPARE(t.at(0), ErneutFrage);
        QVERIFY2(t.at(1).endsWith(QStringLiteral("Datei ersetzen?")), qPrintable(t.at(1)));
        QVERIFY2(t.at(2).startsWith(QStringLiteral("Die Datei konnte nicht erneut erstellt werden.\n")),
                 qPrintable(t.at(2)));
        // The failure is shown with the error symbol.
        QCOMPARE(dialoge.meldungen.at(2).symbol, Meldungen::Symbol::Fehler);
        // The folder holds no file, hidden or not; only the blocking folder is in it.
        QCOMPARE(QDir(neu).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // "Buchungssätze bearbeiten ..." opens the single-record window of the
    // run's kind on the chosen run, with all its rows.
    void bearbeiten_data()
    {
        QTest::addColumn<bool>("sepa");
        QTest::addRow("DTAUS") << false;
        QTest::addRow("SEPA") << true;
    }
    void bearbeiten()
    {
        QFETCH(bool, sepa);
        SkriptDialoge dialoge;
        // A run of the kind under test, listed and made current by oeffnen.
        const Einzugslauf::Ergebnis e = lauf(sepa, QStringLiteral("bearbeiten"));
        QVERIFY(e.erfolgreich);
        frmDTAUebersicht *f = oeffnen(sepa, e.lauf);
        Bedienung b(f);
        b.funktion(QStringLiteral("Buchungssätze bearbeiten ..."));
        b.ausfuehren();
        // The single-record window of the run's kind must be open.
        QWidget *fenster = sepa ? static_cast<QWidget *>(frmSEPAEinzelsatz::offenesFenster())
                                : static_cast<QWidget *>(frmDTAEinzelsatz::offenesFenster());
        QVERIFY(fenster);
        // The window of the other kind must not be open.
        QVERIFY(!(sepa ? static_cast<QWidget *>(frmDTAEinzelsatz::offenesFenster())
                       : static_cast<QWidget *>(frmSEPAEinzelsatz::offenesFenster())));
        // Field 0 of the single-record window shows the run number.
        QCOMPARE(Bedienung(fenster).element<QLineEdit>(QStringLiteral("txtDTA(0)"))->text(), QString::number(e.lauf));
        // Navigation is there: every row of the run, not one member's.
        QVERIFY(Bedienung(fenster).element<QWidget>(QStringLiteral("cmdNav(0)"))->isVisibleTo(fenster));
    }

    // The list functions preview the report of the run's kind.
    void vorschau_data()
    {
        QTest::addColumn<bool>("sepa");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QString>("titel");
        QTest::addRow("DTAUS Begleitzettel") << false << "Begleitzettel Vorschau ..."
                                             << "Begleitzettel für beleglosen Datenträgeraustausch (DTAUS)";
        QTest::addRow("SEPA Begleitzettel") << true << "Begleitzettel Vorschau ..."
                                            << "Datenträger Begleitzettel Lastschriften (SEPA)";
        QTest::addRow("DTAUS Liste") << false << "Lastschriftenliste Vorschau ..." << "Lastschriftenliste";
        QTest::addRow("SEPA Liste") << true << "Lastschriftenliste Vorschau ..." << "Lastschriftenliste";
    }
    void vorschau()
    {
        QFETCH(bool, sepa);
        QFETCH(QString, funktion);
        QFETCH(QString, titel);
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = lauf(sepa, QStringLiteral("vorschau"));
        QVERIFY(e.erfolgreich);
        // The chosen run decides which report the function previews.
        frmDTAUebersicht *f = oeffnen(sepa, e.lauf);
        Bedienung b(f);
        b.funktion(funktion);
        b.ausfuehren();
        QStringList vorschauen;
        // Only visible preview windows count; exactly one is expected, with the report's title.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmBerichtVorschau *>(w) && w->isVisible())
                vorschauen << w->windowTitle();
        QCOMPARE(vorschauen, QStringList{titel});
    }

    // The print functions print one copy of the run's report without a
    // dialog, on the program's printer (here a file per print job).
    void drucken_data()
    {
        QTest::addColumn<bool>("sepa");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QString>("titel");
        QTest::addRow("DTAUS Begleitzettel") << false << "Begleitzettel Drucken ..." << "Summe Konten:";
        QTest::addRow("SEPA Begleitzettel") << true << "Begleitzettel Drucken ..." << "Transaktionsanzahl:";
        QTest::addRow("Lastschriftenliste") << false << "Lastschriftenliste Drucken ..." << "Lastschriftenliste";
    }
    void drucken()
    {
        QFETCH(bool, sepa);
        QFETCH(QString, funktion);
        QFETCH(QString, titel);
        SkriptDialoge dialoge;
        const Einzugslauf::Ergebnis e = lauf(sepa, QStringLiteral("drucken"));
        QVERIFY(e.erfolgreich);
        // The print jobs go as PDF files into a fresh folder.
        const QString druckordner = archivAusgabe(QStringLiteral("gedruckt"));
        int auftraege = 0;
        // The setup counts its calls, and each call sends output to the next numbered file,
        // auftrag-1.pdf first.
        Berichtsausgabe::DruckereinrichtungSetzen([&](QPrinter &drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(druckordner + QStringLiteral("/auftrag-%1.pdf").arg(++auftraege));
        });
        frmDTAUebersicht *f = oeffnen(sepa, e.lauf);
        Bedienung b(f);
        b.funktion(funktion);
        b.ausfuehren();
        // The printer setup is cleared, so later tests print without it.
        Berichtsausgabe::DruckereinrichtungSetzen({});
        // One setup call means one copy printed.
        QCOMPARE(auftraege, 1);
        QProcess p;
        // Without -layout, because only the presence of one label is checked.
        p.start(QStringLiteral("pdftotext"), {druckordner + QStringLiteral("/auftrag-1.pdf"), QStringLiteral("-")});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains(titel));
        // No message contains "Drucken", so no print error or question was shown.
        QCOMPARE(texte(dialoge).filter(QStringLiteral("Drucken")), QStringList());
    }
};

// QTEST_MAIN creates the application object the windows need, then runs every private slot with
// its data rows.
QTEST_MAIN(TstDtaUebersicht)
#include "tst_dtauebersicht.moc"
