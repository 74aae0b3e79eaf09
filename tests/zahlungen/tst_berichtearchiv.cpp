// The three collection lists of a run, made from real runs and written as
// PDF: what a reader of the PDF (pdftotext) finds in each, checked against
// what the database holds of the run. The PDFs stay in
// build/testausgabe/archiv (archiv_server for the server).
#include "Archivfaelle.h"
#include "Bedienung.h"
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Seitenplan.h"
#include "SkriptDialoge.h"

#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// pdftotext runs with -layout, so each printed report row stays on one text line, and writes UTF-8
// to standard output. The whole text comes back as one string.
QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A run longer than 60 s or a non-zero exit returns an error text rather than the PDF's text.
    // The caller's contains and compare checks then fail and print it.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext gescheitert: ") + QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of the text with their blanks run together, so that a label
// and its value read as "Konto: 1000484531" whatever the gap between them.
QStringList zeilen(const QString &text)
{
    // Every line is kept, empty ones included, so positions in the list follow the order of lines
    // in the PDF text.
    QStringList z;
    for (const QString &l : text.split(QLatin1Char('\n')))
        z << l.simplified();
    return z;
}

// The first line that starts with `anfang`.
QString zeileAb(const QStringList &zeilen, const QString &anfang)
{
    // The first match wins. With no match the result is empty; callers check for that or compare
    // it to a full expected line, which then fails.
    for (const QString &z : zeilen)
        if (z.startsWith(anfang))
            return z;
    return {};
}

// A raw stored amount as text with two decimals, in the form the reports print it and the checks
// expect.
QString euro(qint64 roh) { return Betrag::ausRoh(roh).text(2, true); }

// An archived DDMMYYYY date as the reports show it.
QString datumAus(const QString &archiviert)
{
    // Example: "07012030" becomes "07.01.2030". Text that is not a date gives an invalid QDate,
    // and that prints as an empty string.
    return QDate::fromString(archiviert.trimmed(), QStringLiteral("ddMMyyyy")).toString(QStringLiteral("dd.MM.yyyy"));
}

// The report of run `lauf` as PDF in the test output; its text.
QString berichtAlsText(const QString &bericht, qint64 lauf, int *seiten = nullptr)
{
    // Only the report name and the run number are set. The catalogue turns them into the
    // parameters of the report's query.
    Berichtsargumente a;
    a.bericht = bericht;
    a.dtaIndex = lauf;
    Datenbank db = DatenbankOeffnen();
    // The rows come from the query the catalogue names for this report, run against the test
    // database.
    const Berichtsdaten daten =
        Berichtsdaten::gespeichert(db, Berichtskatalog::abfrage(bericht), Berichtskatalog::parameter(a));
    // The page plan is built before writing, so the page count is known without reading the PDF.
    const Seitenplan plan(*Berichtskatalog::beschreibung(bericht), daten);
    if (seiten)
        *seiten = plan.seitenzahl();
    // Each report gets its own folder named after it, so tests that print different reports do not
    // overwrite each other's PDFs.
    const QString pdf = archivAusgabe(QStringLiteral("berichte-") + bericht) + QLatin1Char('/') + bericht
                        + QStringLiteral(".pdf");
    // A non-zero return means no PDF. The returned text then makes every check of the caller fail.
    if (Berichtsausgabe::pdfSchreiben(plan, pdf) != 0)
        return QStringLiteral("PDF nicht geschrieben");
    return pdfText(pdf);
}

} // namespace

// Each test makes its own real run, renders one report of that run as a PDF, and compares its text
// with the database rows of the run.
class TstBerichteArchiv : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Both members are created in init and dropped in cleanup, so every test starts with a new
    // environment and new scripted dialogs.
    std::unique_ptr<SkriptDialoge> m_dialoge;

private slots:
    // The test stops at once if the new environment is not usable.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    // The dialogs go first, in the reverse order of their creation.
    void cleanup()
    {
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // The debit list of a DTAUS run: one line per payment with payer,
    // account, bank code, amount, both purposes and bank, in the order the
    // rows were written, and the run's total under the amounts.
    void lastschriftenliste()
    {
        // e.lauf is the number of the new run. The report and the database query below both select
        // by it.
        const Einzugslauf::Ergebnis e = dtausLauf(archivAusgabe(QStringLiteral("lauf-liste")));
        QVERIFY(e.erfolgreich);
        const QString text = berichtAlsText(QStringLiteral("rptDTAListe"), e.lauf);
        const QStringList z = zeilen(text);
        QVERIFY2(text.contains(QStringLiteral("Lastschriftenliste")), qPrintable(text));
        // Each column label must appear somewhere in the text; a failure names the missing label.
        for (const char *titel : {"Zahlungspfl.", "Konto:", "Bankleitzahl:", "Betrag:", "Verwendungszweck 1:",
                                  "Verwendungszweck 2:", "Bankname:"})
            QVERIFY2(text.contains(QString::fromUtf8(titel)), titel);

        // Rows in the order they were written (DatenID); the loop below also checks that the
        // report keeps this order.
        const QList<QVariantMap> zahlungen = dbZeilen(
            QStringLiteral("SELECT Empfaenger, Konto, BLZ, Bank, Betrag, Verw1, Verw2 FROM tblDaten "
                           "WHERE DTAIndex = :prmLauf ORDER BY DatenID"),
            {{QStringLiteral("prmLauf"), e.lauf}});
        QCOMPARE(zahlungen.size(), 3);
        // summe adds up the raw amounts for the total line. vorige is the list position of the
        // previous row's line; it starts at -1 so any first position passes.
        qint64 summe = 0;
        qsizetype vorige = -1;
        for (const QVariantMap &r : zahlungen) {
            const QString name = r.value(QStringLiteral("Empfaenger")).toString();
            // The line is found by the payer's name at its start. Because blanks were collapsed,
            // the expected line is the seven values joined by single spaces.
            const QString zeile = zeileAb(z, name);
            QVERIFY2(!zeile.isEmpty(), qPrintable(name + QLatin1Char('\n') + text));
            const qint64 roh = r.value(QStringLiteral("Betrag")).toLongLong();
            summe += roh;
            const QString erwartet = QStringList{name, r.value(QStringLiteral("Konto")).toString(),
                                                 r.value(QStringLiteral("BLZ")).toString(), euro(roh),
                                                 r.value(QStringLiteral("Verw1")).toString(),
                                                 r.value(QStringLiteral("Verw2")).toString(),
                                                 r.value(QStringLiteral("Bank")).toString()}
                                         .join(QLatin1Char(' '));
            QCOMPARE(zeile, erwartet);
            // indexOf gives the first equal line. Positions must rise strictly, so the rows appear
            // in DatenID order.
            const qsizetype stelle = z.indexOf(zeile);
            QVERIFY(stelle > vorige);
            vorige = stelle;
        }
        // The total line is the sum of the three raw amounts, formatted like each single amount.
        QCOMPARE(zeileAb(z, QStringLiteral("Gesamtsumme:")), QStringLiteral("Gesamtsumme: ") + euro(summe));
        // 950000 raw units for the three due members. The cover-sheet tests show this same run as
        // 95,00.
        QCOMPARE(summe, qint64(950000));
    }

    // The DTAUS cover sheet: the sender, its account and the file's control
    // data, each after its label, and the two lines to sign.
    void begleitzettel()
    {
        // A run of its own in its own folder, independent of the list test.
        const Einzugslauf::Ergebnis e = dtausLauf(archivAusgabe(QStringLiteral("lauf-begleitzettel")));
        QVERIFY(e.erfolgreich);
        int seiten = 0;
        const QString text = berichtAlsText(QStringLiteral("rptBegleitzettel"), e.lauf, &seiten);
        const QStringList z = zeilen(text);
        // The cover sheet fits on one page, counted from the page plan.
        QCOMPARE(seiten, 1);
        // simplified() also joins newlines, so the title still matches if pdftotext splits it over
        // two lines.
        QVERIFY2(text.simplified().contains(QStringLiteral("Begleitzettel für beleglosen Datenträgeraustausch (DTAUS)")),
                 qPrintable(text));
        // The sender's address from organisation 1. plz is renamed so it can be read as
        // Postleitzahl.
        const QVariantMap firma = dbZeile(QStringLiteral("SELECT Name, Strasse, plz AS Postleitzahl, Ort "
                                                         "FROM FirmenstammExtern WHERE FirmenID = 1"));
        const QVariantMap a = dbZeile(QStringLiteral("SELECT * FROM DTA_Archiv WHERE DTAIndex = :prmLauf"),
                                      {{QStringLiteral("prmLauf"), e.lauf}});
        // w reads an archive field as text. The control sums for bank codes and accounts are
        // compared with what the run archived, not with fixed numbers.
        const auto w = [&](const char *feld) { return a.value(QLatin1String(feld)).toString(); };
        // Pairs of line start and value. An empty value means the whole line must equal the start,
        // as for the street line and the postcode-with-city line. The test expects the creation
        // date to be today and the execution date three days later.
        const QList<std::pair<QString, QString>> erwartet{
            {"Absender:", firma.value(QStringLiteral("Name")).toString()},
            {firma.value(QStringLiteral("Strasse")).toString(), QString()},
            {firma.value(QStringLiteral("Postleitzahl")).toString() + QLatin1Char(' ')
                 + firma.value(QStringLiteral("Ort")).toString(),
             QString()},
            {"Bankdaten:", "Kasseler Sparkasse"},
            {"BLZ:", "52050353"},
            {"Konto:", "1000484531"},
            {"Dateiname:", "DTAUS0"},
            {"Erstellungsdatum:", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
            {"Ausführungsdatum:", QDate::currentDate().addDays(3).toString(QStringLiteral("dd.MM.yyyy"))},
            {"Anzahl C Sätze:", "3"},
            // The archived cent count 0000000009500 as euro.
            {"Summe Beträge:", "95,00"},
            {"Summe BLZ:", w("SummeBLZ")},
            {"Summe Konten:", w("SummeKontonummern")},
            {"Währung:", "EUR"},
            {"Durchführungsart:", "Lastschrift"},
        };
        // The archive keeps the sum as a zero-padded count of cents. 9500 cents is the 95,00
        // expected on the sheet.
        QCOMPARE(w("SummeBetraege"), QStringLiteral("0000000009500"));
        // Each label must start some line, and that line must be exactly the label, one space and
        // the value.
        for (const auto &[titel, wert] : erwartet) {
            const QString zeile = zeileAb(z, titel);
            QVERIFY2(!zeile.isEmpty(), qPrintable(titel + QLatin1Char('\n') + text));
            QCOMPARE(zeile, wert.isEmpty() ? titel : titel + QLatin1Char(' ') + wert);
        }
        // Signing lines at the foot, below the data.
        const qsizetype ort = z.indexOf(zeileAb(z, QStringLiteral("Ort, Datum")));
        // Both signing lines must lie below the Durchführungsart line, with "Ort, Datum" first.
        const qsizetype unterschrift = z.indexOf(zeileAb(z, QStringLiteral("Unterschrift, Stempel")));
        QVERIFY2(ort > z.indexOf(zeileAb(z, QStringLiteral("Durchführungsart:"))) && unterschrift > ort, qPrintable(text));
    }

    // The SEPA cover sheet: creditor and document data from the run's
    // archive row, then per transaction its nine lines, in the order of the
    // transaction numbers.
    void begleitzettelSepa()
    {
        // A real SEPA run over the same three due members.
        const Einzugslauf::Ergebnis e = sepaLauf(archivAusgabe(QStringLiteral("lauf-sepa")));
        QVERIFY(e.erfolgreich);
        const QString text = berichtAlsText(QStringLiteral("rptBegleitzettelSEPA"), e.lauf);
        const QStringList z = zeilen(text);
        QVERIFY2(text.simplified().contains(QStringLiteral("Datenträger Begleitzettel Lastschriften (SEPA)")),
                 qPrintable(text));
        // The archive row of the run supplies the message ID and the execution date, because both
        // change from run to run.
        const QVariantMap a = dbZeile(QStringLiteral("SELECT * FROM DTA_Archiv WHERE DTAIndex = :prmLauf"),
                                      {{QStringLiteral("prmLauf"), e.lauf}});
        // The initiator is the name of organisation 1 as read from the database.
        const QString initiator = dbZeile(QStringLiteral("SELECT Name FROM FirmenstammExtern WHERE FirmenID = 1"))
                                      .value(QStringLiteral("Name")).toString();
        // Section headings have an empty value, so they must stand alone on their line.
        const QList<std::pair<QString, QString>> kopf{
            {"Kreditor Informationen", QString()},
            {"Kreditor:", "Gewerkschaft Nordhessen"},
            {"BIC:", "HELADEF1KAS"},
            {"IBAN:", "DE64520503531000484531"},
            {"Dokument Informationen", QString()},
            {"Initiator:", initiator},
            {"Datum:", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
            {"Transaktionsanzahl:", "3"},
            {"Summe:", "95,00"},
            {"Nachrichtenkennung:", a.value(QStringLiteral("NachrichtenID")).toString()},
            {"Ausführungsdatum:", datumAus(a.value(QStringLiteral("Ausfuehrungsdatum")).toString())},
            {"Transaktionen", QString()},
        };
        // Only the prefix of the message ID is fixed; the header line is compared with the whole
        // archived value.
        QVERIFY(a.value(QStringLiteral("NachrichtenID")).toString().startsWith(QStringLiteral("ID-")));
        for (const auto &[titel, wert] : kopf)
            QCOMPARE(zeileAb(z, titel), wert.isEmpty() ? titel : titel + QLatin1Char(' ') + wert);

        // The member master adds the mandate ID and the issue date. With the LEFT JOIN a payment
        // without a member row is kept, and those two fields are empty. Rows are sorted by
        // transaction number, the order the sheet must follow.
        const QList<QVariantMap> zahlungen = dbZeilen(
            QStringLiteral("SELECT t.Empfaenger, t.BIC, t.IBAN, t.Betrag, t.TransaktionsID, m.MandatsID, m.AusgestelltAm, "
                           "t.SepaZweck, t.Verw2 FROM tblDaten AS t "
                           "LEFT JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID "
                           "WHERE t.DTAIndex = :prmLauf ORDER BY t.TransaktionsID"),
            {{QStringLiteral("prmLauf"), e.lauf}});
        QCOMPARE(zahlungen.size(), 3);
        // The transactions' blocks one after another, each line in its place.
        QStringList bloecke;
        // Only lines of the transaction blocks are kept, in text order. The prefix "Debitor" takes
        // the name, BIC and IBAN lines. Labels are matched as the report spells them.
        for (const QString &l : z)
            if (l.startsWith(QStringLiteral("Debitor")) || l.startsWith(QStringLiteral("Betrag:"))
                || l.startsWith(QStringLiteral("Transaktions-ID:")) || l.startsWith(QStringLiteral("Mandats-ID:"))
                || l.startsWith(QStringLiteral("Austellungsdatum:")) || l.startsWith(QStringLiteral("Begleittext:"))
                || l.startsWith(QStringLiteral("Verwendung 2:")))
                bloecke << l;
        QStringList erwartet;
        // The same line form as the header: the label alone when the value is empty.
        const auto zeile = [](const QString &titel, const QString &wert) {
            return wert.isEmpty() ? titel : titel + QLatin1Char(' ') + wert;
        };
        // Nine expected lines per payment, appended in transaction order, so a single comparison
        // covers every block.
        for (const QVariantMap &r : zahlungen) {
            const auto w = [&](const char *feld) { return r.value(QLatin1String(feld)).toString(); };
            // A missing issue date gives an invalid QDate, and the line then reads the label
            // alone.
            const QDate ausgestellt = r.value(QStringLiteral("AusgestelltAm")).toDate();
            // The purpose is simplified because the PDF text has its blanks collapsed. The amount
            // uses the same euro formatting as the list.
            erwartet << zeile("Debitor:", w("Empfaenger")) << zeile("Debitor BIC:", w("BIC"))
                     << zeile("Debitor IBAN:", w("IBAN"))
                     << zeile("Betrag:", euro(r.value(QStringLiteral("Betrag")).toLongLong()))
                     << zeile("Transaktions-ID:", w("TransaktionsID")) << zeile("Mandats-ID:", w("MandatsID"))
                     << zeile("Austellungsdatum:", ausgestellt.isValid() ? ausgestellt.toString(QStringLiteral("dd.MM.yyyy"))
                                                                         : QString())
                     << zeile("Begleittext:", w("SepaZweck").simplified()) << zeile("Verwendung 2:", w("Verw2"));
        }
        // This comparison checks the number of lines, their content and their order in all three
        // blocks at once.
        QCOMPARE(bloecke, erwartet);
        // The first payment by transaction number carries 0001.
        QCOMPARE(zahlungen.first().value(QStringLiteral("TransaktionsID")).toString(), QStringLiteral("0001"));
        // Both signing lines stand alone on a line.
        QVERIFY(z.contains(QStringLiteral("Ort, Datum")));
        QVERIFY(z.contains(QStringLiteral("Unterschrift, Stempel")));
    }
};

// QTEST_MAIN creates the application object that the page plan and the PDF writer use, then runs
// every private slot.
QTEST_MAIN(TstBerichteArchiv)
#include "tst_berichtearchiv.moc"
