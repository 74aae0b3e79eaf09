// The DTAUS writer: records A, C and E byte by byte, refused properties,
// rejected payment rows, the control sums, the archive copy and row, and
// what a failed write leaves behind.
#include "Abfrage.h"
#include "DtausWriter.h"
#include "ProgrammOrdner.h"
#include "SkriptDialoge.h"
#include "SystemDienste.h"
#include "TestUmgebung.h"
#include "Transaktion.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A Monday; the execution date of the fixture is the Thursday after.
const QDate Heute(2026, 3, 2);

struct Zahlung
{
    QVariant name, konto, blz, betrag;
    QStringList zwecke;   // Verw1, Verw2, Erw1 ... Erw6
};

// One payment row of run `lauf`; the member key ties it to the due member
// for a new run (qryBasisLS).
void zahlungEinfuegen(Datenbank &db, int lauf, int mitglied, const Zahlung &z, const QString &art = u"L"_s)
{
    static const QStringList zweckSpalten = {u"Verw1"_s, u"Verw2"_s, u"Erw1"_s, u"Erw2"_s, u"Erw3"_s,
                                             u"Erw4"_s,  u"Erw5"_s,  u"Erw6"_s};
    Abfrage a(db, u"INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, Empfaenger, Konto, BLZ, Betrag, Verw1, Verw2, "
                  "Erw1, Erw2, Erw3, Erw4, Erw5, Erw6, Aktiv) VALUES (:lauf, :art, :mitglied, :name, :konto, :blz, "
                  ":betrag, :Verw1, :Verw2, :Erw1, :Erw2, :Erw3, :Erw4, :Erw5, :Erw6, 1)"_s);
    a.binde(u"lauf"_s, lauf).binde(u"art"_s, art).binde(u"mitglied"_s, mitglied);
    a.binde(u"name"_s, z.name).binde(u"konto"_s, z.konto).binde(u"blz"_s, z.blz).binde(u"betrag"_s, z.betrag);
    for (int k = 0; k < zweckSpalten.size(); ++k)
        a.binde(zweckSpalten[k], k < z.zwecke.size() ? QVariant(z.zwecke[k]) : QVariant());
    a.ausfuehren();
}

Betrag euro(const char *text) { return *Betrag::ausText(QString::fromLatin1(text)); }

// The writer as both callers set it up, in the callers' order.
std::unique_ptr<asoDTAClass> schreiber(const QString &kennz = u"L"_s, const QDate &dateidatum = Heute)
{
    auto dta = std::make_unique<asoDTAClass>(Heute);
    dta->setDatenquelle(u"qryBasisLS"_s);
    dta->setNameAbsender(u"Verband Nord e.V."_s);
    dta->setBlzAbsender(u"37040044"_s);
    dta->setBankNameAbsender(u"Commerzbank"_s);
    dta->setKontoAbsender(u"532013000"_s);
    dta->setReferenzAbsender(u"4711"_s);
    dta->setDiskDatum(dateidatum);
    dta->setAusfDatum(dateidatum.addDays(3));
    dta->setDiskKennz(kennz);
    return dta;
}

int zeilen(Datenbank &db, const QString &tabelle)
{
    Abfrage a(db, u"SELECT COUNT(*) AS n FROM "_s + tabelle);
    a.naechste();
    return int(a.zahl(u"n"_s));
}

QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where the tests leave the file of the main case for people to look at.
QString ausgabeOrdner()
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE) + (TestUmgebung::aufServer() ? u"/dtaus_server"_s : u"/dtaus"_s);
    QDir().mkpath(ordner);
    return ordner;
}

} // namespace

class TstDtaus : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

    // The main fixture: two members due in March 2031 with one payment each,
    // the second with three purpose lines beyond the first.
    void hauptfallAnlegen(Datenbank &db, int lauf)
    {
        db.ausfuehren(u"UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :f, Verarbeitungsstatus = 10 "
                      "WHERE MitgliederID IN (1001, 1002)"_s,
                      {{u"f"_s, QDate(2031, 3, 1)}});
        zahlungEinfuegen(db, lauf, 1001, {u"Müller & Söhne Straße"_s, u"0012345"_s, u"50010517"_s,
                                          QVariant::fromValue(euro("12,5")), {u"Beitrag 03/2026"_s}});
        zahlungEinfuegen(db, lauf, 1002, {u"Änne Schmidt"_s, u"987654321"_s, u"37040044"_s,
                                          QVariant::fromValue(euro("36")),
                                          {u"Beitrag 1. Quartal"_s, u"Mitglied 1002"_s, u"Zeile drei"_s,
                                           u"Zeile vier"_s}});
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    // Given the two payments of a new run, when the file is prepared and
    // written, then every byte of A, C and E stands as the layouts say.
    void saetzeByteGenau()
    {
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        hauptfallAnlegen(db, 0);
        auto dta = schreiber();
        QVERIFY(dta->CreateDtaDTAUS(db, 2031, 3, u"L"_s, 0));
        QCOMPARE(dialoge.letzterText(),
                 u"2 Datensätze wurden für Lastschrifteinzug vorbereitet,\nes wurden keine Fehler festgestellt."_s);
        QCOMPARE(dialoge.meldungen.last().titel, ProgrammName());

        const QString ziel = ausgabeOrdner();
        const qint64 bytes = dta->WriteDtaDisk(db, u"020326"_s, 4711, 1, u"L"_s, u"Verband Nord e.V."_s,
                                               u"37040044"_s, u"Commerzbank"_s, u"532013000"_s, false, 1, ziel);
        const QByteArray datei = lesen(ziel + u"/DTAUS0"_s);
        // A + C with no extension (2 blocks) + C with three (3 blocks) + E.
        QCOMPARE(bytes, qint64(896));
        QCOMPARE(datei.size(), qsizetype(896));

        struct Feld
        {
            const char *name;
            int satz;      // offset of the record in the file
            int position;  // 1-based within the record
            int breite;
            QString inhalt;   // blank-padded to the width
        };
        const QString name = u"Verband Nord e.V."_s;
        const Feld felder[] = {
            {"A1", 0, 1, 4, u"0128"_s},      {"A2", 0, 5, 1, u"A"_s},
            {"A3", 0, 6, 2, u"LK"_s},        {"A4", 0, 8, 8, u"37040044"_s},
            {"A5", 0, 16, 8, u"00000000"_s}, {"A6", 0, 24, 27, name},
            {"A7", 0, 51, 6, u"020326"_s},   {"A8", 0, 57, 4, u""_s},
            {"A9", 0, 61, 10, u"0532013000"_s}, {"A10", 0, 71, 10, u"0000004711"_s},
            {"A11a", 0, 81, 15, u""_s},      {"A11b", 0, 96, 8, u"05032026"_s},
            {"A11c", 0, 104, 24, u""_s},     {"A12", 0, 128, 1, u"1"_s},
            // First payment: no extension, 187 characters in two blocks.
            {"C1", 128, 1, 4, u"0187"_s},    {"C2", 128, 5, 1, u"C"_s},
            {"C3", 128, 6, 8, u"37040044"_s}, {"C4", 128, 14, 8, u"50010517"_s},
            {"C5", 128, 22, 10, u"0000012345"_s}, {"C6", 128, 32, 13, u"0000000000000"_s},
            {"C7a", 128, 45, 2, u"05"_s},    {"C7b", 128, 47, 3, u"000"_s},
            {"C8", 128, 50, 1, u""_s},       {"C9", 128, 51, 11, u"00000000000"_s},
            {"C10", 128, 62, 8, u"37040044"_s}, {"C11", 128, 70, 10, u"0532013000"_s},
            // 12,50 € in cents.
            {"C12", 128, 80, 11, u"00000001250"_s}, {"C13", 128, 91, 3, u""_s},
            // Small umlauts and ß replaced, nothing turned into capitals.
            {"C14a", 128, 94, 27, u"MUEller & SOEhne StraSSe"_s}, {"C14b", 128, 121, 8, u""_s},
            {"C15", 128, 129, 27, name},     {"C16", 128, 156, 27, u"Beitrag 03/2026"_s},
            {"C17a", 128, 183, 1, u"1"_s},   {"C17b", 128, 184, 2, u""_s},
            {"C18", 128, 186, 2, u"00"_s},   {"Rest C", 128, 188, 69, u""_s},
            // Second payment: three extensions, 187 + 3 × 29 = 274, in three blocks.
            {"C1", 384, 1, 4, u"0274"_s},    {"C2", 384, 5, 1, u"C"_s},
            {"C3", 384, 6, 8, u"37040044"_s}, {"C4", 384, 14, 8, u"37040044"_s},
            {"C5", 384, 22, 10, u"0987654321"_s}, {"C6", 384, 32, 13, u"0000000000000"_s},
            {"C7a", 384, 45, 2, u"05"_s},    {"C7b", 384, 47, 3, u"000"_s},
            {"C8", 384, 50, 1, u""_s},       {"C9", 384, 51, 11, u"00000000000"_s},
            {"C10", 384, 62, 8, u"37040044"_s}, {"C11", 384, 70, 10, u"0532013000"_s},
            {"C12", 384, 80, 11, u"00000003600"_s}, {"C13", 384, 91, 3, u""_s},
            // The capital umlaut stays: byte C4 of the ANSI code page.
            {"C14a", 384, 94, 27, u"Änne Schmidt"_s}, {"C14b", 384, 121, 8, u""_s},
            {"C15", 384, 129, 27, name},     {"C16", 384, 156, 27, u"Beitrag 1. Quartal"_s},
            {"C17a", 384, 183, 1, u"1"_s},   {"C17b", 384, 184, 2, u""_s},
            {"C18", 384, 186, 2, u"03"_s},
            {"C19", 384, 188, 2, u"02"_s},   {"C20", 384, 190, 27, u"Mitglied 1002"_s},
            {"C21", 384, 217, 2, u"02"_s},   {"C22", 384, 219, 27, u"Zeile drei"_s},
            {"C23", 384, 246, 11, u""_s},
            {"C24", 384, 257, 2, u"02"_s},   {"C25", 384, 259, 27, u"Zeile vier"_s},
            {"Rest C", 384, 286, 99, u""_s},
            {"E1", 768, 1, 4, u"0128"_s},    {"E2", 768, 5, 1, u"E"_s},
            {"E3", 768, 6, 5, u""_s},        {"E4", 768, 11, 7, u"0000002"_s},
            {"E5", 768, 18, 13, u"0000000000000"_s},
            // 12345 + 987654321
            {"E6", 768, 31, 17, u"00000000987666666"_s},
            // 50010517 + 37040044
            {"E7", 768, 48, 17, u"00000000087050561"_s},
            // 1250 + 3600
            {"E8", 768, 65, 13, u"0000000004850"_s},
            {"E9", 768, 78, 51, u""_s},
        };
        // The fields follow each other without gap or overlap up to the
        // file's end, so every byte of the file is compared.
        int weiter = 0;
        for (const Feld &f : felder) {
            const int anfang = f.satz + f.position - 1;
            QVERIFY2(anfang == weiter, f.name);
            const QString ist = QString::fromLatin1(datei.mid(anfang, f.breite));
            QVERIFY2(ist == f.inhalt.leftJustified(f.breite, u' '),
                     qPrintable(u"%1 bei %2: '%3'"_s.arg(QLatin1String(f.name)).arg(anfang).arg(ist)));
            weiter = anfang + f.breite;
        }
        QCOMPARE(weiter, datei.size());
        QCOMPARE(zeilen(db, u"UsysDTAC"_s), 0);
    }

    void eigenschaftenPruefen_data()
    {
        QTest::addColumn<QString>("eigenschaft");
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("gespeichert");   // empty: not looked at

        QTest::addRow("Datenquelle leer") << "Datenquelle" << QVariant(u""_s) << 1 << "";
        QTest::addRow("Datenquelle null") << "Datenquelle" << QVariant() << 1 << "";
        QTest::addRow("Name leer") << "NameAbsender" << QVariant(u""_s) << 2 << "";
        QTest::addRow("Name kurz") << "NameAbsender" << QVariant(u"Bund"_s) << 0 << u"Bund"_s.leftJustified(27);
        QTest::addRow("Konto leer") << "KontoAbsender" << QVariant(u""_s) << 3 << "";
        // A letter would end up in the file as part of the account number.
        QTest::addRow("Konto mit Buchstabe") << "KontoAbsender" << QVariant(u"5320A3000"_s) << 3 << "";
        // 11 digits would be cut to the first 10: another account.
        QTest::addRow("Konto zu lang") << "KontoAbsender" << QVariant(u"12345678901"_s) << 3 << "";
        QTest::addRow("Konto aufgefüllt") << "KontoAbsender" << QVariant(u"532013000"_s) << 0 << "0532013000";
        QTest::addRow("BLZ 7 Stellen") << "BlzAbsender" << QVariant(u"3704004"_s) << 4 << "";
        QTest::addRow("BLZ mit Buchstabe") << "BlzAbsender" << QVariant(u"3704004A"_s) << 4 << "";
        QTest::addRow("BLZ null") << "BlzAbsender" << QVariant() << 4 << "";
        QTest::addRow("Erstelldatum gestern") << "DiskDatum" << QVariant(Heute.addDays(-1)) << 5 << "";
        QTest::addRow("Erstelldatum heute") << "DiskDatum" << QVariant(Heute) << 0 << "020326";
        // The file date is today: the last day allowed is today + 15.
        QTest::addRow("Ausführung + 16") << "AusfDatum" << QVariant(Heute.addDays(16)) << 6 << "";
        QTest::addRow("Ausführung + 15") << "AusfDatum" << QVariant(Heute.addDays(15)) << 0 << "17032026";
        QTest::addRow("Ausführung gestern") << "AusfDatum" << QVariant(Heute.addDays(-1)) << 6 << "";
        QTest::addRow("Ausführung null") << "AusfDatum" << QVariant() << 0 << "        ";
        QTest::addRow("Bankname null") << "BankNameAbsender" << QVariant() << 7 << "";
        QTest::addRow("Bankname leer") << "BankNameAbsender" << QVariant(u""_s) << 0 << "";
        QTest::addRow("Referenz Text") << "ReferenzAbsender" << QVariant(u"abc"_s) << 0 << "0000000000";
        QTest::addRow("Referenz Zahl") << "ReferenzAbsender" << QVariant(u"4711"_s) << 0 << "0000004711";
        QTest::addRow("Kennzeichen U") << "DiskKennz" << QVariant(u"U"_s) << 0 << "51";
        // A debit order is written as a collection.
        QTest::addRow("Kennzeichen A") << "DiskKennz" << QVariant(u"A"_s) << 0 << "05";
    }
    void eigenschaftenPruefen()
    {
        QFETCH(QString, eigenschaft);
        QFETCH(QVariant, wert);
        QFETCH(int, code);
        QFETCH(QString, gespeichert);
        SkriptDialoge dialoge;
        asoDTAClass dta(Heute);
        // The kind starts from the other text key, so each row shows a change.
        if (eigenschaft == u"DiskKennz"_s)
            dta.setDiskKennz(wert.toString() == u"U"_s ? u"L"_s : u"U"_s);
        const QHash<QString, std::pair<std::function<void(const QVariant &)>, std::function<QString()>>> felder = {
            {u"Datenquelle"_s, {[&](const QVariant &v) { dta.setDatenquelle(v); }, [&] { return dta.Datenquelle(); }}},
            {u"NameAbsender"_s, {[&](const QVariant &v) { dta.setNameAbsender(v); }, [&] { return dta.NameAbsender(); }}},
            {u"KontoAbsender"_s, {[&](const QVariant &v) { dta.setKontoAbsender(v); }, [&] { return dta.KontoAbsender(); }}},
            {u"BlzAbsender"_s, {[&](const QVariant &v) { dta.setBlzAbsender(v); }, [&] { return dta.BlzAbsender(); }}},
            {u"DiskDatum"_s, {[&](const QVariant &v) { dta.setDiskDatum(v); }, [&] { return dta.DiskDatum(); }}},
            {u"AusfDatum"_s, {[&](const QVariant &v) { dta.setAusfDatum(v); }, [&] { return dta.AusfDatum(); }}},
            {u"BankNameAbsender"_s, {[&](const QVariant &v) { dta.setBankNameAbsender(v); }, [] { return QString(); }}},
            {u"ReferenzAbsender"_s, {[&](const QVariant &v) { dta.setReferenzAbsender(v); }, [&] { return dta.ReferenzAbsender(); }}},
            {u"DiskKennz"_s, {[&](const QVariant &v) { dta.setDiskKennz(v); }, [&] { return dta.Textschluessel(); }}},
        };
        felder[eigenschaft].first(wert);
        QCOMPARE(dta.fehlercode(), code);
        QCOMPARE(dta.gueltig(), code == 0);
        if (!gespeichert.isEmpty())
            QCOMPARE(felder[eigenschaft].second(), gespeichert);
        if (code == asoDTAClass::FehlerDiskDatum) {
            QCOMPARE(dialoge.letzterText(), u"Problem: Erstelldatum liegt vor dem aktuellen Datum !"_s);
            QCOMPARE(dta.DiskDatum(), u"020326"_s);   // the file date keeps its value
        } else {
            QVERIFY(dialoge.meldungen.isEmpty());
        }
    }

    // The execution date is also checked against a file date after today.
    void ausfuehrungVorDateidatum()
    {
        asoDTAClass dta(Heute);
        dta.setDiskDatum(Heute.addDays(5));
        dta.setAusfDatum(Heute.addDays(4));
        QCOMPARE(dta.fehlercode(), 6);
        QCOMPARE(dta.AusfDatum(), u"        "_s);
    }

    // A later refusal overwrites the code, a later good value does not make
    // the writer valid again; preparing then reports the last code, writes
    // nothing and leaves the work tables of an earlier file empty.
    void ungueltigBereitetNichtsVor()
    {
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        hauptfallAnlegen(db, 7);
        QVERIFY(schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 7));
        QCOMPARE(zeilen(db, u"UsysDTAC"_s), 2);

        auto dta = schreiber();
        dta->setNameAbsender(u""_s);
        dta->setBlzAbsender(u"1234"_s);
        dta->setNameAbsender(u"Verband"_s);
        QCOMPARE(dta->fehlercode(), 4);
        QVERIFY(!dta->gueltig());
        QVERIFY(!dta->CreateDtaDTAUS(db, 0, 0, u"L"_s, 7));
        QCOMPARE(dialoge.letzterText(),
                 u"Fehler bei Initialisierung des DTA-Moduls\n\nPrüfen Sie die Bankleitzahl des Disk-Absenders !"_s);
        for (const QString &t : {u"UsysDTAA"_s, u"UsysDTAC"_s, u"UsysDTAE"_s, u"DTA_Fehlertabelle"_s})
            QCOMPARE(zeilen(db, t), 0);
    }

    void fehlerhafteZahlung_data()
    {
        QTest::addColumn<QVariantList>("zahlung");   // name, account, bank code, amount
        QTest::addColumn<QStringList>("fehler");     // column: text, in check order

        const QVariant gut = QVariant::fromValue(euro("10"));
        QTest::addRow("Name leer") << QVariantList{u""_s, u"123"_s, u"37040044"_s, gut}
                                   << QStringList{u"Empfaenger: Feld ist leer"_s};
        QTest::addRow("Name null") << QVariantList{QVariant(), u"123"_s, u"37040044"_s, gut}
                                   << QStringList{u"Empfaenger: Feld ist leer"_s};
        QTest::addRow("Konto mit Buchstabe") << QVariantList{u"Meier"_s, u"12A4"_s, u"37040044"_s, gut}
                                             << QStringList{u"Konto: Feld ist leer oder Null"_s};
        QTest::addRow("Konto null") << QVariantList{u"Meier"_s, QVariant(), u"37040044"_s, gut}
                                    << QStringList{u"Konto: Feld ist leer oder Null"_s};
        // Eleven digits do not fit the ten of the file.
        QTest::addRow("Konto zu lang") << QVariantList{u"Meier"_s, u"12345678901"_s, u"37040044"_s, gut}
                                       << QStringList{u"Konto: Feld ist leer oder Null"_s};
        QTest::addRow("BLZ 7 Stellen") << QVariantList{u"Meier"_s, u"123"_s, u"3704004"_s, gut}
                                       << QStringList{u"BLZ: ungültige Länge der Blz"_s};
        QTest::addRow("BLZ mit Buchstabe") << QVariantList{u"Meier"_s, u"123"_s, u"3704004A"_s, gut}
                                           << QStringList{u"BLZ: ungültige Länge der Blz"_s};
        QTest::addRow("Betrag 0") << QVariantList{u"Meier"_s, u"123"_s, u"37040044"_s, QVariant::fromValue(Betrag())}
                                  << QStringList{u"Betrag: Feld ist 0 oder < Null"_s};
        QTest::addRow("Betrag negativ") << QVariantList{u"Meier"_s, u"123"_s, u"37040044"_s, QVariant::fromValue(euro("-5"))}
                                        << QStringList{u"Betrag: Feld ist 0 oder < Null"_s};
        QTest::addRow("alles falsch") << QVariantList{u""_s, u""_s, u"1"_s, QVariant()}
                                      << QStringList{u"Empfaenger: Feld ist leer"_s, u"Konto: Feld ist leer oder Null"_s,
                                                     u"BLZ: ungültige Länge der Blz"_s,
                                                     u"Betrag: Feld ist 0 oder < Null"_s};
    }
    // Given a bad payment between two good ones, preparing answers no, names
    // every failed check of that row (position 2) and leaves no file behind.
    void fehlerhafteZahlung()
    {
        QFETCH(QVariantList, zahlung);
        QFETCH(QStringList, fehler);
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        const QVariant gut = QVariant::fromValue(euro("10"));
        zahlungEinfuegen(db, 9, 1001, {u"Erster"_s, u"111"_s, u"37040044"_s, gut, {}});
        zahlungEinfuegen(db, 9, 1002, {zahlung[0], zahlung[1], zahlung[2], zahlung[3], {}});
        zahlungEinfuegen(db, 9, 1003, {u"Dritter"_s, u"333"_s, u"37040044"_s, gut, {}});

        QVERIFY(!schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 9));
        Abfrage a(db, u"SELECT Satz, AName, Feld, FehlerBez FROM DTA_Fehlertabelle"_s);
        QStringList ist;
        while (a.naechste()) {
            QCOMPARE(a.zahl(u"Satz"_s), qint64(2));
            QCOMPARE(a.text(u"AName"_s), zahlung[0].toString());
            ist << a.text(u"Feld"_s) + u": "_s + a.text(u"FehlerBez"_s);
        }
        QCOMPARE(ist, fehler);
        QCOMPARE(dialoge.letzterText(),
                 u"2 Datensätze wurden für Lastschrifteinzug vorbereitet,\nes sind Fehler in 1 Datensätzen aufgetreten.\n"
                 "Fehler wurden in Tabelle DTA Fehlertabelle geschrieben.\n\nBitte wiederholen Sie die DTA-Erstellung,\n"
                 "nachdem die Fehler beseitigt wurden!"_s);
        QCOMPARE(zeilen(db, u"UsysDTAA"_s), 0);
        QCOMPARE(schreiber()->WriteDtaDisk(db, {}, 9, 1, u"L"_s, {}, {}, {}, {}, false, 1, m_umgebung->ordner()), 0);
        QCOMPARE(dialoge.letzterText(), u"Bitte führen Sie vor Dateierstellung einen Lastschriftlauf durch !"_s);
        QVERIFY(!QFile::exists(m_umgebung->ordner() + u"/DTAUS0"_s));
    }

    // A refused payment after more payments than one block of the work
    // table holds: the records already written go again, the work tables
    // stay empty and only the error table holds the run.
    void fehlerNachVielenZahlungen()
    {
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        const QVariant gut = QVariant::fromValue(euro("10"));
        for (int m = 0; m < 120; ++m)
            zahlungEinfuegen(db, 9, 2000 + m, {u"Mitglied %1"_s.arg(m), u"111"_s, u"37040044"_s, gut, {}});
        zahlungEinfuegen(db, 9, 3000, {u"Letzter"_s, u"0"_s, u"37040044"_s, gut, {}});
        QVERIFY(!schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 9));
        for (const QString &t : {u"UsysDTAA"_s, u"UsysDTAC"_s, u"UsysDTAE"_s})
            QCOMPARE(zeilen(db, t), 0);
        QCOMPARE(zeilen(db, u"DTA_Fehlertabelle"_s), 1);
    }

    // One good payment is not a file; none at all is not either.
    void zuWenigeZahlungen()
    {
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        QVERIFY(!schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 12));
        QCOMPARE(dialoge.letzterText(), u"Datenquelle enthält keine Daten !\nDTA-Erstellung wird abgebrochen !"_s);

        zahlungEinfuegen(db, 12, 1001, {u"Erster"_s, u"111"_s, u"37040044"_s, QVariant::fromValue(euro("10")), {}});
        QVERIFY(!schreiber(u"U"_s)->CreateDtaDTAUS(db, 0, 0, u"U"_s, 12));
        QCOMPARE(dialoge.letzterText(),
                 u"1 Datensätze wurden für Überweisung vorbereitet,\ndie Konventionen für DTA-Dateien erfordern mindestens\n"
                 "zwei Datensätze pro Datei DTAUS1!\n\nDTA-Erstellung wird beendet"_s);
        Abfrage a(db, u"SELECT Satz, AName, Feld, FehlerBez FROM DTA_Fehlertabelle"_s);
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(u"Satz"_s), qint64(0));
        QCOMPARE(a.text(u"AName"_s), u"DTA-Modul"_s);
        QCOMPARE(a.text(u"Feld"_s), u"Zahl Sätze C"_s);
        QCOMPARE(a.text(u"FehlerBez"_s), u"Satzzahl kleiner 2-Abbruch !"_s);
        QVERIFY(!a.naechste());
    }

    void kontrollsummen_data()
    {
        QTest::addColumn<QStringList>("konten");
        QTest::addColumn<QStringList>("blz");
        QTest::addColumn<QStringList>("betraege");
        QTest::addColumn<QString>("e6");
        QTest::addColumn<QString>("e7");
        QTest::addColumn<QString>("e8");

        // Leading zeros count nothing: 12345 + 1.
        QTest::addRow("führende Nullen") << QStringList{u"0012345"_s, u"0000000001"_s}
                                         << QStringList{u"00000001"_s, u"00000002"_s}
                                         << QStringList{u"0,01"_s, u"0,02"_s}
                                         << u"00000000000012346"_s << u"00000000000000003"_s << u"0000000000003"_s;
        // Two largest accounts and bank codes carry into the next digit.
        QTest::addRow("Überträge") << QStringList{u"9999999999"_s, u"9999999999"_s}
                                   << QStringList{u"99999999"_s, u"99999999"_s}
                                   << QStringList{u"9999999,99"_s, u"0,01"_s}
                                   << u"00000019999999998"_s << u"00000000199999998"_s << u"0001000000000"_s;
        // Half cents go to the even cent: 1234.5 -> 1234, 1235.5 -> 1236, 1.5 -> 2.
        QTest::addRow("halbe Cent") << QStringList{u"1"_s, u"2"_s, u"3"_s}
                                    << QStringList{u"10000000"_s, u"20000000"_s, u"30000000"_s}
                                    << QStringList{u"12,345"_s, u"12,355"_s, u"0,015"_s}
                                    << u"00000000000000006"_s << u"00000000060000000"_s << u"0000000002472"_s;
    }
    void kontrollsummen()
    {
        QFETCH(QStringList, konten);
        QFETCH(QStringList, blz);
        QFETCH(QStringList, betraege);
        QFETCH(QString, e6);
        QFETCH(QString, e7);
        QFETCH(QString, e8);
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        for (int k = 0; k < konten.size(); ++k)
            zahlungEinfuegen(db, 20, 1001, {u"Zahler"_s, konten[k], blz[k],
                                            QVariant::fromValue(*Betrag::ausText(betraege[k])), {}});
        QVERIFY(schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 20));
        Abfrage e(db, u"SELECT \"4\", \"6\", \"7\", \"8\" FROM UsysDTAE"_s);
        QVERIFY(e.naechste());
        QCOMPARE(e.text(u"4"_s).toInt(), konten.size());
        QCOMPARE(e.text(u"6"_s), e6);
        QCOMPARE(e.text(u"7"_s), e7);
        QCOMPARE(e.text(u"8"_s), e8);
    }

    // A new run adds its archive row and the copy Fibu/L_DTAUS with the
    // file's bytes; re-creating the run writes the file again and updates
    // that row instead of adding one.
    void archiv()
    {
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        hauptfallAnlegen(db, 31);
        QTemporaryDir ziel;
        QVERIFY(schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 31));
        auto dta = schreiber();
        QCOMPARE(dta->WriteDtaDisk(db, {}, 31, 5, u"L"_s, u"Verband Nord"_s, u"37040044"_s, u"Commerzbank"_s,
                                   u"532013000"_s, false, 6, ziel.path() + u"/"_s),
                 qint64(896));
        const QByteArray datei = lesen(ziel.filePath(u"DTAUS0"_s));
        const QString archivPfad = ProgrammOrdner() + u"/Fibu/L_DTAUS"_s;
        QCOMPARE(lesen(archivPfad), datei);
        QCOMPARE(dialoge.letzterText(),
                 u"Lastschrift-Datei wurde erfolgreich erstellt.\n2 C-Sätze erstellt, 896 Byte in %1 geschrieben\n"
                 "Archivdatei in %2 geschrieben\n"_s.arg(QDir::toNativeSeparators(ziel.filePath(u"DTAUS0"_s)),
                                                          QDir::toNativeSeparators(archivPfad)));
        QCOMPARE(dialoge.sanduhrTiefe, 0);
        for (const QString &t : {u"UsysDTAA"_s, u"UsysDTAC"_s, u"UsysDTAE"_s})
            QCOMPARE(zeilen(db, t), 0);

        QVariantMap z;
        const auto archivLesen = [&] {
            Abfrage a(db, u"SELECT * FROM DTA_Archiv WHERE DTAIndex = 31"_s);
            z = a.naechste() ? a.zeile() : QVariantMap();
        };
        // Column names as the engine spells them (the server in small letters).
        const auto feld = [&](const QString &name) {
            for (auto s = z.cbegin(); s != z.cend(); ++s)
                if (s.key().compare(name, Qt::CaseInsensitive) == 0)
                    return s.value().toString();
            return u"<fehlt>"_s;
        };
        archivLesen();
        const QList<std::pair<QString, QString>> erwartet = {
            {u"FirmenID"_s, u"5"_s}, {u"FirmenIDExtern"_s, u"6"_s}, {u"Art"_s, u"L"_s}, {u"SEPAJN"_s, u"0"_s},
            {u"DiskDatum"_s, u"020326"_s}, {u"Ausfuehrungsdatum"_s, u"05032026"_s}, {u"DateiName"_s, u"DTAUS0"_s},
            {u"AnzahlDatensaetze"_s, u"2"_s}, {u"SummeBetraege"_s, u"0000000004850"_s},
            {u"SummeKontonummern"_s, u"00000000987666666"_s}, {u"SummeBLZ"_s, u"00000000087050561"_s},
            // The cent count itself as the amount: 4850, stored in ten-thousandths.
            {u"Kontrollsumme"_s, u"48500000"_s}, {u"Waehrung"_s, u"EUR"_s},
            {u"DatumAnlage"_s, u"2026-03-02"_s}, {u"Anwender"_s, TestUmgebung::TestAnwender},
            {u"Kontoinhaber"_s, u"Verband Nord"_s}, {u"Bankname"_s, u"Commerzbank"_s}, {u"Konto"_s, u"532013000"_s},
            {u"BLZ"_s, u"37040044"_s},
        };
        for (const auto &[name, wert] : erwartet)
            QVERIFY2(feld(name) == wert, qPrintable(u"%1: %2"_s.arg(name, feld(name))));

        // Re-created with a file date two days on, as a credit transfer,
        // without execution date.
        auto neu = std::make_unique<asoDTAClass>(Heute);
        neu->setDatenquelle(u"qryBasisLS"_s);
        neu->setNameAbsender(u"Verband Nord e.V."_s);
        neu->setBlzAbsender(u"37040044"_s);
        neu->setBankNameAbsender(u"Commerzbank"_s);
        neu->setKontoAbsender(u"532013000"_s);
        neu->setDiskDatum(Heute.addDays(2));
        neu->setAusfDatum(QVariant());
        neu->setDiskKennz(u"U"_s);
        QVERIFY(neu->CreateDtaDTAUS(db, 0, 0, u"L"_s, 31));
        QCOMPARE(neu->WriteDtaDisk(db, {}, 31, 5, u"L"_s, {}, {}, {}, {}, true, 6, ziel.path()), qint64(896));
        QVERIFY(dialoge.letzterText().startsWith(u"Überweisungs-Datei wurde erfolgreich erstellt."_s));
        QCOMPARE(zeilen(db, u"DTA_Archiv WHERE DTAIndex = 31"_s), 1);
        archivLesen();
        QCOMPARE(feld(u"Art"_s), u"G"_s);
        QCOMPARE(feld(u"DiskDatum"_s), u"040326"_s);
        QCOMPARE(feld(u"Ausfuehrungsdatum"_s), u"        "_s);
        QCOMPARE(feld(u"Kontoinhaber"_s), u"Verband Nord"_s);   // kept from the first run
        const QByteArray zweite = lesen(ziel.filePath(u"DTAUS0"_s));
        QCOMPARE(zweite.mid(5, 2), QByteArray("GK"));
        QCOMPARE(zweite.mid(128 + 44, 2), QByteArray("51"));
    }

    void fehlschlagOhneFertigeDatei_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldungEnde");
        // The run number has its archive row already: the row cannot be added.
        QTest::addRow("Lauf schon archiviert") << "archiviert" << ", #:3022";
        QTest::addRow("Ziel fehlt") << "zielFehlt" << ", #:76";
        // Fibu is a file: the archive copy cannot be written, so neither is DTAUS0.
        QTest::addRow("Archivordner belegt") << "fibuDatei" << ", #:76";
    }
    // Given an older DTAUS0 in the target, a write that fails leaves it as it
    // was, adds no other file there, keeps the work tables and leaves the
    // caller's transaction usable.
    void fehlschlagOhneFertigeDatei()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldungEnde);
        SkriptDialoge dialoge;
        Datenbank db = DatenbankOeffnen();
        hauptfallAnlegen(db, 41);
        QTemporaryDir ordner;
        QString ziel = ordner.path();
        {
            QFile alt(ordner.filePath(u"DTAUS0"_s));
            QVERIFY(alt.open(QIODevice::WriteOnly));
            alt.write("alte Datei");
        }
        if (fall == u"archiviert"_s)
            db.ausfuehren(u"INSERT INTO DTA_Archiv (DTAIndex, Art) VALUES (41, 'L')"_s);
        else if (fall == u"zielFehlt"_s)
            ziel = ordner.filePath(u"gibtesnicht"_s);
        else
            QVERIFY(QFile(ProgrammOrdner() + u"/Fibu"_s).open(QIODevice::WriteOnly));

        Transaktion lauf(db);
        QVERIFY(schreiber()->CreateDtaDTAUS(db, 0, 0, u"L"_s, 41));
        QCOMPARE(schreiber()->WriteDtaDisk(db, {}, 41, 1, u"L"_s, {}, {}, {}, {}, false, 1, ziel), 0);
        QVERIFY2(dialoge.letzterText().endsWith(meldungEnde), qPrintable(dialoge.letzterText()));
        QCOMPARE(dialoge.meldungen.last().titel, ProgrammName());
        QCOMPARE(dialoge.sanduhrTiefe, 0);

        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{u"DTAUS0"_s});
        QCOMPARE(lesen(ordner.filePath(u"DTAUS0"_s)), QByteArray("alte Datei"));
        QVERIFY(!QFile::exists(ProgrammOrdner() + u"/Fibu/L_DTAUS"_s));
        QCOMPARE(zeilen(db, u"UsysDTAC"_s), 2);   // the statement after the failure still runs
        lauf.rollback();
    }
};

QTEST_GUILESS_MAIN(TstDtaus)
#include "tst_dtaus.moc"
