// The shared controls: the keyed drop-down list, the function selector and
// sorting of list views by their column headings.
#include "Funktionsliste.h"
#include "Listenansicht.h"
#include "SchluesselListe.h"

#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

class TstSteuerelemente : public QObject
{
    Q_OBJECT

    static void anredenliste(SchluesselListe &liste)
    {
        // Each column is declared as a heading and a width in twips. anzeigeSpalteSetzen makes
        // column 1 the text shown in the closed list.
        liste.spaltenSetzen({{QStringLiteral("ID"), 350}, {QStringLiteral("Bezeichnung"), 1500}});
        liste.anzeigeSpalteSetzen(1);
        // Each entry is a tab-separated row whose first field is the key that wert() answers.
        liste.eintragHinzufuegen(QStringLiteral("1\tHerr"));
        // The test expects the inherited addItem to split the row the same way eintragHinzufuegen
        // does.
        liste.addItem(QStringLiteral("2\tFrau"));   // the plain QComboBox way works the same
        liste.eintraegeHinzufuegen({QStringLiteral("3\tDivers"), QStringLiteral("10\tFirma")});
    }

private slots:
    void schluesselListeLiefertSchluesselUndZeigtText()
    {
        SchluesselListe liste;
        anredenliste(liste);
        // Three calls give four entries: one from eintragHinzufuegen, one from addItem and two
        // from eintraegeHinzufuegen.
        QCOMPARE(liste.count(), 4);

        // Row 1 is "2\tFrau": currentText gives the display column, wert the key column and
        // eintrag the whole row.
        liste.setCurrentIndex(1);
        QCOMPARE(liste.currentText(), QStringLiteral("Frau"));
        QCOMPARE(liste.wert(), QStringLiteral("2"));
        QCOMPARE(liste.eintrag(1), QStringLiteral("2\tFrau"));

        // With no selection, both the value and the text are empty.
        liste.setCurrentIndex(-1);
        QCOMPARE(liste.wert(), QString());
        QCOMPARE(liste.currentText(), QString());

        // wertSetzen searches keys only. "10" selects Firma, but a whole row string matches no
        // key, so the call answers false and clears the selection to -1.
        QVERIFY(liste.wertSetzen(QStringLiteral("10")));
        QCOMPARE(liste.currentText(), QStringLiteral("Firma"));
        QVERIFY(!liste.wertSetzen(QStringLiteral("1\tHerr")));
        QCOMPARE(liste.currentIndex(), -1);
        // findeWert answers the row index of a key: "3" belongs to Divers in row 2.
        QCOMPARE(liste.findeWert(QStringLiteral("3")), 2);
    }

    void schluesselListeSpaltenInTwips()
    {
        SchluesselListe liste;
        // The third column has width 0. The test expects it hidden, while its values stay
        // readable.
        liste.spaltenSetzen({{QStringLiteral("ID"), 350}, {QStringLiteral("Bezeichnung"), 1500}, {QString(), 0}});
        liste.anzeigeSpalteSetzen(1);
        liste.eintragHinzufuegen(QStringLiteral("4\tmonatlich\t1"));
        // This row has a fourth field with no declared column; the field is kept but hidden.
        liste.eintragHinzufuegen(QStringLiteral("5\tvierteljährlich\t3\tÜberzählig"));
        QTreeView *ansicht = liste.baumansicht();
        QCOMPARE(liste.view(), ansicht);
        // Worked example: 350 / 15 = 23.3, truncated to 23 pixels; 1500 / 15 = 100 pixels.
        QCOMPARE(ansicht->columnWidth(0), 23);    // 350 twips at 15 twips per pixel
        QCOMPARE(ansicht->columnWidth(1), 100);
        QVERIFY(!ansicht->isColumnHidden(1));
        QVERIFY(ansicht->isColumnHidden(2));      // width 0 hides
        QVERIFY(ansicht->isColumnHidden(3));      // not declared
        QVERIFY(!ansicht->isHeaderHidden());
        QCOMPARE(liste.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Bezeichnung"));

        liste.setCurrentIndex(1);
        QCOMPARE(liste.currentText(), QStringLiteral("vierteljährlich"));
        // gewaehlteSpalte reads any column of the selected row, hidden or not: row 1, column 2
        // gives "3".
        QCOMPARE(liste.gewaehlteSpalte(2), QStringLiteral("3"));   // hidden, but readable
        QCOMPARE(liste.wert(), QStringLiteral("5"));

        // leeren removes the entries but keeps the declared columns.
        liste.leeren();
        QCOMPARE(liste.count(), 0);
        QCOMPARE(liste.spalten().size(), 3);   // the columns stay declared
    }

    void schluesselListeEinspaltig()
    {
        // Without declared columns the one column is shown and is the value.
        SchluesselListe liste;
        // Without spaltenSetzen each entry is one field, used both as the shown text and as the
        // key, and the heading stays hidden.
        liste.eintraegeHinzufuegen({QStringLiteral("34117"), QStringLiteral("34119")});
        liste.setCurrentIndex(1);
        QCOMPARE(liste.currentText(), QStringLiteral("34119"));
        QCOMPARE(liste.wert(), QStringLiteral("34119"));
        QVERIFY(liste.baumansicht()->isHeaderHidden());
    }

    void schluesselListeOeffnetSichInSpaltenbreite()
    {
        SchluesselListe liste;
        anredenliste(liste);
        // The closed list is made 60 pixels wide, narrower than its columns.
        liste.resize(60, liste.sizeHint().height());
        liste.show();
        liste.showPopup();
        QTRY_VERIFY(liste.view()->isVisible());
        // The popup is expected to be at least as wide as the declared columns, 23 + 100 = 123
        // pixels, not 60. The failure message reports the actual width.
        QVERIFY2(liste.view()->width() >= 123, qPrintable(QString::number(liste.view()->width())));
        // When ROLLBOOK_BILDER names a folder, a picture of the open popup is saved there.
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(liste.view()->window()->grab().save(QDir(ordner).filePath(QStringLiteral("SchluesselListe.png"))));
        // The popup is closed before the list is destroyed.
        liste.hidePopup();
    }

    void funktionslisteZeigtBitteWaehlen_data()
    {
        QTest::addColumn<QStringList>("eintraege");
        QTest::addColumn<int>("gezeigt");
        // Each row gives the entries and the index expected to be shown after filling: the
        // position of BitteWaehlen. The third row uses a different text, and entry 0 is expected.
        QTest::newRow("an erster Stelle") << QStringList{BitteWaehlen, "Hinzufügen", "Bearbeiten", "Löschen"} << 0;
        QTest::newRow("an zweiter Stelle") << QStringList{"Hinzufügen", BitteWaehlen, "Bearbeiten", "Löschen"} << 1;
        QTest::newRow("ohne Punkte") << QStringList{"Bitte wählen", "Hinzufügen", "Bearbeiten"} << 0;
    }
    void funktionslisteZeigtBitteWaehlen()
    {
        QFETCH(QStringList, eintraege);
        QFETCH(int, gezeigt);
        QComboBox cmbFunktion;
        // The list starts editable and holds an old entry, to show that filling replaces the items
        // and turns editing off.
        cmbFunktion.setEditable(true);
        cmbFunktion.addItem(QStringLiteral("alt"));
        FunktionslisteFuellen(&cmbFunktion, eintraege);
        QVERIFY(!cmbFunktion.isEditable());
        QCOMPARE(cmbFunktion.count(), eintraege.size());
        QCOMPARE(cmbFunktion.currentIndex(), gezeigt);
        // GewaehlteFunktion answers empty while the prompt entry is shown.
        QCOMPARE(GewaehlteFunktion(&cmbFunktion), QString());

        cmbFunktion.setCurrentText(QStringLiteral("Bearbeiten"));
        QCOMPARE(GewaehlteFunktion(&cmbFunktion), QStringLiteral("Bearbeiten"));
        // Filling again resets the selection to the prompt.
        FunktionslisteFuellen(&cmbFunktion, eintraege);   // a second Aufruf refills
        QCOMPARE(cmbFunktion.currentIndex(), gezeigt);
    }

    void spalteSortierenWechseltDieReihenfolge()
    {
        QTreeWidget liste;
        liste.setColumnCount(2);
        for (const auto &[name, ort] : {std::pair{"Becker", "Kassel"}, {"Ahrens", "Vellmar"}, {"Zander", "Baunatal"}})
            new QTreeWidgetItem(&liste, {QString::fromUtf8(name), QString::fromUtf8(ort)});
        const auto spalte0 = [&liste] {
            QStringList s;
            for (int i = 0; i < liste.topLevelItemCount(); ++i)
                s << liste.topLevelItem(i)->text(0);
            return s;
        };

        // The first call on a column sorts ascending; a second call on the same column sorts
        // descending.
        SpalteSortieren(&liste, 0);
        QCOMPARE(spalte0(), (QStringList{"Ahrens", "Becker", "Zander"}));
        SpalteSortieren(&liste, 0);
        QCOMPARE(spalte0(), (QStringList{"Zander", "Becker", "Ahrens"}));
        QCOMPARE(liste.header()->sortIndicatorOrder(), Qt::DescendingOrder);
        // Sorting by place gives Baunatal, Kassel, Vellmar, so column 0 reads Zander, Becker,
        // Ahrens.
        SpalteSortieren(&liste, 1);   // another column starts ascending
        QCOMPARE(spalte0(), (QStringList{"Zander", "Becker", "Ahrens"}));   // Baunatal, Kassel, Vellmar
        SpalteSortieren(&liste, 1);
        QCOMPARE(spalte0(), (QStringList{"Ahrens", "Becker", "Zander"}));
    }

    void klickAufUeberschriftSortiert()
    {
        // The heading flips its own indicator on a click; the order must
        // still alternate ascending, descending.
        QTableWidget tabelle(3, 1);
        const QStringList namen{"Becker", "Ahrens", "Zander"};
        for (int i = 0; i < 3; ++i)
            tabelle.setItem(i, 0, new QTableWidgetItem(namen[i]));
        // Connects clicks on the column headings to sorting.
        SortierenBeiKlick(&tabelle);
        tabelle.resize(300, 200);
        tabelle.show();
        // Waits until the table is exposed, so the mouse clicks reach the heading.
        QVERIFY(QTest::qWaitForWindowExposed(&tabelle));
        QHeaderView *kopf = tabelle.horizontalHeader();
        // The centre of section 0, in the heading viewport's coordinates.
        const QPoint mitte(kopf->sectionViewportPosition(0) + kopf->sectionSize(0) / 2, kopf->height() / 2);

        // Three clicks must give ascending, descending and ascending order again, as the first row
        // shows after each click.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(tabelle.item(0, 0)->text(), QStringLiteral("Ahrens"));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(tabelle.item(0, 0)->text(), QStringLiteral("Zander"));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(tabelle.item(0, 0)->text(), QStringLiteral("Ahrens"));
    }
};

QTEST_MAIN(TstSteuerelemente)
#include "tst_steuerelemente.moc"
