#pragma once

#include <QString>

class QObject;

// Services of the operating system and the window system that every part of
// the program may call.

// The program's own name, "Talvex Rollbook 2014": the standard title without
// its trailing blank. The settings store is kept under it, and the few boxes
// that do not carry the standard title carry this one.
QString ProgrammName();

// The computer's network name: the host name up to its first dot (the
// domain is not part of it), at most 15 characters; empty when the system
// does not tell.
QString ComputerName();

// The name of the operating-system user running the program; empty when the
// system does not tell.
QString WindowsBenutzer();

// Waits `Sekunden` seconds while the window system keeps handling its events
// (the windows stay responsive and repaint). Returns at once for 0 or less.
void Warten(int Sekunden);

// Lets the user choose a folder, through the message service's folder
// chooser owned by `Fenster`, titled `Text` + " " + Programmtitel. It starts
// in `Pfad` when that is an existing folder, otherwise in the user's
// documents folder.
// Chosen: `Pfad` receives the folder's full path and the result is that path
// with a trailing "/". Cancelled: the result is empty and `Pfad` is unchanged.
QString OrdnerWaehlen(QString &Pfad, QObject *Fenster, const QString &Text);
