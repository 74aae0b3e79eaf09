/*
 * Draws the ribbon's theme pictures on demand instead of loading them: Bild looks up the named
 * set's colours with FarbenFuer, then dispatches the picture number to one drawing function. Every
 * canvas is made by Leinwand in logical pixels scaled by the device pixel ratio, so all drawing
 * code works in logical coordinates whatever the screen. Pictures that come in left, centre and
 * right parts are drawn whole at a small width with fixed side widths, and Teil cuts out the
 * requested part. Nothing is cached, so each call repaints. Ressource wraps Bild to return the
 * result as PNG bytes at ratio 1.
 */
#include "RibbonBildsatz.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace RibbonBildsatz {

namespace {

// The colours one picture set is drawn with.
struct Farben
{
    // All fields start as invalid QColor; FarbenFuer sets every one of them for each set it knows,
    // so a Farben that passed FarbenFuer has no unset colour.
    QColor leisteOben, leisteUnten, leisteLinie;        // tab strip of the bar
    QColor flaecheOben, flaecheUnten, flaecheKante;     // body of the bar
    QColor rahmen, rahmenOben, rahmenUnten;             // group frame
    QColor bandOben, bandUnten, bandLinie;              // caption band of a group
    QColor rahmenHell, rahmenHellOben, rahmenHellUnten; // group frame, pointer over
    QColor bandHellOben, bandHellUnten;
    QColor tabRahmen, tabOben;                          // selected tab
    QColor tabHellRahmen, tabHellOben, tabHellUnten;    // tab under the pointer
    QColor knopfRahmen, knopfOben, knopfUnten;          // button under the pointer
    QColor gedruecktRahmen, gedruecktOben, gedruecktUnten;
    QColor zeichen, zeichenHell;                        // launcher on the caption band
    QColor pfeil, pfeilHell;                            // drop-down marker on the body
    // Read only by Hintergrund.
    QColor hintergrundOben, hintergrundUnten;           // picture 141
};

// Compares `satz` case-sensitively with exactly three names. For any other string, the empty one
// included, it returns false and leaves `f` untouched, which Bild turns into a null image.
bool FarbenFuer(const QString &satz, Farben &f)
{
    if (satz == QLatin1String("BLACK")) {
        f.leisteOben = QColor(0x3d, 0x3d, 0x3d);
        f.leisteUnten = QColor(0x26, 0x26, 0x26);
        f.leisteLinie = QColor(0x17, 0x17, 0x17);
        f.flaecheOben = QColor(0xee, 0xf0, 0xf3);
        f.flaecheUnten = QColor(0xd9, 0xdd, 0xe2);
        f.flaecheKante = QColor(0x9d, 0xa3, 0xab);
        f.rahmen = QColor(0xb3, 0xb9, 0xc1);
        f.rahmenOben = QColor(0xf6, 0xf7, 0xf9);
        f.rahmenUnten = QColor(0xe3, 0xe6, 0xea);
        f.bandOben = QColor(0x6a, 0x6e, 0x74);
        f.bandUnten = QColor(0x55, 0x58, 0x5d);
        f.bandLinie = QColor(0x4a, 0x4d, 0x52);
        f.rahmenHell = QColor(0x98, 0xa0, 0xaa);
        f.rahmenHellOben = QColor(0xfc, 0xfc, 0xfd);
        f.rahmenHellUnten = QColor(0xec, 0xee, 0xf1);
        f.bandHellOben = QColor(0x76, 0x7a, 0x81);
        f.bandHellUnten = QColor(0x60, 0x63, 0x69);
        f.tabRahmen = QColor(0xa9, 0xaf, 0xb7);
        f.tabOben = QColor(0xfa, 0xfb, 0xfc);
        // In the dark set the pointer-over tab is plain white at low alpha, so the dark tab strip
        // shows through it instead of being covered by a fixed tint.
        f.tabHellRahmen = QColor(255, 255, 255, 70);
        f.tabHellOben = QColor(255, 255, 255, 46);
        f.tabHellUnten = QColor(255, 255, 255, 14);
        f.knopfRahmen = QColor(0xa4, 0xb1, 0xc0);
        f.knopfOben = QColor(0xfe, 0xfe, 0xff);
        f.knopfUnten = QColor(0xe6, 0xec, 0xf3);
        f.gedruecktRahmen = QColor(0x8a, 0x98, 0xa9);
        f.gedruecktOben = QColor(0xd3, 0xdb, 0xe5);
        f.gedruecktUnten = QColor(0xc4, 0xce, 0xda);
        f.zeichen = QColor(0xe8, 0xe8, 0xe8);
        f.zeichenHell = QColor(0xff, 0xff, 0xff);
        f.pfeil = QColor(0x4a, 0x4d, 0x52);
        f.pfeilHell = QColor(0x1b, 0x1c, 0x1e);
        f.hintergrundOben = QColor(0x5a, 0x5b, 0x5e);
        f.hintergrundUnten = QColor(0x2f, 0x30, 0x32);
        return true;
    }
    if (satz == QLatin1String("BLUE")) {
        f.leisteOben = QColor(0xd6, 0xe5, 0xf8);
        f.leisteUnten = QColor(0xc2, 0xd7, 0xf2);
        f.leisteLinie = QColor(0x9a, 0xb7, 0xde);
        f.flaecheOben = QColor(0xe8, 0xf0, 0xfb);
        f.flaecheUnten = QColor(0xcf, 0xe0, 0xf5);
        f.flaecheKante = QColor(0x8f, 0xb0, 0xdc);
        f.rahmen = QColor(0xa3, 0xc0, 0xe6);
        f.rahmenOben = QColor(0xf0, 0xf6, 0xfd);
        f.rahmenUnten = QColor(0xda, 0xe8, 0xf8);
        f.bandOben = QColor(0xc9, 0xdc, 0xf4);
        f.bandUnten = QColor(0xb9, 0xd1, 0xef);
        f.bandLinie = QColor(0xa9, 0xc4, 0xe8);
        f.rahmenHell = QColor(0x86, 0xaa, 0xdb);
        f.rahmenHellOben = QColor(0xf8, 0xfb, 0xff);
        f.rahmenHellUnten = QColor(0xe4, 0xef, 0xfb);
        f.bandHellOben = QColor(0xd3, 0xe4, 0xf8);
        f.bandHellUnten = QColor(0xc3, 0xd8, 0xf2);
        f.tabRahmen = QColor(0x8f, 0xb2, 0xe0);
        f.tabOben = QColor(0xff, 0xff, 0xff);
        f.tabHellRahmen = QColor(0xa9, 0xc5, 0xea);
        f.tabHellOben = QColor(255, 255, 255, 150);
        f.tabHellUnten = QColor(255, 255, 255, 70);
        f.knopfRahmen = QColor(0xe0, 0xc3, 0x72);
        f.knopfOben = QColor(0xff, 0xfb, 0xea);
        f.knopfUnten = QColor(0xff, 0xe8, 0xaa);
        f.gedruecktRahmen = QColor(0xc6, 0xa0, 0x4e);
        f.gedruecktOben = QColor(0xfd, 0xe2, 0xa2);
        f.gedruecktUnten = QColor(0xf8, 0xc9, 0x6c);
        f.zeichen = QColor(0x3e, 0x6a, 0xb8);
        f.zeichenHell = QColor(0x15, 0x42, 0x8b);
        f.pfeil = QColor(0x3e, 0x6a, 0xb8);
        f.pfeilHell = QColor(0x15, 0x42, 0x8b);
        f.hintergrundOben = QColor(0xd2, 0xe2, 0xf6);
        f.hintergrundUnten = QColor(0x9d, 0xbd, 0xe5);
        return true;
    }
    if (satz == QLatin1String("SILVER")) {
        f.leisteOben = QColor(0xee, 0xf0, 0xf3);
        f.leisteUnten = QColor(0xe0, 0xe3, 0xe8);
        f.leisteLinie = QColor(0xb9, 0xbe, 0xc6);
        f.flaecheOben = QColor(0xf8, 0xf9, 0xfa);
        f.flaecheUnten = QColor(0xe4, 0xe7, 0xeb);
        f.flaecheKante = QColor(0xb3, 0xb9, 0xc1);
        f.rahmen = QColor(0xc7, 0xcc, 0xd3);
        f.rahmenOben = QColor(0xfc, 0xfc, 0xfd);
        f.rahmenUnten = QColor(0xed, 0xef, 0xf2);
        f.bandOben = QColor(0xe2, 0xe5, 0xe9);
        f.bandUnten = QColor(0xd6, 0xda, 0xe0);
        f.bandLinie = QColor(0xca, 0xcf, 0xd6);
        f.rahmenHell = QColor(0xa9, 0xb0, 0xb9);
        f.rahmenHellOben = QColor(0xff, 0xff, 0xff);
        f.rahmenHellUnten = QColor(0xf3, 0xf5, 0xf7);
        f.bandHellOben = QColor(0xea, 0xec, 0xf0);
        f.bandHellUnten = QColor(0xde, 0xe2, 0xe7);
        f.tabRahmen = QColor(0xb4, 0xba, 0xc3);
        f.tabOben = QColor(0xff, 0xff, 0xff);
        f.tabHellRahmen = QColor(0xc8, 0xcd, 0xd4);
        f.tabHellOben = QColor(255, 255, 255, 190);
        f.tabHellUnten = QColor(255, 255, 255, 90);
        f.knopfRahmen = QColor(0x9e, 0xc1, 0xe6);
        f.knopfOben = QColor(0xf5, 0xfa, 0xff);
        f.knopfUnten = QColor(0xdc, 0xeb, 0xfa);
        f.gedruecktRahmen = QColor(0x7f, 0xa9, 0xd8);
        f.gedruecktOben = QColor(0xd2, 0xe5, 0xf8);
        f.gedruecktUnten = QColor(0xbc, 0xd7, 0xf3);
        f.zeichen = QColor(0x5c, 0x62, 0x6a);
        f.zeichenHell = QColor(0x2d, 0x31, 0x36);
        f.pfeil = QColor(0x5c, 0x62, 0x6a);
        f.pfeilHell = QColor(0x2d, 0x31, 0x36);
        f.hintergrundOben = QColor(0xf1, 0xf3, 0xf5);
        f.hintergrundUnten = QColor(0xcd, 0xd2, 0xd9);
        return true;
    }
    return false;
}

// The gradient runs from y `oben` to y `unten` in the painter's logical coordinates. Rows outside
// that span get the end colours, since QLinearGradient pads by default, and Balken relies on this
// below its gradient's end.
QLinearGradient Senkrecht(qreal oben, qreal unten, const QColor &von, const QColor &bis)
{
    QLinearGradient g(0, oben, 0, unten);
    g.setColorAt(0, von);
    g.setColorAt(1, bis);
    return g;
}

// A transparent canvas of `breite` x `hoehe` logical pixels.
QImage Leinwand(int breite, int hoehe, qreal dpr)
{
    // The device size is the logical size times the ratio, rounded: 16 × 88 at ratio 1.5 gives 24
    // × 132 pixels. Setting the ratio on the image makes a QPainter on it work in logical units.
    // The transparent fill is needed because a new QImage's pixels are not initialised.
    QImage bild(qRound(breite * dpr), qRound(hoehe * dpr), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    return bild;
}

// Cuts a three-part picture: 0 = left `rand` pixels, 1 = the middle,
// 2 = the right `rand` pixels.
QImage Teil(const QImage &ganz, int rand, int teil)
{
    // The logical size is recovered from the device size, and the cut is then taken in device
    // pixels. For Rahmen (width 16, rand 4), part 0 is x 0..4, part 1 is x 4..12 and part 2 is x
    // 12..16; at ratio 2 these copy 8, 16 and 8 device columns. Any `teil` other than 1 or 2
    // yields the left part.
    const qreal dpr = ganz.devicePixelRatio();
    const int breite = qRound(ganz.width() / dpr);
    const int hoehe = qRound(ganz.height() / dpr);
    int x = 0;
    int w = rand;
    if (teil == 1) {
        x = rand;
        w = breite - 2 * rand;
    } else if (teil == 2) {
        x = breite - rand;
    }
    QImage stueck = ganz.copy(qRound(x * dpr), 0, qRound(w * dpr), qRound(hoehe * dpr));
    // The piece is given the ratio explicitly so that callers measure it in logical pixels, like
    // the whole.
    stueck.setDevicePixelRatio(dpr);
    return stueck;
}

QImage Balken(const Farben &f, qreal dpr)
{
    // The width is arbitrary because picture 101 is stretched across the bar. With TabHoehe 22 the
    // strip is 24 px high, its dark line sits on row 23, and the body fills rows 24 to 141.
    const int breite = 64;
    const int leiste = TabHoehe + 2;   // the tab strip ends where the groups begin
    QImage bild = Leinwand(breite, BalkenHoehe, dpr);
    QPainter p(&bild);
    p.fillRect(QRectF(0, 0, breite, leiste), Senkrecht(0, leiste, f.leisteOben, f.leisteUnten));
    // The body gradient ends at row 116 (142 − 26), the control's foot; the rows below only repeat
    // flaecheUnten through padding.
    p.fillRect(QRectF(0, leiste, breite, BalkenHoehe - leiste),
               Senkrecht(leiste, BalkenHoehe - 26, f.flaecheOben, f.flaecheUnten));
    p.fillRect(QRectF(0, leiste - 1, breite, 1), f.leisteLinie);
    // The lowest visible row of the control is its bottom edge.
    p.fillRect(QRectF(0, BalkenHoehe - 27, breite, 1), f.flaecheKante);
    return bild;
}

// Takes the leftmost 3 logical columns of a full bar, so the end matches the bar exactly, and adds
// a faint white 1 px highlight in column 0 for the left end or column 2 for the right end. The
// highlight covers rows 24 to 114 (height 142 − 24 − 27 = 91), stopping just above the edge line
// on row 115.
QImage BalkenEnde(const Farben &f, bool rechts, qreal dpr)
{
    const int leiste = TabHoehe + 2;
    // The copy is measured in device pixels, so at ratio 2 it keeps 6 × 284 pixels.
    QImage bild = Balken(f, dpr).copy(0, 0, qRound(3 * dpr), qRound(BalkenHoehe * dpr));
    bild.setDevicePixelRatio(dpr);
    QPainter p(&bild);
    QColor licht(255, 255, 255, 70);
    p.fillRect(QRectF(rechts ? 2 : 0, leiste, 1, BalkenHoehe - leiste - 27), licht);
    return bild;
}

QPainterPath Abgerundet(const QRectF &r, qreal radius)
{
    QPainterPath pfad;
    pfad.addRoundedRect(r, radius, radius);
    return pfad;
}

// Draws a 16 × 88 frame whose 4 px sides keep the rounded corners and whose 8 px centre is plain
// enough to stretch. The fills are clipped to the rounded outline so their corners follow it. The
// band begins at row 67 (88 − 21) with a one-row divider line. The outline is drawn last, over
// everything, and the half-pixel offsets put each 1 px pen exactly on a pixel row or column.
QImage Rahmen(const Farben &f, bool hell, int teil, qreal dpr)
{
    const int rand = 4;
    const int breite = 2 * rand + 8;
    QImage bild = Leinwand(breite, RahmenHoehe, dpr);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF aussen(0.5, 0.5, breite - 1, RahmenHoehe - 1);
    const QPainterPath form = Abgerundet(aussen, 3);
    const qreal bandOben = RahmenHoehe - RahmenBand;
    p.setClipPath(form);
    p.fillRect(QRectF(0, 0, breite, bandOben),
               Senkrecht(0, bandOben, hell ? f.rahmenHellOben : f.rahmenOben,
                         hell ? f.rahmenHellUnten : f.rahmenUnten));
    p.fillRect(QRectF(0, bandOben, breite, RahmenBand),
               Senkrecht(bandOben, RahmenHoehe, hell ? f.bandHellOben : f.bandOben,
                         hell ? f.bandHellUnten : f.bandUnten));
    p.fillRect(QRectF(0, bandOben, breite, 1), f.bandLinie);
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, hell ? 170 : 120), 1));
    // The inner highlight is inset by one pixel and its lower edge is pulled up by the band
    // height, to y 65.5, so it lights only the frame's upper area and not the caption band.
    p.drawPath(Abgerundet(aussen.adjusted(1, 1, -1, -1 - RahmenBand), 2.5));
    p.setPen(QPen(hell ? f.rahmenHell : f.rahmen, 1));
    p.drawPath(form);
    // Painting is ended before Teil copies from the image, so the copy includes every stroke.
    p.end();
    return Teil(bild, rand, teil);
}

// Draws a 28 × 22 tab cut into 10 | 8 | 10. The outline is an open path with rounded top corners
// and sides that start at y 23, one row below the canvas. It has no bottom line, so the tab has no
// edge where it joins the bar. The selected tab's gradient ends in the bar body's top colour,
// which blends it into the body below.
QImage Tab(const Farben &f, bool ausgewaehlt, int teil, qreal dpr)
{
    const int breite = 2 * TabRand + 8;
    QImage bild = Leinwand(breite, TabHoehe, dpr);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Rounded at the top, open at the foot where the tab joins the bar.
    QPainterPath form;
    const qreal r = 3;
    form.moveTo(0.5, TabHoehe + 1);
    form.lineTo(0.5, 0.5 + r);
    form.quadTo(0.5, 0.5, 0.5 + r, 0.5);
    form.lineTo(breite - 0.5 - r, 0.5);
    form.quadTo(breite - 0.5, 0.5, breite - 0.5, 0.5 + r);
    form.lineTo(breite - 0.5, TabHoehe + 1);
    // Filling an open QPainterPath closes it implicitly along y 23, outside the canvas, so the
    // fill reaches the tab's last row.
    if (ausgewaehlt)
        p.fillPath(form, Senkrecht(0, TabHoehe, f.tabOben, f.flaecheOben));
    else
        p.fillPath(form, Senkrecht(0, TabHoehe, f.tabHellOben, f.tabHellUnten));
    p.setPen(QPen(ausgewaehlt ? f.tabRahmen : f.tabHellRahmen, 1));
    p.drawPath(form);
    p.end();
    return Teil(bild, TabRand, teil);
}

// Draws a 14 × 62 button cut into 3 | 8 | 3. The pointer-over look gets an extra white highlight
// inset by one pixel, and the pressed look has none. The outline is stroked after the fill so it
// stays on top.
QImage Knopf(const Farben &f, bool gedrueckt, int teil, qreal dpr)
{
    const int rand = 3;
    const int breite = 2 * rand + 8;
    QImage bild = Leinwand(breite, KnopfHoehe, dpr);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF aussen(0.5, 0.5, breite - 1, KnopfHoehe - 1);
    p.fillPath(Abgerundet(aussen, 2.5),
               Senkrecht(0, KnopfHoehe, gedrueckt ? f.gedruecktOben : f.knopfOben,
                         gedrueckt ? f.gedruecktUnten : f.knopfUnten));
    if (!gedrueckt) {
        p.setPen(QPen(QColor(255, 255, 255, 160), 1));
        p.drawPath(Abgerundet(aussen.adjusted(1, 1, -1, -1), 2));
    }
    p.setPen(QPen(gedrueckt ? f.gedruecktRahmen : f.knopfRahmen, 1));
    p.drawPath(Abgerundet(aussen, 2.5));
    p.end();
    return Teil(bild, rand, teil);
}

// The small launcher at a group's lower right corner: a corner with an arrow
// pointing out of it.
QImage Starter(const Farben &f, int zustand, qreal dpr)
{
    const int seite = 14;
    QImage bild = Leinwand(seite, seite, dpr);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (zustand > 0) {
        const QRectF r(0.5, 0.5, seite - 1, seite - 1);
        p.fillPath(Abgerundet(r, 2), zustand == 1 ? QColor(255, 255, 255, 90) : QColor(0, 0, 0, 40));
        p.setPen(QPen(zustand == 1 ? QColor(255, 255, 255, 150) : QColor(0, 0, 0, 70), 1));
        p.drawPath(Abgerundet(r, 2));
    }
    const QColor farbe = zustand > 0 ? f.zeichenHell : f.zeichen;
    p.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawLine(QPointF(3, 3), QPointF(7, 3));
    p.drawLine(QPointF(3, 3), QPointF(3, 7));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(farbe, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(10, 10));
    QPainterPath spitze;
    spitze.moveTo(10.8, 10.8);
    spitze.lineTo(10.8, 6.8);
    spitze.lineTo(6.8, 10.8);
    spitze.closeSubpath();
    p.fillPath(spitze, farbe);
    return bild;
}

// A 7 × 4 triangle pointing down with its tip at (3.5, 4); `hell` picks the pointer-over colour,
// which is used for picture 134.
QImage Pfeil(const Farben &f, bool hell, qreal dpr)
{
    QImage bild = Leinwand(7, 4, dpr);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath dreieck;
    dreieck.moveTo(0, 0);
    dreieck.lineTo(7, 0);
    dreieck.lineTo(3.5, 4);
    dreieck.closeSubpath();
    p.fillPath(dreieck, hell ? f.pfeilHell : f.pfeil);
    return bild;
}

// An 800 × 600 vertical gradient with a white glow laid over it. The glow's centre lies above the
// top edge at (624, −90) with radius 720 and fades to fully transparent, so it brightens the upper
// right most.
QImage Hintergrund(const Farben &f, qreal dpr)
{
    const int breite = 800;
    const int hoehe = 600;
    QImage bild = Leinwand(breite, hoehe, dpr);
    QPainter p(&bild);
    p.fillRect(QRectF(0, 0, breite, hoehe), Senkrecht(0, hoehe, f.hintergrundOben, f.hintergrundUnten));
    QRadialGradient licht(QPointF(breite * 0.78, -hoehe * 0.15), breite * 0.9);
    licht.setColorAt(0, QColor(255, 255, 255, 70));
    licht.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, breite, hoehe), licht);
    return bild;
}

} // namespace

// Three-part pictures pass their offset from the first number of their range as the part: 125 −
// 124 = 1 gives the centre of the pointer-over frame. Numbers with no case, such as 104 to 117,
// give a null image, just as an unknown set does.
QImage Bild(const QString &satz, int nummer, qreal pixelVerhaeltnis)
{
    Farben f;
    if (!FarbenFuer(satz, f))
        return {};
    // A ratio of zero or below would make a zero-sized or negative canvas, so it falls back to 1.
    const qreal dpr = pixelVerhaeltnis > 0 ? pixelVerhaeltnis : 1.0;
    switch (nummer) {
    case 101: return Balken(f, dpr);
    case 102: return BalkenEnde(f, false, dpr);
    case 103: return BalkenEnde(f, true, dpr);
    case 118: case 119: case 120: return Starter(f, nummer - 118, dpr);
    case 121: case 122: case 123: return Rahmen(f, false, nummer - 121, dpr);
    case 124: case 125: case 126: return Rahmen(f, true, nummer - 124, dpr);
    case 127: case 128: case 129: return Tab(f, true, nummer - 127, dpr);
    case 130: case 131: case 132: return Tab(f, false, nummer - 130, dpr);
    case 133: case 134: return Pfeil(f, nummer == 134, dpr);
    case 135: case 136: case 137: return Knopf(f, true, nummer - 135, dpr);
    case 138: case 139: case 140: return Knopf(f, false, nummer - 138, dpr);
    case 141: return Hintergrund(f, dpr);
    default: return {};
    }
}

// Always draws at ratio 1, so the stored bytes have the natural sizes given in the header.
QByteArray Ressource(const QString &satz, int nummer)
{
    const QImage bild = Bild(satz, nummer);
    if (bild.isNull())
        return {};
    QByteArray daten;
    // The buffer writes straight into `daten`, so the PNG bytes end up in the returned array
    // without a file.
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

} // namespace RibbonBildsatz
