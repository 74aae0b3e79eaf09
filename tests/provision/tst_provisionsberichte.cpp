// The commission reports as a reader sees them: a real collection run over
// three members of two staff members is printed into PDF files, whose text
// (pdftotext) shows the groups, their sums and the totals. The PDFs are
// left in build/testausgabe/provision.
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Datenbank.h"
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "PdfText.h"
#include "Seitenplan.h"
#include "TestUmgebung.h"

#include <QDir>
#include <QtTest>

#include <memory>

namespace {

// Builds the output path from the RB_TESTAUSGABE string literal and creates it on every call;
// mkpath also succeeds when the folder already exists, so callers never check for it.
QString ausgabeordner()
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/provision");
    QDir().mkpath(ordner);
    return ordner;
}

// Adds the suffix "_server" to file and folder names when the environment runs on a server, so a
// server run and a local run write different PDFs and run folders.
QString engine() { return TestUmgebung::aufServer() ? QStringLiteral("_server") : QString(); }

// Empty when every expected text stands in the PDF's lines in this order,
// each in a line of its own below the one before (blanks count as one);
// otherwise the first one missing and the text.
QString fehltInReihe(const QString &text, const QStringList &erwartet)
{
    // simplified() trims each line and folds runs of spaces into one, so the wide column gaps
    // pdftotext puts between columns become single spaces, as in "Nr. Name Umsatz €".
    QStringList zeilen;
    for (const QString &z : text.split(QLatin1Char('\n')))
        zeilen.append(z.simplified());
    // Index of the first line still open to the search; each match moves it past the matched line.
    qsizetype ab = 0;
    for (const QString &e : erwartet) {
        qsizetype i = ab;
        // A substring match, so one expected text may be only part of a line that holds other
        // columns too.
        while (i < zeilen.size() && !zeilen.at(i).contains(e))
            ++i;
        // The whole PDF text is added to the message, so a failed QCOMPARE shows what was printed.
        if (i == zeilen.size())
            return QStringLiteral("fehlt: \"%1\"\n%2").arg(e, text);
        // Starting after the matched line keeps two expected texts from matching the same line;
        // the header "Nr. Name Umsatz €" listed twice therefore needs two separate lines.
        ab = i + 1;
    }
    // An empty result is compared with QString() by the callers, so a failure prints the message
    // instead of a bare false.
    return {};
}

} // namespace

class TstProvisionsberichte : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Collects the messages shown during the collection run; it is only read to explain a failed
    // run in initTestCase.
    std::unique_ptr<Meldungsprotokoll> m_meldungen;
    // Index of the run made in initTestCase, 0 until it has run; every run report is limited to it
    // through dtaIndex.
    qint32 m_lauf = 0;

    // Writes the report's PDF and answers its text; empty without rows.
    QString drucken(const Berichtsargumente &a)
    {
        Datenbank db = DatenbankOeffnen();
        // A null plan means the report has no rows; the empty answer is what the last check of
        // mitgliederuebersichtAktive expects.
        const std::shared_ptr<const Seitenplan> plan = Berichtskatalog::planen(db, a);
        if (!plan)
            return {};
        const QString pdf = ausgabeordner() + QLatin1Char('/') + a.bericht + engine() + QStringLiteral(".pdf");
        // Removing the previous file first means a PDF left by an earlier run can't be read in
        // place of this one.
        QFile::remove(pdf);
        // Any nonzero result is a failure; the marker text matches no expected line, so the check
        // after it fails and shows it.
        if (Berichtsausgabe::pdfSchreiben(*plan, pdf) != 0)
            return QStringLiteral("PDF nicht geschrieben");
        return PdfText(pdf);
    }
    QString laufbericht(const char *name)
    {
        Berichtsargumente a;
        a.bericht = QString::fromLatin1(name);
        // Limits the report to the collection run made in initTestCase.
        a.dtaIndex = m_lauf;
        return drucken(a);
    }

private slots:
    // One DTAUS run over 1001, 1002 and 1003, quarterly at 10,00 a month:
    // 1001 pays 30,00 and its processing fee of 5,00, the others 30,00.
    // 1001 and 1003 were recruited by Becker (rate 10), 1002 by Schäfer
    // (rate 7,5).
    void initTestCase()
    {
        // The expected texts use German number and date formats, such as 30,00, 2.400,00 and
        // 31.01.2030.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_meldungen = std::make_unique<Meldungsprotokoll>();
        FaelligeVorbereiten();
        // PersonalID 1 is the staff member named Becker in the reports, 2 is Schäfer; these two
        // updates give the groups the comments above describe.
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1 WHERE MitgliederID IN (1001, 1003)"));
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 2 WHERE MitgliederID = 1002"));
        const QString ordner = ausgabeordner() + QStringLiteral("/lauf") + engine();
        // Emptying the run folder first leaves only the files of this run in it.
        QDir(ordner).removeRecursively();
        QDir().mkpath(ordner);
        const Einzugslauf::Ergebnis e = Einzugslauf::DtausUebergabe(FaelligeAuswahl(), Faellige, DtausOptionen(ordner));
        // On failure the message joins everything the run reported with the description of the
        // newest Logbuch entry.
        QVERIFY2(e.erfolgreich, qPrintable(m_meldungen->texte().join(QLatin1Char('\n')) + QLatin1Char('\n')
                                           + zeile(QStringLiteral("SELECT Description, Funktionsname FROM Logbuch "
                                                                  "ORDER BY LogbuchID DESC"))
                                                 .value(QStringLiteral("Description"))
                                                 .toString()));
        m_lauf = e.lauf;
        // One row in tblDaten per collected member: 1001, 1002 and 1003 give 3.
        QCOMPARE(zeile(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten WHERE DTAIndex = :l"), {{QStringLiteral("l"), m_lauf}})
                     .value(QStringLiteral("n"))
                     .toInt(),
                 3);
    }
    void cleanupTestCase()
    {
        // The message log is dropped before the environment it was made in.
        m_meldungen.reset();
        m_umgebung.reset();
    }

    // By rate, the lower first: 7,5 % of 30,00 = 2,25; 10 % of 35,00 +
    // 30,00 = 6,50; together 95,00 and 8,75.
    void chefuebersicht()
    {
        const QString text = laufbericht("rptChefUebersicht");
        // The header must show the date three days from today as dd.MM.yyyy; the check relies on
        // the run taking that date and on the day not changing while the test runs.
        const QString ausf = QDate::currentDate().addDays(3).toString(QStringLiteral("dd.MM.yyyy"));
        // The 7,5 % group comes before the 10 % group, and within a group members are listed by
        // number, 1001 before 1003.
        QCOMPARE(fehltInReihe(text, {QStringLiteral("Chefübersicht"), QStringLiteral("Abrechnungsmonat: ") + ausf,
                                     QStringLiteral("Provisionssatz: 7,5 %"), QStringLiteral("Nr. Name Umsatz €"),
                                     QStringLiteral("1002 Schmidt, Sabine 30,00"), QStringLiteral("Total: 30,00"),
                                     QStringLiteral("Provisionssatz: 7,5 % 2,25"), QStringLiteral("Provisionssatz: 10 %"),
                                     QStringLiteral("Nr. Name Umsatz €"), QStringLiteral("1001 Müller, Stefan 35,00"),
                                     QStringLiteral("1003 Schneider, Andrea 30,00"), QStringLiteral("Total: 65,00"),
                                     QStringLiteral("Provisionssatz: 10 % 6,50"), QStringLiteral("Summe der Beiträge: 95,00"),
                                     QStringLiteral("Gesamtverprovisioniert: 8,75"), QStringLiteral("Seite: 1 / 1")}),
                 QString());
    }

    // Per staff member (by name) and rate, with each collection's commission.
    void provisionsabrechnungMitarbeiter()
    {
        const QString text = laufbericht("rptProvUebersicht");
        QCOMPARE(fehltInReihe(text, {QStringLiteral("Provisionsabrechnung"), QStringLiteral("für Mitarbeiter"),
                                     QStringLiteral("Mitarbeiter: Becker, Martina Provisionssatz: 10 %"),
                                     QStringLiteral("Nr. Name Gebucht € Provision €"),
                                     QStringLiteral("1001 Müller, Stefan 35,00 3,50"),
                                     QStringLiteral("1003 Schneider, Andrea 30,00 3,00"), QStringLiteral("Total: 65,00"),
                                     QStringLiteral("Provisionssatz: 10 % 6,50"),
                                     QStringLiteral("Mitarbeiter: Schäfer, Thomas Provisionssatz: 7,5 %"),
                                     QStringLiteral("1002 Schmidt, Sabine 30,00 2,25"), QStringLiteral("Total: 30,00"),
                                     QStringLiteral("Provisionssatz: 7,5 % 2,25"),
                                     QStringLiteral("Summe der Beiträge: 95,00"),
                                     QStringLiteral("Gesamtverprovisioniert: 8,75")}),
                 QString());
        // The staff member's version has no remainder column, unlike the one for the organisation.
        QVERIFY(!text.contains(QStringLiteral("Restbetrag")));
    }

    // The same groups with the organisation's remainder: 35,00 - 3,50 =
    // 31,50; 65,00 - 6,50 = 58,50; 30,00 - 2,25 = 27,75; 95,00 - 8,75 = 86,25.
    void provisionsabrechnungFirma()
    {
        const QString text = laufbericht("rptProvUebersichtFirma");
        // 1003 keeps 30,00 - 3,00 = 27,00; the last total line holds the sums of all three
        // columns.
        QCOMPARE(fehltInReihe(text, {QStringLiteral("Provisionsabrechnung"), QStringLiteral("für die Firma"),
                                     QStringLiteral("Mitarbeiter: Becker, Martina Provisionssatz: 10 %"),
                                     QStringLiteral("Nr. Name Gebucht € Provision € Restbetrag €"),
                                     QStringLiteral("1001 Müller, Stefan 35,00 3,50 31,50"),
                                     QStringLiteral("1003 Schneider, Andrea 30,00 3,00 27,00"),
                                     QStringLiteral("Total: 65,00 6,50 58,50"),
                                     QStringLiteral("Mitarbeiter: Schäfer, Thomas Provisionssatz: 7,5 %"),
                                     QStringLiteral("1002 Schmidt, Sabine 30,00 2,25 27,75"),
                                     QStringLiteral("Total: 30,00 2,25 27,75"), QStringLiteral("Total: 95,00 8,75 86,25")}),
                 QString());
    }

    // A rate's group longer than a page: page 2 starts with the group's
    // header and column titles again, a name too long for its column ends
    // in "…", and the group's total closes the list.
    void langeGruppe()
    {
        // Rows are built in memory, so this case uses no database and is independent of the
        // collection run.
        QList<QVariantMap> zeilen;
        for (int i = 0; i < 80; ++i)
            zeilen.append({{QStringLiteral("AuftragsNr"), 5001 + i},
                           {QStringLiteral("Name1"), i == 0 ? QStringLiteral("Freifrau von Hohenstein-Wittgenstein-Berleburg, "
                                                                             "Maria-Theresia Anna Luise Henriette Sophie")
                                                            : QStringLiteral("Mitglied %1").arg(i + 1)},
                           {QStringLiteral("Buchungsbetrag"), qint64(300000)},
                           {QStringLiteral("ProvSatz"), 10.0},
                           {QStringLiteral("BetragProv"), qint64(30000)},
                           {QStringLiteral("AusF"), QStringLiteral("2030-01-31")}});
        // Dereferencing copies the catalogue's description, so labelling it below changes only
        // this copy.
        Berichtsbeschreibung b = *Berichtskatalog::beschreibung(QStringLiteral("rptChefUebersicht"));
        const Berichtsdaten daten = Berichtsdaten::ausListe(zeilen);
        b.beschriften(b, {}, daten);
        // The page plan is built straight from the description and the rows, without
        // Berichtskatalog::planen.
        const Seitenplan plan(b, daten);
        // 80 rows of one group don't fit on one page; the check expects exactly two.
        QCOMPARE(plan.seitenzahl(), 2);
        const QString pdf = ausgabeordner() + QStringLiteral("/rptChefUebersicht_lang.pdf");
        QFile::remove(pdf);
        QCOMPARE(Berichtsausgabe::pdfSchreiben(plan, pdf), 0);
        // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after
        // the last one, leaving one entry per page.
        const QStringList seiten = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(seiten.size(), 2);
        // Only the start of the long name is expected, because the column cuts it off.
        QCOMPARE(fehltInReihe(seiten.at(0), {QStringLiteral("Abrechnungsmonat: 31.01.2030"), QStringLiteral("Provisionssatz: 10 %"),
                                             QStringLiteral("Nr. Name Umsatz €"), QStringLiteral("5001 Freifrau von Hohenstein"),
                                             QStringLiteral("Seite: 1 / 2")}),
                 QString());
        QVERIFY(seiten.at(0).contains(QStringLiteral("…")));
        // "Henriette" stands far into the long name, so its absence shows the name was cut.
        QVERIFY(!seiten.at(0).contains(QStringLiteral("Henriette")));
        // 80 x 30,00 = 2.400,00; 10 % of it 240,00.
        QCOMPARE(fehltInReihe(seiten.at(1), {QStringLiteral("Provisionssatz: 10 %"), QStringLiteral("Nr. Name Umsatz €"),
                                             QStringLiteral("5080 Mitglied 80 30,00"), QStringLiteral("Total: 2.400,00"),
                                             QStringLiteral("Provisionssatz: 10 % 240,00"),
                                             QStringLiteral("Summe der Beiträge: 2.400,00"),
                                             QStringLiteral("Gesamtverprovisioniert: 240,00"), QStringLiteral("Seite: 2 / 2")}),
                 QString());
    }

    // Becker's members recorded in May 2031 at 10,00 and 5,00 a month:
    // 120,00 + 60,00 = 180,00, 10 % of it 18,00.
    void mitgliederuebersichtAktive()
    {
        // These updates change data the earlier reports read; the slots run in declaration order,
        // so this case has to stay after them.
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET PersonalID = 1, Verarbeitungsstatus = 10, "
                                  "DatumAnlage = '2031-05-10 09:00:00' WHERE MitgliederID IN (1001, 1002)"));
        // 50000 in ten-thousandths is 5,00 a month; twelve months give 60,00, and 1001's 10,00
        // gives 120,00.
        ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Mitgliedsbetrag = 50000 WHERE MitgliederID = 1002"));
        Berichtsargumente a;
        a.bericht = QStringLiteral("rptMitgliederPersonalAktive");
        a.firmenId = 1;
        a.personalId = 1;
        // 1 May to 1 June holds the recording date of 10 May set above.
        a.datumVon = QDateTime(QDate(2031, 5, 1), QTime());
        a.datumBis = QDateTime(QDate(2031, 6, 1), QTime());
        const QString text = drucken(a);
        QCOMPARE(fehltInReihe(text, {QStringLiteral("Mitgliederübersicht (Aktive)"),
                                     QStringLiteral("Mitarbeiter: Becker, Martina"),
                                     QStringLiteral("Zeitraum: 01.05.2031 - 01.06.2031"), QStringLiteral("Mitglieds"),
                                     QStringLiteral("Nr Name: Strasse: PLZ: Ort: seit: Betrag Einzugszeitraum: Fälligkeit:"),
                                     QStringLiteral("1001 Herr Müller"), QStringLiteral("1002 Frau Schmidt"),
                                     QStringLiteral("Gesamtbetrag: 180,00 €"), QStringLiteral("Provision: 18,00 €")}),
                 QString());
        QVERIFY(text.contains(QStringLiteral("120,00")));
        QVERIFY(text.contains(QStringLiteral("60,00")));

        // Another staff member recruited none of them: no report at all.
        a.personalId = 2;
        // With no members for staff member 2 the plan is null and drucken answers an empty string.
        QCOMPARE(drucken(a), QString());
    }
};

QTEST_MAIN(TstProvisionsberichte)
#include "tst_provisionsberichte.moc"
