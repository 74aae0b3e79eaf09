// The DTAUS collection run on a small set of due members: what one run
// writes, a test run, members no longer due, a failing run, when the run's
// messages are shown, a booked run whose file cannot take its name, and two
// runs over the same members at once.
#include "Datenbank.h"
#include "DtaOptionen.h"
#include "DtausWriter.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "TestUmgebung.h"
#include "Transaktion.h"
#include "tswDTAOpt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtTest>

#include <memory>


class TstEinzugslauf : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;

    Einzugsauswahl auswahl() const { return FaelligeAuswahl(); }
    // The folder the run's file goes to; kept under build/testausgabe.
    QString ziel(const QString &name) const { return Testausgabe(QStringLiteral("einzug"), name); }
    tswDTAOpt optionen(const QString &ordner, bool temporaer = false) const { return DtausOptionen(ordner, temporaer); }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_meldungen = std::make_unique<Meldungsprotokoll>();
        FaelligeVorbereiten();
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM Mitgliederstamm WHERE NaechsteFaelligkeit LIKE '2030-01%'")),
                 3);
    }
    void cleanup()
    {
        m_meldungen.reset();
        m_umgebung.reset();
    }

    // One run: a payment row per member with its amount, the file and its
    // archive row, the due dates moved on, the first collection recorded,
    // FRST turned into RCUR and the leaving member's membership ended.
    void lauf()
    {
        const QString ordner = ziel(QStringLiteral("lauf"));
        const qint64 nummerVorher = zahl(QStringLiteral("SELECT Wert AS n FROM NummernKreise WHERE Schluessel = 'DTA'"));
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.lauf, nummerVorher + 1);
        QCOMPARE(e.gebucht, Faellige);
        QVERIFY(e.uebersprungen.isEmpty());

        QFile datei(QDir(ordner).filePath(QStringLiteral("DTAUS0")));
        QVERIFY(datei.exists());
        QCOMPARE(datei.size(), e.bytes);
        QCOMPARE(e.bytes, qint64(128 + 3 * 256 + 128));
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("DTAUS0")});

        Datenbank db = DatenbankOeffnen();
        Abfrage z(db, QStringLiteral("SELECT MitgliederID, Betrag, Verw1, Verw2, Aktiv, erledigt, ADatum, EDatum, "
                                     "Anwender FROM tblDaten "
                                     "WHERE DTAIndex = :prmLauf ORDER BY MitgliederID"));
        z.binde(QStringLiteral("prmLauf"), e.lauf);
        QList<qint64> cent;
        while (z.naechste()) {
            cent << z.betrag(QStringLiteral("Betrag")).cent();
            QCOMPARE(z.text(QStringLiteral("Verw2")), QStringLiteral("Beitrag bis: 30.04.2030"));
            QVERIFY(!z.janein(QStringLiteral("Aktiv")));
            QVERIFY(z.janein(QStringLiteral("erledigt")));
            QCOMPARE(z.text(QStringLiteral("ADatum")), QDate::currentDate().addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
            QCOMPARE(z.datum(QStringLiteral("EDatum")), QDate::currentDate());
            QCOMPARE(z.text(QStringLiteral("Anwender")), ModStart::AktuellerAnwender);
        }
        QCOMPARE(cent, (QList<qint64>{3500, 3000, 3000}));
        const QVariantMap archiv = zeile(QStringLiteral("SELECT * FROM DTA_Archiv WHERE DTAIndex = :prmLauf"),
                                         {{QStringLiteral("prmLauf"), e.lauf}});
        QCOMPARE(archiv.value(QStringLiteral("SummeBetraege")).toString(), QStringLiteral("0000000009500"));

        const QVariantMap erster = mitglied(1001);
        QCOMPARE(erster.value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        QCOMPARE(erster.value(QStringLiteral("SepaType")).toString(), QStringLiteral("RCUR"));
        QVERIFY(erster.value(QStringLiteral("ErstAbbuchungJN")).toBool());
        QCOMPARE(mitglied(1003).value(QStringLiteral("Verarbeitungsstatus")).toInt(), 200);
        QCOMPARE(mitglied(1002).value(QStringLiteral("Verarbeitungsstatus")).toInt(), 20);

        // Nothing is due in that month any more: a second run collects nobody.
        const QString vorher = stand();
        const Einzugslauf::Ergebnis zweiter = Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner));
        QVERIFY(!zweiter.erfolgreich);
        QCOMPARE(zweiter.uebersprungen, Faellige);
        QCOMPARE(stand(), vorher);
    }

    // The run hands its rows to the writer itself; its file is byte for byte
    // the one the writer makes from the run's payment rows through its work
    // tables, as a re-creation does: here with purpose lines giving one,
    // four and all seven extension parts (fillers before the 3rd and 7th),
    // for one month and for all months.
    void dateiWieAusDenZeilen_data()
    {
        QTest::addColumn<QString>("monat");
        QTest::addColumn<QString>("name");
        QTest::newRow("Januar") << QStringLiteral("1") << QStringLiteral("januar");
        QTest::newRow("alle Monate") << QStringLiteral("*") << QStringLiteral("alle-monate");
    }
    void dateiWieAusDenZeilen()
    {
        QFETCH(QString, monat);
        QFETCH(QString, name);
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = 'Zusatz eins', Erw2 = 'Zusatz zwei', "
                                  "Erw3 = 'Grüße aus Kassel' WHERE MitgliederID = 1001"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = 'a', Erw2 = 'b', Erw3 = 'c', Erw4 = 'd', "
                                  "Erw5 = 'e', Erw6 = 'f' WHERE MitgliederID = 1002"));
        Einzugsauswahl a = auswahl();
        a.monat = monat;
        const QString ordner = ziel(QStringLiteral("wie-aus-den-zeilen-") + name);
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(a, Faellige, optionen(ordner));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.bytes, qint64(128 + 256 + 384 + 512 + 128));

        const QString nochmal = ziel(QStringLiteral("wie-aus-den-zeilen-nochmal"));
        Datenbank db = DatenbankOeffnen();
        Transaktion t(db);
        asoDTAClass dta;
        DtaOptionen::WriterEinstellen(dta, optionen(nochmal));
        QVERIFY(dta.CreateDtaDTAUS(db, 0, 0, QStringLiteral("L"), qint32(e.lauf)));
        QCOMPARE(dta.WriteDtaDisk(db, {}, qint32(e.lauf), 1, QStringLiteral("L"), {}, {}, {}, {}, true, 1, nochmal),
                 e.bytes);
        t.rollback();
        QFile lauf(QDir(ordner).filePath(QStringLiteral("DTAUS0")));
        QFile wieder(QDir(nochmal).filePath(QStringLiteral("DTAUS0")));
        QVERIFY(lauf.open(QIODevice::ReadOnly) && wieder.open(QIODevice::ReadOnly));
        QCOMPARE(lauf.readAll(), wieder.readAll());
    }

    // A test run writes the file and leaves the database as it was.
    void testlauf()
    {
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("testlauf"));
        QVERIFY(Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner, true)).erfolgreich);
        QVERIFY(QFile::exists(QDir(ordner).filePath(QStringLiteral("DTAUS0"))));
        QCOMPARE(stand(), vorher);
    }

    // A marked member whose due date changed after the list was read (another
    // workstation collected it) is skipped and reported; the others go.
    void nichtMehrFaellig()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-04-30' WHERE MitgliederID = 1002"));
        const Einzugslauf::Ergebnis e =
            Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ziel(QStringLiteral("teil"))));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.gebucht, (QList<qint64>{1001, 1003}));
        QCOMPARE(e.uebersprungen, QList<qint64>{1002});
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = 1002")), 0);
        QVERIFY(Einzugslauf::UebersprungenText(e.uebersprungen).contains(QStringLiteral("1002")));
    }

    // A run that cannot write its file changes nothing and leaves no file.
    void fehlschlag()
    {
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("fehlt")) + QStringLiteral("/gibt-es-nicht");
        QVERIFY(!Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner)).erfolgreich);
        QCOMPARE(stand(), vorher);
        QVERIFY(!QFile::exists(QDir(ordner).filePath(QStringLiteral("DTAUS0"))));
        QVERIFY(QDir(ProgrammOrdner() + QStringLiteral("/Fibu")).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // The writer refuses a row after the due dates were advanced beside its
    // checks: the run changes nothing, leaves no file and says why.
    void zeileAbgelehnt()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET BLZ = '5205035' WHERE MitgliederID = 1002"));
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("abgelehnt"));
        QVERIFY(!Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner)).erfolgreich);
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());
        const QString meldungen = m_meldungen->texte().join(QLatin1Char('\n'));
        QVERIFY2(meldungen.contains(QStringLiteral("es sind Fehler in 1 Datensätzen aufgetreten.")), qPrintable(meldungen));
        // The message sends the user to the error table: the refused row
        // stands there although the run was rolled back.
        const QVariantMap fehler = zeile(QStringLiteral("SELECT Satz, Feld, FehlerBez FROM DTA_Fehlertabelle"));
        QCOMPARE(fehler.value(QStringLiteral("Satz")).toInt(), 2);
        QCOMPARE(fehler.value(QStringLiteral("Feld")).toString(), QStringLiteral("BLZ"));
        QCOMPARE(fehler.value(QStringLiteral("FehlerBez")).toString(), QStringLiteral("ungültige Länge der Blz"));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Fehlertabelle")), 1);
    }

    // Ten members at 8,333 € a month: each payment row holds 8,33, and the
    // file's sum, the archive's sums and the rows agree on 83,30.
    void betragAufCent()
    {
        QList<qint64> markiert;
        for (qint64 id = 6001; id <= 6010; ++id) {
            MitgliedKopieren(1002, id);
            markiert << id;
        }
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 83330, EinzugsID = 1, "
                                  "ErstAbbuchungJN = 1 WHERE MitgliederID BETWEEN 6001 AND 6010"));
        Einzugsauswahl a = auswahl();
        a.einzugsId = 1;
        const QString ordner = ziel(QStringLiteral("cent"));
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(a, markiert, optionen(ordner));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        Datenbank db = DatenbankOeffnen();
        Abfrage z(db, QStringLiteral("SELECT Betrag FROM tblDaten WHERE DTAIndex = :prmLauf"));
        z.binde(QStringLiteral("prmLauf"), e.lauf);
        Betrag summe;
        while (z.naechste()) {
            QCOMPARE(z.betrag(QStringLiteral("Betrag")).text(4), QStringLiteral("8,3300"));
            summe += z.betrag(QStringLiteral("Betrag"));
        }
        QCOMPARE(summe.text(4), QStringLiteral("83,3000"));
        QFile datei(QDir(ordner).filePath(QStringLiteral("DTAUS0")));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray e8 = datei.readAll().right(128).mid(64, 13);
        QCOMPARE(e8, QByteArray("0000000008330"));
        const QVariantMap archiv = zeile(QStringLiteral("SELECT SummeBetraege FROM DTA_Archiv WHERE DTAIndex = :prmLauf"),
                                         {{QStringLiteral("prmLauf"), e.lauf}});
        QCOMPARE(archiv.value(QStringLiteral("SummeBetraege")).toString(), QStringLiteral("0000000008330"));
    }

    // No box is shown while the run holds its transaction (the user may
    // leave it open while other workstations wait for the locks), and the
    // writer's report of the file comes when the file has its name.
    void meldungenNachDemLauf()
    {
        struct Zeitpunkte : Meldungsprotokoll
        {
            QString datei;
            QStringList gezeigt;
            void zeigen(Symbol symbol, const QString &text, const QString &titel) override
            {
                Meldungsprotokoll::zeigen(symbol, text, titel);
                gezeigt << QStringLiteral("%1 | Transaktion %2 | Datei %3")
                               .arg(text.section(QLatin1Char('\n'), 0, 0))
                               .arg(Datenbank::umgebungsMotor() ? QStringLiteral("offen") : QStringLiteral("beendet"))
                               .arg(QFile::exists(datei) ? QStringLiteral("da") : QStringLiteral("fehlt"));
            }
        } zeitpunkte;
        const QString ordner = ziel(QStringLiteral("meldungen"));
        zeitpunkte.datei = QDir(ordner).filePath(QStringLiteral("DTAUS0"));
        QVERIFY(Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner)).erfolgreich);
        QCOMPARE(zeitpunkte.gezeigt,
                 (QStringList{QStringLiteral("3 Datensätze wurden für Lastschrifteinzug vorbereitet, | Transaktion "
                                             "beendet | Datei da"),
                              QStringLiteral("Lastschrift-Datei wurde erfolgreich erstellt. | Transaktion beendet | "
                                             "Datei da")}));
    }

    // A run whose file cannot take its name once the run is committed (a
    // folder holds the name) is booked: the file lies whole under its
    // temporary name, the result names it, and the writer's report of a
    // file written under its name is not shown.
    void nameBelegt()
    {
        const QString ordner = ziel(QStringLiteral("belegt"));
        QVERIFY(QDir(ordner).mkdir(QStringLiteral("DTAUS0")));
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(auswahl(), Faellige, optionen(ordner));
        QVERIFY(!e.erfolgreich);
        QVERIFY(e.ohneDatei);
        QCOMPARE(e.vorlaeufig.size(), 1);
        QCOMPARE(QFileInfo(e.vorlaeufig.first()).size(), 128 + 3 * 256 + 128);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE DTAIndex = %1").arg(e.lauf)), 3);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        const QString meldungen = m_meldungen->texte().join(QLatin1Char('\n'));
        QVERIFY2(!meldungen.contains(QStringLiteral("erfolgreich")), qPrintable(meldungen));
        QVERIFY(Einzugslauf::GebuchtOhneDateiText(e).contains(QDir::toNativeSeparators(e.vorlaeufig.first())));
    }

    // Two workstations start runs over the same members at the same moment:
    // every member is collected once.
    void zweiLaeufeZugleich()
    {
        const tswDTAOpt a = optionen(ziel(QStringLiteral("gleichzeitig-a")));
        const tswDTAOpt b = optionen(ziel(QStringLiteral("gleichzeitig-b")));
        Einzugslauf::Ergebnis ea, eb;
        std::unique_ptr<QThread> ta(QThread::create([&] { ea = Einzugslauf::DtausUebergabe(auswahl(), Faellige, a); }));
        std::unique_ptr<QThread> tb(QThread::create([&] { eb = Einzugslauf::DtausUebergabe(auswahl(), Faellige, b); }));
        ta->start();
        tb->start();
        QVERIFY(ta->wait(60000));
        QVERIFY(tb->wait(60000));
        QCOMPARE(int(ea.erfolgreich) + int(eb.erfolgreich), 1);
        QCOMPARE(ea.gebucht.size() + eb.gebucht.size() - (ea.erfolgreich ? 0 : ea.gebucht.size())
                     - (eb.erfolgreich ? 0 : eb.gebucht.size()),
                 3);
        for (qint64 id : Faellige)
            QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = %1").arg(id)), 1);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
    }
};

QTEST_GUILESS_MAIN(TstEinzugslauf)
#include "tst_einzugslauf.moc"
