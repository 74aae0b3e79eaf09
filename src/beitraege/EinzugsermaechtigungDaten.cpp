#include "EinzugsermaechtigungDaten.h"

namespace EinzugsermaechtigungDaten {

const Stammtabelle &Tabelle()
{
    static const Stammtabelle tabelle{
        QStringLiteral("Einzugsermaechtigung"),
        QStringLiteral("EinzugsID"),
        QStringLiteral("Einzugsermaetigung"),   // the range's key is spelled so in NummernKreise
        {{QStringLiteral("Einzugsbezeichnung"), Feldart::Text, 50},
         // Three digits are 83 years of months: more than any rhythm needs.
         {QStringLiteral("Intervall"), Feldart::Ganzzahl, 3}}};
    return tabelle;
}

} // namespace EinzugsermaechtigungDaten
