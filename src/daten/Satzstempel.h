#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

class Abfrage;
class Datenbank;

// Rows of the record tables note when and by whom they were added
// (DatumAnlage, Anwender) or last changed (DatumAenderung,
// AenderungsAnwender). Statements writing them name the time :prmJetzt and
// the user :prmAnwender; this binds both: now and the signed-in user.
Abfrage &StempelBinden(Abfrage &a);

// Runs a change or delete of the one row a window shows that writes nothing
// the window showed (a delete, a state moved on from the stored one). When it
// touched no row, the row is gone (deleted at another workstation
// meanwhile): error 3021 "Kein aktueller Datensatz.", as reading a missing
// current row gives. A save of what the window shows is GezeigtenSatzAendern.
void AktuellenSatzAusfuehren(Abfrage &a);

// The change stamp. Every row of a record table carries the column
// Satzversion, one up with every change of the row, whoever makes it (a
// window, a collection run advancing a member, a number draw). A window
// reads it with the row it shows and saves only while the row still has it,
// so it never writes back over a change made elsewhere meanwhile.
inline const QString SpalteSatzversion = QStringLiteral("Satzversion");
// For the SET list of every UPDATE of a record row.
inline const QString SatzversionWeiter = QStringLiteral("Satzversion = Satzversion + 1");
// For the WHERE clause of the save of a shown row, with its key condition.
inline const QString SatzversionGleich = QStringLiteral("Satzversion = :prmSatzversion");

namespace Fehlernummer {
// A save refused because the row was changed at another workstation since
// the window read it (the other numbers are in DbFehler.h).
constexpr int SatzGeaendert = 3197;
}

// The row a window shows: its table, its key columns with their values (the
// names are the program's own, never input), and the stamp read with it.
struct GezeigterSatz
{
    QString tabelle;
    QList<std::pair<QString, QVariant>> schluessel;
    QVariant satzversion;
};

// Runs the save of the shown row: `a` is an UPDATE that sets
// SatzversionWeiter and has SatzversionGleich in its WHERE clause, on `db`;
// this binds :prmSatzversion. When it touched no row, nothing is written and
// it throws: 3021 "Kein aktueller Datensatz." when the row is gone, else
// 3197 with MeldungSatzGeaendert (the row was changed since it was shown;
// a null stamp never matches).
void GezeigtenSatzAendern(Datenbank &db, Abfrage &a, const GezeigterSatz &satz);

// What a window says when its save was refused for a row changed elsewhere.
inline const QString MeldungSatzGeaendert = QStringLiteral(
    "Der Datensatz wurde inzwischen an einem anderen Arbeitsplatz geändert. Bitte zeigen Sie ihn neu an.");
