#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QUrl;
class QWidget;

// The desktop services the frame of the program calls: finding and starting
// other programs, opening files and web addresses with the desktop's
// programs, and the printer set-up dialog. The program uses the real ones;
// a test replaces single services with its own and restores them afterwards,
// so no test starts a program or blocks on a system dialog.
struct Desktopdienste
{
    // Full path of an installed program, empty when there is none.
    std::function<QString(const QString &programm)> programmFinden;
    // Starts a program on its own (it outlives this one); yes when it started.
    std::function<bool(const QString &programm, const QStringList &argumente)> programmStarten;
    // Opens a file or a web address with the desktop's program for it
    // (a local file as a file: address); yes when that succeeded.
    std::function<bool(const QUrl &adresse)> adresseOeffnen;
    // Shows the printer set-up dialog for `drucker` above `eltern`; yes when
    // the user confirmed it, and `drucker` then carries the choice.
    std::function<bool(QWidget *eltern, QPrinter &drucker)> druckerDialog;

    // The services of the desktop the program runs on.
    static Desktopdienste System();
};

// The services in use; the system's until a test replaces them.
Desktopdienste &Desktop();
