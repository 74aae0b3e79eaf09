#pragma once

#include <QIcon>
#include <QList>

// The image list that supplies the ribbon's button icons, addressed by
// number from 1; number 0 stands for "no icon".
class RibbonBildliste
{
public:
    void hinzufuegen(const QIcon &bild);
    // The picture with number `nummer` (1-based); a null icon for 0 or a
    // number past the end.
    QIcon bild(int nummer) const;
    int anzahl() const { return int(m_bilder.size()); }

    // The 53 pictures of the main window's ribbon buttons, shipped with the
    // program (symbole/01.png ... 53.png).
    static RibbonBildliste standardSymbole();

private:
    QList<QIcon> m_bilder;
};
