// Which bands stand on which page, the sums of groups and report, the
// German formats of the columns, the query parameters of the reports and
// the print-error messages — all without a printer.
#include "Berichtsformat.h"
#include "Berichtskatalog.h"
#include "Druckfehler.h"
#include "Seitenplan.h"

#include <QtTest>

// Registers Format with Qt's metatype system, which QTest::addColumn<Format> and QFETCH need in
// order to carry the enum through the data tables of summen and formate.
Q_DECLARE_METATYPE(Format)

namespace {

// A page 100 units high with no margins, every band 10 high but the report
// header (20): page 1 has room for 6 bands between its headers (30) and the
// page footer (90), later pages for 8.
Berichtsbeschreibung kleineSeiten(int gruppen)
{
    Berichtsbeschreibung b;
    // The page geometry that the rest of the description is laid out against; fusszeilen later
    // raises seite.hoehe to 300 so that every band of its plan fits on one page.
    b.seite = {1000, 100, 0, 0, 0, 0};
    // Seven band heights: the first, 20, is the report header, and the other six are 10 each,
    // which gives the y steps of 10 that every expected list in seiten_data follows.
    b.hoehen = {20, 10, 10, 10, 10, 10, 10};
    // The only column reads field "wert" as a Betrag; summen swaps its format, and fusszeilen
    // relies on "prov" not being a column.
    b.spalten = {{QStringLiteral("wert"), QStringLiteral("Wert"), 200, Format::Betrag, Ausrichtung::Standard, true}};
    // Level e groups by felder[e], so "a" is the outer and "b" the inner level; gruppen must stay
    // between 0 and 2, or felder.at(e) runs past the list.
    const QStringList felder{QStringLiteral("a"), QStringLiteral("b")};
    for (int e = 0; e < gruppen; ++e)
        b.gruppen.append({{felder.at(e)}, felder.at(e)});
    return b;
}

// Rows "a b" per row: "1x 1y 2y" gives a = 1,1,2 and b = x,y,y.
Berichtsdaten zeilen(const QString &gruppen, int anzahl)
{
    // Every row carries 1,00 in "wert", so the seiten cases depend only on the row count and the
    // group codes.
    QList<QVariantMap> z;
    const QStringList g = gruppen.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < anzahl; ++i) {
        QVariantMap m{{QStringLiteral("wert"), QVariant::fromValue(Betrag::ausCent(100))}};
        // Rows beyond the given codes get no "a" or "b" at all; zuHoherBand uses this with an
        // empty code string for ungrouped rows.
        if (i < g.size()) {
            // The first character goes to the outer field and the rest to the inner one: "1x"
            // gives a = "1" and b = "x", and "A" gives b = "".
            m.insert(QStringLiteral("a"), g.at(i).left(1));
            m.insert(QStringLiteral("b"), g.at(i).mid(1));
        }
        z.append(m);
    }
    return Berichtsdaten::ausListe(z);
}

// The plan in short: per page its bands (BK, SK, GK<level>, D<row>,
// GF<level>, BF, SF), pages separated by " | ".
QString kurz(const Seitenplan &plan)
{
    QStringList seiten;
    // A plan with no pages gives an empty string, which is what the "leer" case expects.
    for (int s = 0; s < plan.seitenzahl(); ++s) {
        QStringList b;
        // Bands are listed in the order the plan holds them on the page, so the expected strings
        // also pin down the order, not just the set.
        for (const Bandstelle &x : plan.seite(s)) {
            switch (x.art) {
            case Band::Berichtskopf: b << QStringLiteral("BK"); break;
            case Band::Seitenkopf: b << QStringLiteral("SK"); break;
            case Band::Gruppenkopf: b << QStringLiteral("GK%1").arg(x.ebene); break;
            case Band::Detail: b << QStringLiteral("D%1").arg(x.zeile); break;
            case Band::Gruppenfuss: b << QStringLiteral("GF%1").arg(x.ebene); break;
            case Band::Berichtsfuss: b << QStringLiteral("BF"); break;
            case Band::Seitenfuss: b << QStringLiteral("SF"); break;
            }
        }
        // Bands on one page are separated by single spaces, and whole pages by " | " below.
        seiten << b.join(QLatin1Char(' '));
    }
    return seiten.join(QStringLiteral(" | "));
}

} // namespace

// Checks page breaks, group and report sums, German cell formats, report query parameters and
// print-error messages; every check is made on plain data structures, with no printer and no
// window.
class TestSeitenplan : public QObject
{
    Q_OBJECT

private slots:
    // The expected texts use German separators ("1.234,50"), so the default locale is switched for
    // the whole run and restored once it ends.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // Each case gives the number of group levels, the group codes for zeilen(), the row count, the
    // expected plan in kurz() form, and the y of every band on the last page.
    void seiten_data()
    {
        QTest::addColumn<int>("gruppen");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QList<int>>("bandY");   // y of every band of the last page

        // No rows, no pages: the report prints nothing.
        QTest::addRow("leer") << 0 << QString() << 0 << QString() << QList<int>{};
        // Traced: BK at 0 is 20 high, so SK lands at 20, D0 to D2 at 30, 40 and 50, and BF at 60.
        // SF always sits at 90, because 100 minus its height of 10 is 90.
        QTest::addRow("eine Seite") << 0 << QString() << 3 << QStringLiteral("BK SK D0 D1 D2 BF SF")
                                    << QList<int>{0, 20, 30, 40, 50, 60, 90};
        // Page 1 takes rows 0-5 (y 30..90); page 2 after its header the rest.
        QTest::addRow("Seitenwechsel")
            << 0 << QString() << 10
            << QStringLiteral("BK SK D0 D1 D2 D3 D4 D5 SF | SK D6 D7 D8 D9 BF SF")
            << QList<int>{0, 10, 20, 30, 40, 50, 90};
        // Six rows fill page 1 exactly; the report footer alone goes on.
        QTest::addRow("Berichtsfuss auf neuer Seite")
            << 0 << QString() << 6 << QStringLiteral("BK SK D0 D1 D2 D3 D4 D5 SF | SK BF SF") << QList<int>{0, 10, 90};
        // After the footer of A (y 70-80) the header of B would still fit,
        // its first row not: both move on.
        QTest::addRow("Gruppenkopf bei erster Zeile")
            << 1 << QStringLiteral("A A A B") << 4
            << QStringLiteral("BK SK GK0 D0 D1 D2 GF0 SF | SK GK0 D3 GF0 BF SF") << QList<int>{0, 10, 20, 30, 40, 90};
        // Row 2 changes the outer level: the inner footer no longer fits at
        // y 90, so both footers open page 2 before the new groups.
        QTest::addRow("zwei Ebenen")
            << 2 << QStringLiteral("1x 1y 2y") << 3
            << QStringLiteral("BK SK GK0 GK1 D0 GF1 GK1 D1 SF | SK GF1 GF0 GK0 GK1 D2 GF1 GF0 BF SF")
            << QList<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    }

    void seiten()
    {
        QFETCH(int, gruppen);
        QFETCH(QString, werte);
        QFETCH(int, anzahl);
        QFETCH(QString, erwartet);
        QFETCH(QList<int>, bandY);

        // The plan is built in full from the description and the rows; nothing is printed.
        const Seitenplan plan(kleineSeiten(gruppen), zeilen(werte, anzahl));

        QCOMPARE(kurz(plan), erwartet);
        // With zero pages, seite(seitenzahl() - 1) would ask for page -1, so the "leer" case
        // checks only the string.
        if (plan.seitenzahl() > 0) {
            QList<int> y;
            // Only the last page's y values are compared; its first band starts again at 0 after a
            // page break.
            for (const Bandstelle &b : plan.seite(plan.seitenzahl() - 1))
                y << b.y;
            QCOMPARE(y, bandY);
        }
    }

    // A band higher than an empty page still gets a page of its own, and
    // the plan goes on after it.
    void zuHoherBand()
    {
        Berichtsbeschreibung b = kleineSeiten(0);
        // The report footer is twice the height of a whole page, so it can fit on no page at all.
        b.hoehen.berichtsfuss = 200;
        // Two ungrouped rows, with only "wert" filled.
        const Seitenplan plan(b, zeilen({}, 2));
        // Page 1 holds BK at 0, SK at 20 and D0 and D1 at 30 and 40; the footer still opens page 2
        // and is followed by SF.
        QCOMPARE(kurz(plan), QStringLiteral("BK SK D0 D1 SF | SK BF SF"));
    }

    // One group of eight rows over two pages: page 1 holds its header and
    // five rows; a group marked to repeat its header shows it again on page 2.
    void wiederholterKopf_data()
    {
        // Page 1 runs BK 0, SK 20, GK0 30, then D0 to D4 at 40 to 80, so only five rows fit before
        // SF at 90.
        QTest::addColumn<bool>("wiederholen");
        QTest::addColumn<QString>("erwartet");
        QTest::addRow("ohne") << false << QStringLiteral("BK SK GK0 D0 D1 D2 D3 D4 SF | SK D5 D6 D7 GF0 BF SF");
        QTest::addRow("mit") << true << QStringLiteral("BK SK GK0 D0 D1 D2 D3 D4 SF | SK GK0 D5 D6 D7 GF0 BF SF");
    }
    void wiederholterKopf()
    {
        QFETCH(bool, wiederholen);
        QFETCH(QString, erwartet);
        Berichtsbeschreibung b = kleineSeiten(1);
        // The only switch between the two cases: whether level 0 repeats its header after a page
        // break.
        b.gruppen[0].wiederholen = wiederholen;
        // Eight rows, all with a = "A", form a single group.
        const Seitenplan plan(b, zeilen(QStringLiteral("A A A A A A A A"), 8));
        QCOMPARE(kurz(plan), erwartet);
    }

    // Footer lines of a group (Summenzeile): the footer grows by a line
    // height per further line, a header with column titles by the page
    // header's height; the lines sum a field that is no column, per group
    // and for the report. Rows A, A, B on a page 300 high.
    void fusszeilen_data()
    {
        // Number of footer lines per group footer; each line sums "prov".
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("spaltentitel");
        QTest::addColumn<QList<int>>("bandY");
        // BK 20, SK GK D GF BF 10 each.
        QTest::addRow("eine Zeile") << 1 << false << QList<int>{0, 20, 30, 40, 50, 60, 70, 80, 90, 100, 290};
        // Footers 10 + 5.
        QTest::addRow("zwei Zeilen") << 2 << false << QList<int>{0, 20, 30, 40, 50, 60, 75, 85, 95, 110, 290};
        // Headers 10 + 10 for the titles.
        QTest::addRow("mit Spaltentiteln") << 2 << true << QList<int>{0, 20, 30, 50, 60, 70, 85, 105, 115, 130, 290};
    }
    void fusszeilen()
    {
        QFETCH(int, zeilen);
        QFETCH(bool, spaltentitel);
        QFETCH(QList<int>, bandY);

        Berichtsbeschreibung b = kleineSeiten(1);
        // At 300 high, all eleven bands fit on page 1, so only the growth of footers and headers
        // moves the y values.
        b.seite.hoehe = 300;
        // Each footer line after the first adds 5: in "zwei Zeilen" each GF0 is 15 high, so GK0
        // moves from 70 to 75.
        b.hoehen.summenzeile = 5;
        // A header with column titles grows by 10, to 20: in "mit Spaltentiteln" D0 moves from 40
        // to 50.
        b.hoehen.spaltentitel = 10;
        b.gruppen[0].spaltentitel = spaltentitel;
        // Every footer line sums the same field "prov", so with two lines the footer height, and
        // not the sum, is what changes.
        for (int i = 0; i < zeilen; ++i)
            b.gruppen[0].fusszeilen.append(Summenzeile{QStringLiteral("Zeile {a}"), {Summenfeld{QStringLiteral("prov")}}});
        QList<QVariantMap> z;
        const QStringList gruppe{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")};
        // Group A sums 10000 + 20000 = 30000, shown as "3,00"; group B gives 5000, shown as
        // "0,50"; the report total of 35000 is shown as "3,50".
        const QList<qint64> prov{10000, 20000, 5000};   // 1,00 2,00 0,50
        for (int i = 0; i < 3; ++i)
            z.append({{QStringLiteral("a"), gruppe.at(i)}, {QStringLiteral("wert"), 1}, {QStringLiteral("prov"), prov.at(i)}});
        const Seitenplan plan(b, Berichtsdaten::ausListe(z));

        // Rows A, A, B give two groups, each with its own header and footer.
        QCOMPARE(kurz(plan), QStringLiteral("BK SK GK0 D0 D1 GF0 GK0 D2 GF0 BF SF"));
        QList<int> y;
        QStringList gruppensummen;
        // plan.summen(x.summen) resolves the sums that a footer band refers to; the field is found
        // by name through feldIndex.
        for (const Bandstelle &x : plan.seite(0)) {
            y << x.y;
            if (x.art == Band::Gruppenfuss)
                gruppensummen << plan.summen(x.summen).felder.at(plan.feldIndex(QStringLiteral("prov"))).text(2);
        }
        QCOMPARE(y, bandY);
        QCOMPARE(gruppensummen, (QStringList{QStringLiteral("3,00"), QStringLiteral("0,50")}));
        // Asking for "PROV" in capitals finds the same field as "prov", so the lookup ignores
        // letter case.
        QCOMPARE(plan.gesamt().felder.at(plan.feldIndex(QStringLiteral("PROV"))).text(2), QStringLiteral("3,50"));
        // "wert" is a column and no footer line names it, so feldIndex does not know it.
        QCOMPARE(plan.feldIndex(QStringLiteral("wert")), -1);
    }

    void summen_data()
    {
        QTest::addColumn<QVariantList>("werte");   // rows A, A, B
        QTest::addColumn<Format>("format");
        QTest::addColumn<QStringList>("gruppensummen");
        QTest::addColumn<QString>("gesamt");

        // Group A adds 10,00 + 2,50 = 12,50; group B is 1.234,50 alone; the report total is
        // 1.247,00.
        const QStringList betraege{QStringLiteral("12,50"), QStringLiteral("1.234,50")};
        // Betrag::ausCent counts cents: 1000 is 10,00, 250 is 2,50 and 123450 is 1.234,50.
        QTest::addRow("Betrag") << QVariantList{QVariant::fromValue(Betrag::ausCent(1000)), QVariant::fromValue(Betrag::ausCent(250)),
                                                QVariant::fromValue(Betrag::ausCent(123450))}
                                << Format::Betrag << betraege << QStringLiteral("1.247,00");
        // Plain doubles must add up to the same sums as Betrag values do.
        QTest::addRow("Kommazahl") << QVariantList{10.0, 2.5, 1234.5} << Format::Betrag << betraege << QStringLiteral("1.247,00");
        // German-formatted text is parsed before it is added: "1.234,50" counts as 1234.5.
        QTest::addRow("deutscher Text") << QVariantList{QStringLiteral("10"), QStringLiteral("2,50"), QStringLiteral("1.234,50")}
                                        << Format::Betrag << betraege << QStringLiteral("1.247,00");
        // Amounts as the database stores them: ten-thousandths.
        QTest::addRow("Datenbankbetrag") << QVariantList{qint64(100000), qint64(25000), qint64(12345000)} << Format::Betrag
                                         << betraege << QStringLiteral("1.247,00");
        // A null value counts as row but adds nothing.
        QTest::addRow("leerer Wert") << QVariantList{QVariant(), 2.5, 1234.5} << Format::Betrag
                                     << QStringList{QStringLiteral("2,50"), QStringLiteral("1.234,50")} << QStringLiteral("1.237,00");
        // With Format::Zahl the sums are whole numbers: 3 + 4 = 7, and 1200 gets a thousands
        // point.
        QTest::addRow("Stückzahl") << QVariantList{3, 4, 1200} << Format::Zahl
                                   << QStringList{QStringLiteral("7"), QStringLiteral("1.200")} << QStringLiteral("1.207");
    }

    void summen()
    {
        QFETCH(QVariantList, werte);
        QFETCH(Format, format);
        QFETCH(QStringList, gruppensummen);
        QFETCH(QString, gesamt);

        Berichtsbeschreibung b = kleineSeiten(1);
        // The column's format decides how the row values are read, added and shown.
        b.spalten[0].format = format;
        const QStringList gruppe{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")};
        QList<QVariantMap> z;
        for (int i = 0; i < 3; ++i)
            z.append({{QStringLiteral("a"), gruppe.at(i)}, {QStringLiteral("wert"), werte.at(i)}});
        const Seitenplan plan(b, Berichtsdaten::ausListe(z));

        QStringList gefunden;
        QList<qint64> anzahlen;
        for (int s = 0; s < plan.seitenzahl(); ++s)
            for (const Bandstelle &x : plan.seite(s))
                if (x.art == Band::Gruppenfuss) {
                    // werte.at(0) is the sum of the only column, turned into text by the same
                    // format.
                    gefunden << Berichtsformat::summe(plan.summen(x.summen).werte.at(0), format);
                    anzahlen << plan.summen(x.summen).anzahl;
                }
        QCOMPARE(gefunden, gruppensummen);
        // anzahl counts rows, not values: in "leerer Wert" the null row still counts, so group A
        // stays at 2.
        QCOMPARE(anzahlen, (QList<qint64>{2, 1}));
        QCOMPARE(Berichtsformat::summe(plan.gesamt().werte.at(0), format), gesamt);
        // The report count covers all three rows across both groups.
        QCOMPARE(plan.gesamt().anzahl, 3);
    }

    void formate_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("text");

        // Betrag always shows two decimals and a thousands point.
        QTest::addRow("Betrag mit Tausenderpunkt") << QVariant(1234.5) << Format::Betrag << QStringLiteral("1.234,50");
        QTest::addRow("negativer Betrag") << QVariant(-0.5) << Format::Betrag << QStringLiteral("-0,50");
        // A qint64 is taken in ten-thousandths: 225000 becomes 22,50.
        QTest::addRow("Betrag der Datenbank") << QVariant(qint64(225000)) << Format::Betrag << QStringLiteral("22,50");
        // Cents as a Betrag: 123456789 becomes 1.234.567,89, with two thousands points.
        QTest::addRow("Millionenbetrag") << QVariant::fromValue(Betrag::ausCent(123456789)) << Format::Betrag
                                         << QStringLiteral("1.234.567,89");
        // ISO date text is shown as dd.MM.yyyy.
        QTest::addRow("Datum als Text") << QVariant(QStringLiteral("2024-03-01")) << Format::Datum << QStringLiteral("01.03.2024");
        // A time part after the date is dropped.
        QTest::addRow("Datum mit Uhrzeit") << QVariant(QStringLiteral("2024-03-01 10:15:00")) << Format::Datum
                                           << QStringLiteral("01.03.2024");
        QTest::addRow("QDate") << QVariant(QDate(2008, 1, 1)) << Format::Datum << QStringLiteral("01.01.2008");
        // An empty string gives empty text under Format::Datum.
        QTest::addRow("kein Datum") << QVariant(QStringLiteral("")) << Format::Datum << QString();
        QTest::addRow("Zahl") << QVariant(12345) << Format::Zahl << QStringLiteral("12.345");
        // Format::Text leaves digits as they are, so "1001" gets no thousands point.
        QTest::addRow("Text bleibt") << QVariant(QStringLiteral("1001")) << Format::Text << QStringLiteral("1001");
        // A null value gives empty text, even with a numeric format.
        QTest::addRow("null") << QVariant() << Format::Betrag << QString();
    }

    void formate()
    {
        QFETCH(QVariant, wert);
        QFETCH(Format, format);
        QFETCH(QString, text);
        QCOMPARE(Berichtsformat::text(wert, format), text);
    }

    void parameter_data()
    {
        QTest::addColumn<QString>("bericht");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("monat");
        QTest::addColumn<qint64>("personal");
        QTest::addColumn<QVariantMap>("erwartet");

        const QString stern = QStringLiteral("*");
        // Besides the report name, only the organisation is passed, from firmenId.
        QTest::addRow("Mitglieder: nur die Organisation")
            << QStringLiteral("rptMitglieder") << 2024 << 5 << qint64(2) << QVariantMap{{QStringLiteral("prmFirmenID"), qint64(7)}};
        // Month 100 is passed as "*", while year and staff keep their values.
        QTest::addRow("Stornos: Monat 100 heißt alle")
            << QStringLiteral("rptMitgliederAuswahlStornos") << 2024 << 100 << qint64(2)
            << QVariantMap{{QStringLiteral("prmFirmenID"), qint64(7)}, {QStringLiteral("prmPersonalID"), qint64(2)},
                           {QStringLiteral("prmJahr"), 2024}, {QStringLiteral("prmMonat"), stern}};
        // Year 0 and staff 0 each become "*"; month 12 passes as the number.
        QTest::addRow("Stornos: Jahr 0, Personal 0 heißt alle")
            << QStringLiteral("rptMitgliederAuswahlStornos") << 0 << 12 << qint64(0)
            << QVariantMap{{QStringLiteral("prmFirmenID"), qint64(7)}, {QStringLiteral("prmPersonalID"), stern},
                           {QStringLiteral("prmJahr"), stern}, {QStringLiteral("prmMonat"), 12}};
        // The direct-debit list takes only dtaIndex, and no organisation.
        QTest::addRow("Lastschriftliste: der Lauf")
            << QStringLiteral("rptDTAListe") << 0 << 0 << qint64(0) << QVariantMap{{QStringLiteral("prmDTAIndex"), qint64(42)}};
        // A report name the catalogue does not know gives an empty parameter map.
        QTest::addRow("unbekannter Bericht") << QStringLiteral("rptGibtEsNicht") << 0 << 0 << qint64(0) << QVariantMap{};
    }

    void parameter()
    {
        QFETCH(QString, bericht);
        QFETCH(int, jahr);
        QFETCH(int, monat);
        QFETCH(qint64, personal);
        QFETCH(QVariantMap, erwartet);

        Berichtsargumente a;
        a.bericht = bericht;
        a.jahr = jahr;
        a.monat = monat;
        a.personalId = personal;
        // firmenId and dtaIndex are the same for every case, so the expected maps show which
        // report reads which field.
        a.firmenId = 7;
        a.dtaIndex = 42;
        QCOMPARE(Berichtskatalog::parameter(a), erwartet);
    }

    void druckfehler_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("symbol");
        QTest::addColumn<bool>("eigeneAnzeige");

        // Symbols are compared as int, so the data table needs no metatype for Meldungen::Symbol.
        const int fehler = int(Meldungen::Symbol::Fehler);
        const int info = int(Meldungen::Symbol::Information);
        const QString drucker = QStringLiteral("Drucken fehlgeschlagen!\nBitte kontrollieren Sie die Verbindung zu Ihrem Drucker!");
        // Numbers 1 and 8558 share the printer-connection text and leave the display to the
        // caller.
        QTest::addRow("1") << 1 << drucker << fehler << false;
        QTest::addRow("8558 kein Drucker") << 8558 << drucker << fehler << false;
        // Only this message and the unknown-number case set eigeneAnzeige.
        QTest::addRow("8513 Zugriff")
            << 8513 << QStringLiteral("Der Zugriff wurde verweigert!\nBitte wenden Sie sich an den Systemadministrator!") << fehler << true;
        QTest::addRow("8555 Druckfehler")
            << 8555
            << QStringLiteral("Ein Druckfehler trat auf. \nBitte kontrollieren Sie die Verbindung zu Ihrem Drucker!\n"
                              "Gegebenfalls ist eine Neuinstallation nötig!")
            << fehler << false;
        QTest::addRow("8557 Druckerstart")
            << 8557
            << QStringLiteral("Beim initalisieren Ihres Druckers trat ein Fehler auf!\n"
                              "Bitte kontrollieren Sie die Verbindung zu Ihrem Drucker!")
            << info << false;
        // Any other number gives no text, the error symbol and eigeneAnzeige set.
        QTest::addRow("andere Nummer: keine Meldung") << 4711 << QString() << fehler << true;
    }

    void druckfehler()
    {
        QFETCH(int, nummer);
        QFETCH(QString, text);
        QFETCH(int, symbol);
        QFETCH(bool, eigeneAnzeige);

        const Druckfehler::Meldung m = Druckfehler::meldung(nummer);
        QCOMPARE(m.text, text);
        QCOMPARE(int(m.symbol), symbol);
        QCOMPARE(m.eigeneAnzeige, eigeneAnzeige);
    }
};

// The checks need no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSeitenplan)
#include "tst_seitenplan.moc"
