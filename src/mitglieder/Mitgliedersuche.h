#pragma once

#include <QString>

class Datensatzliste;

// The Enter searches of the member window over the members it has read, and
// the run-wide result of the search list.
//
// Each search walks the rows of the window's record set in the query's order
// from the first row and answers the index of the first row that matches, or
// -1. The record set's own position is left alone; the window moves it.
//
// Texts are compared as the database's LIKE compares them (Textvergleich):
// letter case is ignored for all letters, umlauts and ß included. A search
// text is taken literally: '%', '_', '*', an apostrophe or a backslash match
// only themselves. An empty search text finds nothing.
namespace Mitgliedersuche {

// The member number: the text (blanks around it allowed) read as a whole
// number. A text that is no whole number, or one too large, finds nothing.
int nachNummer(const Datensatzliste &mitglieder, const QString &nummer);
// The first member whose surname contains the text.
int nachName(const Datensatzliste &mitglieder, const QString &name);
// The first member whose first name contains the text.
int nachVorname(const Datensatzliste &mitglieder, const QString &vorname);
// Enter in the name or first-name box: with only one of them filled, the
// search by that box; with both filled, the first name does not narrow the
// search and the member found is the first whose surname contains the name.
int nachNamen(const Datensatzliste &mitglieder, const QString &name, const QString &vorname);
// The first member whose street contains the text.
int nachStrasse(const Datensatzliste &mitglieder, const QString &strasse);

// Whether `text` contains `teil`, compared like the database's LIKE, with
// `teil` taken literally.
bool enthaelt(const QString &text, const QString &teil);
// The text as a whole number (blanks around it allowed); false when it is none.
bool ganzeZahl(const QString &text, qint64 *zahl);

// The chosen line of the search list: "<member number>;<staff name>".
// Emptied when the list fills itself, set by a double-click on a line.
inline QString Suchergebnis;

struct Auswahl
{
    QString nummer;         // field 1 of Suchergebnis
    QString personalName;   // field 2
};
// Splits a search result into its two fields (both empty for an empty text).
Auswahl AuswahlAusSuchergebnis(const QString &suchergebnis);

// The n-th field (1-based) of a line whose fields are separated by
// `trenner`. Leading blanks of the line and of each remaining part are
// skipped before a field is taken; a missing field gives an empty text; the
// last field runs to the end of the line.
QString FeldAusZeile(const QString &zeile, qint64 n, const QString &trenner);

} // namespace Mitgliedersuche
