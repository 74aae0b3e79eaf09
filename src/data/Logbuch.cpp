/*
 * Writes error entries into the Logbuch table of the program's database. Each call opens its own
 * connection, so logging does not depend on a caller's open connection. Any exception while
 * logging is swallowed and reported as false.
 */
#include "Logbuch.h"

#include "Abfrage.h"

bool LogbuchSchreiben(int FehlerNr, const QString &Description, const QString &Beschreibung,
                      const QString &Funktionsname, const QDateTime &Datum, const QString &Anwender)
{
    // Entries with this number are never written; the call returns false without opening the
    // database.
    if (FehlerNr == Fehlernummer::DateiInBenutzung)
        return false;
    try {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral(
            "INSERT INTO Logbuch (FehlerNr, Beschreibung, Description, Funktionsname, Datum, Anwender) "
            "VALUES (:nr, :beschreibung, :description, :funktion, :datum, :anwender)"));
        a.binde(QStringLiteral("nr"), FehlerNr)
            .binde(QStringLiteral("beschreibung"), Beschreibung)
            .binde(QStringLiteral("description"), Description)
            .binde(QStringLiteral("funktion"), Funktionsname)
            .binde(QStringLiteral("datum"), Datum)
            .binde(QStringLiteral("anwender"), Anwender);
        a.ausfuehren();
        return true;
    } catch (...) {
        return false;
    }
}

bool FehlerProtokollieren(const std::exception &fehler, const QString &beschreibung, const QString &funktion)
{
    int nummer = Fehlernummer::AllgemeinerFehler;
    QString text = QString::fromUtf8(fehler.what());
    // A DbFehler supplies its own number and text. Any other exception is logged as
    // AllgemeinerFehler with what(), passed in the Description slot.
    if (const auto *db = dynamic_cast<const DbFehler *>(&fehler)) {
        nummer = db->nummer();
        text = db->text();
    }
    return LogbuchSchreiben(nummer, text, beschreibung, funktion, QDateTime::currentDateTime(),
                            ModStart::AktuellerAnwender);
}
