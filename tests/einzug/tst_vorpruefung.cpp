// The check before a collection run: each problem a marked member can have,
// a collection already made for the due date a run would write, and the
// list window through which the check answers no.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Vorpruefung.h"
#include "frmVorpruefung.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Tests the check that runs before a collection: the per-member check
// `Vorpruefung::KandidatPruefen` for current SEPA, SEPA 2013 and DTAUS; the database check through
// `Pruefen` and `BereitsEingezogen`; and `VorpruefungBestanden`, which shows a modal
// `frmVorpruefung` when problems exist. QtTest calls `init` before each test function and
// `cleanup` after it, so each one works on its own `TestUmgebung`. The data-driven rows build each
// member by changing a valid baseline through `mit`. The metatype declarations let `Kandidat` and
// `Einzugsart` serve as QTest data columns. The window test drives the dialog from a zero-delay
// timer, because the check blocks until the window closes.
Q_DECLARE_METATYPE(Kandidat)
Q_DECLARE_METATYPE(Einzugsart)

namespace {

// A member every file kind accepts: a German account with its IBAN and BIC,
// a signed mandate, 3 months at 10,00.
Kandidat sauber()
{
    Kandidat k;
    k.mitgliederId = 4711;
    k.name = QStringLiteral("Ärger");
    k.vorname = QStringLiteral("Jürgen");
    k.kontoinhaber = QStringLiteral("Jürgen Ärger");
    k.iban = QStringLiteral("DE89 3704 0044 0532 0130 00");
    k.bic = QStringLiteral("COBADEFFXXX");
    k.konto = QStringLiteral("532013000");
    k.blz = QStringLiteral("37040044");
    k.mandatsId = QStringLiteral("M-4711");
    k.ausgestelltAm = QDate(2020, 5, 1);
    k.mitgliedsbetrag = Betrag::ausCent(1000);
    k.intervall = 3;
    k.erstAbbuchung = true;
    k.naechsteFaelligkeit = QDate(2030, 1, 31);
    return k;
}

// Copies the valid baseline and applies one change, so each row differs from an accepted member
// only in the fields its lambda touches.
Kandidat mit(const std::function<void(Kandidat &)> &aenderung)
{
    Kandidat k = sauber();
    aenderung(k);
    return k;
}

// Opens a connection for each statement and discards any result; it is used only to set up
// database rows.
void ausfuehren(const QString &sql)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage(db, sql).ausfuehren();
}

} // namespace

class TstVorpruefung : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    // A failed `QVERIFY` here aborts the coming test, so no test runs against a broken
    // environment.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    // Dropping the environment here means the next test starts from a new one, not from rows a
    // previous test inserted.
    void cleanup() { m_umgebung.reset(); }

    // Each problem of a member's own values, in both file kinds; "Feld|word"
    // names the field and a word of the text the user reads.
    void kandidat_data()
    {
        // `erwartet` holds one "Feld|word" entry per expected problem, in the order the check must
        // report them; an empty list means the member passes.
        QTest::addColumn<Einzugsart>("art");
        QTest::addColumn<Kandidat>("kandidat");
        QTest::addColumn<QStringList>("erwartet");

        const Einzugsart sepa = Einzugsart::sepa(SepaFormat::Aktuell);
        const Einzugsart sepa2013 = Einzugsart::sepa(SepaFormat::Format2013);
        const Einzugsart dtaus = Einzugsart::dtaus();

        QTest::newRow("SEPA sauber") << sepa << sauber() << QStringList();
        QTest::newRow("SEPA 2013 sauber") << sepa2013 << sauber() << QStringList();
        QTest::newRow("DTAUS sauber") << dtaus << sauber() << QStringList();
        // The current format accepts a member without a BIC, while the 2013 row below reports the
        // same member as missing one.
        QTest::newRow("ohne BIC im aktuellen Format") << sepa << mit([](Kandidat &k) { k.bic.clear(); })
                                                      << QStringList();
        // A DTAUS file needs no IBAN, BIC or mandate.
        QTest::newRow("DTAUS ohne SEPA-Angaben")
            << dtaus << mit([](Kandidat &k) { k.iban.clear(); k.bic.clear(); k.mandatsId.clear(); k.ausgestelltAm = {}; })
            << QStringList();

        // An IBAN of blanks counts as missing, not as invalid.
        QTest::newRow("kein IBAN") << sepa << mit([](Kandidat &k) { k.iban = QStringLiteral("  "); })
                                   << QStringList{u"IBAN|fehlt"_s};
        // Differs from the baseline only in the check digits, 88 instead of 89, so only the
        // checksum can reject it.
        QTest::newRow("IBAN Prüfziffer") << sepa
                                         << mit([](Kandidat &k) { k.iban = QStringLiteral("DE88370400440532013000"); })
                                         << QStringList{u"IBAN|ungültig"_s};
        // Nine characters, between the 8 and 11 that a BIC has, so the length alone makes it
        // invalid.
        QTest::newRow("BIC 9 Zeichen") << sepa << mit([](Kandidat &k) { k.bic = QStringLiteral("COBADEFFX"); })
                                       << QStringList{u"BIC|ungültig"_s};
        QTest::newRow("ohne BIC im Format 2013") << sepa2013 << mit([](Kandidat &k) { k.bic.clear(); })
                                                 << QStringList{u"BIC|fehlt"_s};
        // A zero stands where the baseline has the letter O; only the 2013 format is tested here.
        QTest::newRow("BIC mit Ziffer im Format 2013")
            << sepa2013 << mit([](Kandidat &k) { k.bic = QStringLiteral("C0BADEFF"); }) << QStringList{u"BIC|ungültig"_s};
        QTest::newRow("keine Mandatsreferenz") << sepa << mit([](Kandidat &k) { k.mandatsId.clear(); })
                                               << QStringList{u"Mandatsreferenz|fehlt"_s};
        // 36 characters, one over the 35 a SEPA mandate reference may have.
        QTest::newRow("Mandatsreferenz 36 Zeichen")
            << sepa << mit([](Kandidat &k) { k.mandatsId = QString(36, u'M'); })
            << QStringList{u"Mandatsreferenz|ungültig"_s};
        // The only change from the baseline is a blank inside the reference.
        QTest::newRow("Mandatsreferenz mit Leerzeichen im Format 2013")
            << sepa2013 << mit([](Kandidat &k) { k.mandatsId = QStringLiteral("M 4711"); })
            << QStringList{u"Mandatsreferenz|ungültig"_s};
        QTest::newRow("kein Mandatsdatum") << sepa << mit([](Kandidat &k) { k.ausgestelltAm = {}; })
                                           << QStringList{u"Mandatsdatum|fehlt"_s};
        // A default `Betrag` counts as zero and is reported just like a negative amount.
        QTest::newRow("Betrag 0") << sepa << mit([](Kandidat &k) { k.mitgliedsbetrag = {}; })
                                  << QStringList{u"Betrag|0 oder negativ"_s};
        QTest::newRow("Betrag negativ DTAUS")
            << dtaus << mit([](Kandidat &k) { k.mitgliedsbetrag = Betrag::ausCent(-500); })
            << QStringList{u"Betrag|0 oder negativ"_s};
        QTest::newRow("kein Kontoinhaber") << sepa << mit([](Kandidat &k) { k.kontoinhaber = QStringLiteral(" "); })
                                           << QStringList{u"Kontoinhaber|fehlt"_s};
        QTest::newRow("kein Kontoinhaber DTAUS") << dtaus << mit([](Kandidat &k) { k.kontoinhaber.clear(); })
                                                 << QStringList{u"Kontoinhaber|fehlt"_s};
        // 36 characters, 72 once every Ä is written AE.
        QTest::newRow("Kontoinhaber über 70 Zeichen")
            << sepa << mit([](Kandidat &k) { k.kontoinhaber = QString(36, u'Ä'); })
            << QStringList{u"Kontoinhaber|gekürzt"_s};
        // 141 characters, one over 140; an overlong text is reported as shortened, not as invalid.
        QTest::newRow("Verwendungszweck über 140 Zeichen")
            << sepa << mit([](Kandidat &k) { k.sepaZweck = QString(141, u'x'); })
            << QStringList{u"Verwendungszweck|gekürzt"_s};
        // Eleven digits, one more than a DTAUS account number holds.
        QTest::newRow("Konto mit 11 Ziffern") << dtaus << mit([](Kandidat &k) { k.konto = QStringLiteral("12345678901"); })
                                              << QStringList{u"Konto|ungültig"_s};
        QTest::newRow("keine Kontonummer") << dtaus << mit([](Kandidat &k) { k.konto.clear(); })
                                           << QStringList{u"Konto|fehlt"_s};
        // Seven digits instead of the eight of a German bank code.
        QTest::newRow("BLZ mit 7 Ziffern") << dtaus << mit([](Kandidat &k) { k.blz = QStringLiteral("3704004"); })
                                           << QStringList{u"BLZ|ungültig"_s};
        // A member the run could not move on would stay due after its debit.
        QTest::newRow("ohne Fälligkeit") << sepa << mit([](Kandidat &k) { k.naechsteFaelligkeit = {}; })
                                         << QStringList{u"Fälligkeit|fehlt"_s};
        // A member without an interval is reported under the due-date field, with a text naming
        // the missing interval.
        QTest::newRow("ohne Intervall DTAUS") << dtaus << mit([](Kandidat &k) { k.ohneIntervall = true; })
                                              << QStringList{u"Fälligkeit|Einzugsintervall fehlt"_s};
        // Three problems in one member come back as three entries, with the account holder before
        // the IBAN and the amount last.
        QTest::newRow("mehrere Probleme in Feldfolge")
            << sepa << mit([](Kandidat &k) { k.kontoinhaber.clear(); k.iban.clear(); k.mitgliedsbetrag = {}; })
            << QStringList{u"Kontoinhaber|fehlt"_s, u"IBAN|fehlt"_s, u"Betrag|0 oder negativ"_s};
    }
    // Compares the reported fields exactly, order and count included, then checks each problem's
    // member id, its display name and that its text holds the expected word; for "IBAN|fehlt" the
    // field must be "IBAN" and the text must contain "fehlt".
    void kandidat()
    {
        QFETCH(Einzugsart, art);
        QFETCH(Kandidat, kandidat);
        QFETCH(QStringList, erwartet);

        const QList<Vorpruefungsfehler> fehler = Vorpruefung::KandidatPruefen(kandidat, art);
        QStringList felder;
        for (const Vorpruefungsfehler &f : fehler)
            felder << f.feld;
        QStringList erwarteteFelder;
        for (const QString &e : erwartet)
            erwarteteFelder << e.section(u'|', 0, 0);
        // Once the field lists are equal, both lists have the same length, so `erwartet.at(i)` in
        // the loop below stays in range.
        QCOMPARE(felder, erwarteteFelder);
        for (qsizetype i = 0; i < fehler.size(); ++i) {
            QCOMPARE(fehler.at(i).mitgliederId, qint64(4711));
            // The name is built as "Name, Vorname" from the baseline's fields.
            QCOMPARE(fehler.at(i).name, QStringLiteral("Ärger, Jürgen"));
            QVERIFY2(fehler.at(i).text.contains(erwartet.at(i).section(u'|', 1)), qPrintable(fehler.at(i).text));
        }
    }

    // Three members read as the member accounts window reads them, due on
    // 31 January 2030 every 3 months: a collection now writes 30 April 2030.
    // Only the member with a collected row for that day is reported; an
    // earlier collection or an open row of that day is none. A debit the bank
    // returned is no collection: it is reported only once a row for that day
    // stands that did not come back.
    void bereitsEingezogen()
    {
        // Gives the three test members the same due date, collection kind 2 and no exit date, so
        // the selection below reads all three with the same next due date.
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-01-31', EinzugsID = 2, "
                                  "Mitgliedsbetrag = 100000, AbbuchungJN = 0, Austrittsdatum = NULL, "
                                  "Verarbeitungsstatus = 20 WHERE MitgliederID IN (1001, 1002, 1003)"));
        // Removes every existing `tblDaten` row of these members, so only the rows inserted below
        // can count as collections.
        ausfuehren(QStringLiteral("DELETE FROM tblDaten WHERE MitgliederID IN (1001, 1002, 1003)"));

        Datenbank db = DatenbankOeffnen();
        Einzugsauswahl auswahl;
        auswahl.firmenId = 1;
        auswahl.jahr = QStringLiteral("2030");
        auswahl.monat = QStringLiteral("1");
        auswahl.einzugsId = 2;
        QList<Kandidat> kandidaten;
        // Other members of the test data may match the same selection; only the three prepared
        // ones are kept.
        for (const Kandidat &k : KandidatenLesen(db, auswahl))
            if (k.mitgliederId >= 1001 && k.mitgliederId <= 1003)
                kandidaten << k;
        QCOMPARE(kandidaten.size(), 3);

        // Reruns the whole check and keeps only due-date problems, since the prepared members can
        // have other problems that do not matter here.
        const auto eingezogene = [&] {
            QList<qint64> ids;
            QStringList texte;
            for (const Vorpruefungsfehler &f : Vorpruefung::Pruefen(db, kandidaten, Einzugsart::dtaus()))
                if (f.feld == Vorpruefung::FeldFaelligkeit) {
                    ids << f.mitgliederId;
                    texte << f.text;
                }
            return std::pair(ids, texte);
        };
        // With no `tblDaten` rows yet, no member is reported.
        QVERIFY(eingezogene().first.isEmpty());

        const QString zeile = QStringLiteral(
            "INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, NaechsteFaelligkeit, Aktiv, erledigt) "
            "VALUES (%1, 'L', %2, '%3', %4, %5)");
        // 1001 has a finished, inactive row for 30.04.2030, the day the run would write, so it
        // counts as collected.
        ausfuehren(zeile.arg(91).arg(1001).arg(u"2030-04-30"_s).arg(0).arg(1));
        // 1002's finished row is for 31.01.2030, an earlier collection, so it does not count.
        ausfuehren(zeile.arg(90).arg(1002).arg(u"2030-01-31"_s).arg(0).arg(1));
        // 1003's row has the right day but is still active and not finished, an open row, so it
        // does not count.
        ausfuehren(zeile.arg(92).arg(1003).arg(u"2030-04-30"_s).arg(1).arg(0));

        const auto [ids, texte] = eingezogene();
        QCOMPARE(ids, QList<qint64>{1001});
        // The report names the date in day.month.year form.
        QVERIFY2(texte.first().contains(u"30.04.2030"_s), qPrintable(texte.first()));
        QVERIFY(Vorpruefung::BereitsEingezogen(db, kandidaten.first()));

        const QString zurueck = QStringLiteral(
            "INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, NaechsteFaelligkeit, Aktiv, erledigt, RueckbuchungJN) "
            "VALUES (%1, 'L', %2, '2030-04-30', 0, 1, 1)");
        // A finished row for the right day that the bank returned does not make 1002 a collected
        // member.
        ausfuehren(zurueck.arg(93).arg(1002));
        QCOMPARE(eingezogene().first, QList<qint64>{1001});
        QVERIFY(!Vorpruefung::BereitsEingezogen(db, kandidaten.at(1)));
        // A second, not returned row for the same day does make 1002 reported, after 1001.
        ausfuehren(zeile.arg(94).arg(1002).arg(u"2030-04-30"_s).arg(0).arg(1));
        QCOMPARE(eingezogene().first, (QList<qint64>{1001, 1002}));
    }

    // Problems: the window shows every one in its table, sorts by a click
    // on a heading, closes with "Schließen", and the check answers no.
    // No problems: yes, and no window.
    void fenster()
    {
        // Collects messages shown during the test; the final check expects none, so neither call
        // shows a message box besides the window.
        SkriptDialoge dialoge;
        // One IBAN problem for 999005 and two for 999007, its mandate reference and its date, give
        // the three rows checked below; the valid member adds none.
        const Kandidat ohneIban = mit([](Kandidat &k) { k.mitgliederId = 999005; k.iban.clear(); });
        const Kandidat ohneMandat = mit([](Kandidat &k) {
            k.mitgliederId = 999007;
            k.mandatsId.clear();
            k.ausgestelltAm = {};
        });
        const Kandidat ok = mit([](Kandidat &k) { k.mitgliederId = 999009; });
        const Einzugsart art = Einzugsart::sepa(SepaFormat::Aktuell);

        bool gezeigt = false;
        // `VorpruefungBestanden` shows the window modally and returns only once it closes, so this
        // slot runs inside that modal loop and drives the window from there.
        QTimer::singleShot(0, this, [&] {
            // A failed check returns only from this lambda; `gezeigt` then stays false and the
            // test fails after the call returns.
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<frmVorpruefung *>(QApplication::activeModalWidget()); }));
            auto *fenster = qobject_cast<frmVorpruefung *>(QApplication::activeModalWidget());
            gezeigt = true;
            Bedienung b(fenster);
            // A window left open is closed, so the test never hangs.
            const auto schliessen = qScopeGuard([fenster] { if (fenster->isVisible()) fenster->reject(); });

            QVERIFY(!b.element<QLabel>(u"lblUeberschrift"_s)->text().isEmpty());
            QVERIFY(!b.element<QLabel>(u"lblHinweis"_s)->text().isEmpty());
            auto *tabelle = b.element<QTreeView>(u"lstProbleme"_s);
            QAbstractItemModel *m = tabelle->model();
            QCOMPARE(m->rowCount(), 3);
            const auto spalte = [m](int s) {
                QStringList werte;
                for (int z = 0; z < m->rowCount(); ++z)
                    werte << m->index(z, s).data().toString();
                return werte;
            };
            // Rows follow the order of the members passed in, with the valid member absent and
            // 999007 appearing once per problem.
            QCOMPARE(spalte(Vorpruefungsliste::Mitglied), (QStringList{u"999005"_s, u"999007"_s, u"999007"_s}));
            QCOMPARE(spalte(Vorpruefungsliste::Feld),
                     (QStringList{Vorpruefung::FeldIban, Vorpruefung::FeldMandat, Vorpruefung::FeldMandatsdatum}));

            // The first click sorts ascending, the second descending.
            QHeaderView *kopf = tabelle->header();
            // Five pixels into the field column's heading, halfway down, so the click lands on
            // that section.
            const QPoint feld(kopf->sectionViewportPosition(Vorpruefungsliste::Feld) + 5, kopf->height() / 2);
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, feld);
            QCOMPARE(spalte(Vorpruefungsliste::Feld),
                     (QStringList{Vorpruefung::FeldIban, Vorpruefung::FeldMandatsdatum, Vorpruefung::FeldMandat}));
            QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, feld);
            QCOMPARE(spalte(Vorpruefungsliste::Feld),
                     (QStringList{Vorpruefung::FeldMandat, Vorpruefung::FeldMandatsdatum, Vorpruefung::FeldIban}));
            // Sorting moves whole rows: the member column follows the field column into the new
            // order.
            QCOMPARE(spalte(Vorpruefungsliste::Mitglied), (QStringList{u"999007"_s, u"999007"_s, u"999005"_s}));

            auto *knopf = b.element<QPushButton>(u"cmdSchliessen"_s);
            QCOMPARE(knopf->text(), QStringLiteral("Schließen"));
            QTest::mouseClick(knopf, Qt::LeftButton);
            QVERIFY(!fenster->isVisible());
        });
        // The valid member sits between the two faulty ones, yet contributes no row, and the call
        // returns false.
        QVERIFY(!VorpruefungBestanden({ohneIban, ok, ohneMandat}, art, nullptr));
        QVERIFY(gezeigt);

        // With no problems the check returns true without showing a window.
        QVERIFY(VorpruefungBestanden({ok}, art, nullptr));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // No `frmVorpruefung` may remain among the top-level widgets, so the window from the first
        // call must be gone, not just hidden.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<frmVorpruefung *>(w));
        QVERIFY(dialoge.meldungen.isEmpty());
    }
};

QTEST_MAIN(TstVorpruefung)
#include "tst_vorpruefung.moc"
