// The search list "Suchen" driven through its widgets on the demo data:
// the members it lists, typing a number, sorting, choosing with a
// double-click and closing without a choice.
#include "Abfrage.h"
#include "Bedienung.h"
#include "Datenbank.h"
#include "FormTesthilfe.h"
#include "Mitgliedersuche.h"
#include "SkriptDialoge.h"
#include "Textvergleich.h"
#include "TestUmgebung.h"
#include "frmSuchen.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Passed both to the search list (fuellen, Aufruf) and to the reference query, so both read the
// same organisation.
constexpr qint64 Firma = 1;   // the demo organisation

// The demo members of the organisation and staff value in the state range,
// in member-number order: number and staff surname.
QList<std::pair<qint64, QString>> mitgliederAusDb(const QString &personal, int von, int bis)
{
    // Builds the expected list straight from the database, independently of frmSuchen. The join
    // keeps only members whose staff entry belongs to Firma.
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral(
        "SELECT m.MitgliederID, p.Name AS Personal FROM Mitgliederstamm m "
        "JOIN PersonalstammExtern p ON p.PersonalID = m.PersonalID "
        "WHERE p.FirmenID = :prmFirma AND m.Verarbeitungsstatus >= :prmVon AND m.Verarbeitungsstatus <= :prmBis "
        "ORDER BY m.MitgliederID"));
    a.binde(QStringLiteral("prmFirma"), Firma);
    a.binde(QStringLiteral("prmVon"), von);
    a.binde(QStringLiteral("prmBis"), bis);
    QList<std::pair<qint64, QString>> zeilen;
    // For a staff value other than "*", a second query fetches each member's PersonalID and
    // compares it numerically. For example, "2" keeps only rows with PersonalID 2.
    while (a.naechste()) {
        if (personal == QLatin1String("*")
            || dbZahl(QStringLiteral("SELECT PersonalID FROM Mitgliederstamm WHERE MitgliederID = :prmID"),
                      {{QStringLiteral("prmID"), a.zahl(QStringLiteral("MitgliederID"))}}) == personal.toLongLong())
            zeilen.append({a.zahl(QStringLiteral("MitgliederID")), a.text(QStringLiteral("Personal"))});
    }
    return zeilen;
}

} // namespace

class TstSuchen : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Created anew for each test; listeUndTitel checks its sanduhrTiefe after the list is filled.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    std::unique_ptr<frmSuchen> m_fenster;

    QTreeView *lvRecord() { return element<QTreeView>(QStringLiteral("lvRecord")); }
    // Widgets are found by object name; the number box is named "txtSearch(0)".
    QLineEdit *txtSearch() { return element<QLineEdit>(QStringLiteral("txtSearch(0)")); }
    QAbstractItemModel *liste() { return lvRecord()->model(); }

    // Reads a cell's display text; an empty or null field comes out as an empty string.
    QString zelle(int zeile, int spalte) { return liste()->index(zeile, spalte).data().toString(); }
    QStringList spalte(int s)
    {
        QStringList texte;
        for (int i = 0; i < liste()->rowCount(); ++i)
            texte << zelle(i, s);
        return texte;
    }
    // The member number of the selected line; empty without one.
    QString gewaehlteNummer()
    {
        // selectedRows(0) gives one index per fully selected line. Anything other than exactly one
        // line counts as no selection.
        const QModelIndexList zeilen = lvRecord()->selectionModel()->selectedRows(0);
        return zeilen.size() == 1 ? zeilen.first().data().toString() : QString();
    }

    // Each call builds a fresh window and hands it to bedienen before fuellen fills it. A failing
    // QVERIFY here returns only from this helper, while the calling test records the failure.
    void oeffnen(const QString &personal, int von, int bis)
    {
        m_fenster = std::make_unique<frmSuchen>();
        bedienen(m_fenster.get());
        m_fenster->fuellen(Firma, personal, von, bis);
        QVERIFY(aktivieren(m_fenster.get()));
    }
    void kopfKlicken(int s)
    {
        QHeaderView *kopf = lvRecord()->header();
        // Clicks the middle of column s's header section. sectionViewportPosition is already in
        // viewport coordinates and accounts for scrolling.
        const QPoint punkt(kopf->sectionViewportPosition(s) + kopf->sectionSize(s) / 2, kopf->height() / 2);
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier, punkt);
    }
    void doppelklick(int zeile)
    {
        // A single click on the line's Name cell precedes the double-click on the same point.
        QWidget *flaeche = lvRecord()->viewport();
        const QPoint punkt = lvRecord()->visualRect(liste()->index(zeile, 1)).center();
        QTest::mouseClick(flaeche, Qt::LeftButton, Qt::NoModifier, punkt);
        QTest::mouseDClick(flaeche, Qt::LeftButton, Qt::NoModifier, punkt);
    }
    void nummerTippen(const QString &text)
    {
        // Clears the box by selecting all and pressing Delete, then types character by character
        // so the window reacts to each key as it does to typing.
        QLineEdit *box = txtSearch();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

private slots:
    void init()
    {
        // init and cleanup run around every test function, so each test starts with a new
        // environment and dialogs.
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        m_dialoge = std::make_unique<SkriptDialoge>();
    }

    void cleanup()
    {
        m_fenster.reset();
        m_dialoge.reset();
        m_umgebung.reset();
        // Suchergebnis is static and outlives the window; clearing it keeps one test's choice from
        // reaching the next.
        Mitgliedersuche::Suchergebnis.clear();
    }

    // The lines, their order and the caption's count follow the
    // organisation, the staff value and the state range.
    void listeUndTitel_data()
    {
        QTest::addColumn<QString>("personal");
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::newRow("Alle") << QStringLiteral("*") << 10 << 200;
        QTest::newRow("Aktive") << QStringLiteral("*") << 10 << 30;
        QTest::newRow("Stornierte") << QStringLiteral("*") << 150 << 190;
        QTest::newRow("Gekündigte eines Personals") << QStringLiteral("2") << 200 << 200;
        QTest::newRow("ein Personal, alle") << QStringLiteral("1") << 10 << 200;
        // Here the reference query is expected to find no member in the range; leereListe uses the
        // same range.
        QTest::newRow("kein Mitglied im Bereich") << QStringLiteral("*") << 40 << 140;
    }

    void listeUndTitel()
    {
        QFETCH(QString, personal);
        QFETCH(int, von);
        QFETCH(int, bis);
        const auto erwartet = mitgliederAusDb(personal, von, bis);

        oeffnen(personal, von, bis);
        // The caption carries the number of lines, taken from the reference list.
        QCOMPARE(m_fenster->windowTitle(),
                 QStringLiteral("Suchergebnis: [Amount Data-Record: %1]").arg(erwartet.size()));
        QCOMPARE(liste()->rowCount(), erwartet.size());
        QStringList nummern, personalNamen;
        for (const auto &[nummer, name] : erwartet) {
            nummern << QString::number(nummer);
            personalNamen << name;
        }
        QCOMPARE(spalte(0), nummern);
        // Column 5 holds the staff surname from PersonalstammExtern.
        QCOMPARE(spalte(5), personalNamen);
        // sanduhrTiefe must be back at 0 once filling is done.
        QCOMPARE(m_dialoge->sanduhrTiefe, 0);

        QStringList koepfe;
        for (int s = 0; s < liste()->columnCount(); ++s)
            koepfe << liste()->headerData(s, Qt::Horizontal).toString();
        QCOMPARE(koepfe, (QStringList{QStringLiteral("Nummer"), QStringLiteral("Name"), QStringLiteral("Vorname"),
                                      QStringLiteral("PLZ"), QStringLiteral("Ort"), QStringLiteral("PersonalName")}));
    }

    // Each column shows its field of the member (an empty field as empty text).
    void spaltenZeigenDasMitglied()
    {
        oeffnen(QStringLiteral("*"), 10, 200);
        QVERIFY(liste()->rowCount() > 2);
        // Checks only the first and last lines.
        for (int i : {0, int(liste()->rowCount()) - 1}) {
            const QVariantMap m = dbZeile(QStringLiteral("SELECT Name, Vorname, plz, Ort FROM Mitgliederstamm "
                                                         "WHERE MitgliederID = :prmID"),
                                          {{QStringLiteral("prmID"), zelle(i, 0).toLongLong()}});
            QCOMPARE(zelle(i, 1), m.value(QStringLiteral("Name")).toString());
            QCOMPARE(zelle(i, 2), m.value(QStringLiteral("Vorname")).toString());
            QCOMPARE(zelle(i, 3), m.value(QStringLiteral("plz")).toString());
            QCOMPARE(zelle(i, 4), m.value(QStringLiteral("Ort")).toString());
        }
    }

    // Typing selects the first line whose number begins with the text;
    // a text that begins no number leaves the selection as it was.
    void nummerTippenWaehltZeile()
    {
        oeffnen(QStringLiteral("*"), 10, 200);
        const QStringList nummern = spalte(0);
        QVERIFY(nummern.size() > 3);
        // Typing the third number without its last digit must select the first number with that
        // prefix. With 1001, 1002 and 1003, typing "100" selects 1001.
        const QString dritte = nummern.at(2);

        nummerTippen(dritte.left(dritte.size() - 1));
        const QString ersteMitAnfang = *std::find_if(nummern.begin(), nummern.end(), [&](const QString &n) {
            return n.startsWith(dritte.left(dritte.size() - 1));
        });
        QCOMPARE(gewaehlteNummer(), ersteMitAnfang);

        nummerTippen(dritte);
        QCOMPARE(gewaehlteNummer(), dritte);

        // Appends nines until no listed number begins with the text. If some number begins with 9,
        // "99" is tried next, and so on.
        QString keinAnfang = QStringLiteral("9");
        while (std::any_of(nummern.begin(), nummern.end(), [&](const QString &n) { return n.startsWith(keinAnfang); }))
            keinAnfang += QLatin1Char('9');
        nummerTippen(keinAnfang);
        QCOMPARE(gewaehlteNummer(), dritte);

        // The sought line is the first in the list as it is sorted now.
        kopfKlicken(0);   // Nummer ascending (already so)
        kopfKlicken(0);   // descending
        nummerTippen(dritte.left(1));
        QCOMPARE(gewaehlteNummer(), zelle(0, 0));
        QCOMPARE(gewaehlteNummer(), nummern.last());

        // Sixty characters are typed, but the box keeps only 50.
        QTest::keyClicks(txtSearch(), QString(60, QLatin1Char('1')));
        QCOMPARE(txtSearch()->text().size(), 50);
    }

    // A click on a heading sorts by that column, a second click reverses the
    // order; the selected member stays selected.
    void sortieren_data()
    {
        QTest::addColumn<int>("spalte");
        for (int s = 0; s < 6; ++s)
            QTest::newRow(qPrintable(QStringLiteral("Spalte %1").arg(s))) << s;
    }

    void sortieren()
    {
        QFETCH(int, spalte);
        oeffnen(QStringLiteral("*"), 10, 200);
        const int anzahl = liste()->rowCount();
        QVERIFY(anzahl > 3);
        const QString gewaehlt = zelle(3, 0);
        nummerTippen(gewaehlt);
        QCOMPARE(gewaehlteNummer(), gewaehlt);

        // Column 0 is compared as numbers, so 999 comes before 1000, and the other columns with
        // Textvergleich. The check fails at the first neighbouring pair out of order, while equal
        // neighbours pass in both directions.
        auto geordnet = [&](bool aufsteigend) {
            for (int i = 1; i < anzahl; ++i) {
                const QString a = zelle(i - 1, spalte), b = zelle(i, spalte);
                // The two booleans subtract to -1, 0 or 1, like a three-way comparison.
                const int vergleich = spalte == 0 ? (a.toLongLong() > b.toLongLong()) - (a.toLongLong() < b.toLongLong())
                                                  : Textvergleich::vergleichen(a, b);
                if (aufsteigend ? vergleich > 0 : vergleich < 0)
                    return false;
            }
            return true;
        };

        // The number columns from before and after are sorted and compared, which shows that the
        // same members are present with none lost or doubled.
        QStringList vorher = this->spalte(0);
        std::sort(vorher.begin(), vorher.end());
        kopfKlicken(spalte);
        QVERIFY(geordnet(true));
        QCOMPARE(lvRecord()->header()->sortIndicatorSection(), spalte);
        QCOMPARE(lvRecord()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        kopfKlicken(spalte);
        QVERIFY(geordnet(false));
        QCOMPARE(lvRecord()->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        QStringList nachher = this->spalte(0);
        std::sort(nachher.begin(), nachher.end());
        QCOMPARE(nachher, vorher);   // the same members, only reordered
        QCOMPARE(gewaehlteNummer(), gewaehlt);
        QCOMPARE(liste()->rowCount(), anzahl);
    }

    // A double-click chooses the line: "<number>;<staff name>", and the
    // window closes.
    void doppelklickWaehlt()
    {
        oeffnen(QStringLiteral("*"), 10, 200);
        const auto erwartet = mitgliederAusDb(QStringLiteral("*"), 10, 200);
        QVERIFY(erwartet.size() > 4);
        // After sorting by name, row 4 is generally not the fifth member by number, so the
        // expected staff name is looked up by the number shown in the line.
        kopfKlicken(1);   // by name: the chosen line's number comes from the line, not its place
        const int zeile = 4;
        const QString nummer = zelle(zeile, 0);
        const auto treffer = std::find_if(erwartet.begin(), erwartet.end(),
                                          [&](const auto &z) { return QString::number(z.first) == nummer; });
        QVERIFY(treffer != erwartet.end());
        // A non-empty staff name makes the part after the ";" worth checking.
        QVERIFY(!treffer->second.isEmpty());

        doppelklick(zeile);
        QCOMPARE(Mitgliedersuche::Suchergebnis, nummer + QLatin1Char(';') + treffer->second);
        QVERIFY(!m_fenster->isVisible());
        // The double-click accepts the dialog as well as hiding it.
        QCOMPARE(m_fenster->result(), int(QDialog::Accepted));
        const Mitgliedersuche::Auswahl a = Mitgliedersuche::AuswahlAusSuchergebnis(Mitgliedersuche::Suchergebnis);
        QCOMPARE(a.nummer, nummer);
        QCOMPARE(a.personalName, treffer->second);
    }

    // Opening the list empties the last result; closing it without a
    // double-click (window button, Escape) leaves it empty.
    void schliessenOhneWahl_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Fenster schließen") << false;
        QTest::newRow("Escape") << true;
    }

    void schliessenOhneWahl()
    {
        QFETCH(bool, escape);
        // Preset so that opening the list can be seen to empty it.
        Mitgliedersuche::Suchergebnis = QStringLiteral("1001;Becker");
        oeffnen(QStringLiteral("*"), 10, 200);
        QVERIFY(Mitgliedersuche::Suchergebnis.isEmpty());
        // A line is selected, so this shows that closing with a selection still chooses nothing.
        nummerTippen(zelle(1, 0));
        QVERIFY(!gewaehlteNummer().isEmpty());
        if (escape)
            QTest::keyClick(txtSearch(), Qt::Key_Escape);
        else
            QVERIFY(m_fenster->close());
        QVERIFY(!m_fenster->isVisible());
        QVERIFY(Mitgliedersuche::Suchergebnis.isEmpty());
    }

    // Without lines the count is 0 and a double-click chooses nothing.
    void leereListe()
    {
        oeffnen(QStringLiteral("*"), 40, 140);
        QCOMPARE(liste()->rowCount(), 0);
        QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Suchergebnis: [Amount Data-Record: 0]"));
        // The point (20, 20) of an empty viewport hits no line; the window must stay open.
        QTest::mouseDClick(lvRecord()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(m_fenster->isVisible());
        QVERIFY(Mitgliedersuche::Suchergebnis.isEmpty());
        nummerTippen(QStringLiteral("1"));
        QVERIFY(gewaehlteNummer().isEmpty());
    }

    // Aufruf shows the list modally and returns once it has closed.
    void aufrufModal()
    {
        const auto erwartet = mitgliederAusDb(QStringLiteral("*"), 10, 30);
        QVERIFY(!erwartet.isEmpty());
        QString titel;
        bool modal = false;
        // The zero-delay timer fires inside Aufruf's modal event loop. It waits until the
        // frmSuchen window is the active modal widget, records its caption and modality, and
        // double-clicks row 0, which closes it so that Aufruf returns.
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<frmSuchen *>(QApplication::activeModalWidget()); }));
            auto *fenster = qobject_cast<frmSuchen *>(QApplication::activeModalWidget());
            titel = fenster->windowTitle();
            modal = fenster->isModal();
            bedienen(fenster);
            doppelklick(0);
        });
        // Blocks until the window has closed. Row 0 is expected to be the lowest member number of
        // the range, erwartet.first().
        frmSuchen::Aufruf(Firma, QStringLiteral("*"), 10, 30);
        QVERIFY(modal);
        QCOMPARE(titel, QStringLiteral("Suchergebnis: [Amount Data-Record: %1]").arg(erwartet.size()));
        QCOMPARE(Mitgliedersuche::Suchergebnis,
                 QString::number(erwartet.first().first) + QLatin1Char(';') + erwartet.first().second);
    }

    // The window as the user sees it, for a look (ROLLBOOK_BILDER names a folder).
    void bild()
    {
        oeffnen(QStringLiteral("*"), 10, 200);
        kopfKlicken(1);
        nummerTippen(zelle(5, 0));
        // grab renders the window as shown. The image is written only when ROLLBOOK_BILDER is set.
        const QImage bild = m_fenster->grab().toImage();
        QVERIFY(!bild.isNull());
        const QString ordner = qEnvironmentVariable("ROLLBOOK_BILDER");
        if (!ordner.isEmpty())
            QVERIFY(bild.save(QDir(ordner).filePath(QStringLiteral("frmSuchen.png"))));
    }
};

// QTEST_MAIN is used because the window needs a full widget application.
QTEST_MAIN(TstSuchen)
#include "tst_suchen.moc"
