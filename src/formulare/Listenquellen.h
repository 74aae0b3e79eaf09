#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// Where the drop-down lists of the record windows take their entries from.
// An entry is one row: the texts of the listed columns joined by tab
// characters, the key first. The list fillers of the windows put the entries
// into their lists; this module only reads.

struct Listenquelle
{
    QString sql;
    QStringList spalten;   // the columns that make up an entry, in order
};

namespace Listenquellen {

inline const Listenquelle Anreden{QStringLiteral("SELECT * FROM Anreden"),
                                  {QStringLiteral("AnredeID"), QStringLiteral("Anrede")}};
inline const Listenquelle Berufe{QStringLiteral("SELECT BerufID, Berufsbezeichnung FROM Berufe"),
                                 {QStringLiteral("BerufID"), QStringLiteral("Berufsbezeichnung")}};
inline const Listenquelle Beschaeftigungen{
    QStringLiteral("SELECT * FROM Beschaeftigungsverhaeltnisse"),
    {QStringLiteral("BeschaeftigungsverhaeltnisID"), QStringLiteral("Beschaeftigungsverhaeltnis")}};
inline const Listenquelle Verteiler{QStringLiteral("SELECT * FROM Verteiler"),
                                    {QStringLiteral("VerteilerID"), QStringLiteral("Verteiler")}};
inline const Listenquelle Dienststellen{QStringLiteral("SELECT * FROM Dienststellen"),
                                        {QStringLiteral("DienststelleID"), QStringLiteral("Dienststelle")}};
inline const Listenquelle Einzugsermaechtigungen{
    QStringLiteral("SELECT EinzugsID, Einzugsbezeichnung, Intervall FROM Einzugsermaechtigung"),
    {QStringLiteral("EinzugsID"), QStringLiteral("Einzugsbezeichnung"), QStringLiteral("Intervall")}};
inline const Listenquelle Branchen{QStringLiteral("SELECT * FROM Branchen"),
                                   {QStringLiteral("BranchenID"), QStringLiteral("Bezeichnung")}};
inline const Listenquelle Erloeskonten{QStringLiteral("SELECT * from Erloeskonten"),
                                       {QStringLiteral("ErloeskontoID"), QStringLiteral("Erloeskonto")}};
inline const Listenquelle Firmen{QStringLiteral("SELECT FirmenID, Name FROM FirmenstammExtern"),
                                 {QStringLiteral("FirmenID"), QStringLiteral("Name")}};
// Parameter prmFirmenID.
inline const Listenquelle PersonalNamen{
    QStringLiteral("SELECT FirmenID, PersonalID, Name FROM PersonalstammExtern WHERE FirmenID = :prmFirmenID"),
    {QStringLiteral("PersonalID"), QStringLiteral("Name")}};
// Staff who earn commission: not blocked and with a rate; the entry shows
// "Name Vorname". Parameter prmFirmenID.
inline const Listenquelle PersonalFuerProvision{
    QStringLiteral("SELECT FirmenID, PersonalID, COALESCE(Name, '') || ' ' || COALESCE(Vorname, '') AS NameVorname "
                   "FROM PersonalstammExtern WHERE FirmenID = :prmFirmenID AND SperreJN = 0 AND ProvSatz <> 0"),
    {QStringLiteral("PersonalID"), QStringLiteral("NameVorname")}};
inline const Listenquelle PLZ{QStringLiteral("SELECT PLZ FROM PLZ GROUP BY PLZ"), {QStringLiteral("plz")}};
inline const Listenquelle PLZAlle{QStringLiteral("SELECT Plz FROM PLZ"), {QStringLiteral("plz")}};
inline const Listenquelle Orte{QStringLiteral("SELECT Ort FROM PLZ GROUP BY Ort"), {QStringLiteral("Ort")}};

// Entries without a query.
inline const QStringList Teilzeit{QStringLiteral("0"), QStringLiteral("25"), QStringLiteral("50"),
                                  QStringLiteral("75"), QStringLiteral("100")};
inline const QStringList SeqTypen{QStringLiteral("FRST\tErst-Lastschrift"), QStringLiteral("RCUR\tFolge-Lastschrift"),
                                  QStringLiteral("OOFF\tEinmal-Lastschrift"),
                                  QStringLiteral("FNAL\tletztmalige Lastschrift")};
inline const QStringList LclInstrm{QStringLiteral("CORE\tBasis-Lastschrift"), QStringLiteral("COR1\tBasis-Lastschrift"),
                                   QStringLiteral("B2B\tFirmen-Lastschrift")};

// The "any" entry that heads filter lists.
inline const QString AlleAnzeigen = QStringLiteral("*\tAlle Anzeigen");

} // namespace Listenquellen

// Reads the rows of the source in the query's order and hands each entry to
// `ablage` as soon as it is read. A NULL column gives an empty text. Throws
// DbFehler; entries handed over before a failure have been handed over.
void EintraegeLesen(const Listenquelle &quelle, const QVariantMap &parameter,
                    const std::function<void(const QString &eintrag)> &ablage);

// All entries of the source at once. Throws DbFehler.
QStringList EintraegeLesen(const Listenquelle &quelle, const QVariantMap &parameter = {});
