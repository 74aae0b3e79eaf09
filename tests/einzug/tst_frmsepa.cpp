// The SEPA run window through its widgets: the member accounts window's
// command opens it with the chosen account, its presets, kinds and required
// fields, the run to the document, the command's refusals, and an archived
// run's document written again.
#include "Bedienung.h"
#include "DatumBox.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "FormTesthilfe.h"
#include "Kandidatenliste.h"
#include "SepaSchema.h"
#include "SepaVorgaben.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmMitgliederFibu.h"
#include "frmSEPA.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString SepaBefehl = QStringLiteral("An Fibu übergeben (SEPA)...");

QString ziel(const QString &name) { return Testausgabe(QStringLiteral("frmsepa"), name); }

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList texte(const SkriptDialoge &d)
{
    QStringList t;
    for (const auto &m : d.meldungen)
        t << m.text;
    return t;
}

const QString Frage = QStringLiteral("Die Mitglieder werden nun an die Schnittstelle übergeben\n"
                                     "und das nächste Fälligkeitsdatum berechnet!\nÜbergabe durchführen?");

} // namespace

class TstFrmSepa : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

    // The member accounts window with the three due members listed and the
    // organisation's first account chosen.
    frmMitgliederFibu *fibuOeffnen(bool listen = true)
    {
        frmMitgliederFibu *f = frmMitgliederFibu::Aufruf(nullptr);
        Bedienung b(f);
        b.setzen(QStringLiteral("cmbFirma"), QStringLiteral("1"));
        b.setzen(QStringLiteral("cmbMonat"), QStringLiteral("1"));
        b.setzen(QStringLiteral("cmbJahr"), QStringLiteral("2030"));
        b.setzen(QStringLiteral("cmbEinzug"), QStringLiteral("2"));
        b.setzen(QStringLiteral("cmbKonten"), QStringLiteral("52050353"));
        if (listen)
            b.klick(QStringLiteral("cmdAktualisieren"));
        return f;
    }

    // Runs the SEPA command and, should the run window open, `handeln` on it
    // (a window left open is closed); answers whether it opened.
    bool sepaBefehl(frmMitgliederFibu *f, const std::function<void(frmSEPA *)> &handeln)
    {
        bool geoeffnet = false;
        QTimer::singleShot(0, this, [&] {
            auto *fenster = qobject_cast<frmSEPA *>(QApplication::activeModalWidget());
            if (!fenster)
                return;
            geoeffnet = true;
            handeln(fenster);
            if (fenster->isVisible())
                fenster->reject();
        });
        Bedienung b(f);
        b.funktion(SepaBefehl);
        b.ausfuehren();
        QCoreApplication::processEvents();
        return geoeffnet;
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        FaelligeVorbereiten();
    }
    void cleanup()
    {
        if (frmMitgliederFibu::offenesFenster())
            QVERIFY(fensterSchliessen(frmMitgliederFibu::offenesFenster()));
        m_umgebung.reset();
    }

    // Two members marked, the command confirmed: the run window shows the
    // account read-only and its presets, follows the kind of document and of
    // direct debit, insists on a folder, and then collects the two members
    // into a valid document; the member list is read again.
    void lauf()
    {
        SkriptDialoge dialoge;
        frmMitgliederFibu *f = fibuOeffnen();
        QCOMPARE(f->liste()->rowCount(), 3);
        f->liste()->markieren(1, true);
        dialoge.antworten.enqueue(true);
        const QString ordner = ziel(QStringLiteral("lauf"));
        const QDate b2b = SepaVorgaben::Ausfuehrungstermin(QStringLiteral("B2B"), QDate::currentDate());
        QStringList imFenster;
        const bool geoeffnet = sepaBefehl(f, [&](frmSEPA *fenster) {
            Bedienung s(fenster);
            QCOMPARE(fenster->windowTitle(), QStringLiteral("SEPA-Datei erstellen"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(0)"))->text(),
                     f->findChild<QComboBox *>(QStringLiteral("cmbFirma"))->currentText());
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(2)"))->text(), QStringLiteral("DE64520503531000484531"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(3)"))->text(), QStringLiteral("HELADEF1KAS"));
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(7)"))->text(), QStringLiteral("Kasseler Sparkasse"));
            for (int i : {0, 1, 2, 3, 6, 7})
                QVERIFY(!s.element<QLineEdit>(QStringLiteral("txtSepa(%1)").arg(i))->isEnabled());
            QCOMPARE(s.element<QLineEdit>(QStringLiteral("txtSepa(4)"))->text(), QStringLiteral("ID-0001"));
            auto *termin = s.element<DatumBox>(QStringLiteral("txtSepa(5)"));
            QCOMPARE(termin->datum(), QDate::currentDate());
            QVERIFY(s.element<QRadioButton>(QStringLiteral("optDTA(0)"))->isChecked());
            auto *lc = s.element<SchluesselListe>(QStringLiteral("cmbLcCode"));
            auto *seq = s.element<SchluesselListe>(QStringLiteral("cmbSeqType"));
            QCOMPARE(lc->wert(), QStringLiteral("CORE"));
            QCOMPARE(seq->wert(), QStringLiteral("FRST"));

            s.setzen(QStringLiteral("cmbLcCode"), QStringLiteral("B2B"));
            QCOMPARE(termin->datum(), b2b);
            s.klick(QStringLiteral("optDTA(1)"));
            QVERIFY(!lc->isEnabled() && !seq->isEnabled());
            s.klick(QStringLiteral("optDTA(0)"));
            QVERIFY(lc->isEnabled() && seq->isEnabled());

            s.klick(QStringLiteral("cmdCreateDTA"));   // no folder yet
            QVERIFY(fenster->isVisible());
            s.setzen(QStringLiteral("txtLW"), ordner);
            s.klick(QStringLiteral("cmdCreateDTA"));
            imFenster = texte(dialoge);
            QVERIFY(!fenster->isVisible());
        });
        QVERIFY(geoeffnet);
        QCOMPARE(imFenster.size(), 3);
        QCOMPARE(imFenster.at(0), Frage);
        QVERIFY2(imFenster.at(1).startsWith(QStringLiteral("Sie haben 1 Feld")), qPrintable(imFenster.at(1)));
        QCOMPARE(imFenster.at(2), QStringLiteral("Datei wurde erfolgreich erstellt und in\ndas Verzeichnis ") + ordner
                                      + QStringLiteral(" abgelegt!"));

        const QList<QVariantMap> zeilen = dbZeilen(
            QStringLiteral("SELECT MitgliederID, Art, ADatum, Anwender FROM tblDaten ORDER BY TransaktionsID"));
        QCOMPARE(zeilen.size(), 2);
        QCOMPARE(zeilen.at(0).value(QStringLiteral("MitgliederID")).toLongLong(), 1001);
        QCOMPARE(zeilen.at(1).value(QStringLiteral("MitgliederID")).toLongLong(), 1002);
        QCOMPARE(zeilen.at(1).value(QStringLiteral("Art")).toString(), QStringLiteral("L"));
        QCOMPARE(zeilen.at(1).value(QStringLiteral("ADatum")).toString(), b2b.toString(QStringLiteral("dd.MM.yyyy")));
        SepaSchemaPruefen(lesen(QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML"))), SepaArt::Lastschrift,
                          SEPAFormatEinstellung());
        QCOMPARE(f->liste()->rowCount(), 1);
        QCOMPARE(f->liste()->kandidat(0).mitgliederId, 1003);
    }

    // The command's refusals: no line listed, nothing marked, the question
    // answered No. None opens the run window or writes anything.
    void befehlAbgelehnt_data()
    {
        QTest::addColumn<bool>("listen");
        QTest::addColumn<bool>("markieren");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addRow("keine Zeilen") << false << false
                                      << QStringList{QStringLiteral("Keine oder zuwenige Datensätze zur Übergabe vorhanden...")};
        QTest::addRow("nichts markiert") << true << false << QStringList();
        QTest::addRow("Nein") << true << true << QStringList{Frage};
    }
    void befehlAbgelehnt()
    {
        QFETCH(bool, listen);
        QFETCH(bool, markieren);
        QFETCH(QStringList, meldungen);
        SkriptDialoge dialoge;
        frmMitgliederFibu *f = fibuOeffnen(listen);
        if (markieren)
            f->liste()->markieren(0, true);
        QVERIFY(!sepaBefehl(f, [](frmSEPA *) {}));
        QCOMPARE(texte(dialoge), meldungen);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten")), 0);
    }

    // A run that fails tells so and leaves the window open for another try.
    void fehlschlagBleibtOffen()
    {
        SkriptDialoge dialoge;
        frmSEPA fenster;
        fenster.setzen({1, false, QStringLiteral("2030"), QStringLiteral("1"), QStringLiteral("Gewerkschaft"),
                        QStringLiteral("Gewerkschaft Nordhessen"), QStringLiteral("DE64520503531000484531"),
                        QStringLiteral("HELADEF1KAS"), QStringLiteral("DE98ZZZ09999999999"), 2,
                        QStringLiteral("Kasseler Sparkasse"), 0},
                       Gelistete(FaelligeAuswahl(), Faellige));
        Bedienung s(&fenster);
        s.setzen(QStringLiteral("txtLW"), ziel(QStringLiteral("fehlschlag")) + QStringLiteral("/gibt-es-nicht"));
        s.klick(QStringLiteral("cmdCreateDTA"));
        QVERIFY(!fenster.erfolgreich());
        QCOMPARE(texte(dialoge), QStringList{QStringLiteral("Datei konnte nicht erstellt werden!")});
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten")), 0);
    }

    // An archived run's document written again: its payments in their order,
    // the database untouched. An unknown run leaves the window open silently.
    void erneutErstellen()
    {
        Einzugslauf::SepaAuftrag a;
        a.kopf.initiator = QStringLiteral("Gewerkschaft");
        a.kopf.kontoinhaber = QStringLiteral("Gewerkschaft Nordhessen");
        a.kopf.iban = QStringLiteral("DE64520503531000484531");
        a.kopf.bic = QStringLiteral("HELADEF1KAS");
        a.kopf.sammlerReferenz = QStringLiteral("ID-0001");
        a.kopf.ausfuehrung = QDate(2030, 1, 7);
        a.kopf.glaeubigerId = QStringLiteral("DE98ZZZ09999999999");
        a.ordner = ziel(QStringLiteral("erster"));
        a.ausfuehrungText = QStringLiteral("07.01.2030");
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(FaelligeAuswahl(), Faellige, a);
        QVERIFY(e.erfolgreich);
        const QString vorher = stand();

        for (const qint32 lauf : {e.lauf + 1000, e.lauf}) {
            SkriptDialoge dialoge;
            const QString ordner = ziel(QStringLiteral("erneut"));
            frmSEPA fenster;
            fenster.setzen({0, false, QStringLiteral("2030"), QStringLiteral("1"), QStringLiteral("Gewerkschaft"),
                            a.kopf.kontoinhaber, a.kopf.iban, a.kopf.bic, a.kopf.glaeubigerId, 1,
                            QStringLiteral("Kasseler Sparkasse"), lauf});
            Bedienung s(&fenster);
            s.setzen(QStringLiteral("txtLW"), ordner);
            s.klick(QStringLiteral("cmdCreateDTA"));
            const bool bekannt = lauf == e.lauf;
            QCOMPARE(fenster.erfolgreich(), bekannt);
            QCOMPARE(texte(dialoge), bekannt ? QStringList{QStringLiteral("Datei wurde erneut erstellt und in das "
                                                                          "Verzeichnis\n") + ordner
                                                           + QStringLiteral(" geschrieben!")}
                                             : QStringList());
            const QString datei = QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML"));
            QCOMPARE(QFile::exists(datei), bekannt);
            if (bekannt) {
                const QByteArray xml = lesen(datei);
                SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
                QCOMPARE(xml.count("<EndToEndId>"), 3);
                QVERIFY(xml.contains("<CtrlSum>95.00</CtrlSum>"));
                // Line by line the run's own document, but for the message's
                // time stamp, the collection date (a re-creation collects on
                // the day it is made) and the purpose of members without one,
                // which a re-creation gives as "SEPAVerwendung".
                const QList<QByteArray> original = lesen(QDir(a.ordner).filePath(QStringLiteral("SEPA-LST.XML"))).split('\n');
                const QList<QByteArray> neu = xml.split('\n');
                QCOMPARE(neu.size(), original.size());
                for (int i = 0; i < neu.size(); ++i) {
                    if (neu[i] == original[i] || original[i].contains("<MsgId>") || original[i].contains("<CreDtTm>")
                        || original[i].contains("<ReqdColltnDt>"))
                        continue;
                    QVERIFY2(original[i].contains("<Ustrd>Mitglieder-Nr: ") && neu[i].contains("<Ustrd>SEPAVerwendung<"),
                             original[i] + " / " + neu[i]);
                }
            }
        }
        QCOMPARE(stand(), vorher);
    }
};

QTEST_MAIN(TstFrmSepa)
#include "tst_frmsepa.moc"
