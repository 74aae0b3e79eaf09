// The reads and writes of the member window: the members each filter option
// reads, the saves of the form and of the life cycle, and the life cycle
// itself as a table of state before, event and state after.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "MitgliederDaten.h"
#include "TestUmgebung.h"

#include <QSet>
#include <QtTest>

#include <memory>

using namespace MitgliederDaten;

Q_DECLARE_METATYPE(MitgliederDaten::Auswahl)
Q_DECLARE_METATYPE(MitgliederDaten::Ereignis)
Q_DECLARE_METATYPE(MitgliederDaten::Speichermodus)
Q_DECLARE_METATYPE(MitgliederDaten::Speicherergebnis)

namespace {

// The demo data set's organisation; its staff members are 1 and 2.
constexpr int DemoFirma = 1;

// A member as a user fills in every box of the window.
Mitglied vollstaendig(const QString &nummer)
{
    Mitglied m;
    m.mitgliederNr = nummer;
    m.personalId = 2;
    m.anredeId = 2;
    m.name = QStringLiteral("Öztürk");
    m.vorname = QStringLiteral("Ayşe");
    m.strasse = QStringLiteral("Königstor 10");
    m.region = QStringLiteral("HE");
    m.plz = QStringLiteral("34117");
    m.ort = QStringLiteral("Kassel");
    m.land = QStringLiteral("DE");
    m.telefon = QStringLiteral("0561 1");
    m.telefax = QStringLiteral("0561 2");
    m.mobil = QStringLiteral("0170 3");
    m.telefon1 = QStringLiteral("0561 4");
    m.telefax1 = QStringLiteral("0561 5");
    m.mobil1 = QStringLiteral("0170 6");
    m.email = QStringLiteral("a.oeztuerk@example.org");
    m.internet = QStringLiteral("https://example.org");
    m.pAnrede = QStringLiteral("Sehr geehrte Frau Öztürk");
    m.geburtsdatum = QStringLiteral("03.05.1980");
    m.mitgliedSeit = QStringLiteral("01.01.2024");
    m.gueltigAb = QStringLiteral("01.02.2024");
    m.naechsteFaelligkeit = QStringLiteral("01.07.2024");
    m.austrittsdatum = QStringLiteral("31.12.2030");
    m.mitgliedsbetrag = QStringLiteral("12,3456");
    m.beitragsId = 3;
    m.bearbeitungsgebuehrJN = true;
    m.bearbeitungsbetrag = QStringLiteral("7,5");
    m.einzugsId = 2;
    m.bankeinzugJN = true;
    m.abbuchungJN = true;
    m.erstAbbuchungJN = false;
    m.kontoinhaber = QStringLiteral("Öztürk Ayşe");
    m.konto = QStringLiteral("4692535322");
    m.blz = QStringLiteral("52050353 Kasseler Sparkasse");
    m.bankname = QStringLiteral("Kasseler Sparkasse");
    m.iban = QStringLiteral("DE84520503534692535322");
    m.bic = QStringLiteral("HELADEF1KAS");
    m.mandatsId = QStringLiteral("K") + nummer.trimmed();
    m.ausgestelltAm = QStringLiteral("15.01.2024");
    m.sepaType = QStringLiteral("RCUR");
    m.sepaZweck = QStringLiteral("Mitgliedsbeitrag");
    m.verw1 = QStringLiteral("Mitglieds-Nr: ") + nummer.trimmed();
    m.verw2 = QStringLiteral("Beitrag bis: 01.07.2024");
    m.erw = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"),
             QStringLiteral("E4"), QStringLiteral("E5"), QStringLiteral("E6")};
    m.sperreJN = true;
    m.datumSperre = QStringLiteral("02.02.2024");
    m.informationJN = true;
    m.infoDatei = QStringLiteral("/tmp/info.pdf");
    m.logoDatei = QStringLiteral("/tmp/bild.png");
    m.berufId = 1;
    m.dienststelleId = 1;
    m.dienststellenbezeichnungAlt = QStringLiteral("alt");
    m.dienststellenbezeichnungNeu = QStringLiteral("neu");
    m.beschaeftigungsverhaeltnisId = 1;
    m.vollzeitTeilzeit = 75;
    m.verteilerId = 1;
    m.beurlaubtBis = QStringLiteral("30.06.2025");
    m.ruhestandJN = true;
    m.ruhestandSeit = QStringLiteral("01.03.2024");
    m.oMitgliederJN = true;
    m.auMitgliederJN = true;
    m.ehrenamtlichJN = true;
    m.mitgliedJN = true;
    m.bemerkungen = QStringLiteral("Bemerkung");
    return m;
}

// A member with only what a save cannot do without; every other box empty,
// every list without a choice, every check box unticked.
Mitglied minimal(const QString &nummer)
{
    Mitglied m;
    m.mitgliederNr = nummer;
    m.personalId = 1;
    m.mitgliedSeit = QStringLiteral("01.01.2024");
    m.gueltigAb = QStringLiteral("01.02.2024");
    m.naechsteFaelligkeit = QStringLiteral("01.02.2024");
    m.mitgliedsbetrag = QStringLiteral("10");
    m.anredeId = -1;
    return m;
}

// Reads one member row; the caller gets the open statement on it.
std::unique_ptr<Abfrage> satz(Datenbank &db, int id)
{
    auto a = std::make_unique<Abfrage>(db, QStringLiteral("SELECT * FROM Mitgliederstamm WHERE MitgliederID = :prmID"));
    a->binde(QStringLiteral("prmID"), id);
    if (!a->naechste())
        return {};
    return a;
}

// The change stamp of a member as the window reads it when it shows the
// member; null when there is no such member.
QVariant satzversion(int id)
{
    return MitgliedLesen(id).value(QStringLiteral("Satzversion"));
}

// The member as a window shows it: the boxes of `m`, the stamp read now.
Mitglied gezeigt(Mitglied m)
{
    m.satzversion = satzversion(m.mitgliederNr.toInt());
    return m;
}

qint64 anzahlMitglieder()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT COUNT(*) AS n FROM Mitgliederstamm"));
    a.naechste();
    return a.zahl(QStringLiteral("n"));
}

// The error-log entries of failed member saves by the test user.
qint64 logeintraege(Datenbank &db)
{
    Abfrage a(db, QStringLiteral("SELECT COUNT(*) AS n FROM Logbuch WHERE Beschreibung = :prmB "
                                 "AND Funktionsname = :prmF AND Anwender = :prmA"));
    a.binde(QStringLiteral("prmB"), QStringLiteral("Fehler beim Speicher der Mitglieder."))
        .binde(QStringLiteral("prmF"), QStringLiteral("Speichern"))
        .binde(QStringLiteral("prmA"), TestUmgebung::TestAnwender);
    a.naechste();
    return a.zahl(QStringLiteral("n"));
}

void statusSetzen(int id, int status)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = :prmS, DatumAenderung = NULL, "
                                 "AenderungsAnwender = NULL WHERE MitgliederID = :prmID"));
    a.binde(QStringLiteral("prmS"), status).binde(QStringLiteral("prmID"), id);
    QCOMPARE(a.ausfuehren(), 1);
}

} // namespace

class TstMitgliederdaten : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void initTestCase()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanupTestCase() { m_umgebung.reset(); }

    // ---- reading -----------------------------------------------------------

    void auswahl_data()
    {
        QTest::addColumn<Auswahl>("auswahl");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        // The states of the demo members each option shows.
        QTest::addColumn<QList<int>>("demoStatus");
        QTest::newRow("Aktive") << Auswahl::Aktive << QStringLiteral("&Aktive") << 10 << 30 << QList<int>{10, 20, 30};
        QTest::newRow("Stornierte") << Auswahl::Stornierte << QStringLiteral("&Stornierte") << 150 << 150
                                    << QList<int>{150};
        QTest::newRow("Gekündigte") << Auswahl::Gekuendigte << QStringLiteral("Gekündigte") << 200 << 200
                                    << QList<int>{200};
        QTest::newRow("Alle") << Auswahl::Alle << QStringLiteral("A&lle") << 10 << 200
                              << QList<int>{10, 20, 30, 150, 190, 200};
    }
    void auswahl()
    {
        QFETCH(Auswahl, auswahl);
        QFETCH(QString, beschriftung);
        QFETCH(int, von);
        QFETCH(int, bis);
        QFETCH(QList<int>, demoStatus);

        QCOMPARE(AuswahlAusText(beschriftung), std::optional<Auswahl>(auswahl));
        QCOMPARE(BereichDerAuswahl(auswahl).von, von);
        QCOMPARE(BereichDerAuswahl(auswahl).bis, bis);

        Datensatzliste mitglieder;
        const int anzahl = MitgliederLesen(mitglieder, DemoFirma, QStringLiteral("*"), auswahl);
        QCOMPARE(anzahl, mitglieder.anzahl());
        QVERIFY(anzahl > 0);
        QSet<int> gelesen;
        QSet<qint64> nummern;
        for (mitglieder.zumErsten(); !mitglieder.eof(); mitglieder.zumNaechsten()) {
            gelesen << int(mitglieder.zahl(QStringLiteral("Verarbeitungsstatus")));
            nummern << mitglieder.zahl(QStringLiteral("MitgliederID"));
            QVERIFY(mitglieder.spalten().contains(QStringLiteral("PersonalName"), Qt::CaseInsensitive));
        }
        // Only states of the option's range, each of them that the demo data has.
        const QSet<int> erwartet(demoStatus.begin(), demoStatus.end());
        QCOMPARE(gelesen, erwartet);

        // Every member of the organisation in that range, counted independently.
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT m.MitgliederID FROM Mitgliederstamm m JOIN PersonalstammExtern p "
                                     "ON p.PersonalID = m.PersonalID WHERE p.FirmenID = :prmF "
                                     "AND m.Verarbeitungsstatus >= :prmVon AND m.Verarbeitungsstatus <= :prmBis"));
        a.binde(QStringLiteral("prmF"), DemoFirma).binde(QStringLiteral("prmVon"), von).binde(QStringLiteral("prmBis"), bis);
        QSet<qint64> alle;
        while (a.naechste())
            alle << a.zahl(QStringLiteral("MitgliederID"));
        QCOMPARE(nummern, alle);
        QCOMPARE(Fenstertitel(anzahl),
                 QStringLiteral("Mitgliederstamm [Anzahl der gelieferten Datensätze = %1]").arg(alle.size()));

        // The staff members split the organisation's members between them.
        Datensatzliste p1, p2;
        QCOMPARE(MitgliederLesen(p1, DemoFirma, QStringLiteral("1"), auswahl)
                     + MitgliederLesen(p2, DemoFirma, QStringLiteral("2"), auswahl),
                 anzahl);
    }

    void lesenEingeschraenkt()
    {
        Datensatzliste mitglieder;
        QCOMPARE(MitgliederLesen(mitglieder, DemoFirma, QStringLiteral("*"), Auswahl::Alle, 1001), 1);
        QCOMPARE(mitglieder.zahl(QStringLiteral("MitgliederID")), 1001);
        QCOMPARE(mitglieder.text(QStringLiteral("Name")), QStringLiteral("Müller"));

        // An organisation without members: no rows and the caption says so.
        QCOMPARE(MitgliederLesen(mitglieder, 999, QStringLiteral("*"), Auswahl::Alle), 0);
        QVERIFY(mitglieder.leer());
        QCOMPARE(Fenstertitel(0), QStringLiteral("Mitgliederstamm [keine Daten vorhanden ...]"));
        QVERIFY(!AuswahlAusText(QStringLiteral("Aktive")).has_value());
    }

    // ---- saving the form ---------------------------------------------------

    void erstellen()
    {
        const Mitglied m = vollstaendig(QStringLiteral("5001"));
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, m), Speicherergebnis::Gespeichert);
        QCOMPARE(Meldung(Speicherergebnis::Gespeichert), QStringLiteral("Mitgliederstamm geändert / erfasst!"));

        Datenbank db = DatenbankOeffnen();
        auto a = satz(db, 5001);
        QVERIFY(a);
        QCOMPARE(a->zahl(QStringLiteral("Verarbeitungsstatus")), 10);
        QCOMPARE(a->zahl(QStringLiteral("PersonalID")), 2);
        // The next due date is the first payment, whatever its own box shows;
        // a new member has no exit date even when the box holds one.
        QCOMPARE(a->datum(QStringLiteral("NaechsteFaelligkeit")), QDate(2024, 2, 1));
        QVERIFY(a->istNull(QStringLiteral("Austrittsdatum")));
        QCOMPARE(a->text(QStringLiteral("Anwender")), TestUmgebung::TestAnwender);
        QVERIFY(a->datumZeit(QStringLiteral("DatumAnlage")) >= vorher);
        QVERIFY(a->istNull(QStringLiteral("DatumAenderung")));
        QVERIFY(a->istNull(QStringLiteral("AenderungsAnwender")));
        // Every box in its column.
        QCOMPARE(a->text(QStringLiteral("Name")), QStringLiteral("Öztürk"));
        QCOMPARE(a->text(QStringLiteral("Mobil1")), QStringLiteral("0170 6"));
        QCOMPARE(a->text(QStringLiteral("PAnrede")), QStringLiteral("Sehr geehrte Frau Öztürk"));
        QCOMPARE(a->datum(QStringLiteral("Geburtsdatum")), QDate(1980, 5, 3));
        QCOMPARE(a->datum(QStringLiteral("MitgliedSeit")), QDate(2024, 1, 1));
        QCOMPARE(a->datum(QStringLiteral("GueltigAb")), QDate(2024, 2, 1));
        QCOMPARE(a->betrag(QStringLiteral("Mitgliedsbetrag")), Betrag::ausRoh(123460));   // three decimals
        QCOMPARE(a->betrag(QStringLiteral("Bearbeitungsbetrag")), Betrag::ausRoh(75000));
        QVERIFY(a->janein(QStringLiteral("BearbeitungsgebuehrJN")));
        QCOMPARE(a->text(QStringLiteral("BLZ")), QStringLiteral("52050353"));
        QCOMPARE(a->text(QStringLiteral("MandatsID")), QStringLiteral("K5001"));
        QCOMPARE(a->text(QStringLiteral("SepaType")), QStringLiteral("RCUR"));
        QCOMPARE(a->text(QStringLiteral("Erw6")), QStringLiteral("E6"));
        QCOMPARE(a->text(QStringLiteral("LogoDatei")), QStringLiteral("/tmp/bild.png"));
        QCOMPARE(a->datum(QStringLiteral("DatumSperre")), QDate(2024, 2, 2));
        QCOMPARE(a->zahl(QStringLiteral("VollzeitTeilzeit")), 75);
        QCOMPARE(a->zahl(QStringLiteral("EinzugsID")), 2);
        QCOMPARE(a->datum(QStringLiteral("RuhestandSeit")), QDate(2024, 3, 1));
        QVERIFY(a->janein(QStringLiteral("MitgliedJN")));
        QVERIFY(!a->janein(QStringLiteral("ErstAbbuchungJN")));
        QCOMPARE(a->text(QStringLiteral("Bemerkungen")), QStringLiteral("Bemerkung"));

        // The window reads the new member with its staff member's name.
        Datensatzliste mitglieder;
        QCOMPARE(MitgliederLesen(mitglieder, DemoFirma, QStringLiteral("2"), Auswahl::Aktive, 5001), 1);
        QCOMPARE(mitglieder.text(QStringLiteral("PersonalName")), QStringLiteral("Schäfer"));
    }

    void leereSpalten_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QVariant>("erwartet");   // null: no value
        const QVariant leer = QStringLiteral("");
        for (const char *s : {"Name", "Vorname", "Strasse", "Region", "plz", "Ort", "Land", "Telefon", "Telefax",
                              "Mobil", "Telefon1", "Telefax1", "Mobil1", "Email", "Internet", "PAnrede",
                              "Kontoinhaber", "Konto", "Bankname", "IBAN", "BIC", "SepaZweck", "Verw1", "Verw2",
                              "Erw1", "Erw6", "InfoDatei", "LogoDatei", "DienststellenbezeichnungAlt",
                              "DienststellenbezeichnungNeu", "Bemerkungen"})
            QTest::newRow(s) << QString::fromLatin1(s) << leer;
        for (const char *s : {"Geburtsdatum", "AusgestelltAm", "DatumSperre", "BeurlaubtBis", "RuhestandSeit",
                              "Austrittsdatum", "BLZ", "AnredeID", "BeitragsID", "EinzugsID", "BerufID",
                              "DienststelleID", "BeschaeftigungsverhaeltnisID", "VollzeitTeilzeit", "VerteilerID"})
            QTest::newRow(s) << QString::fromLatin1(s) << QVariant();
        QTest::newRow("MandatsID") << QStringLiteral("MandatsID") << QVariant(QStringLiteral("00002"));
        QTest::newRow("SepaType") << QStringLiteral("SepaType") << QVariant(QStringLiteral("FRST"));
        QTest::newRow("Bearbeitungsbetrag") << QStringLiteral("Bearbeitungsbetrag") << QVariant(QStringLiteral("0"));
        QTest::newRow("SperreJN") << QStringLiteral("SperreJN") << QVariant(QStringLiteral("0"));
    }
    void leereSpalten()
    {
        QFETCH(QString, spalte);
        QFETCH(QVariant, erwartet);
        // Created once with empty boxes, then saved again by a change: both
        // writes follow the same rules.
        static bool angelegt = false;
        if (!angelegt) {
            QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, minimal(QStringLiteral("5002"))),
                     Speicherergebnis::Gespeichert);
            Mitglied ueberschrieben = vollstaendig(QStringLiteral("5003"));
            QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, ueberschrieben), Speicherergebnis::Gespeichert);
            QCOMPARE(MitgliedSpeichern(Speichermodus::Bearbeiten, gezeigt(minimal(QStringLiteral("5003")))),
                     Speicherergebnis::Gespeichert);
            angelegt = true;
        }
        Datenbank db = DatenbankOeffnen();
        for (int id : {5002, 5003}) {
            auto a = satz(db, id);
            QVERIFY(a);
            if (erwartet.isNull()) {
                QVERIFY2(a->istNull(spalte), qPrintable(QStringLiteral("%1 of %2: %3").arg(spalte).arg(id).arg(a->text(spalte))));
            } else {
                QVERIFY2(!a->istNull(spalte), qPrintable(QStringLiteral("%1 of %2 is no value").arg(spalte).arg(id)));
                if (spalte == QLatin1String("Bearbeitungsbetrag"))
                    QCOMPARE(a->betrag(spalte), Betrag());
                else if (spalte.endsWith(QLatin1String("JN")))
                    QCOMPARE(a->janein(spalte), false);
                else
                    QCOMPARE(a->text(spalte), erwartet.toString());
            }
        }
    }

    void bearbeitungsgebuehr_data()
    {
        QTest::addColumn<bool>("angekreuzt");
        QTest::addColumn<QString>("box");
        QTest::addColumn<qint64>("roh");   // stored amount in ten-thousandths
        QTest::newRow("angekreuzt mit Betrag") << true << QStringLiteral("5,25") << qint64(52500);
        QTest::newRow("angekreuzt leer") << true << QString() << qint64(0);
        QTest::newRow("nicht angekreuzt mit Betrag") << false << QStringLiteral("5,25") << qint64(0);
        QTest::newRow("nicht angekreuzt mit Text") << false << QStringLiteral("abc") << qint64(0);
    }
    void bearbeitungsgebuehr()
    {
        QFETCH(bool, angekreuzt);
        QFETCH(QString, box);
        QFETCH(qint64, roh);
        static int nummer = 5100;
        ++nummer;
        Mitglied m = minimal(QString::number(nummer));
        m.bearbeitungsgebuehrJN = angekreuzt;
        m.bearbeitungsbetrag = box;
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, m), Speicherergebnis::Gespeichert);
        Datenbank db = DatenbankOeffnen();
        auto a = satz(db, nummer);
        QVERIFY(a);
        QCOMPARE(a->janein(QStringLiteral("BearbeitungsgebuehrJN")), angekreuzt);
        QCOMPARE(a->betrag(QStringLiteral("Bearbeitungsbetrag")), Betrag::ausRoh(roh));
    }

    void bearbeiten()
    {
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, vollstaendig(QStringLiteral("5004"))),
                 Speicherergebnis::Gespeichert);
        statusSetzen(5004, 30);
        QDateTime angelegt;
        {
            Datenbank db = DatenbankOeffnen();
            angelegt = satz(db, 5004)->datumZeit(QStringLiteral("DatumAnlage"));
            QVERIFY(angelegt.isValid());
        }
        Mitglied m = vollstaendig(QStringLiteral("5004"));
        m.personalId = 1;                              // written on create only
        m.name = QStringLiteral("Yılmaz");
        m.naechsteFaelligkeit = QStringLiteral("01.10.2024");
        m.austrittsdatum = QStringLiteral("30.09.2025");
        m.mitgliedsbetrag = QStringLiteral("1.234,5");
        m.sperreJN = false;
        m.datumSperre.clear();
        const QDateTime vorher = QDateTime::currentDateTime().addSecs(-2);
        QCOMPARE(MitgliedSpeichern(Speichermodus::Bearbeiten, gezeigt(m)), Speicherergebnis::Gespeichert);

        Datenbank db = DatenbankOeffnen();
        auto a = satz(db, 5004);
        QVERIFY(a);
        QCOMPARE(a->text(QStringLiteral("Name")), QStringLiteral("Yılmaz"));
        QCOMPARE(a->zahl(QStringLiteral("PersonalID")), 2);
        QCOMPARE(a->zahl(QStringLiteral("Verarbeitungsstatus")), 30);
        QCOMPARE(a->datum(QStringLiteral("NaechsteFaelligkeit")), QDate(2024, 10, 1));
        QCOMPARE(a->datum(QStringLiteral("Austrittsdatum")), QDate(2025, 9, 30));
        QCOMPARE(a->betrag(QStringLiteral("Mitgliedsbetrag")), Betrag::ausRoh(12345000));
        QVERIFY(!a->janein(QStringLiteral("SperreJN")));
        QVERIFY(a->istNull(QStringLiteral("DatumSperre")));
        QCOMPARE(a->text(QStringLiteral("AenderungsAnwender")), TestUmgebung::TestAnwender);
        QVERIFY(a->datumZeit(QStringLiteral("DatumAenderung")) >= vorher);
        QCOMPARE(a->datumZeit(QStringLiteral("DatumAnlage")), angelegt);
        QCOMPARE(a->text(QStringLiteral("Anwender")), TestUmgebung::TestAnwender);
    }

    // ---- refused saves -----------------------------------------------------

    void abgelehnt_data()
    {
        QTest::addColumn<Speichermodus>("modus");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("feld");     // which box gets `wert`; empty: none
        QTest::addColumn<QString>("wert");
        QTest::addColumn<Speicherergebnis>("ergebnis");
        const auto E = Speichermodus::Erstellen;
        const auto B = Speichermodus::Bearbeiten;
        const auto ungueltig = Speicherergebnis::NummerUngueltig;
        QTest::newRow("Nummer 0") << E << QStringLiteral("0") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer 2147483648") << E << QStringLiteral("2147483648") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer negativ") << E << QStringLiteral("-5") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer leer") << E << QString() << QString() << QString() << ungueltig;
        QTest::newRow("Nummer Text") << E << QStringLiteral("abc") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer mit Buchstabe") << E << QStringLiteral("12a") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer Kommazahl") << E << QStringLiteral("12,5") << QString() << QString() << ungueltig;
        QTest::newRow("Nummer 2^32+5001") << E << QStringLiteral("4294972297") << QString() << QString() << ungueltig;
        QTest::newRow("Bearbeiten Nummer 0") << B << QStringLiteral("0") << QString() << QString() << ungueltig;
        QTest::newRow("Kündigen Nummer Text") << Speichermodus::Kuendigen << QStringLiteral("x") << QString()
                                              << QString() << ungueltig;
        QTest::newRow("Nummer vorhanden") << E << QStringLiteral("1001") << QString() << QString()
                                          << Speicherergebnis::NummerVergeben;
        const auto typ = Speicherergebnis::FalscherTyp;
        QTest::newRow("Mitglied seit kein Datum") << E << QStringLiteral("5201") << QStringLiteral("mitgliedSeit")
                                                  << QStringLiteral("31.02.2024") << typ;
        QTest::newRow("Erstzahlung leer") << E << QStringLiteral("5201") << QStringLiteral("gueltigAb") << QString() << typ;
        QTest::newRow("Geburtsdatum Text") << E << QStringLiteral("5201") << QStringLiteral("geburtsdatum")
                                           << QStringLiteral("gestern") << typ;
        QTest::newRow("Beitrag Text") << E << QStringLiteral("5201") << QStringLiteral("mitgliedsbetrag")
                                      << QStringLiteral("zehn") << typ;
        QTest::newRow("Beitrag leer") << E << QStringLiteral("5201") << QStringLiteral("mitgliedsbetrag") << QString()
                                      << typ;
        QTest::newRow("Gebühr Text angekreuzt") << E << QStringLiteral("5201") << QStringLiteral("bearbeitungsbetrag")
                                                << QStringLiteral("fünf") << typ;
        QTest::newRow("Beruf kein Schlüssel") << E << QStringLiteral("5201") << QStringLiteral("berufId")
                                              << QStringLiteral("Lehrer") << typ;
        QTest::newRow("Bearbeiten Fälligkeit leer") << B << QStringLiteral("1001") << QStringLiteral("naechsteFaelligkeit")
                                                    << QString() << typ;
        QTest::newRow("Kündigen Beendet am kein Datum") << Speichermodus::Kuendigen << QStringLiteral("1001")
                                                        << QStringLiteral("austrittsdatum") << QStringLiteral("bald")
                                                        << typ;
        const auto fehler = Speicherergebnis::Fehlgeschlagen;
        QTest::newRow("Bearbeiten ohne Zeile") << B << QStringLiteral("5299") << QString() << QString() << fehler;
        QTest::newRow("Stornieren ohne Zeile") << Speichermodus::Stornieren << QStringLiteral("5299") << QString()
                                               << QString() << fehler;
        QTest::newRow("Anrede unbekannt") << E << QStringLiteral("5202") << QStringLiteral("anredeId")
                                          << QStringLiteral("9999") << fehler;
        QTest::newRow("Bearbeiten Beruf unbekannt") << B << QStringLiteral("1001") << QStringLiteral("berufId")
                                                    << QStringLiteral("9999") << fehler;
    }
    void abgelehnt()
    {
        QFETCH(Speichermodus, modus);
        QFETCH(QString, nummer);
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(Speicherergebnis, ergebnis);

        Mitglied m = vollstaendig(nummer);
        if (feld == QLatin1String("mitgliedSeit")) m.mitgliedSeit = wert;
        else if (feld == QLatin1String("gueltigAb")) m.gueltigAb = wert;
        else if (feld == QLatin1String("geburtsdatum")) m.geburtsdatum = wert;
        else if (feld == QLatin1String("mitgliedsbetrag")) m.mitgliedsbetrag = wert;
        else if (feld == QLatin1String("bearbeitungsbetrag")) m.bearbeitungsbetrag = wert;
        else if (feld == QLatin1String("berufId")) m.berufId = wert;
        else if (feld == QLatin1String("anredeId")) m.anredeId = wert;
        else if (feld == QLatin1String("naechsteFaelligkeit")) m.naechsteFaelligkeit = wert;
        else if (feld == QLatin1String("austrittsdatum")) m.austrittsdatum = wert;
        else QVERIFY(feld.isEmpty());
        m = gezeigt(m);

        // What the table holds before: the whole row of 1001 and the count.
        Datenbank db = DatenbankOeffnen();
        const QVariantMap demoVorher = satz(db, 1001)->zeile();
        const qint64 anzahlVorher = anzahlMitglieder();
        const qint64 logVorher = logeintraege(db);

        QCOMPARE(MitgliedSpeichern(modus, m), ergebnis);
        QVERIFY(!Meldung(ergebnis).isEmpty());

        // Nothing stored.
        QCOMPARE(anzahlMitglieder(), anzahlVorher);
        QCOMPARE(satz(db, 1001)->zeile(), demoVorher);
        QVERIFY(!satz(db, 5201));
        QVERIFY(!satz(db, 5202));

        // Only a failure other than the number, the duplicate and the wrong
        // type is written to the error log, under the save's texts.
        QCOMPARE(logeintraege(db) - logVorher, ergebnis == Speicherergebnis::Fehlgeschlagen ? 1 : 0);
    }

    void meldungen()
    {
        QCOMPARE(Meldung(Speicherergebnis::NummerVergeben),
                 QStringLiteral("Ein Mitglied mit dieser Nummer befindet sich bereits in der Datenbank.\nBitte verwenden "
                                "Sie eine andere Nummer oder überprüfen Sie, ob dieses Mitglied bereits gespeichert wurde!!"));
        QCOMPARE(Meldung(Speicherergebnis::FalscherTyp),
                 QStringLiteral("Sie haben Daten in ein Feld eingetragen, die nicht zulässig sind.\nWiederholen Sie Ihre "
                                "Eingabe!!"));
        QVERIFY(Meldung(Speicherergebnis::NichtZutreffend).isEmpty());
    }

    void nummerGrenzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("nummer");
        QTest::newRow("kleinste") << QStringLiteral("1") << 1;
        QTest::newRow("größte") << QStringLiteral("2147483647") << 2147483647;
        QTest::newRow("mit Leerzeichen") << QStringLiteral(" 5301 ") << 5301;
    }
    void nummerGrenzen()
    {
        QFETCH(QString, text);
        QFETCH(int, nummer);
        QCOMPARE(MitgliedsnummerLesen(text), std::optional<int>(nummer));
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, minimal(text)), Speicherergebnis::Gespeichert);
        Datenbank db = DatenbankOeffnen();
        QVERIFY(satz(db, nummer));
    }

    // ---- change stamp ------------------------------------------------------

    // Two workstations show the same member, each on its own connection; the
    // first saves a change. The second then saves what it showed before: a
    // save that writes boxes is refused and writes nothing (nor an error-log
    // entry) until the member is shown anew; the letters' states move on from
    // the stored state and keep the first one's change.
    void zweiArbeitsplaetze_data()
    {
        QTest::addColumn<Speichermodus>("modus");
        QTest::addColumn<Speicherergebnis>("ergebnis");
        const auto geaendert = Speicherergebnis::Geaendert;
        QTest::newRow("Bearbeiten") << Speichermodus::Bearbeiten << geaendert;
        QTest::newRow("Kündigen") << Speichermodus::Kuendigen << geaendert;
        QTest::newRow("Stornieren") << Speichermodus::Stornieren << geaendert;
        QTest::newRow("Begrüßung") << Speichermodus::Begruessung << Speicherergebnis::Gespeichert;
        QTest::newRow("Einzug") << Speichermodus::Einzug << Speicherergebnis::Gespeichert;
    }
    void zweiArbeitsplaetze()
    {
        QFETCH(Speichermodus, modus);
        QFETCH(Speicherergebnis, ergebnis);
        static int nummer = 5600;
        ++nummer;
        const QString nr = QString::number(nummer);
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, vollstaendig(nr)), Speicherergebnis::Gespeichert);

        Mitglied erster = gezeigt(vollstaendig(nr));
        Mitglied zweiter = gezeigt(vollstaendig(nr));
        QVERIFY(!erster.satzversion.isNull());
        const qint64 gezeigterStand = erster.satzversion.toLongLong();
        QCOMPARE(zweiter.satzversion.toLongLong(), gezeigterStand);

        erster.telefon = QStringLiteral("0561 111");
        QCOMPARE(MitgliedSpeichern(Speichermodus::Bearbeiten, erster), Speicherergebnis::Gespeichert);
        const QVariantMap nachErstem = MitgliedLesen(nummer);
        QCOMPARE(nachErstem.value(QStringLiteral("Satzversion")).toLongLong(), gezeigterStand + 1);

        zweiter.telefon = QStringLiteral("0561 222");
        zweiter.austrittsdatum = QStringLiteral("30.06.2031");
        zweiter.bemerkungen = QStringLiteral("vom zweiten Arbeitsplatz");
        Datenbank db = DatenbankOeffnen();
        const qint64 logVorher = logeintraege(db);
        QCOMPARE(MitgliedSpeichern(modus, zweiter), ergebnis);
        const QVariantMap danach = MitgliedLesen(nummer);
        QCOMPARE(logeintraege(db), logVorher);
        QCOMPARE(danach.value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 111"));
        if (ergebnis == Speicherergebnis::Geaendert) {
            QCOMPARE(Meldung(ergebnis), QStringLiteral("Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz "
                                                       "geändert. Bitte zeigen Sie ihn neu an."));
            QCOMPARE(danach, nachErstem);
            // Shown anew, the same boxes are saved.
            zweiter.satzversion = satzversion(nummer);
            QCOMPARE(MitgliedSpeichern(modus, zweiter), Speicherergebnis::Gespeichert);
            QCOMPARE(satzversion(nummer).toLongLong(), gezeigterStand + 2);
            QCOMPARE(MitgliedLesen(nummer).value(QStringLiteral("Bemerkungen")).toString(),
                     QStringLiteral("vom zweiten Arbeitsplatz"));
        } else {
            QVERIFY(danach.value(QStringLiteral("Verarbeitungsstatus")).toInt()
                    > nachErstem.value(QStringLiteral("Verarbeitungsstatus")).toInt());
            QCOMPARE(danach.value(QStringLiteral("Satzversion")).toLongLong(), gezeigterStand + 2);
        }
    }

    // ---- life cycle --------------------------------------------------------

    void lebenszyklus_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<Ereignis>("ereignis");
        QTest::addColumn<bool>("erfolgt");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<QString>("austritt");   // "": not written, "Box", "heute"
        QTest::addColumn<bool>("bemerkungen");    // the remarks box is written

        const QString nicht, box = QStringLiteral("Box"), heute = QStringLiteral("heute");
        auto zeile = [&](int vorher, Ereignis e, const char *name, bool erfolgt, int nachher, const QString &austritt,
                         bool bem) {
            QTest::addRow("%s bei %d", name, vorher) << vorher << e << erfolgt << nachher << austritt << bem;
        };
        for (int s : {0, 10, 150, 200})
            zeile(s, Ereignis::Erstellt, "Erstellt", true, 10, nicht, false);
        for (int s : {10, 20})
            zeile(s, Ereignis::Anschreiben, "Anschreiben", true, 20, nicht, false);
        for (int s : {30, 150, 190, 200})
            zeile(s, Ereignis::Anschreiben, "Anschreiben", false, s, nicht, false);
        for (int s : {10, 20, 30})
            zeile(s, Ereignis::Einzugsermaechtigung, "Einzugsermächtigung", true, 30, nicht, false);
        for (int s : {150, 190, 200})
            zeile(s, Ereignis::Einzugsermaechtigung, "Einzugsermächtigung", false, s, nicht, false);
        for (int s : {10, 20, 30, 150, 190, 200})
            zeile(s, Ereignis::Kuendigung, "Kündigung", true, 200, box, true);
        zeile(201, Ereignis::Kuendigung, "Kündigung", false, 201, nicht, false);
        for (int s : {10, 20, 30, 150, 190, 200})
            zeile(s, Ereignis::Stornierung, "Stornierung", true, 150, heute, true);
        zeile(201, Ereignis::Stornierung, "Stornierung", false, 201, nicht, false);
    }
    void lebenszyklus()
    {
        QFETCH(int, vorher);
        QFETCH(Ereignis, ereignis);
        QFETCH(bool, erfolgt);
        QFETCH(int, nachher);
        QFETCH(QString, austritt);
        QFETCH(bool, bemerkungen);

        const QDate beendetAm(2026, 6, 30), heute(2026, 12, 13);
        const QString text = QStringLiteral("Umzug ins Ausland");
        const Statuswechsel w = Lebenszyklus(vorher, ereignis, beendetAm, text, heute);
        QCOMPARE(w.erfolgt, erfolgt);
        QCOMPARE(w.status, nachher);
        QCOMPARE(w.austrittSetzen, !austritt.isEmpty());
        if (austritt == QLatin1String("Box"))
            QCOMPARE(w.austrittsdatum, beendetAm);
        else if (austritt == QLatin1String("heute"))
            QCOMPARE(w.austrittsdatum, heute);
        QCOMPARE(w.bemerkungenSetzen, bemerkungen);
        QCOMPARE(w.bemerkungen, bemerkungen ? text : QString());
    }

    void austrittDurchFaelligkeit_data()
    {
        QTest::addColumn<QDate>("faelligkeit");
        QTest::addColumn<QDate>("austritt");
        QTest::addColumn<bool>("erfolgt");
        QTest::newRow("vor dem Austritt") << QDate(2025, 5, 1) << QDate(2025, 6, 1) << false;
        QTest::newRow("am Austritt") << QDate(2025, 6, 1) << QDate(2025, 6, 1) << true;
        QTest::newRow("nach dem Austritt") << QDate(2025, 7, 1) << QDate(2025, 6, 1) << true;
        QTest::newRow("ohne Austritt") << QDate(2099, 1, 1) << QDate() << false;
    }
    void austrittDurchFaelligkeit()
    {
        QFETCH(QDate, faelligkeit);
        QFETCH(QDate, austritt);
        QFETCH(bool, erfolgt);
        const Statuswechsel w = AustrittDurchFaelligkeit(30, faelligkeit, austritt);
        QCOMPARE(w.erfolgt, erfolgt);
        QCOMPARE(w.status, erfolgt ? 200 : 30);
        QCOMPARE(w.bemerkungenSetzen, erfolgt);
        QCOMPARE(w.bemerkungen, erfolgt ? AustrittBemerkung : QString());
        QVERIFY(!w.austrittSetzen);
    }

    // The life-cycle saves on a stored member: the stored state decides.
    void lebenszyklusSpeichern_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<Speichermodus>("modus");
        QTest::addColumn<int>("nachher");   // equal to vorher: nothing written
        QTest::newRow("Begrüßung bei 10") << 10 << Speichermodus::Begruessung << 20;
        QTest::newRow("Begrüßung bei 30") << 30 << Speichermodus::Begruessung << 30;
        QTest::newRow("Einzug bei 20") << 20 << Speichermodus::Einzug << 30;
        QTest::newRow("Einzug bei 150") << 150 << Speichermodus::Einzug << 150;
        QTest::newRow("Kündigen bei 190") << 190 << Speichermodus::Kuendigen << 200;
        QTest::newRow("Stornieren bei 200") << 200 << Speichermodus::Stornieren << 150;
        QTest::newRow("Kündigen bei 201") << 201 << Speichermodus::Kuendigen << 201;
    }
    void lebenszyklusSpeichern()
    {
        QFETCH(int, vorher);
        QFETCH(Speichermodus, modus);
        QFETCH(int, nachher);
        static int nummer = 5400;
        ++nummer;
        const QString nr = QString::number(nummer);
        QCOMPARE(MitgliedSpeichern(Speichermodus::Erstellen, vollstaendig(nr)), Speicherergebnis::Gespeichert);
        statusSetzen(nummer, vorher);

        // The window passes its boxes; only what the transition names is written.
        Mitglied m = minimal(nr);
        m.austrittsdatum = QStringLiteral("30.06.2026");
        m.bemerkungen = QStringLiteral("Umzug");
        m.name = QStringLiteral("nicht geschrieben");
        const bool wechsel = nachher != vorher;
        QCOMPARE(MitgliedSpeichern(modus, gezeigt(m)),
                 wechsel ? Speicherergebnis::Gespeichert : Speicherergebnis::NichtZutreffend);

        Datenbank db = DatenbankOeffnen();
        auto a = satz(db, nummer);
        QVERIFY(a);
        QCOMPARE(a->zahl(QStringLiteral("Verarbeitungsstatus")), nachher);
        QCOMPARE(a->text(QStringLiteral("Name")), QStringLiteral("Öztürk"));
        QCOMPARE(a->istNull(QStringLiteral("DatumAenderung")), !wechsel);
        QCOMPARE(a->text(QStringLiteral("AenderungsAnwender")), wechsel ? TestUmgebung::TestAnwender : QString());
        const bool mitAustritt = wechsel && (modus == Speichermodus::Kuendigen || modus == Speichermodus::Stornieren);
        if (mitAustritt) {
            QCOMPARE(a->datum(QStringLiteral("Austrittsdatum")),
                     modus == Speichermodus::Kuendigen ? QDate(2026, 6, 30) : QDate::currentDate());
            QCOMPARE(a->text(QStringLiteral("Bemerkungen")), QStringLiteral("Umzug"));
        } else {
            QVERIFY(a->istNull(QStringLiteral("Austrittsdatum")));   // a new member has none
            QCOMPARE(a->text(QStringLiteral("Bemerkungen")), QStringLiteral("Bemerkung"));
        }

        // Which filter options list the member now.
        for (Auswahl auswahl : {Auswahl::Aktive, Auswahl::Stornierte, Auswahl::Gekuendigte, Auswahl::Alle}) {
            const Statusbereich b = BereichDerAuswahl(auswahl);
            Datensatzliste liste;
            QCOMPARE(MitgliederLesen(liste, DemoFirma, QStringLiteral("2"), auswahl, nummer),
                     nachher >= b.von && nachher <= b.bis ? 1 : 0);
        }
    }
};

QTEST_GUILESS_MAIN(TstMitgliederdaten)
#include "tst_mitgliederdaten.moc"
