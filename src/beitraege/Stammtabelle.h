#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

class Datensatzliste;

// A small master table edited row by row in a record window: a key drawn
// from a number range, a few plain columns and the audit columns
// (Anwender/DatumAnlage, AenderungsAnwender/DatumAenderung). The mandate
// types and the fee levels are such tables.
//
// Table and column names come only from the fixed descriptions in this
// program's code, never from input; every value is a bound parameter.

// How a column's value is typed into its box and shown there.
enum class Feldart {
    Text,       // as typed
    Ganzzahl,   // digits only: a count such as months, at least 1
    Betrag      // an amount with up to four decimals, not negative, shown as "12,5000 €"
};

struct Stammspalte
{
    QString name;
    Feldart art = Feldart::Text;
    int maxLaenge = 50;   // characters the box takes
};

struct Stammtabelle
{
    QString tabelle;
    QString schluessel;     // key column
    QString nummernkreis;   // range the key of a new row is drawn from
    QList<Stammspalte> spalten;   // edited columns, key and audit columns excluded
};

namespace Stammdaten {

// The whole table, ordered by its key.
void Oeffnen(const Stammtabelle &tabelle, Datensatzliste &datensaetze);

// Draws the next number of the table's range, adds the row with `werte`
// (one per column of `spalten`, in order) and the audit columns of a new
// row, and returns the number. Throws DbFehler.
int Hinzufuegen(const Stammtabelle &tabelle, const QVariantList &werte);

// Writes `werte` and the audit columns of a change into row `id`, shown
// with change stamp `satzversion` (see Satzstempel.h). Throws DbFehler, 3021
// when the row is gone, 3197 when it was changed since.
void Aendern(const Stammtabelle &tabelle, int id, const QVariantList &werte, const QVariant &satzversion);

// Throws DbFehler 3200 when other rows still refer to the row.
void Loeschen(const Stammtabelle &tabelle, int id);

// The value a box's text stands for: the text itself for Text; for the
// other kinds no value when the box is empty (blanks count as empty) or the
// text is not of the column's kind or lies outside its range (a count
// below 1, a negative amount). A count or an amount is never stored empty:
// a collection multiplies by them.
std::optional<QVariant> WertAusText(const Stammspalte &spalte, const QString &text);

// Yes when the text is a number of the column's kind that lies outside its
// range, so the window can say so instead of calling it no number.
bool AusserhalbDesBereichs(const Stammspalte &spalte, const QString &text);

// The text a box shows for a stored value; "" for NULL.
QString TextAusWert(const Stammspalte &spalte, const QVariant &wert);

// What the box of a new row shows: "0,0000 €" for an amount, else "".
QString Leertext(const Stammspalte &spalte);

} // namespace Stammdaten
