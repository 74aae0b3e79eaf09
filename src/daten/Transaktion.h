#pragma once

#include "Datenbank.h"

// A database transaction that rolls back unless commit() is reached.
// Schreibend takes the write lock at once on the file (BEGIN IMMEDIATE), so
// two workstations that read-then-write never deadlock on the upgrade; on
// the server, rows are locked as they are changed.
//
// A transaction opened while another one is open on the same connection is
// a savepoint inside it: its rollback undoes only its own work, and its
// commit lets the outer transaction decide. While the outer transaction of
// the program's data set is open, the thread's operations share its
// connection (see Datenbank).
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
    void beenden(bool festschreiben);

    Datenbank m_db;
    int m_ebene = 0;   // 1 for the outer transaction, more for savepoints
    bool m_offen = false;
};
