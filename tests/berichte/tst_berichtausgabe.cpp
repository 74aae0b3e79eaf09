// Reports on paper, in PDF files and in the preview. The member list is
// read from the freshly built database and written as PDF; its text, taken
// out of the PDF with pdftotext, shows what a reader sees. The PDFs are left
// in build/testausgabe/berichte.
#include "Abfrage.h"
#include "BerichtVorschauDrucken.h"
#include "Berichtsausgabe.h"
#include "Berichtskatalog.h"
#include "Datenbank.h"
#include "PdfText.h"
#include "Seitenplan.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmBerichtVorschau.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QToolButton>
#include <QtTest>

namespace {

// The demo data set's organisation.
constexpr int DemoFirma = 1;

QString ausgabeordner()
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/berichte");
    QDir().mkpath(ordner);
    return ordner;
}

QString engine() { return TestUmgebung::aufServer() ? QStringLiteral("server") : QStringLiteral("datei"); }

// The line of the text holding `merkmal`.
QString zeileMit(const QString &text, const QString &merkmal)
{
    for (const QString &z : text.split(QLatin1Char('\n')))
        if (z.contains(merkmal))
            return z;
    return {};
}

// `anzahl` members in memory, the first with a street too long for its column.
Berichtsdaten mitglieder(int anzahl)
{
    QList<QVariantMap> z;
    for (int i = 0; i < anzahl; ++i)
        z.append({{QStringLiteral("MitgliederID"), 5001 + i},
                  {QStringLiteral("Anrede"), i % 2 ? QStringLiteral("Frau") : QStringLiteral("Herr")},
                  {QStringLiteral("Name"), QStringLiteral("Mitglied %1").arg(i + 1)},
                  {QStringLiteral("Strasse"), i == 0 ? QStringLiteral("Landgraf-Philipp-von-Hessen-Straße 1234 Hinterhaus")
                                                     : QStringLiteral("Ringstraße %1").arg(i + 1)},
                  {QStringLiteral("PLZ"), QStringLiteral("34117")},
                  {QStringLiteral("Ort"), QStringLiteral("Kassel")},
                  {QStringLiteral("MitgliedSeit"), QStringLiteral("2020-02-01")}});
    return Berichtsdaten::ausListe(z);
}

Berichtsbeschreibung mitgliederliste() { return *Berichtskatalog::beschreibung(QStringLiteral("rptMitglieder")); }

Berichtsargumente mitgliederArgumente(int druckFlag, qint64 firma)
{
    Berichtsargumente a;
    a.bericht = QStringLiteral("rptMitglieder");
    a.drucken = druckFlag;
    a.firmenId = firma;
    return a;
}

QList<frmBerichtVorschau *> vorschauen()
{
    QList<frmBerichtVorschau *> v;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmBerichtVorschau *>(w); f && f->isVisible())
            v << f;
    return v;
}

} // namespace

class TestBerichtausgabe : public QObject
{
    Q_OBJECT

private slots:
    void init() { Berichtsausgabe::DruckereinrichtungSetzen({}); }
    void cleanup()
    {
        for (frmBerichtVorschau *v : vorschauen())
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Given the demo data set, when the member list is saved as PDF, then
    // the PDF reads as the list: title, labels, a known member in one line
    // with his formatted entry date, the page count and the member count.
    void mitgliederlisteAusDerDatenbank()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        Datenbank db = DatenbankOeffnen();
        const Berichtsargumente a = mitgliederArgumente(0, DemoFirma);
        const Berichtsdaten daten = Berichtsdaten::gespeichert(db, Berichtskatalog::abfrage(a.bericht), Berichtskatalog::parameter(a));
        QVERIFY(daten.anzahl() > 10);
        const Seitenplan plan(mitgliederliste(), daten);
        const QString pdf = ausgabeordner() + QStringLiteral("/Mitgliederuebersicht-%1.pdf").arg(engine());
        QFile::remove(pdf);

        QCOMPARE(Berichtsausgabe::pdfSchreiben(plan, pdf), 0);

        const QString text = PdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Mitgliederübersicht")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Druckdatum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
        // Labels wider than their column wrap at the blank.
        for (const char *label : {"Mitglieds", "Nr.:", "Anrede:", "Name:", "Strasse:", "PLZ:", "Ort:", "Mitglied", "seit:"})
            QVERIFY2(text.contains(QString::fromUtf8(label)), label);
        // Member 1001 of the demo data, entered on 1 January 2008.
        const QString mueller = zeileMit(text, QStringLiteral("1001"));
        for (const char *teil : {"Herr", "Müller", "Goethestraße 14", "34119", "Kassel", "01.01.2008"})
            QVERIFY2(mueller.contains(QString::fromUtf8(teil)), qPrintable(mueller));
        QVERIFY2(mueller.indexOf(QStringLiteral("Müller")) < mueller.indexOf(QStringLiteral("Goethestraße")), qPrintable(mueller));
        QVERIFY2(text.contains(QStringLiteral("Seite: 1 / %1").arg(plan.seitenzahl())), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Anzahl Mitglieder: %1").arg(daten.anzahl())));
    }

    // 120 members: page 1 holds 45 rows below the report header (254 mm
    // above the page footer less 26 mm of headers, 5 mm a row), the next
    // pages 49 each (254 mm less 9 mm): three pages, the count on the last.
    // A street too long for its column ends with "…" instead of running
    // into the postcode.
    void mehrseitigeListe()
    {
        const Seitenplan plan(mitgliederliste(), mitglieder(120));
        QCOMPARE(plan.seitenzahl(), 3);
        const QString pdf = ausgabeordner() + QStringLiteral("/Mitgliederliste-120.pdf");

        QCOMPARE(Berichtsausgabe::pdfSchreiben(plan, pdf), 0);

        const QStringList seiten = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(seiten.size(), 3);
        for (int s = 0; s < 3; ++s)
            QVERIFY2(seiten.at(s).contains(QStringLiteral("Seite: %1 / 3").arg(s + 1)), qPrintable(seiten.at(s)));
        QVERIFY(seiten.at(0).contains(QStringLiteral("5045")));
        QVERIFY(!seiten.at(0).contains(QStringLiteral("5046")));
        QVERIFY(seiten.at(1).contains(QStringLiteral("Strasse:")));   // the page header on every page
        QVERIFY(seiten.at(1).contains(QStringLiteral("5094")));
        QVERIFY(seiten.at(2).contains(QStringLiteral("5095")));
        QVERIFY(seiten.at(2).contains(QStringLiteral("Anzahl Mitglieder: 120")));
        QVERIFY(!seiten.at(0).contains(QStringLiteral("Anzahl Mitglieder")));
        const QString lang = zeileMit(seiten.at(0), QStringLiteral("5001"));
        QVERIFY2(lang.contains(QStringLiteral("Landgraf-")) && lang.contains(QStringLiteral("…")), qPrintable(lang));
        QVERIFY2(!lang.contains(QStringLiteral("Hinterhaus")), qPrintable(lang));
        QVERIFY2(lang.contains(QStringLiteral("34117")), qPrintable(lang));
    }

    // A list grouped by staff member with amounts: each group opens with
    // its header and closes with its sum under the amount column, the
    // report footer sums all rows.
    void gruppenUndSummen()
    {
        Berichtsbeschreibung b;
        b.name = QStringLiteral("rptBeitraege");
        b.titel = QStringLiteral("Beiträge nach Mitarbeiter");
        b.spalten = {{QStringLiteral("MitgliederID"), QStringLiteral("Mitglieds Nr.:"), 250, Format::Text, Ausrichtung::Rechts},
                     {QStringLiteral("Name"), QStringLiteral("Name:"), 600},
                     {QStringLiteral("Faellig"), QStringLiteral("Fällig am:"), 300, Format::Datum},
                     {QStringLiteral("Betrag"), QStringLiteral("Betrag:"), 500, Format::Betrag, Ausrichtung::Standard, true}};
        b.gruppen = {{{QStringLiteral("Mitarbeiter")}, QStringLiteral("Mitarbeiter")}};
        b.anzahlText = QStringLiteral("Anzahl Beiträge:");
        QList<QVariantMap> z;
        const struct { const char *mitarbeiter; int nr; const char *name; qint64 cent; } zeilen[] = {
            {"Becker", 1001, "Müller", 1000}, {"Becker", 1002, "Schmidt", 250}, {"Wolf", 1003, "Schneider", 123450}};
        for (const auto &r : zeilen)
            z.append({{QStringLiteral("Mitarbeiter"), QString::fromUtf8(r.mitarbeiter)}, {QStringLiteral("MitgliederID"), r.nr},
                      {QStringLiteral("Name"), QString::fromUtf8(r.name)}, {QStringLiteral("Faellig"), QDate(2026, 1, 1)},
                      {QStringLiteral("Betrag"), QVariant::fromValue(Betrag::ausCent(r.cent))}});
        const Seitenplan plan(b, Berichtsdaten::ausListe(z));
        const QString pdf = ausgabeordner() + QStringLiteral("/Gruppensummen.pdf");

        QCOMPARE(Berichtsausgabe::pdfSchreiben(plan, pdf), 0);

        const QString text = PdfText(pdf);
        auto nach = [&](const QString &a, const QString &b) {
            return text.indexOf(a) >= 0 && text.indexOf(a) < text.indexOf(b);
        };
        QVERIFY2(nach(QStringLiteral("Mitarbeiter: Becker"), QStringLiteral("Müller")), qPrintable(text));
        QVERIFY2(zeileMit(text, QStringLiteral("Summe Mitarbeiter Becker:")).contains(QStringLiteral("12,50")), qPrintable(text));
        QVERIFY(nach(QStringLiteral("Summe Mitarbeiter Becker:"), QStringLiteral("Mitarbeiter: Wolf")));
        QVERIFY(zeileMit(text, QStringLiteral("Summe Mitarbeiter Wolf:")).contains(QStringLiteral("1.234,50")));
        QVERIFY(zeileMit(text, QStringLiteral("1002")).contains(QStringLiteral("2,50")));
        QVERIFY(zeileMit(text, QStringLiteral("1002")).contains(QStringLiteral("01.01.2026")));
        QVERIFY(zeileMit(text, QStringLiteral("Gesamtsumme:")).contains(QStringLiteral("1.247,00")));
        QVERIFY(text.contains(QStringLiteral("Anzahl Beiträge: 3")));
    }

    // A PDF target that cannot be written: the message says why, and
    // nothing is left in the folder — neither the file nor a temporary one.
    void pdfZielNichtSchreibbar_data()
    {
        QTest::addColumn<QString>("ziel");   // relative to a fresh folder
        QTest::addColumn<QString>("meldung");

        QTest::addRow("Ordner fehlt") << QStringLiteral("fehlt/liste.pdf")
                                      << QStringLiteral("Der Zugriff wurde verweigert!\nBitte wenden Sie sich an den Systemadministrator!");
        QTest::addRow("Ziel ist ein Ordner") << QStringLiteral("liste.pdf")
                                             << QStringLiteral("Beim exportieren trat ein Fehler auf!\nDie Datei ist bereits vorhanden!");
    }

    void pdfZielNichtSchreibbar()
    {
        QFETCH(QString, ziel);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        QDir(ordner.path()).mkdir(QStringLiteral("liste.pdf"));
        const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const auto plan = std::make_shared<const Seitenplan>(mitgliederliste(), mitglieder(3));
        frmBerichtVorschau vorschau(plan);
        SkriptDialoge dialoge;
        dialoge.eingaben.enqueue(ordner.filePath(ziel));

        vorschau.alsPdfSpeichern();

        QCOMPARE(dialoge.letzterText(), meldung);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), vorher);
    }

    // An existing PDF is replaced only by the complete new one.
    void pdfErsetztVorhandeneDatei()
    {
        QTemporaryDir ordner;
        const QString ziel = ordner.filePath(QStringLiteral("liste.pdf"));
        QFile alt(ziel);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("alt");
        alt.close();

        QCOMPARE(Berichtsausgabe::pdfSchreiben(Seitenplan(mitgliederliste(), mitglieder(2)), ziel), 0);

        QVERIFY(PdfText(ziel).contains(QStringLiteral("Mitglied 2")));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("liste.pdf")});
    }

    // Print flag 0 opens the preview on page 1; the buttons page through.
    void vorschauBlaettert()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;

        QWidget *fenster = BerichtVorschauDrucken(mitgliederArgumente(0, DemoFirma));

        QVERIFY(fenster);
        QCOMPARE(fenster->objectName(), QStringLiteral("rptMitglieder"));
        QCOMPARE(fenster->findChild<QLabel *>(QStringLiteral("lblSeiten"))->text(), QStringLiteral("/ 1"));
        QVERIFY(!fenster->findChild<QToolButton *>(QStringLiteral("cmdNaechsteSeite"))->isEnabled());
        QVERIFY(dialoge.meldungen.isEmpty());

        const auto plan = std::make_shared<const Seitenplan>(mitgliederliste(), mitglieder(120));
        frmBerichtVorschau vorschau(plan);
        vorschau.show();
        auto klick = [&](const char *name) { vorschau.findChild<QToolButton *>(QString::fromLatin1(name))->click(); };
        klick("cmdNaechsteSeite");
        QCOMPARE(vorschau.seite(), 1);
        klick("cmdLetzteSeite");
        QCOMPARE(vorschau.seite(), 2);
        QVERIFY(!vorschau.findChild<QToolButton *>(QStringLiteral("cmdNaechsteSeite"))->isEnabled());
        klick("cmdErsteSeite");
        QCOMPARE(vorschau.seite(), 0);
        const QPixmap bild = vorschau.grab();
        QVERIFY(!bild.isNull());
        QVERIFY(bild.save(ausgabeordner() + QStringLiteral("/Vorschau-Seite1.png")));
    }

    // A query without rows: no preview, no message.
    void ohneZeilenNichts()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;

        QWidget *fenster = BerichtVorschauDrucken(mitgliederArgumente(0, 999999));

        QVERIFY(!fenster);
        QVERIFY(vorschauen().isEmpty());
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(dialoge.sanduhrTiefe, 0);
    }

    // Printing three copies sends three jobs, without a dialog; here the
    // printer writes each job to a file of its own.
    void dreiKopien()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;
        QTemporaryDir ordner;
        int auftraege = 0;
        Berichtsausgabe::DruckereinrichtungSetzen([&](QPrinter &drucker) {
            drucker.setOutputFormat(QPrinter::PdfFormat);
            drucker.setOutputFileName(ordner.filePath(QStringLiteral("kopie-%1.pdf").arg(++auftraege)));
        });
        Berichtsargumente a = mitgliederArgumente(1, DemoFirma);
        a.kopien = 3;

        QVERIFY(!BerichtVorschauDrucken(a));

        QCOMPARE(auftraege, 3);
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(vorschauen().isEmpty());
        for (int k = 1; k <= 3; ++k)
            QVERIFY(PdfText(ordner.filePath(QStringLiteral("kopie-%1.pdf").arg(k))).contains(QStringLiteral("Seite: 1 / 1")));
    }

    // Without any printer the print ends with the printer message.
    void keinDrucker()
    {
        if (!QPrinterInfo::defaultPrinterName().isEmpty())
            QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet.");
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;

        BerichtVorschauDrucken(mitgliederArgumente(1, DemoFirma));

        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.letzterText(),
                 QStringLiteral("Drucken fehlgeschlagen!\nBitte kontrollieren Sie die Verbindung zu Ihrem Drucker!"));
        QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Fehler);
    }

    // A name outside the catalogue does nothing at all: no window, no
    // message, no entry in the error log.
    void unbekannterBericht()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        auto eintraege = [&] {
            Abfrage a(db, QStringLiteral("SELECT COUNT(*) AS n FROM Logbuch"));
            return a.naechste() ? a.zahl(QStringLiteral("n")) : -1;
        };
        const qint64 vorher = eintraege();
        Berichtsargumente a = mitgliederArgumente(0, DemoFirma);
        a.bericht = QStringLiteral("rptGibtEsNicht");

        QVERIFY(!BerichtVorschauDrucken(a));

        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(dialoge.sanduhrTiefe, 0);
        QVERIFY(vorschauen().isEmpty());
        QCOMPARE(eintraege(), vorher);
    }
};

QTEST_MAIN(TestBerichtausgabe)
#include "tst_berichtausgabe.moc"
