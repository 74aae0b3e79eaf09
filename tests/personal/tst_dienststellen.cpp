// The offices window as the user drives it: choose a function, type, run;
// then look at what the database holds.
#include "Bedienung.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "Pflichtfelder.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmDienststellen.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

namespace {

// Returns the office with the given id. loeschen takes an empty map as proof that the row was
// deleted.
QVariantMap dienststelle(int id)
{
    return dbZeile(QStringLiteral("SELECT * FROM Dienststellen WHERE DienststelleID = :id"), {{QStringLiteral("id"), id}});
}

// A snapshot of the offices ordered by id. It includes DatumAenderung, so an unwanted update shows
// up even when no name changed.
const QString Bestand = QStringLiteral("SELECT DienststelleID, Dienststelle, plz, Ort, DatumAenderung FROM Dienststellen "
                                       "ORDER BY DienststelleID");

} // namespace

// Unlike the bank test, this class owns its Bedienung and builds it for each window it opens.
class TstDienststellen : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Built in init and dropped in cleanup after m_b and before the environment. Tests queue
    // answers in antworten and read meldungen.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned: cleanup closes the window through frmDienststellen::offenesFenster().
    frmDienststellen *m_fenster = nullptr;
    // Rebuilt by each oeffnen for the new window. All element lookups go through it, so it must
    // exist before plz() or ort() is called.
    std::unique_ptr<Bedienung> m_b;

    // Opens the offices window and sets up m_b for it before aktivieren.
    void oeffnen()
    {
        m_fenster = frmDienststellen::Aufruf();
        m_b = std::make_unique<Bedienung>(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    QComboBox *plz() const { return m_b->element<QComboBox>(QStringLiteral("cmbPLZ")); }
    QComboBox *ort() const { return m_b->element<QComboBox>(QStringLiteral("cmbORT")); }

private slots:
    void init()
    {
        // Every test function starts from a new TestUmgebung and stops unless it is valid.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // The window is closed first, then the helpers that point at it or at the data.
        QVERIFY(fensterSchliessen(frmDienststellen::offenesFenster()));
        m_b.reset();
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // The first office is shown; its stored town gives way to the town the
    // postal-code table names for its code, unless the table does not know
    // the code.
    void zeigen_data()
    {
        QTest::addColumn<QString>("gespeicherterOrt");
        QTest::addColumn<QString>("gespeichertePlz");
        QTest::addColumn<QString>("gezeigterOrt");
        QTest::newRow("Ort wie in der Tabelle") << "Kassel" << "34117" << "Kassel";
        QTest::newRow("abweichender Ort zeigt den der Tabelle") << "Cassel" << "34117" << "Kassel";
        QTest::newRow("ohne Ort bleibt der Ort leer") << "" << "34117" << "";
        // For a code the postal-code table lacks, the stored town stays on screen.
        QTest::newRow("unbekannte PLZ behält den Ort") << "Irgendwo" << "99999" << "Irgendwo";
    }
    void zeigen()
    {
        QFETCH(QString, gespeicherterOrt);
        QFETCH(QString, gespeichertePlz);
        QFETCH(QString, gezeigterOrt);
        {
            // Office 1 gets the row's town and code before the window opens, so the form loads
            // them. The Datenbank is released at the end of the block.
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(QStringLiteral("UPDATE Dienststellen SET Ort = :ort, plz = :plz WHERE DienststelleID = 1"),
                          {{QStringLiteral("ort"), gespeicherterOrt}, {QStringLiteral("plz"), gespeichertePlz}});
        }
        oeffnen();
        QCOMPARE(m_b->txt(0)->text(), QStringLiteral("1"));
        QCOMPARE(m_b->txt(1)->text(), QStringLiteral("Stadtverwaltung Kassel, Bürgerservice"));
        QCOMPARE(m_b->txt(4)->text(), QStringLiteral("0561 787-1000"));
        QCOMPARE(plz()->currentText(), gespeichertePlz);
        QCOMPARE(ort()->currentText(), gezeigterOrt);
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Dienststellen"));
        QCOMPARE(m_b->element<QComboBox>(QStringLiteral("cmbFunktion"))->currentText(), QStringLiteral("Bitte wählen ..."));
        // The record buttons are on screen, cmdNav(0) among them.
        QVERIFY(m_b->element(QStringLiteral("cmdNav(0)"))->isVisible());
    }

    // Each row chooses a function, changes some boxes and runs it; then the
    // message and the stored row are compared.
    void speichern_data()
    {
        QTest::addColumn<QString>("funktion");
        // Pairs of control name and value, passed to setzen in order.
        QTest::addColumn<QStringList>("eingaben");   // control, value ...
        QTest::addColumn<QString>("meldung");
        // An empty map marks a refused run. A filled map lists only the columns to check, so other
        // columns may have any value.
        QTest::addColumn<QVariantMap>("erwartet");  // empty: nothing may change

        // With no code chosen, the new office takes the code and town of the office shown before,
        // 34117 Kassel. The untouched web box is stored empty, and DatumAenderung stays null for a
        // new row.
        QTest::newRow("hinzufügen übernimmt PLZ und Ort der gezeigten Dienststelle")
            << "Hinzufügen" << QStringList{"txt(1)", "Finanzamt Kassel", "txt(6)", "0561 7208-0"}
            << "Daten erfolgreich angelegt!"
            << QVariantMap{{"Dienststelle", "Finanzamt Kassel"}, {"plz", "34117"}, {"Ort", "Kassel"},
                           {"Telefon1", "0561 7208-0"}, {"Strasse", ""}, {"Internet", ""},
                           {"Anwender", "Tester"}, {"DatumAenderung", QVariant()}};
        // Only the code 34225 is chosen; the town Baunatal must come from the postal-code table.
        QTest::newRow("hinzufügen mit eigener PLZ")
            << "Hinzufügen" << QStringList{"txt(1)", "Rathaus Baunatal", "cmbPLZ", "34225", "txt(9)", "https://baunatal.example"}
            << "Daten erfolgreich angelegt!"
            << QVariantMap{{"plz", "34225"}, {"Ort", "Baunatal"}, {"Internet", "https://baunatal.example"}};
        // No input at all: the name txt(1), emptied by "Hinzufügen", is the one missing required
        // field.
        QTest::newRow("hinzufügen ohne Namen")
            << "Hinzufügen" << QStringList{}
            << "Sie haben 1 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, damit die "
               "Verarbeitung fortgeführt werden kann."
            << QVariantMap();
        // Bearbeiten keeps the columns not typed (Strasse) and the creating user (Administrator),
        // and it records Tester as the one who changed the row.
        QTest::newRow("bearbeiten")
            << "Bearbeiten" << QStringList{"txt(1)", "Bürgerbüro Kassel", "txt(3)", "NRW", "txt(7)", "0561 787-1099"}
            << "Daten erfolgreich geändert!"
            << QVariantMap{{"DienststelleID", 1}, {"Dienststelle", "Bürgerbüro Kassel"}, {"Region", "NRW"},
                           {"Telefax1", "0561 787-1099"}, {"Strasse", "Obere Königsstraße 8"},
                           {"AenderungsAnwender", "Tester"}, {"Anwender", "Administrator"}};
        QTest::newRow("bearbeiten ohne Namen")
            << "Bearbeiten" << QStringList{"txt(1)", ""}
            << "Sie haben 1 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, damit die "
               "Verarbeitung fortgeführt werden kann."
            << QVariantMap();
    }
    void speichern()
    {
        QFETCH(QString, funktion);
        QFETCH(QStringList, eingaben);
        QFETCH(QString, meldung);
        QFETCH(QVariantMap, erwartet);
        const QList<QVariantMap> vorher = dbZeilen(Bestand);
        const qint64 nummer = dbZahl(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = 'Dien'"));

        oeffnen();
        m_b->funktion(funktion);
        if (funktion == QStringLiteral("Hinzufügen")) {
            // Choosing the function empties the ten boxes, not the address
            // block; the web address's scheme stands ready (a box left at
            // it is stored empty, see the first row).
            for (int i = 0; i < 9; ++i)
                QCOMPARE(m_b->txt(i)->text(), QString());
            QCOMPARE(m_b->txt(9)->text(), QStringLiteral("http://"));
            // The address block keeps the shown office's code and town; the first row's expected
            // 34117 Kassel comes from this.
            QCOMPARE(plz()->currentText(), QStringLiteral("34117"));
            QCOMPARE(ort()->currentText(), QStringLiteral("Kassel"));
        }
        // The condition i + 1 < size stops at the last full pair, so an odd trailing name is never
        // read past the list.
        for (int i = 0; i + 1 < eingaben.size(); i += 2)
            m_b->setzen(eingaben[i], eingaben[i + 1]);
        m_b->ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), meldung);
        // A refusal must show an error, leave the table unchanged and put focus on the name box.
        if (erwartet.isEmpty()) {
            QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
            QCOMPARE(dbZeilen(Bestand), vorher);
            QCOMPARE(m_fenster->focusWidget(), m_b->txt(1));
            return;
        }
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        // New offices are checked under the id the number range gives; edits always concern office
        // 1.
        const int id = funktion == QStringLiteral("Hinzufügen") ? int(nummer + 1) : 1;
        QCOMPARE(m_b->txt(0)->text(), QString::number(id));
        const QVariantMap z = dienststelle(id);
        // Each listed column is compared and reported with its stored and expected value on
        // failure.
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it)
            QVERIFY2(z.value(it.key()) == it.value(),
                     qPrintable(it.key() + ": " + z.value(it.key()).toString() + " statt " + it.value().toString()));
        // The saved office stays the current row: a step away and back
        // leads to it again.
        m_b->nav(id == 1 ? 2 : 1);
        // Office 1 steps forward and back; any other id steps the other way.
        m_b->nav(id == 1 ? 1 : 2);
        QCOMPARE(m_b->txt(0)->text(), QString::number(id));
        QCOMPARE(m_b->txt(1)->text(), z.value(QStringLiteral("Dienststelle")).toString());
    }

    void loeschen_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("geloescht");
        // Office 99 is inserted by this test before the window opens, and no member refers to it.
        const int frei = 99;   // added by the test, no member works there
        // A no gives no follow-up message, marked by the empty meldung.
        QTest::newRow("Nein behält die Dienststelle") << frei << false << QString() << false;
        QTest::newRow("Ja entfernt sie") << frei << true << "Daten wurden aus dem System entfernt!" << true;
        QTest::newRow("von Mitgliedern verwendet")
            << 1 << true << "Die Dienststelle kann nicht gelöscht werden, da ihr noch Mitglieder zugeordnet sind!" << false;
    }
    void loeschen()
    {
        QFETCH(int, id);
        QFETCH(bool, antwort);
        QFETCH(QString, meldung);
        QFETCH(bool, geloescht);
        {
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(QStringLiteral("INSERT INTO Dienststellen (DienststelleID, Dienststelle) VALUES (99, 'Leer')"));
        }
        QVERIFY(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE DienststelleID = 1")) > 0);
        oeffnen();
        // The inserted office 99 is expected behind the third record button; the next line checks
        // that the window has really reached it.
        if (id == 99)
            m_b->nav(3);
        QCOMPARE(m_b->txt(0)->text(), QString::number(id));
        const QString name = m_b->txt(1)->text();

        m_b->funktion(QStringLiteral("Löschen"));
        m_dialoge->antworten.enqueue(antwort);
        m_b->ausfuehren();
        // The question is the last message when no follow-up came, and the second-to-last
        // otherwise.
        const auto &frage = m_dialoge->meldungen.at(m_dialoge->meldungen.size() - (meldung.isEmpty() ? 1 : 2));
        QVERIFY(frage.istFrage);
        QCOMPARE(frage.text, QStringLiteral("Datensatz aus dem System wirklich entfernen?"));
        if (!meldung.isEmpty()) {
            QCOMPARE(m_dialoge->letzterText(), meldung);
            QCOMPARE(m_dialoge->meldungen.last().symbol, geloescht ? Meldungen::Symbol::Information : Meldungen::Symbol::Fehler);
        }
        QCOMPARE(dienststelle(id).isEmpty(), geloescht);
        // A deleted office leaves the name box empty; a kept one still shows its name.
        QCOMPARE(m_b->txt(1)->text(), geloescht ? QString() : name);
        // No row may reach Logbuch, whether kept, deleted or refused.
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
        if (!geloescht)
            return;

        // After the delete no row is current: "Bearbeiten" changes nothing
        // and says that no office is shown, "<<" shows the first office again.
        const QList<QVariantMap> vorher = dbZeilen(Bestand);
        m_b->funktion(QStringLiteral("Bearbeiten"));
        m_b->setzen(QStringLiteral("txt(1)"), QStringLiteral("Überschrieben"));
        // Earlier messages are cleared, so the count below sees only the answer to this run.
        m_dialoge->meldungen.clear();
        m_b->ausfuehren();
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->letzterText(), MeldungKeinDatensatzAngezeigt);
        QCOMPARE(dbZeilen(Bestand), vorher);
        m_b->nav(0);
        // "<<" brings back office 1, the lowest id.
        QCOMPARE(m_b->txt(0)->text(), QStringLiteral("1"));
    }

    void zeigePflichtfelder()
    {
        oeffnen();
        m_b->funktion(QStringLiteral("Zeige Pflichtfelder"));
        m_b->ausfuehren();
        // Only the line edits named txt(...) are checked, and only txt(1) may have the
        // required-field colour.
        for (QLineEdit *txt : m_fenster->findChildren<QLineEdit *>())
            if (txt->objectName().startsWith(QLatin1String("txt(")))
                QCOMPARE(Hintergrund(txt) == PflichtfeldFarbe, txt == m_b->txt(1));
        // Marking the required fields raises no message.
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void leereTabelleZeigtLeeresFormular()
    {
        {
            Datenbank db = DatenbankOeffnen();
            // Members are detached from their offices first, and then every office is deleted, so
            // the form opens on an empty table.
            db.ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET DienststelleID = NULL; DELETE FROM Dienststellen"));
        }
        oeffnen();
        QCOMPARE(m_b->txt(0)->text(), QString());
        // Even with no row the web box shows its scheme.
        QCOMPARE(m_b->txt(9)->text(), QStringLiteral("http://"));
        // The record buttons on an empty table must not raise any message.
        m_b->nav(2);
        m_b->nav(0);
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // Everything inside the window, labels level with and left of their
    // boxes, the tab key follows the rows; with ROLLBOOK_BILDER set the
    // window is saved there as a picture.
    void aufbau()
    {
        oeffnen();
        // The window is laid out at its preferred size, and qWait gives the layout time to apply
        // before positions are read.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);
        for (QLabel *lbl : m_fenster->findChildren<QLabel *>()) {
            QWidget *feld = lbl->buddy();
            // Here every label must have a buddy, and its centre may differ from the box by at
            // most 1 pixel in height.
            QVERIFY(feld);
            const QRect l(lbl->mapTo(m_fenster, QPoint(0, 0)), lbl->size());
            const QRect f(feld->mapTo(m_fenster, QPoint(0, 0)), feld->size());
            QVERIFY2(qAbs(l.center().y() - f.center().y()) <= 1, qPrintable(lbl->text()));
            QVERIFY2(l.right() < f.left(), qPrintable(lbl->text()));
            // A label narrower than its size hint would cut its text.
            QVERIFY2(lbl->width() >= lbl->sizeHint().width(), qPrintable(lbl->text()));
            QVERIFY2(m_fenster->rect().contains(f), qPrintable(feld->objectName()));
        }
        // The walk starts at the name box and follows 16 tab stops.
        QWidget *w = m_b->txt(1);
        QPoint letzte(-1, -1);
        for (int i = 0; i < 16; ++i) {
            const QPoint p = w->mapTo(m_fenster, QPoint(0, 0));
            // Each stop must lie more than 2 pixels lower than the one before, or on the same row
            // within 2 pixels and further right.
            QVERIFY2(p.y() > letzte.y() + 2 || (qAbs(p.y() - letzte.y()) <= 2 && p.x() > letzte.x()),
                     qPrintable(w->objectName()));
            letzte = p;
            do
                w = w->nextInFocusChain();
            // Widgets without focus, line edits inside a combo box, widgets outside the window and
            // unnamed widgets are skipped as tab stops.
            while (w->focusPolicy() == Qt::NoFocus || qobject_cast<QComboBox *>(w->parentWidget())
                   || !m_fenster->isAncestorOf(w) || w->objectName().isEmpty());
        }
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        // The picture is written only when ROLLBOOK_BILDER is set, and then saving must succeed.
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmDienststellen.png"))));
    }
};

// QTEST_MAIN sets up the QApplication the widgets need.
QTEST_MAIN(TstDienststellen)
#include "tst_dienststellen.moc"
