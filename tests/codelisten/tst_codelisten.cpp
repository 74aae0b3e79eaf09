// The code-list and number-range editors as the user drives them: choose a
// function, type, run; then look at what the database holds.
#include "Abfrage.h"
#include "Bedienung.h"
#include "CodelistenDaten.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmCodeliste.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using Tabellenzeilen = QList<QVariantMap>;

// Drives the code-list editors and the number-range editor through their widgets, by object name,
// and checks the result with its own SQL. Each test gets a fresh TestUmgebung and SkriptDialoge
// from init().
class TstCodelisten : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Records every message and status text and answers questions from the antworten queue in
    // order; frageGestellt and letzterText read its record.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // The editor that oeffnen opened; cleanup closes it through the window lookup and then only
    // forgets the pointer.
    frmCodeliste *m_fenster = nullptr;
    // Name stem of the indexed boxes, for example "txtAnrede" for "txtAnrede(0)"; it differs per
    // list, and two lists use just "txt".
    QString m_feldname;

    // Box 0 is the key and box 1 the text; box 2 is the remarks box for Planungstypen or the value
    // for Nummernkreise.
    QWidget *txt(int i) { return element(QStringLiteral("%1(%2)").arg(m_feldname).arg(i)); }
    // Each box is either a QLineEdit or a QPlainTextEdit; any other widget would make the second
    // cast null.
    QString text(int i)
    {
        QWidget *w = txt(i);
        if (auto *le = qobject_cast<QLineEdit *>(w))
            return le->text();
        return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    }
    QComboBox *cmbFunktion() { return element<QComboBox>(QStringLiteral("cmbFunktion")); }

    // m_feldname is set first, because everything after opening finds its boxes through it. Aufruf
    // hands back the list's window; calling it again gives the same window, as the end of
    // codelistePflegen checks.
    void oeffnen(Codelistenart art, const QString &feldname)
    {
        m_feldname = feldname;
        m_fenster = frmCodeliste::Aufruf(art);
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Replaces the box's content by real key events, so length limits and input checks in the
    // editor act as they would for a user.
    void tippen(int feld, const QString &neu)
    {
        QWidget *w = txt(feld);
        w->setFocus();
        if (auto *le = qobject_cast<QLineEdit *>(w))
            le->selectAll();
        else
            qobject_cast<QPlainTextEdit *>(w)->selectAll();
        QTest::keyClick(w, Qt::Key_Backspace);   // what the box held goes
        for (const QChar c : neu) {   // keyClicks knows only ASCII
            // A line break becomes Return, which puts a new line in a multi-line box; every other
            // character is sent as the text of one key event.
            if (c == QLatin1Char('\n'))
                QTest::keyClick(w, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // Each call opens its own connection, apart from the editor, and uses it to arrange data or to
    // change rows as another workstation would.
    static void ausfuehrenSql(const QString &sql)
    {
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(sql);
    }
    // Binds the named parameters and collects every result row as a column-to-value map.
    static Tabellenzeilen abfrage(const QString &sql, const QVariantMap &parameter = {})
    {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, sql);
        a.binde(parameter);
        Tabellenzeilen z;
        while (a.naechste())
            z << a.zeile();
        return z;
    }
    // The rows of a table by its key, which every table read here has as its first column.
    static Tabellenzeilen tabelle(const QString &name) { return abfrage(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(name)); }
    // Table and column are pasted into the text and only the id is bound; with no matching row,
    // QList::value(0) yields an empty map, which the tests check with isEmpty().
    static QVariantMap zeile(const QString &tab, const QString &idSpalte, const QVariant &id)
    {
        return abfrage(QStringLiteral("SELECT * FROM %1 WHERE %2 = :id").arg(tab, idSpalte), {{QStringLiteral("id"), id}})
            .value(0);
    }
    // The number range's current Wert, looked up by Schluessel; without such a row, the empty
    // map's value converts to 0.
    static qint64 bereich(const QString &schluessel)
    {
        return zeile(QStringLiteral("NummernKreise"), QStringLiteral("Schluessel"), schluessel)
            .value(QStringLiteral("Wert"))
            .toLongLong();
    }
    // Only messages from index ab on count, so questions asked earlier in the same test are
    // ignored.
    bool frageGestellt(qsizetype ab) const
    {
        for (qsizetype i = ab; i < m_dialoge->meldungen.size(); ++i)
            if (m_dialoge->meldungen.at(i).istFrage)
                return true;
        return false;
    }

private slots:
    // QtTest calls init before every test function and every data row, so no row reuses the
    // dialogs or the environment of another.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    // Closes any editor still open for every list kind, while m_dialoge and the environment still
    // exist; fensterSchliessen must succeed for each list.
    void cleanup()
    {
        for (const Codeliste &c : AlleCodelisten())
            QVERIFY(fensterSchliessen(frmCodeliste::offenesFenster(c.art)));
        m_fenster = nullptr;
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void codelistePflegen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("idSpalte");
        QTest::addColumn<QString>("textSpalte");
        QTest::addColumn<QString>("nummernkreis");
        QTest::addColumn<QStringList>("funktionen");
        QTest::addColumn<QString>("angelegt");
        QTest::addColumn<QString>("geloescht");
        QTest::addColumn<QString>("verwendet");
        QTest::addColumn<QString>("frage");        // "" = deleted without asking
        QTest::addColumn<bool>("zeigtNeueZeile");  // no: the form is emptied for the next entry
        QTest::addColumn<bool>("leertNachLoeschen");
        QTest::addColumn<QList<int>>("pflichtfelder");   // marked by "Zeige Pflichtfelder"; empty: not offered
        QTest::addColumn<QString>("verweis");      // makes row %1 referenced

        // Placeholder entry that must be the current function after every opening.
        const QString bitte = QStringLiteral("Bitte wählen ...");
        // Shared by four lists; Anreden, Berufe and Branchen each expect their own order and
        // entries.
        const QStringList fuenf{bitte, QStringLiteral("Hinzufügen"), QStringLiteral("Bearbeiten"),
                                QStringLiteral("Löschen"), QStringLiteral("Zeige Pflichtfelder")};
        const QString frage = QStringLiteral("Datensatz aus dem System wirklich entfernen?");
        const QString entfernt = QStringLiteral("Daten wurden aus dem System entfernt!");
        const QString angelegt = QStringLiteral("Daten erfolgreich angelegt!");
        // Members, organisations and plans refer to the lists; the member
        // number 32000 and organisation 901 are free in the demo data.
        const QString mitglied = QStringLiteral("INSERT INTO Mitgliederstamm (MitgliederID, Name, %1) VALUES (32000, 'Nutzer', %2)");

        // Salutations delete without asking, confirm an add with "gespeichert" and offer no
        // required-fields function.
        QTest::newRow("Anreden") << int(Codelistenart::Anreden) << "frmAnreden" << "Anreden" << "txtAnrede"
                                 << "Anreden" << "AnredeID" << "Anrede" << "Anrede"
                                 << QStringList{bitte, "Hinzufügen", "Bearbeiten", "Löschen"}
                                 << "Daten erfolgreich gespeichert!" << entfernt
                                 << "Der Datensatz kann nicht gelöscht werden, da diese Anredeform bereits verwendet wird!"
                                 << "" << true << true << QList<int>{}
                                 << "INSERT INTO PersonalstammExtern (PersonalID, Name, AnredeID) VALUES (901, 'Nutzer', %1)";
        // Professions list "Bearbeiten" before "Hinzufügen" and mark both the key box and the text
        // box as required.
        QTest::newRow("Berufe") << int(Codelistenart::Berufe) << "frmBerufe" << "Berufe" << "txtBerufe" << "Berufe"
                                << "BerufID" << "Berufsbezeichnung" << "Berufe"
                                << QStringList{bitte, "Bearbeiten", "Hinzufügen", "Löschen", "Zeige Pflichtfelder"}
                                << "Daten erfolgreich angehängt!" << entfernt
                                << "Der Datensatz kann nicht gelöscht werden, da dieser Beruf bereits verwendet wird!"
                                << frage << true << true << QList<int>{0, 1} << mitglied.arg("BerufID", "%1");
        // Industries put "Hinzufügen" before the placeholder, empty the form after an add and keep
        // the deleted text in view.
        QTest::newRow("Branchen") << int(Codelistenart::Branchen) << "frmBranchen" << "Branchen" << "txtBranchen"
                                  << "Branchen" << "BranchenID" << "Bezeichnung" << "Branche"
                                  << QStringList{"Hinzufügen", bitte, "Bearbeiten", "Löschen"}
                                  << "Branche erfolgreich angelegt!" << "Datensatz erfolgreich gelöscht!"
                                  << "Der Datensatz kann nicht gelöscht werden, da diese Branche bereits verwendet wird!"
                                  << "Datensatz wirklich aus dem System entfernen?" << false << false << QList<int>{}
                                  << "INSERT INTO FirmenstammExtern (FirmenID, Name, BranchenID) VALUES (901, 'Nutzer', %1)";
        // Like Verteiler and the two type lists below, this list uses the five shared functions
        // and marks only the text box.
        QTest::newRow("Beschäftigungen")
            << int(Codelistenart::Beschaeftigung) << "frmBeschaeftigung" << "Beschäftigungen" << "txtBeschaeftigung"
            << "Beschaeftigungsverhaeltnisse" << "BeschaeftigungsverhaeltnisID" << "Beschaeftigungsverhaeltnis"
            << "Besch" << fuenf << angelegt << entfernt
            << "Sie können diese Beschäftigung nicht löschen, da sie im Programm verwendet wird!" << frage << true
            << true << QList<int>{1} << mitglied.arg("BeschaeftigungsverhaeltnisID", "%1");
        QTest::newRow("Verteiler") << int(Codelistenart::Verteiler) << "frmVerteiler" << "Verteiler" << "txtVerteiler"
                                   << "Verteiler" << "VerteilerID" << "Verteiler" << "Vert" << fuenf << angelegt
                                   << entfernt
                                   << "Sie können diese Verteiler nicht löschen, da sie im Programm verwendet wird!"
                                   << frage << true << true << QList<int>{1} << mitglied.arg("VerteilerID", "%1");
        // Stored documents name their type by text, so nothing in the
        // database refers to a document type; the test adds a table that does.
        QTest::newRow("Dokumententypen")
            << int(Codelistenart::Dokumententypen) << "frmDokumententypen" << "Dokumententypen" << "txt"
            << "Dokumententypen" << "DokumententypID" << "Dokumententyp" << "DokuTyp" << fuenf << angelegt << entfernt
            << "Der Datensatz kann nicht gelöscht werden, da dieser Dokumententyp bereits verwendet wird!" << frage
            << true << true << QList<int>{1}
            << "CREATE TABLE TestVerweis (DokumententypID INTEGER REFERENCES Dokumententypen (DokumententypID));"
               "INSERT INTO TestVerweis VALUES (%1)";
        // The only list with a third, multi-line box; mitBemerkungen in codelistePflegen is keyed
        // to its table name.
        QTest::newRow("Planungstypen")
            << int(Codelistenart::Planungstypen) << "frmPlanungstypen" << "Planungstypen" << "txt" << "Planungstypen"
            << "PlanungsTypID" << "PlanungsTyp" << "Plantyp" << fuenf << angelegt << entfernt
            << "Der Datensatz kann nicht gelöscht werden, da dieser Planungstyp bereits verwendet wird!" << frage
            << true << true << QList<int>{1}
            << "INSERT INTO Planungskopf (PlanungsID, PlanungsTypID, Kurzbezeichnung) VALUES (901, %1, 'Nutzer')";
    }

    // One editor from opening to closing: add, edit, delete, refused delete,
    // required fields, a missing number range, a second opening.
    void codelistePflegen()
    {
        QFETCH(int, art);
        QFETCH(QString, fenster);
        QFETCH(QString, titel);
        QFETCH(QString, feldname);
        QFETCH(QString, tab);
        QFETCH(QString, idSpalte);
        QFETCH(QString, textSpalte);
        QFETCH(QString, nummernkreis);
        QFETCH(QStringList, funktionen);
        QFETCH(QString, angelegt);
        QFETCH(QString, geloescht);
        QFETCH(QString, verwendet);
        QFETCH(QString, frage);
        QFETCH(bool, zeigtNeueZeile);
        QFETCH(bool, leertNachLoeschen);
        QFETCH(QList<int>, pflichtfelder);
        QFETCH(QString, verweis);
        // Only Planungstypen gets text typed into box 2 and has Bemerkungen checked after the add.
        const bool mitBemerkungen = tab == QStringLiteral("Planungstypen");

        // Given the editor just opened: the row with the lowest key.
        oeffnen(Codelistenart(art), feldname);
        QCOMPARE(m_fenster->objectName(), fenster);
        QCOMPARE(m_fenster->windowTitle(), titel);
        QStringList eintraege;
        for (int i = 0; i < cmbFunktion()->count(); ++i)
            eintraege << cmbFunktion()->itemText(i);
        QCOMPARE(eintraege, funktionen);
        QCOMPARE(cmbFunktion()->currentText(), QStringLiteral("Bitte wählen ..."));
        // tabelle orders by the first column, so first() is the row with the lowest key; the table
        // must not be empty.
        const QVariantMap erste = tabelle(tab).first();
        QCOMPARE(text(0), erste.value(idSpalte).toString());
        QCOMPARE(text(1), erste.value(textSpalte).toString());
        // The key comes only from the number range, so its box must not accept typing.
        QVERIFY(qobject_cast<QLineEdit *>(txt(0))->isReadOnly());
        QCOMPARE(m_dialoge->statusTexte.first(), titel + QStringLiteral(" geladen..."));

        // Adding without a text stores nothing.
        Tabellenzeilen vorher = tabelle(tab);
        // Choosing "Hinzufügen" clears both boxes before anything is run.
        funktion(QStringLiteral("Hinzufügen"));
        QCOMPARE(text(0), QString());   // choosing the function empties the form
        QCOMPARE(text(1), QString());
        ausfuehren();
        // Running with an empty text names the one unfilled box and writes nothing.
        QVERIFY(m_dialoge->letzterText().startsWith(QStringLiteral("Sie haben 1 Feld(er) nicht mit Daten gefüllt.")));
        QCOMPARE(tabelle(tab), vorher);

        // Two adds draw consecutive numbers from the list's range.
        const qint64 wert = bereich(nummernkreis);
        // The range holds the last number given out: with Wert n, the first add gets key n + 1,
        // the second n + 2, and the range then stands at n + 2.
        tippen(1, QStringLiteral("Neu Eins"));
        if (mitBemerkungen)
            tippen(2, QStringLiteral("Erste Zeile\nzweite Zeile"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), angelegt);
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QVariantMap neu = zeile(tab, idSpalte, wert + 1);
        QCOMPARE(neu.value(textSpalte).toString(), QStringLiteral("Neu Eins"));
        // An add stamps the creating user and the creation date.
        QCOMPARE(neu.value(QStringLiteral("Anwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!neu.value(QStringLiteral("DatumAnlage")).isNull());
        if (mitBemerkungen)
            QCOMPARE(neu.value(QStringLiteral("Bemerkungen")).toString(), QStringLiteral("Erste Zeile\nzweite Zeile"));
        // Most lists keep showing the new row; Branchen empties the form for the next entry.
        if (zeigtNeueZeile) {
            QCOMPARE(text(0), QString::number(wert + 1));
            QCOMPARE(text(1), QStringLiteral("Neu Eins"));
        } else {
            QCOMPARE(text(0), QString());
            QCOMPARE(text(1), QString());
        }
        funktion(QStringLiteral("Hinzufügen"));
        tippen(1, QStringLiteral("Neu Zwei"));
        ausfuehren();
        QCOMPARE(zeile(tab, idSpalte, wert + 2).value(textSpalte).toString(), QStringLiteral("Neu Zwei"));
        // Exactly two numbers were drawn, one per stored add; the failed empty add drew none.
        QCOMPARE(bereich(nummernkreis), wert + 2);

        // Editing changes the row shown and stays on it.
        nav(3);
        // After nav(3) the form shows key n + 2, the newest row.
        QCOMPARE(text(0), QString::number(wert + 2));
        funktion(QStringLiteral("Bearbeiten"));
        tippen(1, QStringLiteral("Geändert"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich geändert!"));
        neu = zeile(tab, idSpalte, wert + 2);
        QCOMPARE(neu.value(textSpalte).toString(), QStringLiteral("Geändert"));
        // An edit stamps the changing user and the date of the change.
        QCOMPARE(neu.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!neu.value(QStringLiteral("DatumAenderung")).isNull());
        QCOMPARE(text(0), QString::number(wert + 2));
        // One step back and one forward return to the edited row, so text(1) now comes from the
        // table and not from the typing.
        nav(1);
        nav(2);
        QCOMPARE(text(1), QStringLiteral("Geändert"));

        // Deleting: a "No" to the question deletes nothing.
        funktion(QStringLiteral("Löschen"));
        // Messages from here on belong to the delete; frageGestellt starts counting at this index.
        const qsizetype ab = m_dialoge->meldungen.size();
        if (!frage.isEmpty()) {
            // The first run gets "No" and must leave the row in place; the "Yes" for the second
            // run is queued right after.
            m_dialoge->antworten.enqueue(false);
            ausfuehren();
            QVERIFY(m_dialoge->meldungen.last().istFrage);
            QCOMPARE(m_dialoge->letzterText(), frage);
            QVERIFY(!zeile(tab, idSpalte, wert + 2).isEmpty());
            m_dialoge->antworten.enqueue(true);
        }
        ausfuehren();
        // A question appears exactly when the list has one; Anreden deletes at once.
        QCOMPARE(frageGestellt(ab), !frage.isEmpty());
        QCOMPARE(m_dialoge->letzterText(), geloescht);
        QVERIFY(zeile(tab, idSpalte, wert + 2).isEmpty());
        // Most lists clear the form after a delete; Branchen still shows the deleted text.
        QCOMPARE(text(1), leertNachLoeschen ? QString() : QStringLiteral("Geändert"));

        // The deleted row left no current row behind: an edit now must not
        // land on a row the form does not show.
        vorher = tabelle(tab);
        funktion(QStringLiteral("Bearbeiten"));
        tippen(1, QStringLiteral("Ins Leere"));
        ausfuehren();
        // With no row shown, an edit must not report success or change any row.
        QVERIFY(m_dialoge->letzterText() != QStringLiteral("Daten erfolgreich geändert!"));
        QCOMPARE(tabelle(tab), vorher);

        // A row still referenced stays, with the list's own refusal.
        nav(0);
        // The first row gets the reference, so the delete is refused on a row the editor shows.
        const QString id = text(0);
        const QString angezeigt = text(1);
        ausfuehrenSql(verweis.arg(id));
        // Snapshot of Logbuch: a refused delete adds no entry.
        const Tabellenzeilen logbuch = tabelle(QStringLiteral("Logbuch"));
        funktion(QStringLiteral("Löschen"));
        // A "Yes" is queued so that lists which ask still get as far as the refusal.
        m_dialoge->antworten.enqueue(true);
        ausfuehren();
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QCOMPARE(m_dialoge->letzterText(), verwendet);
        // The refused row still exists, and the form still shows its key and text.
        QVERIFY(!zeile(tab, idSpalte, id.toInt()).isEmpty());
        QCOMPARE(text(0), id);
        QCOMPARE(text(1), angezeigt);
        QCOMPARE(tabelle(QStringLiteral("Logbuch")), logbuch);

        // "Zeige Pflichtfelder" marks, checks nothing (on an empty form, so
        // no text hides the colour).
        if (!pflichtfelder.isEmpty()) {
            funktion(QStringLiteral("Hinzufügen"));
            // Cleared so that the check below sees only what "Zeige Pflichtfelder" itself
            // produced.
            m_dialoge->meldungen.clear();
            funktion(QStringLiteral("Zeige Pflichtfelder"));
            ausfuehren();
            // Exactly the boxes listed in pflichtfelder are painted in the colour 201, 201, 158,
            // and no others.
            for (int i = 0; i < 2; ++i)
                QCOMPARE(gezeichneteFarbe(txt(i)) == QColor(201, 201, 158), pflichtfelder.contains(i));
            QVERIFY(m_dialoge->meldungen.isEmpty());
        }

        // Without its number range the list cannot add a row.
        ausfuehrenSql(QStringLiteral("DELETE FROM NummernKreise WHERE Schluessel = '%1'").arg(nummernkreis));
        vorher = tabelle(tab);
        funktion(QStringLiteral("Hinzufügen"));
        tippen(1, QStringLiteral("Ohne Nummer"));
        ausfuehren();
        // Without its range row, the add must not report success, and the table stays as it was.
        QVERIFY(m_dialoge->letzterText() != angelegt);
        QCOMPARE(tabelle(tab), vorher);

        // A second opening brings the same window with a fresh function list.
        funktion(QStringLiteral("Löschen"));
        // A second Aufruf brings back the same window, and its function box is set back to the
        // placeholder.
        QCOMPARE(frmCodeliste::Aufruf(Codelistenart(art)), m_fenster);
        QCOMPARE(cmbFunktion()->currentText(), QStringLiteral("Bitte wählen ..."));
        m_dialoge->statusTexte.clear();
        m_fenster->close();
        // Closing leaves a single blank status text; if nothing is written, value(0) gives an
        // empty string and the compare fails.
        QCOMPARE(m_dialoge->statusTexte.value(0), QStringLiteral(" "));
    }

    void branchenDoppelt_data()
    {
        QTest::addColumn<QString>("gewaehlt");
        QTest::addColumn<int>("auf");            // row shown before: 0 first, 1 second
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<bool>("gespeichert");

        // Row 0 is "Gewerkschaften und Verbände", row 1 "Öffentliche Verwaltung".
        QTest::newRow("neu, andere Schreibweise")
            << "Hinzufügen" << 0 << "ÖFFENTLICHE VERWALTUNG" << "Diese Branche wurde schon angelegt!" << false;
        // The existing name written in lower case is still refused, so the comparison ignores
        // letter case.
        QTest::newRow("Name einer anderen Branche")
            << "Bearbeiten" << 0 << "öffentliche verwaltung"
            << "Änderung nicht möglich, da diese Branche schon vorhanden ist!" << false;
        // Only other rows count: a branch can keep its name or have its
        // letter case corrected.
        QTest::newRow("eigener Name unverändert")
            << "Bearbeiten" << 1 << "Öffentliche Verwaltung" << "Daten erfolgreich geändert!" << true;
        // Changing only the letter case of a branch's own name is allowed.
        QTest::newRow("eigener Name, andere Schreibweise")
            << "Bearbeiten" << 1 << "öffentliche Verwaltung" << "Daten erfolgreich geändert!" << true;
    }

    void branchenDoppelt()
    {
        QFETCH(QString, gewaehlt);
        QFETCH(int, auf);
        QFETCH(QString, eingabe);
        QFETCH(QString, meldung);
        QFETCH(bool, gespeichert);

        oeffnen(Codelistenart::Branchen, QStringLiteral("txtBranchen"));
        // One step forward shows row 1 instead of row 0.
        if (auf == 1)
            nav(2);
        // The key is read before choosing the function, because "Hinzufügen" empties the form.
        const QString id = text(0);
        const Tabellenzeilen vorher = tabelle(QStringLiteral("Branchen"));
        // No case draws a number: refusals never reach the range, and an edit keeps its key.
        const qint64 wert = bereich(QStringLiteral("Branche"));
        funktion(gewaehlt);
        tippen(1, eingabe);
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), meldung);
        // Refusals and successes alike are shown with the information symbol.
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Information);
        QCOMPARE(bereich(QStringLiteral("Branche")), wert);
        if (gespeichert)
            QCOMPARE(zeile(QStringLiteral("Branchen"), QStringLiteral("BranchenID"), id)
                         .value(QStringLiteral("Bezeichnung"))
                         .toString(),
                     eingabe);
        else
            QCOMPARE(tabelle(QStringLiteral("Branchen")), vorher);
    }

    // The industries editor asks for rows where the others stay silent.
    void branchenOhneDatensaetze()
    {
        // Every organisation is detached first, so that no row refers to a branch when the table
        // is emptied.
        ausfuehrenSql(QStringLiteral("UPDATE FirmenstammExtern SET BranchenID = NULL; DELETE FROM Branchen"));
        oeffnen(Codelistenart::Branchen, QStringLiteral("txtBranchen"));
        // Opening on an empty table already shows the error.
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);

        // Cleared, so that the same text below must come from the record button and not from the
        // opening.
        m_dialoge->meldungen.clear();
        nav(2);
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));

        // An edit on the empty table gives the same message and writes nothing.
        funktion(QStringLiteral("Bearbeiten"));
        tippen(1, QStringLiteral("Handwerk"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        QVERIFY(tabelle(QStringLiteral("Branchen")).isEmpty());

        // Adding fills the table; "Bearbeiten" then acts on the new row.
        funktion(QStringLiteral("Hinzufügen"));
        tippen(1, QStringLiteral("Handwerk"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Branche erfolgreich angelegt!"));
        // After the add, "Bearbeiten" works on the new row, and it stays the only row.
        funktion(QStringLiteral("Bearbeiten"));
        tippen(1, QStringLiteral("Handwerk und Industrie"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich geändert!"));
        QStringList namen;
        for (const QVariantMap &z : tabelle(QStringLiteral("Branchen")))
            namen << z.value(QStringLiteral("Bezeichnung")).toString();
        QCOMPARE(namen, QStringList{QStringLiteral("Handwerk und Industrie")});
    }

    void nummernkreisNurZahlen_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("leer") << "" << false;
        QTest::newRow("Buchstabe") << "12a" << false;
        QTest::newRow("Leerzeichen") << " " << false;
        QTest::newRow("Dezimalkomma") << "1,5" << false;
        QTest::newRow("negativ") << "-3" << false;
        // Numbers are handed out as int: a larger value could never be drawn.
        QTest::newRow("zu groß") << "2147483648" << false;
        // Only plain digits from 0 to 2147483647 pass.
        QTest::newRow("Zahl") << "57" << true;
        // 2147483647 is the largest int, the last value a draw can still count from.
        QTest::newRow("größte") << "2147483647" << true;
    }

    // Leaving the value box checks it; the key and its description cannot be typed in.
    void nummernkreisNurZahlen()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, erlaubt);

        // The stem "txtNummerkreise" is the widget name exactly as the editor uses it.
        oeffnen(Codelistenart::Nummernkreise, QStringLiteral("txtNummerkreise"));
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Nummernkreise"));
        for (int i = 0; i < 2; ++i) {
            QVERIFY(qobject_cast<QLineEdit *>(txt(i))->isReadOnly());
            QCOMPARE(txt(i)->focusPolicy(), Qt::NoFocus);
        }
        // The editor opens on "Anrede", the first key in its order.
        QCOMPARE(text(0), QStringLiteral("Anrede"));

        tippen(2, eingabe);
        // Tab leaves the value box, and leaving is what triggers the check.
        QTest::keyClick(txt(2), Qt::Key_Tab);
        if (erlaubt) {
            // The failure path needs QTRY_COMPARE, so the message can come after the key event; a
            // valid value therefore gets 20 ms to show that no message follows.
            QTest::qWait(20);
            QVERIFY(m_dialoge->meldungen.isEmpty());
            QCOMPARE(text(2), eingabe);
            return;
        }
        QTRY_COMPARE(m_dialoge->letzterText(), QStringLiteral("Es sind nur nummerische Werte erlaubt!"));
        QCOMPARE(m_dialoge->meldungen.last().symbol, Meldungen::Symbol::Fehler);
        // A rejected value is emptied, and focus goes back to the value box.
        QCOMPARE(text(2), QString());
        QCOMPARE(m_fenster->focusWidget(), txt(2));

        // Running "Bearbeiten" with the bad value stores nothing.
        const Tabellenzeilen vorher = tabelle(QStringLiteral("NummernKreise"));
        // setText puts the bad value in place without leaving the box, so only the check on
        // "Bearbeiten" can stop it.
        qobject_cast<QLineEdit *>(txt(2))->setText(eingabe);
        funktion(QStringLiteral("Bearbeiten"));
        m_dialoge->meldungen.clear();
        ausfuehren();
        QTRY_COMPARE(m_dialoge->letzterText(), QStringLiteral("Es sind nur nummerische Werte erlaubt!"));
        QCOMPARE(tabelle(QStringLiteral("NummernKreise")), vorher);
    }

    // The value written is the one the next draw counts on from.
    void nummernkreisBearbeiten()
    {
        oeffnen(Codelistenart::Nummernkreise, QStringLiteral("txtNummerkreise"));
        QStringList eintraege;
        for (int i = 0; i < cmbFunktion()->count(); ++i)
            eintraege << cmbFunktion()->itemText(i);
        // Number ranges can only be edited: no add and no delete.
        QCOMPARE(eintraege, (QStringList{QStringLiteral("Bitte wählen ..."), QStringLiteral("Bearbeiten")}));
        nav(2);
        const QString schluessel = text(0);
        const QString bezeichnung = text(1);
        // One step from the first key leads to "Aufwendungen".
        QCOMPARE(schluessel, QStringLiteral("Aufwendungen"));   // the second key alphabetically
        funktion(QStringLiteral("Bearbeiten"));
        tippen(2, QStringLiteral("57"));
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), QStringLiteral("Daten erfolgreich geändert!"));
        // After saving, the same range stays in view with the new value.
        QCOMPARE(text(0), schluessel);
        QCOMPARE(text(2), QStringLiteral("57"));
        const QVariantMap z = zeile(QStringLiteral("NummernKreise"), QStringLiteral("Schluessel"), schluessel);
        QCOMPARE(z.value(QStringLiteral("Bezeichnung")).toString(), bezeichnung);
        QCOMPARE(z.value(QStringLiteral("AenderungsAnwender")).toString(), TestUmgebung::TestAnwender);
        QVERIFY(!z.value(QStringLiteral("DatumAenderung")).isNull());
        // The next draw continues from the written value: 57 gives 58.
        QCOMPARE(NummernKreisHolen(schluessel, 1), 58);
    }

    // An editor saves only the row it showed: after a number was drawn from
    // the range (a record added at another workstation), or the row was
    // changed at another workstation, the save is refused. Nothing is
    // written and the typed text stays; the row shown again by the record
    // buttons is the row as it is now, and that saves.
    void geaendertAbgelehnt_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<int>("feld");   // the box typed into
        QTest::addColumn<QString>("getippt");
        QTest::newRow("Nummernkreis, Nummer gezogen")
            << int(Codelistenart::Nummernkreise) << "txtNummerkreise" << 2 << "57";
        // "Frau Dr." is typed, while the other workstation has meanwhile stored "Herr Prof.".
        QTest::newRow("Anrede, anderswo geändert") << int(Codelistenart::Anreden) << "txtAnrede" << 1 << "Frau Dr.";
    }
    void geaendertAbgelehnt()
    {
        QFETCH(int, art);
        QFETCH(QString, feldname);
        QFETCH(int, feld);
        QFETCH(QString, getippt);
        // The description of the list is taken from the catalogue; every art used here must be in
        // it, because the found element is used without checking.
        const Codeliste liste = *std::find_if(AlleCodelisten().cbegin(), AlleCodelisten().cend(),
                                              [art](const Codeliste &c) { return c.art == Codelistenart(art); });
        // The stored column behind the typed box, used to compare the stored row with the text
        // shown in the form.
        const QString spalte = liste.felder.at(feld).spalte;
        const bool nummernkreis = Codelistenart(art) == Codelistenart::Nummernkreise;

        oeffnen(Codelistenart(art), feldname);
        nav(0);
        // Number ranges are keyed by text and the other lists by an integer id, so the bound key
        // needs the matching type.
        const QVariant schluessel = nummernkreis ? QVariant(text(0)) : QVariant(text(0).toLongLong());
        // Rereads the stored row on every call, so each compare sees the table as it is now.
        const auto gespeichert = [&] { return zeile(liste.tabelle, liste.schluessel().spalte, schluessel); };
        funktion(QStringLiteral("Bearbeiten"));
        tippen(feld, getippt);

        // The outside change comes after typing but before saving: a number drawn from the range,
        // or an edit of the salutation made with its current Satzversion.
        if (nummernkreis)
            NummernKreisHolen(schluessel.toString(), 1);
        else
            CodelistenDaten::Aendern(liste, schluessel, {QStringLiteral("Herr Prof.")},
                                     gespeichert().value(QStringLiteral("Satzversion")));
        // The row as the outside change left it; every refused save must leave it exactly so.
        const QVariantMap anderswo = gespeichert();

        // The first save finds the row changed and keeps what was typed in the form.
        ausfuehren();
        QCOMPARE(m_dialoge->letzterText(), MeldungSatzGeaendert);
        QCOMPARE(gespeichert(), anderswo);
        QCOMPARE(text(feld), getippt);
        // Pressed again, the typed boxes no longer pass for the stored row.
        ausfuehren();
        // A second press is refused as well, now because the form no longer counts as showing a
        // stored row.
        QCOMPARE(m_dialoge->letzterText(), MeldungKeinDatensatzAngezeigt);
        QCOMPARE(gespeichert(), anderswo);

        // Stepping to the end and back to the first row reloads that row as it is stored now.
        nav(3);
        nav(0);
        QCOMPARE(text(0), schluessel.toString());
        // The form now shows the outside value, not the typed one.
        QCOMPARE(text(feld), anderswo.value(spalte).toString());
        funktion(QStringLiteral("Bearbeiten"));
        tippen(feld, getippt);
        ausfuehren();
        QCOMPARE(gespeichert().value(spalte).toString(), getippt);
        // The save succeeds, and Satzversion rises by exactly one above the outside change.
        QCOMPARE(gespeichert().value(QStringLiteral("Satzversion")).toLongLong(),
                 anderswo.value(QStringLiteral("Satzversion")).toLongLong() + 1);
    }

    // The editor walks the number ranges alphabetically by key, not in the
    // order the rows happen to lie in the table; a range added last still
    // stands in its place.
    void nummernkreiseAlphabetisch()
    {
        // A key that sorts first, added as the last row of the table.
        ausfuehrenSql(QStringLiteral("INSERT INTO NummernKreise (Schluessel, Bezeichnung, Wert) "
                                     "VALUES ('Abc', 'Zuletzt angelegt', 0)"));
        oeffnen(Codelistenart::Nummernkreise, QStringLiteral("txtNummerkreise"));
        const qsizetype anzahl = tabelle(QStringLiteral("NummernKreise")).size();
        // At least four ranges, so that the order seen is more than chance.
        QVERIFY(anzahl > 3);
        nav(0);
        QStringList gesehen{text(0)};
        // Steps forward once fewer times than there are ranges, recording each key shown.
        for (qsizetype i = 1; i < anzahl; ++i) {
            nav(2);
            gesehen << text(0);
        }
        QStringList sortiert = gesehen;
        // The order expected ignores letter case.
        std::sort(sortiert.begin(), sortiert.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(gesehen, sortiert);
        QCOMPARE(gesehen.first(), QStringLiteral("Abc"));
        // As many distinct keys as rows: each range is shown exactly once, with no repeats and no
        // stop short of the end.
        QCOMPARE(QSet<QString>(gesehen.begin(), gesehen.end()).size(), anzahl);
    }

    void planungstypLaengen_data()
    {
        QTest::addColumn<int>("feld");
        QTest::addColumn<int>("laenge");
        // The title box keeps 100 characters, and the multi-line remarks box keeps 255.
        QTest::newRow("Planungstyp") << 1 << 100;
        QTest::newRow("Bemerkungen, mehrzeilig") << 2 << 255;
    }

    // The plan type's boxes take no more than their columns are meant for,
    // and what they keep is what is stored.
    void planungstypLaengen()
    {
        QFETCH(int, feld);
        QFETCH(int, laenge);
        oeffnen(Codelistenart::Planungstypen, QStringLiteral("txt"));
        funktion(QStringLiteral("Hinzufügen"));
        // A title is typed first, so that the add also passes when the length test is on box 2.
        tippen(1, QStringLiteral("Lang"));
        QString eingabe;
        // Builds laenge + 10 characters from a cycling a to z; in box 2 every tenth character is a
        // line break. For box 1 that is 110 letters, of which 100 stay.
        for (int i = 0; eingabe.size() < laenge + 10; ++i)
            eingabe += feld == 2 && i % 10 == 9 ? QStringLiteral("\n") : QString(QChar(u'a' + i % 26));
        tippen(feld, eingabe);
        // Characters typed beyond the limit are dropped, and line breaks count as one character
        // each.
        QCOMPARE(text(feld), eingabe.left(laenge));
        const qint64 wert = bereich(QStringLiteral("Plantyp"));
        ausfuehren();
        // The new row takes the next number of the range.
        const QVariantMap neu = zeile(QStringLiteral("Planungstypen"), QStringLiteral("PlanungsTypID"), wert + 1);
        QCOMPARE(neu.value(feld == 1 ? QStringLiteral("PlanungsTyp") : QStringLiteral("Bemerkungen")).toString(),
                 eingabe.left(laenge));
    }

    void aufbau_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("feldname");
        QTest::addColumn<int>("felder");
        // Every list has two boxes except Planungstypen and Nummernkreise, which have three.
        QTest::newRow("frmAnreden") << int(Codelistenart::Anreden) << "txtAnrede" << 2;
        QTest::newRow("frmBerufe") << int(Codelistenart::Berufe) << "txtBerufe" << 2;
        QTest::newRow("frmBranchen") << int(Codelistenart::Branchen) << "txtBranchen" << 2;
        QTest::newRow("frmBeschaeftigung") << int(Codelistenart::Beschaeftigung) << "txtBeschaeftigung" << 2;
        QTest::newRow("frmVerteiler") << int(Codelistenart::Verteiler) << "txtVerteiler" << 2;
        QTest::newRow("frmDokumententypen") << int(Codelistenart::Dokumententypen) << "txt" << 2;
        QTest::newRow("frmPlanungstypen") << int(Codelistenart::Planungstypen) << "txt" << 3;
        QTest::newRow("frmNummerkreise") << int(Codelistenart::Nummernkreise) << "txtNummerkreise" << 3;
    }

    // Everything inside the window, nothing on top of another, labels level
    // with their boxes; with ROLLBOOK_BILDER set, the window is also saved
    // there as a picture.
    void aufbau()
    {
        QFETCH(int, art);
        QFETCH(QString, feldname);
        QFETCH(int, felder);
        oeffnen(Codelistenart(art), feldname);
        // Sized to its size hint, so the checks see the natural layout; the short wait lets the
        // resize take effect.
        m_fenster->resize(m_fenster->sizeHint());
        QTest::qWait(50);

        QList<QWidget *> elemente;
        // The checked widgets are each box with its label lbl(i), the function box, the run button
        // and four record buttons.
        for (int i = 0; i < felder; ++i)
            elemente << txt(i) << element(QStringLiteral("lbl(%1)").arg(i));
        elemente << cmbFunktion() << element(QStringLiteral("cmdAusfuehren"));
        for (int i = 0; i < 4; ++i)
            elemente << element(QStringLiteral("cmdNav(%1)").arg(i));
        // Rectangles in window coordinates, so widgets inside containers can be compared with each
        // other.
        const auto rechteck = [this](QWidget *w) { return QRect(w->mapTo(m_fenster, QPoint(0, 0)), w->size()); };
        for (QWidget *w : elemente) {
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
            QVERIFY2(m_fenster->rect().contains(rechteck(w)), qPrintable(w->objectName()));
            // No widget may be narrower than its minimum size hint.
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
        // Every pair is checked: with three boxes there are 12 widgets and 66 pairs.
        for (int i = 0; i < elemente.size(); ++i)
            for (int j = i + 1; j < elemente.size(); ++j)
                QVERIFY2(!rechteck(elemente[i]).intersects(rechteck(elemente[j])),
                         qPrintable(elemente[i]->objectName() + " / " + elemente[j]->objectName()));
        for (int i = 0; i < felder; ++i) {
            QWidget *lbl = element(QStringLiteral("lbl(%1)").arg(i));
            // A multi-line box may sit up to 6 pixels off its label's top; a single-line box must
            // share the label's vertical centre.
            if (qobject_cast<QPlainTextEdit *>(txt(i)))
                QVERIFY(qAbs(rechteck(lbl).top() - rechteck(txt(i)).top()) <= 6);   // multi-line: level with the first line
            else
                QCOMPARE(rechteck(lbl).center().y(), rechteck(txt(i)).center().y());
            // Every label ends left of its box.
            QVERIFY(rechteck(lbl).right() < rechteck(txt(i)).left());
        }
        // Tab order: the boxes that take input, then the function and its button.
        QList<QWidget *> erwartet;
        // Boxes with NoFocus, such as the read-only key and description of number ranges, are left
        // out of the tab order.
        for (int i = 0; i < felder; ++i)
            if (txt(i)->focusPolicy() != Qt::NoFocus)
                erwartet << txt(i);
        erwartet << cmbFunktion() << element(QStringLiteral("cmdAusfuehren"));
        erwartet.first()->setFocus();
        QList<QWidget *> folge{QApplication::focusWidget()};
        // Tab is pressed until as many widgets as expected have had focus, and the order is then
        // compared.
        while (folge.size() < erwartet.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            folge << QApplication::focusWidget();
        }
        QCOMPARE(folge, erwartet);

        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        // When ROLLBOOK_BILDER names a folder, the window is saved there as "<objectName>.png",
        // and the save must succeed.
        if (!ordner.isEmpty())
            QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(m_fenster->objectName() + QStringLiteral(".png"))));
    }
};

// The editors are widgets, so a full application is needed.
QTEST_MAIN(TstCodelisten)
#include "tst_codelisten.moc"
