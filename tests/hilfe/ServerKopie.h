#pragma once

#include "Serverdaten.h"

#include <QString>

// A database of its own on the suite's server, copied from the data set
// built there ("rollbook_vorlage"), dropped again at the end. Without a
// test server, or when the copy cannot be made, it is not valid.
class ServerKopie
{
public:
    // `vorsatz` begins the database's name, which also names the process.
    explicit ServerKopie(const QString &vorsatz = QStringLiteral("rbtest"));
    ~ServerKopie();
    ServerKopie(const ServerKopie &) = delete;
    ServerKopie &operator=(const ServerKopie &) = delete;

    bool gueltig() const { return !m_daten.datenbank.isEmpty(); }
    // The copy with the password of the suite's server.
    const Serverdaten &daten() const { return m_daten; }

    void ausfuehren(const QString &sql) const;

private:
    Serverdaten m_daten;
};
