// The SEPA document writer: every document valid against its schemas in
// every format, the bank-text conversion, IBAN-only payments, the creation
// time's zone, control sums and lengths, values that stop a document, one
// payment block per sequence type, the temporary file that only takes its
// name when the run says so (and stays when it cannot take it), and the
// re-creation of an archived run from the database.
#include "Abfrage.h"
#include "Datenbank.h"
#include "DtaText.h"
#include "Einstellungen.h"
#include "SepaDokument.h"
#include "SepaSchema.h"
#include "SepaText.h"
#include "TestUmgebung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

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

QString lastschriftPfad(const QString &ordner) { return clsSEPA::Zielpfad(ordner, SepaArt::Lastschrift); }

QStringList dateien(const QString &ordner)
{
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// 2 March 2026, 14:05:09 Central European Time.
const QDateTime Erstellt(QDate(2026, 3, 2), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600);

SepaKopf kopf(SepaArt art, SepaFormat format)
{
    SepaKopf k;
    k.art = art;
    k.format = format;
    k.initiator = u"Verband Nord e.V."_s;
    k.kontoinhaber = u"Verband Nord e.V. Beitragskonto"_s;
    k.iban = u"DE89 3704 0044 0532 0130 00"_s;
    k.bic = u"COBADEFFXXX"_s;
    k.sammlerReferenz = u"ID-0001"_s;
    k.ausfuehrung = QDate(2026, 3, 9);
    k.glaeubigerId = u"DE98ZZZ09999999999"_s;
    k.lastschriftart = u"CORE"_s;
    k.sequenz = u"FRST"_s;
    k.erstellt = Erstellt;
    return k;
}

// Three members of 12.50, 12.50 and 30.00; the second without BIC, mandate
// reference or mandate date.
QList<SepaZahlung> zahlungen()
{
    SepaZahlung a;
    a.name = u"Jürgen Müller & Söhne <GmbH>"_s;
    a.iban = u"DE02120300000000202051"_s;
    a.bic = u"BYLADEM1001"_s;
    a.betrag = Betrag::ausCent(1250);
    a.mandatsId = u"42"_s;
    a.mandatsDatum = QDate(2020, 5, 1);
    a.zweck = u"Beitrag 03/2026 für Jürgen"_s;
    SepaZahlung b;
    b.name = u"Änne Schmidt-Øster"_s;
    b.iban = u"DE02 5001 0517 0137 0750 30"_s;
    b.betrag = Betrag::ausCent(1250);
    b.zweck = u"Mitglieder-Nr: 1002"_s;
    SepaZahlung c;
    c.name = u"Hans Groß"_s;
    c.iban = u"DE88100900001234567892"_s;
    c.bic = u"GENODEF1S01"_s;
    c.betrag = *Betrag::ausText(u"30"_s);
    c.mandatsId = u"M-2019/7"_s;
    c.mandatsDatum = QDate(2019, 7, 1);
    c.zweck = u"Beitrag 1. Quartal"_s;
    return {a, b, c};
}

QByteArray imSpeicher(const SepaKopf &k, const QList<SepaZahlung> &z, QString *fehler = nullptr)
{
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    if (!clsSEPA::erzeugen(puffer, k, z, fehler))
        return {};
    return puffer.data();
}

QString ausgabeOrdner(const QString &fall)
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/sepa/") + fall;
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    return ordner;
}

enum class Adressform { Ohne, Strukturiert, Hybrid };

} // namespace

class TstSepa : public QObject
{
    Q_OBJECT

private slots:
    // Given a run of three members, when its document is written in each
    // kind and format, then it satisfies the banks' schemas, carries 3
    // transactions and 55.00 in both headers, the converted names, the
    // mandate references, NOTPROVIDED for the member without BIC and no
    // placeholder text. The documents stay in build/testausgabe/sepa/.
    void dokumentGueltig_data()
    {
        QTest::addColumn<SepaArt>("art");
        QTest::addColumn<SepaFormat>("format");
        QTest::addColumn<Adressform>("adressform");
        QTest::addColumn<QString>("lastschriftart");
        QTest::addColumn<QString>("erwarteteArt");
        for (const SepaArt art : {SepaArt::Lastschrift, SepaArt::Ueberweisung})
            for (const SepaFormat format : {SepaFormat::Format2013, SepaFormat::Aktuell})
                for (const Adressform adr : {Adressform::Ohne, Adressform::Strukturiert, Adressform::Hybrid}) {
                    const char *a = art == SepaArt::Lastschrift ? "lastschrift" : "ueberweisung";
                    const char *f = format == SepaFormat::Format2013 ? "2013" : "aktuell";
                    const char *d = adr == Adressform::Ohne ? "" : adr == Adressform::Strukturiert ? "-adresse" : "-hybrid";
                    QTest::addRow("%s-%s%s", a, f, d) << art << format << adr << u"CORE"_s << u"CORE"_s;
                }
        // COR1 is its own code in 2013; the current formats know it as CORE.
        QTest::addRow("lastschrift-2013-cor1") << SepaArt::Lastschrift << SepaFormat::Format2013 << Adressform::Ohne
                                               << u"COR1"_s << u"COR1"_s;
        QTest::addRow("lastschrift-aktuell-cor1") << SepaArt::Lastschrift << SepaFormat::Aktuell << Adressform::Ohne
                                                  << u"COR1"_s << u"CORE"_s;
    }
    void dokumentGueltig()
    {
        QFETCH(SepaArt, art);
        QFETCH(SepaFormat, format);
        QFETCH(Adressform, adressform);
        QFETCH(QString, lastschriftart);
        QFETCH(QString, erwarteteArt);
        SepaKopf k = kopf(art, format);
        k.lastschriftart = lastschriftart;
        QList<SepaZahlung> z = zahlungen();
        if (adressform != Adressform::Ohne) {
            SepaAdresse adr;
            adr.strasse = u"Goethestraße"_s;
            adr.hausnummer = u"14"_s;
            adr.plz = u"34119"_s;
            adr.ort = u"Kassel"_s;
            if (adressform == Adressform::Hybrid)
                adr.zeilen = {u"Hinterhaus, 2. Stock"_s};
            z[2].adresse = adr;
            k.adresse = adr;
        }

        const QString ordner = ausgabeOrdner(QString::fromLatin1(QTest::currentDataTag()));
        clsSEPA dok;
        QVERIFY2(dok.schreiben(ordner, k, z), qPrintable(dok.fehler()));
        QVERIFY(dok.abschliessen());
        QCOMPARE(dateien(ordner), QStringList{clsSEPA::Dateiname(art)});
        const QByteArray xml = lesen(dok.zielpfad());

        SepaSchemaPruefen(xml, art, format);
        QCOMPARE(texte(xml, u"NbOfTxs"_s), (QStringList{u"3"_s, u"3"_s}));
        QCOMPARE(texte(xml, u"CtrlSum"_s), (QStringList{u"55.00"_s, u"55.00"_s}));
        QCOMPARE(dok.anzahl(), 3);
        QCOMPARE(dok.kontrollsumme(), Betrag::ausCent(5500));
        QCOMPARE(texte(xml, u"InstdAmt"_s), (QStringList{u"12.50"_s, u"12.50"_s, u"30.00"_s}));
        QCOMPARE(texte(xml, u"EndToEndId"_s), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s}));
        QCOMPARE(texte(xml, u"Nm"_s).mid(2),
                 (QStringList{u"JUErgen MUEller + SOEhne (GmbH)"_s, u"AEnne Schmidt-Oster"_s, u"Hans GroSS"_s}));
        QCOMPARE(texte(xml, u"Ustrd"_s).first(), u"Beitrag 03/2026 fUEr JUErgen"_s);
        QCOMPARE(texte(xml, u"IBAN"_s).at(2), u"DE02500105170137075030"_s);
        QVERIFY(!xml.contains("fehlt"));
        // CR LF after every line, the last one included.
        QCOMPARE(xml.count("\n"), xml.count("\r\n"));
        QVERIFY(xml.endsWith("</Document>\r\n"));

        if (art == SepaArt::Lastschrift) {
            QCOMPARE(texte(xml, u"MndtId"_s), (QStringList{u"00042"_s, u"00002"_s, u"M-2019/7"_s}));
            // No mandate date: the day the document is made.
            QCOMPARE(texte(xml, u"DtOfSgntr"_s), (QStringList{u"2020-05-01"_s, u"2026-03-02"_s, u"2019-07-01"_s}));
            QCOMPARE(texte(xml, u"LclInstrm"_s).first().trimmed(), erwarteteArt);
            QCOMPARE(texte(xml, u"SeqTp"_s), QStringList{u"FRST"_s});
            QCOMPARE(texte(xml, u"ReqdColltnDt"_s), QStringList{u"2026-03-09"_s});
            // The member without BIC: his bank as NOTPROVIDED.
            QCOMPARE(texte(xml, u"DbtrAgt"_s).at(1).trimmed(), u"NOTPROVIDED"_s);
            QCOMPARE(xml.count("NOTPROVIDED"), 1);
        } else {
            // A credit transfer has no creditor identifier, local instrument
            // or sequence type; the payee without BIC has no CdtrAgt.
            QVERIFY(texte(xml, u"CdtrSchmeId"_s).isEmpty());
            QVERIFY(texte(xml, u"LclInstrm"_s).isEmpty());
            QVERIFY(texte(xml, u"SeqTp"_s).isEmpty());
            QCOMPARE(texte(xml, u"CdtrAgt"_s).size(), 2);
            QCOMPARE(xml.count("NOTPROVIDED"), 0);
        }

        if (adressform == Adressform::Ohne) {
            QVERIFY(texte(xml, u"PstlAdr"_s).isEmpty());
        } else if (format == SepaFormat::Format2013) {
            const QStringList zeilen = texte(xml, u"AdrLine"_s);
            QCOMPARE(zeilen.size(), 4);   // own account and the third member
            QCOMPARE(zeilen.at(0), adressform == Adressform::Hybrid ? u"Hinterhaus, 2. Stock"_s
                                                                    : u"GoethestraSSe 14"_s);
            QCOMPARE(zeilen.at(1), u"34119 Kassel"_s);
        } else {
            QCOMPARE(texte(xml, u"TwnNm"_s), (QStringList{u"Kassel"_s, u"Kassel"_s}));
            QCOMPARE(texte(xml, u"StrtNm"_s).first(), u"GoethestraSSe"_s);
            QCOMPARE(texte(xml, u"AdrLine"_s).size(), adressform == Adressform::Hybrid ? 2 : 0);
        }
    }

    // The bank-text conversion: umlauts as DTAText converts them, the
    // capitals too, other letters transliterated, signs spelled, nothing
    // outside the SEPA set and nothing silently lost.
    void zeichen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<QString>("erwartet");
        QTest::addRow("kleine Umlaute") << u"Jürgen Möller-Bär"_s << 70 << u"JUErgen MOEller-BAEr"_s;
        QTest::addRow("große Umlaute") << u"Ärger Öl Übel"_s << 70 << u"AErger OEl UEbel"_s;
        QTest::addRow("scharfes s") << u"Straße"_s << 70 << u"StraSSe"_s;
        QTest::addRow("getrenntes Trema") << u"Mu\u0308ller"_s << 70 << u"MUEller"_s;
        QTest::addRow("Akzente") << u"José Núñez Çelik"_s << 70 << u"Jose Nunez Celik"_s;
        QTest::addRow("nordische Buchstaben") << u"Ørsted Æbelø Łódź"_s << 70 << u"Orsted AEbelo Lodz"_s;
        QTest::addRow("XML-Zeichen") << u"A & B <C> \"D\""_s << 70 << u"A + B (C) 'D'"_s;
        QTest::addRow("Zeichen mit Umschrift") << u"50 % an info@verein, 3 €"_s << 70
                                               << u"50 Proz. an info(at)verein, 3 EUR"_s;
        QTest::addRow("Tab und Zeilenende") << u"Zeile 1\tx\r\nZeile 2"_s << 70 << u"Zeile 1 x  Zeile 2"_s;
        QTest::addRow("unbekanntes Zeichen") << u"Beitrag ☺ 中"_s << 70 << u"Beitrag . ."_s;
        QTest::addRow("Blanks am Rand") << u"  Name  "_s << 70 << u"Name"_s;
        QTest::addRow("erlaubte Zeichen bleiben") << u"Az09/-?:().,'+ x"_s << 70 << u"Az09/-?:().,'+ x"_s;
        // The cut comes after the conversion: 40 ü are 80 characters.
        QTest::addRow("Kürzung nach Umsetzung") << QString(40, u'ü') << 70 << QString(35, u'U').replace(u"U"_s, u"UE"_s);
        QTest::addRow("Kürzung ohne Blank am Ende") << QString(69, u'a') + u" bbbb"_s << 70 << QString(69, u'a');
        QTest::addRow("leer") << u" "_s << 70 << QString();
    }
    void zeichen()
    {
        QFETCH(QString, eingabe);
        QFETCH(int, laenge);
        QFETCH(QString, erwartet);
        const QString aus = SEPAText(eingabe, laenge);
        QCOMPARE(aus, erwartet);
        QCOMPARE(SEPATextLaenge(eingabe), SEPAText(eingabe, 1 << 20).size());
        QVERIFY(istSEPAText(aus));
        QVERIFY(aus.size() <= laenge);
    }

    // Names the bank-text conversion already makes SEPA-proof stay as it makes them.
    void wieDTAText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("ü") << u"Müller"_s;
        QTest::addRow("ß und ö") << u"Jürgen Weiß-Höhne"_s;
        QTest::addRow("ä") << u"Bärbel Schäfer"_s;
    }
    void wieDTAText()
    {
        QFETCH(QString, name);
        const QString bank = DTAText(name, 1);
        QVERIFY(istSEPAText(bank));
        QCOMPARE(SEPAText(name, 70), bank);
    }

    // The check has teeth: the placeholder text the old documents carried
    // instead of a missing BIC is refused by every schema.
    void pruefungErkenntPlatzhalter_data()
    {
        QTest::addColumn<SepaArt>("art");
        QTest::addColumn<SepaFormat>("format");
        QTest::addRow("lastschrift-2013") << SepaArt::Lastschrift << SepaFormat::Format2013;
        QTest::addRow("lastschrift-aktuell") << SepaArt::Lastschrift << SepaFormat::Aktuell;
        QTest::addRow("ueberweisung-2013") << SepaArt::Ueberweisung << SepaFormat::Format2013;
        QTest::addRow("ueberweisung-aktuell") << SepaArt::Ueberweisung << SepaFormat::Aktuell;
    }
    void pruefungErkenntPlatzhalter()
    {
        QFETCH(SepaArt, art);
        QFETCH(SepaFormat, format);
        QByteArray xml = imSpeicher(kopf(art, format), zahlungen());
        QVERIFY(xml.contains("BYLADEM1001"));
        xml.replace("BYLADEM1001", "BIC des Kunden fehlt");
        for (const QString &schema : SepaSchemas(art, format))
            QVERIFY2(!SepaSchemaFehler(xml, schema).isEmpty(), qPrintable(schema));
    }

    // CreDtTm names the zone of the clock reading ("Z" at UTC, else the
    // offset); MsgId is made from the same reading.
    void erstellzeit_data()
    {
        QTest::addColumn<QDateTime>("zeitpunkt");
        QTest::addColumn<QString>("credttm");
        QTest::addColumn<QString>("msgid");
        const QDate d(2026, 12, 31);
        const QTime t(23, 59, 30);
        QTest::addRow("UTC") << QDateTime(d, t, Qt::UTC) << u"2026-12-31T23:59:30Z"_s << u"ID-261231-2359"_s;
        QTest::addRow("MEZ") << QDateTime(d, t, Qt::OffsetFromUTC, 3600) << u"2026-12-31T23:59:30+01:00"_s
                             << u"ID-261231-2359"_s;
        QTest::addRow("westlich") << QDateTime(d, t, Qt::OffsetFromUTC, -(3 * 3600 + 1800))
                                  << u"2026-12-31T23:59:30-03:30"_s << u"ID-261231-2359"_s;
    }
    void erstellzeit()
    {
        QFETCH(QDateTime, zeitpunkt);
        QFETCH(QString, credttm);
        QFETCH(QString, msgid);
        SepaKopf k = kopf(SepaArt::Lastschrift, SepaFormat::Aktuell);
        k.erstellt = zeitpunkt;
        const QByteArray xml = imSpeicher(k, zahlungen());
        QCOMPARE(texte(xml, u"CreDtTm"_s), QStringList{credttm});
        QCOMPARE(texte(xml, u"MsgId"_s), QStringList{msgid});
        QCOMPARE(NachrichtenID(zeitpunkt), msgid);
        SepaSchemaPruefen(xml, k.art, k.format);
    }

    // The local clock as the run reads it: the written time is that moment.
    void erstellzeitOrtszeit()
    {
        SepaKopf k = kopf(SepaArt::Ueberweisung, SepaFormat::Aktuell);
        k.erstellt = QDateTime::currentDateTime();
        const QByteArray xml = imSpeicher(k, zahlungen());
        const QDateTime gelesen = QDateTime::fromString(texte(xml, u"CreDtTm"_s).value(0), Qt::ISODate);
        QVERIFY(gelesen.isValid());
        QCOMPARE(gelesen.toSecsSinceEpoch(), k.erstellt.toSecsSinceEpoch());
        QCOMPARE(texte(xml, u"MsgId"_s), QStringList{NachrichtenID(k.erstellt)});
    }

    // Names, purposes and the collector reference are cut to the schemas'
    // lengths after their conversion; the documents stay valid.
    void laengen_data()
    {
        QTest::addColumn<SepaFormat>("format");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("index");
        QTest::addColumn<std::function<void(SepaKopf &, SepaZahlung &)>>("setzen");
        QTest::addColumn<QString>("erwartet");
        using Setzen = std::function<void(SepaKopf &, SepaZahlung &)>;
        for (const SepaFormat f : {SepaFormat::Format2013, SepaFormat::Aktuell}) {
            const char *fn = f == SepaFormat::Format2013 ? "2013" : "aktuell";
            QTest::addRow("%s Name", fn) << f << u"Nm"_s << 2
                << Setzen([](SepaKopf &, SepaZahlung &z) { z.name = QString(100, u'n'); }) << QString(70, u'n');
            QTest::addRow("%s Name mit Umlauten", fn) << f << u"Nm"_s << 2
                << Setzen([](SepaKopf &, SepaZahlung &z) { z.name = QString(50, u'ö'); })
                << QString(35, u'O').replace(u"O"_s, u"OE"_s);
            QTest::addRow("%s Zweck", fn) << f << u"Ustrd"_s << 0
                << Setzen([](SepaKopf &, SepaZahlung &z) { z.zweck = QString(200, u'z'); }) << QString(140, u'z');
            QTest::addRow("%s Sammler-Referenz", fn) << f << u"PmtInfId"_s << 0
                << Setzen([](SepaKopf &k, SepaZahlung &) { k.sammlerReferenz = QString(50, u'R'); }) << QString(35, u'R');
            QTest::addRow("%s Zahlungsanweisender", fn) << f << u"Nm"_s << 0
                << Setzen([](SepaKopf &k, SepaZahlung &) { k.initiator = QString(90, u'i'); }) << QString(70, u'i');
        }
    }
    void laengen()
    {
        QFETCH(SepaFormat, format);
        QFETCH(QString, element);
        QFETCH(int, index);
        QFETCH(std::function<void(SepaKopf &, SepaZahlung &)>, setzen);
        QFETCH(QString, erwartet);
        SepaKopf k = kopf(SepaArt::Lastschrift, format);
        QList<SepaZahlung> z = zahlungen();
        setzen(k, z[0]);
        QString fehler;
        const QByteArray xml = imSpeicher(k, z, &fehler);
        QVERIFY2(!xml.isEmpty(), qPrintable(fehler));
        QCOMPARE(texte(xml, element).value(index), erwartet);
        SepaSchemaPruefen(xml, k.art, format);
    }

    // A value no bank would take stops the document with a reason for the
    // log, and leaves no file behind.
    void ungueltig_data()
    {
        QTest::addColumn<SepaFormat>("format");
        QTest::addColumn<std::function<void(SepaKopf &, SepaZahlung &)>>("setzen");
        QTest::addColumn<QString>("grund");
        using Setzen = std::function<void(SepaKopf &, SepaZahlung &)>;
        const SepaFormat a = SepaFormat::Aktuell;
        QTest::addRow("ohne IBAN") << a << Setzen([](SepaKopf &, SepaZahlung &z) { z.iban.clear(); })
                                   << u"Zahlung 2: IBAN fehlt"_s;
        QTest::addRow("IBAN falsch") << a << Setzen([](SepaKopf &, SepaZahlung &z) { z.iban = u"1234567"_s; })
                                     << u"Zahlung 2: IBAN 1234567 ist ungültig"_s;
        QTest::addRow("BIC falsch") << a << Setzen([](SepaKopf &, SepaZahlung &z) { z.bic = u"BIC des Kunden fehlt"_s; })
                                    << u"Zahlung 2: BIC"_s;
        QTest::addRow("Betrag 0") << a << Setzen([](SepaKopf &, SepaZahlung &z) { z.betrag = Betrag(); })
                                  << u"Zahlung 2: Betrag 0,00 ist nicht zulässig"_s;
        QTest::addRow("Betrag unter einem Cent") << a
            << Setzen([](SepaKopf &, SepaZahlung &z) { z.betrag = Betrag::ausRoh(40); })
            << u"Zahlung 2: Betrag"_s;
        QTest::addRow("ohne Namen") << a << Setzen([](SepaKopf &, SepaZahlung &z) { z.name = u"  "_s; })
                                    << u"Zahlung 2: Name fehlt"_s;
        QTest::addRow("Gläubiger-ID falsch") << a << Setzen([](SepaKopf &k, SepaZahlung &) { k.glaeubigerId = u"DE00"_s; })
                                             << u"SEPA-Gläubiger-Identifikationsnummer"_s;
        QTest::addRow("ohne Sammler-Referenz") << a << Setzen([](SepaKopf &k, SepaZahlung &) { k.sammlerReferenz.clear(); })
                                               << u"Sammler-Referenz fehlt"_s;
        QTest::addRow("Sequenztyp falsch") << a << Setzen([](SepaKopf &k, SepaZahlung &) { k.sequenz = u"XXXX"_s; })
                                           << u"Sequenztyp"_s;
        // The mandate reference must stay as signed: the 2013 format has no
        // blank in it.
        QTest::addRow("Mandat mit Blank 2013") << SepaFormat::Format2013
            << Setzen([](SepaKopf &, SepaZahlung &z) { z.mandatsId = u"M 17"_s; })
            << u"Zahlung 2: Mandatsreferenz \"M 17\" ist ungültig"_s;
        QTest::addRow("Mandat mit Umlaut") << a
            << Setzen([](SepaKopf &, SepaZahlung &z) { z.mandatsId = u"Mü-17"_s; })
            << u"Zahlung 2: Mandatsreferenz"_s;
    }
    void ungueltig()
    {
        QFETCH(SepaFormat, format);
        QFETCH(std::function<void(SepaKopf &, SepaZahlung &)>, setzen);
        QFETCH(QString, grund);
        SepaKopf k = kopf(SepaArt::Lastschrift, format);
        QList<SepaZahlung> z = zahlungen();
        setzen(k, z[1]);
        QTemporaryDir ordner;
        clsSEPA dok;
        QVERIFY(!dok.schreiben(ordner.path(), k, z));
        QVERIFY2(dok.fehler().startsWith(grund), qPrintable(dok.fehler()));
        QVERIFY(!dok.geschrieben());
        QCOMPARE(dateien(ordner.path()), QStringList());
        QVERIFY(!dok.abschliessen());
    }

    // A blank in a mandate reference is legal in the current format.
    void mandatMitBlankAktuell()
    {
        SepaKopf k = kopf(SepaArt::Lastschrift, SepaFormat::Aktuell);
        QList<SepaZahlung> z = zahlungen();
        z[1].mandatsId = u"M 17"_s;
        const QByteArray xml = imSpeicher(k, z);
        QCOMPARE(texte(xml, u"MndtId"_s).value(1), u"M 17"_s);
        SepaSchemaPruefen(xml, k.art, k.format);
    }

    void mandatsreferenz_data()
    {
        QTest::addColumn<QString>("mandatsId");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("erwartet");
        QTest::addRow("Zahl") << u"42"_s << 1 << u"00042"_s;
        QTest::addRow("Zahl mit Nullen") << u"0042"_s << 1 << u"00042"_s;
        QTest::addRow("lange Zahl") << u"1234567"_s << 1 << u"1234567"_s;
        QTest::addRow("Text") << u"ABC-1"_s << 1 << u"ABC-1"_s;
        QTest::addRow("leer: Transaktionsnummer") << QString() << 7 << u"00007"_s;
    }
    void mandatsreferenz()
    {
        QFETCH(QString, mandatsId);
        QFETCH(int, nummer);
        QFETCH(QString, erwartet);
        QCOMPARE(MandatsReferenz(mandatsId, nummer), erwartet);
    }

    // The document takes its name only on abschliessen(): until then, after
    // verwerfen(), after a failed write or when the writer is dropped, the
    // folder holds only what it held before.
    void temporaereDatei()
    {
        QTemporaryDir ordner;
        const QString ziel = clsSEPA::Zielpfad(ordner.path(), SepaArt::Lastschrift);
        {
            QFile alt(ziel);
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        const SepaKopf k = kopf(SepaArt::Lastschrift, SepaFormat::Aktuell);
        {
            clsSEPA dok;
            QVERIFY(dok.schreiben(ordner.path(), k, zahlungen()));
            QCOMPARE(lesen(ziel), QByteArray("alt"));
            // The unfinished document has no name (Linux) or one no bank
            // program would take for a document.
            const QStringList beide = dateien(ordner.path());
            QVERIFY(beide.contains(u"SEPA-LST.XML"_s) && beide.size() <= 2);
            for (const QString &name : beide)
                QVERIFY(name == u"SEPA-LST.XML"_s || !name.endsWith(u".XML"_s, Qt::CaseInsensitive));
            dok.verwerfen();
            QCOMPARE(dateien(ordner.path()), QStringList{u"SEPA-LST.XML"_s});
            QVERIFY(dok.schreiben(ordner.path(), k, zahlungen()));
        }   // dropped without abschliessen()
        QCOMPARE(dateien(ordner.path()), QStringList{u"SEPA-LST.XML"_s});
        QCOMPARE(lesen(ziel), QByteArray("alt"));

        clsSEPA dok;
        QList<SepaZahlung> falsch = zahlungen();
        falsch[2].iban.clear();
        QVERIFY(!dok.schreiben(ordner.path(), k, falsch));
        QCOMPARE(dateien(ordner.path()), QStringList{u"SEPA-LST.XML"_s});
        QCOMPARE(lesen(ziel), QByteArray("alt"));

        QVERIFY(dok.schreiben(ordner.path(), k, zahlungen()));
        QVERIFY(dok.abschliessen());
        QCOMPARE(dateien(ordner.path()), QStringList{u"SEPA-LST.XML"_s});
        SepaSchemaPruefen(lesen(ziel), k.art, k.format);

        QVERIFY(!dok.schreiben(ordner.path() + u"/fehlt"_s, k, zahlungen()));
        QVERIFY(dok.fehler().startsWith(u"Pfad nicht gefunden"_s));
    }

    // Given payments of several sequence types, when the direct debit is
    // written, then each sequence type present has one payment block in the
    // order FRST, RCUR, OOFF, FNAL with its own reference, count, sum and
    // payments (a payment without its own type in the document's block),
    // the group header counts them all, and the document is valid in both
    // formats. A credit transfer keeps one block.
    void sequenzbloecke_data()
    {
        QTest::addColumn<SepaArt>("art");
        QTest::addColumn<SepaFormat>("format");
        QTest::addRow("lastschrift-2013") << SepaArt::Lastschrift << SepaFormat::Format2013;
        QTest::addRow("lastschrift-aktuell") << SepaArt::Lastschrift << SepaFormat::Aktuell;
        QTest::addRow("ueberweisung-aktuell") << SepaArt::Ueberweisung << SepaFormat::Aktuell;
    }
    void sequenzbloecke()
    {
        QFETCH(SepaArt, art);
        QFETCH(SepaFormat, format);
        SepaKopf k = kopf(art, format);
        k.sequenz = u"OOFF"_s;
        QList<SepaZahlung> z = zahlungen();
        z[0].sequenz = u"RCUR"_s;
        z[1].sequenz = u" frst"_s;   // as a member's row may hold it
        SepaZahlung d = z[2];
        d.nummer = 4;
        d.betrag = Betrag::ausCent(700);
        d.sequenz = u"RCUR"_s;
        z.append(d);                  // z[2] has none: the document's OOFF

        const QString ordner = ausgabeOrdner(u"bloecke-"_s + QString::fromLatin1(QTest::currentDataTag()));
        clsSEPA dok;
        QVERIFY2(dok.schreiben(ordner, k, z), qPrintable(dok.fehler()));
        QVERIFY(dok.abschliessen());
        const QByteArray xml = lesen(dok.zielpfad());
        SepaSchemaPruefen(xml, art, format);
        QCOMPARE(dok.anzahl(), 4);
        if (art == SepaArt::Ueberweisung) {
            QCOMPARE(texte(xml, u"PmtInfId"_s), QStringList{u"ID-0001"_s});
            QCOMPARE(texte(xml, u"NbOfTxs"_s), (QStringList{u"4"_s, u"4"_s}));
            QCOMPARE(texte(xml, u"EndToEndId"_s), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}));
            return;
        }
        QCOMPARE(texte(xml, u"SeqTp"_s), (QStringList{u"FRST"_s, u"RCUR"_s, u"OOFF"_s}));
        QCOMPARE(texte(xml, u"PmtInfId"_s), (QStringList{u"ID-0001-FRST"_s, u"ID-0001-RCUR"_s, u"ID-0001-OOFF"_s}));
        QCOMPARE(texte(xml, u"NbOfTxs"_s), (QStringList{u"4"_s, u"1"_s, u"2"_s, u"1"_s}));
        QCOMPARE(texte(xml, u"CtrlSum"_s), (QStringList{u"62.00"_s, u"12.50"_s, u"19.50"_s, u"30.00"_s}));
        // Each payment keeps its number; the blocks give the order.
        QCOMPARE(texte(xml, u"EndToEndId"_s), (QStringList{u"0002"_s, u"0001"_s, u"0004"_s, u"0003"_s}));
        QCOMPARE(texte(xml, u"InstdAmt"_s), (QStringList{u"12.50"_s, u"12.50"_s, u"7.00"_s, u"30.00"_s}));
        QCOMPARE(texte(xml, u"ReqdColltnDt"_s), QStringList(3, u"2026-03-09"_s));
    }

    // A payment whose sequence type is none stops the document.
    void sequenzUngueltig()
    {
        QList<SepaZahlung> z = zahlungen();
        z[1].sequenz = u"XYZ"_s;
        QString fehler;
        QVERIFY(imSpeicher(kopf(SepaArt::Lastschrift, SepaFormat::Aktuell), z, &fehler).isEmpty());
        QCOMPARE(fehler, u"Zahlung 2: Sequenztyp \"XYZ\" ist ungültig"_s);
    }

    // Given a folder where the document's name is taken by something a file
    // cannot replace, when the document is finished, then it is not lost: it
    // stays complete under its temporary name, which fehler() and
    // vorlaeufig() name, also after the writer is gone.
    void nameBelegt()
    {
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(u"SEPA-LST.XML"_s));
        const SepaKopf k = kopf(SepaArt::Lastschrift, SepaFormat::Aktuell);
        QString liegt;
        {
            clsSEPA dok;
            QVERIFY(dok.schreiben(ordner.path(), k, zahlungen()));
            QVERIFY(!dok.abschliessen());
            liegt = dok.vorlaeufig();
            QVERIFY(!liegt.isEmpty());
            QCOMPARE(QFileInfo(liegt).absolutePath(), QFileInfo(ordner.path()).absoluteFilePath());
            QVERIFY2(dok.fehler().contains(QDir::toNativeSeparators(liegt)), qPrintable(dok.fehler()));
        }
        QVERIFY(QFileInfo(lastschriftPfad(ordner.path())).isDir());
        SepaSchemaPruefen(lesen(liegt), k.art, k.format);
    }

    void zielpfad()
    {
        QCOMPARE(clsSEPA::Zielpfad(u"/a/b"_s, SepaArt::Lastschrift), u"/a/b/SEPA-LST.XML"_s);
        QCOMPARE(clsSEPA::Zielpfad(u"/a/b/"_s, SepaArt::Ueberweisung), u"/a/b/SEPA-UEB.XML"_s);
    }

    // The current formats unless the setting says "2013".
    void formatEinstellung()
    {
        QCOMPARE(SEPAFormatEinstellung(), SepaFormat::Aktuell);
        Einstellungen::Schreiben(u"SEPAFormat"_s, u"2013"_s);
        QCOMPARE(SEPAFormatEinstellung(), SepaFormat::Format2013);
        Einstellungen::Schreiben(u"SEPAFormat"_s, u"aktuell"_s);
        QCOMPARE(SEPAFormatEinstellung(), SepaFormat::Aktuell);
    }

    // Given an archived run of three payment rows, when its document is made
    // again, then it holds the rows in transaction order within the blocks
    // of the sequence types they were collected with (the run's choice for
    // a row without one), with the execution date asked for, the stored
    // amounts and the fallback purpose. An execution date before the next
    // TARGET2 business day, a run without rows and a folder that cannot take
    // the document give no document and say why.
    void erneutErstellen()
    {
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(u"UPDATE Mitgliederstamm SET Kontoinhaber = :n, IBAN = :i, BIC = :b, MandatsID = :m, "
                      "AusgestelltAm = :d, SepaZweck = :z WHERE MitgliederID = 1001"_s,
                      {{u"n"_s, u"Stefan Müller"_s}, {u"i"_s, u"DE73100100109525306312"_s}, {u"b"_s, QVariant()},
                       {u"m"_s, u"17"_s}, {u"d"_s, QDate(2021, 4, 1)}, {u"z"_s, QVariant()}});
        db.ausfuehren(u"UPDATE Mitgliederstamm SET Kontoinhaber = :n, IBAN = :i, BIC = :b, SepaZweck = :z "
                      "WHERE MitgliederID = 1002"_s,
                      {{u"n"_s, u"Änne Schmidt"_s}, {u"i"_s, u"DE02120300000000202051"_s}, {u"b"_s, u"BYLADEM1001"_s},
                       {u"z"_s, u"Beitrag 2026"_s}});
        const QString zeile = u"INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, Betrag, TransaktionsID, Aktiv, "
                              "SepaType) VALUES (900, 'L', :m, :b, :t, 1, :s)"_s;
        db.ausfuehren(zeile, {{u"m"_s, 1001}, {u"b"_s, QVariant::fromValue(Betrag::ausCent(3500))}, {u"t"_s, u"0002"_s},
                              {u"s"_s, u"FRST"_s}});
        db.ausfuehren(zeile, {{u"m"_s, 1002}, {u"b"_s, QVariant::fromValue(Betrag::ausCent(3000))}, {u"t"_s, u"0001"_s},
                              {u"s"_s, QVariant()}});
        db.ausfuehren(zeile, {{u"m"_s, 1002}, {u"b"_s, QVariant::fromValue(Betrag::ausCent(1000))}, {u"t"_s, u"0003"_s},
                              {u"s"_s, u"FRST"_s}});
        db.ausfuehren(u"INSERT INTO DTA_Archiv (DTAIndex, Art, SEPAJN, Kontrollsumme) VALUES (900, 'L', 1, :s)"_s,
                      {{u"s"_s, QVariant::fromValue(Betrag::ausCent(7500))}});

        const QString ordner = ausgabeOrdner(TestUmgebung::aufServer() ? u"erneut_server"_s : u"erneut"_s);
        SepaKopf k = kopf(SepaArt::Lastschrift, SepaFormat::Aktuell);
        k.sequenz = u"RCUR"_s;
        QString grund;
        QVERIFY2(SEPAErneutErstellen(db, 900, ordner, k, &grund), qPrintable(grund));
        const QByteArray xml = lesen(clsSEPA::Zielpfad(ordner, SepaArt::Lastschrift));
        SepaSchemaPruefen(xml, k.art, k.format);
        QCOMPARE(texte(xml, u"ReqdColltnDt"_s), (QStringList{u"2026-03-09"_s, u"2026-03-09"_s}));
        QCOMPARE(texte(xml, u"SeqTp"_s), (QStringList{u"FRST"_s, u"RCUR"_s}));
        QCOMPARE(texte(xml, u"CtrlSum"_s), (QStringList{u"75.00"_s, u"45.00"_s, u"30.00"_s}));
        QCOMPARE(texte(xml, u"EndToEndId"_s), (QStringList{u"0002"_s, u"0003"_s, u"0001"_s}));
        QCOMPARE(texte(xml, u"Dbtr"_s).replaceInStrings(QRegularExpression(u"\\s"_s), QString()),
                 (QStringList{u"StefanMUEller"_s, u"AEnneSchmidt"_s, u"AEnneSchmidt"_s}));
        QCOMPARE(texte(xml, u"InstdAmt"_s), (QStringList{u"35.00"_s, u"10.00"_s, u"30.00"_s}));
        QCOMPARE(texte(xml, u"Ustrd"_s), (QStringList{u"SEPAVerwendung"_s, u"Beitrag 2026"_s, u"Beitrag 2026"_s}));
        QCOMPARE(texte(xml, u"MndtId"_s).value(0), u"00017"_s);

        // Made on Monday 2 March: Tuesday 3 March at the earliest.
        const QString zuFrueh = ausgabeOrdner(u"erneut_frueh"_s);
        k.ausfuehrung = Erstellt.date();
        QVERIFY(!SEPAErneutErstellen(db, 900, zuFrueh, k, &grund));
        QCOMPARE(grund, u"Der Ausführungstermin 02.03.2026 ist zu früh: Die Bank führt den Auftrag frühestens am "
                        "nächsten TARGET2-Geschäftstag aus.\nFrühestens möglich ist der 03.03.2026."_s);
        QCOMPARE(dateien(zuFrueh), QStringList());
        k.ausfuehrung = QDate(2026, 3, 3);

        const QString leer = ausgabeOrdner(u"erneut_leer"_s);
        QVERIFY(!SEPAErneutErstellen(db, 901, leer, k, &grund));
        QCOMPARE(grund, u"Zu diesem Lauf sind keine Zahlungen gespeichert."_s);
        QCOMPARE(dateien(leer), QStringList());

        // Nothing is booked by writing a document again: one that cannot
        // take its name is not left behind.
        const QString belegt = ausgabeOrdner(u"erneut_belegt"_s);
        QVERIFY(QDir(belegt).mkdir(u"SEPA-LST.XML"_s));
        QVERIFY(!SEPAErneutErstellen(db, 900, belegt, k, &grund));
        QVERIFY2(grund.contains(u"kann nicht unter ihrem Namen gespeichert werden"_s), qPrintable(grund));
        QCOMPARE(dateien(belegt), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstSepa)
#include "tst_sepa.moc"
