/*
 * Checks the data connection by opening the database and counting named users, turning every
 * failure into a finding instead of an exception. It also keeps the report file's path in a
 * file-local string that BerichtsverbindungSetzen fills and the two report functions read.
 */
#include "Verbindung.h"

#include "Abfrage.h"
#include "Einstellungen.h"
#include "ProgrammOrdner.h"

namespace {
QString g_berichtsdatei;
}

Verbindungsbefund VerbindungUntersuchen() noexcept
{
    // No error log entry on failure: the log is a table of the very file that
    // could not be read. The caller records the finding elsewhere.
    try {
        Datenbank db = DatenbankOeffnen();
        // Names made only of spaces do not count, so a table of blank rows still ends as
        // KeinAnwender.
        Abfrage a(db, QStringLiteral("SELECT count(*) AS Anzahl FROM Anwender WHERE trim(Anwender) <> ''"));
        if (a.naechste() && a.zahl(QStringLiteral("Anzahl")) > 0)
            return {};
        return {Ursache::KeinAnwender, 0, QStringLiteral("Die Tabelle Anwender enthält keinen Anwender mit Namen.")};
    } catch (const DbFehler &e) {
        return BefundAusFehler(e, DatenbankDatei());
    } catch (const std::exception &e) {
        return {Ursache::Sonstige, Fehlernummer::AllgemeinerFehler, QString::fromUtf8(e.what())};
    } catch (...) {
        return {Ursache::Sonstige, Fehlernummer::AllgemeinerFehler, QStringLiteral("Unbekannter Fehler")};
    }
}

bool VerbindungPruefen() noexcept
{
    return VerbindungUntersuchen().inOrdnung();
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
    // Checked first, so an unset path becomes a DbFehler instead of an attempt to open an empty
    // name.
    if (g_berichtsdatei.isEmpty())
        throw DbFehler(Fehlernummer::DateiNichtGefunden,
                       QStringLiteral("Die Verbindung der Berichte ist nicht gesetzt."));
    return Datenbank(g_berichtsdatei, Einstellungen::DatenbankKennwort());
}
