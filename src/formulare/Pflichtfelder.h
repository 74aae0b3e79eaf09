#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

// Required fields, locking and the background colours of controls.

// Background of an empty required field after a check, and of the fields
// "Zeige Pflichtfelder" marks.
inline const QColor PflichtfeldLeerFarbe{255, 255, 132};
inline const QColor PflichtfeldFarbe{201, 201, 158};

// Gives a control a background colour of its own (kept until it is set again
// or reset); works inside the style of FormularEinrichten. The colour is the
// control's own style sheet, which replaces any other it had.
void HintergrundSetzen(QWidget *steuerelement, const QColor &farbe);
// Back to the control's normal background (the system window colour).
void HintergrundZuruecksetzen(QWidget *steuerelement);
// The colour set with HintergrundSetzen; invalid for the normal background.
QColor Hintergrund(const QWidget *steuerelement);

// The text a control shows: text boxes, combo boxes (the text in the box),
// spin boxes, multi-line boxes, labels. `hatText` is false for controls
// without a text (check boxes, buttons, frames ...).
QString SteuerelementText(const QWidget *steuerelement, bool *hatText = nullptr);

// Checks that none of the controls is empty. Every empty input control turns
// pale yellow, the others get their normal background; labels the same by
// their caption. When any is empty: the error box "Sie haben <n> Feld(er)
// nicht mit Daten gefüllt." / "Bitte tragen Sie dort Wert(e) ein, damit die
// Verarbeitung fortgeführt werden kann.", then the first empty input control
// is brought into view (the tab pages it lies on are shown) and gets the
// focus (a drop-down list opens its list). Yes means at least
// one was empty and the caller must stop. The yellow stays until the next
// check of the same controls.
bool PflichtfelderPruefen(const QList<QWidget *> &steuerelemente);

// Marks the controls as required fields (RGB 201,201,158); checks nothing.
void PflichtfelderZeigen(const QList<QWidget *> &steuerelemente);

// sperren: disables the controls and gives them the button-face colour.
// Otherwise enables them with their normal background, or the button-face
// colour for a read-only box. `fenster` is the window the controls belong to.
void SteuerelementeSperren(QWidget *fenster, bool sperren, const QList<QWidget *> &steuerelemente);
