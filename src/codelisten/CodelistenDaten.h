#pragma once

#include "Codelisten.h"

#include <QStringList>
#include <QVariant>

class Datensatzliste;

// Reads and writes of the code-list editors. Every statement is built from
// the fixed names of the editor's Codeliste; values are always bound. Each
// write opens its own connection. Failures are DbFehler for the window to
// handle: 3200 when a deleted row is still referenced, 3021 when the number
// range is missing or the row to change is gone.
namespace CodelistenDaten {

// The whole table ordered by the list's key: numbered lists in the order
// their entries were added, the number ranges alphabetically.
void Oeffnen(Datensatzliste &datensaetze, const Codeliste &liste);

// Draws the next number of the list's range (step 1) and adds the row with
// `texte` (one per box after the key, in box order) and the audit columns of
// a new row; returns the number. A missing range stores nothing.
int Hinzufuegen(const Codeliste &liste, const QStringList &texte);

// Writes the boxes after the key that are not read-only, and the audit
// columns of a change, to the row with that key, shown with change stamp
// `satzversion` (3197 when the row was changed since, see Satzstempel.h).
void Aendern(const Codeliste &liste, const QVariant &schluessel, const QStringList &texte,
             const QVariant &satzversion);

void Loeschen(const Codeliste &liste, const QVariant &schluessel);

// Whether a row other than `ausser` (any row when `ausser` is null) has the
// text in its first text column, letter case ignored.
bool TextVorhanden(const Codeliste &liste, const QString &text, const QVariant &ausser = {});

} // namespace CodelistenDaten
