/*
 * Describes the Beitraege table for the shared master-data code and builds the tab-separated
 * entries of the fee-level lists. Amounts in those entries get as many decimals as they need, from
 * two to four.
 */
#include "BeitraegeDaten.h"

#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"

namespace BeitraegeDaten {

const Stammtabelle &Tabelle()
{
    // Built once on the first call. The column order here is the order of the window's boxes 1 to
    // 3 and of the values saved into them.
    static const Stammtabelle tabelle{QStringLiteral("Beitraege"),
                                      QStringLiteral("BeitragsID"),
                                      QStringLiteral("Beitraege"),
                                      {{QStringLiteral("Beitragsstufe"), Feldart::Text, 50},
                                       {QStringLiteral("Dienstbezeichnung"), Feldart::Text, 50},
                                       {QStringLiteral("Monatsbeitrag"), Feldart::Betrag, 15}}};
    return tabelle;
}

QStringList ListenEintraege()
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM Beitraege"));
    QStringList eintraege;
    // A NULL Monatsbeitrag becomes an empty fourth column, not a zero amount.
    while (a.naechste())
        eintraege << QStringList{a.text(QStringLiteral("BeitragsID")), a.text(QStringLiteral("Beitragsstufe")),
                                 a.text(QStringLiteral("Dienstbezeichnung")),
                                 a.istNull(QStringLiteral("Monatsbeitrag"))
                                     ? QString()
                                     : ListenBetrag(a.betrag(QStringLiteral("Monatsbeitrag")))}
                         .join(QLatin1Char('\t'));
    return eintraege;
}

QString ListenBetrag(const Betrag &betrag)
{
    int stellen = 2;
    // roh() counts ten-thousandths, so a remainder by 100 means a third decimal and a remainder by
    // 10 a fourth. 225000 (22,50) stops at once with 2 decimals; 123450 (12,345) gives 3; 123456
    // (12,3456) gives 4, where the loop ends.
    for (std::int64_t teiler = 100; stellen < 4 && betrag.roh() % teiler != 0; teiler /= 10)
        ++stellen;
    return betrag.text(stellen);
}

} // namespace BeitraegeDaten
