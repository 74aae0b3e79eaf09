// The rules of the single payment records and the reading and saving of
// their rows, on the file and on the server.
#include "Betrag.h"
#include "DbFehler.h"
#include "Datensatzliste.h"
#include "Einzelsatz.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Zahlungszeilen.h"

#include <QtTest>

using namespace Einzelsatz;

// QtTest runs these private slots in their declared order, and each slot ending in _data fills the
// rows that the slot of the same name reads through QFETCH and QTEST.
class TstEinzelsatz : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    // The expected texts below use German separators, so the German locale is made the default
    // before any test runs, and cleanupTestCase puts the C locale back afterwards.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void betragAusText_data();
    void betragAusText();
    void rueckbetragBegrenzen_data();
    void rueckbetragBegrenzen();
    void freigaben_data();
    void freigaben();
    void ziffern_data();
    void ziffern();
    void stufen();

    void zeilenEinesLaufs_data();
    void zeilenEinesLaufs();
    void speichern_data();
    void speichern();
    void verschwundeneZeile();
};

void TstEinzelsatz::betragAusText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cent");   // -1: refused
    // gezeigt is the text BetragText should give back for the parsed amount; it is empty and never
    // read in rows that are refused.
    QTest::addColumn<QString>("gezeigt");
    QTest::addRow("Komma") << "9,00" << 900LL << "9,00";
    QTest::addRow("eine Nachkommastelle") << "12,5" << 1250LL << "12,50";
    QTest::addRow("ganze Euro") << "36" << 3600LL << "36,00";
    // A dot followed by three digits is taken as a thousands separator, so "1.234,56" gives 123456
    // cents.
    QTest::addRow("Tausenderpunkt") << "1.234,56" << 123456LL << "1.234,56";
    // A lone dot before one or two digits is read as a decimal point.
    QTest::addRow("Dezimalpunkt") << "12.50" << 1250LL << "12,50";
    QTest::addRow("Eurozeichen") << "7,25 €" << 725LL << "7,25";
    QTest::addRow("null") << "0" << 0LL << "0,00";
    // The box shows cents; what it shows is what is stored.
    QTest::addRow("auf Cent gerundet") << "9,005" << 901LL << "9,01";
    QTest::addRow("leer") << "" << -1LL << "";
    QTest::addRow("Leerzeichen") << "   " << -1LL << "";
    QTest::addRow("Wort") << "zwölf" << -1LL << "";
    QTest::addRow("Ziffern und Buchstaben") << "12a" << -1LL << "";
    // A second comma makes the whole text invalid rather than being cut off after "1,2".
    QTest::addRow("zwei Kommas") << "1,2,3" << -1LL << "";
    // A bank never returns less than nothing.
    QTest::addRow("negativ") << "-5,00" << -1LL << "";
}

void TstEinzelsatz::betragAusText()
{
    QFETCH(QString, text);
    QFETCH(qint64, cent);
    QFETCH(QString, gezeigt);
    const std::optional<Betrag> b = BetragAusText(text);
    // has_value must match a non-negative cent column, so each -1 row checks a refusal; the amount
    // and the shown text are compared only when parsing succeeded.
    QCOMPARE(b.has_value(), cent >= 0);
    if (b) {
        QCOMPARE(*b, Betrag::ausCent(cent));
        QCOMPARE(BetragText(*b), gezeigt);
    }
}

void TstEinzelsatz::rueckbetragBegrenzen_data()
{
    QTest::addColumn<QString>("rueck");
    QTest::addColumn<QString>("buchung");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<bool>("gekappt");
    QTest::addRow("kleiner") << "9,00" << "12,50" << "9,00" << false;
    // A return larger than the booking is cut to the booking amount, and the flag reports the cut.
    QTest::addRow("größer") << "20,00" << "12,50" << "12,50" << true;
    // An equal amount is passed through unchanged and does not count as capped.
    QTest::addRow("gleich") << "12,50" << "12,50" << "12,50" << false;
    QTest::addRow("ein Cent darüber") << "12,51" << "12,50" << "12,50" << true;
    // As texts "9,00" would sort after "12,50"; as amounts it is smaller.
    QTest::addRow("als Betrag verglichen") << "9,00" << "100,00" << "9,00" << false;
    QTest::addRow("Tausender") << "1.000,00" << "999,99" << "999,99" << true;
    QTest::addRow("null") << "0,00" << "12,50" << "0,00" << false;
}

void TstEinzelsatz::rueckbetragBegrenzen()
{
    QFETCH(QString, rueck);
    QFETCH(QString, buchung);
    QFETCH(QString, ergebnis);
    QFETCH(bool, gekappt);
    // The flag starts out as the opposite of the expected value, so the test fails unless
    // RueckbetragBegrenzen writes it in both the true and the false case.
    bool wurdeGekappt = !gekappt;
    // Every row holds texts that parse, so both optionals returned by BetragAusText have a value
    // when they are dereferenced.
    const Betrag b = RueckbetragBegrenzen(*BetragAusText(rueck), *BetragAusText(buchung), &wurdeGekappt);
    QCOMPARE(BetragText(b), ergebnis);
    QCOMPARE(wurdeGekappt, gekappt);
}

void TstEinzelsatz::freigaben_data()
{
    QTest::addColumn<bool>("rueckbuchung");
    QTest::addColumn<bool>("mahnung");
    QTest::addColumn<bool>("gesperrt");
    // The first three columns are the inputs to FreigabenBei; the last three are the expected
    // betraege, mahnung and stufe fields of the returned Freigaben.
    QTest::addColumn<bool>("betraege");
    // This column is named mahnungFrei because the input column already uses the name mahnung, and
    // QTEST looks the expected value up by its column name.
    QTest::addColumn<bool>("mahnungFrei");
    QTest::addColumn<bool>("stufe");
    QTest::addRow("nichts zurück") << false << false << false << false << false << false;
    // With a return but no dunning mark, the amounts and the dunning mark are open while the level
    // stays locked; the level opens only once dunning is also ticked.
    QTest::addRow("zurück, keine Mahnung") << true << false << false << true << true << false;
    QTest::addRow("zurück und Mahnung") << true << true << false << true << true << true;
    // A dunning mark without a return is stored data the user cannot change
    // here until the return is ticked.
    QTest::addRow("Mahnung ohne Rückbelastung") << false << true << false << false << false << false;
    // One member's row opened for dunning: the amounts stay locked, the
    // dunning marks do not.
    QTest::addRow("gesperrt, zurück und Mahnung") << true << true << true << false << true << true;
    // When the row is locked and nothing is returned, every field stays closed.
    QTest::addRow("gesperrt, nichts zurück") << false << false << true << false << false << false;
}

void TstEinzelsatz::freigaben()
{
    QFETCH(bool, rueckbuchung);
    QFETCH(bool, mahnung);
    QFETCH(bool, gesperrt);
    const Freigaben f = FreigabenBei(rueckbuchung, mahnung, gesperrt);
    QTEST(f.betraege, "betraege");
    QTEST(f.mahnung, "mahnungFrei");
    QTEST(f.stufe, "stufe");
}

void TstEinzelsatz::ziffern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addRow("Bankleitzahl") << "37050198" << true;
    // An empty text counts as valid, so a field left blank is accepted.
    QTest::addRow("leer") << "" << true;
    QTest::addRow("Buchstabe") << "3705019X" << false;
    QTest::addRow("Komma") << "12,5" << false;
    // A sign, a space or an exponent would pass a number parser but is refused here, because the
    // text must consist of digits alone.
    QTest::addRow("Vorzeichen") << "-123" << false;
    QTest::addRow("Leerzeichen") << "370 501" << false;
    QTest::addRow("Exponent") << "1e5" << false;
}

void TstEinzelsatz::ziffern()
{
    QFETCH(QString, text);
    QTEST(NurZiffern(text), "gueltig");
}

void TstEinzelsatz::stufen()
{
    // Each index of Stufen goes to its level text and back to the same index, so the two mappings
    // agree for every listed level.
    for (int i = 0; i < Stufen.size(); ++i) {
        QCOMPARE(StufenIndex(StufeAusIndex(i)), i);
    }
    // Index -1, meaning no level was chosen, maps to "0", but "0" does not map back: like an empty
    // or unknown text it gives -1.
    QCOMPARE(StufeAusIndex(-1), QStringLiteral("0"));
    QCOMPARE(StufenIndex(QStringLiteral("0")), -1);
    QCOMPARE(StufenIndex(QString()), -1);
    QCOMPARE(StufenIndex(QStringLiteral("Stufe 4")), -1);
}

void TstEinzelsatz::zeilenEinesLaufs_data()
{
    QTest::addColumn<qint64>("lauf");
    QTest::addColumn<qint64>("mitglied");
    // A mitglied of 0 reads the whole run, as the first and last rows show; any other value
    // narrows the result to that member.
    QTest::addColumn<QList<qint64>>("mitglieder");   // in the order the run wrote them
    QTest::addRow("ganzer Lauf") << DtausLauf << 0LL << QList<qint64>{1001, 1002, 1003};
    QTest::addRow("ein Mitglied") << DtausLauf << 1002LL << QList<qint64>{1002};
    // Member 1001 has no row in the SEPA run, so the result is empty rather than that member's row
    // from another run.
    QTest::addRow("Mitglied nicht im Lauf") << SepaLauf << 1001LL << QList<qint64>{};
    QTest::addRow("leerer Lauf") << LeererLauf << 0LL << QList<qint64>{};
}

void TstEinzelsatz::zeilenEinesLaufs()
{
    QFETCH(qint64, lauf);
    QFETCH(qint64, mitglied);
    QFETCH(QList<qint64>, mitglieder);
    // Each test builds its own environment and checks that it is valid before
    // zahlungszeilenSchreiben writes the sample rows, so every test starts from the same data.
    TestUmgebung umgebung;
    QVERIFY(umgebung.gueltig());
    zahlungszeilenSchreiben();

    Datensatzliste zeilen;
    Oeffnen(zeilen, lauf, mitglied);
    QList<qint64> gelesen;
    // Every row read must belong to the requested run, and the member list is compared in order,
    // so both filtering and row order are checked.
    for (zeilen.zumErsten(); zeilen.hatAktuelle(); zeilen.zumNaechsten()) {
        QCOMPARE(zeilen.zahl(QStringLiteral("DTAIndex")), lauf);
        gelesen << zeilen.zahl(QStringLiteral("MitgliederID"));
    }
    QCOMPARE(gelesen, mitglieder);
}

void TstEinzelsatz::speichern_data()
{
    // The payment type is kept as an int in the table and cast back to Zahlungsart where it is
    // used.
    QTest::addColumn<int>("art");
    QTest::addColumn<qint64>("lauf");
    QTest::addColumn<QString>("stufe");
    QTest::addColumn<QString>("gespeicherteStufe");
    QTest::addRow("DTAUS mit Stufe") << int(Zahlungsart::Dtaus) << DtausLauf << "Stufe 3" << "Stufe 3";
    // No level chosen stores "0", for which no letter template exists.
    QTest::addRow("DTAUS ohne Stufe") << int(Zahlungsart::Dtaus) << DtausLauf << "" << "0";
    QTest::addRow("SEPA mit Stufe") << int(Zahlungsart::Sepa) << SepaLauf << "Stufe 1" << "Stufe 1";
}

void TstEinzelsatz::speichern()
{
    QFETCH(int, art);
    QFETCH(qint64, lauf);
    QFETCH(QString, stufe);
    QFETCH(QString, gespeicherteStufe);
    TestUmgebung umgebung;
    QVERIFY(umgebung.gueltig());
    zahlungszeilenSchreiben();
    // The row is read before saving: it supplies DatenID and Satzversion for Speichern and the old
    // values of the columns that must not change, while member 1001's row serves as the untouched
    // neighbour.
    const QVariantMap vorher = zahlungszeile(lauf, 1002);
    const QVariantMap nachbar = zahlungszeile(DtausLauf, 1001);

    Aenderung a;
    a.blz = QStringLiteral("10020030");
    a.konto = QStringLiteral("998877");
    a.bank = QStringLiteral("Neue Bank");
    a.verw1 = QStringLiteral("Beitrag neu");
    a.verw2 = QStringLiteral("Zeile zwei");
    a.erw = {QStringLiteral("E1"), QStringLiteral("E2")};
    a.sepaZweck = QStringLiteral("Neuer Zweck");
    a.bic = QStringLiteral("NEUBICXX");
    a.iban = QStringLiteral("DE02120300000000202051");
    a.rueckbuchung = true;
    a.mahnung = true;
    a.rueckbuchungsBetrag = Betrag::ausCent(900);
    a.zusatzBetrag = Betrag::ausCent(350);
    a.stufe = stufe;
    // The row version read beforehand is passed along with the row's DatenID, the payment type and
    // the changes.
    Einzelsatz::Speichern(Zahlungsart(art), vorher.value(QStringLiteral("DatenID")).toLongLong(), a,
                          vorher.value(QStringLiteral("Satzversion")));

    const QVariantMap z = zahlungszeile(lauf, 1002);
    QCOMPARE(z.value(QStringLiteral("BLZ")).toString(), a.blz);
    QCOMPARE(z.value(QStringLiteral("Konto")).toString(), a.konto);
    QCOMPARE(z.value(QStringLiteral("Bank")).toString(), a.bank);
    QCOMPARE(z.value(QStringLiteral("Verw1")).toString(), a.verw1);
    QCOMPARE(z.value(QStringLiteral("Verw2")).toString(), a.verw2);
    // The return and dunning marks are stored as 1 when ticked.
    QCOMPARE(z.value(QStringLiteral("RueckbuchungJN")).toLongLong(), 1);
    QCOMPARE(z.value(QStringLiteral("MahnungJN")).toLongLong(), 1);
    // Stored amounts are read back through BetragAusWert and compared as Betrag values, not as raw
    // column values.
    QCOMPARE(BetragAusWert(z.value(QStringLiteral("RueckbuchungsBetrag"))), Betrag::ausCent(900));
    QCOMPARE(BetragAusWert(z.value(QStringLiteral("ZusatzBetrag"))), Betrag::ausCent(350));
    QCOMPARE(z.value(QStringLiteral("Stufe")).toString(), gespeicherteStufe);
    // The booking amount and the run's own columns stay as the run wrote them.
    for (const char *spalte : {"Betrag", "Empfaenger", "MitgliederID", "DTAIndex", "TransaktionsID", "erledigt"})
        QCOMPARE(z.value(QLatin1String(spalte)), vorher.value(QLatin1String(spalte)));
    // For DTAUS the two erw entries fill Erw1 and Erw2, Erw3 is stored empty, and the SEPA columns
    // keep their old values; for SEPA it is the other way round.
    if (Zahlungsart(art) == Zahlungsart::Dtaus) {
        QCOMPARE(z.value(QStringLiteral("Erw1")).toString(), QStringLiteral("E1"));
        QCOMPARE(z.value(QStringLiteral("Erw2")).toString(), QStringLiteral("E2"));
        QCOMPARE(z.value(QStringLiteral("Erw3")).toString(), QString());
        QCOMPARE(z.value(QStringLiteral("IBAN")), vorher.value(QStringLiteral("IBAN")));
        QCOMPARE(z.value(QStringLiteral("SepaZweck")), vorher.value(QStringLiteral("SepaZweck")));
    } else {
        QCOMPARE(z.value(QStringLiteral("SepaZweck")).toString(), a.sepaZweck);
        QCOMPARE(z.value(QStringLiteral("BIC")).toString(), a.bic);
        QCOMPARE(z.value(QStringLiteral("IBAN")).toString(), a.iban);
        QCOMPARE(z.value(QStringLiteral("Erw1")), vorher.value(QStringLiteral("Erw1")));
    }
    // Only the one row changed.
    if (lauf != DtausLauf)
        QCOMPARE(zahlungszeile(DtausLauf, 1002).value(QStringLiteral("Verw1")).toString(),
                 QStringLiteral("Beitrag 1/2030"));
    // The neighbour is compared as a whole row, so a change to any of its columns makes the test
    // fail.
    QCOMPARE(zahlungszeile(DtausLauf, 1001), nachbar);
}

void TstEinzelsatz::verschwundeneZeile()
{
    TestUmgebung umgebung;
    QVERIFY(umgebung.gueltig());
    zahlungszeilenSchreiben();
    try {
        // No row has DatenID 999999, and a default Aenderung with version 0 is passed; QFAIL is
        // reached only if Speichern returns normally instead of throwing.
        Einzelsatz::Speichern(Zahlungsart::Dtaus, 999999, Aenderung(), 0);
        QFAIL("a row that is gone must not pass for saved");
    } catch (const DbFehler &f) {
        // The test requires DbFehler with number 3021 in this case, not just any database error.
        QCOMPARE(f.nummer(), 3021);
    }
}

// Generates a main() that runs the test slots; the moc include after it supplies the meta-object
// code that the Q_OBJECT class defined in this .cpp needs.
QTEST_MAIN(TstEinzelsatz)
#include "tst_einzelsatz.moc"
