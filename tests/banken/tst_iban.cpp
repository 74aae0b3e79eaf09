// IBAN building and checking.
#include "Iban.h"

#include <QtTest>

class TstIban : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a country, a bank code and an account with the IBAN expected from them; an
    // empty expected IBAN means the inputs must be refused and the result is empty.
    void berechnen_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("iban");
        // Worked example: remainder 38, check digits 98 - 38 = 60.
        QTest::newRow("Beispiel") << "DE" << "12345678" << "9876543" << "DE60123456780009876543";
        // An empty country code is taken as DE, so it yields the same IBAN as the row above.
        QTest::newRow("leeres Land ist DE") << "" << "12345678" << "9876543" << "DE60123456780009876543";
        // Remainder 96 gives check digits "02": the leading zero stays.
        QTest::newRow("Rest 96") << "DE" << "37040044" << "24" << "DE02370400440000000024";
        // Remainder 0 gives "98".
        QTest::newRow("Rest 0") << "DE" << "37040044" << "42" << "DE98370400440000000042";
        // With widths 8 and 10, bank code 1234 becomes 00001234 and account 56 becomes 0000000056
        // before the check digits are computed.
        QTest::newRow("kurze BLZ aufgefüllt") << "DE" << "1234" << "56" << "DE04000012340000000056";
        QTest::newRow("echtes Konto") << "DE" << "37040044" << "532013000" << "DE89370400440532013000";
        // An 11-digit account exceeds the width of 10 and is refused, not cut. Letters in the bank
        // code, a three-letter country and a lower-case country are refused as well.
        QTest::newRow("Konto zu lang") << "DE" << "37040044" << "12345678901" << "";
        QTest::newRow("BLZ mit Buchstaben") << "DE" << "3704OO44" << "532013000" << "";
        QTest::newRow("Land dreistellig") << "DEU" << "37040044" << "532013000" << "";
        QTest::newRow("Land klein") << "de" << "37040044" << "532013000" << "";
    }
    void berechnen()
    {
        QFETCH(QString, land);
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, iban);
        // The last two arguments are the widths that the bank code and the account are zero-padded
        // to, as the rows above show.
        const QString ergebnis = IBANBerechnen(land, blz, konto, 8, 10);
        QCOMPARE(ergebnis, iban);
        // An empty result marks a refusal, so only a produced IBAN is cross-checked: whatever
        // IBANBerechnen builds must also pass IbanGueltig.
        if (!ergebnis.isEmpty())
            QVERIFY(IbanGueltig(ergebnis));
    }

    // The value is a string of decimal digits. The result -1 marks a zero divisor or a character
    // that is not a digit.
    void moduloDezimal_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<qint64>("divisor");
        QTest::addColumn<qint64>("rest");
        // Bank code, padded account, D and E as 13 and 14, and 00 for the blank check digits make
        // 24 digits. That is more than a qint64 holds, so the remainder cannot come from one plain
        // conversion.
        QTest::newRow("24 Stellen") << "123456780009876543131400" << qint64(97) << qint64(38);
        QTest::newRow("Divisor 0") << "123" << qint64(0) << qint64(-1);
        QTest::newRow("klein") << "96" << qint64(97) << qint64(96);
        QTest::newRow("genau teilbar") << "9700" << qint64(97) << qint64(0);
        QTest::newRow("keine Zahl") << "12a" << qint64(97) << qint64(-1);
    }
    void moduloDezimal()
    {
        QFETCH(QString, wert);
        QFETCH(qint64, divisor);
        QFETCH(qint64, rest);
        QCOMPARE(ModuloDezimal(wert, divisor), rest);
    }

    void gueltigkeit_data()
    {
        QTest::addColumn<QString>("iban");
        QTest::addColumn<bool>("gueltig");
        // Published example IBANs of several SEPA countries.
        for (const char *i : {"DE89370400440532013000", "GB82WEST12345698765432", "FR1420041010050500013M02606",
                              "NL91ABNA0417164300", "AT611904300234573201", "CH9300762011623852957",
                              "BE68539007547034", "ES9121000418450200051332", "IT60X0542811101000000123456",
                              "PL61109010140000071219812874"})
            QTest::newRow(i) << QString::fromLatin1(i) << true;
        // Spaces are ignored and letters are upper-cased before checking, so the grouped
        // lower-case form of a valid IBAN passes.
        QTest::newRow("mit Leerzeichen, klein") << "de89 3704 0044 0532 0130 00" << true;
        // A single changed digit breaks the mod-97 check, even though the length and the country
        // are right.
        QTest::newRow("Ziffer vertauscht") << "DE89370400440532013001" << false;
        QTest::newRow("Prüfziffer falsch") << "DE88370400440532013000" << false;
        // The value is one character short of the 22 that a DE IBAN has, so the length is checked
        // per country.
        QTest::newRow("zu kurz") << "DE8937040044053201300" << false;
        QTest::newRow("unbekanntes Land") << "XX89370400440532013000" << false;
        QTest::newRow("Sonderzeichen") << "DE89-370400440532013000" << false;
        QTest::newRow("Buchstabe als Prüfziffer") << "DEA9370400440532013000" << false;
        QTest::newRow("Ziffer als Land") << "D189370400440532013000" << false;
        QTest::newRow("Umlaut") << "DE89370400440532013ÄÖ0" << false;
        // The value has 37 characters, more than the 34 that any IBAN may have.
        QTest::newRow("länger als jede IBAN") << "DE89370400440532013000000000000000000" << false;
        QTest::newRow("leer") << "" << false;
    }
    void gueltigkeit()
    {
        QFETCH(QString, iban);
        QFETCH(bool, gueltig);
        QCOMPARE(IbanGueltig(iban), gueltig);
    }

    void bic_data()
    {
        QTest::addColumn<QString>("bic");
        QTest::addColumn<bool>("gueltig");
        // Both the 8- and the 11-character BIC pass, and case does not matter. Nine characters, or
        // a digit among the country letters, fail.
        QTest::newRow("8 Stellen") << "MARKDEFF" << true;
        QTest::newRow("11 Stellen") << "COBADEFFXXX" << true;
        QTest::newRow("klein") << "cobadeffxxx" << true;
        QTest::newRow("9 Stellen") << "COBADEFFX" << false;
        QTest::newRow("Ziffer im Land") << "COBAD3FF" << false;
        QTest::newRow("leer") << "" << false;
    }
    void bic()
    {
        QFETCH(QString, bic);
        QFETCH(bool, gueltig);
        QCOMPARE(BicGueltig(bic), gueltig);
    }
};

// The tested functions use no widgets, so a core application suffices.
QTEST_GUILESS_MAIN(TstIban)
#include "tst_iban.moc"
