#include "ServerKopie.h"

#include "Datenbank.h"
#include "PgVerbindung.h"
#include "TestUmgebung.h"

#include <QCoreApplication>
#include <QThread>

ServerKopie::ServerKopie(const QString &vorsatz)
{
    const auto server = TestUmgebung::testserver();
    if (!server) {
        qWarning("Kein Testserver (ROLLBOOK_TESTSERVER)");
        return;
    }
    static int nummer = 0;
    const QString name = QStringLiteral("%1_%2_%3").arg(vorsatz).arg(QCoreApplication::applicationPid()).arg(++nummer);
    // Tests running side by side copy the same template; the server refuses
    // a copy while another one runs, so it is tried again.
    for (int versuch = 0;; ++versuch) {
        try {
            Datenbank admin(*server);
            admin.ausfuehren(QStringLiteral("CREATE DATABASE %1 TEMPLATE rollbook_vorlage").arg(name));
            m_daten = *server;
            m_daten.datenbank = name;
            return;
        } catch (const DbFehler &e) {
            if (versuch == 40) {
                qWarning("Testdatenbank %s auf dem Server nicht angelegt: %s", qPrintable(name), e.what());
                return;
            }
            QThread::msleep(250);
        }
    }
}

ServerKopie::~ServerKopie()
{
    if (!gueltig())
        return;
    // Kept connections to the copy would keep it from being dropped cleanly.
    PgVerbindungenSchliessen();
    try {
        Datenbank admin(*TestUmgebung::testserver());
        admin.ausfuehren(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_daten.datenbank));
    } catch (const DbFehler &e) {
        qWarning("Testdatenbank %s nicht entfernt: %s", qPrintable(m_daten.datenbank), e.what());
    }
    PgVerbindungenSchliessen();
}

void ServerKopie::ausfuehren(const QString &sql) const
{
    Datenbank db(m_daten);
    db.ausfuehren(sql);
}
