#pragma once

#include <QString>

struct sqlite3;

// German text comparison used for NOCASE and LIKE on every connection:
// letter case is ignored for all letters, umlauts included; umlauts sort
// with their base letter (ä with a, ß with ss), ahead of it only as a
// tie-break, so lists read the way an office worker expects.
namespace Textvergleich {

int vergleichen(const QString &a, const QString &b);
// SQL LIKE with '%' and '_', case-blind as above; `escape` may be null.
bool wie(const QString &muster, const QString &text, QChar escape = QChar());

// Registers NOCASE, like(), upper() and lower() on a connection.
void registrieren(sqlite3 *db);

} // namespace Textvergleich
