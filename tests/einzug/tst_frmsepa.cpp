// The SEPA run window through its widgets: the member accounts window's
// command opens it with the chosen account, its presets, kinds and required
// fields, the run to the document, the command's refusals, an execution
// date too early, a document already in the folder, a booked run whose
// document cannot take its name, and an archived run's document written
// again.
#include "Bedienung.h"
#include "DatumBox.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "FormTesthilfe.h"
#include "Kandidatenliste.h"
#include "SepaSchema.h"
#include "SepaVorgaben.h"
#include "SkriptDialoge.h"
#include "Target2Kalender.h"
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
const QString Ersetzen = QStringLiteral("Die Datei SEPA-LST.XML ist im ausgewählten Verzeichnis schon vorhanden!\n"
                                        "Datei ersetzen?");

// The run window's values for the demo organisation's account; `lauf` 0
// for a new run, otherwise the archived run to write again.
frmSEPA::Aufrufdaten aufrufdaten(qint32 lauf = 0)
{
    return {lauf ? 0 : 1, false, QStringLiteral("2030"), QStringLiteral("1"), QStringLiteral("Gewerkschaft"),
            QStringLiteral("Gewerkschaft Nordhessen"), QStringLiteral("DE64520503531000484531"),
            QStringLiteral("HELADEF1KAS"), QStringLiteral("DE98ZZZ09999999999"), lauf ? 1 : 2,
            QStringLiteral("Kasseler Sparkasse"), lauf};
}

qint32 archivierterLauf()
{
    const Einzugslauf::Ergebnis e =
        Einzugslauf::SepaUebergabe(FaelligeAuswahl(), Faellige, SepaTestauftrag(ziel(QStringLiteral("archiviert"))));
    return e.erfolgreich ? e.lauf : 0;
}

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
            // The lead time of the first kind of direct debit, never today.
            QCOMPARE(termin->datum(), SepaVorgaben::Ausfuehrungstermin(QStringLiteral("CORE"), QDate::currentDate()));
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
        fenster.setzen(aufrufdaten(), Gelistete(FaelligeAuswahl(), Faellige));
        Bedienung s(&fenster);
        s.setzen(QStringLiteral("txtLW"), ziel(QStringLiteral("fehlschlag")) + QStringLiteral("/gibt-es-nicht"));
        s.klick(QStringLiteral("cmdCreateDTA"));
        QVERIFY(!fenster.erfolgreich());
        QCOMPARE(texte(dialoge), QStringList{QStringLiteral("Datei konnte nicht erstellt werden!")});
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten")), 0);
    }

    // An execution date before the next TARGET2 business day is refused,
    // for a new run and a run written again alike, with the earliest date in
    // the message; the window stays open and nothing is written.
    void terminZuFrueh_data()
    {
        QTest::addColumn<bool>("erneut");
        QTest::addRow("neuer Lauf") << false;
        QTest::addRow("erneut erstellen") << true;
    }
    void terminZuFrueh()
    {
        QFETCH(bool, erneut);
        const qint32 lauf = erneut ? archivierterLauf() : 0;
        QVERIFY(!erneut || lauf);
        const QString vorher = stand();
        SkriptDialoge dialoge;
        frmSEPA fenster;
        fenster.setzen(aufrufdaten(lauf), Gelistete(FaelligeAuswahl(), Faellige));
        Bedienung s(&fenster);
        const QString ordner = ziel(QStringLiteral("frueh"));
        s.setzen(QStringLiteral("txtLW"), ordner);
        const QDate heute = QDate::currentDate();
        s.element<DatumBox>(QStringLiteral("txtSepa(5)"))->datumSetzen(heute);
        s.klick(QStringLiteral("cmdCreateDTA"));
        QVERIFY(!fenster.erfolgreich());
        QCOMPARE(texte(dialoge),
                 QStringList{QStringLiteral("Der Ausführungstermin %1 ist zu früh: Die Bank führt den Auftrag "
                                            "frühestens am nächsten TARGET2-Geschäftstag aus.\nFrühestens möglich "
                                            "ist der %2.")
                                 .arg(heute.toString(QStringLiteral("dd.MM.yyyy")),
                                      Target2::NaechsterGeschaeftstag(heute).toString(QStringLiteral("dd.MM.yyyy")))});
        QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Warnung);
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A document already in the folder (it may not have been sent) is
    // replaced only when the user says so; No leaves it, writes and books
    // nothing and keeps the window open.
    void vorhandeneDatei_data()
    {
        QTest::addColumn<bool>("erneut");
        QTest::addColumn<bool>("ersetzen");
        QTest::addRow("neuer Lauf, Nein") << false << false;
        QTest::addRow("neuer Lauf, Ja") << false << true;
        QTest::addRow("erneut erstellen, Nein") << true << false;
        QTest::addRow("erneut erstellen, Ja") << true << true;
    }
    void vorhandeneDatei()
    {
        QFETCH(bool, erneut);
        QFETCH(bool, ersetzen);
        const qint32 lauf = erneut ? archivierterLauf() : 0;
        QVERIFY(!erneut || lauf);
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("vorhanden"));
        const QString datei = QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML"));
        {
            QFile alt(datei);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("noch nicht gesendet");
        }
        SkriptDialoge dialoge;
        dialoge.antworten.enqueue(ersetzen);
        frmSEPA fenster;
        fenster.setzen(aufrufdaten(lauf), Gelistete(FaelligeAuswahl(), Faellige));
        Bedienung s(&fenster);
        s.setzen(QStringLiteral("txtLW"), ordner);
        s.klick(QStringLiteral("cmdCreateDTA"));
        QCOMPARE(texte(dialoge).value(0), Ersetzen);
        QVERIFY(dialoge.meldungen.first().istFrage);
        QCOMPARE(fenster.erfolgreich(), ersetzen);
        if (!ersetzen) {
            QCOMPARE(texte(dialoge).size(), 1);
            QCOMPARE(lesen(datei), QByteArray("noch nicht gesendet"));
            QCOMPARE(stand(), vorher);
            return;
        }
        SepaSchemaPruefen(lesen(datei), SepaArt::Lastschrift, SEPAFormatEinstellung());
        QCOMPARE(stand() != vorher, !erneut);
    }

    // A run whose document cannot take its name after the run was committed
    // (a folder holds the name) tells that the run is booked and where its
    // document lies, and closes the window: trying again would find the
    // members collected.
    void gebuchtOhneDatei()
    {
        const QString ordner = ziel(QStringLiteral("belegt"));
        QVERIFY(QDir(ordner).mkdir(QStringLiteral("SEPA-LST.XML")));
        SkriptDialoge dialoge;
        dialoge.antworten.enqueue(true);   // the name is taken: replace it
        frmSEPA fenster;
        fenster.setzen(aufrufdaten(), Gelistete(FaelligeAuswahl(), Faellige));
        fenster.show();
        Bedienung s(&fenster);
        s.setzen(QStringLiteral("txtLW"), ordner);
        s.klick(QStringLiteral("cmdCreateDTA"));
        QVERIFY(!fenster.isVisible());
        QVERIFY(!fenster.erfolgreich());
        const QStringList t = texte(dialoge);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(0), Ersetzen);
        QVERIFY2(t.at(1).startsWith(QStringLiteral("Der Lauf ")) && t.at(1).contains(QStringLiteral("ist gebucht"))
                     && t.at(1).contains(QStringLiteral("Diskette erneut erstellen")),
                 qPrintable(t.at(1)));
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten")), 3);
        const QStringList liegt =
            QDir(ordner).entryList({QStringLiteral(".SEPA-LST.XML.*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(liegt.size(), 1);
        QVERIFY2(t.at(1).contains(liegt.first()), qPrintable(t.at(1)));
    }

    // An archived run's document written again: its payments in their order
    // and blocks, with the execution date asked for, the database untouched.
    // An unknown run leaves the window open and says why.
    void erneutErstellen()
    {
        const Einzugslauf::SepaAuftrag a = SepaTestauftrag(ziel(QStringLiteral("erster")));
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(FaelligeAuswahl(), Faellige, a);
        QVERIFY(e.erfolgreich);
        const QString vorher = stand();

        for (const qint32 lauf : {e.lauf + 1000, e.lauf}) {
            SkriptDialoge dialoge;
            const QString ordner = ziel(QStringLiteral("erneut"));
            frmSEPA fenster;
            fenster.setzen(aufrufdaten(lauf));
            Bedienung s(&fenster);
            QCOMPARE(s.element<DatumBox>(QStringLiteral("txtSepa(5)"))->datum(),
                     SepaVorgaben::Ausfuehrungstermin(QStringLiteral("CORE"), QDate::currentDate()));
            s.setzen(QStringLiteral("cmbLcCode"), QStringLiteral("COR1"));
            s.setzen(QStringLiteral("txtLW"), ordner);
            s.klick(QStringLiteral("cmdCreateDTA"));
            const bool bekannt = lauf == e.lauf;
            QCOMPARE(fenster.erfolgreich(), bekannt);
            QCOMPARE(texte(dialoge), bekannt ? QStringList{QStringLiteral("Datei wurde erneut erstellt und in das "
                                                                          "Verzeichnis\n") + ordner
                                                           + QStringLiteral(" geschrieben!")}
                                             : QStringList{QStringLiteral("Die Datei konnte nicht erneut erstellt "
                                                                          "werden.\nZu diesem Lauf sind keine "
                                                                          "Zahlungen gespeichert.")});
            const QString datei = QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML"));
            QCOMPARE(QFile::exists(datei), bekannt);
            if (bekannt) {
                const QByteArray xml = lesen(datei);
                SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
                QCOMPARE(xml.count("<EndToEndId>"), 3);
                const QDate cor1 = SepaVorgaben::Ausfuehrungstermin(QStringLiteral("COR1"), QDate::currentDate());
                QVERIFY(xml.contains("<ReqdColltnDt>" + cor1.toString(Qt::ISODate).toLatin1() + "</ReqdColltnDt>"));
                QVERIFY(xml.contains("<CtrlSum>95.00</CtrlSum>"));
                // Line by line the run's own document, but for the message's
                // time stamp, the collection date (asked for anew), the kind
                // of direct debit (chosen anew) and the purpose of members
                // without one, which a re-creation gives as "SEPAVerwendung".
                const QList<QByteArray> original = lesen(QDir(a.ordner).filePath(QStringLiteral("SEPA-LST.XML"))).split('\n');
                const QList<QByteArray> neu = xml.split('\n');
                QCOMPARE(neu.size(), original.size());
                for (int i = 0; i < neu.size(); ++i) {
                    if (neu[i] == original[i] || original[i].contains("<MsgId>") || original[i].contains("<CreDtTm>")
                        || original[i].contains("<ReqdColltnDt>") || original[i].contains("<Cd>CORE</Cd>"))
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
