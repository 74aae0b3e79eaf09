#pragma once

class QCoreApplication;

// Loads Qt's own German texts into the application, so the standard buttons
// ("Abbrechen", "Speichern" …), the file chooser and the print dialog speak
// German like the rest of the program. The catalogue comes from Qt's
// translations folder (Debian: qt6-translations-l10n). Yes when it was found
// and installed; without it Qt's texts stay English.
bool QtUebersetzungLaden(QCoreApplication &anwendung);
