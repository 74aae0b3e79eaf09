#pragma once

#include <QString>

// Number ranges: table NummernKreise holds, per key, the last number handed
// out. Every record window that adds a row draws its new key here.

// Adds `Schritt` to the range's `Wert` and returns the new value, so the first
// number drawn from a range at 0 is 1.
//
// Read, increment and write happen in one write transaction (BEGIN IMMEDIATE):
// two workstations drawing from the same range at the same moment are served
// one after the other and never receive the same number.
//
// The result is a 32-bit int. A range does not wrap or stop at 32767 (the old
// 16-bit limit); it simply counts on. Only a value that no longer fits an int
// is refused, with DbFehler 6 ("Überlauf"), and the range stays unchanged.
//
// Nothing is trapped here: a key without a row throws DbFehler 3021 (no
// current row), any engine error its own number; the caller decides.
int NummernKreisHolen(const QString &Schluessel, int Schritt);
