// The member window driven through its widgets on the demo data: creating,
// changing and the refusals of a save, the life cycle, the filter options,
// the Enter searches and the search list, the required fields, and what the
// fields show and keep.
#include "Bedienung.h"
#include "Einzugslauf.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "Mitgliedersuche.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmMitglieder.h"
#include "frmSuchen.h"
#include "tswDTAOpt.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

const QString Gespeichert = QStringLiteral("Mitgliederstamm geändert / erfasst!");
const QString NichtGefunden = QStringLiteral("Datensatz wurde nicht gefunden!\n"
                                             "Grund: Die ausgesuchte Filtereinstellung verbietet das!");

QVariantMap mitglied(qint64 nummer)
{
    return dbZeile(QStringLiteral("SELECT * FROM Mitgliederstamm WHERE MitgliederID = :prmID"),
                   {{QStringLiteral("prmID"), nummer}});
}

qint64 anzahlMitglieder() { return dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm")); }

QString heute() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

} // namespace

class TstFrmMitglieder : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    frmMitglieder *m_fenster = nullptr;

    void oeffnen(const QString &modus)
    {
        m_fenster = frmMitglieder::Aufruf(modus);
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    void option(int i) { element<QRadioButton>(QStringLiteral("optAuswahl(%1)").arg(i))->click(); }
    // Enter in a search box, after the text was typed.
    void enter(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Shows the member with that number through the number search.
    void zeige(qint64 nummer)
    {
        klick(QStringLiteral("cmdSearch"));
        enter(txt(0), QString::number(nummer));
        QCOMPARE(txt(0)->text(), QString::number(nummer));
    }
    QStringList markierte(const QColor &farbe) const
    {
        QStringList namen;
        for (QWidget *w : m_fenster->findChildren<QWidget *>())
            if (Hintergrund(w) == farbe && !w->objectName().startsWith(QLatin1String("lbl")))
                namen << w->objectName();
        namen.sort();
        return namen;
    }
    // Fills every field a new member needs, bank collection ticked.
    void neuesMitglied(const QString &nummer)
    {
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("2"));
        setzen(QStringLiteral("cmbAnrede"), QStringLiteral("2"));
        tippen(txt(0), nummer);
        tippen(txt(2), QStringLiteral("Ayşe"));
        tippen(txt(1), QStringLiteral("Öztürk"));
        tippen(txt(3), QStringLiteral("Königstor 10"));
        tippen(txt(5), QStringLiteral("DE"));
        setzen(QStringLiteral("cmbPLZ"), QStringLiteral("34117"));
        txt(10)->setText(QStringLiteral("03.05.1980"));
        txt(11)->setText(QStringLiteral("01.01.2026"));
        txt(12)->setText(QStringLiteral("01.02.2026"));
        txt(20)->setText(QStringLiteral("01.06.2026"));
        emit txt(20)->editingFinished();
        tippen(txt(13), QStringLiteral("12,5"));
        tippen(txt(15), QStringLiteral("4692535322"));
        auto *blz = element<SchluesselListe>(QStringLiteral("cmbBlz"));
        const int bank = blz->findeWert(QStringLiteral("52050353 "));
        QVERIFY(bank >= 0);
        blz->setCurrentIndex(bank);
        emit blz->activated(bank);
        setzen(QStringLiteral("cmbEinzug"), QStringLiteral("1"));
        setzen(QStringLiteral("cmbBerufe"), QStringLiteral("1"));
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        QVERIFY(fensterSchliessen(frmMitglieder::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // A new member: the refusal for "Alle Anzeigen", the texts derived on
    // leaving boxes, the stored row, the window standing on it afterwards,
    // and a second member with the same number refused.
    void erstellen()
    {
        oeffnen(QStringLiteral("Erstellen"));
        QCOMPARE(txt(9)->text(), QStringLiteral("http://"));
        QVERIFY(element(QStringLiteral("cmdNav(0)"))->isHidden());
        const qint64 vorher = anzahlMitglieder();
        neuesMitglied(QStringLiteral("4711"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtZweck(0)"))->text(), QStringLiteral("Mitglieds-Nr: 4711"));
        QCOMPARE(txt(27)->text(), QStringLiteral("K4711"));
        QCOMPARE(txt(17)->text(), QStringLiteral("Sehr geehrte Frau Öztürk"));
        QCOMPARE(txt(14)->text(), QStringLiteral("Öztürk Ayşe"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtZweck(1)"))->text(), QStringLiteral("Beitrag bis: 01.06.2026"));
        QCOMPARE(txt(28)->text(), QStringLiteral("HELADEF1KAS"));
        QCOMPARE(txt(30)->text(), QStringLiteral("Kasseler Sparkasse"));

        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("*"));
        funktion(QStringLiteral("Erstellen"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Sie müssen ein Personalname auswählen, bevor Sie speichern können!"));
        QCOMPARE(anzahlMitglieder(), vorher);

        // Choosing the staff member reads the members; the typed fields stay.
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("2"));
        QCOMPARE(txt(1)->text(), QStringLiteral("Öztürk"));
        funktion(QStringLiteral("Erstellen"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        const QVariantMap neu = mitglied(4711);
        QCOMPARE(neu.value(QStringLiteral("Verarbeitungsstatus")).toInt(), 10);
        QCOMPARE(neu.value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2026, 2, 1));
        QVERIFY(neu.value(QStringLiteral("Austrittsdatum")).isNull());
        QCOMPARE(neu.value(QStringLiteral("PersonalID")).toInt(), 2);
        QCOMPARE(neu.value(QStringLiteral("Internet")).toString(), QString());
        QCOMPARE(neu.value(QStringLiteral("Bankname")).toString(), QStringLiteral("Kasseler Sparkasse"));

        // The window now shows the stored member for changing; pressing the
        // run button again stores nothing.
        QCOMPARE(m_fenster->modus(), QStringLiteral("Bearbeiten"));
        QCOMPARE(txt(0)->text(), QStringLiteral("4711"));
        QCOMPARE(txt(16)->text(), QStringLiteral("Erfasst"));
        QVERIFY(!element(QStringLiteral("cmdAusfuehren"))->isEnabled());
        QCOMPARE(anzahlMitglieder(), vorher + 1);

        frmMitglieder::Aufruf(QStringLiteral("Erstellen"));
        neuesMitglied(QStringLiteral("4711"));
        funktion(QStringLiteral("Erstellen"));
        ausfuehren();
        QVERIFY(m_dialoge->letzterText().startsWith(
            QStringLiteral("Ein Mitglied mit dieser Nummer befindet sich bereits in der Datenbank.\n")));
        QCOMPARE(anzahlMitglieder(), vorher + 1);
        QCOMPARE(mitglied(4711).value(QStringLiteral("Name")).toString(), QStringLiteral("Öztürk"));
    }

    // Changing a member, a box of the wrong type, and a save on a row the
    // window does not show.
    void bearbeiten()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeige(1002);
        tippen(txt(3), QStringLiteral("Neue Straße 1"));
        txt(18)->setText(QStringLiteral("31.12.2030"));
        // A picture chosen for the member is kept with it.
        const QString bild = m_umgebung->ordner() + QStringLiteral("/bild.png");
        QImage(40, 50, QImage::Format_RGB32).save(bild);
        m_dialoge->eingaben.enqueue(bild);
        klick(QStringLiteral("cmdBildLaden"));
        QVERIFY(!element<QLabel>(QStringLiteral("Pic"))->pixmap().isNull());
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        QVariantMap z = mitglied(1002);
        QCOMPARE(z.value(QStringLiteral("Strasse")).toString(), QStringLiteral("Neue Straße 1"));
        QCOMPARE(z.value(QStringLiteral("Austrittsdatum")).toDate(), QDate(2030, 12, 31));
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QCOMPARE(z.value(QStringLiteral("LogoDatei")).toString(), bild);

        txt(10)->setText(QStringLiteral("31.02.1980"));
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Sie haben Daten in ein Feld eingetragen, die nicht zulässig "
                                                          "sind.\nWiederholen Sie Ihre Eingabe!!"));
        QCOMPARE(mitglied(1002), z);

        // "Suchen" empties the search boxes and leaves no member shown.
        klick(QStringLiteral("cmdSearch"));
        tippen(txt(3), QStringLiteral("Überschrieben"));
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungKeinDatensatzAngezeigt);
        QCOMPARE(mitglied(1002), z);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE Strasse = 'Überschrieben'")), 0);
    }

    void sucheVerlassen_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::newRow("Blättern") << "Blättern";
        QTest::newRow("Option") << "Option";
        QTest::newRow("Personal") << "Personal";
    }
    // Leaving "Suchen" by paging, a filter option or a staff entry locks the
    // number box again with the shown member's number, and "Bearbeiten"
    // saves that member by its key whatever the number box holds; another
    // member's row is never overwritten.
    void sucheVerlassen()
    {
        QFETCH(QString, wie);
        const QVariantMap andererVorher = mitglied(1004);
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeige(1002);
        klick(QStringLiteral("cmdSearch"));
        QVERIFY(!txt(0)->isReadOnly());
        if (wie == QStringLiteral("Blättern"))
            nav(2);
        else if (wie == QLatin1String("Option"))
            option(3);
        else
            setzen(QStringLiteral("cmbPersonal"), QStringLiteral("*"));

        const qint64 gezeigt = txt(0)->text().toLongLong();
        QVERIFY(gezeigt > 0);
        QCOMPARE(txt(1)->text(), mitglied(gezeigt).value(QStringLiteral("Name")).toString());
        QVERIFY(txt(0)->isReadOnly());
        QVERIFY(!element(QStringLiteral("lblSeachText"))->isVisible());
        QVERIFY(!Hintergrund(txt(1)).isValid());
        tippen(txt(0), QStringLiteral("1004"));
        QCOMPARE(txt(0)->text(), QString::number(gezeigt));

        // Even a number put into the box does not choose the row.
        txt(0)->setText(QStringLiteral("1004"));
        tippen(txt(6), QStringLiteral("0561 999"));
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        QCOMPARE(mitglied(gezeigt).value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 999"));
        QCOMPARE(mitglied(1004), andererVorher);
        QCOMPARE(txt(0)->text(), QString::number(gezeigt));
    }

    void funktionGezeigtes_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<int>("nachher");   // state of the member shown afterwards
        QTest::newRow("Anschreiben") << "Anschreiben" << 20;
        QTest::newRow("Kündigung") << "Kündigung" << 200;
        QTest::newRow("Stornieren") << "Stornieren" << 150;
    }
    // The life-cycle functions act on the member shown, not on the number
    // the box holds; while creating, with no member shown, on none.
    void funktionGezeigtes()
    {
        QFETCH(QString, funktion);
        QFETCH(int, nachher);
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = 10, Austrittsdatum = NULL "
                                 "WHERE MitgliederID IN (1003, 1005)"));
        const QVariantMap andererVorher = mitglied(1005);
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeige(1003);
        txt(0)->setText(QStringLiteral("1005"));
        txt(18)->setText(QStringLiteral("30.06.2027"));
        element<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->setPlainText(QStringLiteral("Umzug"));
        m_dialoge->antworten.enqueue(true);
        this->funktion(funktion);
        ausfuehren();
        QCOMPARE(mitglied(1003).value(QStringLiteral("Verarbeitungsstatus")).toInt(), nachher);
        QCOMPARE(mitglied(1005), andererVorher);

        // A new member's form shows no stored member: a typed number of an
        // existing one is not acted on.
        frmMitglieder::Aufruf(QStringLiteral("Erstellen"));
        tippen(txt(0), QStringLiteral("1005"));
        txt(18)->setText(QStringLiteral("30.06.2027"));
        element<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->setPlainText(QStringLiteral("Umzug"));
        m_dialoge->antworten.enqueue(true);
        this->funktion(funktion == QLatin1String("Stornieren") ? QStringLiteral("Anschreiben") : funktion);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungKeinDatensatzAngezeigt);
        QCOMPARE(mitglied(1005), andererVorher);
    }

    // After an Enter search while changing, "NEU" opens the number box for
    // the new member's number.
    void neuNachEingabesuche()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        zeige(1002);
        QVERIFY(!txt(0)->isEnabled());
        frmMitglieder::Aufruf(QStringLiteral("Erstellen"));
        QVERIFY(txt(0)->isEnabled());
        QVERIFY(!txt(0)->isReadOnly());
        tippen(txt(0), QStringLiteral("4712"));
        QCOMPARE(txt(0)->text(), QStringLiteral("4712"));
        QCOMPARE(element<QLineEdit>(QStringLiteral("txtZweck(0)"))->text(), QStringLiteral("Mitglieds-Nr: 4712"));
    }

    // Showing a member chooses its staff member in "Personal" without
    // reading the members again: the set of "Alle Anzeigen" stays, and the
    // member can be saved without choosing the staff member first.
    void personalDesMitglieds()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("*"));
        const QString titel = m_fenster->windowTitle();
        auto *personal = element<QComboBox>(QStringLiteral("cmbPersonal"));
        zeige(1004);
        QCOMPARE(personal->currentText(), QStringLiteral("Schäfer"));
        QCOMPARE(txt(1)->text(), QStringLiteral("Fischer"));
        nav(2);
        QCOMPARE(txt(0)->text(), QStringLiteral("1005"));
        QCOMPARE(personal->currentText(), QStringLiteral("Becker"));
        QCOMPARE(m_fenster->windowTitle(), titel);

        tippen(txt(6), QStringLiteral("0561 4711"));
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        QCOMPARE(mitglied(1005).value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 4711"));
        QCOMPARE(mitglied(1005).value(QStringLiteral("PersonalID")).toInt(), 1);
        // Read again after the save: still every staff member's members.
        QCOMPARE(m_fenster->windowTitle(), titel);
        QCOMPARE(txt(0)->text(), QStringLiteral("1005"));
        nav(1);
        QCOMPARE(txt(0)->text(), QStringLiteral("1004"));

        // A new member's form goes back to the entry chosen.
        frmMitglieder::Aufruf(QStringLiteral("Erstellen"));
        QCOMPARE(element<SchluesselListe>(QStringLiteral("cmbPersonal"))->wert(), QStringLiteral("*"));
    }

    // "Information senden" is on the page, clear of its neighbours, and is
    // stored and read by "Infoschreiben".
    void informationSenden()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        zeige(1002);
        QVERIFY(mitglied(1002).value(QStringLiteral("InformationJN")).toBool());
        element<QTabWidget>(QStringLiteral("SSTab"))->setCurrentIndex(1);
        auto *info = element<QCheckBox>(QStringLiteral("chkInfoSchreiben"));
        QVERIFY(info->isVisible());
        QVERIFY(info->isChecked());
        QVERIFY(txt(23)->isEnabled());
        for (QWidget *w : info->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != info && w->isVisible())
                QVERIFY2(!w->geometry().intersects(info->geometry()), qPrintable(w->objectName()));

        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(!info->isChecked());
        QVERIFY(!txt(23)->isEnabled());
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        QVERIFY(!mitglied(1002).value(QStringLiteral("InformationJN")).toBool());
        funktion(QStringLiteral("Infoschreiben"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Dieses Mitglied wünscht kein Infoschreiben!"));

        QTest::mouseClick(info, Qt::LeftButton);
        QVERIFY(txt(23)->isEnabled());
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QVERIFY(mitglied(1002).value(QStringLiteral("InformationJN")).toBool());
        funktion(QStringLiteral("Infoschreiben"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Fehler beim Drucken des Infoschreiben"));
    }

    void sepaType_data()
    {
        QTest::addColumn<QVariant>("gespeichert");
        QTest::addColumn<int>("eintrag");        // -1: no choice
        QTest::addColumn<QString>("danach");     // stored by the next save
        QTest::newRow("RCUR") << QVariant(QStringLiteral("RCUR")) << 1 << "RCUR";
        QTest::newRow("leer") << QVariant(QStringLiteral("")) << -1 << "FRST";
        QTest::newRow("NULL") << QVariant() << -1 << "FRST";
        QTest::newRow("unbekannt") << QVariant(QStringLiteral("XYZ")) << -1 << "FRST";
    }
    // A stored sequence type chooses its entry; an empty or unknown one
    // none, not the type of the member shown before.
    void sepaType()
    {
        QFETCH(QVariant, gespeichert);
        QFETCH(int, eintrag);
        QFETCH(QString, danach);
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET SepaType = 'FNAL' WHERE MitgliederID = 1001"));
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET SepaType = :prmTyp WHERE MitgliederID = 1002"),
                  {{QStringLiteral("prmTyp"), gespeichert}});
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeige(1001);
        auto *typ = element<QComboBox>(QStringLiteral("cmbSeqType"));
        QCOMPARE(typ->currentIndex(), 3);
        nav(2);
        QCOMPARE(txt(0)->text(), QStringLiteral("1002"));
        QCOMPARE(typ->currentIndex(), eintrag);
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        QCOMPARE(mitglied(1002).value(QStringLiteral("SepaType")).toString(), danach);
    }

    // A collection run advances the member the window shows. Saving the
    // fields as shown would put the old due date back and let the next run
    // collect again, so the save is refused: the run's due date stays and the
    // window keeps what the user typed. Shown anew, the member saves with the
    // run's due date.
    void laufZwischendurch()
    {
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-01-31', EinzugsID = 2, "
                                 "Mitgliedsbetrag = 100000, ErstAbbuchungJN = 1, AbbuchungJN = 0, SepaType = 'RCUR', "
                                 "Austrittsdatum = NULL, Verarbeitungsstatus = 20 WHERE MitgliederID IN (1001, 1002)"));
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        zeige(1002);
        QCOMPARE(txt(20)->text(), QStringLiteral("31.01.2030"));
        tippen(txt(6), QStringLiteral("0561 4711"));

        // Another workstation collects January 2030 meanwhile (a DTAUS file
        // holds two payments at least).
        Einzugsauswahl auswahl;
        auswahl.firmenId = 1;
        auswahl.jahr = QStringLiteral("2030");
        auswahl.monat = QStringLiteral("1");
        auswahl.einzugsId = 2;
        tswDTAOpt o;
        o.Datenquelle = QStringLiteral("qryBasisLS");
        o.NameAbsender = QStringLiteral("Gewerkschaft Nordhessen");
        o.BankNameAbsender = QStringLiteral("Kasseler Sparkasse");
        o.BlzAbsender = QStringLiteral("52050353");
        o.KontoAbsender = QStringLiteral("1000484531");
        o.DiskDatum = QDate::currentDate();
        o.AusfDatum = QDate::currentDate().addDays(3);
        o.DiskKennz = QStringLiteral("L");
        o.Laufwerk = m_umgebung->ordner() + QStringLiteral("/lauf");
        QVERIFY(QDir().mkpath(o.Laufwerk));
        const Einzugslauf::Ergebnis lauf = Einzugslauf::DtausUebergabe(auswahl, QList<qint64>{1001, 1002}, o);
        QVERIFY2(lauf.erfolgreich, qPrintable(m_dialoge->letzterText()));
        QCOMPARE(lauf.gebucht, (QList<qint64>{1001, 1002}));
        const QVariantMap nachLauf = mitglied(1002);
        QCOMPARE(nachLauf.value(QStringLiteral("NaechsteFaelligkeit")).toDate(), QDate(2030, 4, 30));

        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungSatzGeaendert);
        QCOMPARE(mitglied(1002), nachLauf);
        QCOMPARE(txt(6)->text(), QStringLiteral("0561 4711"));
        QCOMPARE(txt(20)->text(), QStringLiteral("31.01.2030"));
        // Pressed again, the save still refuses: the fields are still the old ones.
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungSatzGeaendert);
        QCOMPARE(mitglied(1002), nachLauf);

        zeige(1002);
        QCOMPARE(txt(20)->text(), QStringLiteral("30.04.2030"));
        tippen(txt(6), QStringLiteral("0561 4711"));
        funktion(QStringLiteral("Bearbeiten"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), Gespeichert);
        const QVariantMap gespeichert = mitglied(1002);
        QCOMPARE(gespeichert.value(QStringLiteral("Telefon")).toString(), QStringLiteral("0561 4711"));
        for (const char *spalte : {"NaechsteFaelligkeit", "Einzugsdatum", "Verw2", "ErstAbbuchungJN", "SepaType"})
            QCOMPARE(gespeichert.value(QLatin1String(spalte)), nachLauf.value(QLatin1String(spalte)));
    }

    void lebenszyklus_data()
    {
        QTest::addColumn<int>("vorher");
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<QString>("beendetAm");
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<int>("nachher");
        QTest::addColumn<QString>("austritt");    // expected exit date, "" for none
        QTest::addColumn<QString>("meldung");     // the last message

        const QString gedruckt = QStringLiteral("Fehler beim Drucken des Anschreiben");
        QTest::newRow("Anschreiben aus 10") << 10 << "Anschreiben" << "" << "" << true << 20 << "" << gedruckt;
        QTest::newRow("Anschreiben aus 30 bleibt") << 30 << "Anschreiben" << "" << "" << true << 30 << "" << gedruckt;
        QTest::newRow("Einzug ungedruckt bleibt")
            << 10 << "Einzugsermächtigung" << "" << "" << true << 10 << ""
            << "Fehler beim Drucken der Einzugsermächtigung";
        QTest::newRow("Kündigung") << 30 << "Kündigung" << "30.06.2027" << "Umzug" << true << 200 << "30.06.2027"
                                   << "Fehler beim Drucken des Kündigungsschreiben";
        QTest::newRow("Kündigung verneint") << 30 << "Kündigung" << "30.06.2027" << "Umzug" << false << 30 << ""
                                            << "Das Mitglied hat die Teilnahme gekündigt?";
        QTest::newRow("Kündigung ohne Datum") << 30 << "Kündigung" << "" << "Umzug" << true << 30 << ""
                                              << "Sie haben 1 Feld(er) nicht mit Daten gefüllt.\n"
                                                 "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung "
                                                 "fortgeführt werden kann.";
        QTest::newRow("Storno aus 200") << 200 << "Stornieren" << "" << "Doppelt erfasst" << true << 150 << heute()
                                        << "Stornierung erfolgreich durchgeführt!";
        QTest::newRow("Storno ohne Bemerkung") << 200 << "Stornieren" << "" << "" << true << 200 << "" << "Sie haben 1 Feld(er) nicht mit Daten gefüllt.\n"
                                                 "Bitte tragen Sie dort Wert(e) ein, damit die Verarbeitung "
                                                 "fortgeführt werden kann.";
    }
    // Each function on a member in a given state: the state, exit date and
    // remarks stored afterwards, and what the window said.
    void lebenszyklus()
    {
        QFETCH(int, vorher);
        QFETCH(QString, funktion);
        QFETCH(QString, beendetAm);
        QFETCH(QString, bemerkung);
        QFETCH(bool, antwort);
        QFETCH(int, nachher);
        QFETCH(QString, austritt);
        QFETCH(QString, meldung);
        constexpr qint64 Nummer = 1003;
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = :prmS, Austrittsdatum = NULL, "
                                 "Bemerkungen = '' WHERE MitgliederID = :prmID"),
               {{QStringLiteral("prmS"), vorher}, {QStringLiteral("prmID"), Nummer}});
        QCOMPARE(mitglied(Nummer).value(QStringLiteral("Verarbeitungsstatus")).toInt(), vorher);

        oeffnen(QStringLiteral("Bearbeiten"));
        option(3);
        zeige(Nummer);
        txt(18)->setText(beendetAm);
        element<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->setPlainText(bemerkung);
        m_dialoge->antworten.enqueue(antwort);
        this->funktion(funktion);
        ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), meldung);
        const QVariantMap z = mitglied(Nummer);
        QCOMPARE(z.value(QStringLiteral("Verarbeitungsstatus")).toInt(), nachher);
        QCOMPARE(z.value(QStringLiteral("Austrittsdatum")).toDate().toString(QStringLiteral("dd.MM.yyyy")), austritt);
        if (nachher != vorher && funktion != QLatin1String("Anschreiben"))
            QCOMPARE(z.value(QStringLiteral("Bemerkungen")).toString(), bemerkung);
        if (meldung.startsWith(QLatin1String("Sie haben")))   // the tab of the missing field is shown
            QVERIFY(element<QTabWidget>(QStringLiteral("SSTab"))->currentWidget()->isAncestorOf(
                beendetAm.isEmpty() && funktion == QStringLiteral("Kündigung")
                    ? static_cast<QWidget *>(txt(18))
                    : element(QStringLiteral("txtBemerkung"))));
    }

    // Each option reads its states; the caption gives the count. After
    // "Stornieren" the member moves from "Gekündigte" to "Stornierte".
    void auswahl()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        const auto zahl = [](int von, int bis) {
            return dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm m JOIN PersonalstammExtern p "
                                         "ON p.PersonalID = m.PersonalID WHERE p.FirmenID = 1 AND "
                                         "m.Verarbeitungsstatus BETWEEN :prmV AND :prmB"),
                          {{QStringLiteral("prmV"), von}, {QStringLiteral("prmB"), bis}});
        };
        const QList<std::pair<int, int>> bereiche{{10, 30}, {150, 150}, {200, 200}, {10, 200}};
        for (int i = 0; i < 4; ++i) {
            option(i);
            const qint64 n = zahl(bereiche[i].first, bereiche[i].second);
            QVERIFY(n > 0);
            QCOMPARE(m_fenster->windowTitle(),
                     QStringLiteral("Mitgliederstamm [Anzahl der gelieferten Datensätze = %1]").arg(n));
        }
        option(2);
        zeige(1036);
        element<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->setPlainText(QStringLiteral("Storno"));
        m_dialoge->antworten.enqueue(true);
        funktion(QStringLiteral("Stornieren"));
        ausfuehren();
        option(2);
        enter(txt(0), QStringLiteral("1036"));
        QCOMPARE(m_dialoge->letzterText(), NichtGefunden);
        option(1);
        zeige(1036);
        option(3);
        zeige(1036);
    }

    void suchen_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("vorname");   // typed first, for the name box
        QTest::addColumn<qint64>("gefunden");   // 0: not found

        QTest::newRow("Nummer") << 0 << "1005" << "" << qint64(1005);
        QTest::newRow("Name enthält, Groß/klein") << 1 << "ÜLLER" << "" << qint64(1001);
        QTest::newRow("Vorname allein") << 2 << "jürg" << "" << qint64(1006);
        QTest::newRow("Name vor Vorname") << 1 << "Schmidt" << "Stefan" << qint64(1002);
        QTest::newRow("Strasse") << 3 << "Kohlenstr" << "" << qint64(1005);
        QTest::newRow("Nummer keine Zahl") << 0 << "10a5" << "" << qint64(0);
        QTest::newRow("Apostroph") << 1 << "O'Brien" << "" << qint64(0);
        QTest::newRow("Prozent") << 1 << "%" << "" << qint64(0);
        QTest::newRow("Unterstrich") << 1 << "M_ller" << "" << qint64(0);
        QTest::newRow("Stern") << 3 << "*" << "" << qint64(0);
    }
    // The Enter searches: the member found, or the not-found message with
    // the search boxes left empty.
    void suchen()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, vorname);
        QFETCH(qint64, gefunden);
        oeffnen(QStringLiteral("Bearbeiten"));
        klick(QStringLiteral("cmdSearch"));
        QVERIFY(!element(QStringLiteral("cmdSearch"))->isEnabled());
        QVERIFY(element(QStringLiteral("lblSeachText"))->isVisible());
        QCOMPARE(Hintergrund(txt(1)), QColor(225, 225, 150));
        // Enter in an empty box does nothing.
        QTest::keyClick(txt(box), Qt::Key_Return);
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QVERIFY(!element(QStringLiteral("cmdSearch"))->isEnabled());

        txt(2)->setText(vorname);
        enter(txt(box), text);
        QVERIFY(!txt(0)->isEnabled());
        QVERIFY(element(QStringLiteral("cmdSearch"))->isEnabled());
        if (gefunden) {
            QVERIFY(m_dialoge->meldungen.isEmpty());
            QCOMPARE(txt(0)->text(), QString::number(gefunden));
        } else {
            QCOMPARE(m_dialoge->letzterText(), NichtGefunden);
            QCOMPARE(txt(0)->text(), box == 0 ? text : QString());
        }
    }

    // The search list: choosing a member of another staff member while the
    // staff list shows "Alle Anzeigen" turns the staff list to that name.
    void listensuche()
    {
        oeffnen(QStringLiteral("Bearbeiten"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("*"));
        QTimer::singleShot(0, this, [] {
            auto *liste = qobject_cast<frmSuchen *>(QApplication::activeModalWidget());
            QVERIFY(liste);
            auto *ansicht = liste->findChild<QTreeView *>(QStringLiteral("lvRecord"));
            const QModelIndexList treffer = ansicht->model()->match(ansicht->model()->index(0, 0), Qt::DisplayRole,
                                                                    QStringLiteral("1004"), 1, Qt::MatchExactly);
            QCOMPARE(treffer.size(), 1);
            emit ansicht->doubleClicked(treffer.first());
        });
        klick(QStringLiteral("cmdListensuche"));
        QCOMPARE(Mitgliedersuche::Suchergebnis, QStringLiteral("1004;Schäfer"));
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbPersonal"))->currentText(), QStringLiteral("Schäfer"));
        QCOMPARE(txt(0)->text(), QStringLiteral("1004"));
        QCOMPARE(txt(1)->text(), QStringLiteral("Fischer"));
    }

    void pflichtfelder_data()
    {
        QTest::addColumn<QString>("funktion");
        QTest::addColumn<bool>("bankeinzug");
        QTest::addColumn<QStringList>("felder");
        const QStringList grund{"cmbAnrede", "cmbORT", "cmbPLZ", "txt(1)", "txt(11)", "txt(12)", "txt(13)",
                                "txt(20)", "txt(3)"};
        const QStringList bank{"cmbBlz", "cmbEinzug", "txt(14)", "txt(15)", "txtZweck(0)", "txtZweck(1)"};
        QTest::newRow("Erstellen mit Bankeinzug")
            << "Erstellen" << true << grund + bank + QStringList{"cmbBerufe", "txt(10)", "txt(5)"};
        QTest::newRow("Erstellen ohne Bankeinzug")
            << "Erstellen" << false << grund + QStringList{"cmbBerufe", "txt(10)", "txt(5)"};
        // Marking covers the organisation and staff lists too.
        const QStringList listen{"cmbFirma", "cmbPersonal"};
        QTest::newRow("Zeige mit Bankeinzug")
            << "Zeige Pflichtfelder" << true << grund + bank + listen + QStringList{"txt(5)"};
        QTest::newRow("Zeige ohne Bankeinzug")
            << "Zeige Pflichtfelder" << false << grund + listen + QStringList{"cmbEinzug"};
    }
    // The fields an empty form marks, with "Bankeinzug" ticked and not
    // (the organisation and staff lists are filled).
    void pflichtfelder()
    {
        QFETCH(QString, funktion);
        QFETCH(bool, bankeinzug);
        QFETCH(QStringList, felder);
        oeffnen(QStringLiteral("Erstellen"));
        setzen(QStringLiteral("cmbPersonal"), QStringLiteral("1"));
        setzen(QStringLiteral("chkBankEinzugJN"), bankeinzug ? QStringLiteral("1") : QStringLiteral("0"));
        const qint64 vorher = anzahlMitglieder();
        this->funktion(funktion);
        ausfuehren();
        felder.sort();
        QCOMPARE(markierte(funktion == QLatin1String("Erstellen") ? PflichtfeldLeerFarbe : PflichtfeldFarbe), felder);
        QCOMPARE(anzahlMitglieder(), vorher);
    }

    // What the fields show: an empty column empties its field; clearing
    // for a new member takes no data of the member shown before; leaving
    // "Bankeinzug" locks the bank fields and keeps their texts; a fee box
    // that is no number cannot be left.
    void felder()
    {
        dbAendern(QStringLiteral("UPDATE Mitgliederstamm SET Region = NULL, Telefon = NULL, Mitgliedsbetrag = 0, "
                                 "SepaType = 'OOFF' WHERE MitgliederID = 1002"));
        oeffnen(QStringLiteral("Bearbeiten"));
        zeige(1001);
        QVERIFY(!txt(4)->text().isEmpty());
        QVERIFY(!txt(6)->text().isEmpty());
        QVERIFY(!txt(30)->text().isEmpty());
        nav(2);
        QCOMPARE(txt(0)->text(), QStringLiteral("1002"));
        QCOMPARE(txt(4)->text(), QString());
        QCOMPARE(txt(6)->text(), QString());
        QCOMPARE(txt(13)->text(), QStringLiteral("0"));
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbSeqType"))->currentIndex(), 2);

        auto *bankeinzug = element<QCheckBox>(QStringLiteral("chkBankEinzugJN"));
        QVERIFY(bankeinzug->isChecked());
        element<QCheckBox>(QStringLiteral("chkAbbuchungJN"))->setChecked(true);
        bankeinzug->click();
        for (const char *name : {"cmbBlz", "txt(14)", "txt(15)", "txt(22)", "txt(27)", "chkAbbuchungJN", "cmbEinzug",
                                 "txtZweck(0)", "txtZweck(7)"})
            QVERIFY2(!element(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!element<QCheckBox>(QStringLiteral("chkAbbuchungJN"))->isChecked());
        QCOMPARE(txt(15)->text(), mitglied(1002).value(QStringLiteral("Konto")).toString());

        tippen(txt(13), QStringLiteral("zwölf"));
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Nur numerische Werte zugelassen!"));
        QCOMPARE(txt(13)->text(), QString());

        txt(31)->setText(QStringLiteral("Neue Dienststelle"));
        txt(34)->setText(QStringLiteral("01.01.2027"));
        frmMitglieder::Aufruf(QStringLiteral("Erstellen"));
        for (int i : {0, 1, 14, 15, 22, 30, 31, 32, 33, 34})
            QVERIFY2(txt(i)->text().isEmpty(), qPrintable(txt(i)->objectName()));
        QCOMPARE(txt(9)->text(), QStringLiteral("http://"));
        QVERIFY(element<QPlainTextEdit>(QStringLiteral("txtBemerkung"))->toPlainText().isEmpty());
    }

    // Opened to show one member: only that member, nothing can be run.
    void anzeigen()
    {
        m_fenster = frmMitglieder::Aufruf(QStringLiteral("Anzeigen"), 1036, 0, QStringLiteral("Becker"));
        bedienen(m_fenster);
        QCOMPARE(txt(0)->text(), QStringLiteral("1036"));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Mitgliederstamm [Anzahl der gelieferten Datensätze = 1]"));
        for (const char *name : {"cmbFirma", "cmbPersonal", "cmbFunktion", "cmdAusfuehren", "cmdSearch", "cmdListensuche"})
            QVERIFY2(!element(QString::fromLatin1(name))->isEnabled(), name);
        QCOMPARE(element<QComboBox>(QStringLiteral("cmbFunktion"))->currentText(), QStringLiteral("Nur Ansicht ..."));

        // The other modes free the lists again and read every member.
        frmMitglieder::Aufruf(QStringLiteral("Bearbeiten"));
        QVERIFY(element(QStringLiteral("cmbFirma"))->isEnabled());
        QVERIFY(element(QStringLiteral("cmdListensuche"))->isEnabled());
        QVERIFY(m_fenster->windowTitle() != QStringLiteral("Mitgliederstamm [Anzahl der gelieferten Datensätze = 1]"));
    }
};

QTEST_MAIN(TstFrmMitglieder)
#include "tst_frmmitglieder.moc"
