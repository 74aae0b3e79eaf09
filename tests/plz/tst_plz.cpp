// The postal-code window as the user drives it: look a code up, correct it,
// run; then look at what the database holds.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "ModStart.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmPLZ.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

void ausfuehrenSql(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    a.ausfuehren();
}

// The whole table as text, to show that a refused save changed nothing.
QString tabelle()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM PLZ ORDER BY PLZID"));
    QStringList zeilen;
    while (a.naechste()) {
        QStringList z;
        for (const QVariant &v : a.zeile())
            z << v.toString();
        zeilen << z.join(QLatin1Char('|'));
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace

class TstPLZ : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    std::unique_ptr<SkriptDialoge> m_dialoge;
    frmPLZ *m_fenster = nullptr;

    QComboBox *cmdPLZ() { return element<QComboBox>(QStringLiteral("cmdPLZ")); }
    QLineEdit *txtPLZ(int i) { return element<QLineEdit>(QStringLiteral("txtPLZ(%1)").arg(i)); }
    QComboBox *cmbFunktion() { return element<QComboBox>(QStringLiteral("cmbFunktion")); }

    bool oeffnen(const QString &modus)
    {
        m_fenster = frmPLZ::Aufruf(nullptr, modus);
        bedienen(m_fenster);
        return aktivieren(m_fenster);
    }
    static void tippen(QWidget *feld, const QString &text)
    {
        feld->setFocus();
        if (auto *box = qobject_cast<QLineEdit *>(feld))
            box->selectAll();
        for (const QChar c : text)   // keyClicks knows only ASCII
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Types a code into the list's box, as the user does, optionally
    // confirming it with Enter.
    void plzTippen(const QString &plz, bool enter)
    {
        QLineEdit *box = cmdPLZ()->lineEdit();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        tippen(box, plz);
        if (enter)
            QTest::keyClick(box, Qt::Key_Return);
    }

    void gezeigt(const QString &plz, const QString &ort)
    {
        QCOMPARE(cmdPLZ()->currentText(), plz);
        QCOMPARE(txtPLZ(1)->text(), ort);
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
        QVERIFY(fensterSchliessen(frmPLZ::offenesFenster()));
        m_dialoge.reset();
        m_umgebung.reset();
    }

    // Codes are text: a leading zero belongs to the code. A code the table
    // does not hold finds nothing: the town and dialling code shown before
    // go, the status bar says so, and the row shown before can no longer be
    // changed through the form.
    void suchen_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<bool>("enter");     // typed and confirmed, else chosen from the list
        QTest::addColumn<QString>("ort");    // "" when nothing is found

        QTest::addRow("aus der Liste gewählt") << "01067" << false << "Dresden";
        QTest::addRow("getippt mit führender Null") << "01468" << true << "Moritzburg";
        QTest::addRow("ohne führende Null") << "1468" << true << "";
        QTest::addRow("unbekannt") << "99999" << true << "";
        // One code with two towns: the first row is shown.
        QTest::addRow("mehrere Orte") << "01454" << true << "Radeberg";
    }
    void suchen()
    {
        QFETCH(QString, plz);
        QFETCH(bool, enter);
        QFETCH(QString, ort);
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));

        // The window opens on the first row; walk to the second, so "stays"
        // is not just the starting point.
        QTest::mouseClick(element<QPushButton>(QStringLiteral("cmdNav(2)")), Qt::LeftButton);
        const QVariantMap zweite = dbZeile(QStringLiteral("SELECT * FROM PLZ ORDER BY PLZID LIMIT 1 OFFSET 1"));
        gezeigt(zweite.value("plz").toString(), zweite.value("Ort").toString());

        if (enter) {
            plzTippen(plz, true);
        } else {
            const int i = cmdPLZ()->findText(plz);
            QVERIFY(i >= 0);
            cmdPLZ()->setCurrentIndex(i);
            emit cmdPLZ()->activated(i);
        }
        QVERIFY(m_dialoge->meldungen.isEmpty());
        if (!ort.isEmpty()) {
            gezeigt(plz, ort);
            QVERIFY(!m_dialoge->statusTexte.last().contains(QStringLiteral("nicht gefunden")));
            return;
        }
        gezeigt(plz, QString());
        QCOMPARE(txtPLZ(2)->text(), QString());
        QCOMPARE(m_dialoge->statusTexte.last(), QStringLiteral("Postleitzahl %1 nicht gefunden").arg(plz));

        // Filling in a town and running "Bearbeiten" must not turn the row
        // shown before into the typed code.
        const QString vorher = tabelle();
        tippen(txtPLZ(1), QStringLiteral("Irgendwo"));
        funktion(frmPLZ::Bearbeiten);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungKeinDatensatzAngezeigt);
        QCOMPARE(tabelle(), vorher);
    }

    // "Bearbeiten" and "Hinzufügen" are offered; "Ausführen" changes the row
    // found, even with "Bitte wählen" shown, and keeps who created it.
    void bearbeiten()
    {
        ausfuehrenSql(QStringLiteral("UPDATE PLZ SET DatumAnlage = '2014-01-02 10:00:00', Anwender = 'Administrator' "
                                     "WHERE plz = '01468'"));
        const qint64 anzahl = dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ"));
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        QCOMPARE(m_dialoge->statusTexte.value(0), QStringLiteral("Postleitzahlen geladen..."));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Postleitzahlen & Vorwahlen"));
        QStringList funktionen;
        for (int i = 0; i < cmbFunktion()->count(); ++i)
            funktionen << cmbFunktion()->itemText(i);
        QCOMPARE(funktionen, QStringList({"Bitte wählen", "Bearbeiten", "Hinzufügen"}));
        QCOMPARE(cmbFunktion()->currentText(), QStringLiteral("Bitte wählen"));

        plzTippen(QStringLiteral("01468"), true);
        tippen(txtPLZ(1), QStringLiteral("Moritzburg-Süd"));
        tippen(txtPLZ(2), QStringLiteral("035207"));
        ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Postleitzahl erfolgreich geändert"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        const QVariantMap z = dbZeile(QStringLiteral("SELECT * FROM PLZ WHERE plz = '01468'"));
        QCOMPARE(z.value("Ort").toString(), QStringLiteral("Moritzburg-Süd"));
        QCOMPARE(z.value("vorwahl").toString(), QStringLiteral("035207"));
        QCOMPARE(z.value("landerid").toInt(), 3);
        QCOMPARE(z.value("DatumAnlage").toString(), QStringLiteral("2014-01-02 10:00:00"));
        QCOMPARE(z.value("Anwender").toString(), QStringLiteral("Administrator"));
        QCOMPARE(z.value("AenderungsAnwender").toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value("DatumAenderung").isNull());
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ")), anzahl);
        gezeigt(QStringLiteral("01468"), QStringLiteral("Moritzburg-Süd"));

        // A new code typed over the shown one renames that row; the list of
        // codes follows.
        plzTippen(QStringLiteral("01469"), false);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Postleitzahl erfolgreich geändert"));
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ WHERE plz = '01468'")), 0);
        QCOMPARE(dbZeile(QStringLiteral("SELECT * FROM PLZ WHERE plz = '01469'")).value("Ort").toString(),
                 QStringLiteral("Moritzburg-Süd"));
        QVERIFY(cmdPLZ()->findText(QStringLiteral("01469")) >= 0);
        QCOMPARE(cmdPLZ()->findText(QStringLiteral("01468")), -1);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
    }

    void erstellen()
    {
        QVERIFY(oeffnen(frmPLZ::Erstellen));
        QCOMPARE(cmbFunktion()->itemText(1), QStringLiteral("Hinzufügen"));
        QCOMPARE(cmbFunktion()->count(), 2);
        gezeigt(QString(), QString());

        plzTippen(QStringLiteral("09999"), false);
        tippen(txtPLZ(1), QStringLiteral("Neudorf"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Postleitzahl erfolgreich hinzugefügt"));
        const QVariantMap z = dbZeile(QStringLiteral("SELECT * FROM PLZ WHERE plz = '09999'"));
        QCOMPARE(z.value("Ort").toString(), QStringLiteral("Neudorf"));
        QCOMPARE(z.value("vorwahl").toString(), QString());
        QCOMPARE(z.value("landerid").toInt(), 3);
        QCOMPARE(z.value("Anwender").toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value("DatumAnlage").isNull());
        QVERIFY(z.value("AenderungsAnwender").isNull());
        QVERIFY(cmdPLZ()->findText(QStringLiteral("09999")) >= 0);

        // The same code and town again is refused and the form keeps them.
        const QString vorher = tabelle();
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Die Postleitzahl 09999 ist mit dem Ort Neudorf bereits vorhanden."));
        QCOMPARE(tabelle(), vorher);
        gezeigt(QStringLiteral("09999"), QStringLiteral("Neudorf"));
    }

    // "Hinzufügen" chosen in "Bearbeiten" adds the form's values as a new
    // row and shows it; the row found before stays as it was.
    void hinzufuegenBeimBearbeiten_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");

        QTest::addRow("nach erfolgloser Suche") << "09999" << "Neudorf";
        QTest::addRow("zweiter Ort zu einer gezeigten PLZ") << "01468" << "Moritzburg-Nord";
    }
    void hinzufuegenBeimBearbeiten()
    {
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        const qint64 anzahl = dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ"));
        const qint64 letzteId = dbZahl(QStringLiteral("SELECT MAX(PLZID) FROM PLZ"));
        const QList<QVariantMap> vorher = dbZeilen(QStringLiteral("SELECT * FROM PLZ ORDER BY PLZID"));

        plzTippen(plz, true);
        tippen(txtPLZ(1), ort);
        tippen(txtPLZ(2), QStringLiteral("035999"));
        funktion(QStringLiteral("Hinzufügen"));
        ausfuehren();

        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Postleitzahl erfolgreich hinzugefügt"));
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ")), anzahl + 1);
        QCOMPARE(dbZeilen(QStringLiteral("SELECT * FROM PLZ WHERE PLZID <= :m ORDER BY PLZID"), {{"m", letzteId}}),
                 vorher);
        const QVariantMap z = dbZeile(QStringLiteral("SELECT * FROM PLZ WHERE plz = :p AND Ort = :o"),
                                      {{"p", plz}, {"o", ort}});
        QCOMPARE(z.value("vorwahl").toString(), QStringLiteral("035999"));
        QCOMPARE(z.value("Anwender").toString(), TestUmgebung::TestAnwender);
        QVERIFY(z.value("AenderungsAnwender").isNull());
        gezeigt(plz, ort);
        QVERIFY(cmdPLZ()->findText(plz) >= 0);
    }

    void pflichtfelder_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<int>("leer");

        QTest::addRow("ohne PLZ") << "" << "Irgendwo" << 1;
        QTest::addRow("ohne Ort") << "01067" << "" << 1;
        QTest::addRow("beides leer") << "" << "" << 2;
    }
    void pflichtfelder()
    {
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        QFETCH(int, leer);
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        const QString vorher = tabelle();

        plzTippen(plz, false);
        txtPLZ(1)->setText(ort);
        ausfuehren();
        QVERIFY2(m_dialoge->letzterText().startsWith(
                     QStringLiteral("Sie haben %1 Feld(er) nicht mit Daten gefüllt.").arg(leer)),
                 qPrintable(m_dialoge->letzterText()));
        QCOMPARE(tabelle(), vorher);
    }

    // A staff member's postal code must stay in the table: the last row of a
    // code in use can neither be renamed (window) nor deleted or renamed
    // behind the window's back (database). With a second row of the same
    // code left, the rename goes through.
    void verwendeteNichtVerwaisen_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<bool>("zweiteZeile");
        QTest::addColumn<bool>("erlaubt");

        QTest::addRow("letzte Zeile") << "34119" << false << false;
        QTest::addRow("zweite Zeile bleibt") << "34119" << true << true;
    }
    void verwendeteNichtVerwaisen()
    {
        QFETCH(QString, plz);
        QFETCH(bool, zweiteZeile);
        QFETCH(bool, erlaubt);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PersonalstammExtern WHERE plz = :p"), {{"p", plz}}), 1);
        if (zweiteZeile)
            ausfuehrenSql(QStringLiteral("INSERT INTO PLZ (plz, Ort) VALUES (:p, 'Kassel-Nord')"), {{"p", plz}});
        const QString vorher = tabelle();

        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        plzTippen(plz, true);
        gezeigt(plz, QStringLiteral("Kassel"));
        plzTippen(QStringLiteral("34999"), false);
        ausfuehren();

        if (erlaubt) {
            QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Postleitzahl erfolgreich geändert"));
            QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM PLZ WHERE plz = :p"), {{"p", plz}}), 1);
            return;
        }
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m_dialoge->letzterText(),
                 QStringLiteral("Die Postleitzahl 34119 kann nicht geändert werden, da sie im Personalstamm "
                                "verwendet wird!"));
        QCOMPARE(tabelle(), vorher);
        QCOMPARE(cmdPLZ()->currentText(), QStringLiteral("34999"));   // what was typed stays
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);

        // The database refuses the same through any other way in.
        for (const QString &sql : {QStringLiteral("UPDATE PLZ SET plz = '34999' WHERE plz = :p"),
                                   QStringLiteral("DELETE FROM PLZ WHERE plz = :p")}) {
            bool abgelehnt = false;
            try {
                ausfuehrenSql(sql, {{"p", plz}});
            } catch (const DbFehler &) {
                abgelehnt = true;
            }
            QVERIFY2(abgelehnt, qPrintable(sql));
        }
        QCOMPARE(tabelle(), vorher);
    }

    // A failure the window does not expect is logged and reported; the
    // table and the typed values stay.
    void speicherfehlerWirdGemeldet()
    {
        {
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(TestUmgebung::aufServer()
                              ? QStringLiteral("CREATE FUNCTION testfehler() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                               "BEGIN RAISE EXCEPTION 'Festplatte streikt'; END $$; "
                                               "CREATE TRIGGER Testfehler BEFORE UPDATE ON PLZ "
                                               "FOR EACH ROW EXECUTE FUNCTION testfehler();")
                              : QStringLiteral("CREATE TRIGGER Testfehler BEFORE UPDATE ON PLZ "
                                               "BEGIN SELECT RAISE(ABORT, 'Festplatte streikt'); END"));
        }
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        const QString vorher = tabelle();
        tippen(txtPLZ(2), QStringLiteral("0351"));
        ausfuehren();

        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Die Postleitzahl konnte nicht gespeichert werden.\n"
                                                          "Der Fehler wurde im Logbuch vermerkt."));
        QCOMPARE(tabelle(), vorher);
        QCOMPARE(txtPLZ(2)->text(), QStringLiteral("0351"));
        const QVariantMap log = dbZeile(QStringLiteral("SELECT * FROM Logbuch"));
        QCOMPARE(log.value("Funktionsname").toString(), QStringLiteral("frmPLZ.cmdAusfuehren_Click"));
        QCOMPARE(log.value("Beschreibung").toString(), QStringLiteral("Fehler beim Speichern der Postleitzahl."));
        QVERIFY(log.value("Description").toString().contains(QStringLiteral("Festplatte streikt")));
        QCOMPARE(m_dialoge->sanduhrTiefe, 0);
    }

    // The row on screen was deleted at another workstation: the change is
    // refused with its reason, and no row appears in its place.
    void geloeschteZeile()
    {
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        ausfuehrenSql(QStringLiteral("DELETE FROM PLZ WHERE plz = :p AND Ort = :o"),
                      {{"p", cmdPLZ()->currentText()}, {"o", txtPLZ(1)->text()}});
        const QString vorher = tabelle();
        tippen(txtPLZ(2), QStringLiteral("0351"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Die Postleitzahl ist nicht mehr vorhanden. Sie wurde "
                                                          "inzwischen an einem anderen Arbeitsplatz gelöscht."));
        QCOMPARE(tabelle(), vorher);
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
    }

    // Everything inside the window, labels level with their boxes, tab
    // order top to bottom; with ROLLBOOK_BILDER set, the window is also
    // saved there as a picture.
    void aufbau()
    {
        QVERIFY(oeffnen(frmPLZ::Bearbeiten));
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);
        const QRect innen = m_fenster->rect();
        QList<QWidget *> elemente;
        for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
            const QString name = w->objectName();
            if (!w->isVisible() || !(name.contains(QLatin1Char('(')) || name.startsWith(QStringLiteral("cm"))))
                continue;
            elemente << w;
            const QRect r(w->mapTo(m_fenster, QPoint(0, 0)), w->size());
            QVERIFY2(innen.contains(r), qPrintable(name));
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(name));
        }
        for (int i = 0; i < elemente.size(); ++i)
            for (int j = i + 1; j < elemente.size(); ++j) {
                const QRect a(elemente[i]->mapTo(m_fenster, QPoint(0, 0)), elemente[i]->size());
                const QRect b(elemente[j]->mapTo(m_fenster, QPoint(0, 0)), elemente[j]->size());
                QVERIFY2(!a.intersects(b), qPrintable(elemente[i]->objectName() + " / " + elemente[j]->objectName()));
            }
        QWidget *felder[] = {cmdPLZ(), txtPLZ(1), txtPLZ(2)};
        for (int i = 0; i < 3; ++i) {
            auto *lbl = element<QLabel>(QStringLiteral("lblPLZ(%1)").arg(i));
            QCOMPARE(lbl->buddy(), felder[i]);
            QCOMPARE(lbl->mapTo(m_fenster, lbl->rect().center()).y(),
                     felder[i]->mapTo(m_fenster, felder[i]->rect().center()).y());
        }
        QWidget *w = cmdPLZ();
        const QStringList reihenfolge{"txtPLZ(1)", "txtPLZ(2)", "cmbFunktion", "cmdAusfuehren", "cmdNav(0)"};
        for (const QString &naechster : reihenfolge) {
            do
                w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus || !w->objectName().contains(QRegularExpression("^(txt|cmb|cmd)")));
            QCOMPARE(w->objectName(), naechster);
        }

        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(QStringLiteral("frmPLZ.png"))));
    }
};

QTEST_MAIN(TstPLZ)
#include "tst_plz.moc"
