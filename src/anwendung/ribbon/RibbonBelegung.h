#pragma once

#include <QList>
#include <QString>

class ACPRibbon;

// The tabs, groups and buttons of the main window's ribbon, in the order the
// main window adds them. A button's id is the command id the main window's
// dispatch receives; its picture is a number in the image list
// (RibbonBildliste::standardSymbole), 0 for none.
namespace RibbonBelegung {

struct TabEintrag
{
    QString id, beschriftung;
};

struct GruppenEintrag
{
    QString id, tab, beschriftung;
};

struct KnopfEintrag
{
    QString id, gruppe, beschriftung;
    qint16 bild = 0;
    QString tooltip;   // empty: the button has none of its own
};

const QList<TabEintrag> &Tabs();
const QList<GruppenEintrag> &Gruppen();
const QList<KnopfEintrag> &Knoepfe();

// Adds all tabs, then all groups, then all buttons to `ribbon`; no group has
// a launcher and no button a drop-down marker.
void Belegen(ACPRibbon &ribbon);

} // namespace RibbonBelegung
