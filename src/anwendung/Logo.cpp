/*
 * Draws the logo with QPainter alone. One shared routine paints the badge into any square, and the
 * public functions place it on transparent pixmaps scaled by the device pixel ratio. Zeichen draws
 * the bare badge, and Symbol stacks it in seven sizes into an icon. Zeichnen adds two lines of
 * text beside the badge, sizes the canvas to the wider line and picks the text colour through
 * IstHell.
 */
#include "Logo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Logo {

namespace {

const QColor Akzent(0x25, 0x63, 0xA6);       // badge, calm blue
const QColor AkzentHell(0x3B, 0x82, 0xC4);

// Every measure is a fraction of the square's width k, so the badge scales to any size: for k = 72
// the corner radius is about 15.8, and each page is about 22.3 wide and 28.8 high. save/restore
// keep the caller's pen, brush and hints.
void zeichenMalen(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal k = r.width();

    QLinearGradient verlauf(r.topLeft(), r.bottomLeft());
    verlauf.setColorAt(0, AkzentHell);
    verlauf.setColorAt(1, Akzent);
    p.setPen(Qt::NoPen);
    p.setBrush(verlauf);
    p.drawRoundedRect(r, k * 0.22, k * 0.22);

    // An open ledger: two pages rising from the spine, lines on each.
    const QPointF mitte(r.center().x(), r.top() + k * 0.74);
    const qreal breite = k * 0.31, hoehe = k * 0.40, bogen = k * 0.07;
    QPainterPath links;
    links.moveTo(mitte);
    links.lineTo(mitte.x(), mitte.y() - hoehe);
    // Each page climbs the spine, arcs its top edge outward with a quadratic curve that bulges by
    // bogen, drops to the bottom and curves back to the spine. The right page mirrors the left by
    // flipping the sign of the x offsets.
    links.quadTo(mitte.x() - breite * 0.5, mitte.y() - hoehe - bogen, mitte.x() - breite, mitte.y() - hoehe + bogen * 0.2);
    links.lineTo(mitte.x() - breite, mitte.y() + bogen * 0.2);
    links.quadTo(mitte.x() - breite * 0.5, mitte.y() - bogen, mitte.x(), mitte.y());
    QPainterPath rechts;
    rechts.moveTo(mitte);
    rechts.lineTo(mitte.x(), mitte.y() - hoehe);
    rechts.quadTo(mitte.x() + breite * 0.5, mitte.y() - hoehe - bogen, mitte.x() + breite, mitte.y() - hoehe + bogen * 0.2);
    rechts.lineTo(mitte.x() + breite, mitte.y() + bogen * 0.2);
    rechts.quadTo(mitte.x() + breite * 0.5, mitte.y() - bogen, mitte.x(), mitte.y());
    // The two pages differ only in opacity (240 against 215 of 255), which keeps them apart
    // without an outline.
    p.setBrush(QColor(255, 255, 255, 240));
    p.drawPath(links);
    p.setBrush(QColor(255, 255, 255, 215));
    p.drawPath(rechts);

    // The line width never falls below one pixel, so the 16-pixel icon, where the computed width
    // is 0.4, still shows its lines.
    QPen linie(QColor(0x25, 0x63, 0xA6, 150), qMax(1.0, k * 0.025), Qt::SolidLine, Qt::RoundCap);
    p.setPen(linie);
    for (int i = 0; i < 3; ++i) {
        const qreal y = mitte.y() - hoehe + k * 0.11 + i * k * 0.085;
        p.drawLine(QPointF(mitte.x() - breite + k * 0.06, y + bogen * 0.1), QPointF(mitte.x() - k * 0.05, y));
        p.drawLine(QPointF(mitte.x() + k * 0.05, y), QPointF(mitte.x() + breite - k * 0.06, y + bogen * 0.1));
    }
    p.restore();
}

QPixmap leinwand(const QSizeF &groesse, qreal dpr)
{
    // The backing store has groesse × dpr device pixels while painting stays in logical units; for
    // example, 52×52 at ratio 2 gives a 104×104 pixmap. It is filled transparent so only the drawn
    // shapes show.
    QPixmap bild((groesse * dpr).toSize());
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    return bild;
}

} // namespace

bool IstHell(const QColor &farbe)
{
    // Relative luminance as the eye weighs the channels.
    const double l = 0.2126 * farbe.redF() + 0.7152 * farbe.greenF() + 0.0722 * farbe.blueF();
    // The threshold is 0.45 on a 0..1 scale: pure white (1.0) gets dark lettering, and pure red
    // (0.2126) gets light lettering.
    return l > 0.45;
}

QPixmap Zeichen(int kante, qreal pixelVerhaeltnis)
{
    QPixmap bild = leinwand(QSizeF(kante, kante), pixelVerhaeltnis);
    QPainter p(&bild);
    zeichenMalen(p, QRectF(0, 0, kante, kante));
    return bild;
}

QIcon Symbol()
{
    QIcon symbol;
    for (int kante : {16, 24, 32, 48, 64, 128, 256})
        symbol.addPixmap(Zeichen(kante));
    return symbol;
}

QPixmap Zeichnen(const QColor &hintergrund, Groesse groesse, qreal pixelVerhaeltnis)
{
    const bool gross = groesse == Groesse::Gross;
    const qreal kante = gross ? 72 : 52;
    const qreal abstand = kante * 0.28;

    QFont name;
    name.setPixelSize(qRound(kante * 0.40));
    name.setWeight(QFont::DemiBold);
    QFont zusatz;
    zusatz.setPixelSize(qRound(kante * 0.23));
    zusatz.setLetterSpacing(QFont::PercentageSpacing, 104);

    const QString zeile1 = QStringLiteral("Talvex Rollbook");
    const QString zeile2 = QStringLiteral("Mitglieder \u00B7 Beitr\u00E4ge \u00B7 Verwaltung");
    const QFontMetricsF m1(name), m2(zusatz);
    const qreal textBreite = qMax(m1.horizontalAdvance(zeile1), m2.horizontalAdvance(zeile2));
    // The width is the badge plus the gap plus the wider text line plus 2 pixels of slack. The
    // height is only the badge, so the text block has to fit inside it.
    const QSizeF groesseGesamt(kante + abstand + textBreite + 2, kante);

    QPixmap bild = leinwand(groesseGesamt, pixelVerhaeltnis);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    zeichenMalen(p, QRectF(0, 0, kante, kante));

    const bool hell = IstHell(hintergrund);
    const QColor schrift = hell ? QColor(0x1F, 0x2A, 0x37) : QColor(0xF3, 0xF5, 0xF8);
    QColor leise = schrift;
    // The second line takes the same colour at about 70 percent opacity, so it reads quieter than
    // the name.
    leise.setAlphaF(hell ? 0.70 : 0.72);

    const qreal x = kante + abstand;
    const qreal hoeheText = m1.height() + m2.height() * 1.05;
    // Both lines together, the second spaced by 1.05, are centred vertically against the badge.
    // Each baseline sits one ascent below the top of its line.
    const qreal oben = (kante - hoeheText) / 2;
    p.setFont(name);
    p.setPen(schrift);
    p.drawText(QPointF(x, oben + m1.ascent()), zeile1);
    p.setFont(zusatz);
    p.setPen(leise);
    p.drawText(QPointF(x, oben + m1.height() + m2.ascent() * 1.05), zeile2);
    return bild;
}

} // namespace Logo
