// The bank-file text of payer and payee names, and the texts of the member
// processing states.
#include "DtaText.h"
#include "Verarbeitungsstatus.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class TstDtaText : public QObject
{
    Q_OBJECT

    static QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

private slots:
    void dtaText_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<int>("nurUmsetzen");
        QTest::addColumn<QString>("erwartet");

        // Only the ü is converted; the other letters keep their case.
        QTest::newRow("Müller, aufgefüllt") << QVariant(u"Müller"_s) << 0 << u"MUEller"_s + blanks(20);
        QTest::newRow("Müller, nur umgesetzt") << QVariant(u"Müller"_s) << 1 << u"MUEller"_s;
        QTest::newRow("jeder Wert außer 0 setzt nur um") << QVariant(u"Müller"_s) << -1 << u"MUEller"_s;
        QTest::newRow("alle vier Zeichen") << QVariant(u"äöüß"_s) << 1 << u"AEOEUESS"_s;
        QTest::newRow("ß in der Straße") << QVariant(u"Straße"_s) << 1 << u"StraSSe"_s;
        // The comparison is exact: capitals and other accents stay.
        QTest::newRow("große Umlaute bleiben") << QVariant(u"ÄRZTE ÖZTÜRK Ühle"_s) << 1 << u"ÄRZTE ÖZTÜRK Ühle"_s;
        QTest::newRow("andere Akzente bleiben") << QVariant(u"José Çelik"_s) << 1 << u"José Çelik"_s;
        // u followed by a combining diaeresis is the same letter ü.
        QTest::newRow("zerlegtes ü") << QVariant(u"Mu\u0308ller"_s) << 1 << u"MUEller"_s;
        QTest::newRow("zerlegtes é wird zusammengesetzt") << QVariant(u"Jose\u0301"_s) << 1 << u"José"_s;

        // Empty values give 27 blanks whether or not the text is fitted.
        QTest::newRow("leer") << QVariant(QString()) << 0 << blanks(27);
        QTest::newRow("leer, nur umsetzen") << QVariant(u""_s) << 1 << blanks(27);
        QTest::newRow("ohne Wert") << QVariant() << 0 << blanks(27);

        const QString dreissig = u"Arbeiterwohlfahrt Kreisverband"_s;   // 30 characters
        QTest::newRow("30 Zeichen abgeschnitten") << QVariant(dreissig) << 0 << dreissig.left(27);
        QTest::newRow("30 Zeichen, nur umsetzen") << QVariant(dreissig) << 1 << dreissig;
        QTest::newRow("genau 27 Zeichen") << QVariant(dreissig.left(27)) << 0 << dreissig.left(27);
        // Converted first, then fitted: 25 + "UE" fills the field exactly, one
        // more letter pushes the E out.
        QTest::newRow("Umsetzung füllt genau") << QVariant(QString(25, u'a') + u"ü"_s) << 0 << QString(25, u'a') + u"UE"_s;
        QTest::newRow("Umsetzung über die Länge") << QVariant(QString(26, u'a') + u"ü"_s) << 0 << QString(26, u'a') + u"U"_s;
        QTest::newRow("Zahl als Wert") << QVariant(4711) << 0 << u"4711"_s + blanks(23);
    }
    void dtaText()
    {
        QFETCH(QVariant, wert);
        QFETCH(int, nurUmsetzen);
        QFETCH(QString, erwartet);
        QCOMPARE(DTAText(wert, nurUmsetzen), erwartet);
    }

    void verarbeitungsstatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("10") << 10 << u"Erfasst"_s;
        QTest::newRow("20") << 20 << u"Anschreiben zugestellt"_s;
        QTest::newRow("30") << 30 << u"Bankeinzugeinzug zugestellt"_s;
        QTest::newRow("150") << 150 << u"Storno"_s;
        QTest::newRow("190") << 190 << u"Gesperrt"_s;
        QTest::newRow("200") << 200 << u"Kündigung vorhanden"_s;
        // Codes between the listed ones have no text.
        QTest::newRow("40") << 40 << QString();
        QTest::newRow("149") << 149 << QString();
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("-10") << -10 << QString();
    }
    void verarbeitungsstatus()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QCOMPARE(VerarbeitungsstatusText(status), text);
    }
};

QTEST_GUILESS_MAIN(TstDtaText)
#include "tst_dtatext.moc"
