// The address block: postal code and place complete each other.
#include "Adressblock.h"
#include "FormTesthilfe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

// init gives each test a new TestUmgebung, since the completion looks postal codes and places up
// in its reference data.
class TstAdressblock : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    // The postal codes of the reference data: 34117 is the first code of
    // Kassel, 34225 is Baunatal's, and no code 00000 exists.
    void adressblock_data()
    {
        QTest::addColumn<QString>("plzVorher");
        QTest::addColumn<QString>("ortVorher");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("plzNachher");
        QTest::addColumn<QString>("ortNachher");
        // Each row: the codes and place before, which box the user types into, the typed text, and
        // both boxes afterwards.
        QTest::newRow("PLZ setzt den Ort") << "" << "" << "PLZ" << "34117" << "34117" << "Kassel";
        QTest::newRow("PLZ ersetzt einen anderen Ort") << "" << "Baunatal" << "PLZ" << "34117" << "34117" << "Kassel";
        QTest::newRow("unbekannte PLZ leert den Ort") << "" << "Kassel" << "PLZ" << "00000" << "00000" << "";
        QTest::newRow("leere PLZ lässt den Ort") << "" << "Kassel" << "PLZ" << "" << "" << "Kassel";
        // An existing code stays, even though 34225 belongs to Baunatal and Kassel was typed.
        QTest::newRow("Ort bei vorhandener PLZ lässt die PLZ") << "34225" << "" << "Ort" << "Kassel" << "34225" << "Kassel";
        QTest::newRow("Ort bei leerer PLZ setzt die erste PLZ") << "" << "" << "Ort" << "Kassel" << "34117" << "Kassel";
        QTest::newRow("unbekannter Ort lässt die PLZ leer") << "" << "" << "Ort" << "Nirgendwo" << "" << "Nirgendwo";
    }
    void adressblock()
    {
        QFETCH(QString, plzVorher);
        QFETCH(QString, ortVorher);
        QFETCH(QString, box);
        QFETCH(QString, getippt);
        QFETCH(QString, plzNachher);
        QFETCH(QString, ortNachher);

        // Built by hand around Adressblock. weiter exists only to take the focus away from the
        // boxes.
        QWidget fenster;
        auto *layout = new QVBoxLayout(&fenster);
        auto *cmbPLZ = new QComboBox(&fenster);
        auto *cmbORT = new QComboBox(&fenster);
        auto *weiter = new QLineEdit(&fenster);
        layout->addWidget(cmbPLZ);
        layout->addWidget(cmbORT);
        layout->addWidget(weiter);
        // Parented to fenster, so it is deleted with the window; nullptr means no reload button.
        new Adressblock(cmbPLZ, cmbORT, nullptr, &fenster);
        QVERIFY(aktivieren(&fenster));
        // The starting state is set after activation, before any typing.
        cmbPLZ->setEditText(plzVorher);
        cmbORT->setEditText(ortVorher);

        QComboBox *ziel = box == QLatin1String("PLZ") ? cmbPLZ : cmbORT;
        ziel->setFocus();
        // Clearing first makes the typed text the whole content. The completion is triggered by
        // leaving the box, hence the focus move just below.
        ziel->lineEdit()->clear();
        QTest::keyClicks(ziel->lineEdit(), getippt);
        weiter->setFocus();   // leaving the box

        // QTRY_COMPARE waits while events are processed, so an update that arrives late still
        // counts. The place is then checked once.
        QTRY_COMPARE(cmbPLZ->currentText(), plzNachher);
        QCOMPARE(cmbORT->currentText(), ortNachher);
    }

    void adressblockAuswahlUndEinlesen()
    {
        SkriptDialoge dialoge;
        QWidget fenster;
        auto *layout = new QVBoxLayout(&fenster);
        auto *cmbPLZ = new QComboBox(&fenster);
        auto *cmbORT = new QComboBox(&fenster);
        auto *cmdEinlesen = new QPushButton(&fenster);
        layout->addWidget(cmbPLZ);
        layout->addWidget(cmbORT);
        layout->addWidget(cmdEinlesen);
        // Given a button, Adressblock labels it "&Einlesen" and sets its tooltip itself.
        new Adressblock(cmbPLZ, cmbORT, cmdEinlesen, &fenster);
        QCOMPARE(cmdEinlesen->text(), QStringLiteral("&Einlesen"));
        QCOMPARE(cmdEinlesen->toolTip(), QStringLiteral("Liest Postleitzahl und Ort neu ein."));
        fenster.show();

        cmbORT->setEditText(QStringLiteral("Baunatal"));
        // Reloading fills both lists but keeps the place already typed.
        QTest::mouseClick(cmdEinlesen, Qt::LeftButton);
        QVERIFY(cmbPLZ->count() > 0 && cmbORT->count() > 0);
        QCOMPARE(cmbORT->currentText(), QStringLiteral("Baunatal"));

        // Choosing a code from the list fills the place at once.
        const int i = cmbPLZ->findText(QStringLiteral("34117"));
        QVERIFY(i >= 0);
        cmbPLZ->setCurrentIndex(i);
        // activated is emitted by hand, as setCurrentIndex alone does not raise it.
        emit cmbPLZ->activated(i);
        QCOMPARE(cmbORT->currentText(), QStringLiteral("Kassel"));
    }
};

QTEST_MAIN(TstAdressblock)
#include "tst_adressblock.moc"
