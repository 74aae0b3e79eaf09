#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The program's logo, drawn by the program itself: a rounded badge with an
// open ledger and the name "Talvex Rollbook" beside it. The lettering takes a
// dark or a light colour, whichever reads better on `hintergrund`.
namespace Logo {

enum class Groesse { Klein, Gross };

QPixmap Zeichnen(const QColor &hintergrund, Groesse groesse = Groesse::Klein, qreal pixelVerhaeltnis = 1.0);

// Only the badge, `kante` pixels square.
QPixmap Zeichen(int kante, qreal pixelVerhaeltnis = 1.0);

// The badge as the program's window icon, in the usual icon sizes.
QIcon Symbol();

// Yes when dark lettering reads better than light lettering on `farbe`.
bool IstHell(const QColor &farbe);

} // namespace Logo
