// The bank-code window as the user drives it: look a code up, walk, add and
// change banks; then look at what the directory holds.
#include "Abfrage.h"
#include "BlzImport.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmBLZ.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

// Test class for the bank-code window. Before each test function, init builds a fresh test
// environment, scripted dialogs and a new window; cleanup removes them in reverse order. Each test
// fills the fields, chooses a function and runs it. It then compares the form, read through
// anzeige, with the BLZ table, read through zeilen.
class TstFrmBlz : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // The tests read what the window reported through this object: its status texts, its messages
    // with their symbols, and the text of the last message.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned. bearbeitenEinerFiliale closes the window and stores a new one here, so cleanup
    // asks frmBLZ for whatever window is open instead of trusting this pointer.
    frmBLZ *m_fenster = nullptr;

    // The numbers follow the names txtBLZ(0) to txtBLZ(4), not their order on screen. As anzeige
    // and the tab-order check in aufbau show, 0 is the postal code, 1 the name, 2 the town, 3 the
    // BIC and 4 the PAN.
    QLineEdit *txt(int i) { return element<QLineEdit>(QStringLiteral("txtBLZ(%1)").arg(i)); }
    SchluesselListe *blzListe() { return element<SchluesselListe>(QStringLiteral("cmdBLZ")); }

    // The fields as "BLZ|Name|plz|Ort|BIC|PAN".
    QString anzeige()
    {
        // The list comes first, then fields 1, 0, 2, 3, 4, so the order matches the first six
        // columns of zeilen. Six empty values give "|||||", which is five separators.
        return QStringList{blzListe()->currentText(), txt(1)->text(), txt(0)->text(), txt(2)->text(),
                           txt(3)->text(), txt(4)->text()}
            .join(u'|');
    }
    // Types text the way a user would. For a combo box it types into the box's line edit.
    // selectAll makes the new text replace the old one instead of being added to it.
    void schreiben(QWidget *feld, const QString &text)
    {
        QLineEdit *le = qobject_cast<QLineEdit *>(feld);
        if (auto *cmb = qobject_cast<QComboBox *>(feld))
            le = cmb->lineEdit();
        le->setFocus();
        le->selectAll();
        // Each character goes to the widget as its own key event. The window therefore reacts to
        // every keystroke as it does for a user, which setText would not cause. suchen relies on
        // this when it types seven digits and then eight.
        for (const QChar c : text)   // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, le, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The directory's rows of a code, or all rows without a code, as
    // "BLZ|Name|plz|Ort|BIC|PAN|Anwender|AenderungsAnwender".
    static QStringList zeilen(const QString &blz = QString())
    {
        Datenbank db = DatenbankOeffnen();
        // When :blz is bound to NULL the first condition is true for every row, so all rows come
        // back. Otherwise only rows with that code come back. BLZID order keeps rows in the order
        // they were inserted, which is how bearbeitenEinerFiliale tells the two branches apart.
        Abfrage a(db, QStringLiteral("SELECT * FROM BLZ WHERE CAST(:blz AS TEXT) IS NULL OR BLZ = :blz ORDER BY BLZID"));
        // An empty code is bound as NULL, not as an empty string. zeilen() therefore lists the
        // whole table.
        a.binde(QStringLiteral("blz"), blz.isEmpty() ? QVariant() : QVariant(blz));
        QStringList ergebnis;
        while (a.naechste()) {
            QStringList werte;
            // The last two columns record who added a row and who last changed it. A NULL value
            // reads as empty text, so a row added by hand ends in "Tester|" and a changed row ends
            // in "|Tester".
            for (const char *s : {"BLZ", "Name", "plz", "Ort", "BIC", "PAN", "Anwender", "AenderungsAnwender"})
                werte << a.text(QString::fromLatin1(s));
            ergebnis << werte.join(u'|');
        }
        return ergebnis;
    }
    static void ausfuehrenSql(const QString &sql)
    {
        // Each call opens its own connection. A test can therefore change the table behind the
        // window's back, as bearbeitenEinerFiliale does.
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(sql);
    }

private slots:
    // The environment must be valid before anything else runs. The scripted dialogs exist before
    // the window opens, so the status text shown while the window loads is captured;
    // oeffnetOhneZeile checks for it.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        m_fenster = frmBLZ::Aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Closes the window frmBLZ reports as open, then drops the dialogs and finally the
    // environment.
    void cleanup()
    {
        QVERIFY(fensterSchliessen(frmBLZ::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // A freshly opened window has the directory in its list but no entry chosen. Every field is
    // empty, and the function box shows its prompt among three entries.
    void oeffnetOhneZeile()
    {
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Bankleitzahlen"));
        QCOMPARE(anzeige(), QStringLiteral("|||||"));
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        QCOMPARE(cmb->currentText(), QStringLiteral("Bitte wählen"));
        QCOMPARE(cmb->count(), 3);
        QVERIFY(m_dialoge->statusTexte.contains(QStringLiteral("Bankleitzahlen geladen...")));
        // The list offers the directory, each entry beginning with the code.
        QVERIFY(blzListe()->findeWert(QStringLiteral("70150000 ")) >= 0);
        // An index of -1 means no entry is selected even though the list is filled.
        QCOMPARE(blzListe()->currentIndex(), -1);
    }

    // Three ways of reaching the same bank: typing the code, choosing it from the list, or setting
    // the text silently and pressing Return.
    void suchen_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("getippt") << QStringLiteral("tippen");
        QTest::newRow("aus der Liste gewählt") << QStringLiteral("liste");
        QTest::newRow("Eingabetaste") << QStringLiteral("enter");
    }
    void suchen()
    {
        QFETCH(QString, weg);
        const QString erwartet = QStringLiteral("70150000|Stadtsparkasse München|80791|München|SSKMDEMMXXX|57193");
        // Seven digits only show what was typed and fill no field; the eighth digit completes the
        // code and loads the bank.
        if (weg == QLatin1String("tippen")) {
            // A partial code finds nothing yet; the eighth digit finds the bank.
            schreiben(blzListe(), QStringLiteral("7015000"));
            QCOMPARE(anzeige(), QStringLiteral("7015000|||||"));
            schreiben(blzListe(), QStringLiteral("70150000"));
        } else if (weg == QLatin1String("liste")) {
            // List entries start with the code and a space, so the search uses "70150000 ".
            blzListe()->setCurrentIndex(blzListe()->findeWert(QStringLiteral("70150000 ")));
        } else {
            {
                // While signals are blocked, setting the text cannot trigger a lookup. The check
                // below confirms that the name field is still empty, so only the Return key can
                // have loaded the bank.
                const QSignalBlocker sperre(blzListe());
                blzListe()->setEditText(QStringLiteral("70150000"));
            }
            QCOMPARE(txt(1)->text(), QString());
            QTest::keyClick(blzListe()->lineEdit(), Qt::Key_Return);
        }
        QCOMPARE(anzeige(), erwartet);
        // After a bank is found, the last status text is a single space.
        QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral(" "));
    }

    // The test starts from a bank on screen to show that choosing "Hinzufügen" clears all six
    // values before any new input.
    void hinzufuegen()
    {
        blzListe()->setCurrentIndex(blzListe()->findeWert(QStringLiteral("70150000 ")));
        funktion(QStringLiteral("Hinzufügen"));
        QCOMPARE(anzeige(), QStringLiteral("|||||"));   // choosing the function empties the form
        schreiben(blzListe(), QStringLiteral("99912345"));
        schreiben(txt(0), QStringLiteral("50667"));
        schreiben(txt(2), QStringLiteral("Köln"));
        schreiben(txt(1), QStringLiteral("Kölner Hausbank"));
        schreiben(txt(3), QStringLiteral("KOHADEK1XXX"));
        schreiben(txt(4), QStringLiteral("99912"));
        ausfuehren();

        // The expected row ends in "Tester|": the person who added the row is recorded and the
        // change column stays empty.
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bankleitzahl wurde erfolgreich hinzugefügt!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QCOMPARE(zeilen(QStringLiteral("99912345")),
                 QStringList{QStringLiteral("99912345|Kölner Hausbank|50667|Köln|KOHADEK1XXX|99912|Tester|")});
        QCOMPARE(anzeige(), QStringLiteral("99912345|Kölner Hausbank|50667|Köln|KOHADEK1XXX|99912"));
        // The new code is offered in the list at once.
        QVERIFY(blzListe()->findeWert(QStringLiteral("99912345 ")) >= 0);
    }

    // Leaving out only the PAN is refused. The message counts one missing field, nothing is
    // written, and the PAN field is painted in the highlight colour checked below.
    void hinzufuegenOhnePanSpeichertNichts()
    {
        funktion(QStringLiteral("Hinzufügen"));
        schreiben(blzListe(), QStringLiteral("99912345"));
        schreiben(txt(0), QStringLiteral("50667"));
        schreiben(txt(2), QStringLiteral("Köln"));
        schreiben(txt(1), QStringLiteral("Kölner Hausbank"));
        schreiben(txt(3), QStringLiteral("KOHADEK1XXX"));
        ausfuehren();
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")));
        QCOMPARE(zeilen(QStringLiteral("99912345")), QStringList());
        QCOMPARE(gezeichneteFarbe(txt(4)), QColor(255, 255, 132));
    }

    // Editing keeps each value in its own column: the name in Name, the
    // postal code in plz.
    void bearbeiten()
    {
        // Typing the full code loads the bank first; "Bearbeiten" then works on that row.
        schreiben(blzListe(), QStringLiteral("37040044"));
        funktion(QStringLiteral("Bearbeiten"));
        schreiben(txt(1), QStringLiteral("Commerzbank Köln Innenstadt"));
        schreiben(txt(0), QStringLiteral("50667"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bankleitzahl wurde erfolgreich geändert!"));
        // After a change, the added-by column stays empty and the changed-by column records the
        // tester.
        QCOMPARE(zeilen(QStringLiteral("37040044")),
                 QStringList{QStringLiteral("37040044|Commerzbank Köln Innenstadt|50667|Köln|COBADEFFXXX|24370||Tester")});
        QCOMPARE(anzeige(), QStringLiteral("37040044|Commerzbank Köln Innenstadt|50667|Köln|COBADEFFXXX|24370"));
    }

    // Two rows of one code (a branch): walking to the second and changing it
    // changes that row, not the first row of the code.
    void bearbeitenEinerFiliale()
    {
        // Replaces the whole directory with two rows that share one code but differ in postal code
        // and town.
        ausfuehrenSql(QStringLiteral("DELETE FROM BLZ"));
        ausfuehrenSql(QStringLiteral("INSERT INTO BLZ (BLZ, Name, plz, Ort, BIC, PAN) VALUES "
                                     "('49450120', 'Sparkasse Herford', '32045', 'Herford', 'WLAHDE44XXX', '54080'),"
                                     "('49450120', 'Sparkasse Herford', '32257', 'Bünde', 'WLAHDE44XXX', '54080')"));
        // Reopens the window so that its list and navigation read the new table contents.
        QVERIFY(fensterSchliessen(m_fenster));
        m_fenster = frmBLZ::Aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));

        // nav(0) goes to the first row and nav(2) to the next one, so the second branch is on
        // screen.
        nav(0);
        nav(2);
        QCOMPARE(anzeige(), QStringLiteral("49450120|Sparkasse Herford|32257|Bünde|WLAHDE44XXX|54080"));
        funktion(QStringLiteral("Bearbeiten"));
        schreiben(txt(0), QStringLiteral("32257"));
        schreiben(txt(1), QStringLiteral("Sparkasse Herford Geschäftsstelle Bünde"));
        ausfuehren();
        // The Herford row is still untouched, with both user columns empty; only the Bünde row
        // took the new name.
        QCOMPARE(zeilen(QStringLiteral("49450120")),
                 (QStringList{QStringLiteral("49450120|Sparkasse Herford|32045|Herford|WLAHDE44XXX|54080||"),
                              QStringLiteral("49450120|Sparkasse Herford Geschäftsstelle Bünde|32257|Bünde|WLAHDE44XXX|54080||Tester")}));
        QCOMPARE(txt(2)->text(), QStringLiteral("Bünde"));
        // nav(1) steps back to the previous row, the other branch of the same code.
        nav(1);
        QCOMPARE(txt(2)->text(), QStringLiteral("Herford"));
    }

    // An import of a bank-code file replaces the banks that came from a file;
    // the window still shows one of them. "Bearbeiten" then must not land on
    // whatever bank the import stored in its place: it says so and changes
    // nothing. A bank added by hand survives the import and stays editable.
    void bearbeitenNachEinlesen_data()
    {
        // One run changes a bank that came from a file; the other changes one added by hand before
        // the import.
        QTest::addColumn<bool>("vonHand");
        QTest::newRow("Bank aus der Datei") << false;
        QTest::newRow("von Hand angelegte Bank") << true;
    }
    void bearbeitenNachEinlesen()
    {
        QFETCH(bool, vonHand);
        if (vonHand) {
            funktion(QStringLiteral("Hinzufügen"));
            schreiben(blzListe(), QStringLiteral("99912345"));
            schreiben(txt(0), QStringLiteral("50667"));
            schreiben(txt(2), QStringLiteral("Köln"));
            schreiben(txt(1), QStringLiteral("Kölner Hausbank"));
            schreiben(txt(3), QStringLiteral("KOHADEK1XXX"));
            schreiben(txt(4), QStringLiteral("99912"));
            ausfuehren();
            // The hand-made bank is now on screen, as the window shows it after a successful add.
            QCOMPARE(anzeige(), QStringLiteral("99912345|Kölner Hausbank|50667|Köln|KOHADEK1XXX|99912"));
        } else {
            nav(0);   // the first bank of the delivered directory
            QCOMPARE(anzeige(), QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|20100"));
        }

        // The block closes the file, so every byte is written before the import opens it.
        const QString datei = QDir(m_umgebung->ordner()).filePath(QStringLiteral("Neu.csv"));
        {
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("BLZ;Name;plz;Ort;BIC;PAN\r\n"
                    "20050550;Hamburger Sparkasse;20457;Hamburg;HASPDEHHXXX;20050\r\n"
                    "37040044;Commerzbank;50447;K\xc3\xb6ln;COBADEFFXXX;24370\r\n");
        }
        // The import runs directly rather than through the window. The window therefore still
        // shows the bank it had before the import.
        const BlzImportErgebnis eingelesen = BLZImportieren(datei);
        QVERIFY2(eingelesen.ok, qPrintable(eingelesen.grund));
        // The table as the import left it. Every later check compares against this snapshot.
        const QStringList nachEinlesen = zeilen();

        // Counts the messages so far, so the check below proves that running the change produced
        // exactly one new message.
        const int meldungen = int(m_dialoge->meldungen.size());
        funktion(QStringLiteral("Bearbeiten"));
        schreiben(txt(1), QStringLiteral("Geänderte Bank"));
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.size(), meldungen + 1);

        if (vonHand) {
            QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bankleitzahl wurde erfolgreich geändert!"));
            // Only the hand-made row may differ from the snapshot. It takes the new name and now
            // also records who changed it.
            QStringList erwartet = nachEinlesen;
            erwartet.replaceInStrings(QStringLiteral("99912345|Kölner Hausbank|50667|Köln|KOHADEK1XXX|99912|Tester|"),
                                      QStringLiteral("99912345|Geänderte Bank|50667|Köln|KOHADEK1XXX|99912|Tester|Tester"));
            QCOMPARE(zeilen(), erwartet);
            QCOMPARE(anzeige(), QStringLiteral("99912345|Geänderte Bank|50667|Köln|KOHADEK1XXX|99912"));
            return;
        }
        // For the bank that came from the file, the window refuses with an error and the table
        // stays as the import left it.
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Diese Bank steht nicht mehr im Verzeichnis der Bankleitzahlen; es wurde nichts "
                                "geändert.\nVermutlich wurden die Bankleitzahlen inzwischen neu eingelesen. "
                                "Bitte suchen Sie die Bankleitzahl erneut."));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(zeilen(), nachEinlesen);
        // The typed values stay, but belong to no row any more: trying again
        // asks for a bank first instead of writing anywhere.
        QCOMPARE(txt(1)->text(), QStringLiteral("Geänderte Bank"));
        // A second try finds no row bound to the form and asks for a search instead.
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte suchen Sie zuerst die Bankleitzahl, die Sie ändern möchten."));
        QCOMPARE(zeilen(), nachEinlesen);
        // The window walks the directory as the import left it.
        nav(3);
        QCOMPARE(anzeige(), QStringLiteral("37040044|Commerzbank|50447|Köln|COBADEFFXXX|24370"));
        nav(0);
        QCOMPARE(anzeige(), QStringLiteral("20050550|Hamburger Sparkasse|20457|Hamburg|HASPDEHHXXX|20050"));
    }

    // Without a bank on screen a change would hit an arbitrary row.
    void bearbeitenOhneAngezeigteZeile()
    {
        // "1234" is no complete code, so no bank is on screen even though every field holds "X".
        funktion(QStringLiteral("Bearbeiten"));
        schreiben(blzListe(), QStringLiteral("1234"));
        for (int i = 0; i < 5; ++i)
            schreiben(txt(i), QStringLiteral("X"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte suchen Sie zuerst die Bankleitzahl, die Sie ändern möchten."));
        Datenbank db = DatenbankOeffnen();
        // Counts rows that took the name "X" or carry any change marker. Both counts must be zero,
        // so no row was touched.
        Abfrage a(db, QStringLiteral("SELECT COUNT(*) AS n FROM BLZ WHERE Name = 'X' OR AenderungsAnwender IS NOT NULL"));
        QVERIFY(a.naechste());
        QCOMPARE(a.zahl(QStringLiteral("n")), 0);
    }

    // nav(0) shows the first bank of the directory. After nav(3) the form still shows a bank and
    // the first-row button stays visible.
    void navigation()
    {
        nav(0);
        QCOMPARE(anzeige(), QStringLiteral("10000000|Bundesbank|10591|Berlin|MARKDEF1100|20100"));
        nav(3);
        QVERIFY(!txt(1)->text().isEmpty());
        QVERIFY(!element<QPushButton>(QStringLiteral("cmdNav(0)"))->isHidden());
    }

    void schliessenLeertStatuszeile()
    {
        // The status texts are cleared first, so index 0 is the first text sent on closing: a
        // single space.
        m_dialoge->statusTexte.clear();
        m_fenster->close();
        QCOMPARE(m_dialoge->statusTexte.value(0), QStringLiteral(" "));
    }

    // Everything inside the window, nothing on top of another, tab order as
    // the fields stand; with ROLLBOOK_BILDER set the window is saved as a picture.
    void aufbau()
    {
        // A bank is loaded so that the fields hold real text when their sizes are checked.
        schreiben(blzListe(), QStringLiteral("70150000"));
        m_fenster->resize(m_fenster->sizeHint());
        // Gives the layout a moment to apply the new size before geometry is read.
        QTest::qWait(50);
        const QRect innen = m_fenster->rect();
        // Twelve widgets in all: list, function box and run button, five fields and four
        // navigation buttons.
        QList<QWidget *> elemente{blzListe(), element(QStringLiteral("cmbFunktion")),
                                  element(QStringLiteral("cmdAusfuehren"))};
        for (int i = 0; i < 5; ++i)
            elemente << txt(i);
        for (int i = 0; i < 4; ++i)
            elemente << element(QStringLiteral("cmdNav(%1)").arg(i));
        for (QWidget *w : elemente) {
            // Maps each widget's top-left corner into window coordinates, so that nested widgets
            // compare with the window's own rect.
            const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
            QVERIFY2(innen.contains(r), qPrintable(w->objectName()));
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
        // Checks every pair once; for twelve widgets that is 66 pairs.
        for (int i = 0; i < elemente.size(); ++i)
            for (int j = i + 1; j < elemente.size(); ++j) {
                const QRect a(elemente[i]->mapTo(m_fenster, QPoint(0, 0)), elemente[i]->size());
                const QRect b(elemente[j]->mapTo(m_fenster, QPoint(0, 0)), elemente[j]->size());
                QVERIFY2(!a.intersects(b), qPrintable(elemente[i]->objectName() + " / " + elemente[j]->objectName()));
            }
        QWidget *w = blzListe();
        QStringList reihe;
        for (int i = 0; i < 7; ++i) {
            reihe << w->objectName();
            w = w->nextInFocusChain();
            // Skips widgets that take no focus or have no object name, such as unnamed inner
            // parts, so the list only holds named controls.
            while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty())
                w = w->nextInFocusChain();
        }
        // Tab order runs from the code to the postal code, town and name, then BIC and PAN. It
        // does not follow the field numbers.
        QCOMPARE(reihe, (QStringList{"cmdBLZ", "txtBLZ(0)", "txtBLZ(2)", "txtBLZ(1)", "txtBLZ(3)", "txtBLZ(4)",
                                     "cmbFunktion"}));

        // Pictures are only saved when ROLLBOOK_BILDER names a folder.
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmBLZ.png"))));

        // The open list shows every bank code whole, whatever the font.
        blzListe()->showPopup();
        // Opening the popup happens asynchronously, so the test waits until the view is visible.
        QTRY_VERIFY(blzListe()->view()->isVisible());
        QTreeView *ansicht = blzListe()->baumansicht();
        // The first column must be wider than eight digits and a space, measured in the view's own
        // font.
        QVERIFY(ansicht->columnWidth(0) > ansicht->fontMetrics().horizontalAdvance(QStringLiteral("88888888 ")));
        if (!ordner.isEmpty())
            QVERIFY(ansicht->window()->grab().save(QDir(ordner).filePath(QStringLiteral("frmBLZ-Liste.png"))));
        blzListe()->hidePopup();
    }
};

// Creates the application and runs every private slot, with init and cleanup around each test
// function.
QTEST_MAIN(TstFrmBlz)
#include "tst_frmblz.moc"
