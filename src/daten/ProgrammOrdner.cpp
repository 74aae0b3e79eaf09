/*
 * Finds the program folder, from the environment override or the executable's folder, and the
 * database file beneath it.
 */
#include "ProgrammOrdner.h"

#include "ModStart.h"

#include <QCoreApplication>
#include <QDir>

QString ProgrammOrdner()
{
    const QString ordner = qEnvironmentVariable("ROLLBOOK_PROGRAMMORDNER");
    if (!ordner.isEmpty())
        return QDir(ordner).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString DatenbankDatei()
{
    QString relativ = ModStart::DatenbankPfad;
    // Backslashes become slashes and cleanPath drops doubled separators.
    relativ.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(ProgrammOrdner() + relativ);
}
