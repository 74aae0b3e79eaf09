/*
 * Prepares each test's program folder and database. The constructor points ROLLBOOK_PROGRAMMORDNER
 * at its own folder, resets stored links and the start module, and copies the database named by
 * ROLLBOOK_VORLAGE. When ROLLBOOK_MOTOR is "server", it also creates a server copy and saves a
 * link to it for that file. The destructor forgets the links, drops the server copy and then
 * removes the variable.
 */
#include "TestUmgebung.h"

#include "Datenbank.h"
#include "ModStart.h"
#include "ServerKopie.h"
#include "Verknuepfung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
// Every process of a server test (the test and the workstations it starts)
// finds the server's password where the suite's server left it, as the
// program finds it in the system keychain.
const bool kennwortquelle = [] {
    // This lambda runs once per process, during static initialisation.
    if (TestUmgebung::aufServer())
        Verknuepfung::KennwortquelleSetzen([](const Serverdaten &) {
            const auto s = TestUmgebung::testserver();
            return s ? s->kennwort : QString();
        });
    return true;
}();
} // namespace

TestUmgebung::TestUmgebung(bool mitDatenbank)
{
    qputenv("ROLLBOOK_PROGRAMMORDNER", m_ordner.path().toUtf8());
    Verknuepfung::Vergessen();
    ModStart::Zuruecksetzen();
    ModStart::AktuellerAnwender = TestAnwender;
    if (!mitDatenbank) {
        m_gueltig = m_ordner.isValid();
        return;
    }
    QDir(m_ordner.path()).mkpath(QStringLiteral("DB"));
    const QString vorlage = qEnvironmentVariable("ROLLBOOK_VORLAGE");
    m_gueltig = m_ordner.isValid() && QFile::copy(vorlage, datei());
    // The copied file is made readable and writable by its owner.
    if (m_gueltig)
        QFile(datei()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    else
        qWarning("Testdatenbank %s konnte nicht kopiert werden", qPrintable(vorlage));
    // The server copy is created only after the local file exists, because the link is saved for
    // that file.
    if (m_gueltig && aufServer())
        m_gueltig = serverAnlegen();
}

bool TestUmgebung::serverAnlegen()
{
    m_server = std::make_unique<ServerKopie>();
    if (!m_server->gueltig())
        return false;
    Verknuepfung::Speichern(datei(), m_server->daten());
    return true;
}

TestUmgebung::~TestUmgebung()
{
    Verknuepfung::Vergessen();
    // The server copy is dropped before the folder variable is unset.
    m_server.reset();
    qunsetenv("ROLLBOOK_PROGRAMMORDNER");
}

QString TestUmgebung::serverDatenbank() const
{
    return m_server ? m_server->daten().datenbank : QString();
}

bool TestUmgebung::aufServer()
{
    return qEnvironmentVariable("ROLLBOOK_MOTOR") == QLatin1String("server");
}

std::optional<Serverdaten> TestUmgebung::testserver()
{
    // The file is read on every call; a missing or unreadable file gives nullopt.
    QFile f(qEnvironmentVariable("ROLLBOOK_TESTSERVER"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Serverdaten::ausText(QString::fromUtf8(f.readAll()).trimmed());
}

QString TestUmgebung::datei() const
{
    return m_ordner.filePath(QStringLiteral("DB/Daten.mdb"));
}
