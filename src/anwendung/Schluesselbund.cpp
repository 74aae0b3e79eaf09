/*
 * Runs each keychain operation as a QtKeychain job and waits for it to finish in a nested event
 * loop. User entries and server entries share the same three helpers and differ only in the key
 * they build. Every entry is filed under the program's name.
 */
#include "Schluesselbund.h"

#include "SystemDienste.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

// Runs a keychain job to its end. The jobs report through the event loop;
// the caller waits, as the log-in window does for every other step.
void ausfuehren(QKeychain::Job &job)
{
    // The job lives on the caller's stack, so it must not delete itself. Turning off the insecure
    // fallback keeps the password out of plain storage when no keychain service runs.
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    job.start();
    // A job that already finished inside start() has set the flag. Entering the loop then would
    // wait with nothing left to end it. User input is held back while waiting.
    if (!fertig)
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

QString lesenUnter(const QString &schluessel)
{
    QKeychain::ReadPasswordJob job(ProgrammName());
    job.setKey(schluessel);
    ausfuehren(job);
    // Any error, a missing entry included, yields an empty string, which callers read as no
    // password kept.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

bool merkenUnter(const QString &schluessel, const QString &kennwort)
{
    QKeychain::WritePasswordJob job(ProgrammName());
    job.setKey(schluessel);
    job.setTextData(kennwort);
    ausfuehren(job);
    return job.error() == QKeychain::NoError;
}

void vergessenUnter(const QString &schluessel)
{
    QKeychain::DeletePasswordJob job(ProgrammName());
    job.setKey(schluessel);
    ausfuehren(job);
}

} // namespace

QString Schluesselbund::eintrag(const QString &anwender)
{
    return anwender.toUpper();
}

QString Schluesselbund::lesen(const QString &anwender)
{
    return lesenUnter(eintrag(anwender));
}

bool Schluesselbund::merken(const QString &anwender, const QString &kennwort)
{
    return merkenUnter(eintrag(anwender), kennwort);
}

void Schluesselbund::vergessen(const QString &anwender)
{
    vergessenUnter(eintrag(anwender));
}

QString Schluesselbund::serverEintrag(const Serverdaten &server)
{
    return QStringLiteral("Server ") + server.schluesselbundEintrag();
}

QString Schluesselbund::serverKennwortLesen(const Serverdaten &server)
{
    return lesenUnter(serverEintrag(server));
}

bool Schluesselbund::serverKennwortMerken(const Serverdaten &server)
{
    return merkenUnter(serverEintrag(server), server.kennwort);
}

void Schluesselbund::serverKennwortVergessen(const Serverdaten &server)
{
    vergessenUnter(serverEintrag(server));
}
