/*
 * Keeps the ribbon's content as three flat lists (tabs, groups, buttons) linked by text ids. From
 * these it derives position lists, which all drawing and hit testing read. tabsAnordnen places
 * every tab. gruppenAnordnen places only the groups of the current tab, measuring each group's
 * buttons first to find the group's width. Mouse handlers turn a point into a Treffer through
 * trefferBei, keep it as hover state, and emit a click signal when press and release hit the same
 * element. Theme pictures come through bild, which caches them by number and pixel ratio. New
 * items appear and can be hit only after Refresh has laid them out.
 */
#include "ACPRibbon.h"

#include "RibbonBildsatz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryFile>
#include <QToolTip>

#include <cerrno>

namespace {

// Positions and sizes in pixels (15 twips per pixel).
constexpr int TabStart = 6;             // 90 twips: left edge of the first tab
constexpr int TabOben = 2;
constexpr int TabTextAbstand = 4;       // 60 twips: caption below the tab's top
constexpr int GruppenOben = 24;         // 360 twips
constexpr int GruppenTextOben = 93;     // 1400 twips
constexpr int GruppenStart = 4;
constexpr int GruppenAbstand = 3;
constexpr int GruppenInnen = 3;         // between frame and buttons
constexpr int GruppenTextRand = 8;
constexpr int KnopfOben = GruppenOben + 2;
constexpr int KnopfAbstand = 1;
constexpr int KnopfInnen = 6;           // beside icon and caption
constexpr int SymbolGroesse = 32;
constexpr int SymbolOben = 3;
constexpr int StarterGroesse = 14;
constexpr int PfeilBreite = 7;
constexpr int PfeilHoehe = 4;
constexpr int BalkenBreite = 2048;      // 30720 twips
constexpr int BalkenUeberstand = 26;    // 390 twips of the bar picture below the control

// CRLF is replaced first so that it becomes one blank, not two; lone CR and LF follow. For
// example, "A\r\nB" becomes "A B".
QString OhneZeilenumbruch(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// A button caption splits at its first line break into two lines; any
// further break becomes a blank, so a caption never takes more than two.
QStringList KnopfZeilen(QString text)
{
    // Line breaks are normalised to LF first so a CRLF counts as one break. For example,
    // "Neu\r\nMitglied\nanlegen" gives the lines "Neu" and "Mitglied anlegen".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const qsizetype umbruch = text.indexOf(QLatin1Char('\n'));
    if (umbruch < 0)
        return {text};
    return {text.left(umbruch), OhneZeilenumbruch(text.mid(umbruch + 1))};
}

} // namespace

ACPRibbon::ACPRibbon(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole rect with the theme colour before anything else, so Qt need not
    // clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont schrift = font();
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // setTheme must come before Resize, since Resize reads picture 101 from the theme's set.
    setTheme(0);
    Resize();
}

int ACPRibbon::AddTab(const QString &zID, const QString &zCaption)
{
    // Only the first tab added becomes current; later tabs leave the current tab alone.
    if (m_tabs.isEmpty())
        m_aktuellerTab = zID;
    m_tabs.append({zID, OhneZeilenumbruch(zCaption)});
    return 0;
}

int ACPRibbon::AddCat(const QString &zID, const QString &zTab, const QString &zCaption, bool zDlgButton)
{
    // A group is linked to its tab only by id. A group whose tab id matches no tab is stored but
    // never laid out.
    m_gruppen.append({zID, zTab, OhneZeilenumbruch(zCaption), zDlgButton});
    return 0;
}

int ACPRibbon::AddButton(const QString &zID, const QString &zSubCat, const QString &zCaption, qint16 zPicture,
                         bool zMore, const QString &zToolTip)
{
    Knopf k;
    k.id = zID;
    k.gruppe = zSubCat;
    k.beschriftung = zCaption;
    // beschriftung keeps the caption as given, for ButtonClick; zeilen holds the one or two lines
    // that are drawn.
    k.zeilen = KnopfZeilen(zCaption);
    k.tooltip = OhneZeilenumbruch(zToolTip.isEmpty() ? zCaption : zToolTip);
    k.bild = zPicture;
    k.mehr = zMore;
    m_knoepfe.append(k);
    return 0;
}

void ACPRibbon::Leeren()
{
    m_tabs.clear();
    m_gruppen.clear();
    m_knoepfe.clear();
    m_aktuellerTab.clear();
    m_tabLagen.clear();
    m_gruppenLagen.clear();
    m_knopfLagen.clear();
    m_zeiger = {};
    // Hover and press are reset as well, since the indexes they hold refer to the emptied lists.
    m_gedrueckt = m_tabGedrueckt = m_starterGedrueckt = -1;
    update();
}

void ACPRibbon::Refresh()
{
    // Tabs are laid out first, then the current tab's groups. Hover and press are cleared so no
    // highlight is left over until the next mouse move.
    tabsAnordnen();
    gruppenAnordnen();
    m_zeiger = {};
    m_gedrueckt = m_tabGedrueckt = m_starterGedrueckt = -1;
    // updateGeometry makes the parent layout read sizeHint again, which depends on the new tab and
    // group extents.
    updateGeometry();
    update();
}

void ACPRibbon::Resize()
{
    const QPixmap balken = bild(101);
    // The height is taken in logical pixels, that is, the picture's height divided by its ratio.
    // For example, a 240-pixel picture at ratio 2 gives 120, so the control is 94 pixels high.
    // Without the picture, RibbonBildsatz::BalkenHoehe is used.
    const int hoehe = balken.isNull() ? RibbonBildsatz::BalkenHoehe
                                      : qRound(balken.height() / balken.devicePixelRatio());
    setFixedHeight(hoehe - BalkenUeberstand);
}

void ACPRibbon::setTheme(int wert)
{
    // Out-of-range values select theme 0. The picture cache is dropped because its pictures were
    // drawn from the old set.
    m_thema = RibbonThema::nachNummer(wert < 0 || wert > 3 ? 0 : wert);
    m_bilder.clear();
    emit ThemeChanged(m_thema.nummer);
}

void ACPRibbon::setButtonCenter(bool wert)
{
    m_knopfMitte = wert;
}

void ACPRibbon::setImageList(const RibbonBildliste &liste)
{
    m_bildliste = liste;
}

QPixmap ACPRibbon::bild(int nummer) const
{
    // The widget may have moved to a screen of another pixel density since
    // the pictures were drawn.
    const qreal dpr = devicePixelRatioF();
    if (!qFuzzyCompare(m_bilderDpr, dpr)) {
        m_bilder.clear();
        m_bilderDpr = dpr;
    }
    // Each number is drawn at most once until the cache is cleared. A number the set lacks is
    // cached as a null pixmap too, so it is not drawn again.
    auto gezeichnet = m_bilder.constFind(nummer);
    if (gezeichnet == m_bilder.constEnd())
        gezeichnet = m_bilder.insert(nummer, QPixmap::fromImage(RibbonBildsatz::Bild(m_thema.bildsatz, nummer, dpr)));
    return gezeichnet.value();
}

QPixmap ACPRibbon::LoadBackground(RibbonFehler *fehler) const
{
    const QString programm = QCoreApplication::applicationName();
    // Fills fehler only when the caller passed one; every failure path returns the null pixmap
    // this yields.
    auto scheitern = [&](const char *quelle, const QString &text) {
        if (fehler)
            *fehler = {programm + QLatin1String(quelle), text};
        return QPixmap();
    };
    // Theme 3 returns a null pixmap without setting fehler.
    if (m_thema.nummer == 3)
        return {};

    const QString ordner = QDir::tempPath();
    // A missing temporary folder is reported with the system text for ENOENT.
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir())
        return scheitern(".cAniCursor", qt_error_string(ENOENT));

    const QByteArray daten = RibbonBildsatz::Ressource(m_thema.bildsatz, 141);
    if (daten.isEmpty())
        return scheitern(".cLoadResPicture", QStringLiteral("Das Bild 141 fehlt im Bildsatz %1.").arg(m_thema.bildsatz));

    // QTemporaryFile replaces the XXXXXX with a unique suffix, giving names such as LRPa1b2c3.tmp.
    QTemporaryFile datei(QDir(ordner).filePath(QStringLiteral("LRPXXXXXX.tmp")));
    if (!datei.open())
        return scheitern(".cLoadResPicture", datei.errorString());
    // A short write or a failed flush counts as failure; the temporary file is then removed when
    // datei goes out of scope.
    if (datei.write(daten) != daten.size() || !datei.flush())
        return scheitern(".cLoadResPicture", datei.errorString());
    // The file is closed before loading so the data is complete on disk. It is removed right after
    // loading, whether or not loading worked.
    datei.close();
    QPixmap bild;
    const bool geladen = bild.load(datei.fileName());
    datei.remove();
    if (!geladen)
        return scheitern(".cLoadResPicture", QStringLiteral("Das Bild konnte nicht gelesen werden."));
    return bild;
}

void ACPRibbon::tabsAnordnen()
{
    m_tabLagen.clear();
    const QFontMetrics fm(font());
    // Tabs run left to right from x=6 with no gap between them. Each tab is a left edge piece, a
    // middle piece as wide as its caption, and a right edge piece, so it is caption width +
    // 2·TabRand wide.
    int x = TabStart;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const int breite = fm.horizontalAdvance(m_tabs.at(i).beschriftung);
        TabLage l;
        l.index = i;
        l.links = QRect(x, TabOben, RibbonBildsatz::TabRand, RibbonBildsatz::TabHoehe);
        l.mitte = QRect(l.links.right() + 1, TabOben, breite, RibbonBildsatz::TabHoehe);
        l.rechts = QRect(l.mitte.right() + 1, TabOben, RibbonBildsatz::TabRand, RibbonBildsatz::TabHoehe);
        l.text = QRect(l.mitte.x(), TabOben + TabTextAbstand, breite, fm.height());
        // bereich spans all three pieces; hit testing and highlighting use only this rect.
        l.bereich = l.links.united(l.rechts);
        m_tabLagen.append(l);
        x = l.rechts.right() + 1;
    }
}

void ACPRibbon::gruppenAnordnen()
{
    m_gruppenLagen.clear();
    m_knopfLagen.clear();
    // With no current tab, which happens when no tab was added, nothing below the tabs is laid
    // out.
    if (m_aktuellerTab.isEmpty())
        return;
    const QFontMetrics fm(font());
    const int zeilenHoehe = fm.height();
    int x = GruppenStart;
    // Groups keep the order they were added in, skipping those of other tabs. x advances by each
    // group's width plus 3.
    for (int gi = 0; gi < m_gruppen.size(); ++gi) {
        const Gruppe &gruppe = m_gruppen.at(gi);
        if (gruppe.tab != m_aktuellerTab)
            continue;

        // The buttons first, to know how wide the group gets.
        QList<KnopfLage> knoepfe;
        int inhalt = 0;
        for (int ki = 0; ki < m_knoepfe.size(); ++ki) {
            const Knopf &knopf = m_knoepfe.at(ki);
            if (knopf.gruppe != gruppe.id)
                continue;
            int textBreite = 0;
            for (const QString &zeile : knopf.zeilen)
                textBreite = qMax(textBreite, fm.horizontalAdvance(zeile));
            // A button counts as having an icon only when the image list yields a non-null icon
            // for its number.
            const bool mitSymbol = !m_bildliste.bild(knopf.bild).isNull();
            // The inner width is the wider of the icon (32) and the widest caption line. For
            // example, a 50-pixel caption with an icon gives a button 50 + 2·6 = 62 wide.
            const int innen = qMax(mitSymbol ? SymbolGroesse : 0, textBreite);
            KnopfLage l;
            l.index = ki;
            l.gruppe = gi;
            // Buttons are placed at x=0 for now; the loop after the group is sized shifts them
            // into place.
            l.bereich = QRect(0, KnopfOben, innen + 2 * KnopfInnen, RibbonBildsatz::KnopfHoehe);

            const int textHoehe = int(knopf.zeilen.size()) * zeilenHoehe;
            const int pfeilHoehe = knopf.mehr ? PfeilHoehe + 2 : 0;
            int y = KnopfOben + SymbolOben;
            if (mitSymbol) {
                const int sx = m_knopfMitte ? (l.bereich.width() - SymbolGroesse) / 2 : KnopfInnen;
                l.symbol = QRect(sx, y, SymbolGroesse, SymbolGroesse);
                y = l.symbol.bottom() + 2;
            } else {
                // Without an icon, the caption lines and the arrow space are centred vertically in
                // the button height.
                y = KnopfOben + (RibbonBildsatz::KnopfHoehe - textHoehe - pfeilHoehe) / 2;
            }
            l.text = QRect(KnopfInnen, y, innen, textHoehe);
            if (knopf.mehr) {
                const int px = m_knopfMitte ? (l.bereich.width() - PfeilBreite) / 2 : KnopfInnen;
                l.pfeil = QRect(px, l.text.bottom() + 3, PfeilBreite, PfeilHoehe);
            }
            // inhalt sums the button widths with 1 pixel between neighbours and none before the
            // first.
            if (!knoepfe.isEmpty())
                inhalt += KnopfAbstand;
            inhalt += l.bereich.width();
            knoepfe.append(l);
        }

        GruppenLage g;
        g.index = gi;
        // A launcher adds 2·(14+2) = 32 pixels to the width the caption claims.
        const int starterPlatz = gruppe.starter ? 2 * (StarterGroesse + 2) : 0;
        const int textBreite = fm.horizontalAdvance(gruppe.beschriftung) + 2 * GruppenTextRand + starterPlatz;
        // For example, buttons of 62 and 80 give inhalt 143 and a width of 149. A caption needing
        // 160, margins included, makes the group 160 wide.
        const int breite = qMax(inhalt + 2 * GruppenInnen, textBreite);
        g.bereich = QRect(x, GruppenOben, breite, RibbonBildsatz::RahmenHoehe);
        g.text = QRect(x, GruppenTextOben, breite, zeilenHoehe);
        if (gruppe.starter)
            g.starter = QRect(g.bereich.right() - StarterGroesse - 2, g.bereich.bottom() - StarterGroesse - 3,
                              StarterGroesse, StarterGroesse);
        m_gruppenLagen.append(g);

        // Buttons stand side by side, centred when the caption is wider.
        int kx = x + (breite - inhalt) / 2;
        for (KnopfLage &l : knoepfe) {
            l.bereich.moveLeft(kx);
            // The parts were laid out relative to x=0 and shift by the same amount. A null symbol
            // or pfeil stays null, which paintEvent relies on.
            l.symbol.translate(kx, 0);
            l.text.translate(kx, 0);
            l.pfeil.translate(kx, 0);
            kx += l.bereich.width() + KnopfAbstand;
            m_knopfLagen.append(l);
        }
        x += breite + GruppenAbstand;
    }
}

ACPRibbon::Treffer ACPRibbon::trefferBei(const QPoint &punkt) const
{
    // The order of the tests sets precedence: tabs, then launchers, then buttons, then the bare
    // group area. Launchers come before buttons and groups because they lie inside a group's rect.
    Treffer t;
    for (const TabLage &l : m_tabLagen) {
        if (l.bereich.contains(punkt)) {
            t.tab = l.index;
            return t;
        }
    }
    for (const GruppenLage &g : m_gruppenLagen) {
        // Groups without a launcher have a null rect and are skipped.
        if (!g.starter.isNull() && g.starter.contains(punkt)) {
            t.starter = t.gruppe = g.index;
            return t;
        }
    }
    for (const KnopfLage &l : m_knopfLagen) {
        if (l.bereich.contains(punkt)) {
            t.knopf = l.index;
            t.gruppe = l.gruppe;
            return t;
        }
    }
    for (const GruppenLage &g : m_gruppenLagen) {
        if (g.bereich.contains(punkt)) {
            t.gruppe = g.index;
            return t;
        }
    }
    return t;
}

void ACPRibbon::zeigerSetzen(const Treffer &t)
{
    // Repaints only when the element under the pointer changes, so moves within one element cause
    // no repaint.
    if (t.tab == m_zeiger.tab && t.gruppe == m_zeiger.gruppe && t.knopf == m_zeiger.knopf
        && t.starter == m_zeiger.starter)
        return;
    m_zeiger = t;
    update();
}

void ACPRibbon::tabWaehlen(int index)
{
    const QString id = m_tabs.at(index).id;
    const QString beschriftung = m_tabs.at(index).beschriftung;
    m_aktuellerTab = id;
    // Only the groups are laid out again; the tabs keep their places.
    gruppenAnordnen();
    update();
    emit TabClick(id, beschriftung);
}

void ACPRibbon::mouseMoveEvent(QMouseEvent *e)
{
    // Mouse tracking, set in the constructor, makes this run with no button held, so hover follows
    // the pointer.
    zeigerSetzen(trefferBei(e->position().toPoint()));
}

void ACPRibbon::leaveEvent(QEvent *)
{
    zeigerSetzen({});
}

void ACPRibbon::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const Treffer t = trefferBei(e->position().toPoint());
    zeigerSetzen(t);
    // Each field stays -1 where nothing of that kind was hit. A press on a bare group area
    // therefore stores only -1s and can never become a click.
    m_gedrueckt = t.knopf;
    m_tabGedrueckt = t.tab;
    m_starterGedrueckt = t.starter;
    update();
}

void ACPRibbon::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const Treffer t = trefferBei(e->position().toPoint());
    const int knopf = m_gedrueckt;
    const int tab = m_tabGedrueckt;
    const int starter = m_starterGedrueckt;
    // Press state is cleared before any signal, so slots see no button held down.
    m_gedrueckt = m_tabGedrueckt = m_starterGedrueckt = -1;
    update();

    // A click is a press and a release on the same element.
    if (knopf >= 0 && t.knopf == knopf) {
        // Copied before the emit, so a slot that calls Leeren does not leave k referring to a
        // removed entry.
        const Knopf k = m_knoepfe.at(knopf);
        emit ButtonClick(k.id, k.beschriftung);
    } else if (starter >= 0 && t.starter == starter) {
        const Gruppe g = m_gruppen.at(starter);
        emit CatClick(g.id, g.beschriftung);
    } else if (tab >= 0 && t.tab == tab) {
        // Clicking the tab that is already current still lays out again and emits TabClick.
        tabWaehlen(tab);
    }
}

bool ACPRibbon::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(e);
        const Treffer t = trefferBei(hilfe->pos());
        // The tooltip is tied to the button's rect, so Qt hides it once the pointer leaves that
        // rect.
        if (t.knopf >= 0 && !m_knoepfe.at(t.knopf).tooltip.isEmpty()) {
            QToolTip::showText(hilfe->globalPos(), m_knoepfe.at(t.knopf).tooltip, this,
                               knopfBereich(m_knoepfe.at(t.knopf).id));
        } else {
            // Over anything else, any tooltip is hidden. Returning true still keeps QWidget's own
            // tooltip handling from running.
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

void ACPRibbon::changeEvent(QEvent *e)
{
    // All widths come from font metrics, so a font change lays out tabs and groups again.
    if (e->type() == QEvent::FontChange) {
        tabsAnordnen();
        gruppenAnordnen();
        update();
    }
    QWidget::changeEvent(e);
}

void ACPRibbon::dreiteiligZeichnen(QPainter &p, const QRect &r, int links, int mitte, int rechts) const
{
    const QPixmap l = bild(links);
    const QPixmap m = bild(mitte);
    const QPixmap re = bild(rechts);
    // The end pieces keep their logical widths, and the middle stretches between them. All three
    // stretch to r's height. For example, r 100 wide with 3-pixel ends gives a 94-pixel middle. A
    // missing piece counts as 0 wide.
    const int lb = l.isNull() ? 0 : qRound(l.width() / l.devicePixelRatio());
    const int rb = re.isNull() ? 0 : qRound(re.width() / re.devicePixelRatio());
    if (!l.isNull())
        p.drawPixmap(QRect(r.x(), r.y(), lb, r.height()), l);
    if (!m.isNull())
        p.drawPixmap(QRect(r.x() + lb, r.y(), r.width() - lb - rb, r.height()), m);
    if (!re.isNull())
        p.drawPixmap(QRect(r.right() + 1 - rb, r.y(), rb, r.height()), re);
}

void ACPRibbon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_thema.backColor);

    const QPixmap balken = bild(101);
    if (!balken.isNull())
        p.drawPixmap(QRect(0, 0, qMax(BalkenBreite, width()), qRound(balken.height() / balken.devicePixelRatio())),
                     balken);
    const QPixmap linkesEnde = bild(102);
    const QPixmap rechtesEnde = bild(103);
    if (!linkesEnde.isNull())
        p.drawPixmap(0, 0, linkesEnde);
    if (!rechtesEnde.isNull())
        p.drawPixmap(width() - qRound(rechtesEnde.width() / rechtesEnde.devicePixelRatio()), 0, rechtesEnde);

    const QFontMetrics fm(font());
    for (const TabLage &l : m_tabLagen) {
        const Tab &tab = m_tabs.at(l.index);
        const bool aktuell = tab.id == m_aktuellerTab;
        // The current tab gets pictures 127–129 and a hovered tab 130–132; other tabs get no
        // frame, only their caption.
        if (aktuell)
            dreiteiligZeichnen(p, l.bereich, 127, 128, 129);
        else if (m_zeiger.tab == l.index)
            dreiteiligZeichnen(p, l.bereich, 130, 131, 132);
        p.setPen(aktuell ? m_thema.tabAuswahlBeschriftung : m_thema.tabBeschriftung);
        p.drawText(l.text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tab.beschriftung);
    }

    for (const GruppenLage &g : m_gruppenLagen) {
        const Gruppe &gruppe = m_gruppen.at(g.index);
        // Every group gets a frame; the hovered group gets pictures 124–126 instead of 121–123.
        if (m_zeiger.gruppe == g.index)
            dreiteiligZeichnen(p, g.bereich, 124, 125, 126);
        else
            dreiteiligZeichnen(p, g.bereich, 121, 122, 123);
        p.setPen(m_thema.gruppenBeschriftung);
        p.drawText(g.text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, gruppe.beschriftung);
        if (gruppe.starter) {
            // The launcher shows picture 118 at rest, 119 when hovered, and 120 when hovered while
            // held down.
            int nr = 118;
            if (m_zeiger.starter == g.index)
                nr = m_starterGedrueckt == g.index ? 120 : 119;
            const QPixmap s = bild(nr);
            if (!s.isNull())
                p.drawPixmap(g.starter.topLeft(), s);
        }
    }

    const qreal dpr = devicePixelRatioF();
    const Qt::Alignment ausrichtung = (m_knopfMitte ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    for (const KnopfLage &l : m_knopfLagen) {
        const Knopf &knopf = m_knoepfe.at(l.index);
        const bool ueber = m_zeiger.knopf == l.index;
        // Pressed wins over hover. A button held down keeps its pressed frame even after the
        // pointer leaves it.
        if (m_gedrueckt == l.index)
            dreiteiligZeichnen(p, l.bereich, 135, 136, 137);
        else if (ueber)
            dreiteiligZeichnen(p, l.bereich, 138, 139, 140);
        if (!l.symbol.isNull()) {
            const QPixmap symbol = m_bildliste.bild(knopf.bild).pixmap(QSize(SymbolGroesse, SymbolGroesse), dpr);
            p.drawPixmap(l.symbol.topLeft(), symbol);
        }
        p.setPen(m_thema.knopfBeschriftung);
        QRect zeile(l.text.x(), l.text.y(), l.text.width(), fm.height());
        for (const QString &text : knopf.zeilen) {
            p.drawText(zeile, ausrichtung | Qt::TextSingleLine, text);
            // Caption lines are drawn one font height apart, matching the text height used in the
            // layout.
            zeile.translate(0, fm.height());
        }
        if (knopf.mehr) {
            const QPixmap pfeil = bild(ueber ? 134 : 133);
            if (!pfeil.isNull())
                p.drawPixmap(l.pfeil.topLeft(), pfeil);
        }
    }
}

QSize ACPRibbon::sizeHint() const
{
    int breite = 0;
    if (!m_tabLagen.isEmpty())
        breite = m_tabLagen.last().bereich.right() + 1;
    if (!m_gruppenLagen.isEmpty())
        breite = qMax(breite, m_gruppenLagen.last().bereich.right() + 1);
    return {breite + TabStart, height()};
}

QSize ACPRibbon::minimumSizeHint() const
{
    // A minimum width of 0 lets the ribbon be narrowed below its content; groups beyond the right
    // edge are then cut off.
    return {0, height()};
}

QString ACPRibbon::tabBeschriftung(const QString &id) const
{
    // The lookup is linear by id; with duplicate ids, the first match is returned.
    for (const Tab &t : m_tabs)
        if (t.id == id)
            return t.beschriftung;
    return {};
}

QString ACPRibbon::gruppenBeschriftung(const QString &id) const
{
    for (const Gruppe &g : m_gruppen)
        if (g.id == id)
            return g.beschriftung;
    return {};
}

QStringList ACPRibbon::knopfZeilen(const QString &id) const
{
    for (const Knopf &k : m_knoepfe)
        if (k.id == id)
            return k.zeilen;
    return {};
}

QString ACPRibbon::knopfTooltip(const QString &id) const
{
    for (const Knopf &k : m_knoepfe)
        if (k.id == id)
            return k.tooltip;
    return {};
}

QRect ACPRibbon::tabBereich(const QString &id) const
{
    // Searches only the laid-out entries, so an item of another tab, or one added since the last
    // layout, gives an empty rect.
    for (const TabLage &l : m_tabLagen)
        if (m_tabs.at(l.index).id == id)
            return l.bereich;
    return {};
}

QRect ACPRibbon::gruppenBereich(const QString &id) const
{
    for (const GruppenLage &g : m_gruppenLagen)
        if (m_gruppen.at(g.index).id == id)
            return g.bereich;
    return {};
}

QRect ACPRibbon::knopfBereich(const QString &id) const
{
    for (const KnopfLage &l : m_knopfLagen)
        if (m_knoepfe.at(l.index).id == id)
            return l.bereich;
    return {};
}

QRect ACPRibbon::starterBereich(const QString &id) const
{
    for (const GruppenLage &g : m_gruppenLagen)
        if (m_gruppen.at(g.index).id == id)
            return g.starter;
    return {};
}

QString ACPRibbon::tabUnterZeiger() const
{
    // -1 means nothing is hit, and the result is then an empty string.
    return m_zeiger.tab >= 0 ? m_tabs.at(m_zeiger.tab).id : QString();
}

QString ACPRibbon::gruppeUnterZeiger() const
{
    return m_zeiger.gruppe >= 0 ? m_gruppen.at(m_zeiger.gruppe).id : QString();
}

QString ACPRibbon::knopfUnterZeiger() const
{
    return m_zeiger.knopf >= 0 ? m_knoepfe.at(m_zeiger.knopf).id : QString();
}

QString ACPRibbon::gedrueckterKnopf() const
{
    return m_gedrueckt >= 0 ? m_knoepfe.at(m_gedrueckt).id : QString();
}
