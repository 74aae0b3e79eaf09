// Main window: loading from the settings, themes, the command dispatch,
// closing, and the frame windows (splash, background, about, progress).
#include "ACPRibbon.h"
#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Befehle.h"
#include "Desktopdienste.h"
#include "Druckerwahl.h"
#include "Einstellungen.h"
#include "Fensteranschluss.h"
#include "ProgrammOrdner.h"
#include "ModStart.h"
#include "RibbonBelegung.h"
#include "RibbonThema.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "frmAbout.h"
#include "frmBackground.h"
#include "frmMDI.h"
#include "frmProgress.h"
#include "frmSplash.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QtTest>

#include <memory>

namespace {

// Expected notice when the help file cannot be opened. It is shared by the command table test and
// the help test.
const QString KeinHilfeprogramm =
    QStringLiteral("Um das Benutzerhandbuch.pdf zu starten, konnte kein passendes Programm ermittelt werden.");

// Replaces the desktop services for one test and records what was asked of
// them; restores the system's on destruction.
struct DesktopAttrappe
{
    QStringList installiert;          // programs programmFinden knows
    QStringList startetNicht;         // programs that fail to start
    // Value adresseOeffnen reports back; false stands for "no program could open it".
    bool oeffnenGelingt = true;
    // Runs after the address is recorded and before the result is returned. The help test uses it
    // to delete the file during the attempt.
    std::function<void()> beimOeffnen;
    // What druckerDialog returns; false acts as a cancelled dialog.
    bool druckerBestaetigt = false;
    // Receives the printer the dialog is set up with, to change it or to read what it starts from.
    std::function<void(QPrinter &)> imDruckerDialog;

    QStringList gesucht, gestartet;
    QList<QUrl> geoeffnet;
    int druckerDialoge = 0;

    // Overwrites the function members of the shared Desktop() object with lambdas capturing this.
    // The object must therefore live until no more calls can come, which is why each test holds it
    // as a local.
    DesktopAttrappe()
    {
        Desktopdienste &d = Desktop();
        d.programmFinden = [this](const QString &name) {
            gesucht << name;
            // A found program is "/usr/bin/" plus its name, and an unknown one is an empty string.
            // The calculator test's expected paths rely on that prefix.
            return installiert.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        d.programmStarten = [this](const QString &programm, const QStringList &) {
            // Only the file name is compared, so startetNicht holds bare names while the call
            // passes a full path.
            if (startetNicht.contains(QFileInfo(programm).fileName()))
                return false;
            gestartet << programm;
            return true;
        };
        d.adresseOeffnen = [this](const QUrl &adresse) {
            geoeffnet << adresse;
            if (beimOeffnen)
                beimOeffnen();
            return oeffnenGelingt;
        };
        d.druckerDialog = [this](QWidget *, QPrinter &drucker) {
            ++druckerDialoge;
            if (imDruckerDialog)
                imDruckerDialog(drucker);
            return druckerBestaetigt;
        };
    }
    // Puts the real desktop services back, so later tests are not left with lambdas pointing at a
    // destroyed object.
    ~DesktopAttrappe() { Desktop() = Desktopdienste::System(); }

    // Not checking gestartet is enough, since a program is only started after a search would have
    // shown up in gesucht.
    bool unberuehrt() const { return gesucht.isEmpty() && geoeffnet.isEmpty() && druckerDialoge == 0; }
};

// Removing the "Settings" group and syncing makes each test start like a first start, with no
// saved position, theme or status bar setting.
void einstellungenLeeren()
{
    auto s = Einstellungen::Speicher();
    s->remove(QStringLiteral("Settings"));
    s->sync();
}

// Object names of the widgets in every subwindow, in subWindowList order. Frames without a widget
// are skipped.
QStringList geoeffneteFenster(const frmMDI &haupt)
{
    QStringList namen;
    for (QMdiSubWindow *kind : haupt.innenbereich()->subWindowList())
        if (kind->widget())
            namen << kind->widget()->objectName();
    return namen;
}

// The first subwindow widget of type T, or nullptr if none is open.
template <typename T>
T *offenesFenster(const frmMDI &haupt)
{
    for (QMdiSubWindow *kind : haupt.innenbereich()->subWindowList())
        if (auto *f = qobject_cast<T *>(kind->widget()))
            return f;
    return nullptr;
}

QColor hintergrundfarbe(const frmMDI &haupt) { return haupt.innenbereich()->background().color(); }

// Free area of the primary screen, without what the desktop's panels take.
QRect verfuegbar() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

class TstHauptfenster : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void initTestCase()
    {
        frmSplash::TaktSetzen(0);
        // The placement cases below are written for a screen of at least 800 x 600.
        QVERIFY(verfuegbar().width() >= 800 && verfuegbar().height() >= 600);
    }

    // Each test gets a new TestUmgebung (built with false, unlike the one
    // programmfensterAngeschlossen builds with true), empty settings and no chosen printer.
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>(false);
        einstellungenLeeren();
        Druckerwahl::Zuruecksetzen();
    }

    // Befehle' registry is shared across tests. Registering an empty function takes out anything a
    // test plugged in, so the next test sees only the notice.
    void cleanup()
    {
        for (const char *id : {"Anreden", "Sperren", "Anwender", "Info"})
            Befehle::registrieren(QString::fromUtf8(id), {});
        m_umgebung.reset();
    }

    // --- loading ------------------------------------------------------------

    void ersterStartOhneEinstellungen()
    {
        SkriptDialoge dialoge;
        frmMDI haupt;
        haupt.show();

        // 0,0 and 65000 twips wide and high as far as the screen allows.
        QCOMPARE(haupt.pos(), verfuegbar().topLeft());
        // With no saved size, the 65000 twips (4333 px) are cut down to the whole free area.
        QCOMPARE(haupt.size(), verfuegbar().size());
        QVERIFY(haupt.statusBar()->isVisible());
        // With no saved theme, the window starts in theme 3.
        QCOMPARE(haupt.ribbon()->Theme(), qint16(3));
        QCOMPARE(hintergrundfarbe(haupt), RibbonThema::nachNummer(3).backColor);
        QCOMPARE(haupt.windowTitle(), QStringLiteral("Talvex Rollbook 2014"));
        // The ribbon runs across the top, 1740 twips high, with every button.
        QCOMPARE(haupt.ribbon()->height(), 1740 / 15);
        QCOMPARE(haupt.ribbon()->mapTo(&haupt, QPoint(0, 0)), QPoint(0, 0));
        // Every button of the ribbon layout must have a tooltip; QVERIFY2 names the id that fails.
        for (const auto &knopf : RibbonBelegung::Knoepfe())
            QVERIFY2(!haupt.ribbon()->knopfTooltip(knopf.id).isEmpty(), qPrintable(knopf.id));
        QCOMPARE(haupt.findChild<QLabel *>(QStringLiteral("Panels(1)"))->text(), QStringLiteral("Status:"));
        QVERIFY(dialoge.meldungen.isEmpty());
        QCOMPARE(frmMDI::Hauptfenster(), &haupt);
    }

    void lageAusEinstellungen_data()
    {
        // Each row is four raw setting values and the placement expected from them. At 15 twips
        // per pixel, 10500 x 7500 twips give 700 x 500 px.
        QTest::addColumn<QVariantList>("twips");   // MainLeft, MainTop, MainWidth, MainHeight
        QTest::addColumn<QRect>("erwartet");       // outer corner and inner size, in pixels

        // Written for the free area of the screen the test runs on (at least 800 x 600).
        const QRect frei = verfuegbar();
        const int l = frei.left(), o = frei.top(), b = frei.width(), h = frei.height();
        // Converts pixels to twips at 15 per pixel; 100 px become 1500 twips.
        auto twips = [](int px) { return px * 15; };

        QTest::newRow("passt") << QVariantList{twips(l + 100), twips(o + 50), 10500, 7500}
                               << QRect(l + 100, o + 50, 700, 500);
        // 15 twips per pixel; parts of a pixel are rounded.
        QTest::newRow("krumme Twips") << QVariantList{twips(l + 100) + 7, twips(o + 50) - 8, 10499, 7501}
                                      << QRect(l + 100, o + 49, 700, 500);
        // 65000 twips are 4333 px, more than the free area, so the window gets the whole free
        // area.
        QTest::newRow("zu groß") << QVariantList{twips(l), twips(o), 65000, 65000} << frei;
        // Pushed back so that the whole window is on the screen.
        QTest::newRow("ragt rechts unten hinaus")
            << QVariantList{twips(l + b - 300), twips(o + h - 200), 10500, 7500}
            << QRect(l + b - 700, o + h - 500, 700, 500);
        // A left edge 2000 px off the screen is pushed to the free area's left edge; the top,
        // which fits, stays.
        QTest::newRow("neben dem Bildschirm")
            << QVariantList{twips(l - 2000), twips(o + 100), 10500, 7500} << QRect(l, o + 100, 700, 500);
        // What a window saved while minimised would leave behind.
        QTest::newRow("winzig") << QVariantList{-48000, -48000, 1740, 435} << QRect(l, o, 640, 480);
        // Values that are not numbers give the same result as no setting at all: the whole free
        // area.
        QTest::newRow("kein Zahlwert") << QVariantList{"links", "oben", "breit", "hoch"} << frei;
    }
    void lageAusEinstellungen()
    {
        QFETCH(QVariantList, twips);
        QFETCH(QRect, erwartet);
        // Key names in any letter case reach the same setting.
        Einstellungen::Schreiben(QStringLiteral("Mainleft"), twips[0]);
        Einstellungen::Schreiben(QStringLiteral("MAINTOP"), twips[1]);
        Einstellungen::Schreiben(QStringLiteral("mainwidth"), twips[2]);
        Einstellungen::Schreiben(QStringLiteral("MainHeight"), twips[3]);

        frmMDI haupt;
        haupt.show();
        // pos() is the outer corner and size() the inner size, matching the expected QRect.
        QCOMPARE(QRect(haupt.pos(), haupt.size()), erwartet);
    }

    // With the frame the window system adds, the window must still lie on
    // the screen's free area, status bar included.
    void einpassenMitRahmen_data()
    {
        QTest::addColumn<QRect>("innen");
        QTest::addColumn<QMargins>("rahmen");
        QTest::addColumn<QRect>("frei");
        QTest::addColumn<QRect>("erwartet");

        // Each row gives inner rectangle, frame margins, free area and expected inner rectangle,
        // all in pixels.
        const QMargins rahmen(4, 30, 4, 4);   // title bar 30, edges 4
        // First start: 65000 twips wide and high on a 1600 x 1000 screen.
        QTest::newRow("Erststart 1600x1000") << QRect(0, 0, 4333, 4333) << rahmen << QRect(0, 0, 1600, 1000)
                                             << QRect(4, 30, 1592, 966);
        // The free area starts at y 28 and is 972 high. The inner top is 28 + 30 = 58, and the
        // height is 972 - 30 - 4 = 938.
        QTest::newRow("Erststart, Leiste oben") << QRect(0, 0, 4333, 4333) << rahmen << QRect(0, 28, 1600, 972)
                                                << QRect(4, 58, 1592, 938);
        // Without a frame the inner rectangle equals the free area.
        QTest::newRow("Erststart ohne Rahmen") << QRect(0, 0, 4333, 4333) << QMargins() << QRect(0, 0, 1600, 1000)
                                               << QRect(0, 0, 1600, 1000);
        // Saved on a larger screen: as large as the screen allows, moved onto it.
        QTest::newRow("gespeichert für größeren Bildschirm") << QRect(300, 200, 1900, 1150) << rahmen
                                                              << QRect(0, 0, 1600, 1000) << QRect(4, 30, 1592, 966);
        // The outer rectangle runs from 100,50 to 908,684, inside 1600 x 1000, so nothing moves.
        QTest::newRow("passt") << QRect(104, 80, 800, 600) << rahmen << QRect(0, 0, 1600, 1000)
                               << QRect(104, 80, 800, 600);
        // The size fits, the frame reaches past the bottom: moved up.
        QTest::newRow("unten hinaus") << QRect(104, 500, 800, 600) << rahmen << QRect(0, 0, 1600, 1000)
                                      << QRect(104, 396, 800, 600);
    }
    // Einpassen is pure arithmetic, so rows can use made-up screens. For "unten hinaus", the outer
    // bottom is 500 + 600 + 4 = 1104, which is 104 too low, so the top moves to 396.
    void einpassenMitRahmen()
    {
        QFETCH(QRect, innen);
        QFETCH(QMargins, rahmen);
        QFETCH(QRect, frei);
        QFETCH(QRect, erwartet);
        const QRect lage = frmMDI::Einpassen(innen, rahmen, frei);
        QCOMPARE(lage, erwartet);
        // Holds for every row: the inner rectangle plus the frame lies inside the free area.
        QVERIFY(frei.contains(lage.marginsAdded(rahmen)));
    }

    void statusleisteAusEinstellung_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<bool>("sichtbar");
        // "True", "-1" and a missing value show the bar; "False", "0" and "Falsch" hide it;
        // unreadable text falls back to shown.
        QTest::newRow("fehlt") << QVariant() << true;
        QTest::newRow("True") << QVariant(QStringLiteral("True")) << true;
        QTest::newRow("-1") << QVariant(QStringLiteral("-1")) << true;
        QTest::newRow("False") << QVariant(QStringLiteral("False")) << false;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("Falsch") << QVariant(QStringLiteral("Falsch")) << false;
        QTest::newRow("unlesbar: Vorgabe") << QVariant(QStringLiteral("vielleicht")) << true;
    }
    void statusleisteAusEinstellung()
    {
        QFETCH(QVariant, wert);
        QFETCH(bool, sichtbar);
        // The missing case writes nothing, so the key is truly absent rather than holding an
        // invalid value.
        if (wert.isValid())
            Einstellungen::Schreiben(QStringLiteral("StatusBar"), wert);
        frmMDI haupt;
        haupt.show();
        QCOMPARE(haupt.statusBar()->isVisible(), sichtbar);
    }

    // --- themes -------------------------------------------------------------

    void themaSetzen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("thema");   // the window starts in theme 2
        // Names and the digits 1 to 3 select a theme, and "Grün" maps to 3 like "Schwarz".
        // Matching is case-sensitive, so "blau" is ignored.
        QTest::newRow("Blau") << QStringLiteral("Blau") << 1;
        QTest::newRow("1") << QStringLiteral("1") << 1;
        QTest::newRow("Silber") << QStringLiteral("Silber") << 2;
        QTest::newRow("Schwarz") << QStringLiteral("Schwarz") << 3;
        QTest::newRow("3") << QStringLiteral("3") << 3;
        QTest::newRow("Grün") << QStringLiteral("Grün") << 3;
        // Theme 0 has no name; "0" and every other text change nothing.
        QTest::newRow("0") << QStringLiteral("0") << 2;
        QTest::newRow("xyz") << QStringLiteral("xyz") << 2;
        QTest::newRow("leer") << QString() << 2;
        QTest::newRow("Kleinschreibung") << QStringLiteral("blau") << 2;
        QTest::newRow("4") << QStringLiteral("4") << 2;
    }
    void themaSetzen()
    {
        QFETCH(QString, text);
        QFETCH(int, thema);
        frmMDI haupt;
        // Showing the background first lets the test check that the background window follows the
        // theme too.
        haupt.HintergrundZeigen();
        // "Silber" sets the known starting theme 2, which every ignored text must leave in place.
        haupt.ThemaSetzen(QStringLiteral("Silber"));

        haupt.ThemaSetzen(text);

        // One theme change must set the ribbon's theme and back colour, the inner area's
        // background and the background window alike.
        QCOMPARE(int(haupt.ribbon()->Theme()), thema);
        const QColor farbe = RibbonThema::nachNummer(thema).backColor;
        QCOMPARE(haupt.ribbon()->BackColor(), farbe);
        QCOMPARE(hintergrundfarbe(haupt), farbe);
        QCOMPARE(haupt.hintergrund()->farbe(), farbe);
    }

    void gespeichertesThema_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<int>("thema");
        // With no "ribbon" setting, the window uses 3, as on a first start.
        QTest::newRow("fehlt: 3") << QVariant() << 3;
        QTest::newRow("Blau") << QVariant(QStringLiteral("Blau")) << 1;
        QTest::newRow("2") << QVariant(QStringLiteral("2")) << 2;
        QTest::newRow("Grün") << QVariant(QStringLiteral("Grün")) << 3;
        // Neither a name nor 1 to 3: the theme the ribbon was built with.
        QTest::newRow("7") << QVariant(QStringLiteral("7")) << 0;
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << 0;
    }
    void gespeichertesThema()
    {
        QFETCH(QVariant, wert);
        QFETCH(int, thema);
        if (wert.isValid())
            Einstellungen::Schreiben(QStringLiteral("ribbon"), wert);
        // The stored theme is applied while the window is built, so no show() is needed.
        frmMDI haupt;
        QCOMPARE(int(haupt.ribbon()->Theme()), thema);
        QCOMPARE(hintergrundfarbe(haupt), RibbonThema::nachNummer(thema).backColor);
    }

    void gewaehltesThemaGiltBeimNaechstenStart()
    {
        SkriptDialoge dialoge;
        // Written as "Ribbon", while gespeichertesThema writes "ribbon": either spelling reaches
        // the same key.
        Einstellungen::Schreiben(QStringLiteral("Ribbon"), QStringLiteral("Blau"));
        {
            frmMDI haupt;
            haupt.show();
            QCOMPARE(int(haupt.ribbon()->Theme()), 1);
            // Both ribbon buttons give theme 3.
            haupt.BefehlAusfuehren(QStringLiteral("Schwarz"));
            QCOMPARE(int(haupt.ribbon()->Theme()), 3);
            haupt.BefehlAusfuehren(QStringLiteral("Blau"));
            haupt.BefehlAusfuehren(QStringLiteral("Grün"));
            QCOMPARE(int(haupt.ribbon()->Theme()), 3);
            // With the flag set, close is accepted without a dialog, which is when the settings
            // are written.
            ModStart::BeendenBestaetigt = true;
            QVERIFY(haupt.close());
        }
        // The theme is stored as its number, "3", even though it was chosen by name.
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ribbon")).toString(), QStringLiteral("3"));
        frmMDI wieder;
        QCOMPARE(int(wieder.ribbon()->Theme()), 3);
    }

    void menueNeuAufbauenBehaeltDasThema()
    {
        frmMDI haupt;
        haupt.ThemaSetzen(QStringLiteral("Blau"));
        // Rebuilding the menu must reapply the current theme and not fall back to the one the
        // ribbon was built with.
        haupt.MenueNeuAufbauen();
        QCOMPARE(int(haupt.ribbon()->Theme()), 1);
        QCOMPARE(haupt.ribbon()->BackColor(), hintergrundfarbe(haupt));
        // Built once, not twice: the first tab's first button is still there once.
        QVERIFY(!haupt.ribbon()->knopfBereich(QStringLiteral("Druckereinstellung")).isEmpty());
        // After rebuilding, the first tab is current again.
        QCOMPARE(haupt.ribbon()->aktuellerTab(), QStringLiteral("tab_Datei"));
    }

    // --- command dispatch ---------------------------------------------------

    void befehle_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("wirkung");
        // What every ribbon command does while no window is plugged in:
        //  "fehlt"    a window not built yet: the notice
        //  "nichts"   nothing at all
        //  "Info"     the about window opens
        //  "Thema:n"  theme n
        //  "Drucker", "Rechner", "Hilfe", "Beenden": the frame actions
        const QList<QPair<QString, QString>> tabelle = {
            {"Druckereinstellung", "Drucker"}, {"Sperren", "fehlt"}, {"Beenden", "Beenden"},
            {"Anreden", "fehlt"}, {"Banken", "fehlt"}, {"Branchen", "fehlt"}, {"Berufe", "fehlt"},
            {"Beschäftigungen", "fehlt"}, {"Dienststellen", "fehlt"}, {"PLZ", "fehlt"}, {"Verteiler", "fehlt"},
            {"Aufwendungen", "fehlt"}, {"Tiere", "nichts"}, {"Tierarten", "nichts"},
            {"Beitragsstufen", "fehlt"}, {"Einzugsermächtigungen", "fehlt"}, {"Erlöskonten", "fehlt"},
            {"AdresseNeuIntern", "fehlt"}, {"AdresseBearbeitenIntern", "fehlt"}, {"PersonalNeu", "fehlt"},
            {"PersonalBearbeiten", "fehlt"}, {"MitgliederNeu", "fehlt"}, {"MitgliederBearbeiten", "fehlt"},
            {"DTA", "fehlt"}, {"Spende", "fehlt"}, {"Provision", "fehlt"},
            {"PlanTyp", "fehlt"}, {"Planungen", "fehlt"}, {"Dokumententypen", "fehlt"},
            {"Dokumentenmanagement", "fehlt"},
            {"DTAÜ", "fehlt"}, {"Mahnungen", "fehlt"}, {"MitgliederAktive", "fehlt"},
            {"MitgliederGesamt", "fehlt"}, {"TiereÜbersicht", "nichts"},
            {"Anwender", "fehlt"}, {"Datensicherung", "fehlt"}, {"Datenbank", "fehlt"},
            {"Nummernkreise", "fehlt"}, {"Schnittstelle", "fehlt"}, {"Taschenrechner", "Rechner"},
            {"TalveximWeb", "fehlt"}, {"Update BLZ", "fehlt"}, {"Hilfe", "Hilfe"}, {"Info", "Info"},
            {"Blau", "Thema:1"}, {"Schwarz", "Thema:3"}, {"Silber", "Thema:2"}, {"Grün", "Thema:3"},
        };
        // Every button of the ribbon is in this table, and only those.
        QStringList knoepfe, erwartet;
        // QCOMPARE on the lists also checks order, so the table has to follow the ribbon's button
        // order exactly.
        for (const auto &k : RibbonBelegung::Knoepfe())
            knoepfe << k.id;
        for (const auto &[id, wirkung] : tabelle)
            erwartet << id;
        QCOMPARE(erwartet, knoepfe);

        // Each table id becomes its own data row, named after the id.
        for (const auto &[id, wirkung] : tabelle)
            QTest::addRow("%s", qPrintable(id)) << id << wirkung;
        // Ids are compared exactly; anything else does nothing.
        QTest::newRow("unbekannt") << QStringLiteral("Unbekannt") << QStringLiteral("nichts");
        QTest::newRow("leer") << QString() << QStringLiteral("nichts");
        QTest::newRow("andere Schreibung") << QStringLiteral("info") << QStringLiteral("nichts");
        QTest::newRow("Leerzeichen") << QStringLiteral("Info ") << QStringLiteral("nichts");
        QTest::newRow("Tab-Id") << QStringLiteral("tab_Datei") << QStringLiteral("nichts");
    }
    void befehle()
    {
        QFETCH(QString, id);
        QFETCH(QString, wirkung);
        SkriptDialoge dialoge;
        DesktopAttrappe desktop;
        int beendenDialoge = 0;
        frmMDI haupt;
        // A counter replaces the real exit dialog, so the "Beenden" row opens no window.
        haupt.beendenDialogSetzen([&](frmMDI &) { ++beendenDialoge; });
        haupt.show();
        // Theme 2 is the baseline every row except the theme rows must keep.
        haupt.ThemaSetzen(QStringLiteral("Silber"));
        // Status texts written while building and showing are dropped, so the "nichts" rows see
        // only what the click causes.
        dialoge.statusTexte.clear();

        // The table says what kind of command it is.
        const Befehle::Eintrag *eintrag = Befehle::Suchen(id);
        // Unknown ids may have no entry at all, and known inert ones have Art::Nichts. "fehlt" and
        // "Info" rows are window commands and the rest are frame actions. Of the table's commands,
        // only "Info" reports available while nothing is plugged in.
        if (wirkung == QLatin1String("nichts")) {
            QVERIFY(!eintrag || eintrag->art == Befehle::Art::Nichts);
        } else {
            QVERIFY(eintrag);
            const bool fenster = wirkung == QLatin1String("fehlt") || wirkung == QLatin1String("Info");
            QCOMPARE(eintrag->art, fenster ? Befehle::Art::Fenster : Befehle::Art::Rahmen);
            QCOMPARE(Befehle::verfuegbar(id), wirkung == QLatin1String("Info"));
        }

        // When the ribbon reports the click.
        emit haupt.ribbon()->ButtonClick(id, QStringLiteral("Beschriftung"));

        // Then exactly its effect and nothing else.
        QStringList meldungen;
        for (const auto &m : dialoge.meldungen)
            meldungen << m.text;
        const QStringList fenster = geoeffneteFenster(haupt);
        // mid(6) skips "Thema:", so "Thema:3" gives 3; all other rows expect the baseline 2.
        int thema = 2;
        if (wirkung.startsWith(QLatin1String("Thema:")))
            thema = wirkung.mid(6).toInt();
        QCOMPARE(int(haupt.ribbon()->Theme()), thema);
        QCOMPARE(beendenDialoge, wirkung == QLatin1String("Beenden") ? 1 : 0);
        QVERIFY(haupt.isVisible());
        QCOMPARE(desktop.druckerDialoge, wirkung == QLatin1String("Drucker") ? 1 : 0);
        // Only the calculator searches for a program.
        QCOMPARE(!desktop.gesucht.isEmpty(), wirkung == QLatin1String("Rechner"));

        if (wirkung == QLatin1String("fehlt")) {
            // A window not built yet gives one information notice, with no title, carrying
            // Befehle::NochNichtVerfuegbar.
            QCOMPARE(meldungen, QStringList{Befehle::NochNichtVerfuegbar});
            QCOMPARE(dialoge.meldungen.first().symbol, Meldungen::Symbol::Information);
            QVERIFY(dialoge.meldungen.first().titel.isEmpty());
        } else if (wirkung == QLatin1String("Info")) {
            QCOMPARE(fenster, QStringList{QStringLiteral("frmAbout")});
            QVERIFY(meldungen.isEmpty());
        } else if (wirkung == QLatin1String("Hilfe")) {
            QCOMPARE(meldungen, QStringList{KeinHilfeprogramm});
        } else if (wirkung == QLatin1String("Rechner")) {
            // DesktopAttrappe knows no installed programs by default, so the calculator search
            // ends in one notice.
            QCOMPARE(meldungen.size(), 1);   // none is installed here
        } else {
            QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join(u'\n')));
        }
        // Only "Info" may leave a subwindow open.
        if (wirkung != QLatin1String("Info"))
            QVERIFY(fenster.isEmpty());
        if (wirkung == QLatin1String("nichts")) {
            // For inert commands, no desktop service is called and no status text is set.
            QVERIFY(desktop.unberuehrt());
            QVERIFY(dialoge.statusTexte.isEmpty());
        }
    }

    void fensterEinstecken()
    {
        SkriptDialoge dialoge;
        frmMDI haupt;
        QList<frmMDI *> aufgerufen;

        // A window plugged into its command opens instead of the notice.
        QVERIFY(Befehle::registrieren(QStringLiteral("Anreden"), [&](frmMDI &h) { aufgerufen << &h; }));
        // Once registered, the command reports available.
        QVERIFY(Befehle::verfuegbar(QStringLiteral("Anreden")));
        haupt.BefehlAusfuehren(QStringLiteral("Anreden"));
        QCOMPARE(aufgerufen, QList<frmMDI *>{&haupt});
        QVERIFY(dialoge.meldungen.isEmpty());

        // Taken out again, the notice is back.
        QVERIFY(Befehle::registrieren(QStringLiteral("Anreden"), {}));
        haupt.BefehlAusfuehren(QStringLiteral("Anreden"));
        // The earlier callback is not called again after the empty registration.
        QCOMPARE(aufgerufen.size(), 1);
        QCOMPARE(dialoge.letzterText(), Befehle::NochNichtVerfuegbar);

        // Only window commands take a window.
        for (const char *id : {"Tiere", "Beenden", "Blau", "Unbekannt", "anreden"})
            QVERIFY2(!Befehle::registrieren(QString::fromUtf8(id), [&](frmMDI &h) { aufgerufen << &h; }), id);
        // Since "Tiere" refused a window, running it still calls nothing. The refusal of "anreden"
        // shows that ids are matched exactly.
        haupt.BefehlAusfuehren(QStringLiteral("Tiere"));
        QCOMPARE(aufgerufen.size(), 1);
    }

    // --- closing ------------------------------------------------------------

    void schliessenOhneBestaetigungOeffnetDenBeendenDialog()
    {
        SkriptDialoge dialoge;
        int beendenDialoge = 0;
        QStringList abgemeldet;
        frmMDI haupt;
        // The hook must receive this very window.
        haupt.beendenDialogSetzen([&](frmMDI &h) {
            QCOMPARE(&h, &haupt);
            ++beendenDialoge;
        });
        // Records whom the window logs off, so the test can show that no one is logged off while
        // the close is unconfirmed.
        haupt.abmeldungSetzen([&](const QString &a) { abgemeldet << a; });
        haupt.show();

        // By the close box and by the ribbon's "Beenden".
        QVERIFY(!haupt.close());
        haupt.BefehlAusfuehren(QStringLiteral("Beenden"));

        // Close box and ribbon both reach the same exit dialog hook.
        QCOMPARE(beendenDialoge, 2);
        QVERIFY(haupt.isVisible());
        QVERIFY(abgemeldet.isEmpty());
        // Nothing is saved until the end is confirmed.
        QVERIFY(!Einstellungen::Lesen(QStringLiteral("MainLeft")).isValid());
        QVERIFY(!Einstellungen::Lesen(QStringLiteral("Ribbon")).isValid());
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void schliessenMitBestaetigungSchreibtDieEinstellungen_data()
    {
        QTest::addColumn<QString>("anwender");
        QTest::addColumn<QStringList>("abgemeldet");
        QTest::newRow("angemeldet") << QStringLiteral("Tester") << QStringList{QStringLiteral("Tester")};
        // Link window or cancelled log-in: nobody to log out.
        QTest::newRow("niemand angemeldet") << QString() << QStringList();
    }
    void schliessenMitBestaetigungSchreibtDieEinstellungen()
    {
        QFETCH(QString, anwender);
        QFETCH(QStringList, abgemeldet);
        SkriptDialoge dialoge;
        ModStart::AktuellerAnwender = anwender;
        int beendenDialoge = 0;
        QStringList abmeldungen;
        frmMDI haupt;
        haupt.beendenDialogSetzen([&](frmMDI &) { ++beendenDialoge; });
        haupt.abmeldungSetzen([&](const QString &a) { abmeldungen << a; });
        haupt.show();
        haupt.ThemaSetzen(QStringLiteral("Blau"));
        haupt.move(30, 45);
        haupt.resize(700, 500);

        ModStart::BeendenBestaetigt = true;
        QVERIFY(haupt.close());

        QCOMPARE(beendenDialoge, 0);
        QCOMPARE(abmeldungen, abgemeldet);
        // The outer position 30,45 px is stored as 450 and 675 twips, and the size 700 x 500 px as
        // 10500 x 7500.
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("MainLeft")).toInt(), 30 * 15);
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("MainTop")).toInt(), 45 * 15);
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("MainWidth")).toInt(), 700 * 15);
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("MainHeight")).toInt(), 500 * 15);
        // "Blau" is stored as its number, "1".
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ribbon")).toString(), QStringLiteral("1"));

        // The next window opens where this one was.
        frmMDI wieder;
        wieder.show();
        // The next window reads the same four values back to the same outer position and size.
        QCOMPARE(QRect(wieder.pos(), wieder.size()), QRect(30, 45, 700, 500));
        QCOMPARE(int(wieder.ribbon()->Theme()), 1);
    }

    void ohneBeendenDialogFragtDasFenster_data()
    {
        QTest::addColumn<bool>("antwort");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void ohneBeendenDialogFragtDasFenster()
    {
        QFETCH(bool, antwort);
        SkriptDialoge dialoge;
        // With no exit dialog hook set, close asks a yes/no question through the scripted dialogs;
        // the queued answer decides.
        dialoge.antworten.enqueue(antwort);
        frmMDI haupt;
        haupt.show();

        QCOMPARE(haupt.close(), antwort);

        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().istFrage);
        QCOMPARE(ModStart::BeendenBestaetigt, antwort);
        // The theme is saved only when the answer was yes.
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ribbon")).isValid(), antwort);
    }

    void programmfensterAngeschlossen()
    {
        // Given a logged-in administrator with a log-in recorded today.
        m_umgebung.reset();
        // This environment is built with true and checked with gueltig() before the database is
        // used.
        m_umgebung = std::make_unique<TestUmgebung>(true);
        QVERIFY(m_umgebung->gueltig());
        QVERIFY(AnwenderSpeichern(TestUmgebung::TestAnwender, QStringLiteral("t"), true));
        SkriptDialoge dialoge;
        // Writes the log-in row whose log-out time is checked at the end.
        QVERIFY(AnwenderLoginSchreiben());
        frmMDI haupt;
        // Plugs the program's own windows into the ribbon commands and the exit path.
        FensterAnschliessen(haupt);
        haupt.show();

        // The user administration and the lock are plugged into the ribbon.
        QVERIFY(Befehle::verfuegbar(QStringLiteral("Sperren")));
        haupt.BefehlAusfuehren(QStringLiteral("Anwender"));
        QCOMPARE(geoeffneteFenster(haupt), QStringList{QStringLiteral("frmAnwender")});
        // The commission button opens the commission window.
        haupt.BefehlAusfuehren(QStringLiteral("Provision"));
        // contains(), since other windows may already be open beside it.
        QVERIFY(geoeffneteFenster(haupt).contains(QStringLiteral("frmMitgliederAktiv")));
        // The payment archive button opens the archive overview.
        haupt.BefehlAusfuehren(QStringLiteral("DTAÜ"));
        QVERIFY(geoeffneteFenster(haupt).contains(QStringLiteral("frmDTAUebersicht")));

        // Closing opens the exit dialog, which stays one however often it is asked for.
        QVERIFY(!haupt.close());
        haupt.BefehlAusfuehren(QStringLiteral("Beenden"));
        // Two requests, still one exit dialog.
        QCOMPARE(geoeffneteFenster(haupt).count(QStringLiteral("frmBeenden")), 1);
        QVERIFY(haupt.isVisible());

        // "Programm beenden" there closes the main window for good.
        auto *knopf = haupt.findChild<QPushButton *>(QStringLiteral("cmdBeenden"));
        QVERIFY(knopf);
        // The default option is "Programm beenden", so the button ends the program.
        knopf->click();
        QTRY_VERIFY(!haupt.isVisible());
        QVERIFY(ModStart::BeendenBestaetigt);
        // No theme was chosen, so the default 3 is saved.
        QCOMPARE(Einstellungen::Lesen(QStringLiteral("Ribbon")).toString(), QStringLiteral("3"));

        // The log-out time is in the user's log-in row.
        Datenbank db(DatenbankDatei(), Einstellungen::DatenbankKennwort());
        Abfrage a(db, QStringLiteral("SELECT Uhrzeitausgeloggt FROM AnwenderLogin WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral(":prmAnwender"), TestUmgebung::TestAnwender);
        QVERIFY(a.naechste());
        // The log-out time must read as a valid "hh:mm" time.
        QVERIFY(QTime::fromString(a.text(QStringLiteral("Uhrzeitausgeloggt")), QStringLiteral("hh:mm")).isValid());
        QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(dialoge.letzterText()));
    }

    // --- status bar -----------------------------------------------------------

    void statustextImZweitenFeld()
    {
        frmMDI haupt;
        haupt.show();
        auto *feld = haupt.findChild<QLabel *>(QStringLiteral("Panels(2)"));
        QVERIFY(feld);
        haupt.StatusTextSetzen(QStringLiteral("Mitgliederstamm geladen..."));
        QCOMPARE(feld->text(), QStringLiteral("Mitgliederstamm geladen..."));
        // statusText() returns what panel 2 shows.
        QCOMPARE(haupt.statusText(), QStringLiteral("Mitgliederstamm geladen..."));
        // Panel 1 stays, left of panel 2.
        auto *titel = haupt.findChild<QLabel *>(QStringLiteral("Panels(1)"));
        QCOMPARE(titel->text(), QStringLiteral("Status:"));
        // Panel 1 ends left of where panel 2 begins.
        QVERIFY(titel->geometry().right() < feld->geometry().left());
    }

    // --- frame actions --------------------------------------------------------

    void taschenrechner_data()
    {
        QTest::addColumn<QStringList>("installiert");
        QTest::addColumn<QStringList>("startetNicht");
        QTest::addColumn<QStringList>("gestartet");
        QTest::addColumn<QString>("meldung");   // "" for none
        QTest::newRow("GNOME") << QStringList{"gnome-calculator"} << QStringList() << QStringList{"/usr/bin/gnome-calculator"} << QString();
        QTest::newRow("nur xcalc") << QStringList{"xcalc"} << QStringList() << QStringList{"/usr/bin/xcalc"} << QString();
        // The desktop's own calculator comes before xcalc.
        QTest::newRow("mehrere") << QStringList{"xcalc", "kcalc"} << QStringList() << QStringList{"/usr/bin/kcalc"} << QString();
        // kcalc is installed but fails to start, so the other installed calculator, galculator, is
        // started, with no message.
        QTest::newRow("erster startet nicht") << QStringList{"kcalc", "galculator"} << QStringList{"kcalc"}
                                              << QStringList{"/usr/bin/galculator"} << QString();
        // When every installed calculator fails, one error names the program that failed.
        QTest::newRow("keiner startet") << QStringList{"mate-calc"} << QStringList{"mate-calc"} << QStringList()
                                        << QStringLiteral("Fehler|Der Taschenrechner (mate-calc) konnte nicht gestartet werden.");
        // With none installed, an information notice suggests some to install.
        QTest::newRow("keiner installiert") << QStringList() << QStringList() << QStringList()
                                            << QStringLiteral("Information|Auf diesem Computer wurde kein Taschenrechner gefunden.\n"
                                                              "Bitte installieren Sie einen, zum Beispiel gnome-calculator, kcalc oder galculator.");
    }
    void taschenrechner()
    {
        QFETCH(QStringList, installiert);
        QFETCH(QStringList, startetNicht);
        QFETCH(QStringList, gestartet);
        QFETCH(QString, meldung);
        SkriptDialoge dialoge;
        DesktopAttrappe desktop;
        desktop.installiert = installiert;
        desktop.startetNicht = startetNicht;
        frmMDI haupt;

        haupt.TaschenrechnerStarten();

        QCOMPARE(desktop.gestartet, gestartet);
        QStringList meldungen;
        for (const auto &m : dialoge.meldungen)
            meldungen << (m.symbol == Meldungen::Symbol::Fehler ? QStringLiteral("Fehler|") : QStringLiteral("Information|")) + m.text;
        QCOMPARE(meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    }

    void hilfe_data()
    {
        QTest::addColumn<bool>("dateiDa");
        QTest::addColumn<bool>("oeffnenGelingt");
        QTest::addColumn<bool>("verschwindetBeimOeffnen");
        QTest::addColumn<QString>("meldung");   // "<ordner>" is the program folder
        QTest::addColumn<bool>("fehler");
        QTest::newRow("wird geöffnet") << true << true << false << QString() << false;
        // A missing file has no program to open it: only the notice.
        QTest::newRow("Datei fehlt") << false << true << false << KeinHilfeprogramm << false;
        QTest::newRow("kein Programm") << true << false << false << KeinHilfeprogramm << false;
        // Opening fails, and the file is deleted during the attempt. The not-found error with the
        // error symbol is then expected instead of the notice.
        QTest::newRow("beim Start verschwunden")
            << true << false << true
            << QStringLiteral("Die Hilfedatei wurde nicht im Verzeichnis <ordner>/Hilfe/Hile.chm gefunden!") << true;
    }
    void hilfe()
    {
        QFETCH(bool, dateiDa);
        QFETCH(bool, oeffnenGelingt);
        QFETCH(bool, verschwindetBeimOeffnen);
        QFETCH(QString, meldung);
        QFETCH(bool, fehler);
        SkriptDialoge dialoge;
        DesktopAttrappe desktop;
        const QString datei = m_umgebung->ordner() + QStringLiteral("/Hilfe/Benutzerhandbuch.pdf");
        if (dateiDa) {
            QVERIFY(QDir(m_umgebung->ordner()).mkpath(QStringLiteral("Hilfe")));
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A few bytes so the file exists with content.
            f.write("%PDF-1.4\n");
        }
        desktop.oeffnenGelingt = oeffnenGelingt;
        if (verschwindetBeimOeffnen)
            desktop.beimOeffnen = [&] { QFile::remove(datei); };
        frmMDI haupt;

        haupt.BefehlAusfuehren(QStringLiteral("Hilfe"));

        // The window asks to open the manual, as a local file URL, only if the file exists.
        QCOMPARE(desktop.geoeffnet, dateiDa ? QList<QUrl>{QUrl::fromLocalFile(datei)} : QList<QUrl>());
        if (meldung.isEmpty()) {
            QVERIFY(dialoge.meldungen.isEmpty());
            return;
        }
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().text,
                 QString(meldung).replace(QStringLiteral("<ordner>"), QDir::toNativeSeparators(m_umgebung->ordner())));
        QCOMPARE(dialoge.meldungen.first().symbol, fehler ? Meldungen::Symbol::Fehler : Meldungen::Symbol::Information);
    }

    void druckerEinrichten()
    {
        SkriptDialoge dialoge;
        DesktopAttrappe desktop;
        frmMDI haupt;

        // Cancelled: nothing is chosen.
        haupt.DruckerEinrichten();
        QCOMPARE(desktop.druckerDialoge, 1);
        // A cancelled dialog leaves no printer chosen.
        QVERIFY(!Druckerwahl::Gewaehlt());

        // Confirmed: the choice holds for everything printed later ...
        desktop.druckerBestaetigt = true;
        desktop.imDruckerDialog = [](QPrinter &d) { d.setPageOrientation(QPageLayout::Landscape); };
        haupt.DruckerEinrichten();
        QVERIFY(Druckerwahl::Gewaehlt());
        QPrinter spaeter;
        // Anwenden copies the stored choice into a new printer, here landscape.
        Druckerwahl::Anwenden(spaeter);
        QCOMPARE(spaeter.pageLayout().orientation(), QPageLayout::Landscape);

        // ... and the next set-up starts from it.
        QPageLayout::Orientation vorher = QPageLayout::Portrait;
        desktop.druckerBestaetigt = false;
        // Records the orientation the printer has when the dialog receives it.
        desktop.imDruckerDialog = [&](QPrinter &d) { vorher = d.pageLayout().orientation(); };
        haupt.DruckerEinrichten();
        // The next dialog starts from the stored landscape choice, even though it is then
        // cancelled.
        QCOMPARE(vorher, QPageLayout::Landscape);
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    // --- frame windows --------------------------------------------------------

    void splash_data()
    {
        QTest::addColumn<int>("takte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("offen");
        const QString db = QStringLiteral("Verbindung zur Datenbank ...");
        const QString menue = QStringLiteral("Menü Aufbau ...");
        const QString start = QStringLiteral("Process starting ...");
        // Each tick adds 100 up to the maximum 6000. The text changes at 1100 and at 3000, and the
        // window closes at 6000, after 60 ticks.
        QTest::newRow("geladen") << 0 << db << true;
        QTest::newRow("1000") << 10 << db << true;
        QTest::newRow("1100") << 11 << menue << true;
        QTest::newRow("1500") << 15 << menue << true;
        // From 1501 to 2999 the label keeps its text.
        QTest::newRow("1600") << 16 << menue << true;
        QTest::newRow("2900") << 29 << menue << true;
        QTest::newRow("3000") << 30 << start << true;
        QTest::newRow("5900") << 59 << start << true;
        QTest::newRow("6000") << 60 << start << false;
    }
    void splash()
    {
        QFETCH(int, takte);
        QFETCH(QString, text);
        QFETCH(bool, offen);
        // A timer too slow to tick on its own; the test ticks.
        frmSplash splash(3600 * 1000);
        // Shown, so the test can see it close itself after the last tick.
        splash.show();
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);

        for (int i = 0; i < takte; ++i)
            splash.Ticken();

        // The counter and the progress bar both move 100 per tick.
        QCOMPARE(splash.zaehler(), takte * 100);
        QCOMPARE(splash.findChild<QProgressBar *>(QStringLiteral("PBar"))->value(), takte * 100);
        QCOMPARE(splash.findChild<QProgressBar *>(QStringLiteral("PBar"))->maximum(), 6000);
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblStatus"))->text(), text);
        QCOMPARE(splash.isVisible(), offen);
    }

    void splashSchliesstSichSelbst()
    {
        // Shown modally, it returns after its 60 ticks.
        frmSplash splash(0);
        // After 20 s a stuck splash is rejected, so exec returns Rejected and the compare fails
        // instead of hanging.
        QTimer notbremse;
        notbremse.setSingleShot(true);
        connect(&notbremse, &QTimer::timeout, &splash, &QDialog::reject);
        notbremse.start(20000);
        // Built with 0, it runs on its own timer and must accept after reaching 6000.
        QCOMPARE(splash.exec(), int(QDialog::Accepted));
        QCOMPARE(splash.zaehler(), 6000);
    }

    void hintergrund()
    {
        frmMDI haupt;
        haupt.show();
        // Resized before the background is shown, so the first check sees the final inner size.
        haupt.resize(760, 520);
        haupt.HintergrundZeigen();
        QWidget *innen = haupt.innenbereich()->viewport();
        frmBackground *hinten = haupt.hintergrund();

        // Full inner height; the inner width less 200 twips.
        auto pruefen = [&] {
            // 200 twips at 15 per pixel are 13.3, so 13 px.
            QCOMPARE(hinten->geometry(), QRect(0, 0, innen->width() - 13, innen->height()));
            // The logo's left edge: width less the logo's width less 500 twips.
            const QRect logo = hinten->logoBereich();
            // 500 twips are 33.3, so 33 px.
            QCOMPARE(logo.left(), hinten->width() - logo.width() - 33);
            QVERIFY(logo.top() >= 0 && logo.top() < 40);
        };
        pruefen();
        haupt.resize(640, 480);
        // Lets the resize events reach the background before the second check.
        QCoreApplication::processEvents();
        pruefen();
        // Disabled and transparent for mouse events, so clicks reach what lies beneath it.
        QVERIFY(!hinten->isEnabled());
        QVERIFY(hinten->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(hinten->farbe(), haupt.ribbon()->BackColor());

        // Child windows lie above it, and it is none of them.
        haupt.InfoZeigen();
        QCOMPARE(geoeffneteFenster(haupt), QStringList{QStringLiteral("frmAbout")});
        const QObjectList kinder = innen->children();
        // Among siblings, child order is stacking order, so a lower index means it lies below the
        // subwindow.
        QVERIFY(kinder.indexOf(hinten) < kinder.indexOf(haupt.innenbereich()->subWindowList().first()));
    }

    void infofenster()
    {
        SkriptDialoge dialoge;
        DesktopAttrappe desktop;
        frmMDI haupt;
        haupt.show();
        haupt.BefehlAusfuehren(QStringLiteral("Info"));
        // A second "Info" brings the open window forward instead of adding one.
        haupt.BefehlAusfuehren(QStringLiteral("Info"));

        // One window, captioned with the standard title, in the inner area.
        QCOMPARE(geoeffneteFenster(haupt), QStringList{QStringLiteral("frmAbout")});
        frmAbout *info = offenesFenster<frmAbout>(haupt);
        QCOMPARE(info->windowTitle(), ModStart::Programmtitel);
        // The first status text written explains the window.
        QCOMPARE(dialoge.statusTexte.value(0), QStringLiteral("Information über das Programm"));
        QVERIFY(info->isVisible());

        // The sources of the shipped data are named.
        QString texte;
        for (QLabel *l : info->findChildren<QLabel *>())
            texte += l->text() + u'\n';
        QVERIFY(texte.contains(QStringLiteral("Quelle: Deutsche Bundesbank, Bankleitzahlendatei")));
        QVERIFY(texte.contains(QStringLiteral("© OpenStreetMap contributors (ODbL)")));
        // and the program's version.
        QVERIFY(texte.contains(QStringLiteral("Version ") + Programmversion));

        // The link: underlined under the pointer, opens the web address.
        auto *web = info->findChild<Verweis *>(QStringLiteral("lblWeb"));
        QVERIFY(web);
        QVERIFY(!web->font().underline());
        // A synthetic enter event triggers the hover underline without moving the real pointer.
        QEnterEvent hinein(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(web, &hinein);
        QVERIFY(web->font().underline());
        QEvent hinaus(QEvent::Leave);
        QCoreApplication::sendEvent(web, &hinaus);
        QVERIFY(!web->font().underline());
        QTest::mouseClick(web, Qt::LeftButton);
        // The click opens frmAbout::WebAdresse through the desktop services.
        QCOMPARE(desktop.geoeffnet, QList<QUrl>{QUrl(frmAbout::WebAdresse)});

        // "OK" closes it and blanks the status text.
        QTest::mouseClick(info->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QTRY_VERIFY(geoeffneteFenster(haupt).isEmpty());
        // Closing sets the status text to a single space.
        QCOMPARE(dialoge.statusTexte.last(), QStringLiteral(" "));
        QVERIFY(dialoge.meldungen.isEmpty());
    }

    void fortschrittsfenster()
    {
        frmMDI haupt;
        haupt.show();
        // Zeigen takes the inner area and places the progress window as its subwindow.
        frmProgress *fortschritt = frmProgress::Zeigen(*haupt.innenbereich());
        QMdiSubWindow *rahmen = haupt.innenbereich()->subWindowList().value(0);
        QVERIFY(rahmen && rahmen->widget() == fortschritt);

        QCOMPARE(fortschritt->windowTitle(), QStringLiteral("Fortschritt"));
        QCOMPARE(fortschritt->lblStatus()->objectName(), QStringLiteral("lblStatus"));
        QCOMPARE(fortschritt->lblStatus()->text(), QStringLiteral("Verarbeitung...."));
        QCOMPARE(fortschritt->PBar()->objectName(), QStringLiteral("PBar"));
        // No close box on the frame.
        QVERIFY(!(rahmen->windowFlags() & Qt::WindowCloseButtonHint));

        // A run advances and captions it; nothing but the run closes it.
        fortschritt->PBar()->setMaximum(36);
        fortschritt->PBar()->setValue(12);
        fortschritt->Beschriften(QStringLiteral("Lastschriften"));
        QCOMPARE(rahmen->windowTitle(), QStringLiteral("Lastschriften"));
        // Closing the frame directly is refused while a run holds it.
        QVERIFY(!rahmen->close());
        QCOMPARE(geoeffneteFenster(haupt), QStringList{QStringLiteral("frmProgress")});
        fortschritt->Schliessen();
        // QTRY allows for the subwindow being removed later by the event loop.
        QTRY_VERIFY(geoeffneteFenster(haupt).isEmpty());
    }
};

QTEST_MAIN(TstHauptfenster)
#include "tst_hauptfenster.moc"
