#include "Schluesselbund.h"

#include "SystemDienste.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

// Runs a keychain job to its end. The jobs report through the event loop;
// the caller waits, as the log-in window does for every other step.
void ausfuehren(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop schleife;
    bool fertig = false;
    QObject::connect(&job, &QKeychain::Job::finished, &schleife, [&] {
        fertig = true;
        schleife.quit();
    });
    job.start();
    if (!fertig)
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

QString Schluesselbund::eintrag(const QString &anwender)
{
    return anwender.toUpper();
}

QString Schluesselbund::lesen(const QString &anwender)
{
    QKeychain::ReadPasswordJob job(ProgrammName());
    job.setKey(eintrag(anwender));
    ausfuehren(job);
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

bool Schluesselbund::merken(const QString &anwender, const QString &kennwort)
{
    QKeychain::WritePasswordJob job(ProgrammName());
    job.setKey(eintrag(anwender));
    job.setTextData(kennwort);
    ausfuehren(job);
    return job.error() == QKeychain::NoError;
}

void Schluesselbund::vergessen(const QString &anwender)
{
    QKeychain::DeletePasswordJob job(ProgrammName());
    job.setKey(eintrag(anwender));
    ausfuehren(job);
}
