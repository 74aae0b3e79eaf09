#pragma once

#include <QString>
#include <QVariant>

class Datensatzliste;

// Reads and writes of the offices window (table Dienststellen). Every write
// opens its own connection; failures are DbFehler for the window to handle
// (3200 when members still work in a deleted office, 3021 when the row to
// change or delete is gone).
namespace DienststellenDaten {

struct Dienststelle
{
    QString dienststelle;
    QString strasse;
    QString region;
    QString plz;
    QString ort;
    QString telefon;
    QString telefax;
    QString telefon1;
    QString telefax1;
    QString email;
    QString internet;
};

// The whole table in stored order (by number).
void Oeffnen(Datensatzliste &datensaetze);

// Draws the next number of the range "Dien", adds the row with the audit
// columns of a new row and returns the number.
int Hinzufuegen(const Dienststelle &d);

// Writes the name, the address columns and the audit columns of a change.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(int dienststelleId, const Dienststelle &d, const QVariant &satzversion);

void Loeschen(int dienststelleId);

} // namespace DienststellenDaten
