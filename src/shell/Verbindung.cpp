#include "Verbindung.h"

#include "Abfrage.h"
#include "Einstellungen.h"
#include "ProgrammOrdner.h"

namespace {
QString g_berichtsdatei;
}

bool VerbindungPruefen() noexcept
{
    // No error log entry on failure: the log is a table of the very file that
    // could not be read, and the caller tells the user anyway.
    try {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT count(*) AS Anzahl FROM Anwender WHERE trim(Anwender) <> ''"));
        return a.naechste() && a.zahl(QStringLiteral("Anzahl")) > 0;
    } catch (...) {
        return false;
    }
}

void BerichtsverbindungSetzen()
{
    g_berichtsdatei = DatenbankDatei();
}

QString Berichtsverbindung()
{
    return g_berichtsdatei;
}

Datenbank BerichtsdatenbankOeffnen()
{
    if (g_berichtsdatei.isEmpty())
        throw DbFehler(Fehlernummer::DateiNichtGefunden,
                       QStringLiteral("Die Verbindung der Berichte ist nicht gesetzt."));
    return Datenbank(g_berichtsdatei, Einstellungen::DatenbankKennwort());
}
