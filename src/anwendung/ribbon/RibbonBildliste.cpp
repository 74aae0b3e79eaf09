#include "RibbonBildliste.h"

#include <QPixmap>

void RibbonBildliste::hinzufuegen(const QIcon &bild)
{
    m_bilder.append(bild);
}

QIcon RibbonBildliste::bild(int nummer) const
{
    if (nummer < 1 || nummer > m_bilder.size())
        return {};
    return m_bilder.at(nummer - 1);
}

RibbonBildliste RibbonBildliste::standardSymbole()
{
    RibbonBildliste liste;
    for (int nr = 1; nr <= 53; ++nr) {
        // Loaded as a pixmap so that a missing file gives a null icon.
        const QPixmap bild(QStringLiteral(":/ribbon/symbole/%1.png").arg(nr, 2, 10, QLatin1Char('0')));
        liste.hinzufuegen(bild.isNull() ? QIcon() : QIcon(bild));
    }
    return liste;
}
