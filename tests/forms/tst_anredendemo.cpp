// The salutation window as the user drives it: choose a function, type, run;
// then look at what the database holds.
#include "Abfrage.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "ModStart.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmAnredenDemo.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Before every test slot, init builds a new TestUmgebung, a SkriptDialoge and the window. Cleanup
// closes the window and then drops the dialogs and the environment, in reverse order of creation.
class TstAnredenDemo : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Scripted dialogs: tests queue answers in antworten and read back what the window said
    // through meldungen, statusTexte and letzterText.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned here. Cleanup finds the window again through frmAnredenDemo::offenesFenster
    // instead of through this pointer.
    frmAnredenDemo *m_fenster = nullptr;

    // Looks a control up by its object name. It stops the whole run with qFatal when the control
    // is absent, since QVERIFY's bare return cannot be used in a function that returns a pointer.
    template <typename T = QWidget>
    T *element(const QString &name)
    {
        T *w = m_fenster->findChild<T *>(name);
        if (!w)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return w;
    }
    // Text boxes carry their index in the object name, e.g. "txt(1)". In these tests txt(0) holds
    // the AnredeID and txt(1) the salutation text.
    QLineEdit *txt(int i) { return element<QLineEdit>(QStringLiteral("txt(%1)").arg(i)); }

    // Chooses a function by its visible text. activated is emitted by hand because setCurrentIndex
    // only raises currentIndexChanged, and activated is the signal for a user's choice.
    void funktion(const QString &name)
    {
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        const int i = cmb->findText(name);
        QVERIFY2(i >= 0, qPrintable(name));
        cmb->setCurrentIndex(i);
        emit cmb->activated(i);
    }
    void tippen(int feld, const QString &text)
    {
        // Focus and a full selection come first, so the typed characters replace whatever the box
        // held.
        txt(feld)->setFocus();
        txt(feld)->selectAll();
        // Each character goes out with Key_unknown and the character as its text, so "ä" in
        // "Geändert" reaches the box intact.
        for (const QChar c : text)   // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, txt(feld), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Clicks the run button, as a user would after choosing a function.
    void ausfuehren() { QTest::mouseClick(element<QPushButton>(QStringLiteral("cmdAusfuehren")), Qt::LeftButton); }
    // Clicks navigation button i. The tests use 1 as "<" and 2 to step forward again.
    void nav(int i) { QTest::mouseClick(element<QPushButton>(QStringLiteral("cmdNav(%1)").arg(i)), Qt::LeftButton); }

    // Reads the stored row through its own connection, independent of the window. It returns an
    // empty map when no row has that ID, which the delete tests use to mean "gone".
    static QVariantMap zeile(int id)
    {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT * FROM Anreden WHERE AnredeID = :id"));
        a.binde(QStringLiteral("id"), id);
        return a.naechste() ? a.zeile() : QVariantMap();
    }
    // Returns the first column of the first result row. It serves for MIN, MAX, COUNT and the
    // number-range value alike.
    static qint64 zahl(const QString &sql)
    {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, sql);
        a.naechste();
        return a.zahl(a.spalten().first());
    }

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
        // The window must be active before key events are sent to it; otherwise typed text would
        // go elsewhere.
        m_fenster = frmAnredenDemo::Aufruf();
        QVERIFY(aktivieren(m_fenster));
    }
    void cleanup()
    {
        if (frmAnredenDemo::offenesFenster())
            frmAnredenDemo::offenesFenster()->close();
        // QTRY_VERIFY keeps processing events until no window is reported open, so a deferred
        // teardown has finished before the next test calls Aufruf.
        QTRY_VERIFY(!frmAnredenDemo::offenesFenster());
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void oeffnetMitErsterZeile()
    {
        // The window is expected to open on the row with the smallest AnredeID.
        const qint64 ersteId = zahl(QStringLiteral("SELECT MIN(AnredeID) FROM Anreden"));
        QCOMPARE(txt(0)->text(), QString::number(ersteId));
        QCOMPARE(txt(1)->text(), zeile(int(ersteId)).value(QStringLiteral("Anrede")).toString());
        QVERIFY(txt(0)->isReadOnly());
        auto *cmb = element<QComboBox>(QStringLiteral("cmbFunktion"));
        QCOMPARE(cmb->currentText(), QStringLiteral("Bitte wählen ..."));
        QVERIFY(!cmb->isEditable());
        // The first status text after opening is the load notice.
        QCOMPARE(m_dialoge->statusTexte.first(), QStringLiteral("Anreden geladen..."));

        // A second Aufruf reuses the window and refills the function list.
        funktion(QStringLiteral("Bearbeiten"));
        // Aufruf returns the same window pointer, and the combo falls back to the prompt entry
        // even though "Bearbeiten" was chosen just before.
        QCOMPARE(frmAnredenDemo::Aufruf(), m_fenster);
        QCOMPARE(cmb->currentText(), QStringLiteral("Bitte wählen ..."));
    }

    void hinzufuegenZiehtNummerUndStehtAufNeuerZeile()
    {
        // The new ID comes from the 'Anrede' counter in NummernKreise. If Wert reads 40, the first
        // add is expected to get 41 and the second 42.
        const qint64 bisher = zahl(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = 'Anrede'"));
        funktion(QStringLiteral("Hinzufügen"));
        QCOMPARE(txt(0)->text(), QString());   // choosing the function clears the form
        QCOMPARE(txt(1)->text(), QString());
        tippen(1, QStringLiteral("Frau Dr."));
        ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich gespeichert!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        const int neu = int(bisher + 1);
        QCOMPARE(txt(0)->text(), QString::number(neu));
        const QVariantMap z = zeile(neu);
        QCOMPARE(z.value(QStringLiteral("Anrede")).toString(), QStringLiteral("Frau Dr."));
        QCOMPARE(z.value(QStringLiteral("Anwender")).toString(), TestUmgebung::TestAnwender);
        // The creating user is taken from TestUmgebung::TestAnwender, and a creation date must be
        // set.
        QVERIFY(!z.value(QStringLiteral("DatumAnlage")).isNull());

        // The record set stands on the new row: "<" leads to the row before it.
        nav(1);
        // The row before the new one is the largest smaller ID, which need not be neu - 1 when the
        // table has gaps.
        const qint64 davor = zahl(QStringLiteral("SELECT MAX(AnredeID) FROM Anreden WHERE AnredeID < %1").arg(neu));
        QCOMPARE(txt(0)->text(), QString::number(davor));

        // A second add draws the next number.
        funktion(QStringLiteral("Hinzufügen"));
        tippen(1, QStringLiteral("Herr Prof."));
        ausfuehren();
        QCOMPARE(txt(0)->text(), QString::number(neu + 1));
    }

    void hinzufuegenOhneTextSpeichertNichts()
    {
        const qint64 vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM Anreden"));
        funktion(QStringLiteral("Hinzufügen"));
        ausfuehren();
        // Only the message's start is compared; it names how many fields were left empty, one
        // here.
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")));
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM Anreden")), vorher);
        // The empty required box is painted in the warning colour and receives focus, so the user
        // can type straight away.
        QCOMPARE(gezeichneteFarbe(txt(1)), QColor(255, 255, 132));
        QCOMPARE(m_fenster->focusWidget(), txt(1));
    }

    void bearbeitenAendertAktuelleZeile()
    {
        // Moves off the opening row. The ID to check is read from the screen, since that is the
        // row the edit must hit.
        nav(2);
        const int id = txt(0)->text().toInt();
        funktion(QStringLiteral("Bearbeiten"));
        tippen(1, QStringLiteral("Geändert"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich geändert!"));
        const QVariantMap z = zeile(id);
        QCOMPARE(z.value(QStringLiteral("Anrede")).toString(), QStringLiteral("Geändert"));
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value(QStringLiteral("DatumAenderung")).isNull());
        QCOMPARE(txt(0)->text(), QString::number(id));   // still on the same row
        // Stepping away and back reloads the row from the record set, so the new text shows the
        // record set itself holds the change, not just the box.
        nav(1);
        nav(2);
        QCOMPARE(txt(1)->text(), QStringLiteral("Geändert"));
    }

    void loeschenFragtVorher()
    {
        // A throwaway row is added first, so the delete never removes the rows the other tests
        // rely on.
        funktion(QStringLiteral("Hinzufügen"));
        tippen(1, QStringLiteral("Wegwerf"));
        ausfuehren();
        const int id = txt(0)->text().toInt();

        funktion(QStringLiteral("Löschen"));
        // Each ausfuehren that asks a question takes one queued answer. false answers No, and the
        // row must survive.
        m_dialoge->antworten.enqueue(false);
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.last().istFrage, true);
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Datensatz aus dem System wirklich entfernen?"));
        QVERIFY(!zeile(id).isEmpty());

        m_dialoge->antworten.enqueue(true);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten wurden aus dem System entfernt!"));
        QVERIFY(zeile(id).isEmpty());
        QCOMPARE(txt(0)->text(), QString());
        QCOMPARE(txt(1)->text(), QString());
    }

    void verwendeteAnredeWirdNichtGeloescht()
    {
        // Uses the row shown at opening. The inserted FirmenstammExtern row (FirmenID 901) refers
        // to it, which makes the salutation count as in use.
        const int id = txt(0)->text().toInt();
        {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("INSERT INTO FirmenstammExtern (FirmenID, AnredeID, Name) VALUES (901, :id, 'Nutzer')"));
            a.binde(QStringLiteral("id"), id);
            // The block ends here so the query and connection are closed before the window acts.
            a.ausfuehren();
        }
        const QString text = txt(1)->text();
        funktion(QStringLiteral("Löschen"));
        m_dialoge->antworten.enqueue(true);
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Der Datensatz kann nicht gelöscht werden, da diese Anredeform bereits verwendet wird!"));
        QVERIFY(!zeile(id).isEmpty());
        QCOMPARE(txt(1)->text(), text);   // the form stays
        // A refused delete writes nothing to Logbuch.
        QCOMPARE(zahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
    }

    void zeigePflichtfelder()
    {
        funktion(QStringLiteral("Zeige Pflichtfelder"));
        ausfuehren();
        // "Zeige Pflichtfelder" paints the required box in its own colour and shows no message at
        // all.
        QCOMPARE(gezeichneteFarbe(txt(1)), QColor(201, 201, 158));
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void schliessenLeertStatuszeile()
    {
        // The list is emptied so only what close writes remains. value(0) returns an empty string
        // on an empty list, so a missing entry fails the compare instead of crashing.
        m_dialoge->statusTexte.clear();
        m_fenster->close();
        QCOMPARE(m_dialoge->statusTexte.value(0), QStringLiteral(" "));
    }

    // Everything inside the window, nothing on top of another; with
    // ROLLBOOK_BILDER set, the window is also saved there as a picture.
    void aufbau()
    {
        // The window is set to its preferred size, and the short wait lets the layout settle
        // before geometries are read.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);
        const QRect innen = m_fenster->rect();
        QList<QWidget *> elemente;
        for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            // Controls are recognised by name alone: an index in parentheses, or a cmb/cmd prefix.
            // Internal children such as a combo's line edit are skipped.
            const bool steuerelement = name.contains(QLatin1Char('(')) || name.startsWith(QStringLiteral("cmb"))
                                       || name.startsWith(QStringLiteral("cmd"));
            if (!w->isVisible() || !steuerelement)
                continue;
            elemente << w;
            // mapTo gives the position in window coordinates, since a control's own geometry is
            // relative to its direct parent.
            const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
            QVERIFY2(innen.contains(r), qPrintable(w->objectName()));
            // A control narrower than its minimum size hint would clip its text.
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
        QVERIFY(elemente.size() >= 9);   // txt(0..1), lbl(0..1), cmbFunktion, cmdAusfuehren, cmdNav(0..3)
        // Every pair is compared once: j starts after i, so nine controls give 36 checks.
        for (int i = 0; i < elemente.size(); ++i)
            for (int j = i + 1; j < elemente.size(); ++j) {
                const QRect a(elemente[i]->mapTo(m_fenster, QPoint(0, 0)), elemente[i]->size());
                const QRect b(elemente[j]->mapTo(m_fenster, QPoint(0, 0)), elemente[j]->size());
                QVERIFY2(!a.intersects(b), qPrintable(elemente[i]->objectName() + " / " + elemente[j]->objectName()));
            }
        // The labels stand right-aligned before their boxes, level with them.
        for (int i = 0; i < 2; ++i) {
            auto *lbl = element<QLabel>(QStringLiteral("lbl(%1)").arg(i));
            // The vertical centres must match exactly, and the label's right edge must lie left of
            // the box.
            QCOMPARE(lbl->geometry().center().y(), txt(i)->geometry().center().y());
            QVERIFY(lbl->geometry().right() < txt(i)->geometry().left());
        }

        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        // The picture is saved only when ROLLBOOK_BILDER is set and non-empty; the save must
        // succeed.
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmAnredenDemo.png"))));
    }
};

QTEST_MAIN(TstAnredenDemo)
#include "tst_anredendemo.moc"
