// The SEPA collection run on the three due members of Einzugsfaelle.h: what
// one run records and writes, the kinds of run, the sequence type of each
// member, a test run, members no longer due, failing runs, an execution date
// too early, a booked run whose document cannot take its name, two runs at
// once, and the execution dates the run window offers.
#include "Datenbank.h"
#include "DbFehler.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "SepaSchema.h"
#include "SepaVorgaben.h"
#include "TestUmgebung.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// The texts of every element with the local name `name`, in document order.
QStringList texte(const QByteArray &dokument, const QString &name)
{
    QStringList aus;
    QXmlStreamReader r(dokument);
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == name)
            aus << r.readElementText(QXmlStreamReader::IncludeChildElements);
    return aus;
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The payment rows of a run in transaction order, each as "column=value"
// for the columns asked for.
QStringList zahlungen(qint32 lauf, const QStringList &spalten)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM tblDaten WHERE DTAIndex = :prmLauf ORDER BY TransaktionsID"));
    a.binde(QStringLiteral("prmLauf"), lauf);
    QStringList zeilen;
    while (a.naechste()) {
        QStringList teile;
        for (const QString &s : spalten)
            teile << s + QLatin1Char('=')
                         + (s == QLatin1String("Betrag") ? a.betrag(s).text() : a.text(s));
        zeilen << teile.join(QLatin1Char(' '));
    }
    return zeilen;
}

} // namespace

class TstSepaLauf : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<Meldungsprotokoll> m_meldungen;

    static Einzugsauswahl auswahl(bool abbuchung = false) { return FaelligeAuswahl(abbuchung); }
    // The folder the run's document goes to; kept under build/testausgabe.
    static QString ziel(const QString &name) { return Testausgabe(QStringLiteral("sepalauf"), name); }
    static Einzugslauf::SepaAuftrag auftrag(const QString &ordner, SepaArt art = SepaArt::Lastschrift,
                                            bool testlauf = false)
    {
        Einzugslauf::SepaAuftrag a;
        a.kopf.art = art;
        a.kopf.initiator = QStringLiteral("Gewerkschaft Öffentliche Dienste");
        a.kopf.kontoinhaber = QStringLiteral("Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen");
        a.kopf.iban = QStringLiteral("DE64520503531000484531");
        a.kopf.bic = QStringLiteral("HELADEF1KAS");
        a.kopf.sammlerReferenz = QStringLiteral("ID-0001");
        a.kopf.ausfuehrung = QDate(2030, 1, 7);
        a.kopf.glaeubigerId = QStringLiteral("DE98ZZZ09999999999");
        a.ordner = ordner;
        a.ausfuehrungText = QStringLiteral("07.01.2030");
        a.bankname = QStringLiteral("Kasseler Sparkasse");
        a.testlauf = testlauf;
        return a;
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_meldungen = std::make_unique<Meldungsprotokoll>();
        FaelligeVorbereiten();
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET SepaZweck = 'Beitrag Müller' WHERE MitgliederID = 1001"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET SepaZweck = '' WHERE MitgliederID IN (1002, 1003)"));
    }
    void cleanup()
    {
        m_meldungen.reset();
        m_umgebung.reset();
    }

    // Two marked members at 10,00 a month, interval 3, the first on his
    // first collection with a processing fee of 5,00: rows of 35,00 and
    // 30,00, the archive row with the sums, a valid document, the due dates
    // moved on; the unmarked member stays due.
    void lauf()
    {
        const QString ordner = ziel(QStringLiteral("lauf"));
        const qint64 nummerVorher = zahl(QStringLiteral("SELECT Wert AS n FROM NummernKreise WHERE Schluessel = 'DTA'"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Bankname = 'Bank für Sozialwirtschaft' WHERE MitgliederID = 1001"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Bankname = '' WHERE MitgliederID = 1002"));
        const QList<qint64> markiert{1001, 1002};
        Einzugslauf::SepaAuftrag a = auftrag(ordner);
        a.kopf.erstellt = QDateTime(QDate(2030, 1, 2), QTime(9, 41, 5));
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), markiert, a);
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.lauf, nummerVorher + 1);
        QCOMPARE(e.gebucht, markiert);
        QCOMPARE(e.datei, QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML")));

        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("TransaktionsID"), QStringLiteral("MitgliederID"),
                                    QStringLiteral("Art"), QStringLiteral("Betrag"), QStringLiteral("SepaZweck"),
                                    QStringLiteral("ADatum"), QStringLiteral("Empfaenger"), QStringLiteral("Bank"),
                                    QStringLiteral("Anwender")}),
                 (QStringList{QStringLiteral("TransaktionsID=0001 MitgliederID=1001 Art=L Betrag=35,00 "
                                             "SepaZweck=Beitrag MUEller ADatum=07.01.2030 Empfaenger=MUEller Stefan "
                                             "Bank=Bank fUEr Sozialwirtschaft Anwender=Tester"),
                              QStringLiteral("TransaktionsID=0002 MitgliederID=1002 Art=L Betrag=30,00 "
                                             "SepaZweck=Mitglieds-Nr: 1002 ADatum=07.01.2030 "
                                             "Empfaenger=Schmidt Sabine Bank= Anwender=Tester")}));

        Datenbank db = DatenbankOeffnen();
        Abfrage archiv(db, QStringLiteral("SELECT * FROM DTA_Archiv WHERE DTAIndex = :prmLauf"));
        archiv.binde(QStringLiteral("prmLauf"), e.lauf);
        QVERIFY(archiv.naechste());
        QCOMPARE(archiv.text(QStringLiteral("Art")), QStringLiteral("L"));
        QVERIFY(archiv.janein(QStringLiteral("SEPAJN")));
        QCOMPARE(archiv.zahl(QStringLiteral("AnzahlDatensaetze")), 2);
        QCOMPARE(archiv.text(QStringLiteral("SummeBetraege")), QStringLiteral("0000000006500"));
        QCOMPARE(archiv.betrag(QStringLiteral("Kontrollsumme")).text(2, true), QStringLiteral("65,00"));
        QCOMPARE(archiv.text(QStringLiteral("SummeKontonummern")), QString(17, QLatin1Char('0')));
        QCOMPARE(archiv.text(QStringLiteral("DiskDatum")), QStringLiteral("020130"));
        QCOMPARE(archiv.text(QStringLiteral("Ausfuehrungsdatum")), QStringLiteral("07012030"));
        QCOMPARE(archiv.text(QStringLiteral("NachrichtenID")), QStringLiteral("ID-300102-0941"));
        QCOMPARE(archiv.text(QStringLiteral("SepaID")), QStringLiteral("DE98ZZZ09999999999"));
        QCOMPARE(archiv.text(QStringLiteral("DateiName")), QDir::toNativeSeparators(e.datei));

        const QByteArray xml = lesen(e.datei);
        SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
        QCOMPARE(texte(xml, QStringLiteral("MsgId")), QStringList{QStringLiteral("ID-300102-0941")});
        // 1001's first collection in its FRST block, 1002 in the RCUR block.
        QCOMPARE(texte(xml, QStringLiteral("NbOfTxs")),
                 (QStringList{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")}));
        QCOMPARE(texte(xml, QStringLiteral("CtrlSum")),
                 (QStringList{QStringLiteral("65.00"), QStringLiteral("35.00"), QStringLiteral("30.00")}));
        QCOMPARE(texte(xml, QStringLiteral("EndToEndId")), (QStringList{QStringLiteral("0001"), QStringLiteral("0002")}));
        QCOMPARE(texte(xml, QStringLiteral("Ustrd")),
                 (QStringList{QStringLiteral("Beitrag MUEller"), QStringLiteral("Mitglieder-Nr: 1002")}));
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("SEPA-LST.XML")});

        QCOMPARE(mitglied(1001).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        QCOMPARE(mitglied(1001).value(QStringLiteral("SepaType")).toString(), QStringLiteral("RCUR"));
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        QCOMPARE(mitglied(1003).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 1, 31));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE Aktiv = 1")), 0);
    }

    // A run over more members than one statement writes rows for: every
    // member gets its row, numbered in the order marked, and the document
    // carries them all.
    void vieleMitglieder()
    {
        QList<qint64> markiert;
        for (qint64 id = 5100; id > 5000; --id) {
            MitgliedKopieren(1002, id);
            markiert << id;
        }
        markiert << 1001;
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), markiert, auftrag(ziel(QStringLiteral("viele"))));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.gebucht, markiert);
        QStringList erwartet;
        for (qsizetype i = 0; i < markiert.size(); ++i)
            erwartet << QStringLiteral("TransaktionsID=%1 MitgliederID=%2")
                            .arg(QString::number(i + 1).rightJustified(4, QLatin1Char('0')))
                            .arg(markiert.at(i));
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("TransaktionsID"), QStringLiteral("MitgliederID")}), erwartet);
        const QByteArray xml = lesen(e.datei);
        SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
        QCOMPARE(texte(xml, QStringLiteral("NbOfTxs")).value(0), QStringLiteral("101"));
        QCOMPARE(mitglied(5001).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
    }

    // The kind code follows the debit-order flag first, then the document.
    void arten_data()
    {
        QTest::addColumn<bool>("abbuchung");
        QTest::addColumn<int>("dokument");
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("datei");
        QTest::addRow("Lastschrift") << false << int(SepaArt::Lastschrift) << "L" << "SEPA-LST.XML";
        QTest::addRow("Überweisung") << false << int(SepaArt::Ueberweisung) << "G" << "SEPA-UEB.XML";
        QTest::addRow("Abbuchung") << true << int(SepaArt::Lastschrift) << "A" << "SEPA-LST.XML";
        QTest::addRow("Abbuchung, Überweisung") << true << int(SepaArt::Ueberweisung) << "A" << "SEPA-UEB.XML";
    }
    void arten()
    {
        QFETCH(bool, abbuchung);
        QFETCH(int, dokument);
        QFETCH(QString, art);
        QFETCH(QString, datei);
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET AbbuchungJN = :prmJN WHERE MitgliederID IN (1001, 1002, 1003)"),
                   {{QStringLiteral("prmJN"), abbuchung}});
        const QString ordner = ziel(QStringLiteral("art-") + art + QString::number(dokument));
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(auswahl(abbuchung), Faellige, auftrag(ordner, SepaArt(dokument)));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{datei});
        SepaSchemaPruefen(lesen(e.datei), SepaArt(dokument), SEPAFormatEinstellung());
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("Art")}), QStringList(3, QStringLiteral("Art=") + art));
        QCOMPARE(zeile(QStringLiteral("SELECT Art FROM DTA_Archiv WHERE DTAIndex = :prmLauf"),
                       {{QStringLiteral("prmLauf"), e.lauf}})
                     .value(QStringLiteral("Art"))
                     .toString(),
                 art);
        // The due-date advance found the rows of that kind.
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
    }

    // A test run writes its document and leaves the database as it was.
    void testlauf()
    {
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("testlauf"));
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ordner, SepaArt::Lastschrift, true));
        QVERIFY(e.erfolgreich);
        SepaSchemaPruefen(lesen(QDir(ordner).filePath(QStringLiteral("SEPA-LST.XML"))), SepaArt::Lastschrift,
                          SEPAFormatEinstellung());
        QCOMPARE(stand(), vorher);
    }

    // A marked member no longer due is skipped and reported; the others are
    // numbered without a gap.
    void nichtMehrFaellig()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-04-30' WHERE MitgliederID = 1001"));
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ziel(QStringLiteral("teil"))));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.gebucht, (QList<qint64>{1002, 1003}));
        QCOMPARE(e.uebersprungen, QList<qint64>{1001});
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("TransaktionsID"), QStringLiteral("MitgliederID")}),
                 (QStringList{QStringLiteral("TransaktionsID=0001 MitgliederID=1002"),
                              QStringLiteral("TransaktionsID=0002 MitgliederID=1003")}));
    }

    // The candidates as the window's list read them go to the run: a member
    // whose row changed since then is collected with the row's values, one
    // no longer due is skipped, an unchanged one is taken as listed.
    void geaendertSeitDerListe()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Kontoinhaber = 'Hans Gleich' WHERE MitgliederID = 1003"));
        QList<Kandidat> liste;
        {
            Datenbank db = DatenbankOeffnen();
            for (const Kandidat &k : KandidatenLesen(db, auswahl()))
                if (Faellige.contains(k.mitgliederId))
                    liste.append(k);
        }
        QCOMPARE(liste.size(), Faellige.size());
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-04-30' WHERE MitgliederID = 1001"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET IBAN = 'DE89370400440532013000', "
                                  "Kontoinhaber = 'Erika Neu' WHERE MitgliederID = 1002"));
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(auswahl(), liste, auftrag(ziel(QStringLiteral("geaendert"))));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.gebucht, (QList<qint64>{1002, 1003}));
        QCOMPARE(e.uebersprungen, QList<qint64>{1001});
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("MitgliederID"), QStringLiteral("IBAN"), QStringLiteral("Empfaenger")}),
                 (QStringList{QStringLiteral("MitgliederID=1002 IBAN=DE89370400440532013000 Empfaenger=Erika Neu"),
                              QStringLiteral("MitgliederID=1003 IBAN=%1 Empfaenger=Hans Gleich")
                                  .arg(liste.at(Faellige.indexOf(1003)).iban)}));
    }

    // One run over members whose due dates lie one interval apart, as a
    // choice of all months (or all years) lists them: each member moves on
    // once, by its interval, from the due date it was collected for, as its
    // payment row says.
    void mehrereFaelligkeiten_data()
    {
        QTest::addColumn<int>("einzugsId");
        QTest::addColumn<int>("monate");
        QTest::addColumn<bool>("dtaus");
        QTest::addRow("monatlich") << 1 << 1 << false;
        QTest::addRow("vierteljährlich") << 2 << 3 << false;
        QTest::addRow("jährlich") << 4 << 12 << false;
        QTest::addRow("monatlich, DTAUS") << 1 << 1 << true;
        QTest::addRow("vierteljährlich, DTAUS") << 2 << 3 << true;
    }
    void mehrereFaelligkeiten()
    {
        QFETCH(int, einzugsId);
        QFETCH(int, monate);
        QFETCH(bool, dtaus);
        const QList<qint64> mitglieder{1001, 1002, 1003, 1004, 1005};
        const QList<QDate> faellig{QDate(2027, 1, 1), QDate(2027, 2, 1), QDate(2027, 3, 1), QDate(2027, 4, 1),
                                   QDate(2028, 1, 1)};
        for (qsizetype i = 0; i < mitglieder.size(); ++i)
            ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :prmFaellig, "
                                      "EinzugsID = :prmEinzug, Mitgliedsbetrag = 100000, AbbuchungJN = 0, "
                                      "Austrittsdatum = NULL, Verarbeitungsstatus = 20 WHERE MitgliederID = :prmID"),
                       {{QStringLiteral("prmFaellig"), faellig.at(i)},
                        {QStringLiteral("prmEinzug"), einzugsId},
                        {QStringLiteral("prmID"), mitglieder.at(i)}});
        Einzugsauswahl a = auswahl();
        a.einzugsId = einzugsId;
        a.monat = QStringLiteral("*");
        // The DTAUS file wants one year; a SEPA run takes all years.
        a.jahr = dtaus ? QStringLiteral("2027") : QStringLiteral("*");
        const QList<qint64> markiert = dtaus ? mitglieder.mid(0, 4) : mitglieder;
        const QString ordner = ziel(QStringLiteral("faelligkeiten-%1-%2").arg(monate).arg(dtaus));
        const Einzugslauf::Ergebnis e = dtaus
                                            ? Einzugslauf::DtausUebergabe(a, Gelistete(a, markiert), DtausOptionen(ordner))
                                            : Einzugslauf::SepaUebergabe(a, Gelistete(a, markiert), auftrag(ordner));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.gebucht, markiert);
        for (qsizetype i = 0; i < markiert.size(); ++i) {
            const QDate neu = faellig.at(i).addMonths(monate);
            QCOMPARE(mitglied(markiert.at(i)).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), neu);
            QCOMPARE(zeile(QStringLiteral("SELECT NaechsteFaelligkeit FROM tblDaten WHERE DTAIndex = :prmLauf "
                                          "AND MitgliederID = :prmID"),
                           {{QStringLiteral("prmLauf"), e.lauf}, {QStringLiteral("prmID"), markiert.at(i)}})
                         .value(QStringLiteral("NaechsteFaelligkeit"))
                         .toDate(),
                     neu);
        }
    }

    // Two workstations list all months: the first collects the members, the
    // second runs on the list it read before that run ended. The members'
    // due dates have moved on but still fit the choice: the second run skips
    // and reports each of them and debits nobody again.
    void listeVorDemLaufGelesen_data()
    {
        QTest::addColumn<bool>("dtaus");
        QTest::addRow("SEPA") << false;
        QTest::addRow("DTAUS") << true;
    }
    void listeVorDemLaufGelesen()
    {
        QFETCH(bool, dtaus);
        Einzugsauswahl a = auswahl();
        a.monat = QStringLiteral("*");
        a.jahr = dtaus ? QStringLiteral("2030") : QStringLiteral("*");
        const QList<Kandidat> erste = Gelistete(a, Faellige);
        const QList<Kandidat> zweite = Gelistete(a, Faellige);
        QCOMPARE(zweite.size(), Faellige.size());
        const auto lauf = [&](const QList<Kandidat> &liste, const QString &name) {
            const QString ordner = ziel(name + (dtaus ? QStringLiteral("-dtaus") : QString()));
            return dtaus ? Einzugslauf::DtausUebergabe(a, liste, DtausOptionen(ordner))
                         : Einzugslauf::SepaUebergabe(a, liste, auftrag(ordner));
        };
        const Einzugslauf::Ergebnis e1 = lauf(erste, QStringLiteral("vorher-erste"));
        QVERIFY2(e1.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e1.gebucht, Faellige);
        const Einzugslauf::Ergebnis e2 = lauf(zweite, QStringLiteral("vorher-zweite"));
        QVERIFY(!e2.erfolgreich);
        QVERIFY(e2.gebucht.isEmpty());
        QCOMPARE(e2.uebersprungen, Faellige);
        for (qint64 id : Faellige)
            QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = %1").arg(id)), 1);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
    }

    // A debit the bank returned is no collection: the fee can be collected
    // again for that due date. A member collected for it and not returned is
    // skipped and reported by the run, and the database itself refuses a
    // second payment row for the same member, due date and kind.
    void zurueckgebuchtUndDoppelt()
    {
        const Einzugslauf::Ergebnis erste =
            Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ziel(QStringLiteral("rueck-erste"))));
        QVERIFY(erste.erfolgreich);
        ausfuehren(QStringLiteral("UPDATE tblDaten SET RueckbuchungJN = 1 WHERE MitgliederID = 1002"));
        // The office sets both due dates back to collect them again.
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-01-31' "
                                  "WHERE MitgliederID IN (1001, 1002)"));
        const Einzugslauf::Ergebnis zweite = Einzugslauf::SepaUebergabe(
            auswahl(), QList<qint64>{1001, 1002}, auftrag(ziel(QStringLiteral("rueck-zweite"))));
        QVERIFY2(zweite.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(zweite.gebucht, QList<qint64>{1002});
        QCOMPARE(zweite.uebersprungen, QList<qint64>{1001});
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = 1001")), 1);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = 1002")), 2);
        QCOMPARE(mitglied(1001).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 1, 31));
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));

        const QString zeileSql = QStringLiteral(
            "INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, NaechsteFaelligkeit, RueckbuchungJN) "
            "VALUES (999, :prmArt, 1001, '2030-04-30', :prmZurueck)");
        int fehler = 0;
        try {
            ausfuehren(zeileSql, {{QStringLiteral("prmArt"), QStringLiteral("L")}, {QStringLiteral("prmZurueck"), 0}});
        } catch (const DbFehler &f) {
            fehler = f.nummer();
        }
        QCOMPARE(fehler, Fehlernummer::DoppelterSchluessel);
        // Returned, or of another kind: accepted.
        ausfuehren(zeileSql, {{QStringLiteral("prmArt"), QStringLiteral("L")}, {QStringLiteral("prmZurueck"), 1}});
        ausfuehren(zeileSql, {{QStringLiteral("prmArt"), QStringLiteral("G")}, {QStringLiteral("prmZurueck"), 0}});
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = 1001")), 3);
    }

    // Ten members at 8,333 € a month: each amount is rounded to whole cents
    // once, when its payment row is written, and the rows, the document, the
    // archive and the cover sheet carry 8,33 each and 83,30 together.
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
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(a, Gelistete(a, markiert), auftrag(ziel(QStringLiteral("cent"))));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("Betrag")}), QStringList(10, QStringLiteral("Betrag=8,33")));
        const QByteArray xml = lesen(e.datei);
        QCOMPARE(texte(xml, QStringLiteral("CtrlSum")), (QStringList{QStringLiteral("83.30"), QStringLiteral("83.30")}));
        QCOMPARE(texte(xml, QStringLiteral("InstdAmt")), QStringList(10, QStringLiteral("8.33")));

        Datenbank db = DatenbankOeffnen();
        Abfrage archiv(db, QStringLiteral("SELECT SummeBetraege, Kontrollsumme FROM DTA_Archiv WHERE DTAIndex = :prmLauf"));
        archiv.binde(QStringLiteral("prmLauf"), e.lauf);
        QVERIFY(archiv.naechste());
        QCOMPARE(archiv.text(QStringLiteral("SummeBetraege")), QStringLiteral("0000000008330"));
        QCOMPARE(archiv.betrag(QStringLiteral("Kontrollsumme")).text(), QStringLiteral("83,30"));

        Abfrage zettel = Abfrage::gespeichert(db, QStringLiteral("qryrptSEPABegleitzettel"));
        zettel.binde(QStringLiteral("prmDTAIndex"), e.lauf);
        Betrag summe;
        int zeilen = 0;
        while (zettel.naechste()) {
            QCOMPARE(zettel.betrag(QStringLiteral("Kontrollsumme")).text(), QStringLiteral("83,30"));
            summe += zettel.betrag(QStringLiteral("Einzugsbetrag"));
            ++zeilen;
        }
        QCOMPARE(zeilen, 10);
        QCOMPARE(summe.text(), QStringLiteral("83,30"));
    }

    // A member recorded but never collected (state "Erfasst", no collection
    // date yet, first debit FRST), collected with two members of the same
    // interval due a month before it, in a choice of all months: it moves on
    // like them, its first collection counts as made and it turns RCUR. A
    // member without due date, which such a choice lists too, is skipped and
    // reported before anything is written: the run could not move it on.
    void erfasstUndOhneFaelligkeit()
    {
        MitgliedKopieren(1002, 1099);
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET EinzugsID = 1, NaechsteFaelligkeit = '2026-11-01' "
                                  "WHERE MitgliederID IN (1001, 1002, 1099)"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET EinzugsID = 1, NaechsteFaelligkeit = '2026-12-01', "
                                  "Einzugsdatum = NULL, ErstAbbuchungJN = 0, SepaType = 'FRST', "
                                  "Austrittsdatum = NULL, Verarbeitungsstatus = 10 WHERE MitgliederID = 1003"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = NULL WHERE MitgliederID = 1099"));
        Einzugsauswahl a = auswahl();
        a.einzugsId = 1;
        a.monat = QStringLiteral("*");
        a.jahr = QStringLiteral("*");
        const QList<Kandidat> liste = Gelistete(a, {1001, 1002, 1003, 1099});
        QCOMPARE(liste.size(), 4);
        QVERIFY(!liste.at(2).einzugsdatum.isValid());
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(a, liste, auftrag(ziel(QStringLiteral("erfasst"))));
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(e.gebucht, (QList<qint64>{1001, 1002, 1003}));
        QCOMPARE(e.uebersprungen, QList<qint64>{1099});
        const QVariantMap erfasst = mitglied(1003);
        QCOMPARE(erfasst.value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2027, 1, 1));
        QCOMPARE(erfasst.value(QStringLiteral("Einzugsdatum")).toDate(), QDate(2027, 1, 1));
        QVERIFY(erfasst.value(QStringLiteral("ErstAbbuchungJN")).toBool());
        QCOMPARE(erfasst.value(QStringLiteral("SepaType")).toString(), QStringLiteral("RCUR"));
        for (qint64 id : {1001, 1002})
            QCOMPARE(mitglied(id).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2026, 12, 1));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = 1099")), 0);
        QVERIFY(!mitglied(1099).value(QStringLiteral("NaechsteFaelligkeit")).toDate().isValid());
    }

    // The window's list may be sorted by another column and a member may
    // come twice: the run collects in the order marked, each member once,
    // and reports the second mark as not collected.
    void andereReihenfolge()
    {
        QList<Kandidat> liste;
        {
            Datenbank db = DatenbankOeffnen();
            for (const Kandidat &k : KandidatenLesen(db, auswahl()))
                if (Faellige.contains(k.mitgliederId))
                    liste.prepend(k);
        }
        liste.append(liste.first());
        const Einzugslauf::Ergebnis e =
            Einzugslauf::SepaUebergabe(auswahl(), liste, auftrag(ziel(QStringLiteral("reihenfolge"))));
        QVERIFY(e.erfolgreich);
        QCOMPARE(e.gebucht, (QList<qint64>{1003, 1002, 1001}));
        QCOMPARE(e.uebersprungen, QList<qint64>{1003});
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("TransaktionsID"), QStringLiteral("MitgliederID")}),
                 (QStringList{QStringLiteral("TransaktionsID=0001 MitgliederID=1003"),
                              QStringLiteral("TransaktionsID=0002 MitgliederID=1002"),
                              QStringLiteral("TransaktionsID=0003 MitgliederID=1001")}));
    }

    // Candidates read one after the other share texts they have alike; each
    // still holds its own row's values, NULL kept apart from empty, and the
    // payment rows of a DTAUS run, which carry the extensions, keep them so.
    void erweiterungenJeMitglied()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = '', Erw2 = '', Erw3 = '', Erw4 = '', Erw5 = '', "
                                  "Erw6 = '' WHERE MitgliederID IN (1001, 1002, 1003)"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = NULL WHERE MitgliederID = 1002"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw2 = 'Zusatz' WHERE MitgliederID = 1003"));
        Datenbank db = DatenbankOeffnen();
        QHash<qint64, QStringList> erw;
        for (const Kandidat &k : KandidatenLesen(db, auswahl()))
            erw.insert(k.mitgliederId, k.erw);
        const QStringList leer(6, QStringLiteral(""));
        QCOMPARE(erw.value(1001), leer);
        QVERIFY(!erw.value(1001).at(0).isNull());
        QVERIFY(erw.value(1002).at(0).isNull());
        QCOMPARE(erw.value(1003).at(1), QStringLiteral("Zusatz"));
        QVERIFY(erw.value(1003).at(0).isEmpty() && !erw.value(1003).at(0).isNull());

        // An extension that became empty or NULL after the list was read is
        // taken as the row now holds it.
        QList<Kandidat> liste;
        for (const Kandidat &k : KandidatenLesen(db, auswahl()))
            if (Faellige.contains(k.mitgliederId))
                liste.append(k);
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = '' WHERE MitgliederID = 1002"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Erw1 = NULL WHERE MitgliederID = 1001"));
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(
            auswahl(), liste, DtausOptionen(ziel(QStringLiteral("erweiterungen"))));
        QVERIFY(e.erfolgreich);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE Erw1 IS NULL AND MitgliederID = 1001 "
                                     "AND DTAIndex = %1").arg(e.lauf)),
                 1);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE Erw1 = '' AND MitgliederID IN "
                                     "(1002, 1003) AND DTAIndex = %1").arg(e.lauf)),
                 2);
    }

    // A run that fails leaves neither rows nor a document: the folder is
    // missing, or a member's IBAN cannot go into the document (found only
    // after the rows were written); both are logged. Without any candidate
    // the run refuses with its message.
    void fehlschlag_data()
    {
        QTest::addColumn<QString>("vorbereitung");
        QTest::addColumn<bool>("ordnerFehlt");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("log");
        const QString dokumentLog = QStringLiteral("Fehler bei Erstellen der Fibu (SEPA-Datei)|FibuUebergabeSEPA");
        QTest::addRow("Ordner fehlt") << QString() << true << QString() << dokumentLog;
        QTest::addRow("IBAN ungültig") << "UPDATE Mitgliederstamm SET IBAN = 'DE00' WHERE MitgliederID = 1002" << false
                                       << QString() << dokumentLog;
        QTest::addRow("keine Kandidaten")
            << "UPDATE Mitgliederstamm SET EinzugsID = 1 WHERE MitgliederID IN (1001, 1002, 1003)" << false
            << "Bitte Datenbank überprüfen, es wurde ein Fehler festgestellt!" << QString();
    }
    void fehlschlag()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(bool, ordnerFehlt);
        QFETCH(QString, meldung);
        QFETCH(QString, log);
        if (!vorbereitung.isEmpty())
            ausfuehren(vorbereitung);
        const QString vorher = stand();
        const qint64 letzterLog = zahl(QStringLiteral("SELECT COALESCE(MAX(LogbuchID), 0) AS n FROM Logbuch"));
        const QString eltern = ziel(QStringLiteral("fehlschlag"));
        const QString ordner = ordnerFehlt ? eltern + QStringLiteral("/gibt-es-nicht") : eltern;
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ordner));
        QVERIFY(!e.erfolgreich);
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(eltern).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(m_meldungen->texte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
        Datenbank db = DatenbankOeffnen();
        Abfrage neu(db, QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch WHERE LogbuchID > :prmID"));
        neu.binde(QStringLiteral("prmID"), letzterLog);
        QStringList eintraege;
        while (neu.naechste())
            eintraege << neu.text(QStringLiteral("Beschreibung")) + QLatin1Char('|')
                             + neu.text(QStringLiteral("Funktionsname"));
        QCOMPARE(eintraege, log.isEmpty() ? QStringList() : QStringList{log});
    }

    // The sequence type a member is collected with.
    void sequenztyp_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<bool>("erstAbbuchung");
        QTest::addColumn<QString>("vorgabe");
        QTest::addColumn<QString>("typ");
        QTest::addRow("eigener Typ") << "RCUR" << true << "FRST" << "RCUR";
        QTest::addRow("klein, mit Blanks") << " fnal " << true << "RCUR" << "FNAL";
        QTest::addRow("keiner: die Wahl des Fensters") << "" << true << "OOFF" << "OOFF";
        QTest::addRow("ungültig: die Wahl des Fensters") << "XYZ" << true << "RCUR" << "RCUR";
        // Never collected before: a first debit whatever the row says ...
        QTest::addRow("erstmals, RCUR gespeichert") << "RCUR" << false << "RCUR" << "FRST";
        QTest::addRow("erstmals, keiner") << "" << false << "RCUR" << "FRST";
        // ... but a one-off mandate is collected once as what it is.
        QTest::addRow("erstmals, einmalig") << "OOFF" << false << "RCUR" << "OOFF";
    }
    void sequenztyp()
    {
        QFETCH(QString, gespeichert);
        QFETCH(bool, erstAbbuchung);
        QFETCH(QString, vorgabe);
        QFETCH(QString, typ);
        QCOMPARE(SepaVorgaben::Sequenztyp(gespeichert, erstAbbuchung, vorgabe), typ);
    }

    // Each member goes into the payment block of its own sequence type: 1001
    // (never collected) FRST, 1002 its RCUR, 1003 without one the window's
    // choice FNAL. The payment rows keep the type, so the document written
    // again from the archive, after the advance has made 1001 RCUR, has the
    // same blocks with the same payments.
    void sequenztypenJeMitglied()
    {
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET SepaType = NULL WHERE MitgliederID = 1003"));
        Einzugslauf::SepaAuftrag a = auftrag(ziel(QStringLiteral("sequenz")));
        a.kopf.sequenz = QStringLiteral("FNAL");
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), Faellige, a);
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n'))));
        QCOMPARE(zahlungen(e.lauf, {QStringLiteral("MitgliederID"), QStringLiteral("SepaType")}),
                 (QStringList{QStringLiteral("MitgliederID=1001 SepaType=FRST"),
                              QStringLiteral("MitgliederID=1002 SepaType=RCUR"),
                              QStringLiteral("MitgliederID=1003 SepaType=FNAL")}));
        const auto bloecke = [](const QByteArray &xml) {
            return QStringList{texte(xml, QStringLiteral("SeqTp")).join(QLatin1Char(' ')),
                               texte(xml, QStringLiteral("NbOfTxs")).join(QLatin1Char(' ')),
                               texte(xml, QStringLiteral("CtrlSum")).join(QLatin1Char(' ')),
                               texte(xml, QStringLiteral("EndToEndId")).join(QLatin1Char(' '))};
        };
        const QByteArray xml = lesen(e.datei);
        SepaSchemaPruefen(xml, SepaArt::Lastschrift, SEPAFormatEinstellung());
        const QStringList erwartet{QStringLiteral("FRST RCUR FNAL"), QStringLiteral("3 1 1 1"),
                                   QStringLiteral("95.00 35.00 30.00 30.00"), QStringLiteral("0001 0002 0003")};
        QCOMPARE(bloecke(xml), erwartet);
        QCOMPARE(mitglied(1001).value(QStringLiteral("SepaType")).toString(), QStringLiteral("RCUR"));

        const QString ordner = ziel(QStringLiteral("sequenz-erneut"));
        SepaKopf k = a.kopf;
        k.sequenz = QStringLiteral("RCUR");   // the window's choice now
        k.erstellt = QDateTime::currentDateTime();
        k.ausfuehrung = SepaVorgaben::Ausfuehrungstermin(QStringLiteral("CORE"), QDate::currentDate());
        QString grund;
        Datenbank db = DatenbankOeffnen();
        QVERIFY2(SEPAErneutErstellen(db, e.lauf, ordner, k, &grund), qPrintable(grund));
        const QByteArray erneut = lesen(clsSEPA::Zielpfad(ordner, SepaArt::Lastschrift));
        SepaSchemaPruefen(erneut, SepaArt::Lastschrift, SEPAFormatEinstellung());
        QCOMPARE(bloecke(erneut), erwartet);
    }

    // An execution date before the next TARGET2 business day after the day
    // the run is made is refused before anything is written, with the
    // earliest date in the message; that date itself is taken.
    void zuFrueh_data()
    {
        QTest::addColumn<QDate>("termin");
        QTest::addColumn<QString>("meldung");
        // Made on Thursday 25 March 2027: Good Friday, the weekend and
        // Easter Monday follow.
        QTest::addRow("Ostermontag") << QDate(2027, 3, 29)
                                     << QStringLiteral("Der Ausführungstermin 29.03.2027 ist zu früh: Die Bank führt "
                                                       "den Auftrag frühestens am nächsten TARGET2-Geschäftstag aus.\n"
                                                       "Frühestens möglich ist der 30.03.2027.");
        QTest::addRow("am Tag des Laufs") << QDate(2027, 3, 25)
                                          << QStringLiteral("Der Ausführungstermin 25.03.2027 ist zu früh: Die Bank "
                                                            "führt den Auftrag frühestens am nächsten "
                                                            "TARGET2-Geschäftstag aus.\nFrühestens möglich ist der "
                                                            "30.03.2027.");
        QTest::addRow("frühester Tag") << QDate(2027, 3, 30) << QString();
    }
    void zuFrueh()
    {
        QFETCH(QDate, termin);
        QFETCH(QString, meldung);
        const QString vorher = stand();
        const QString ordner = ziel(QStringLiteral("frueh"));
        Einzugslauf::SepaAuftrag a = auftrag(ordner);
        a.kopf.erstellt = QDateTime(QDate(2027, 3, 25), QTime(10, 0));
        a.kopf.ausfuehrung = termin;
        a.ausfuehrungText = termin.toString(QStringLiteral("dd.MM.yyyy"));
        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), Faellige, a);
        QCOMPARE(e.erfolgreich, meldung.isEmpty());
        if (meldung.isEmpty())
            return;
        QCOMPARE(m_meldungen->texte(), QStringList{meldung});
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    // A run whose document cannot take its name once the run is committed
    // (here a folder holds the name) is booked: it says so, names where the
    // document lies and sends the user to the archive, instead of reporting
    // a failure of a run that took place; the document lying there is whole,
    // and the archive writes it again. A test run in the same place leaves
    // nothing behind.
    void nameBelegt()
    {
        const QString ordner = ziel(QStringLiteral("belegt"));
        QVERIFY(QDir(ordner).mkdir(QStringLiteral("SEPA-LST.XML")));
        const QString vorher = stand();
        const Einzugslauf::Ergebnis test =
            Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ordner, SepaArt::Lastschrift, true));
        QVERIFY(!test.erfolgreich && !test.ohneDatei);
        QCOMPARE(stand(), vorher);
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList());

        const Einzugslauf::Ergebnis e = Einzugslauf::SepaUebergabe(auswahl(), Faellige, auftrag(ordner));
        QVERIFY(!e.erfolgreich);
        QVERIFY(e.ohneDatei);
        QCOMPARE(e.gebucht, Faellige);
        QCOMPARE(e.vorlaeufig.size(), 1);
        SepaSchemaPruefen(lesen(e.vorlaeufig.first()), SepaArt::Lastschrift, SEPAFormatEinstellung());
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE DTAIndex = %1").arg(e.lauf)), 3);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Archiv WHERE DTAIndex = %1").arg(e.lauf)), 1);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
        const QString text = Einzugslauf::GebuchtOhneDateiText(e);
        QVERIFY2(text.startsWith(QStringLiteral("Der Lauf %1 ist gebucht").arg(e.lauf)), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(e.vorlaeufig.first())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Diskette erneut erstellen")), qPrintable(text));

        const QString neu = ziel(QStringLiteral("belegt-erneut"));
        SepaKopf k = auftrag(neu).kopf;
        k.erstellt = QDateTime::currentDateTime();
        k.ausfuehrung = SepaVorgaben::Ausfuehrungstermin(QStringLiteral("CORE"), QDate::currentDate());
        Datenbank db = DatenbankOeffnen();
        QVERIFY(SEPAErneutErstellen(db, e.lauf, neu, k));
        QCOMPARE(texte(lesen(clsSEPA::Zielpfad(neu, SepaArt::Lastschrift)), QStringLiteral("EndToEndId")),
                 texte(lesen(e.vorlaeufig.first()), QStringLiteral("EndToEndId")));
    }

    // Two workstations start runs over the same members at the same moment:
    // every member is collected once.
    void zweiLaeufeZugleich()
    {
        const Einzugslauf::SepaAuftrag a = auftrag(ziel(QStringLiteral("gleichzeitig-a")));
        const Einzugslauf::SepaAuftrag b = auftrag(ziel(QStringLiteral("gleichzeitig-b")));
        Einzugslauf::Ergebnis ea, eb;
        std::unique_ptr<QThread> ta(QThread::create([&] { ea = Einzugslauf::SepaUebergabe(auswahl(), Faellige, a); }));
        std::unique_ptr<QThread> tb(QThread::create([&] { eb = Einzugslauf::SepaUebergabe(auswahl(), Faellige, b); }));
        ta->start();
        tb->start();
        QVERIFY(ta->wait(60000));
        QVERIFY(tb->wait(60000));
        QCOMPARE(int(ea.erfolgreich) + int(eb.erfolgreich), 1);
        QCOMPARE((ea.erfolgreich ? ea : eb).gebucht, Faellige);
        for (qint64 id : Faellige)
            QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE MitgliederID = %1").arg(id)), 1);
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Archiv WHERE SEPAJN = 1")), 1);
        QCOMPARE(mitglied(1002).value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));
    }

    // The execution date offered for a kind of direct debit: today plus its
    // lead time, a day that is no TARGET2 business day moved on to the next.
    void ausfuehrungstermin_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<QDate>("termin");
        // 14 December 2026 is a Monday.
        QTest::addRow("CORE Montag: Sonntag -> Montag") << "CORE" << QDate(2026, 12, 14) << QDate(2026, 12, 21);
        QTest::addRow("CORE Mittwoch: Dienstag") << "CORE" << QDate(2026, 12, 16) << QDate(2026, 12, 22);
        QTest::addRow("CORE Dienstag: Montag") << "CORE" << QDate(2026, 12, 15) << QDate(2026, 12, 21);
        QTest::addRow("COR1 Donnerstag: Samstag -> Montag") << "COR1" << QDate(2026, 12, 17) << QDate(2026, 12, 21);
        QTest::addRow("COR1 Montag: Mittwoch") << "COR1" << QDate(2026, 12, 14) << QDate(2026, 12, 16);
        QTest::addRow("B2B Freitag: Samstag -> Montag") << "B2B" << QDate(2026, 12, 18) << QDate(2026, 12, 21);
        QTest::addRow("B2B Samstag: Sonntag -> Montag") << "B2B" << QDate(2026, 12, 19) << QDate(2026, 12, 21);
        // 1 January is no TARGET2 business day (a Friday in 2027).
        QTest::addRow("B2B Jahreswechsel") << "B2B" << QDate(2026, 12, 31) << QDate(2027, 1, 4);
        // Good Friday 26 March 2027, then the weekend and Easter Monday.
        QTest::addRow("COR1 vor Ostern") << "COR1" << QDate(2027, 3, 24) << QDate(2027, 3, 30);
        QTest::addRow("unbekannt") << "XYZ" << QDate(2026, 12, 14) << QDate();
    }
    void ausfuehrungstermin()
    {
        QFETCH(QString, code);
        QFETCH(QDate, heute);
        QFETCH(QDate, termin);
        QCOMPARE(SepaVorgaben::Ausfuehrungstermin(code, heute), termin);
    }
};

QTEST_GUILESS_MAIN(TstSepaLauf)
#include "tst_sepalauf.moc"
