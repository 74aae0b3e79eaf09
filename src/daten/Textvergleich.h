#pragma once

#include <QString>

struct sqlite3;

// German text comparison used for the DEUTSCH collation and LIKE on every
// connection:
// letter case is ignored for all letters, umlauts included; umlauts sort
// with their base letter (ä with a, ß with ss), ahead of it only as a
// tie-break, so lists read the way an office worker expects.
namespace Textvergleich {

int vergleichen(const QString &a, const QString &b);

// The sort key of a text: comparing the keys of two texts (grund first,
// then gefaltet, each with QString::compare) orders them exactly as
// vergleichen() does. For sorting many texts: each key is made once
// instead of in every comparison.
struct Sortierschluessel
{
    QString grund;      // case folded, umlauts on their base letter, ß as ss
    QString gefaltet;   // case folded
};
Sortierschluessel sortierschluessel(const QString &text);
int vergleichen(const Sortierschluessel &a, const Sortierschluessel &b);
// SQL LIKE with '%' and '_', case-blind as above; `escape` may be null.
bool wie(const QString &muster, const QString &text, QChar escape = QChar());

// Registers the DEUTSCH collation, like(), upper() and lower() on a
// connection. The collation has its own name instead of replacing the
// engine's NOCASE: a stock tool that checks or rebuilds an index then fails
// on the unknown name rather than using a different order and reporting (or
// leaving) broken index rows.
void registrieren(sqlite3 *db);

} // namespace Textvergleich
