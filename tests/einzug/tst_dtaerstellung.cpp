// The DTA options dialog through its widgets: what it presets, what leaving
// the file date does, the checks of "DTA Datei erstellen" and the options
// GetDTAInfos hands back.
#include "Bedienung.h"
#include "DatumBox.h"
#include "DtaOptionen.h"
#include "FormTesthilfe.h"
#include "SkriptDialoge.h"
#include "frmDTAErstellung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// A Friday: the order date three days on is the Monday after.
const QDate Freitag(2026, 12, 11);

// Puts a date text into a date box as if typed, and leaves the box for
// the box `weiter`.
void datumEingeben(QLineEdit *box, const QString &text, QWidget *weiter)
{
    box->setFocus();
    QVERIFY(QTest::qWaitFor([box] { return box->hasFocus(); }));
    box->setText(text);
    weiter->setFocus();
}

} // namespace

class TstDtaErstellung : public QObject, private Bedienung
{
    Q_OBJECT

    // Runs GetDTAInfos with the sender's account and, once the dialog is
    // shown, `handeln` on it; answers what GetDTAInfos handed back.
    struct Ergebnis
    {
        bool bestaetigt = true;
        bool temporaer = true;
        tswDTAOpt optionen;
    };
    Ergebnis modalAufrufen(const std::function<void(frmDTAErstellung *)> &handeln)
    {
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<frmDTAErstellung *>(QApplication::activeModalWidget()); }));
            auto *dialog = qobject_cast<frmDTAErstellung *>(QApplication::activeModalWidget());
            bedienen(dialog);
            handeln(dialog);
            // A dialog the step left open is cancelled, so the test never hangs.
            if (dialog->isVisible())
                dialog->reject();
        });
        Ergebnis e;
        e.optionen = frmDTAErstellung::GetDTAInfos(e.bestaetigt, QStringLiteral("  Gewerkschaft Nord  "),
                                                   QStringLiteral(" Kasseler Sparkasse"), QStringLiteral("52050353 "),
                                                   QStringLiteral(" 1000484531"), e.temporaer);
        return e;
    }

    QTemporaryDir m_ziel;

private slots:
    // Loading: the file date is today, the order date three days later with
    // no weekend rule, the first processing kind is chosen.
    void vorbelegung()
    {
        frmDTAErstellung dialog(nullptr, Freitag);
        bedienen(&dialog);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("DTA Dateierstellung"));
        QCOMPARE(element<DatumBox>(QStringLiteral("txtErstellung"))->datum(), Freitag);
        QCOMPARE(element<DatumBox>(QStringLiteral("txtAuftragsdatum"))->text(), QStringLiteral("14.12.2026"));
        auto *art = element<QComboBox>(QStringLiteral("cboDTAType"));
        QStringList arten;
        for (int i = 0; i < art->count(); ++i)
            arten << art->itemText(i);
        QCOMPARE(arten, (QStringList{QStringLiteral("LK (Lastschrift)"), QStringLiteral("AK (Abbuchung)"),
                                     QStringLiteral("GK (Gutschrift)")}));
        QCOMPARE(art->currentIndex(), 0);
        QVERIFY(!element<QCheckBox>(QStringLiteral("chkTemp"))->isChecked());
        QVERIFY(!dialog.bestaetigt());
    }

    // Leaving the file date: a day in the past is refused with a notice and
    // the focus goes back; today or later moves the order date along.
    void erstellungsdatumVerlassen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("auftragsdatum");
        QTest::addColumn<QStringList>("meldungen");
        const QStringList keine;
        QTest::addRow("gestern") << QStringLiteral("10.12.2026") << QStringLiteral("14.12.2026")
                                 << QStringList{DtaOptionen::DatumInVergangenheit};
        QTest::addRow("heute") << QStringLiteral("11.12.2026") << QStringLiteral("14.12.2026") << keine;
        // Across the month and the year.
        QTest::addRow("Jahreswechsel") << QStringLiteral("30.12.2026") << QStringLiteral("02.01.2027") << keine;
        // Not a date yet: left to the check of "DTA Datei erstellen".
        QTest::addRow("kein Datum") << QStringLiteral("31.02.2027") << QStringLiteral("14.12.2026") << keine;
    }
    void erstellungsdatumVerlassen()
    {
        QFETCH(QString, eingabe);
        QFETCH(QString, auftragsdatum);
        QFETCH(QStringList, meldungen);
        SkriptDialoge dialoge;
        frmDTAErstellung dialog(nullptr, Freitag);
        bedienen(&dialog);
        QVERIFY(aktivieren(&dialog));
        auto *erstellung = element<DatumBox>(QStringLiteral("txtErstellung"));
        datumEingeben(erstellung, eingabe, element<QWidget>(QStringLiteral("cboDTAType")));
        QStringList gezeigt;
        for (const auto &m : dialoge.meldungen) {
            QCOMPARE(m.symbol, Meldungen::Symbol::Information);
            QVERIFY(m.titel.isEmpty());
            gezeigt << m.text;
        }
        QCOMPARE(gezeigt, meldungen);
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtAuftragsdatum"))->text(), auftragsdatum);
        // After the notice the focus is back in the file date.
        QCOMPARE(erstellung->hasFocus(), !meldungen.isEmpty());
    }

    // The processing kind decides the code handed to the writer and the line
    // under the list; the sender's account arrives trimmed and locked; the
    // options carry everything the dialog showed.
    void erstellen_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("kennzeichen");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("temporaer");
        QTest::addRow("Lastschrift") << QStringLiteral("LK (Lastschrift)") << QStringLiteral("L")
                                     << QStringLiteral("LK (Lastschrift) = Konto-Zugänge") << false;
        QTest::addRow("Abbuchung, temporär") << QStringLiteral("AK (Abbuchung)") << QStringLiteral("A")
                                             << QStringLiteral("AK (Abbuchung) = Konto-Zugänge") << true;
        // A credit transfer takes money out of the association's account.
        QTest::addRow("Gutschrift") << QStringLiteral("GK (Gutschrift)") << QStringLiteral("U")
                                    << QStringLiteral("GK (Gutschrift) = Konto-Abgänge") << false;
    }
    void erstellen()
    {
        QFETCH(QString, art);
        QFETCH(QString, kennzeichen);
        QFETCH(QString, zeile);
        QFETCH(bool, temporaer);
        SkriptDialoge dialoge;
        QStringList absender;
        QList<bool> gesperrt;
        QString gezeigteZeile;
        const QDate heute = QDate::currentDate();
        const Ergebnis e = modalAufrufen([&](frmDTAErstellung *) {
            for (int i = 0; i < 4; ++i) {
                absender << txt(i)->text();
                gesperrt << !txt(i)->isEnabled();
            }
            setzen(QStringLiteral("cboLfw"), m_ziel.path());
            setzen(QStringLiteral("cboDTAType"), art);
            gezeigteZeile = element<QLabel>(QStringLiteral("lblTxt"))->text();
            setzen(QStringLiteral("chkTemp"), temporaer ? QStringLiteral("1") : QStringLiteral("0"));
            klick(QStringLiteral("cmdCreateDTA"));
        });
        QCOMPARE(absender, (QStringList{QStringLiteral("Gewerkschaft Nord"), QStringLiteral("Kasseler Sparkasse"),
                                        QStringLiteral("52050353"), QStringLiteral("1000484531")}));
        QCOMPARE(gesperrt, (QList<bool>{true, true, true, true}));
        QCOMPARE(gezeigteZeile, zeile);
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(e.bestaetigt);
        QCOMPARE(e.temporaer, temporaer);
        const tswDTAOpt &o = e.optionen;
        QCOMPARE(o.Datenquelle, QStringLiteral("qryBasisLS"));
        QCOMPARE(o.DiskDatum, heute);
        QCOMPARE(o.AusfDatum, heute.addDays(3));
        QCOMPARE(o.DiskKennz, kennzeichen);
        QCOMPARE(o.Laufwerk, m_ziel.path());
        QCOMPARE(o.NameAbsender, QStringLiteral("Gewerkschaft Nord"));
        QCOMPARE(o.BankNameAbsender, QStringLiteral("Kasseler Sparkasse"));
        QCOMPARE(o.BlzAbsender, QStringLiteral("52050353"));
        QCOMPARE(o.KontoAbsender, QStringLiteral("1000484531"));
        QVERIFY(o.ReferenzAbsender.isEmpty());
        QCOMPARE(o.bolTemp, temporaer);
    }

    // A date that is none keeps the dialog open with the two-line warning
    // and the focus in the file date.
    void ungueltigesDatum_data()
    {
        QTest::addColumn<QString>("erstellung");
        QTest::addColumn<QString>("auftrag");
        QTest::addRow("Erstellungsdatum leer") << QString() << QStringLiteral("14.12.2026");
        QTest::addRow("Auftragsdatum kein Tag") << QStringLiteral("11.12.2026") << QStringLiteral("32.12.2026");
    }
    void ungueltigesDatum()
    {
        QFETCH(QString, erstellung);
        QFETCH(QString, auftrag);
        SkriptDialoge dialoge;
        frmDTAErstellung dialog(nullptr, Freitag);
        bedienen(&dialog);
        QVERIFY(aktivieren(&dialog));
        element<QLineEdit>(QStringLiteral("txtErstellung"))->setText(erstellung);
        element<QLineEdit>(QStringLiteral("txtAuftragsdatum"))->setText(auftrag);
        setzen(QStringLiteral("cboLfw"), m_ziel.path());
        klick(QStringLiteral("cmdCreateDTA"));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Warnung);
        QCOMPARE(dialoge.meldungen.first().text,
                 QStringLiteral("Bitte geben Sie das Datum in einem gültigen Format ein.\nTT.MM.JJ oder TT.MM.JJJJ"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.bestaetigt());
        QVERIFY(QTest::qWaitFor([&] { return element<QLineEdit>(QStringLiteral("txtErstellung"))->hasFocus(); }));
    }

    // A DTAUS0 already in the target: Yes confirms the dialog (the run will
    // replace the file once its new one is complete), No keeps the dialog
    // open; the old file stays either way.
    void vorhandeneDatei_data()
    {
        QTest::addColumn<bool>("ersetzen");
        QTest::addRow("Ja") << true;
        QTest::addRow("Nein") << false;
    }
    void vorhandeneDatei()
    {
        QFETCH(bool, ersetzen);
        QTemporaryDir ziel;
        const QString datei = ziel.filePath(QStringLiteral("DTAUS0"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("alter Lauf");
        }
        SkriptDialoge dialoge;
        dialoge.antworten.enqueue(ersetzen);
        bool offenGeblieben = false;
        const Ergebnis e = modalAufrufen([&](frmDTAErstellung *dialog) {
            setzen(QStringLiteral("cboLfw"), ziel.path());
            klick(QStringLiteral("cmdCreateDTA"));
            offenGeblieben = dialog->isVisible();
        });
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().istFrage);
        QCOMPARE(dialoge.meldungen.first().text, QStringLiteral("Die DTAUS-Datei ist im ausgewählten Verzeichnis "
                                                                "schon vorhanden!\nDatei ersetzen?"));
        QVERIFY(QFile::exists(datei));
        QCOMPARE(offenGeblieben, !ersetzen);
        QCOMPARE(e.bestaetigt, ersetzen);
    }

    // Closed without "DTA Datei erstellen": nothing confirmed, no trial run
    // even with "Temporär erzeugen" ticked, and empty options.
    void abbrechen()
    {
        SkriptDialoge dialoge;
        const Ergebnis e = modalAufrufen([&](frmDTAErstellung *dialog) {
            setzen(QStringLiteral("chkTemp"), QStringLiteral("1"));
            dialog->close();
        });
        QVERIFY(!e.bestaetigt);
        QVERIFY(!e.temporaer);
        QVERIFY(e.optionen.DiskKennz.isEmpty());
        QVERIFY(!e.optionen.DiskDatum.isValid());
        QVERIFY(dialoge.meldungen.isEmpty());
    }
};

QTEST_MAIN(TstDtaErstellung)
#include "tst_dtaerstellung.moc"
