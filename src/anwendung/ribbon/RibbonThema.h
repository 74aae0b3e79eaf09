#pragma once

#include <QColor>
#include <QString>

// A colour given as the platform's 24-bit colour number, red in the low byte
// (4605510 is RGB 70,70,70; 12085822 is RGB 62,106,184).
QColor FarbeAusZahl(quint32 zahl);

// Picture set and caption colours of one of the ribbon's four colour themes.
struct RibbonThema
{
    int nummer = 0;
    QString bildsatz;                // "BLACK", "BLUE" or "SILVER"
    QColor gruppenBeschriftung;      // group captions
    QColor tabBeschriftung;          // captions of the tabs not selected
    QColor tabAuswahlBeschriftung;   // caption of the current tab
    QColor knopfBeschriftung;        // button captions
    QColor backColor;
    QColor foreColor;

    // Theme 0 to 3; any other number gives theme 0.
    static RibbonThema nachNummer(int nummer);
};
