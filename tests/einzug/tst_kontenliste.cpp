// The creditor-account list of an organisation, filled from
// qryVerbandExternBanken.
#include "Abfrage.h"
#include "Datenbank.h"
#include "KontenListe.h"
#include "SchluesselListe.h"
#include "TestUmgebung.h"

#include <QtTest>

namespace {

// The demo organisation and its two accounts, the standard one first.
constexpr int DemoFirma = 1;
const QString Inhaber = QStringLiteral("Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen");

// Reads the organisation's SepaID from FirmenstammExtern; with no matching row it returns an empty
// QString, so the expected SEPA column is then empty.
QString sepaId(int firma)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT SepaID FROM FirmenstammExtern WHERE FirmenID = :prmFirmenID"));
    a.binde(QStringLiteral("prmFirmenID"), firma);
    return a.naechste() ? a.text(QStringLiteral("SepaID")) : QString();
}

} // namespace

class TstKontenliste : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the art passed to FindeFirmenstammBLZundKonto, the organisation and the
    // expected entries, each one tab-joined in the order BLZ, bank, BIC, account, holder, IBAN,
    // SEPA; the SEPA column holds a placeholder that fuellen replaces.
    void fuellen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("firma");
        QTest::addColumn<QStringList>("eintraege");
        const QString sepa = QStringLiteral("<SepaID>");
        QTest::addRow("Verband mit zwei Konten")
            << 2 << DemoFirma
            << QStringList{QStringList{QStringLiteral("52050353"), QStringLiteral("Kasseler Sparkasse"),
                                       QStringLiteral("HELADEF1KAS"), QStringLiteral("1000484531"), Inhaber,
                                       QStringLiteral("DE64520503531000484531"), sepa}
                               .join(QLatin1Char('\t')),
                           QStringList{QStringLiteral("52090000"), QStringLiteral("Volksbank Kassel Göttingen"),
                                       QStringLiteral("GENODE51KS1"), QStringLiteral("3207715000"), Inhaber,
                                       QStringLiteral("DE47520900003207715000"), sepa}
                               .join(QLatin1Char('\t'))};
        // An organisation id without accounts expects an empty list.
        QTest::addRow("Verband ohne Konten") << 2 << 999 << QStringList();
        // Art 1 gives no entries even for the demo organisation, whose accounts appear under art
        // 2.
        QTest::addRow("andere Art") << 1 << DemoFirma << QStringList();
    }
    void fuellen()
    {
        QFETCH(int, art);
        QFETCH(int, firma);
        QFETCH(QStringList, eintraege);
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        // Runs after the environment is checked, since sepaId reads the database; it always uses
        // DemoFirma, which only matters for rows that expect entries.
        eintraege.replaceInStrings(QStringLiteral("<SepaID>"), sepaId(DemoFirma));

        SchluesselListe liste;
        // A stale entry goes in first, so an equal comparison shows the fill replaced the old
        // contents instead of appending to them.
        liste.addItem(QStringLiteral("alt\tEintrag"));
        FindeFirmenstammBLZundKonto(quint8(art), firma, &liste);

        QStringList gelesen;
        for (int i = 0; i < liste.count(); ++i)
            gelesen << liste.eintrag(i);
        QCOMPARE(gelesen, eintraege);
        // Filling leaves no entry selected.
        QCOMPARE(liste.currentIndex(), -1);
        QStringList spalten;
        for (const auto &s : liste.spalten())
            spalten << QStringLiteral("%1 %2").arg(s.ueberschrift).arg(s.breiteTwips);
        // Each column as heading and width in twips: BLZ, Bank and Konto have widths, the other
        // four are listed at 0.
        QCOMPARE(spalten, (QStringList{QStringLiteral("BLZ 1250"), QStringLiteral("Bank 2500"), QStringLiteral("BIC 0"),
                                       QStringLiteral("Konto 1900"), QStringLiteral("Inhaber 0"),
                                       QStringLiteral("IBAN 0"), QStringLiteral("SEPA 0")}));
        // Only rows with entries can select index 0.
        if (!eintraege.isEmpty()) {
            // The bank code is the value, the bank the shown text.
            liste.setCurrentIndex(0);
            QCOMPARE(liste.wert(), QStringLiteral("52050353"));
            QCOMPARE(liste.currentText(), QStringLiteral("Kasseler Sparkasse"));
        }
    }
};

QTEST_MAIN(TstKontenliste)
#include "tst_kontenliste.moc"
