/*
 * Builds the main window and keeps it fitted to the screen. The constructor assembles the ribbon,
 * the inner area with its hidden background window, and the status bar. It then reads position,
 * size, status-bar visibility and theme from the settings: lageLesen converts the stored twips and
 * aufBildschirm clamps them. After the first show, every move or resize within three seconds
 * queues anBildschirmAnpassen, which uses Einpassen to pull the frame back onto the free screen
 * area. closeEvent defers to the exit dialog or a Yes/No question until
 * ModStart::BeendenBestaetigt is set; it then saves the restored geometry and theme and calls the
 * log-out callback.
 */
#include "frmMDI.h"

#include "ACPRibbon.h"
#include "Befehle.h"
#include "Berichtsausgabe.h"
#include "Desktopdienste.h"
#include "Druckerwahl.h"
#include "Einstellungen.h"
#include "Formular.h"
#include "Logo.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "RibbonBelegung.h"
#include "RibbonBildliste.h"
#include "frmAbout.h"
#include "frmBackground.h"
#include "frmSplash.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {

// Each constructor sets this pointer. A destructor clears it only if it still points at that
// window, so destroying an older window leaves a newer one reachable.
frmMDI *aktuellesHauptfenster = nullptr;

// Defaults of the window's place and size, in twips.
constexpr int VorgabeLinks = 0;
constexpr int VorgabeOben = 0;
// Far larger than any screen: when no size is saved, aufBildschirm shrinks the window to the
// screen's free area.
constexpr int VorgabeBreite = 65000;
constexpr int VorgabeHoehe = 65000;
// A window smaller than this (a size saved while minimised, say) opens at this size.
constexpr int MindestBreite = 640;
constexpr int MindestHoehe = 480;
// The background window leaves this much of the inner area's width free.
constexpr int HintergrundRand = 200;   // twips

// A stored value that does not convert to a number, such as "abc", yields the default rather than
// 0.
int zahlLesen(const QString &schluessel, int vorgabe)
{
    bool ok = false;
    const int wert = Einstellungen::Lesen(schluessel, vorgabe).toInt(&ok);
    return ok ? wert : vorgabe;
}

// "Statusbar" is a yes/no setting; what is stored may be a number or a word.
bool jaNeinLesen(const QString &schluessel, bool vorgabe)
{
    const QVariant wert = Einstellungen::Lesen(schluessel);
    // An absent setting gives an invalid QVariant and therefore the default.
    if (!wert.isValid())
        return vorgabe;
    const QString text = wert.toString().trimmed().toLower();
    if (text == QLatin1String("false") || text == QLatin1String("falsch") || text == QLatin1String("nein")
        || text == QLatin1String("no") || text == QLatin1String("0"))
        return false;
    if (text == QLatin1String("true") || text == QLatin1String("wahr") || text == QLatin1String("ja")
        || text == QLatin1String("yes") || text == QLatin1String("1") || text == QLatin1String("-1"))
        return true;
    // Any other word, such as "vielleicht", keeps the default, while "-1" also counts as yes.
    return vorgabe;
}

// The wanted place and size (pixels) fitted onto the screen that holds its
// top left corner, or the primary screen when no screen does: never larger
// than the screen's free area and never reaching past it.
QRect aufBildschirm(QRect lage)
{
    QScreen *bildschirm = QGuiApplication::screenAt(lage.topLeft());
    if (!bildschirm)
        bildschirm = QGuiApplication::primaryScreen();
    // With no screen at all, the rectangle is returned unchanged.
    if (!bildschirm)
        return lage;
    const QRect frei = bildschirm->availableGeometry();
    // Example: free area 0,0,1920x1040 and wanted 1800,100,400x300. Width becomes max(400,640)=640
    // and height 480. Left is clamped to 1920-640=1280 and top stays 100, giving 1280,100,640x480.
    const int breite = qMin(qMax(lage.width(), MindestBreite), frei.width());
    const int hoehe = qMin(qMax(lage.height(), MindestHoehe), frei.height());
    const int links = qBound(frei.left(), lage.left(), frei.left() + frei.width() - breite);
    const int oben = qBound(frei.top(), lage.top(), frei.top() + frei.height() - hoehe);
    return {links, oben, breite, hoehe};
}

const QString KeinHilfeprogramm =
    QStringLiteral("Um das Benutzerhandbuch.pdf zu starten, konnte kein passendes Programm ermittelt werden.");

// The calculators of the common desktops, in the order they are tried.
const QStringList Taschenrechner = {
    QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
    QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
};

} // namespace

frmMDI::frmMDI(QWidget *parent)
    : QMainWindow(parent),
      m_ribbon(new ACPRibbon(this)),
      m_innen(new QMdiArea(this)),
      m_hintergrund(new frmBackground(m_innen->viewport())),
      m_statusTitel(new QLabel(QStringLiteral("Status:"), this)),
      m_statusText(new QLabel(this))
{
    aktuellesHauptfenster = this;
    setObjectName(QStringLiteral("frmMDI"));
    // Reports print on the printer chosen in the printer set-up.
    Berichtsausgabe::DruckereinrichtungSetzen(&Druckerwahl::Anwenden);
    setWindowTitle(ModStart::ProgrammtitelStandard.trimmed());
    // The program's windows and child windows carry the logo as their icon.
    if (QGuiApplication::windowIcon().isNull())
        QGuiApplication::setWindowIcon(Logo::Symbol());

    m_ribbon->setObjectName(QStringLiteral("ACPRibbon1"));
    m_ribbon->setButtonCenter(true);
    setMenuWidget(m_ribbon);
    // Every ribbon button id goes to BefehlAusfuehren and from there to Befehle::Ausfuehren.
    connect(m_ribbon, &ACPRibbon::ButtonClick, this, [this](const QString &id) { BefehlAusfuehren(id); });

    m_innen->setObjectName(QStringLiteral("Innenbereich"));
    m_innen->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_innen->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_innen);
    // The viewport's resizes reach eventFilter, which keeps the background window sized to match.
    m_innen->viewport()->installEventFilter(this);
    // Stays hidden until HintergrundZeigen is called.
    m_hintergrund->hide();

    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    m_statusTitel->setObjectName(QStringLiteral("Panels(1)"));
    m_statusText->setObjectName(QStringLiteral("Panels(2)"));
    m_statusTitel->setContentsMargins(4, 0, 8, 0);
    m_statusText->setContentsMargins(4, 0, 4, 0);
    m_statusText->setTextFormat(Qt::PlainText);
    // A minimum width of 1 lets the label shrink below its text's width instead of widening the
    // window. The stretch factor of 1 below gives it the rest of the bar.
    m_statusText->setMinimumWidth(1);
    statusBar()->addWidget(m_statusTitel);
    statusBar()->addWidget(m_statusText, 1);

    // Loading.
    frmSplash::Zeigen();
    // Place and size are set before the window is first shown; showEvent then corrects for the
    // frame.
    lageLesen();
    statusBar()->setVisible(jaNeinLesen(QStringLiteral("Statusbar"), true));
    MenueNeuAufbauen();
    // When there is no "Ribbon" setting, the theme text "3" applies.
    ThemaSetzen(Einstellungen::Lesen(QStringLiteral("Ribbon"), QStringLiteral("3")).toString());
}

frmMDI::~frmMDI()
{
    if (aktuellesHauptfenster == this)
        aktuellesHauptfenster = nullptr;
}

frmMDI *frmMDI::Hauptfenster() { return aktuellesHauptfenster; }

void frmMDI::MenueNeuAufbauen()
{
    // A new ribbon starts in theme 0; a rebuild later in the run keeps the
    // theme in force, so the ribbon and the inner area keep matching colours.
    m_ribbon->Leeren();
    // The image list is set before the buttons are added, and Refresh runs last, once all tabs and
    // buttons exist.
    m_ribbon->setImageList(RibbonBildliste::standardSymbole());
    RibbonBelegung::Belegen(*m_ribbon);
    m_ribbon->Refresh();
}

std::optional<int> frmMDI::ThemaNachText(const QString &text)
{
    if (text == QLatin1String("Blau") || text == QLatin1String("1"))
        return 1;
    if (text == QLatin1String("Silber") || text == QLatin1String("2"))
        return 2;
    // "Grün" selects the same theme as "Schwarz".
    if (text == QLatin1String("Schwarz") || text == QLatin1String("3") || text == QStringLiteral("Grün"))
        return 3;
    return std::nullopt;
}

void frmMDI::ThemaSetzen(const QString &text)
{
    // An unknown text leaves the theme as it is, but the resize, refresh and recolouring below
    // still run.
    if (const auto thema = ThemaNachText(text))
        m_ribbon->setTheme(*thema);
    m_ribbon->Resize();
    m_ribbon->Refresh();
    // The colour is read from the ribbon after the theme change, so both areas follow the ribbon.
    const QColor farbe = m_ribbon->BackColor();
    m_innen->setBackground(farbe);
    m_hintergrund->farbeSetzen(farbe);
}

void frmMDI::HintergrundZeigen()
{
    m_hintergrund->show();
    // lower() puts it behind the other windows of the inner area.
    m_hintergrund->lower();
    // Sized at once, because eventFilter only reacts to later resizes of the viewport.
    innenbereichAngepasst();
}

void frmMDI::innenbereichAngepasst()
{
    const QSize innen = m_innen->viewport()->size();
    int breite = m_hintergrund->width();
    // A viewport at least as wide as the margin gives a width of the viewport minus the margin. A
    // narrower one keeps the background's current width instead of a negative value.
    if (innen.width() >= TwipsZuPixel(HintergrundRand))
        breite = innen.width() - TwipsZuPixel(HintergrundRand);
    m_hintergrund->setGeometry(0, 0, breite, innen.height());
    m_ribbon->Refresh();
}

bool frmMDI::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_innen->viewport() && ereignis->type() == QEvent::Resize)
        innenbereichAngepasst();
    // The event is passed on rather than consumed, so the viewport still handles its own resize.
    return QMainWindow::eventFilter(objekt, ereignis);
}

void frmMDI::lageLesen()
{
    const int links = zahlLesen(QStringLiteral("MainLeft"), VorgabeLinks);
    const int oben = zahlLesen(QStringLiteral("MainTop"), VorgabeOben);
    const int breite = zahlLesen(QStringLiteral("MainWidth"), VorgabeBreite);
    const int hoehe = zahlLesen(QStringLiteral("MainHeight"), VorgabeHoehe);
    const QRect lage = aufBildschirm(
        QRect(TwipsZuPixel(links), TwipsZuPixel(oben), TwipsZuPixel(breite), TwipsZuPixel(hoehe)));
    // The place is the outer corner of the window, the size that of its inside.
    move(lage.topLeft());
    resize(lage.size());
}

void frmMDI::showEvent(QShowEvent *ereignis)
{
    QMainWindow::showEvent(ereignis);
    // Only the first show starts the fitting; later shows, such as after minimising, do not.
    if (!m_angepasst) {
        m_angepasst = true;
        // The window manager adds its frame only once the window is shown,
        // and tells its size later still: until it has, every move or resize
        // it causes fits the window again.
        m_anpassenBis = QDeadlineTimer(3000);
        // The zero-delay timer runs the fit after the current event has been handled.
        QTimer::singleShot(0, this, &frmMDI::anBildschirmAnpassen);
    }
}

bool frmMDI::event(QEvent *ereignis)
{
    const bool ergebnis = QMainWindow::event(ereignis);
    // The base class handles the event first. A fit is queued only after the first show and before
    // the deadline set there.
    if ((ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize) && m_angepasst
        && !m_anpassenBis.hasExpired())
        QTimer::singleShot(0, this, &frmMDI::anBildschirmAnpassen);
    return ergebnis;
}

QRect frmMDI::Einpassen(const QRect &innen, const QMargins &rahmen, const QRect &frei)
{
    // The room left for the inside once the frame widths are subtracted from the free area.
    const QSize platz(frei.width() - rahmen.left() - rahmen.right(), frei.height() - rahmen.top() - rahmen.bottom());
    const QSize groesse = innen.size().boundedTo(platz);
    const QSize gesamt = groesse.grownBy(rahmen);
    // Example: free area 0,0,1920x1040, frame 8,30,8,8 and inside 1500,50,800x600. The total is
    // 816x638, and the outer left is clamped from 1492 to 1920-816=1104. The inside therefore
    // lands at 1112,50 and keeps its 800x600 size.
    const int links = qBound(frei.left(), innen.left() - rahmen.left(), frei.left() + frei.width() - gesamt.width());
    const int oben = qBound(frei.top(), innen.top() - rahmen.top(), frei.top() + frei.height() - gesamt.height());
    return {QPoint(links + rahmen.left(), oben + rahmen.top()), groesse};
}

void frmMDI::anBildschirmAnpassen()
{
    QScreen *bildschirm = screen();
    // A maximised, full-screen or minimised window is placed by the window system and left alone.
    if (!bildschirm || isMaximized() || isFullScreen() || isMinimized())
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QRect aussen = frameGeometry();
    // Nothing moves while the whole frame already lies on the free area, and this also ends the
    // chain of queued fits.
    if (frei.contains(aussen))
        return;
    const QRect innen = geometry();
    // QRect's right() and bottom() are the last pixel inside the rectangle, so their differences
    // give the frame widths on those sides.
    const QMargins rahmen(innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
                          aussen.bottom() - innen.bottom());
    const QRect ziel = Einpassen(innen, rahmen, frei);
    // resize sets the size of the inside, and the move below places the frame's corner.
    resize(ziel.size());
    // The place of a window is that of its frame.
    move(ziel.topLeft() - QPoint(rahmen.left(), rahmen.top()));
}

void frmMDI::lageSchreiben()
{
    const bool normal = !(isMaximized() || isMinimized() || isFullScreen());
    // For a maximised, minimised or full-screen window the restored geometry is saved, so the next
    // start opens at normal size.
    const QRect innen = normal ? geometry() : normalGeometry();
    const QPoint rahmen = geometry().topLeft() - frameGeometry().topLeft();
    // The outer corner of the restored window is worked out using the current frame offset.
    const QPoint aussen = normal ? pos() : innen.topLeft() - rahmen;
    Einstellungen::Schreiben(QStringLiteral("MainLeft"), PixelZuTwips(aussen.x()));
    Einstellungen::Schreiben(QStringLiteral("MainTop"), PixelZuTwips(aussen.y()));
    Einstellungen::Schreiben(QStringLiteral("MainWidth"), PixelZuTwips(innen.width()));
    Einstellungen::Schreiben(QStringLiteral("MainHeight"), PixelZuTwips(innen.height()));
    // The theme is stored as its number, which ThemaNachText reads back at the next start.
    Einstellungen::Schreiben(QStringLiteral("Ribbon"), QString::number(m_ribbon->Theme()));
}

void frmMDI::beendenDialogSetzen(std::function<void(frmMDI &)> zeigen) { m_beendenDialog = std::move(zeigen); }

void frmMDI::abmeldungSetzen(std::function<void(const QString &)> schreiben) { m_abmeldung = std::move(schreiben); }

void frmMDI::closeEvent(QCloseEvent *ereignis)
{
    if (!ModStart::BeendenBestaetigt) {
        if (m_beendenDialog) {
            // The close is refused and the exit dialog is shown instead; this path does not close
            // the window itself.
            ereignis->ignore();
            m_beendenDialog(*this);
            return;
        }
        // Without an exit dialog, answering No keeps the window open. Yes sets the flag, so this
        // close and any later one go ahead without asking.
        if (!JaNeinFrage(QStringLiteral("Wollen Sie das Programm beenden?"))) {
            ereignis->ignore();
            return;
        }
        ModStart::BeendenBestaetigt = true;
    }
    // Place and size are saved only when the window really closes.
    lageSchreiben();
    // Without a logged-in user (link window, cancelled log-in) there is no
    // log-in to end.
    if (m_abmeldung && !ModStart::AktuellerAnwender.isEmpty())
        m_abmeldung(ModStart::AktuellerAnwender);
    ereignis->accept();
}

void frmMDI::BefehlAusfuehren(const QString &id) { Befehle::Ausfuehren(*this, id); }

void frmMDI::StatusTextSetzen(const QString &text) { m_statusText->setText(text); }

QString frmMDI::statusText() const { return m_statusText->text(); }

void frmMDI::InfoZeigen() { frmAbout::Zeigen(*m_innen); }

void frmMDI::DruckerEinrichten()
{
    QPrinter drucker;
    // The dialog starts with the printer chosen so far, and the new choice is stored only when the
    // user confirms it.
    Druckerwahl::Anwenden(drucker);
    if (Desktop().druckerDialog(this, drucker))
        Druckerwahl::Uebernehmen(drucker);
}

void frmMDI::TaschenrechnerStarten()
{
    QStringList nichtGestartet;
    // Candidates that are not found are skipped. The first one that starts ends the search without
    // any message, even if earlier ones failed to start.
    for (const QString &name : Taschenrechner) {
        const QString programm = Desktop().programmFinden(name);
        if (programm.isEmpty())
            continue;
        if (Desktop().programmStarten(programm, {}))
            return;
        nichtGestartet << name;
    }
    // An error is shown when some calculator was found but none started. For example, if only
    // kcalc is found and it fails to start, the message names "(kcalc)".
    if (!nichtGestartet.isEmpty()) {
        Fehlermeldung(QStringLiteral("Der Taschenrechner (%1) konnte nicht gestartet werden.")
                          .arg(nichtGestartet.join(QStringLiteral(", "))));
        return;
    }
    // Reached only when none of the candidates was found at all.
    Hinweis(Zeilen({QStringLiteral("Auf diesem Computer wurde kein Taschenrechner gefunden."),
                    QStringLiteral("Bitte installieren Sie einen, zum Beispiel gnome-calculator, kcalc oder "
                                   "galculator.")}));
}

void frmMDI::HilfeAnzeigen()
{
    const QString datei = ProgrammOrdner() + QStringLiteral("/Hilfe/Benutzerhandbuch.pdf");
    // A missing manual has no program that could open it.
    if (!QFileInfo(datei).isFile()) {
        Hinweis(KeinHilfeprogramm);
        return;
    }
    if (Desktop().adresseOeffnen(QUrl::fromLocalFile(datei)))
        return;
    // After a failed open, the file is checked again to tell a vanished file apart from a missing
    // viewer.
    if (!QFileInfo(datei).isFile()) {
        // Gone between the look and the start.
        Fehlermeldung(QStringLiteral("Die Hilfedatei wurde nicht im Verzeichnis ")
                      + QDir::toNativeSeparators(ProgrammOrdner() + QStringLiteral("/Hilfe/Hile.chm"))
                      + QStringLiteral(" gefunden!"));
        return;
    }
    // The file exists, but no program opened it.
    Hinweis(KeinHilfeprogramm);
}
