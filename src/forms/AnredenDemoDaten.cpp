/*
 * Reads and writes the Anreden table with bound parameters, stamping the acting user and the
 * current time on every insert and change.
 */
#include "AnredenDemoDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "ModStart.h"
#include "Nummernkreis.h"

#include <QDateTime>

namespace AnredenDemoDaten {

void Oeffnen(Datensatzliste &datensaetze)
{
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM Anreden ORDER BY AnredeID"));
}

int Hinzufuegen(const QString &anrede)
{
    // The number comes from the range before the row exists; it is both the key written and the
    // value returned.
    const int id = NummernKreisHolen(QStringLiteral("Anrede"), 1);
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("INSERT INTO Anreden (AnredeID, Anrede, DatumAnlage, Anwender) "
                                 "VALUES (:prmAnredeID, :prmAnrede, :prmJetzt, :prmAnwender)"));
    a.binde(QStringLiteral("prmAnredeID"), id)
        .binde(QStringLiteral("prmAnrede"), anrede)
        .binde(QStringLiteral("prmJetzt"), QDateTime::currentDateTime())
        .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender);
    a.ausfuehren();
    return id;
}

void Aendern(int anredeId, const QString &anrede)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("UPDATE Anreden SET Anrede = :prmAnrede, DatumAenderung = :prmJetzt, "
                                 "AenderungsAnwender = :prmAnwender WHERE AnredeID = :prmAnredeID"));
    a.binde(QStringLiteral("prmAnredeID"), anredeId)
        .binde(QStringLiteral("prmAnrede"), anrede)
        .binde(QStringLiteral("prmJetzt"), QDateTime::currentDateTime())
        .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender);
    // A missing matching row, for example a salutation deleted in the meantime, is reported as
    // DbFehler instead of passing silently.
    if (a.ausfuehren() == 0)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
}

void Loeschen(int anredeId)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM Anreden WHERE AnredeID = :prmAnredeID"));
    a.binde(QStringLiteral("prmAnredeID"), anredeId);
    // The affected row count is not checked, so deleting an id that is already gone does nothing.
    a.ausfuehren();
}

} // namespace AnredenDemoDaten
