#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

// The windows the start-up opens. Each step is a function object so that the
// start-up does not depend on how the windows are built; the program plugs in
// StandardStartFenster() (StandardFenster.h), tests plug in their own.
struct StartFenster
{
    // Creates the main window and shows it; the window's own loading
    // (splash window, settings, ribbon, theme) runs inside. Its central
    // widget is the QMdiArea that holds all other windows.
    std::function<std::unique_ptr<QMainWindow>()> hauptfensterErzeugen;
    // Shows the background window inside the main window.
    std::function<void(QMainWindow &)> hintergrundZeigen;
    // Opens the database link window inside the main window.
    std::function<void(QMainWindow &)> verknuepfungOeffnen;
    // Shows the log-in window modally and returns when it has closed and is
    // unloaded: yes when a user logged in, no when the log-in was cancelled.
    std::function<bool(QMainWindow &)> anmelden;
};

struct StartErgebnis
{
    enum class Zustand {
        Beendet,        // database missing or write-protected, or log-in cancelled: the program ends
        Verknuepfung,   // connection check failed: main window with the link window, nobody logged in
        Angemeldet,     // a user is logged in: the main window is in charge
    };

    Zustand zustand = Zustand::Beendet;
    // The main window while the program goes on; null once it has ended.
    std::unique_ptr<QMainWindow> hauptfenster;
};

// The start-up routine: checks that the database file exists, sets the
// run-wide values, opens the main window and its background, checks the
// database connection and that the database can be written, and lets the
// user log in. Every message goes through Dialoge(); why the connection
// failed or what is write-protected is also recorded in the text log
// (BefundProtokollieren). Returns when the main window has taken over or the
// program ends.
StartErgebnis Starten(const StartFenster &fenster);
