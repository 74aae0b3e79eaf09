#pragma once

#include <QString>
#include <QTemporaryDir>

#include "Serverdaten.h"

#include <memory>
#include <optional>

class ServerKopie;

// A temporary program folder holding a copy of the freshly built test
// database (DB/Daten.mdb). While it lives, the program's data layer works on
// that copy; the run-wide state is reset and a test user is logged in.
//
// Run with ROLLBOOK_MOTOR=server (CTest's <name>_server tests), the copy is
// linked to a fresh database on the suite's own server, copied from the
// data set built there; the program then works against the server.
class TestUmgebung
{
public:
    static inline const QString AdminKennwort = QStringLiteral("geheim");
    static inline const QString TestAnwender = QStringLiteral("Tester");

    // mitDatenbank = false gives an empty program folder (no DB folder).
    explicit TestUmgebung(bool mitDatenbank = true);
    ~TestUmgebung();

    // True when this run works against the server.
    static bool aufServer();
    // The suite's server with its password (from ROLLBOOK_TESTSERVER), on
    // its own database; nullopt when no server is set up.
    static std::optional<Serverdaten> testserver();
    // The server database of this folder; empty on the file.
    QString serverDatenbank() const;

    QString ordner() const { return m_ordner.path(); }
    QString datei() const;   // <ordner>/DB/Daten.mdb
    bool gueltig() const { return m_gueltig; }

private:
    bool serverAnlegen();

    QTemporaryDir m_ordner;
    std::unique_ptr<ServerKopie> m_server;
    bool m_gueltig = false;
};
