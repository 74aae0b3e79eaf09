#pragma once

#include <QString>
#include <QStringList>

// Look-ups of one value by another. Each opens its own connection, reads,
// and closes it again. Unless said otherwise, a failure is written to the
// Logbuch under the look-up's fixed texts and the empty value is returned,
// without a message; texts compare without regard to letter case.

// "Name, Vorname" of the member; just the name when the first name is empty;
// "" when there is no such member.
QString FindeMitgliederName(int MitgliederID);

// FirmenID of the first organisation (lowest FirmenID) with that name; 0 when none.
int FindeFirmenstammID(const QString &Name);

// Name of the organisation; "" when none.
QString FindeFirmenstammName(int FirmenID);

// PersonalID, as text, of the first staff member of the organisation with
// that name; "*" ("any") when there is none, and also after a failure.
QString FindePersonalID(const QString &Name, int FirmenID);

// Town of the first row of the stored query qryPLZOrt with that postal code; "".
QString FindeOrt(const QString &PLZ);

// Postal code of the first row of qryPLZOrt with that town; "".
QString FindePLZ(const QString &Ort);

// ErloeskontoID of the revenue account with that account number. Logs
// nothing: every error, and DbFehler 3021 when no account has that number,
// goes to the caller.
int FindeErloeskontoID(int Erloeskonto);

// Account number of the revenue account with that ID; 0 when none.
int FindeErloeskonto(int ErloeskontoID);

// Whether table `Tabelle` has a row whose column `Suchfeld` equals `Wert`
// (letter case ignored); the row's column `Feld` is what is selected.
//
// When one of the four arguments is empty, shows the error box
// "Die Abfrage wird u.U eine falsche Rückgabe liefern, da mindestens ein
// Parameter ungültig war!" titled with the program's own name and answers no
// without reading anything.
//
// Table and column names come from the caller, so they are looked up in the
// database's own schema first (letter case ignored) and only the names found
// there reach the SQL, quoted; an unknown table throws DbFehler 3078, an
// unknown column 3265, before any query runs. `Wert` is always bound.
// Errors go to the caller.
bool DatensatzVorhanden(const QString &Tabelle, const QString &Feld, const QString &Suchfeld,
                        const QString &Wert);

// The VAT rates of table MwSt from the lowest to the highest, as the texts
// stored there ("0", "7", "19"); a text that is no number comes last. The
// booking journal offers them in its tax list.
// Errors go to the caller.
QStringList MwStAnzeigen();

