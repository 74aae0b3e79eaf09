#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The set-up every record window runs when it loads, and the small helpers
// the windows share: units, control names, the format of text boxes.

// Window and column sizes are designed in twips; the screen has 15 twips per
// pixel (96 dots per inch).
constexpr int TwipsProPixel = 15;
int TwipsZuPixel(int twips);
int PixelZuTwips(int pixel);

// "txt" and 3 give "txt(3)", the object name of a control of an array.
QString Steuerelementname(const QString &name, int index);

// The caption of a box: a right-aligned label named "lbl" and the box's
// name, whose mnemonic moves the focus to the box.
QLabel *Beschriftung(const QString &text, QWidget *feld, QWidget *eltern);

// Brings the control into view: every tab strip it lies in shows the page
// that holds it (an inner strip as well as the outer one).
void SteuerelementZeigen(QWidget *steuerelement);

// The control of the window with that object name, or nullptr.
template <typename T = QWidget>
T *Steuerelement(const QWidget *fenster, const QString &name)
{
    return fenster->findChild<T *>(name);
}

// The format of a text box decides the tooltip of its built-in button
// (date boxes have a calendar button, file and folder boxes a chooser).
enum class Textformat { Text = 0, Waehrung = 1, DatumKurz = 2, DatumLang = 3, Datei = 10, Ordner = 11 };
void TextformatSetzen(QWidget *textbox, Textformat format);
Textformat TextformatVon(const QWidget *textbox);
// "Währung inkl. Taschenrechner", "Kalender öffnen", "Datei auswählen",
// "Ordner auswählen"; "" for plain text.
QString KnopfTooltip(Textformat format);

// Run once when a window loads, after its controls exist:
//  - places the window in the middle of `hauptbereich` (the main window's
//    inner area; the screen when null), 200 twips up and left of the centre,
//    never above or left of the area's corner;
//  - styles its buttons and text boxes: black border, red border while
//    focused, buttons with a light gradient; tooltips appear as a hint with
//    the title "Hinweis", built-in buttons of text boxes get the tooltip of
//    their format;
//  - an input control that gets the focus selects its whole text and puts its
//    tooltip into the status bar; leaving it, and closing the window, put a
//    single blank there.
void FormularEinrichten(QWidget *fenster, QWidget *hauptbereich);

// Only the placement of FormularEinrichten.
void FormularZentrieren(QWidget *fenster, QWidget *hauptbereich);

// The style sheet FormularEinrichten gives a window.
QString FormularStil();
