#include "Transaktion.h"

#include "Logbuch.h"
#include "PgVerbindung.h"

namespace {
QString sicherungspunkt(int ebene) { return QStringLiteral("rb_ebene%1").arg(ebene); }
}

Transaktion::Transaktion(Datenbank &db, Art art) : m_db(db.teilen())
{
    if (m_db.tiefe() == 0) {
        if (m_db.motor() == Datenbank::Motor::Server)
            m_db.ausfuehren(QStringLiteral("BEGIN"));
        else
            m_db.ausfuehren(art == Art::Schreibend ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        m_db.ausfuehren(QStringLiteral("SAVEPOINT ") + sicherungspunkt(m_db.tiefe() + 1));
    }
    m_ebene = m_db.tiefe() + 1;
    m_db.tiefeSetzen(m_ebene);
    m_offen = true;
    if (m_ebene == 1 && m_db.istProgrammDaten())
        m_db.alsUmgebung(true);
}

Transaktion::~Transaktion()
{
    if (m_offen) {
        try {
            rollback();
        } catch (...) {
            // A failed rollback leaves the journal; the engine restores the
            // file when it is next opened, the server when the session ends.
        }
    }
}

void Transaktion::commit() { beenden(true); }
void Transaktion::rollback() { beenden(false); }

void Transaktion::beenden(bool festschreiben)
{
    if (!m_offen)
        return;
    m_offen = false;
    m_db.tiefeSetzen(m_ebene - 1);
    const bool aussen = m_ebene == 1;
    // The thread leaves the transaction before its end is sent, so that the
    // error log entries it held back go to a connection of their own.
    const auto fertig = [&] {
        if (aussen && m_db.istProgrammDaten()) {
            m_db.alsUmgebung(false);
            LogbuchNachholen();
        }
    };
    try {
        if (aussen) {
            m_db.ausfuehren(festschreiben ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        } else if (festschreiben) {
            m_db.ausfuehren(QStringLiteral("RELEASE SAVEPOINT ") + sicherungspunkt(m_ebene));
        } else {
            m_db.ausfuehren(QStringLiteral("ROLLBACK TO SAVEPOINT ") + sicherungspunkt(m_ebene));
            m_db.ausfuehren(QStringLiteral("RELEASE SAVEPOINT ") + sicherungspunkt(m_ebene));
        }
    } catch (...) {
        if (aussen && festschreiben) {
            // A failed commit leaves the server's transaction open (the file
            // engine's too, e.g. a deferred key check): end it, nothing is kept.
            try {
                m_db.ausfuehren(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
        }
        fertig();
        throw;
    }
    fertig();
}
