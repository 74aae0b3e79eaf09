// The due-date advance of a collected member: the calendar-month arithmetic
// as a table, then the writes on a member and its collection row, on the
// file and on the server, inside the transaction of a run.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Faelligkeit.h"
#include "MitgliederDaten.h"
#include "ModStart.h"
#include "TestUmgebung.h"
#include "Transaktion.h"

#include <QtTest>

using namespace Faelligkeit;

namespace {

constexpr int Lauf = 4711;
const QDate Heute(2027, 1, 25);
const QString Ausfuehrung = QStringLiteral("28.01.2027");

// The mandate types of the data set: EinzugsID and months per collection.
constexpr int Monatlich = 1;       // 1 month
constexpr int Vierteljaehrlich = 2; // 3 months
constexpr int Jaehrlich = 4;       // 12 months

// A member as the run finds it, with its open collection row of kind "L".
struct Fall
{
    int einzugsId = Monatlich;
    QVariant faelligkeit;          // QDate, or a null value
    QVariant austritt;             // QDate, or a null value
    int status = 10;
    QVariant sepaType;             // text, or a null value
};

void ausfuehren(const QString &sql, const QVariantMap &parameter)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    a.ausfuehren();
}

void mitgliedAnlegen(int id, const Fall &f, const QString &art = QStringLiteral("L"), int lauf = Lauf, bool aktiv = true)
{
    ausfuehren(QStringLiteral("INSERT INTO Mitgliederstamm (MitgliederID, PersonalID, Name, EinzugsID, "
                              "NaechsteFaelligkeit, Einzugsdatum, Austrittsdatum, Verarbeitungsstatus, SepaType, "
                              "ErstAbbuchungJN, Verw2, Bemerkungen, Mitgliedsbetrag) VALUES (:prmID, 1, 'Probe', "
                              ":prmEinzug, :prmFaellig, :prmFaellig2, :prmAustritt, :prmStatus, :prmSepa, 0, "
                              "'Beitrag bis: alt', 'alte Bemerkung', 100000)"),
               {{QStringLiteral("prmID"), id},
                {QStringLiteral("prmEinzug"), f.einzugsId},
                {QStringLiteral("prmFaellig"), f.faelligkeit},
                {QStringLiteral("prmFaellig2"), f.faelligkeit},
                {QStringLiteral("prmAustritt"), f.austritt},
                {QStringLiteral("prmStatus"), f.status},
                {QStringLiteral("prmSepa"), f.sepaType}});
    ausfuehren(QStringLiteral("INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, Betrag, Aktiv, erledigt) "
                              "VALUES (:prmLauf, :prmArt, :prmID, 100000, :prmAktiv, 0)"),
               {{QStringLiteral("prmLauf"), lauf},
                {QStringLiteral("prmArt"), art},
                {QStringLiteral("prmID"), id},
                {QStringLiteral("prmAktiv"), aktiv}});
}

QVariantMap zeile(const QString &sql, int id)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(QStringLiteral("prmID"), id);
    return a.naechste() ? a.zeile() : QVariantMap();
}

QVariantMap mitglied(int id)
{
    return zeile(QStringLiteral("SELECT NaechsteFaelligkeit, Einzugsdatum, ErstAbbuchungJN, Verw2, SepaType, "
                                "Verarbeitungsstatus, Bemerkungen FROM Mitgliederstamm WHERE MitgliederID = :prmID"),
                 id);
}

QVariantMap einzug(int id)
{
    return zeile(QStringLiteral("SELECT erledigt, ADatum, EDatum, Aktiv, Anwender FROM tblDaten "
                                "WHERE MitgliederID = :prmID"),
                 id);
}

// Makes every change of the member's collection rows fail in the engine, so
// the advance fails after it has already changed the member.
void einzugSperren(int id)
{
    Datenbank db = DatenbankOeffnen();
    if (db.motor() == Datenbank::Motor::Server)
        db.ausfuehren(QStringLiteral(
            "CREATE FUNCTION rb_test_sperre() RETURNS trigger LANGUAGE plpgsql AS $$ "
            "BEGIN RAISE EXCEPTION 'Zeile gesperrt'; END $$; "
            "CREATE TRIGGER tblDaten_Sperre BEFORE UPDATE ON tblDaten FOR EACH ROW "
            "WHEN (OLD.MitgliederID = %1) EXECUTE FUNCTION rb_test_sperre();").arg(id));
    else
        db.ausfuehren(QStringLiteral("CREATE TRIGGER tblDaten_Sperre BEFORE UPDATE ON tblDaten "
                                     "WHEN OLD.MitgliederID = %1 BEGIN SELECT RAISE(ABORT, 'Zeile gesperrt'); END;")
                          .arg(id));
}

QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

} // namespace

class TstFaelligkeit : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    // Calendar months: the day stays, or becomes the month's last day where
    // the target month is shorter.
    void berechnen_data()
    {
        QTest::addColumn<QDate>("faelligkeit");
        QTest::addColumn<int>("monate");
        QTest::addColumn<QDate>("erwartet");
        QTest::addColumn<QString>("zweck");   // the second purpose line after the collection
        QTest::addRow("31. Januar + 1") << QDate(2027, 1, 31) << 1 << QDate(2027, 2, 28)
                                << QStringLiteral("Beitrag bis: 28.02.2027");
        // 2028 is a leap year.
        QTest::addRow("31. Januar + 1 im Schaltjahr") << QDate(2028, 1, 31) << 1 << QDate(2028, 2, 29)
                                << QStringLiteral("Beitrag bis: 29.02.2028");
        QTest::addRow("31. Mai + 1") << QDate(2027, 5, 31) << 1 << QDate(2027, 6, 30)
                                << QStringLiteral("Beitrag bis: 30.06.2027");
        QTest::addRow("monatlich über den Jahreswechsel") << QDate(2026, 12, 15) << 1 << QDate(2027, 1, 15)
                                << QStringLiteral("Beitrag bis: 15.01.2027");
        // November has 30 days, February 2027 only 28.
        QTest::addRow("vierteljährlich vom 30. November") << QDate(2026, 11, 30) << 3 << QDate(2027, 2, 28)
                                << QStringLiteral("Beitrag bis: 28.02.2027");
        QTest::addRow("halbjährlich vom 31. August") << QDate(2026, 8, 31) << 6 << QDate(2027, 2, 28)
                                << QStringLiteral("Beitrag bis: 28.02.2027");
        QTest::addRow("halbjährlich vom 1. Juli") << QDate(2026, 7, 1) << 6 << QDate(2027, 1, 1)
                                << QStringLiteral("Beitrag bis: 01.01.2027");
        QTest::addRow("jährlich vom 29. Februar") << QDate(2028, 2, 29) << 12 << QDate(2029, 2, 28)
                                << QStringLiteral("Beitrag bis: 28.02.2029");
        QTest::addRow("jährlich vom 31. Dezember") << QDate(2026, 12, 31) << 12 << QDate(2027, 12, 31)
                                << QStringLiteral("Beitrag bis: 31.12.2027");
        QTest::addRow("kein Datum") << QDate() << 1 << QDate() << QStringLiteral("Beitrag bis: ");
    }
    void berechnen()
    {
        QFETCH(QDate, faelligkeit);
        QFETCH(int, monate);
        QFETCH(QDate, erwartet);
        QFETCH(QString, zweck);
        QCOMPARE(NaechsteFaelligkeitBerechnen(faelligkeit, monate), erwartet);
        QCOMPARE(BeitragBis(erwartet), zweck);
    }

    // One collected member: its due date moves by its interval, the first
    // collection counts as made, FRST and an empty type become RCUR, and
    // reaching the exit date ends the membership with state 200.
    void fortschreiben_data()
    {
        QTest::addColumn<int>("einzugsId");
        QTest::addColumn<QDate>("faelligkeit");
        QTest::addColumn<QVariant>("austritt");
        QTest::addColumn<int>("status");
        QTest::addColumn<QVariant>("sepaType");
        QTest::addColumn<QDate>("neu");
        QTest::addColumn<int>("statusDanach");
        QTest::addColumn<QString>("sepaDanach");
        const QVariant keins;
        QTest::addRow("erste Lastschrift vierteljährlich")
            << Vierteljaehrlich << QDate(2027, 1, 31) << keins << 10 << QVariant(QStringLiteral("FRST"))
            << QDate(2027, 4, 30) << 10 << QStringLiteral("RCUR");
        QTest::addRow("leerer Sequenztyp, Monatsende")
            << Monatlich << QDate(2027, 1, 31) << keins << 20 << QVariant() << QDate(2027, 2, 28) << 20
            << QStringLiteral("RCUR");
        QTest::addRow("Folgelastschrift jährlich")
            << Jaehrlich << QDate(2026, 12, 1) << keins << 30 << QVariant(QStringLiteral("RCUR"))
            << QDate(2027, 12, 1) << 30 << QStringLiteral("RCUR");
        QTest::addRow("letztmalige Lastschrift bleibt")
            << Monatlich << QDate(2027, 1, 1) << keins << 30 << QVariant(QStringLiteral("FNAL"))
            << QDate(2027, 2, 1) << 30 << QStringLiteral("FNAL");
        // The new due date equals the exit date: that ends the membership.
        QTest::addRow("Austritt erreicht")
            << Monatlich << QDate(2027, 1, 31) << QVariant(QDate(2027, 2, 28)) << 10
            << QVariant(QStringLiteral("RCUR")) << QDate(2027, 2, 28) << 200 << QStringLiteral("RCUR");
        QTest::addRow("Austritt überschritten")
            << Vierteljaehrlich << QDate(2027, 1, 1) << QVariant(QDate(2027, 2, 15)) << 20
            << QVariant(QStringLiteral("FRST")) << QDate(2027, 4, 1) << 200 << QStringLiteral("RCUR");
        QTest::addRow("Austritt einen Tag später")
            << Monatlich << QDate(2027, 1, 31) << QVariant(QDate(2027, 3, 1)) << 10
            << QVariant(QStringLiteral("RCUR")) << QDate(2027, 2, 28) << 10 << QStringLiteral("RCUR");
        // Annulled after the file was written: still advanced.
        QTest::addRow("storniert") << Monatlich << QDate(2027, 1, 15) << keins << 150
                                   << QVariant(QStringLiteral("RCUR")) << QDate(2027, 2, 15) << 150
                                   << QStringLiteral("RCUR");
    }
    void fortschreiben()
    {
        QFETCH(int, einzugsId);
        QFETCH(QDate, faelligkeit);
        QFETCH(QVariant, austritt);
        QFETCH(int, status);
        QFETCH(QVariant, sepaType);
        QFETCH(QDate, neu);
        QFETCH(int, statusDanach);
        QFETCH(QString, sepaDanach);
        mitgliedAnlegen(9001, {einzugsId, faelligkeit, austritt, status, sepaType});

        Datenbank db = DatenbankOeffnen();
        QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9001, QStringLiteral("L"), Ausfuehrung, Heute));

        const QVariantMap m = mitglied(9001);
        QCOMPARE(m.value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(neu));
        QCOMPARE(m.value(QStringLiteral("Einzugsdatum")).toString(), iso(neu));
        QCOMPARE(m.value(QStringLiteral("ErstAbbuchungJN")).toInt(), 1);
        QCOMPARE(m.value(QStringLiteral("Verw2")).toString(),
                 QStringLiteral("Beitrag bis: ") + neu.toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(m.value(QStringLiteral("SepaType")).toString(), sepaDanach);
        QCOMPARE(m.value(QStringLiteral("Verarbeitungsstatus")).toInt(), statusDanach);
        QCOMPARE(m.value(QStringLiteral("Bemerkungen")).toString(),
                 statusDanach == 200 ? MitgliederDaten::AustrittBemerkung : QStringLiteral("alte Bemerkung"));

        const QVariantMap e = einzug(9001);
        QCOMPARE(e.value(QStringLiteral("erledigt")).toInt(), 1);
        QCOMPARE(e.value(QStringLiteral("Aktiv")).toInt(), 0);
        QCOMPARE(e.value(QStringLiteral("ADatum")).toString(), Ausfuehrung);
        QCOMPARE(e.value(QStringLiteral("EDatum")).toString(), iso(Heute));
        QCOMPARE(e.value(QStringLiteral("Anwender")).toString(), ModStart::AktuellerAnwender);
        QVERIFY(!ModStart::AktuellerAnwender.isEmpty());
    }

    // No open collection row of that run and kind, or a member outside the
    // states 10 to 150: nothing is written and the answer is yes. A member
    // closed once is not advanced a second time.
    void nichtsZuTun_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("artDerZeile");
        QTest::addColumn<int>("laufDerZeile");
        QTest::addColumn<bool>("aktiv");
        QTest::addRow("gesperrt") << 190 << QStringLiteral("L") << Lauf << true;
        QTest::addRow("gekündigt") << 200 << QStringLiteral("L") << Lauf << true;
        QTest::addRow("andere Art") << 10 << QStringLiteral("A") << Lauf << true;
        QTest::addRow("anderer Lauf") << 10 << QStringLiteral("L") << Lauf + 1 << true;
        QTest::addRow("schon erledigt") << 10 << QStringLiteral("L") << Lauf << false;
    }
    void nichtsZuTun()
    {
        QFETCH(int, status);
        QFETCH(QString, artDerZeile);
        QFETCH(int, laufDerZeile);
        QFETCH(bool, aktiv);
        mitgliedAnlegen(9002, {Monatlich, QDate(2027, 1, 31), {}, status, QStringLiteral("FRST")}, artDerZeile,
                        laufDerZeile, aktiv);
        const QVariantMap vorher = mitglied(9002);
        const QVariantMap einzugVorher = einzug(9002);
        Datenbank db = DatenbankOeffnen();
        QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9002, QStringLiteral("L"), Ausfuehrung, Heute));
        QCOMPARE(mitglied(9002), vorher);
        QCOMPARE(einzug(9002), einzugVorher);
    }

    void zweimalNurEinmal()
    {
        mitgliedAnlegen(9003, {Vierteljaehrlich, QDate(2027, 1, 31), {}, 10, QStringLiteral("FRST")});
        Datenbank db = DatenbankOeffnen();
        QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9003, QStringLiteral("L"), Ausfuehrung, Heute));
        QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9003, QStringLiteral("L"), Ausfuehrung, Heute));
        QCOMPARE(mitglied(9003).value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(QDate(2027, 4, 30)));
    }

    // Inside a run's transaction: a member that cannot be advanced (no due
    // date, or its collection row refused by the engine after the member was
    // changed) answers no and is logged, takes back only its own work and
    // leaves the transaction usable for the next member; the run's commit
    // keeps the advanced members, its rollback (a failed or trial run)
    // leaves every member as it was.
    void imLauf_data()
    {
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<bool>("festschreiben");
        QTest::addRow("ohne Fälligkeit, festgeschrieben") << false << true;
        QTest::addRow("ohne Fälligkeit, zurückgerollt") << false << false;
        QTest::addRow("Zeile gesperrt, festgeschrieben") << true << true;
        QTest::addRow("Zeile gesperrt, zurückgerollt") << true << false;
    }
    void imLauf()
    {
        QFETCH(bool, gesperrt);
        QFETCH(bool, festschreiben);
        mitgliedAnlegen(9011, {Monatlich, QDate(2027, 1, 31), {}, 10, QStringLiteral("FRST")});
        mitgliedAnlegen(9012, {Monatlich, gesperrt ? QVariant(QDate(2027, 1, 31)) : QVariant(), {}, 10,
                               QStringLiteral("FRST")});
        if (gesperrt)
            einzugSperren(9012);
        mitgliedAnlegen(9013, {Jaehrlich, QDate(2027, 1, 10), {}, 10, QStringLiteral("RCUR")});
        const QVariantMap vorher[] = {mitglied(9011), mitglied(9012), mitglied(9013)};
        const QVariantMap ohneFaelligkeitEinzug = einzug(9012);
        {
            Datenbank db = DatenbankOeffnen();
            Transaktion lauf(db);
            QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9011, QStringLiteral("L"), Ausfuehrung, Heute));
            QVERIFY(!NaechsteFaelligkeitSchreiben(db, Lauf, 9012, QStringLiteral("L"), Ausfuehrung, Heute));
            QVERIFY(NaechsteFaelligkeitSchreiben(db, Lauf, 9013, QStringLiteral("L"), Ausfuehrung, Heute));
            if (festschreiben)
                lauf.commit();
            else
                lauf.rollback();
        }
        QCOMPARE(mitglied(9012), vorher[1]);
        QCOMPARE(einzug(9012), ohneFaelligkeitEinzug);
        if (festschreiben) {
            QCOMPARE(mitglied(9011).value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(QDate(2027, 2, 28)));
            QCOMPARE(mitglied(9013).value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(QDate(2028, 1, 10)));
            QCOMPARE(einzug(9013).value(QStringLiteral("Aktiv")).toInt(), 0);
        } else {
            QCOMPARE(mitglied(9011), vorher[0]);
            QCOMPARE(mitglied(9013), vorher[2]);
            QCOMPARE(einzug(9011).value(QStringLiteral("Aktiv")).toInt(), 1);
        }
        // The error log keeps its entry, also after a rollback.
        Datenbank db = DatenbankOeffnen();
        Abfrage log(db, QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch "
                                       "WHERE Funktionsname = 'NaechsteFaelligkeitSchreiben'"));
        QVERIFY(log.naechste());
        QCOMPARE(log.text(QStringLiteral("Beschreibung")), QStringLiteral("Fehler bei Schreiben der nächten Fälligkeit"));
        QVERIFY(!log.naechste());
    }

    // A run's members advanced together: each as on its own, in the order
    // given; the first member that cannot be advanced ends it, is logged and
    // takes back only its own work, so those before it stay advanced and
    // those after it are left as they were.
    void mehrereImLauf()
    {
        mitgliedAnlegen(9011, {Monatlich, QDate(2027, 1, 31), {}, 10, QStringLiteral("FRST")});
        mitgliedAnlegen(9012, {Monatlich, QVariant(), {}, 10, QStringLiteral("FRST")});
        mitgliedAnlegen(9013, {Jaehrlich, QDate(2027, 1, 10), {}, 10, QStringLiteral("RCUR")});
        mitgliedAnlegen(9014, {Jaehrlich, QDate(2027, 3, 15), {}, 20, QStringLiteral("RCUR")});
        const QVariantMap vorher12 = mitglied(9012), vorher13 = mitglied(9013);
        {
            Datenbank db = DatenbankOeffnen();
            Transaktion lauf(db);
            QVERIFY(NaechsteFaelligkeitenSchreiben(db, Lauf, {9014, 9011}, QStringLiteral("L"), Ausfuehrung, Heute));
            QVERIFY(!NaechsteFaelligkeitenSchreiben(db, Lauf, {9012, 9013}, QStringLiteral("L"), Ausfuehrung,
                                                    Heute));
            lauf.commit();
        }
        QCOMPARE(mitglied(9014).value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(QDate(2028, 3, 15)));
        QCOMPARE(mitglied(9011).value(QStringLiteral("NaechsteFaelligkeit")).toString(), iso(QDate(2027, 2, 28)));
        QCOMPARE(mitglied(9011).value(QStringLiteral("SepaType")).toString(), QStringLiteral("RCUR"));
        QCOMPARE(einzug(9011).value(QStringLiteral("Aktiv")).toInt(), 0);
        QCOMPARE(mitglied(9012), vorher12);
        QCOMPARE(mitglied(9013), vorher13);
        QCOMPARE(einzug(9013).value(QStringLiteral("Aktiv")).toInt(), 1);
        Datenbank db = DatenbankOeffnen();
        Abfrage log(db, QStringLiteral("SELECT COUNT(*) AS n FROM Logbuch "
                                       "WHERE Funktionsname = 'NaechsteFaelligkeitSchreiben'"));
        QVERIFY(log.naechste());
        QCOMPARE(log.zahl(QStringLiteral("n")), qint64(1));
    }
};

QTEST_GUILESS_MAIN(TstFaelligkeit)
#include "tst_faelligkeit.moc"
