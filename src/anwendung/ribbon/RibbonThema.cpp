/*
 * Turns a theme number into the picture set name for RibbonBildsatz and the text and window
 * colours that go with it. Numbers 1, 2 and 3 have their own settings, and every other number
 * falls back to theme 0 with the BLACK set.
 */
#include "RibbonThema.h"

#include <QGuiApplication>
#include <QPalette>

// Reads a packed integer with red in the lowest byte, green in the next and blue in the third,
// ignoring the top byte; for example 0x123456 gives red 0x56, green 0x34, blue 0x12.
QColor FarbeAusZahl(quint32 zahl)
{
    return QColor(int(zahl & 0xFF), int((zahl >> 8) & 0xFF), int((zahl >> 16) & 0xFF));
}

// Each branch sets `t.nummer` itself, so the result reports 0 for any number without a case, not
// the number asked for.
RibbonThema RibbonThema::nachNummer(int nummer)
{
    RibbonThema t;
    switch (nummer) {
    case 1:
        t.nummer = 1;
        t.bildsatz = QStringLiteral("BLUE");
        t.gruppenBeschriftung = FarbeAusZahl(12085822);
        t.tabBeschriftung = FarbeAusZahl(9126421);
        t.tabAuswahlBeschriftung = FarbeAusZahl(9126421);
        t.knopfBeschriftung = FarbeAusZahl(9126421);
        t.backColor = FarbeAusZahl(14332046);
        t.foreColor = FarbeAusZahl(9126421);
        break;
    case 2:
        t.nummer = 2;
        t.bildsatz = QStringLiteral("SILVER");
        t.gruppenBeschriftung = FarbeAusZahl(6971996);
        t.tabBeschriftung = FarbeAusZahl(6971996);
        t.tabAuswahlBeschriftung = FarbeAusZahl(6971996);
        t.knopfBeschriftung = FarbeAusZahl(6971996);
        t.backColor = FarbeAusZahl(14537936);
        t.foreColor = FarbeAusZahl(6971996);
        break;
    case 3:
        // The green look uses the silver pictures.
        t.nummer = 3;
        t.bildsatz = QStringLiteral("SILVER");
        t.gruppenBeschriftung = FarbeAusZahl(36864);
        t.tabBeschriftung = FarbeAusZahl(4096);
        t.tabAuswahlBeschriftung = QColor(39, 40, 34);
        t.knopfBeschriftung = FarbeAusZahl(4096);
        t.backColor = QColor(39, 40, 34);
        t.foreColor = FarbeAusZahl(36864);
        break;
    default:
        t.nummer = 0;
        t.bildsatz = QStringLiteral("BLACK");
        t.gruppenBeschriftung = FarbeAusZahl(16777215);
        t.tabBeschriftung = FarbeAusZahl(16777215);
        t.tabAuswahlBeschriftung = FarbeAusZahl(0);
        // The button caption colour is read from the application palette at the moment nachNummer
        // runs, so later palette changes do not reach a theme already built.
        t.knopfBeschriftung = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
        t.backColor = FarbeAusZahl(4605510);
        t.foreColor = FarbeAusZahl(16777215);
        break;
    }
    return t;
}
