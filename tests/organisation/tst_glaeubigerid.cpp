// The SEPA creditor identifier check: structure and MOD 97-10 check digits
// over the identifier without its business code.
#include "GlaeubigerId.h"

#include <QtTest>

class TstGlaeubigerId : public QObject
{
    Q_OBJECT

private slots:
    void gueltig_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("gueltig");

        // The Deutsche Bundesbank's published example.
        QTest::newRow("Bundesbank-Beispiel") << "DE98ZZZ09999999999" << true;
        // The business code does not enter the check: any three letters or
        // digits keep the identifier valid.
        QTest::newRow("andere Geschäftsbereichskennung") << "DE98ABC09999999999" << true;
        QTest::newRow("Kennung mit Ziffern") << "DE9800109999999999" << true;
        // By hand: 01234567890 + DE + 00 -> 01234567890131400; mod 97 = 19; 98 - 19 = 79.
        QTest::newRow("weitere deutsche ID") << "DE79ZZZ01234567890" << true;
        // Remainder 96 gives check digits below 10, written with their leading zero.
        QTest::newRow("Prüfziffer mit führender Null") << "DE02ZZZ00000000030" << true;
        // The demo organisation's identifier.
        QTest::newRow("Demo-Gewerkschaft") << "DE87ZZZ02174638590" << true;
        // Other countries: same rule, their own length of national identifier.
        QTest::newRow("Österreich") << "AT92ZZZ0000012345" << true;
        QTest::newRow("Niederlande") << "NL69ZZZ123456780000" << true;

        QTest::newRow("falsche Prüfziffern") << "DE97ZZZ09999999999" << false;
        QTest::newRow("Zahlendreher in der Kennung") << "DE98ZZZ09999999990" << false;
        QTest::newRow("vertauschte Ziffern") << "DE79ZZZ01234567809" << false;
        QTest::newRow("Prüfziffern 00 gibt es nicht") << "DE00ZZZ09999999999" << false;
        QTest::newRow("Prüfziffern 99 gibt es nicht") << "DE99ZZZ09999999999" << false;
        QTest::newRow("deutsch 17 Zeichen") << "DE98ZZZ0999999999" << false;
        QTest::newRow("deutsch 19 Zeichen") << "DE98ZZZ099999999999" << false;
        QTest::newRow("Kleinbuchstaben") << "de98zzz09999999999" << false;
        QTest::newRow("mit Leerzeichen") << "DE98 ZZZ 09999999999" << false;
        QTest::newRow("Buchstaben als Prüfziffern") << "DEAAZZZ09999999999" << false;
        QTest::newRow("Sonderzeichen in der Kennung") << "DE98ZZZ0999999999-" << false;
        QTest::newRow("Sonderzeichen im Geschäftsbereich") << "DE98Z-Z09999999999" << false;
        QTest::newRow("Land aus Ziffern") << "1298ZZZ09999999999" << false;
        QTest::newRow("IBAN statt Gläubiger-ID") << "DE64520503531000484531" << false;
        QTest::newRow("leer") << "" << false;
        QTest::newRow("nur Land und Prüfziffern") << "DE98ZZZ" << false;
        QTest::newRow("länger als 35 Zeichen") << "AT12ZZZ12345678901234567890123456789" << false;
    }
    void gueltig()
    {
        QFETCH(QString, id);
        QFETCH(bool, gueltig);
        QCOMPARE(GlaeubigerIdGueltig(id), gueltig);
    }

    void pruefziffern()
    {
        QCOMPARE(GlaeubigerIdPruefziffern(QStringLiteral("DE"), QStringLiteral("09999999999")), QStringLiteral("98"));
        QCOMPARE(GlaeubigerIdPruefziffern(QStringLiteral("DE"), QStringLiteral("00000000030")), QStringLiteral("02"));
        QCOMPARE(GlaeubigerIdPruefziffern(QStringLiteral("DE"), QString()), QString());
        QCOMPARE(GlaeubigerIdPruefziffern(QStringLiteral("de"), QStringLiteral("09999999999")), QString());
    }
};

QTEST_APPLESS_MAIN(TstGlaeubigerId)
#include "tst_glaeubigerid.moc"
