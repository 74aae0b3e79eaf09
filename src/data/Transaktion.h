#pragma once

#include "Datenbank.h"

// A database transaction that rolls back unless commit() is reached.
// Schreibend takes the write lock at once (BEGIN IMMEDIATE), so two
// workstations that read-then-write never deadlock on the upgrade.
class Transaktion
{
public:
    enum class Art { Lesend, Schreibend };

    explicit Transaktion(Datenbank &db, Art art = Art::Schreibend);
    ~Transaktion();
    Transaktion(const Transaktion &) = delete;
    Transaktion &operator=(const Transaktion &) = delete;

    void commit();
    void rollback();
    bool offen() const { return m_offen; }

private:
    Datenbank &m_db;
    bool m_offen = false;
};
