/*
 * Logs a caught failure, then shows the message with the failure's text unless it is a
 * DateiNichtGefunden database error.
 */
#include "FehlerMelden.h"

#include "DbFehler.h"
#include "Logbuch.h"
#include "Meldungen.h"

void FehlerMelden(const std::exception &fehler, const QString &meldung, const QString &beschreibung,
                  const QString &funktion)
{
    FehlerProtokollieren(fehler, beschreibung, funktion);
    const auto *db = dynamic_cast<const DbFehler *>(&fehler);
    if (db && db->nummer() == Fehlernummer::DateiNichtGefunden)
        return;
    // A DbFehler shows its own text; any other exception shows what() read as UTF-8.
    Fehlermeldung(Zeilen({meldung, db ? db->text() : QString::fromUtf8(fehler.what())}));
}
