#include "SystemDienste.h"

#include "Meldungen.h"
#include "ModStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace {
// A computer name is at most 15 characters long (16 with its terminator).
constexpr int ComputerNameLaenge = 15;
}

QString ProgrammName()
{
    return ModStart::ProgrammtitelStandard.trimmed();
}

QString ComputerName()
{
    const QString host = QSysInfo::machineHostName();
    return host.section(QLatin1Char('.'), 0, 0).left(ComputerNameLaenge);
}

QString WindowsBenutzer()
{
#ifdef Q_OS_UNIX
    if (const passwd *pw = getpwuid(geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    // Containers and some remote sessions have no password entry for the user.
    for (const char *variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

void Warten(int Sekunden)
{
    if (Sekunden <= 0)
        return;
    if (!QCoreApplication::instance()) {
        QThread::sleep(static_cast<unsigned long>(Sekunden));
        return;
    }
    // A local event loop handles the window system's events without
    // spinning the processor until the timer ends it.
    QEventLoop schleife;
    QTimer::singleShot(qint64(Sekunden) * 1000, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

QString OrdnerWaehlen(QString &Pfad, QObject *Fenster, const QString &Text)
{
    const QString start = !Pfad.isEmpty() && QFileInfo(Pfad).isDir()
                              ? Pfad
                              : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString titel = Text + QLatin1Char(' ') + ModStart::Programmtitel;
    const QString gewaehlt = QDir::fromNativeSeparators(Dialoge().ordnerWaehlen(Fenster, titel, start));
    if (gewaehlt.isEmpty())
        return {};
    Pfad = gewaehlt;
    return gewaehlt.endsWith(QLatin1Char('/')) ? gewaehlt : gewaehlt + QLatin1Char('/');
}
