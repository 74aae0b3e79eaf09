// The mandate-type and fee-level windows as the user drives them: go to a
// row, choose a function, type, leave a box or run; then compare the
// messages, the boxes and what the database holds.
#include "Abfrage.h"
#include "Bedienung.h"
#include "BeitraegeAnzeigen.h"
#include "Betrag.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "Stammtabelle.h"
#include "TestUmgebung.h"
#include "frmBeitraege.h"
#include "frmEinzugsermaechtigung.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// What tells the two windows apart in a test.
struct Fensterart
{
    // tabelle and schluessel name the database table and its key column. nummernkreis is the key
    // of the table's row in NummernKreise. feld is the object name prefix of the window's boxes,
    // so box i is named feld(i).
    QString tabelle, schluessel, nummernkreis, feld;
    // aufruf opens the window or returns the one already open; offen yields the open window so
    // that cleanup can close it.
    std::function<Stammsatzfenster *()> aufruf;
    std::function<Stammsatzfenster *()> offen;
    // A row no member refers to, added by the test.
    QString freieZeile;
};

// The number-range key is looked up exactly as given here in NummernKreise; it is not derived from
// the table name.
const Fensterart Einzug{QStringLiteral("Einzugsermaechtigung"), QStringLiteral("EinzugsID"),
                        QStringLiteral("Einzugsermaetigung"), QStringLiteral("txtEinzug"),
                        [] { return frmEinzugsermaechtigung::Aufruf(); },
                        [] { return frmEinzugsermaechtigung::offenesFenster(); },
                        QStringLiteral("INSERT INTO Einzugsermaechtigung (EinzugsID, Einzugsbezeichnung, Intervall) "
                                       "VALUES (90, 'zweijährlich', 24)")};
// Amounts are stored in ten-thousandths, so 10000 in the free row is 1,0000 €.
const Fensterart Beitrag{QStringLiteral("Beitraege"), QStringLiteral("BeitragsID"), QStringLiteral("Beitraege"),
                         QStringLiteral("txtBeitrag"), [] { return frmBeitraege::Aufruf(); },
                         [] { return frmBeitraege::offenesFenster(); },
                         QStringLiteral("INSERT INTO Beitraege (BeitragsID, Beitragsstufe, Dienstbezeichnung, "
                                        "Monatsbeitrag) VALUES (90, 'Probe', 'ungenutzt', 10000)")};

// These are the exact message texts the windows must show; scenarios compare them character for
// character.
const QString Nummerisch = QStringLiteral("Es sind nur nummerische Werte erlaubt!");
const QString KeinBetrag = QStringLiteral("Bitte geben Sie den Beitrag als Betrag ein, zum Beispiel 12,50!");
const QString KeinMonat = QStringLiteral("Der Intervall muss mindestens 1 Monat betragen!");
const QString Negativ = QStringLiteral("Der Beitrag darf nicht negativ sein!");
const QString Frage = QStringLiteral("Datensatz aus dem System wirklich entfernen?");
const QString Angelegt = QStringLiteral("Daten erfolgreich angelegt!");
const QString Geaendert = QStringLiteral("Daten erfolgreich geändert!");
const QString Entfernt = QStringLiteral("Daten wurden aus dem System entfernt!");

// Builds the required-fields message, which names how many required boxes were left empty.
QString pflicht(int anzahl)
{
    return QStringLiteral("Sie haben %1 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, "
                          "damit die Verarbeitung fortgeführt werden kann.")
        .arg(anzahl);
}

// A text the box must show afterwards: the number the new row received.
const QString NeueNummer = QStringLiteral("#neu");
// QString() is null, while "" converts to an empty but non-null string. isNull therefore lets the
// scenario tables tell "not touched" from "typed empty" or "must be empty".
const QString Ungeprueft;   // null: this box is not looked at (or not typed into)

// The colour most of the box is drawn with: its background, whatever text
// it holds.
QColor hintergrund(QWidget *box)
{
    // Counts every pixel colour of the rendered box. The most frequent colour is the background,
    // even when text covers part of it.
    const QImage bild = box->grab().toImage();
    QHash<QRgb, int> anzahl;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ++anzahl[bild.pixel(x, y)];
    // Starts from colour 0 with whatever count it has. A colour replaces the current pick only
    // with a strictly larger count, so among equal counts the hash order decides.
    QRgb haeufigste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > anzahl.value(haeufigste))
            haeufigste = it.key();
    return QColor(haeufigste);
}

} // namespace

// The inherited helpers element, nav, funktion, tippen, dbZeilen and dbZahl act on the window
// handed to bedienen and on the test database.
class TstStammsatzfenster : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created anew in init, so every test starts with an empty message record and an empty answer
    // queue.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    Stammsatzfenster *m_fenster = nullptr;
    // Set by oeffnen; it decides which table, key and box names the helpers below use.
    const Fensterart *m_art = nullptr;

    // Box 0 shows the key; the boxes from 1 on hold the editable columns.
    QLineEdit *txt(int i) { return element<QLineEdit>(QStringLiteral("%1(%2)").arg(m_art->feld).arg(i)); }

    void oeffnen(const Fensterart &art)
    {
        // The free row is inserted before the window opens, so the window's data already contains
        // row 90.
        m_art = &art;
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(art.freieZeile);
        m_fenster = art.aufruf();
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Walks from the first row to the row with that key.
    void zurZeile(qint64 id)
    {
        nav(0);
        // At most 100 steps are taken, so a key that never appears ends in the failing comparison
        // below instead of an endless loop.
        for (int schritt = 0; schritt < 100 && txt(0)->text() != QString::number(id); ++schritt)
            nav(2);
        QCOMPARE(txt(0)->text(), QString::number(id));
    }
    QList<QVariantMap> tabelle()
    {
        // Rows are ordered by key, so two snapshots compare row by row.
        return dbZeilen(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(m_art->tabelle, m_art->schluessel));
    }
    qint64 bereich()
    {
        // The last number handed out for this table; a new row is expected to receive this value
        // plus one.
        return dbZahl(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = '%1'").arg(m_art->nummernkreis));
    }

    // Shared by both scenario tables, so szenario reads the same columns for either window.
    static void szenarioSpalten()
    {
        QTest::addColumn<QString>("ziel");            // "erste", "verwendet" (a member refers to it), "frei"
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QStringList>("eingaben");    // text per box 1..n; null: not typed into
        QTest::addColumn<bool>("verlassen");          // Tab out of the last box typed into, without running
        QTest::addColumn<bool>("antwort");            // to the delete question
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("ergebnis");        // "neu", "geaendert", "geloescht", "unveraendert"
        QTest::addColumn<QVariantMap>("werte");       // columns of the new or changed row
        QTest::addColumn<QStringList>("boxen");       // texts of boxes 0..n afterwards; null: not looked at
    }

    void szenario();

private slots:
    void init()
    {
        // German formats apply throughout, with a decimal comma and a thousands point, as the
        // amounts in the tables are written.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // Closes whatever window the test left open. The dialog record is then dropped before the
        // environment it was made in.
        QVERIFY(fensterSchliessen(m_art ? m_art->offen() : nullptr));
        m_fenster = nullptr;
        m_dialoge.reset();
        m_umgebung.reset();
    }

    void einzugsermaechtigung_data();
    void einzugsermaechtigung()
    {
        // The window must be open before szenario, which reads m_art and the boxes.
        oeffnen(Einzug);
        szenario();
    }
    void beitraege_data();
    void beitraege()
    {
        oeffnen(Beitrag);
        szenario();
    }

    void oeffnenUndSchliessen_data();
    void oeffnenUndSchliessen();
    void aufbau_data() { oeffnenUndSchliessen_data(); }
    void aufbau();

    void beitraegeAnzeigen();
    void feldwerte_data();
    void feldwerte();
};

void TstStammsatzfenster::einzugsermaechtigung_data()
{
    szenarioSpalten();
    const QString n = Ungeprueft;
    QTest::newRow("anlegen") << "erste" << "Hinzufügen" << QStringList{"zweimonatlich", "2"} << false << false
                             << QStringList{Angelegt} << "neu"
                             << QVariantMap{{"Einzugsbezeichnung", "zweimonatlich"}, {"Intervall", 2},
                                            {"Anwender", TestUmgebung::TestAnwender}}
                             << QStringList{NeueNummer, "zweimonatlich", "2"};
    // Blanks around the interval are dropped: " 3 " is stored as 3 and shown as 3.
    QTest::newRow("ändern") << "verwendet" << "Bearbeiten" << QStringList{"alle drei Monate", " 3 "} << false
                            << false << QStringList{Geaendert} << "geaendert"
                            << QVariantMap{{"Einzugsbezeichnung", "alle drei Monate"}, {"Intervall", 3},
                                           {"AenderungsAnwender", TestUmgebung::TestAnwender}}
                            << QStringList{n, "alle drei Monate", "3"};
    // One empty required box gives the count 1. Nothing is saved, and the typed name stays in its
    // box.
    QTest::newRow("anlegen ohne Intervall") << "erste" << "Hinzufügen" << QStringList{"wöchentlich", ""} << false
                                            << false << QStringList{pflicht(1)} << "unveraendert" << QVariantMap()
                                            << QStringList{"", "wöchentlich", ""};
    QTest::newRow("ändern ohne alles") << "erste" << "Bearbeiten" << QStringList{"", ""} << false << false
                                       << QStringList{pflicht(2)} << "unveraendert" << QVariantMap()
                                       << QStringList{n, "", ""};
    // Leaving the box refuses the word at once, before anything runs.
    QTest::newRow("Wort als Intervall") << "erste" << "Hinzufügen" << QStringList{n, "drei"} << true << false
                                        << QStringList{Nummerisch} << "unveraendert" << QVariantMap()
                                        << QStringList{"", "", ""};
    // Months are whole: a decimal or a sign is no interval, also when the
    // run button is pressed without leaving the box.
    QTest::newRow("Kommazahl als Intervall") << "erste" << "Hinzufügen" << QStringList{"anderthalb", "1,5"} << false
                                             << false << QStringList{Nummerisch} << "unveraendert" << QVariantMap()
                                             << QStringList{"", "anderthalb", ""};
    // A leading minus is refused as not numeric, and the box is emptied.
    QTest::newRow("negatives Intervall") << "erste" << "Bearbeiten" << QStringList{n, "-3"} << false << false
                                         << QStringList{Nummerisch} << "unveraendert" << QVariantMap()
                                         << QStringList{n, n, ""};
    // Zero months would collect nothing and never move the due date on.
    QTest::newRow("null als Intervall") << "erste" << "Hinzufügen" << QStringList{"nie", "0"} << false << false
                                        << QStringList{KeinMonat} << "unveraendert" << QVariantMap()
                                        << QStringList{"", "nie", ""};
    // The question comes first and is answered yes. The refusal follows because a member record
    // uses the row.
    QTest::newRow("verwendete löschen")
        << "verwendet" << "Löschen" << QStringList() << false << true
        << QStringList{Frage,
                       "Sie können diese Einzugermächtigung nicht löschen, da sie im Programm verwendet wird!"}
        << "unveraendert" << QVariantMap() << QStringList{n, n, n};
    // Row 90 was inserted by oeffnen and no member uses it, so the yes answer removes it.
    QTest::newRow("freie löschen") << "frei" << "Löschen" << QStringList() << false << true
                                   << QStringList{Frage, Entfernt} << "geloescht" << QVariantMap()
                                   << QStringList{"", "", ""};
    // Answering no keeps row 90 both in the table and in the boxes.
    QTest::newRow("löschen verneint") << "frei" << "Löschen" << QStringList() << false << false
                                      << QStringList{Frage} << "unveraendert" << QVariantMap()
                                      << QStringList{"90", "zweijährlich", "24"};
}

void TstStammsatzfenster::beitraege_data()
{
    szenarioSpalten();
    const QString n = Ungeprueft;
    // 12,3456 € is stored as 123456, because amounts are kept in ten-thousandths.
    QTest::newRow("anlegen mit vier Nachkommastellen")
        << "erste" << "Hinzufügen" << QStringList{"S1", "Sonderbeitrag", "12,3456"} << false << false
        << QStringList{Angelegt} << "neu"
        << QVariantMap{{"Beitragsstufe", "S1"}, {"Dienstbezeichnung", "Sonderbeitrag"}, {"Monatsbeitrag", 123456},
                       {"Anwender", TestUmgebung::TestAnwender}}
        << QStringList{NeueNummer, "S1", "Sonderbeitrag", "12,3456 €"};
    // Members keep the amount they were given: checked for every row below.
    QTest::newRow("ändern eines verwendeten Beitrags")
        << "verwendet" << "Bearbeiten" << QStringList{n, "Vollzeit", "1.023,5 €"} << false << false
        << QStringList{Geaendert} << "geaendert"
        << QVariantMap{{"Dienstbezeichnung", "Vollzeit"}, {"Monatsbeitrag", 10235000},
                       {"AenderungsAnwender", TestUmgebung::TestAnwender}}
        << QStringList{n, n, "Vollzeit", "1023,5000 €"};
    // The amount box is not typed into and already shows 0,0000 €, so only the empty description
    // is counted.
    QTest::newRow("anlegen ohne Bezeichnung") << "erste" << "Hinzufügen" << QStringList{"S2", "", n} << false
                                              << false << QStringList{pflicht(1)} << "unveraendert" << QVariantMap()
                                              << QStringList{"", "S2", "", "0,0000 €"};
    // The empty Stufe, the empty description and the emptied amount make three empty required
    // boxes.
    QTest::newRow("anlegen ganz leer") << "erste" << "Hinzufügen" << QStringList{n, n, ""} << false << false
                                       << QStringList{pflicht(3)} << "unveraendert" << QVariantMap()
                                       << QStringList{"", "", "", ""};
    QTest::newRow("Wort als Beitrag") << "erste" << "Hinzufügen" << QStringList{n, n, "zwölf"} << true << false
                                      << QStringList{KeinBetrag} << "unveraendert" << QVariantMap()
                                      << QStringList{"", "", "", ""};
    // A fifth decimal cannot be held in ten-thousandths, so it is refused rather than rounded.
    QTest::newRow("fünf Nachkommastellen") << "erste" << "Hinzufügen" << QStringList{"S3", "genau", "1,23456"}
                                           << false << false << QStringList{KeinBetrag} << "unveraendert"
                                           << QVariantMap() << QStringList{"", "S3", "genau", ""};
    // A direct debit cannot pay money out.
    QTest::newRow("negativer Beitrag") << "erste" << "Hinzufügen" << QStringList{"S4", "Erstattung", "-5"} << false
                                       << false << QStringList{Negativ} << "unveraendert" << QVariantMap()
                                       << QStringList{"", "S4", "Erstattung", ""};
    // The amount is not among the required boxes of a change, yet a level
    // without an amount would hand members an empty fee.
    QTest::newRow("ändern ohne Betrag") << "erste" << "Bearbeiten" << QStringList{n, n, ""} << false << false
                                        << QStringList{KeinBetrag} << "unveraendert" << QVariantMap()
                                        << QStringList{n, n, n, ""};
    QTest::newRow("verwendeten löschen")
        << "verwendet" << "Löschen" << QStringList() << false << true
        << QStringList{Frage, "Sie können diesen Beitrag nicht löschen, da er im Programm verwendet wird!"}
        << "unveraendert" << QVariantMap() << QStringList{n, n, n, n};
    // After the deletion the boxes show empty texts and a zero amount.
    QTest::newRow("freien löschen") << "frei" << "Löschen" << QStringList() << false << true
                                    << QStringList{Frage, Entfernt} << "geloescht" << QVariantMap()
                                    << QStringList{"", "", "", "0,0000 €"};
}

void TstStammsatzfenster::szenario()
{
    QFETCH(QString, ziel);
    QFETCH(QString, befehl);
    QFETCH(QStringList, eingaben);
    QFETCH(bool, verlassen);
    QFETCH(bool, antwort);
    QFETCH(QStringList, meldungen);
    QFETCH(QString, ergebnis);
    QFETCH(QVariantMap, werte);
    QFETCH(QStringList, boxen);

    // The target is the first row by default. For "verwendet" it is the smallest key a member
    // uses; for "frei" it is row 90, inserted by oeffnen.
    qint64 id = dbZahl(QStringLiteral("SELECT MIN(%1) FROM %2").arg(m_art->schluessel, m_art->tabelle));
    if (ziel == QStringLiteral("verwendet"))
        id = dbZahl(QStringLiteral("SELECT MIN(%1) FROM Mitgliederstamm").arg(m_art->schluessel));
    else if (ziel == QStringLiteral("frei"))
        id = 90;
    zurZeile(id);

    // Snapshots of the table, the number range and all members are taken before anything runs, for
    // the comparisons below.
    const QList<QVariantMap> vorher = tabelle();
    const qint64 bereichVorher = bereich();
    const QList<QVariantMap> mitgliederVorher = dbZeilen(QStringLiteral("SELECT * FROM Mitgliederstamm ORDER BY MitgliederID"));
    // Messages from opening and navigating are dropped. The answer is queued for every row but is
    // only read when the delete question is asked.
    m_dialoge->meldungen.clear();
    m_dialoge->antworten.enqueue(antwort);

    // The command is picked in the function list before any box is typed into.
    funktion(befehl);
    QLineEdit *zuletzt = nullptr;
    // Only non-null entries are typed, into box i+1, because box 0 holds the key. zuletzt keeps
    // the last box typed, which the Tab below starts from.
    for (int i = 0; i < eingaben.size(); ++i)
        if (!eingaben[i].isNull())
            tippen(zuletzt = txt(i + 1), eingaben[i]);
    // Every row with verlassen set types into at least one box, so zuletzt is set here.
    if (verlassen) {
        QTest::keyClick(zuletzt, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), zuletzt);   // the box takes the focus back
    } else {
        element<QPushButton>(QStringLiteral("cmdAusfuehren"))->click();   // no focus change: the save checks
    }

    QStringList gezeigt;
    for (const auto &m : std::as_const(m_dialoge->meldungen))
        gezeigt << m.text;
    // Messages are compared in order, so a missing or an extra one fails.
    QCOMPARE(gezeigt, meldungen);
    // Every row lists at least one message, and the last one decides the expected symbol. For
    // example, "löschen verneint" ends with the question and expects the question symbol;
    // "anlegen" ends with Angelegt and expects Information.
    const QString letzte = meldungen.last();
    const auto symbol = letzte == Frage ? Meldungen::Symbol::Frage
                        : (letzte == Angelegt || letzte == Geaendert || letzte == Entfernt)
                            ? Meldungen::Symbol::Information
                            : Meldungen::Symbol::Fehler;
    QCOMPARE(m_dialoge->meldungen.last().symbol, symbol);
    QVERIFY(m_dialoge->meldungen.last().titel.isEmpty());   // the standard title

    const qint64 neu = bereichVorher + 1;
    // Boxes marked NeueNummer must show the number the range is expected to hand out next.
    for (int i = 0; i < boxen.size(); ++i)
        if (!boxen[i].isNull())
            QCOMPARE(txt(i)->text(), boxen[i] == NeueNummer ? QString::number(neu) : boxen[i]);

    // A refused or cancelled action changes neither the table nor the number range, so a failed
    // save uses up no number.
    if (ergebnis == QStringLiteral("unveraendert")) {
        QCOMPARE(tabelle(), vorher);
        QCOMPARE(bereich(), bereichVorher);
    } else if (ergebnis == QStringLiteral("geloescht")) {
        // The deleted key is gone and exactly one row fewer remains.
        QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(m_art->tabelle, m_art->schluessel).arg(id)), 0);
        QCOMPARE(tabelle().size(), vorher.size() - 1);
    } else {
        // A new row is looked up under the expected new number, a changed row under the key that
        // was walked to.
        const qint64 zeile = ergebnis == QStringLiteral("neu") ? neu : id;
        const auto gespeichert =
            dbZeilen(QStringLiteral("SELECT * FROM %1 WHERE %2 = %3").arg(m_art->tabelle, m_art->schluessel).arg(zeile));
        QCOMPARE(gespeichert.size(), 1);
        // Only the listed columns are checked, compared as text; for example, an amount of 123456
        // compares as "123456".
        for (auto it = werte.cbegin(); it != werte.cend(); ++it)
            QCOMPARE(gespeichert.first().value(it.key()).toString(), it.value().toString());
        // The creation date or the change date must hold a readable date and time.
        const QString datum = ergebnis == QStringLiteral("neu") ? QStringLiteral("DatumAnlage") : QStringLiteral("DatumAenderung");
        QVERIFY(datumZeitAusText(gespeichert.first().value(datum).toString()).isValid());
        // Only a new row advances the number range, and by exactly one.
        QCOMPARE(bereich(), ergebnis == QStringLiteral("neu") ? neu : bereichVorher);
        QCOMPARE(tabelle().size(), vorher.size() + (ergebnis == QStringLiteral("neu") ? 1 : 0));
        // The window stands on the saved row: the record buttons go on from
        // it (the free row 90 comes after every row saved here).
        nav(2);
        nav(1);
        QCOMPARE(txt(0)->text(), QString::number(zeile));
    }
    // Member records stay unchanged in every scenario, also when a row that members use is
    // changed.
    QCOMPARE(dbZeilen(QStringLiteral("SELECT * FROM Mitgliederstamm ORDER BY MitgliederID")), mitgliederVorher);
    // None of these actions writes a log entry.
    QCOMPARE(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Logbuch")), 0);
}

void TstStammsatzfenster::oeffnenUndSchliessen_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("ersteZeile");
    // art 0 opens the mandate-type window and 1 the fee-level window. ersteZeile lists the box
    // texts of the first row, key first.
    QTest::newRow("Einzugsermächtigungen") << 0 << "Einzugsermächtigungen" << "Einzugsermächtigungen geladen..."
                                           << QStringList{"1", "monatlich", "1"};
    QTest::newRow("Beiträge") << 1 << "Beiträge" << "Beiträge geladen..."
                              << QStringList{"1", "Ermäßigt", "Auszubildende, Studierende, Freiwilligendienst", "3,0000 €"};
}

void TstStammsatzfenster::oeffnenUndSchliessen()
{
    QFETCH(int, art);
    QFETCH(QString, titel);
    QFETCH(QString, status);
    QFETCH(QStringList, ersteZeile);
    oeffnen(art == 0 ? Einzug : Beitrag);

    QCOMPARE(m_fenster->windowTitle(), titel);
    // The first status text is the loading message.
    QCOMPARE(m_dialoge->statusTexte.value(0), status);
    for (int i = 0; i < ersteZeile.size(); ++i)
        QCOMPARE(txt(i)->text(), ersteZeile[i]);
    // The key box neither holds nor takes the focus; it is read-only in one window and disabled in
    // the other.
    QVERIFY(!txt(0)->hasFocus() && txt(0)->focusPolicy() == Qt::NoFocus);
    QVERIFY(art == 0 ? txt(0)->isReadOnly() : !txt(0)->isEnabled());

    // "Zeige Pflichtfelder" marks the required boxes and saves nothing.
    funktion(QStringLiteral("Zeige Pflichtfelder"));
    element<QPushButton>(QStringLiteral("cmdAusfuehren"))->click();
    // After the command, every box from 1 on has the required-field colour as its dominant colour.
    for (int i = 1; i < ersteZeile.size(); ++i)
        QCOMPARE(hintergrund(txt(i)), QColor(201, 201, 158));
    QVERIFY(m_dialoge->meldungen.isEmpty());

    // A second Aufruf reuses the window and shows "Bitte wählen ..." again.
    QCOMPARE(m_art->aufruf(), m_fenster);
    QCOMPARE(element<QComboBox>(QStringLiteral("cmbFunktion"))->currentText(), QStringLiteral("Bitte wählen ..."));

    // Closing the window sets the status text to a single blank.
    m_dialoge->statusTexte.clear();
    m_fenster->close();
    QCOMPARE(m_dialoge->statusTexte.value(0), QStringLiteral(" "));
}

// Everything inside the window and apart, labels level with their boxes and
// right-aligned before them, the focus moving through the boxes from top to
// bottom and on to the function list. With ROLLBOOK_BILDER set, the window is
// also saved there as a picture.
void TstStammsatzfenster::aufbau()
{
    QFETCH(int, art);
    oeffnen(art == 0 ? Einzug : Beitrag);
    // The window is laid out at its preferred size. The short wait lets layout and painting settle
    // before positions are read.
    m_fenster->resize(m_fenster->sizeHint());
    QTest::qWait(50);

    QList<QWidget *> elemente;
    // Collects the visible boxes and labels (names with a bracket), the function list and the
    // buttons.
    for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (w->isVisible() && (name.contains(QLatin1Char('(')) || name.startsWith(QStringLiteral("cmb"))
                               || name.startsWith(QStringLiteral("cmd"))))
            elemente << w;
    }
    // Gives a child's rectangle in window coordinates, so elements in different layouts can be
    // compared.
    const auto lage = [this](QWidget *w) { return QRect(w->mapTo(m_fenster, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < elemente.size(); ++i) {
        // Each element lies fully inside the window, is at least as wide as its minimum size hint
        // and overlaps no other element.
        QVERIFY2(m_fenster->rect().contains(lage(elemente[i])), qPrintable(elemente[i]->objectName()));
        QVERIFY2(elemente[i]->width() >= elemente[i]->minimumSizeHint().width(), qPrintable(elemente[i]->objectName()));
        for (int j = i + 1; j < elemente.size(); ++j)
            QVERIFY2(!lage(elemente[i]).intersects(lage(elemente[j])),
                     qPrintable(elemente[i]->objectName() + " / " + elemente[j]->objectName()));
    }
    // Counts the boxes by probing feld(0), feld(1) and so on until a name is missing.
    int boxen = 0;
    while (m_fenster->findChild<QLineEdit *>(QStringLiteral("%1(%2)").arg(m_art->feld).arg(boxen)))
        ++boxen;
    for (int i = 0; i < boxen; ++i) {
        auto *lbl = element<QLabel>(QStringLiteral("lbl(%1)").arg(i));
        // Each label's centre is level with its box and its right edge lies before the box. All
        // labels end at the same x as lbl(0).
        QCOMPARE(lage(lbl).center().y(), lage(txt(i)).center().y());
        QVERIFY(lage(lbl).right() < lage(txt(i)).left());
        if (i > 0)
            QCOMPARE(lage(lbl).right(), lage(element<QLabel>(QStringLiteral("lbl(0)"))).right());
    }

    // Saving the picture is optional, but once asked for, the test fails if the file cannot be
    // written.
    const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
    if (!ordner.isEmpty())
        QVERIFY(m_fenster->grab().save(QDir(ordner).filePath(m_fenster->objectName() + QStringLiteral(".png"))));

    // The expected tab order runs through the boxes from 1 on (box 0 takes no focus), then the
    // function list, the run button and cmdNav(0) to cmdNav(3).
    QList<QWidget *> reihenfolge;
    for (int i = 1; i < boxen; ++i)
        reihenfolge << txt(i);
    reihenfolge << element(QStringLiteral("cmbFunktion")) << element(QStringLiteral("cmdAusfuehren"));
    for (int i = 0; i < 4; ++i)
        reihenfolge << element(QStringLiteral("cmdNav(%1)").arg(i));
    txt(1)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), txt(1));
    // Each Tab must reach the next element in that order.
    for (int i = 1; i < reihenfolge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), reihenfolge[i]);
        const QRect vorige = lage(reihenfolge[i - 1]), diese = lage(reihenfolge[i]);
        // Two elements count as one row when their centres differ by less than half the previous
        // element's height. In that case the next one must lie further right, otherwise further
        // down. For example, for a box 24 pixels high, centres 10 pixels apart count as one row.
        const bool gleicheZeile = qAbs(vorige.center().y() - diese.center().y()) < vorige.height() / 2;
        QVERIFY(gleicheZeile ? diese.left() > vorige.left() : diese.top() > vorige.top());
    }

}

void TstStammsatzfenster::beitraegeAnzeigen()
{
    {
        // The braces end db before the list is filled. Row 91 has no description and an amount of
        // 123450 ten-thousandths, which is 12,345.
        Datenbank db = DatenbankOeffnen();
        db.ausfuehren(QStringLiteral("INSERT INTO Beitraege (BeitragsID, Beitragsstufe, Monatsbeitrag) "
                                     "VALUES (91, 'Genau', 123450)"));
    }
    SchluesselListe liste;
    // A stale entry that must not survive the refill.
    liste.addItem(QStringLiteral("alt"));
    BeitraegeAnzeigen(&liste);

    // The list is emptied first: one entry per level, nothing else.
    QCOMPARE(liste.count(), int(dbZahl(QStringLiteral("SELECT COUNT(*) FROM Beitraege"))));
    // Entries are key, Stufe, description and amount, separated by tabs. 22,50 and 12,345 show
    // that at least two decimals are printed and that further ones are kept.
    QCOMPARE(liste.eintrag(2), QStringLiteral("3\tStandard\tBeschäftigte in Vollzeit\t22,50"));
    // An empty description stays an empty column; decimals beyond the cent
    // are kept so the member record copies the amount exactly.
    QCOMPARE(liste.eintrag(liste.count() - 1), QStringLiteral("91\tGenau\t\t12,345"));
    // Nothing is selected after filling.
    QCOMPARE(liste.currentIndex(), -1);
    // The list shows the Stufe and yields the key as its value.
    QCOMPARE(liste.anzeigeSpalte(), 1);
    QCOMPARE(liste.wertSpalte(), 0);
    // Widths are in twips: key and description get 0, Stufe 1200 and the amount 400.
    const QList<int> breiten{0, 1200, 0, 400};
    for (int i = 0; i < breiten.size(); ++i)
        QCOMPARE(liste.spalten().value(i).breiteTwips, breiten[i]);
    QCOMPARE(liste.spalten().value(1).ueberschrift, QStringLiteral("Stufe"));
    // Selecting entry 2 shows its Stufe and yields its key, 3.
    liste.setCurrentIndex(2);
    QCOMPARE(liste.currentText(), QStringLiteral("Standard"));
    QCOMPARE(liste.wert(), QStringLiteral("3"));
}

void TstStammsatzfenster::feldwerte_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("wert");   // invalid: refused
    QTest::addColumn<QString>("gezeigt");
    const int text = int(Feldart::Text), zahl = int(Feldart::Ganzzahl), betrag = int(Feldart::Betrag);
    // Text columns keep blanks exactly as typed, unlike whole numbers.
    QTest::newRow("Text bleibt, wie er ist") << text << " a b " << QVariant(" a b ") << " a b ";
    QTest::newRow("Text leer") << text << "" << QVariant(QString()) << "";
    // Whole months are trimmed of blanks. Zero, a decimal, a sign or nothing at all is refused.
    QTest::newRow("Monate") << zahl << " 12 " << QVariant(12) << "12";
    QTest::newRow("null Monate") << zahl << "0" << QVariant() << "";
    QTest::newRow("ein Monat") << zahl << "1" << QVariant(1) << "1";
    QTest::newRow("Monate mit Komma") << zahl << "1,5" << QVariant() << "";
    QTest::newRow("Monate mit Vorzeichen") << zahl << "+3" << QVariant() << "";
    QTest::newRow("Monate leer") << zahl << "  " << QVariant() << "";
    // 1.234,5 € loses the thousands point and the euro sign and becomes 1234,5. It is stored as
    // 12345000 ten-thousandths and shown back as 1234,5000 €.
    QTest::newRow("Betrag mit Tausenderpunkt und Euro") << betrag << "1.234,5 €" << QVariant(12345000) << "1234,5000 €";
    // 0,0001 is the smallest amount that can be stored, with the raw value 1.
    QTest::newRow("Betrag vier Stellen") << betrag << "0,0001" << QVariant(1) << "0,0001 €";
    QTest::newRow("Betrag negativ") << betrag << "-2,50" << QVariant() << "";
    QTest::newRow("Betrag null") << betrag << "0" << QVariant(0) << "0,0000 €";
    QTest::newRow("Betrag fünf Stellen") << betrag << "0,00001" << QVariant() << "";
    QTest::newRow("Betrag Wort") << betrag << "zehn" << QVariant() << "";
    QTest::newRow("Betrag leer") << betrag << "" << QVariant() << "";
}

// Box text to stored value and back.
void TstStammsatzfenster::feldwerte()
{
    QFETCH(int, art);
    QFETCH(QString, text);
    QFETCH(QVariant, wert);
    QFETCH(QString, gezeigt);
    // A stand-alone column of the given kind; no window or table takes part in these checks.
    const Stammspalte spalte{QStringLiteral("X"), Feldart(art), 50};
    // An empty optional means the text was refused, which the table marks with an invalid expected
    // value.
    const std::optional<QVariant> gelesen = Stammdaten::WertAusText(spalte, text);
    QCOMPARE(gelesen.has_value(), wert.isValid());
    if (!gelesen)
        return;
    // Amounts are compared by their raw integer, as the table stores them; other kinds are
    // compared as they come back.
    const QVariant gespeichert =
        spalte.art == Feldart::Betrag ? QVariant(qint64(gelesen->value<Betrag>().roh())) : *gelesen;
    QCOMPARE(gespeichert.toString(), wert.toString());
    // Converting the stored value back must give the text the box shows.
    QCOMPARE(Stammdaten::TextAusWert(spalte, gespeichert), gezeigt);
}

// A full application is needed, because these tests open windows.
QTEST_MAIN(TstStammsatzfenster)
#include "tst_stammsatzfenster.moc"
