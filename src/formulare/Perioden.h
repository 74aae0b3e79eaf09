#pragma once

#include <QDate>
#include <QString>

class QComboBox;
class QLineEdit;
class SchluesselListe;

// The month and year lists with which the finance, journal and statistics
// windows choose a period, and the conversions between month names and
// month numbers. A period chosen as "Alle Anzeigen" travels as month number
// 100 ("Alle Monate" when shown again); a stored month number 0 means the
// month is still open ("Noch Offen").

// Declares the columns "ID" (550 twips, the value) and "Monat" (1500, shown),
// turns on completion of typed text, appends "*" / "Alle Anzeigen" and the
// twelve months "1" / "Januar" ... "12" / "Dezember" without clearing the
// list, and chooses the entry of the month of `heute`.
void MonateAnzeigen(SchluesselListe *liste, const QDate &heute = QDate::currentDate());

// Appends "Alle Anzeigen" and the years "2001" to "2099" without clearing
// the list and chooses the year of `heute` (no entry when the year is not
// in the list).
void JahreAnzeigen(QComboBox *liste, const QDate &heute = QDate::currentDate());

// "Januar" ... "Dezember" give 1 ... 12, "Alle Anzeigen" gives 100, any other
// text 0. The names must be spelt exactly.
int MonatsnummerErmitteln(const QString &monat);

// 1 ... 12 give "Januar" ... "Dezember", 0 gives "Noch Offen", 100 gives
// "Alle Monate", any other number an empty text.
QString MonatsnameErmitteln(int monat);

// Puts the date `heute` into the box as day, month and four-digit year, with
// two-digit day and month, separated by the date separator of the program's
// locale ("13.12.2026" in German).
void HeuteEintragen(QLineEdit *box, const QDate &heute = QDate::currentDate());
