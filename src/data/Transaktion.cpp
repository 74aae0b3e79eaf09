#include "Transaktion.h"

Transaktion::Transaktion(Datenbank &db, Art art) : m_db(db)
{
    m_db.ausfuehren(art == Art::Schreibend ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    m_offen = true;
}

Transaktion::~Transaktion()
{
    if (m_offen) {
        try {
            rollback();
        } catch (...) {
            // A failed rollback leaves the journal; the engine restores the
            // file when it is next opened.
        }
    }
}

void Transaktion::commit()
{
    m_db.ausfuehren(QStringLiteral("COMMIT"));
    m_offen = false;
}

void Transaktion::rollback()
{
    m_offen = false;
    m_db.ausfuehren(QStringLiteral("ROLLBACK"));
}
