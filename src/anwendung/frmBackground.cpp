#include "frmBackground.h"

#include "Formular.h"
#include "Logo.h"

#include <QPainter>

namespace {

constexpr int LogoRandRechts = 500;   // twips between the logo and the right edge
constexpr int LogoOben = 360;         // twips from the top

} // namespace

frmBackground::frmBackground(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBackground"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    farbeSetzen(QColor(70, 70, 70));
}

void frmBackground::farbeSetzen(const QColor &farbe)
{
    m_farbe = farbe;
    m_logo = Logo::Zeichnen(farbe, Logo::Groesse::Klein, devicePixelRatioF());
    update();
}

QRect frmBackground::logoBereich() const
{
    const QSize groesse = (QSizeF(m_logo.size()) / m_logo.devicePixelRatio()).toSize();
    return QRect(QPoint(width() - groesse.width() - TwipsZuPixel(LogoRandRechts), TwipsZuPixel(LogoOben)), groesse);
}

void frmBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_farbe);
    p.drawPixmap(logoBereich().topLeft(), m_logo);
}

void frmBackground::moveEvent(QMoveEvent *)
{
    // The inner area scrolls its children along when child windows stick out;
    // the background stays where it is.
    if (pos() != QPoint(0, 0))
        move(0, 0);
}
