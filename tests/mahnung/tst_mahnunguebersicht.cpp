// The dunning overview as the user drives it: the rows marked for dunning
// listed from the database, letters printed for the marked lines in the
// list's order, a line opened in the single-record window of its run's
// kind, and the printed list (PDF left in build/testausgabe/mahnung).
#include "Abfrage.h"
#include "Bedienung.h"
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Berichtsdaten.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Mahnungsliste.h"
#include "Seitenplan.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Zahlungszeilen.h"
#include "frmBerichtVorschau.h"
#include "frmDTAEinzelsatz.h"
#include "frmMahnungUebersicht.h"
#include "frmSEPAEinzelsatz.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QtTest>

namespace {

// Run 60 was a DTAUS run, run 61 a SEPA run, both of organisation 1.
constexpr qint64 DtausRuecklauf = 60;
// Run 60 is written with SEPAJN false and run 61 with it true, so every SEPA-dependent expectation
// below traces back to this pair.
constexpr qint64 SepaRuecklauf = 61;

// One letter as the window asked for it.
struct Brief
{
    // The organisation, member, run and level exactly as the window passed them to the letter
    // callback set up in oeffnen.
    qint64 firma, mitglied, lauf;
    QString stufe;
    // The defaulted equality lets QCOMPARE check a whole QList<Brief> element by element and in
    // order, so the letters' sequence is part of the comparison.
    bool operator==(const Brief &) const = default;
};

// QTest finds this overload through the argument's namespace when a Brief comparison fails; it
// prints {1, 1001, 60, "Stufe 1"} as "1/1001/60/Stufe 1", and QTest frees the buffer.
char *toString(const Brief &b)
{
    return QTest::toString(QStringLiteral("%1/%2/%3/%4").arg(b.firma).arg(b.mitglied).arg(b.lauf).arg(b.stufe));
}

// Each run needs its archive row of organisation 1 and kind 'L' before payment rows point at it;
// the SEPA flag is the only thing that differs between runs 60 and 61.
void laufSchreiben(qint64 lauf, bool sepa)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("INSERT INTO DTA_Archiv (DTAIndex, FirmenID, Art, SEPAJN) "
                                 "VALUES (:prmDTAIndex, 1, 'L', :prmSEPAJN)"));
    a.binde(QStringLiteral("prmDTAIndex"), lauf).binde(QStringLiteral("prmSEPAJN"), sepa);
    a.ausfuehren();
}

// Name and first name are QVariant so that a null QVariant stores NULL, as for 1004. The postcode
// is always '34121', which is why bericht expects 34121 on every printed line. DatumAnlage
// 2008-01-01 09:00 is listed as "01.01.2008" under "Auftragsdatum".
void mitgliedSetzen(qint64 id, const QVariant &name, const QVariant &vorname, const QString &strasse,
                    const QString &ort, const QString &telefon, const QString &mobil, const QDateTime &angelegt)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("UPDATE Mitgliederstamm SET Name = :prmName, Vorname = :prmVorname, "
                                 "Strasse = :prmStrasse, plz = '34121', Ort = :prmOrt, Telefon = :prmTelefon, "
                                 "Mobil = :prmMobil, DatumAnlage = :prmAngelegt WHERE MitgliederID = :prmID"));
    a.binde({{QStringLiteral("prmName"), name}, {QStringLiteral("prmVorname"), vorname},
             {QStringLiteral("prmStrasse"), strasse}, {QStringLiteral("prmOrt"), ort},
             {QStringLiteral("prmTelefon"), telefon}, {QStringLiteral("prmMobil"), mobil},
             {QStringLiteral("prmAngelegt"), angelegt}, {QStringLiteral("prmID"), id}});
    a.ausfuehren();
}

// Collection rows after the bank returned some of them:
//  - run 60: 1001 returned (36,00) and dunned at level 1; 1002 returned but
//    not to be dunned; 1003 returned (1.234,50) and dunned at level 3;
//  - run 61: 1004 dunned at level 1 without a returned amount; 1005 only
//    collected.
// 1004 has no first name (NULL), 1003 a street long enough to be cut on a
// narrow page.
void faelleSchreiben()
{
    // The runs go in first because the payment rows below refer to them by DTAIndex.
    laufSchreiben(DtausRuecklauf, false);
    laufSchreiben(SepaRuecklauf, true);
    mitgliedSetzen(1001, QStringLiteral("Müller"), QStringLiteral("Stefan"), QStringLiteral("Goethestraße 14"),
                   QStringLiteral("Kassel"), QStringLiteral("0561 638826"), QStringLiteral("0176 8310464"),
                   QDateTime(QDate(2008, 1, 1), QTime(9, 0)));
    mitgliedSetzen(1003, QStringLiteral("Schneider"), QStringLiteral("Andrea"),
                   QStringLiteral("Friedrich-Ebert-Straße 112"), QStringLiteral("Mönchengladbach"), QString(),
                   QStringLiteral("0160 74600321"), QDateTime(QDate(2022, 11, 1), QTime(9, 2)));
    mitgliedSetzen(1004, QStringLiteral("Fischer"), QVariant(), QStringLiteral("Holländische Straße 45"),
                   QStringLiteral("Kassel"), QStringLiteral("0561 70012-21"), QString(),
                   QDateTime(QDate(2012, 4, 1), QTime(9, 3)));

    // A row collected and finished (Aktiv 0, erledigt 1) with no return fields; the amount is in
    // cents, so 3600 is expected to show as 36,00 €.
    const auto zeile = [](qint64 lauf, qint64 mitglied, qint64 cent) {
        return QVariantMap{{"DTAIndex", lauf}, {"Art", "L"}, {"MitgliederID", mitglied}, {"Empfaenger", "Zahler"},
                           {"BLZ", "37050198"}, {"Konto", "1234567"}, {"Bank", "Sparkasse KölnBonn"},
                           {"Betrag", euro(cent)}, {"Verw1", "Beitrag 1/2030"}, {"Verw2", "bis 30.04.2030"},
                           {"Aktiv", 0}, {"erledigt", 1}};
    };
    // Adds the return fields to a plain row; a level of "0" with mahnen false stands for a
    // returned row that is not to be dunned.
    const auto zurueck = [&](qint64 lauf, qint64 mitglied, qint64 cent, const QVariant &rueck, bool mahnen,
                             const QString &stufe) {
        QVariantMap z = zeile(lauf, mitglied, cent);
        z.insert({{"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", rueck}, {"ZusatzBetrag", euro(300)},
                  {"MahnungJN", mahnen ? 1 : 0}, {"Stufe", stufe}});
        return z;
    };
    // 1003 is written before 1001 on purpose: the list still shows 1001 first, so the order comes
    // from the listing and not from the order of insertion.
    zahlungszeileSchreiben(zurueck(DtausRuecklauf, 1003, 123450, euro(123450), true, QStringLiteral("Stufe 3")));
    zahlungszeileSchreiben(zurueck(DtausRuecklauf, 1001, 3600, euro(3600), true, QStringLiteral("Stufe 1")));
    zahlungszeileSchreiben(zurueck(DtausRuecklauf, 1002, 1250, euro(1250), false, QStringLiteral("0")));
    // A null returned amount leaves the Betrag column empty in the list and in the printed report.
    zahlungszeileSchreiben(zurueck(SepaRuecklauf, 1004, 3600, QVariant(), true, QStringLiteral("Stufe 1")));
    // No return fields at all, so 1005 appears neither in the overview nor in the report.
    zahlungszeileSchreiben(zeile(SepaRuecklauf, 1005, 3600));
}

QString ausgabeordner()
{
    // RB_TESTAUSGABE is a build-time string literal that is joined with "/mahnung"; mkpath also
    // succeeds when the folder is already there.
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/mahnung");
    QDir().mkpath(ordner);
    return ordner;
}

// The engine name goes into the output file names, so file runs and server runs leave separate PNG
// and PDF files.
QString engine() { return TestUmgebung::aufServer() ? QStringLiteral("server") : QStringLiteral("datei"); }

// Waits up to 60 seconds. If the tool cannot start, times out or exits non-zero, the function
// returns a failure text with the tool's stderr, so the later contains checks fail and show that
// text.
QString programmAusgabe(const QString &programm, const QStringList &argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return programm + QStringLiteral(" gescheitert: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Bedienung supplies element, funktion, ausfuehren and aktivieren, which act on the window last
// given to bedienen.
class TstMahnungUebersicht : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Collects the window's messages and status texts in place of real dialogs; cleanup resets it
    // only after every window is closed.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    frmMahnungUebersicht *m_fenster = nullptr;
    QList<Brief> m_briefe;
    QList<qint64> m_misslingen;   // members whose letter the printer does not print

    // The callback records each letter asked for and reports failure only for members listed in
    // m_misslingen; it reads that list through this at call time, so druckfehler can fill it after
    // opening.
    void oeffnen()
    {
        m_fenster = frmMahnungUebersicht::Aufruf(nullptr, [this](qint64 firma, qint64 mitglied, qint64 lauf,
                                                                 const QString &stufe) {
            m_briefe.append({firma, mitglied, lauf, stufe});
            return !m_misslingen.contains(mitglied);
        });
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    QTreeView *liste() const { return element<QTreeView>(QStringLiteral("lvMahnung")); }
    // Row numbers follow the model's current order, so after a sort row 0 is the first sorted
    // line. The column count comes from Mahnungsliste::SpaltenAnzahl.
    QStringList zeile(int z) const
    {
        QStringList t;
        for (int s = 0; s < Mahnungsliste::SpaltenAnzahl; ++s)
            t << liste()->model()->index(z, s).data().toString();
        return t;
    }
    // Only the message texts, so whole message lists can be compared in one QCOMPARE.
    QStringList texte() const
    {
        QStringList t;
        for (const SkriptDialoge::Eintrag &e : m_dialoge->meldungen)
            t << e.text;
        return t;
    }
    // Ticks through the model's check state on column 0; QVERIFY fails if the model refuses the
    // change.
    void markieren(int z)
    {
        QVERIFY(liste()->model()->setData(liste()->model()->index(z, 0), Qt::Checked, Qt::CheckStateRole));
    }

private slots:
    void init()
    {
        // German formatting gives amounts such as "1.234,50 €" and dates such as "01.11.2022";
        // cleanup puts the C locale back.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // A fresh copy for every test function and every data row, so rows written earlier, such
        // as lesefehler's run 62, never carry over.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        // Must come after the environment exists, so that the rows go into this run's copy.
        faelleSchreiben();
        m_dialoge = std::make_unique<SkriptDialoge>();
        // The same test object serves every function, so letters and failures from the previous
        // test are dropped here.
        m_briefe.clear();
        m_misslingen.clear();
    }
    void cleanup()
    {
        // Report previews are top-level windows of their own; they are closed before the
        // environment they read from goes away.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmBerichtVorschau *>(w))
                w->close();
        QVERIFY(fensterSchliessen(frmDTAEinzelsatz::offenesFenster()));
        QVERIFY(fensterSchliessen(frmSEPAEinzelsatz::offenesFenster()));
        QVERIFY(fensterSchliessen(frmMahnungUebersicht::offenesFenster()));
        m_fenster = nullptr;
        m_dialoge.reset();
        m_umgebung.reset();
        // Undoes the German default set in init.
        QLocale::setDefault(QLocale::c());
    }

    void aufbau();
    void auflistung_data();
    void auflistung();
    void drucken_data();
    void drucken();
    void druckfehler();
    void lesefehler();
    void bearbeiten_data();
    void bearbeiten();
    void bearbeitenOhneZeile();
    void neueWerteErstBeimOeffnen();
    void gesamtliste();
    void bericht();
};

void TstMahnungUebersicht::aufbau()
{
    oeffnen();
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Mahnungsübersicht"));
    auto *funktion = element<QComboBox>(QStringLiteral("cmbFunktion"));
    QStringList eintraege;
    for (int i = 0; i < funktion->count(); ++i)
        eintraege << funktion->itemText(i);
    QCOMPARE(eintraege,
             (QStringList{"Bitte wählen ...", "Drucken ...", "Bearbeiten ...", "Gesamtliste drucken"}));
    QCOMPARE(funktion->currentText(), QStringLiteral("Bitte wählen ..."));
    QCOMPARE(funktion->toolTip(), QStringLiteral("Bitte wählen Sie eine Funktion aus"));
    QCOMPARE(element<QPushButton>(QStringLiteral("cmdAusfuehren"))->text(), QStringLiteral("&Ausführen"));
    QStringList koepfe;
    for (int s = 0; s < liste()->model()->columnCount(); ++s)
        koepfe << liste()->model()->headerData(s, Qt::Horizontal).toString();
    QCOMPARE(koepfe, (QStringList{"Mitglieder-ID", "FirmenID", "Anrede", "Name", "Ort", "Telefon", "Mobil",
                                  "Betrag", "Stufe", "DTA", "Auftragsdatum"}));
    QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral("Mahnungsübersicht geladen..."));

    // "Bitte wählen ..." does nothing.
    markieren(0);
    // With "Bitte wählen ..." still selected, a ticked row leads to no letter and no message.
    ausfuehren();
    QVERIFY(m_briefe.isEmpty());
    QVERIFY(m_dialoge->meldungen.isEmpty());

    // The window is left for people to look at.
    m_fenster->resize(1100, 300);
    // grab renders the window into a pixmap, which is saved as a PNG named by engine.
    QVERIFY(m_fenster->grab().save(ausgabeordner() + QStringLiteral("/frmMahnungUebersicht-%1.png").arg(engine())));

    QVERIFY(fensterSchliessen(m_fenster));
    // Closing the window leaves a single space as the status text.
    QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral(" "));
}

void TstMahnungUebersicht::auflistung_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QStringList>("texte");
    // By run, then member: the returned row of 1002 is not to be dunned,
    // 1005's row was not returned.
    QTest::addRow("Stufe 1 mit Betrag")
        << 0
        << QStringList{"1001", "1", "Herr", "Müller, Stefan", "Kassel", "0561 638826", "0176 8310464", "36,00 €",
                       "Stufe 1", "60", "01.01.2008"};
    // Thousands are grouped.
    QTest::addRow("Betrag über tausend")
        << 1
        << QStringList{"1003", "1", "Frau", "Schneider, Andrea", "Mönchengladbach", "", "0160 74600321",
                       "1.234,50 €", "Stufe 3", "60", "01.11.2022"};
    // Without first name the name stands alone; without an amount the
    // column stays empty rather than showing 0,00 €.
    QTest::addRow("ohne Vorname und Betrag")
        << 2
        << QStringList{"1004", "1", "Herr", "Fischer", "Kassel", "0561 70012-21", "", "", "Stufe 1", "61",
                       "01.04.2012"};
}

void TstMahnungUebersicht::auflistung()
{
    QFETCH(int, zeile);
    oeffnen();
    // Three lines, 1001, 1003 and 1004: 1002 is not to be dunned and 1005 was never returned.
    QCOMPARE(liste()->model()->rowCount(), 3);
    QTEST(this->zeile(zeile), "texte");
    // No line starts ticked.
    QCOMPARE(liste()->model()->index(zeile, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstMahnungUebersicht::drucken_data()
{
    QTest::addColumn<int>("sortierspalte");   // -1: the list as read
    QTest::addColumn<QList<int>>("markiert");
    QTest::addColumn<QList<qint64>>("mitglieder");   // letters asked for, in order
    QTest::addRow("nichts markiert") << -1 << QList<int>() << QList<qint64>();
    // Row indices are zero-based in list order, so rows 0, 1 and 2 are 1001, 1003 and 1004.
    QTest::addRow("Stufen 1, 3, 1") << -1 << QList<int>{0, 1, 2} << QList<qint64>{1001, 1003, 1004};
    // The order of ticking does not matter, the list's order does.
    QTest::addRow("letzte und erste") << -1 << QList<int>{2, 0} << QList<qint64>{1001, 1004};
    // Sorted by name descending: Schneider, Müller, Fischer.
    QTest::addRow("nach Namen absteigend") << int(Mahnungsliste::Name) << QList<int>{0, 1, 2}
                                           << QList<qint64>{1003, 1001, 1004};
}

void TstMahnungUebersicht::drucken()
{
    QFETCH(int, sortierspalte);
    QFETCH(QList<int>, markiert);
    QFETCH(QList<qint64>, mitglieder);
    oeffnen();
    // Sorts through the model, so no header click is needed; the letters then follow the sorted
    // order.
    if (sortierspalte >= 0)
        liste()->model()->sort(sortierspalte, Qt::DescendingOrder);
    for (int z : markiert)
        markieren(z);

    funktion(QStringLiteral("Drucken ..."));
    ausfuehren();

    // What each member's letter must carry: organisation 1 and the run and level written by
    // faelleSchreiben.
    const QHash<qint64, Brief> erwartet{{1001, {1, 1001, DtausRuecklauf, QStringLiteral("Stufe 1")}},
                                        {1003, {1, 1003, DtausRuecklauf, QStringLiteral("Stufe 3")}},
                                        {1004, {1, 1004, SepaRuecklauf, QStringLiteral("Stufe 1")}}};
    QList<Brief> briefe;
    // Builds the expected list in the data row's order; for example, "letzte und erste" ticks rows
    // 2 and 0 yet expects 1001 before 1004.
    for (qint64 m : mitglieder)
        briefe << erwartet.value(m);
    QCOMPARE(m_briefe, briefe);
    QVERIFY(m_dialoge->meldungen.isEmpty());
    // Each line is selected while its letter prints: the last one stays.
    if (!mitglieder.isEmpty())
        QCOMPARE(liste()->currentIndex().siblingAtColumn(0).data().toString(), QString::number(mitglieder.last()));
}

// Letters that were not printed are named in one message; the others are
// printed all the same.
void TstMahnungUebersicht::druckfehler()
{
    oeffnen();
    // 1001 and 1004 fail while 1003 succeeds, so the message names exactly those two, in list
    // order.
    m_misslingen = {1001, 1004};
    for (int z = 0; z < 3; ++z)
        markieren(z);
    funktion(QStringLiteral("Drucken ..."));
    ausfuehren();
    // All three letters are still asked for; a failure does not stop the lines after it.
    QCOMPARE(m_briefe.size(), 3);
    QCOMPARE(texte(), QStringList{QStringLiteral("Fehler beim Drucken der Mahnung\nMitglied 1001 (Stufe 1)\n"
                                                 "Mitglied 1004 (Stufe 1)")});
    QCOMPARE(m_dialoge->meldungen.first().symbol, Meldungen::Symbol::Fehler);
    QVERIFY(fensterSchliessen(m_fenster));

    // Without a letter engine the program's own letter call prints nothing
    // and says so.
    m_dialoge->meldungen.clear();
    // Opened without a callback, the window uses the program's own letter call, which prints
    // nothing in this environment.
    m_fenster = frmMahnungUebersicht::Aufruf();
    bedienen(m_fenster);
    // Row 1 is 1003, so the message names only that member and its level 3.
    markieren(1);
    funktion(QStringLiteral("Drucken ..."));
    ausfuehren();
    QCOMPARE(texte(), QStringList{QStringLiteral("Fehler beim Drucken der Mahnung\nMitglied 1003 (Stufe 3)")});
}

// A row that cannot be read ends the listing: the lines read before it
// stay, and the failure goes to the error log without a message.
void TstMahnungUebersicht::lesefehler()
{
    if (TestUmgebung::aufServer())
        QSKIP("The server's number columns hold numbers only.");
    // The last run's archive row names its organisation with a word.
    {
        Datenbank db = DatenbankOeffnen();
        // The file database accepts a word in the FirmenID column, which makes the rows of run 62
        // unreadable for the listing.
        Abfrage(db, QStringLiteral("INSERT INTO DTA_Archiv (DTAIndex, FirmenID, Art, SEPAJN) "
                                   "VALUES (62, 'eins', 'L', 0)"))
            .ausfuehren();
    }
    // Run 62 sorts after runs 60 and 61, so this unreadable row comes after every good line.
    zahlungszeileSchreiben({{"DTAIndex", 62}, {"Art", "L"}, {"MitgliederID", 1005}, {"Betrag", euro(3600)},
                            {"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", euro(3600)}, {"MahnungJN", 1},
                            {"Stufe", "Stufe 2"}});
    oeffnen();
    // The three lines read before the bad row stay, with 1004 still last.
    QCOMPARE(liste()->model()->rowCount(), 3);
    QCOMPARE(zeile(2).first(), QStringLiteral("1004"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
    // Exactly one log entry, naming the listing function; no message reaches the user.
    const QList<QVariantMap> log = dbZeilen(QStringLiteral("SELECT Beschreibung, Funktionsname FROM Logbuch"));
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().value(QStringLiteral("Beschreibung")).toString(),
             QStringLiteral("Fehler beim Anzeigen der Mahnungen"));
    QCOMPARE(log.first().value(QStringLiteral("Funktionsname")).toString(), QStringLiteral("MahnungenAnzeigen"));
}

void TstMahnungUebersicht::bearbeiten_data()
{
    QTest::addColumn<int>("zeile");
    QTest::addColumn<bool>("sepa");
    QTest::addColumn<qint64>("lauf");
    QTest::addColumn<QString>("mitglied");
    QTest::addColumn<QString>("rueckbetrag");
    // Row 1 is 1003 on DTAUS run 60, with returned amount 1.234,50.
    QTest::addRow("DTAUS-Lauf") << 1 << false << DtausRuecklauf << "1003" << "1.234,50";
    // A SEPA run's row has IBAN and BIC instead of bank code and account:
    // it opens in the SEPA window.
    QTest::addRow("SEPA-Lauf") << 2 << true << SepaRuecklauf << "1004" << "";
}

void TstMahnungUebersicht::bearbeiten()
{
    QFETCH(int, zeile);
    QFETCH(bool, sepa);
    QFETCH(qint64, lauf);
    QFETCH(QString, mitglied);
    QFETCH(QString, rueckbetrag);
    oeffnen();
    // Selects a cell of the Name column; the line, not the column, decides which record opens.
    liste()->setCurrentIndex(liste()->model()->index(zeile, 3));
    funktion(QStringLiteral("Bearbeiten ..."));
    ausfuehren();

    // The casts give both branches of the conditional one pointer type.
    QWidget *einzel = sepa ? static_cast<QWidget *>(frmSEPAEinzelsatz::offenesFenster())
                           : static_cast<QWidget *>(frmDTAEinzelsatz::offenesFenster());
    QVERIFY(einzel);
    // Only one of the two single-record windows may be open.
    QVERIFY(sepa ? !frmDTAEinzelsatz::offenesFenster() : !frmSEPAEinzelsatz::offenesFenster());
    // A second Bedienung bound to the single-record window, so element looks up names there and
    // not in the overview.
    const Bedienung e(einzel);
    QCOMPARE(e.element<QLineEdit>(QStringLiteral("txtDTA(0)"))->text(), QString::number(lauf));
    QCOMPARE(e.element<QLineEdit>(QStringLiteral("txtDTA(1)"))->text(), mitglied);
    QCOMPARE(e.element<QLineEdit>(QStringLiteral("txtDTA(9)"))->text(), rueckbetrag);
    // That member's row only: no record buttons, booking fields locked.
    for (int i = 0; i < 4; ++i)
        QVERIFY(!e.element(QStringLiteral("cmdNav(%1)").arg(i))->isVisibleTo(einzel));
    // All of txtDTA(0) to txtDTA(10) are locked; a failure prints the index.
    for (int i = 0; i <= 10; ++i)
        QVERIFY2(!e.element(QStringLiteral("txtDTA(%1)").arg(i))->isEnabled(), qPrintable(QString::number(i)));
    QVERIFY(!e.element(QStringLiteral("chkRueckbuchungJN"))->isEnabled());
    // The level is the only thing left to change.
    QVERIFY(e.element(QStringLiteral("cmbStufe"))->isEnabled());
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

void TstMahnungUebersicht::bearbeitenOhneZeile()
{
    oeffnen();
    // An invalid index leaves no current line, so "Bearbeiten ..." has nothing to open.
    liste()->setCurrentIndex({});
    funktion(QStringLiteral("Bearbeiten ..."));
    ausfuehren();
    QVERIFY(!frmDTAEinzelsatz::offenesFenster());
    QVERIFY(!frmSEPAEinzelsatz::offenesFenster());
}

// The list is read when the window opens: a level changed in the
// single-record window shows once the overview is opened again.
void TstMahnungUebersicht::neueWerteErstBeimOeffnen()
{
    oeffnen();
    // Row 0 is 1001 on DTAUS run 60, so the DTAUS window opens.
    liste()->setCurrentIndex(liste()->model()->index(0, 0));
    funktion(QStringLiteral("Bearbeiten ..."));
    ausfuehren();
    const Bedienung einzel(frmDTAEinzelsatz::offenesFenster());
    einzel.setzen(QStringLiteral("cmbStufe"), QStringLiteral("Stufe 2"));
    einzel.funktion(QStringLiteral("Bearbeiten"));
    einzel.ausfuehren();
    QCOMPARE(texte(), QStringList{QStringLiteral("Daten erfolgreich geändert!")});

    QCOMPARE(zeile(0).at(Mahnungsliste::Stufe), QStringLiteral("Stufe 1"));
    // Calling Aufruf again returns the window that is already open, without reading the list
    // again, so the old level remains.
    QCOMPARE(frmMahnungUebersicht::Aufruf(), m_fenster);   // brought forward, not read again
    QCOMPARE(zeile(0).at(Mahnungsliste::Stufe), QStringLiteral("Stufe 1"));

    QVERIFY(fensterSchliessen(m_fenster));
    // Opening anew reads the list again and shows "Stufe 2".
    oeffnen();
    QCOMPARE(zeile(0).first(), QStringLiteral("1001"));
    QCOMPARE(zeile(0).at(Mahnungsliste::Stufe), QStringLiteral("Stufe 2"));
}

void TstMahnungUebersicht::gesamtliste()
{
    oeffnen();
    funktion(QStringLiteral("Gesamtliste drucken"));
    ausfuehren();
    // Looks for a visible preview among all top-level windows; if there are several, the last one
    // found wins.
    frmBerichtVorschau *vorschau = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmBerichtVorschau *>(w); f && f->isVisible())
            vorschau = f;
    QVERIFY(vorschau);
    // The preview carries the report's name as its object name.
    QCOMPARE(vorschau->objectName(), QStringLiteral("rptMahnungUebersicht"));
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// The printed list: every field whole, amounts in German notation, across
// a landscape sheet.
void TstMahnungUebersicht::bericht()
{
    const std::optional<Berichtsbeschreibung> b = Berichtskatalog::beschreibung(QStringLiteral("rptMahnungUebersicht"));
    QVERIFY(b);
    Datenbank db = DatenbankOeffnen();
    // Runs the report's stored query with an empty parameter set.
    const Berichtsdaten daten = Berichtsdaten::gespeichert(db, Berichtskatalog::abfrage(b->name), {});
    const Seitenplan plan(*b, daten);
    const QString pdf = ausgabeordner() + QStringLiteral("/rptMahnungUebersicht-%1.pdf").arg(engine());
    // A return of 0 means the PDF was written.
    QCOMPARE(Berichtsausgabe::pdfSchreiben(plan, pdf), 0);

    // -layout keeps each record's fields on one text line, and "-" sends the text to stdout.
    const QString text = programmAusgabe(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Mahnungs-Übersicht")), qPrintable(text));
    for (const char *label : {"Mitglieds", "Anrede:", "Name:", "Strasse:", "PLZ:", "Ort:", "Telefon:",
                              "Auftragsdatum:", "Betrag:", "Mobil:"})
        QVERIFY2(text.contains(QString::fromUtf8(label)), label);
    QVERIFY(text.contains(QStringLiteral("Seite: 1 / 1")));
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    // Returns the first line that contains the marker, with runs of spaces collapsed to one space,
    // or an empty string when no line matches.
    const auto zeileMit = [&](const QString &merkmal) {
        for (const QString &z : zeilen)
            if (z.contains(merkmal))
                return z.simplified();
        return QString();
    };
    // Name as printed: first name first.
    QCOMPARE(zeileMit(QStringLiteral("1001")),
             QStringLiteral("1001 Herr Stefan Müller Goethestraße 14 34121 Kassel 0561 638826 0176 8310464 "
                            "01.01.2008 36,00"));
    QCOMPARE(zeileMit(QStringLiteral("1003")),
             QStringLiteral("1003 Frau Andrea Schneider Friedrich-Ebert-Straße 112 34121 Mönchengladbach "
                            "0160 74600321 01.11.2022 1.234,50"));
    // With no first name and no amount, the line ends with the date.
    QCOMPARE(zeileMit(QStringLiteral("1004")),
             QStringLiteral("1004 Herr Fischer Holländische Straße 45 34121 Kassel 0561 70012-21 01.04.2012"));
    // 1002 is not to be dunned, so it is not on the report.
    QVERIFY(zeileMit(QStringLiteral("1002")).isEmpty());
    // No ellipsis anywhere means no field was cut, including 1003's long street.
    QVERIFY(!text.contains(QStringLiteral("…")));

    const QString info = programmAusgabe(QStringLiteral("pdfinfo"), {pdf});
    // A4 across: 842 points wide, 595 high.
    const QRegularExpressionMatch seite =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts \\(A4\\)")).match(info);
    QVERIFY2(seite.hasMatch(), qPrintable(info));
    // Rounded because pdfinfo may print decimals; 842 × 595 is A4 in landscape.
    QCOMPARE(qRound(seite.captured(1).toDouble()), 842);
    QCOMPARE(qRound(seite.captured(2).toDouble()), 595);
}

// The moc include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstMahnungUebersicht)
#include "tst_mahnunguebersicht.moc"
