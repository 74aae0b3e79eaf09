/*
 * Checks the ribbon control by its public queries and by synthetic mouse and help events:
 * captions, theme switching, tab and button clicks, launcher clicks, pointer highlights, tooltips,
 * orphaned groups, the full main-menu layout and background loading. Most tests build the small
 * fixture from KleinesRibbon and ask tabBereich, knopfBereich, gruppenBereich or starterBereich
 * where to click, so the clicks land on the laid-out rectangles and not on fixed coordinates.
 * Signals are caught with QSignalSpy. The drawing is checked by grabbing regions of the widget and
 * comparing single pixels within a tolerance, or whole images exactly.
 */
#include "ACPRibbon.h"
#include "RibbonBelegung.h"
#include "RibbonBildliste.h"
#include "RibbonBildsatz.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

namespace {

// Windows line breaks, used to build two-line captions so each kind of element can be checked for
// how it handles a break.
const QString CRLF = QStringLiteral("\r\n");

// A solid 32×32 icon of one colour, which gives the fixture distinct, non-null pictures without
// loading any file.
QIcon Farbfeld(const QColor &farbe)
{
    QPixmap bild(32, 32);
    bild.fill(farbe);
    return QIcon(bild);
}

// A small ribbon, shown on the (offscreen) screen:
//   tab "A" (current): group "g1" with buttons "b1" (icon 1) and "b2" (caption
//                      on two lines, icon 2); group "g2" with a launcher and
//                      button "b3" (no icon, drop-down marker)
//   tab "B":           group "g3" with button "b4"
//   group "waise" names a tab that doesn't exist.
std::unique_ptr<ACPRibbon> KleinesRibbon()
{
    auto r = std::make_unique<ACPRibbon>();
    // Pictures are numbered in the order they are added: dark red is 1 and dark blue is 2,
    // matching the numbers b1, b2 and b4 pass below. b3 passes 0, which the fixture uses for no
    // icon.
    RibbonBildliste liste;
    liste.hinzufuegen(Farbfeld(Qt::darkRed));
    liste.hinzufuegen(Farbfeld(Qt::darkBlue));
    r->setImageList(liste);
    r->setButtonCenter(true);
    r->AddTab(QStringLiteral("A"), QStringLiteral("Erster"));
    r->AddTab(QStringLiteral("B"), QStringLiteral("Zweiter") + CRLF + QStringLiteral("Tab"));
    r->AddCat(QStringLiteral("g1"), QStringLiteral("A"), QStringLiteral("Gruppe eins"), false);
    r->AddCat(QStringLiteral("g2"), QStringLiteral("A"), QStringLiteral("Gruppe zwei"), true);
    r->AddCat(QStringLiteral("g3"), QStringLiteral("B"), QStringLiteral("Gruppe drei"), false);
    // "X" is never added as a tab. verwaisteGruppeUndLeererBalken relies on this group and its
    // button b5 never getting a place on screen.
    r->AddCat(QStringLiteral("waise"), QStringLiteral("X"), QStringLiteral("Verwaist"), false);
    r->AddButton(QStringLiteral("b1"), QStringLiteral("g1"), QStringLiteral("Eins"), 1, false, {});
    r->AddButton(QStringLiteral("b2"), QStringLiteral("g1"), QStringLiteral("Zwei") + CRLF + QStringLiteral("Zeilen"), 2,
                 false, {});
    r->AddButton(QStringLiteral("b3"), QStringLiteral("g2"), QStringLiteral("Drei"), 0, true,
                 QStringLiteral("Hilfe zu drei"));
    r->AddButton(QStringLiteral("b4"), QStringLiteral("g3"), QStringLiteral("Vier"), 1, false, {});
    r->AddButton(QStringLiteral("b5"), QStringLiteral("waise"), QStringLiteral("Fünf"), 1, false, {});
    r->Refresh();
    // Only the width is set, and the height stays what the control chose (116 px per
    // themeSpeichern). Tests click and sample at width() - 5 and width() - 20 and expect that spot
    // to lie beside every group.
    r->resize(700, r->height());
    r->show();
    return r;
}

// The rendered pixels of one rectangle. Tests compare these images before and after pointer moves
// to show that a look changed, or came back exactly.
QImage Ausschnitt(ACPRibbon &r, const QRect &bereich)
{
    return r.grab(bereich).toImage();
}

// Compares per colour channel with a tolerance of 2 and ignores alpha: (100,50,0) and (102,49,1)
// count as alike, (100,50,0) and (103,50,0) do not.
bool Aehnlich(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 && qAbs(qBlue(a) - qBlue(b)) <= 2;
}

} // namespace

// Each slot with a _data twin runs once per row the twin adds, and QFETCH reads that row's columns
// by name and type.
class TstRibbon : public QObject
{
    Q_OBJECT

private slots:
    void beschriftungen_data();
    void beschriftungen();
    void themeSpeichern_data();
    void themeSpeichern();
    void tabKlickWechseltVorDerMeldung();
    void knopfKlickMeldetIdUndBeschriftung_data();
    void knopfKlickMeldetIdUndBeschriftung();
    void klickNurAufDemselbenKnopf();
    void starterMeldetGruppe();
    void zeigerRueckmeldung();
    void tooltip();
    void verwaisteGruppeUndLeererBalken();
    void hauptmenueLayout();
    void loadBackground();
};

// Tabs and groups show a caption on one line; buttons split theirs at the
// first line break; the tooltip is one line, taken from the caption when
// none is given.
void TstRibbon::beschriftungen_data()
{
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("einzeilig");      // as a tab or group shows it
    QTest::addColumn<QStringList>("knopfZeilen");
    QTest::addColumn<QString>("knopfTooltip");

    // An empty tooltip column means none is given, so the button's tooltip falls back to the
    // caption shown on one line.
    QTest::addRow("ohne Umbruch") << "Banken" << "" << "Banken" << QStringList{"Banken"} << "Banken";
    QTest::addRow("zwei Worte, CR LF")
        << "Zwei" + CRLF + "Worte" << "" << "Zwei Worte" << QStringList{"Zwei", "Worte"} << "Zwei Worte";
    QTest::addRow("nur LF") << "Zwei\nWorte" << "" << "Zwei Worte" << QStringList{"Zwei", "Worte"} << "Zwei Worte";
    QTest::addRow("nur CR") << "Zwei\rWorte" << "" << "Zwei Worte" << QStringList{"Zwei", "Worte"} << "Zwei Worte";
    // A third line would not fit the button: later breaks become blanks.
    QTest::addRow("drei Zeilen") << "A" + CRLF + "B" + CRLF + "C" << "" << "A B C" << QStringList{"A", "B C"}
                                 << "A B C";
    // A tooltip of its own is also shown on one line, its break replaced by a blank.
    QTest::addRow("eigener Tooltip mit Umbruch")
        << "Im" + CRLF + "Export" << "Von und" + CRLF + "zu CSV" << "Im Export" << QStringList{"Im", "Export"}
        << "Von und zu CSV";
    QTest::addRow("eigener Tooltip") << "Sperren" << "Sperrt die Anwendung" << "Sperren" << QStringList{"Sperren"}
                                     << "Sperrt die Anwendung";
}

void TstRibbon::beschriftungen()
{
    QFETCH(QString, beschriftung);
    QFETCH(QString, tooltip);
    QFETCH(QString, einzeilig);
    QFETCH(QStringList, knopfZeilen);
    QFETCH(QString, knopfTooltip);

    // One caption goes to a tab, a group and a button, so a single row checks all three
    // treatments. The queries are asked without Refresh or show.
    ACPRibbon r;
    r.AddTab(QStringLiteral("t"), beschriftung);
    r.AddCat(QStringLiteral("g"), QStringLiteral("t"), beschriftung, false);
    r.AddButton(QStringLiteral("k"), QStringLiteral("g"), beschriftung, 0, false, tooltip);

    QCOMPARE(r.tabBeschriftung(QStringLiteral("t")), einzeilig);
    QCOMPARE(r.gruppenBeschriftung(QStringLiteral("g")), einzeilig);
    QCOMPARE(r.knopfZeilen(QStringLiteral("k")), knopfZeilen);
    QCOMPARE(r.knopfTooltip(QStringLiteral("k")), knopfTooltip);
}

void TstRibbon::themeSpeichern_data()
{
    // In every row "vorher" differs from "gespeichert", so setting "wert" is always a real change
    // and exactly one ThemeChanged can be expected.
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("wert");
    QTest::addColumn<int>("gespeichert");
    QTest::addColumn<QString>("bildsatz");
    QTest::addColumn<QColor>("backColor");
    QTest::addColumn<QColor>("foreColor");

    const QColor schwarzBack(70, 70, 70);
    QTest::addRow("0 schwarz") << 2 << 0 << 0 << "BLACK" << schwarzBack << QColor(Qt::white);
    QTest::addRow("1 blau") << 0 << 1 << 1 << "BLUE" << QColor(142, 176, 218) << QColor(21, 66, 139);
    QTest::addRow("2 silber") << 0 << 2 << 2 << "SILVER" << QColor(208, 212, 221) << QColor(92, 98, 106);
    // The green theme draws with the silver pictures.
    QTest::addRow("3 grün") << 0 << 3 << 3 << "SILVER" << QColor(39, 40, 34) << QColor(0, 144, 0);
    // 3 is the last valid theme. Values above it or below 0 are stored as 0 and give the black
    // look: 7 and 4 from themes 2 and 3, and -1 from theme 1.
    QTest::addRow("7 wird 0") << 2 << 7 << 0 << "BLACK" << schwarzBack << QColor(Qt::white);
    QTest::addRow("4 wird 0") << 3 << 4 << 0 << "BLACK" << schwarzBack << QColor(Qt::white);
    QTest::addRow("-1 wird 0") << 1 << -1 << 0 << "BLACK" << schwarzBack << QColor(Qt::white);
}

void TstRibbon::themeSpeichern()
{
    QFETCH(int, vorher);
    QFETCH(int, wert);
    QFETCH(int, gespeichert);
    QFETCH(QString, bildsatz);
    QFETCH(QColor, backColor);
    QFETCH(QColor, foreColor);

    auto r = KleinesRibbon();
    // The starting theme is set before the spy is attached, so its own signal is not counted.
    r->setTheme(vorher);
    QSignalSpy geaendert(r.get(), &ACPRibbon::ThemeChanged);
    r->setTheme(wert);
    r->Resize();
    r->Refresh();

    QCOMPARE(int(r->Theme()), gespeichert);
    QCOMPARE(geaendert.size(), 1);
    QCOMPARE(r->thema().bildsatz, bildsatz);
    QCOMPARE(r->BackColor(), backColor);
    QCOMPARE(r->ForeColor(), foreColor);
    // 1740 twips at 15 twips per pixel.
    QCOMPARE(r->height(), 116);

    // The bar shows the set's background picture right of the tabs.
    const QImage balken = RibbonBildsatz::Bild(bildsatz, 101);
    const QImage bild = r->grab().toImage();
    // The rows span the height of 116 px. The pixel 20 px from the right edge is compared with
    // column 10 of the picture at the same row, so rows must line up one to one, while the
    // horizontal position is not checked.
    for (int y : {4, 12, 40, 100}) {
        const QRgb gezeigt = bild.pixel(r->width() - 20, y);
        QVERIFY2(Aehnlich(gezeigt, balken.pixel(10, y)), qPrintable(QStringLiteral("Zeile %1").arg(y)));
    }
}

void TstRibbon::tabKlickWechseltVorDerMeldung()
{
    auto r = KleinesRibbon();
    // The control is first shown on screen, so the rectangles it reports match what receives the
    // click.
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    QCOMPARE(r->aktuellerTab(), QStringLiteral("A"));
    // knopfBereich is empty for buttons of a tab that is not current. b4 sits on tab B.
    QVERIFY(!r->knopfBereich(QStringLiteral("b1")).isEmpty());
    QVERIFY(r->knopfBereich(QStringLiteral("b4")).isEmpty());

    // When the signal arrives the control already shows the new tab.
    QString tabBeiMeldung;
    QRect b4BeiMeldung;
    // Connected before the spy. The lambda reads the current tab and b4's area while the signal is
    // being sent, which shows that the switch and the new layout happen before the signal is sent.
    connect(r.get(), &ACPRibbon::TabClick, this, [&] {
        tabBeiMeldung = r->aktuellerTab();
        b4BeiMeldung = r->knopfBereich(QStringLiteral("b4"));
    });
    QSignalSpy tabKlick(r.get(), &ACPRibbon::TabClick);
    QSignalSpy knopfKlick(r.get(), &ACPRibbon::ButtonClick);
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, r->tabBereich(QStringLiteral("B")).center());

    QCOMPARE(tabKlick.size(), 1);
    QCOMPARE(tabKlick.at(0).at(0).toString(), QStringLiteral("B"));
    // The tab signal sends its caption on one line. Buttons send theirs unchanged (see the
    // "zweizeilig" row).
    QCOMPARE(tabKlick.at(0).at(1).toString(), QStringLiteral("Zweiter Tab"));
    QCOMPARE(tabBeiMeldung, QStringLiteral("B"));
    QVERIFY(!b4BeiMeldung.isEmpty());
    QVERIFY(r->knopfBereich(QStringLiteral("b1")).isEmpty());
    QCOMPARE(knopfKlick.size(), 0);

    // Back to the first tab: its buttons are laid out again.
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, r->tabBereich(QStringLiteral("A")).center());
    QCOMPARE(tabKlick.size(), 2);
    QCOMPARE(tabKlick.at(1).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(r->aktuellerTab(), QStringLiteral("A"));
    QVERIFY(!r->knopfBereich(QStringLiteral("b1")).isEmpty());
}

void TstRibbon::knopfKlickMeldetIdUndBeschriftung_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("beschriftung");

    QTest::addRow("erster Knopf") << "A" << "b1" << "Eins";
    // The caption comes as it was added, line break included.
    QTest::addRow("zweizeilig") << "A" << "b2" << "Zwei" + CRLF + "Zeilen";
    QTest::addRow("ohne Symbol, mit Pfeil") << "A" << "b3" << "Drei";
    QTest::addRow("auf dem zweiten Tab") << "B" << "b4" << "Vier";
}

void TstRibbon::knopfKlickMeldetIdUndBeschriftung()
{
    QFETCH(QString, tab);
    QFETCH(QString, id);
    QFETCH(QString, beschriftung);

    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    // Buttons of a tab that is not current have no area, so the row's tab is selected first.
    if (tab != r->aktuellerTab())
        QTest::mouseClick(r.get(), Qt::LeftButton, {}, r->tabBereich(tab).center());
    // The spies start after the tab switch, so only the clicks below are counted.
    QSignalSpy knopfKlick(r.get(), &ACPRibbon::ButtonClick);
    QSignalSpy gruppenKlick(r.get(), &ACPRibbon::CatClick);
    const QRect bereich = r->knopfBereich(id);
    QVERIFY(!bereich.isEmpty());

    QTest::mouseClick(r.get(), Qt::LeftButton, {}, bereich.center());
    QCOMPARE(knopfKlick.size(), 1);
    QCOMPARE(knopfKlick.at(0).at(0).toString(), id);
    QCOMPARE(knopfKlick.at(0).at(1).toString(), beschriftung);
    QCOMPARE(gruppenKlick.size(), 0);

    // The edges of the hit area belong to the button too.
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, bereich.topLeft());
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, bereich.bottomRight());
    QCOMPARE(knopfKlick.size(), 3);
}

void TstRibbon::klickNurAufDemselbenKnopf()
{
    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    QSignalSpy knopfKlick(r.get(), &ACPRibbon::ButtonClick);

    // Pressed on one button, released on another: no click.
    QTest::mousePress(r.get(), Qt::LeftButton, {}, r->knopfBereich(QStringLiteral("b1")).center());
    QTest::mouseRelease(r.get(), Qt::LeftButton, {}, r->knopfBereich(QStringLiteral("b2")).center());
    // Pressed on a button, released beside the groups: no click.
    QTest::mousePress(r.get(), Qt::LeftButton, {}, r->knopfBereich(QStringLiteral("b1")).center());
    // 60 px down, at the right end of the 700 px fixture: below the tab row and beside every
    // group.
    QTest::mouseRelease(r.get(), Qt::LeftButton, {}, QPoint(r->width() - 5, 60));
    // The right button does nothing.
    QTest::mouseClick(r.get(), Qt::RightButton, {}, r->knopfBereich(QStringLiteral("b1")).center());
    QCOMPARE(knopfKlick.size(), 0);
    QCOMPARE(r->gedrueckterKnopf(), QString());
}

void TstRibbon::starterMeldetGruppe()
{
    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    // g1 was added without a launcher, so its launcher area is a default, null QRect. g2 was added
    // with one.
    QVERIFY(r->starterBereich(QStringLiteral("g1")).isNull());
    const QRect starter = r->starterBereich(QStringLiteral("g2"));
    QVERIFY(!starter.isEmpty());
    // The launcher lies inside its group's frame. Only that small area raises CatClick.
    QVERIFY(r->gruppenBereich(QStringLiteral("g2")).contains(starter));

    QSignalSpy gruppenKlick(r.get(), &ACPRibbon::CatClick);
    QSignalSpy knopfKlick(r.get(), &ACPRibbon::ButtonClick);
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, starter.center());
    QCOMPARE(gruppenKlick.size(), 1);
    QCOMPARE(gruppenKlick.at(0).at(0).toString(), QStringLiteral("g2"));
    QCOMPARE(gruppenKlick.at(0).at(1).toString(), QStringLiteral("Gruppe zwei"));
    QCOMPARE(knopfKlick.size(), 0);

    // The rest of the frame raises nothing.
    QTest::mouseClick(r.get(), Qt::LeftButton, {}, r->gruppenBereich(QStringLiteral("g1")).bottomLeft() + QPoint(3, -3));
    QCOMPARE(gruppenKlick.size(), 1);
}

void TstRibbon::zeigerRueckmeldung()
{
    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    const QString A = QStringLiteral("A"), B = QStringLiteral("B");
    const QRect knopf = r->knopfBereich(QStringLiteral("b2"));
    const QRect tabB = r->tabBereich(B);
    const QRect tabA = r->tabBereich(A);
    // Reference pictures taken while the pointer is over nothing. Later steps compare against
    // them.
    const QImage knopfRuhig = Ausschnitt(*r, knopf);
    const QImage tabBRuhig = Ausschnitt(*r, tabB);
    const QImage tabARuhig = Ausschnitt(*r, tabA);

    // Over a group but beside its buttons: only the group is highlighted.
    const QRect gruppe = r->gruppenBereich(QStringLiteral("g1"));
    // One pixel in from the left and two up from the bottom lies in g1's frame, but not on any of
    // its buttons. QTRY_COMPARE polls because the hover state follows the move event.
    QTest::mouseMove(r.get(), QPoint(gruppe.left() + 1, gruppe.bottom() - 2));
    QTRY_COMPARE(r->gruppeUnterZeiger(), QStringLiteral("g1"));
    QCOMPARE(r->knopfUnterZeiger(), QString());
    QCOMPARE(r->tabUnterZeiger(), QString());
    const QImage knopfInHellerGruppe = Ausschnitt(*r, knopf);
    // The group's highlight also changes the pixels inside the button's rectangle.
    QVERIFY(knopfInHellerGruppe != knopfRuhig);

    // Over a button: it and its group are highlighted.
    QTest::mouseMove(r.get(), knopf.center());
    QTRY_COMPARE(r->knopfUnterZeiger(), QStringLiteral("b2"));
    QCOMPARE(r->gruppeUnterZeiger(), QStringLiteral("g1"));
    QCOMPARE(r->tabUnterZeiger(), QString());
    const QImage knopfHell = Ausschnitt(*r, knopf);
    QVERIFY(knopfHell != knopfInHellerGruppe);

    // Held down it shows the pressed look; released, the highlight again.
    QTest::mousePress(r.get(), Qt::LeftButton, {}, knopf.center());
    QCOMPARE(r->gedrueckterKnopf(), QStringLiteral("b2"));
    const QImage knopfGedrueckt = Ausschnitt(*r, knopf);
    QVERIFY(knopfGedrueckt != knopfHell);
    QVERIFY(knopfGedrueckt != knopfRuhig);
    QTest::mouseRelease(r.get(), Qt::LeftButton, {}, knopf.center());
    QCOMPARE(r->gedrueckterKnopf(), QString());
    // After release the button must be identical, pixel for pixel, to its highlighted look before
    // the press.
    QCOMPARE(Ausschnitt(*r, knopf), knopfHell);

    // Over a tab that is not the current one: its pointer-over look, and
    // the button and group lose theirs.
    QTest::mouseMove(r.get(), tabB.center());
    QTRY_COMPARE(r->tabUnterZeiger(), B);
    QCOMPARE(r->knopfUnterZeiger(), QString());
    QCOMPARE(r->gruppeUnterZeiger(), QString());
    QVERIFY(Ausschnitt(*r, tabB) != tabBRuhig);
    // The button area returns exactly to its look with the pointer away, so nothing of the group
    // or button highlight remains.
    QCOMPARE(Ausschnitt(*r, knopf), knopfRuhig);

    // The current tab keeps its selected look under the pointer.
    QTest::mouseMove(r.get(), tabA.center());
    QTRY_COMPARE(r->tabUnterZeiger(), A);
    // Over the current tab nothing changes: tab A keeps its idle picture, and tab B has dropped
    // its pointer-over look.
    QCOMPARE(Ausschnitt(*r, tabA), tabARuhig);
    QCOMPARE(Ausschnitt(*r, tabB), tabBRuhig);

    // Over the bar outside everything: no highlight at all.
    QTest::mouseMove(r.get(), QPoint(r->width() - 5, 60));
    QTRY_COMPARE(r->gruppeUnterZeiger(), QString());
    QCOMPARE(r->knopfUnterZeiger(), QString());
    QCOMPARE(r->tabUnterZeiger(), QString());
    QCOMPARE(Ausschnitt(*r, knopf), knopfRuhig);
}

void TstRibbon::tooltip()
{
    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    // Sends the ToolTip help event that Qt would send after the hover delay, with both the local
    // and the global position, so no real waiting is needed.
    auto zeigeTipp = [&](const QPoint &punkt) {
        QHelpEvent e(QEvent::ToolTip, punkt, r->mapToGlobal(punkt));
        QApplication::sendEvent(r.get(), &e);
    };

    zeigeTipp(r->knopfBereich(QStringLiteral("b3")).center());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Hilfe zu drei"));
    // Without a tooltip of its own: the caption on one line.
    zeigeTipp(r->knopfBereich(QStringLiteral("b2")).center());
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Zwei Zeilen"));
    // Tabs have none.
    zeigeTipp(r->tabBereich(QStringLiteral("B")).center());
    // QTRY_VERIFY waits until the tip left over from b2 is hidden.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TstRibbon::verwaisteGruppeUndLeererBalken()
{
    // A group of a tab that doesn't exist is never shown, whichever tab is current.
    auto r = KleinesRibbon();
    QVERIFY(QTest::qWaitForWindowExposed(r.get()));
    // Each tab is made current by a click. The orphaned group and its button b5 stay without an
    // area in both cases.
    for (const QString &tab : {QStringLiteral("A"), QStringLiteral("B")}) {
        QTest::mouseClick(r.get(), Qt::LeftButton, {}, r->tabBereich(tab).center());
        QCOMPARE(r->aktuellerTab(), tab);
        QVERIFY(r->gruppenBereich(QStringLiteral("waise")).isEmpty());
        QVERIFY(r->knopfBereich(QStringLiteral("b5")).isEmpty());
    }

    // With no tabs the control shows only the bar.
    ACPRibbon leer;
    // An empty control still gets a height from Refresh. Its theme is never set, so it draws with
    // the default black picture set.
    leer.Refresh();
    leer.resize(400, leer.height());
    QCOMPARE(leer.aktuellerTab(), QString());
    const QImage bild = leer.grab().toImage();
    const QImage balken = RibbonBildsatz::Bild(QStringLiteral("BLACK"), 101);
    // Three columns across the 400 px width, and every 7th row over the full height, must all
    // match the bar picture.
    for (int x : {10, 100, 300})
        for (int y = 0; y < leer.height(); y += 7)
            QVERIFY2(Aehnlich(bild.pixel(x, y), balken.pixel(10, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

    // Emptied for a rebuild: the next first tab becomes current again.
    r->Leeren();
    QCOMPARE(r->aktuellerTab(), QString());
    r->AddTab(QStringLiteral("N"), QStringLiteral("Neu"));
    QCOMPARE(r->aktuellerTab(), QStringLiteral("N"));
}

// The main window's full menu: every tab laid out in order, groups left to
// right, buttons left to right inside their group, each with its picture.
void TstRibbon::hauptmenueLayout()
{
    // The symbols are numbered 1 to 53. Index 0 and anything past 53 give a null icon, which
    // matches the use of 0 for no picture.
    const RibbonBildliste symbole = RibbonBildliste::standardSymbole();
    QCOMPARE(symbole.anzahl(), 53);
    for (int nr = 1; nr <= 53; ++nr)
        QVERIFY2(!symbole.bild(nr).pixmap(32, 32).isNull(), qPrintable(QStringLiteral("Bild %1").arg(nr)));
    QVERIFY(symbole.bild(0).isNull());
    QVERIFY(symbole.bild(54).isNull());

    ACPRibbon r;
    r.setButtonCenter(true);
    r.setImageList(symbole);
    // Belegen fills the control from RibbonBelegung's tables, and the loops below walk those same
    // tables. An entry added there is checked here without any change to this test.
    RibbonBelegung::Belegen(r);
    r.Refresh();
    r.resize(1600, r.height());
    r.show();
    QVERIFY(QTest::qWaitForWindowExposed(&r));
    // Each area must be at least as wide as its caption in the control's own font.
    const QFontMetrics fm(r.font());

    // 90 twips from the left edge, then each tab where the previous ends.
    int tabX = 6;
    for (const auto &tab : RibbonBelegung::Tabs()) {
        const QRect bereich = r.tabBereich(tab.id);
        QCOMPARE(bereich.left(), tabX);
        QVERIFY(bereich.width() >= fm.horizontalAdvance(tab.beschriftung));
        tabX = bereich.right() + 1;
    }

    QSignalSpy tabKlick(&r, &ACPRibbon::TabClick);
    // After each tab click, groups of other tabs must have no area, and the tab's own groups are
    // checked in table order.
    for (const auto &tab : RibbonBelegung::Tabs()) {
        QTest::mouseClick(&r, Qt::LeftButton, {}, r.tabBereich(tab.id).center());
        QCOMPARE(tabKlick.last().at(0).toString(), tab.id);
        int gruppeRechts = -1;
        int gruppen = 0;
        for (const auto &gruppe : RibbonBelegung::Gruppen()) {
            const QRect g = r.gruppenBereich(gruppe.id);
            if (gruppe.tab != tab.id) {
                QVERIFY(g.isEmpty());
                continue;
            }
            ++gruppen;
            // The left edge must be strictly right of the previous group's right edge: groups stay
            // in table order and never share a pixel.
            QVERIFY2(g.left() > gruppeRechts, qPrintable(gruppe.id));
            // 360 / 15 = 24 px: every group starts directly below the tab row.
            QCOMPARE(g.top(), 24);   // 360 twips
            QVERIFY(g.bottom() < r.height());
            QVERIFY(g.width() >= fm.horizontalAdvance(gruppe.beschriftung));
            gruppeRechts = g.right();
            // Starting at the group's left edge means the first button must begin right of the
            // frame line, not on it.
            int knopfRechts = g.left();
            for (const auto &knopf : RibbonBelegung::Knoepfe()) {
                if (knopf.gruppe != gruppe.id)
                    continue;
                const QRect k = r.knopfBereich(knopf.id);
                QVERIFY2(g.contains(k), qPrintable(knopf.id));
                QVERIFY2(k.left() > knopfRechts, qPrintable(knopf.id));
                QVERIFY(k.width() >= fm.horizontalAdvance(knopf.beschriftung));
                // A button with a picture is at least 32 px wide, the icon size used here.
                if (knopf.bild > 0)
                    QVERIFY(k.width() >= 32);
                knopfRechts = k.right();
            }
        }
        QVERIFY2(gruppen > 0, qPrintable(tab.id));
    }
    // One TabClick per tab click, the tab that was already current included.
    QCOMPARE(tabKlick.size(), RibbonBelegung::Tabs().size());

    // Button ids reach the owner unchanged, umlauts and blanks included.
    QTest::mouseClick(&r, Qt::LeftButton, {}, r.tabBereich(QStringLiteral("tab_Optionen")).center());
    QSignalSpy knopfKlick(&r, &ACPRibbon::ButtonClick);
    for (const QString &id : {QStringLiteral("Update BLZ"), QStringLiteral("Grün"), QStringLiteral("Info")})
        QTest::mouseClick(&r, Qt::LeftButton, {}, r.knopfBereich(id).center());
    QCOMPARE(knopfKlick.size(), 3);
    QCOMPARE(knopfKlick.at(0).at(0).toString(), QStringLiteral("Update BLZ"));
    QCOMPARE(knopfKlick.at(1).at(0).toString(), QStringLiteral("Grün"));
    // For "Info" the second argument, the caption, differs from the id: the signal sends id and
    // caption apart.
    QCOMPARE(knopfKlick.at(2).at(1).toString(), QStringLiteral("Info über"));
}

void TstRibbon::loadBackground()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // The old value is kept so it can be restored at the end. Qt's temporary folder follows TMPDIR
    // on Unix, so the loader's file lands in the fresh folder, where leftovers can be seen.
    const QByteArray altesTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));

    ACPRibbon r;
    for (int thema : {0, 1, 2}) {
        r.setTheme(thema);
        RibbonFehler fehler;
        const QPixmap bild = r.LoadBackground(&fehler);
        QVERIFY2(!bild.isNull(), qPrintable(fehler.text));
        // The loaded background must match picture 141 of the theme's picture set at one sample
        // point.
        QCOMPARE(bild.toImage().pixel(400, 300), RibbonBildsatz::Bild(r.thema().bildsatz, 141).pixel(400, 300));
        // The temporary file is gone again.
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // Theme 3 has no background of its own: LoadBackground returns a null picture and leaves the
    // error's source empty.
    r.setTheme(3);
    RibbonFehler keiner;
    QVERIFY(r.LoadBackground(&keiner).isNull());
    QCOMPARE(keiner.quelle, QString());

    // A temporary folder that doesn't exist.
    r.setTheme(1);
    // Writing the temporary file fails in a folder that does not exist. The error names the
    // application followed by that suffix as its source and carries a text.
    qputenv("TMPDIR", QFile::encodeName(tmp.filePath(QStringLiteral("gibt/es/nicht"))));
    RibbonFehler fehler;
    QVERIFY(r.LoadBackground(&fehler).isNull());
    QCOMPARE(fehler.quelle, QCoreApplication::applicationName() + QStringLiteral(".cAniCursor"));
    QVERIFY(!fehler.text.isEmpty());

    // A variable that was unset before is unset again, not left set to an empty value.
    if (altesTmp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", altesTmp);
}

QTEST_MAIN(TstRibbon)
#include "tst_ribbon.moc"
