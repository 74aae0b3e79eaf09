#pragma once

#include <QList>
#include <QString>

#include <functional>

class frmMDI;

// The command dispatch of the main window: one table from every ribbon
// command id to what it does. A command is
//  - a frame action of the main window (printer set-up, theme, help, end…),
//  - a window: opened by what was plugged in for the id with registrieren();
//    while nothing is plugged in, the notice NochNichtVerfuegbar shows,
//  - or nothing at all (the buttons the table keeps without a function).
// Ids are compared exactly; an id that is not in the table does nothing.
//
// A window is plugged in once at start, where the program's windows are
// wired up (HauptfensterErzeugen):
//
//   Befehle::registrieren(QStringLiteral("Anreden"),
//                         [](frmMDI &haupt) { frmAnreden::Aufruf(*haupt.innenbereich()); });
namespace Befehle {

enum class Art {
    Rahmen,    // an action of the main window itself
    Fenster,   // opens a window of the program
    Nichts,    // does nothing
};

using Aktion = std::function<void(frmMDI &)>;

struct Eintrag
{
    QString id;
    Art art;
    // The frame action, or for a window the main window provides itself (the
    // about window) the window's opening; empty for the other windows.
    Aktion eigen;
};

inline const QString NochNichtVerfuegbar = QStringLiteral("Diese Funktion steht noch nicht zur Verfügung.");

// Every command id of the ribbon, in the order of the ribbon.
const QList<Eintrag> &Tabelle();
// The entry of `id` (exact comparison), or nullptr.
const Eintrag *Suchen(const QString &id);

// Plugs the opening of a window into the window command `id`; an empty
// function takes it out again. No (and nothing changes) when `id` is not a
// window command of the table.
bool registrieren(const QString &id, Aktion oeffnen);
// Yes when the window command `id` opens a window (plugged in or the main
// window's own); no for a window that is not built yet and for other commands.
bool verfuegbar(const QString &id);

// Carries out the command `id` for the main window `haupt`.
void Ausfuehren(frmMDI &haupt, const QString &id);

} // namespace Befehle
