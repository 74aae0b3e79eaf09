#include "TestUmgebung.h"

#include "Datenbank.h"
#include "ModStart.h"
#include "PgVerbindung.h"
#include "Verknuepfung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

namespace {
// Every process of a server test (the test and the workstations it starts)
// finds the server's password where the suite's server left it, as the
// program finds it in the system keychain.
const bool kennwortquelle = [] {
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
    if (m_gueltig)
        QFile(datei()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    else
        qWarning("Testdatenbank %s konnte nicht kopiert werden", qPrintable(vorlage));
    if (m_gueltig && aufServer())
        m_gueltig = serverAnlegen();
}

bool TestUmgebung::serverAnlegen()
{
    const auto server = testserver();
    if (!server) {
        qWarning("ROLLBOOK_MOTOR=server ohne Testserver (ROLLBOOK_TESTSERVER)");
        return false;
    }
    static int nummer = 0;
    const QString name = QStringLiteral("rbtest_%1_%2").arg(QCoreApplication::applicationPid()).arg(++nummer);
    // Tests running side by side copy the same template; the server may
    // refuse a copy while another one starts, so it is tried again.
    for (int versuch = 0;; ++versuch) {
        try {
            Datenbank admin(*server);
            admin.ausfuehren(QStringLiteral("CREATE DATABASE %1 TEMPLATE rollbook_vorlage").arg(name));
            break;
        } catch (const DbFehler &e) {
            if (versuch == 20) {
                qWarning("Testdatenbank %s auf dem Server nicht angelegt: %s", qPrintable(name), e.what());
                return false;
            }
            QThread::msleep(250);
        }
    }
    m_serverDatenbank = name;
    Serverdaten d = *server;
    d.datenbank = name;
    Verknuepfung::Speichern(datei(), d);
    return true;
}

TestUmgebung::~TestUmgebung()
{
    Verknuepfung::Vergessen();
    if (!m_serverDatenbank.isEmpty()) {
        try {
            Datenbank admin(*testserver());
            admin.ausfuehren(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_serverDatenbank));
        } catch (const DbFehler &e) {
            qWarning("Testdatenbank %s nicht entfernt: %s", qPrintable(m_serverDatenbank), e.what());
        }
        PgVerbindungenSchliessen();
    }
    qunsetenv("ROLLBOOK_PROGRAMMORDNER");
}

bool TestUmgebung::aufServer()
{
    return qEnvironmentVariable("ROLLBOOK_MOTOR") == QLatin1String("server");
}

std::optional<Serverdaten> TestUmgebung::testserver()
{
    QFile f(qEnvironmentVariable("ROLLBOOK_TESTSERVER"));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Serverdaten::ausText(QString::fromUtf8(f.readAll()).trimmed());
}

QString TestUmgebung::datei() const
{
    return m_ordner.filePath(QStringLiteral("DB/Daten.mdb"));
}
