#pragma once

#include <QByteArray>
#include <QString>

// The password typed at log-in, as the program lock needs it: the lock
// compares exactly (letter case counts) against it. Only a keyed hash of the
// text is held, under a random key drawn once per run, so the password itself
// is neither kept in memory nor can it be read back, logged or stored.
class Sperrkennwort
{
public:
    // Remembers `kennwort` exactly as typed.
    void setzen(const QString &kennwort);
    // Yes when `kennwort` is exactly the remembered text; no while nothing is set.
    bool pruefen(const QString &kennwort) const;
    void leeren();
    bool gesetzt() const { return !m_hash.isEmpty(); }

private:
    QByteArray m_hash;
};
