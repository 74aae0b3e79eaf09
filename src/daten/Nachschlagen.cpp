/*
 * Answers single-value look-ups against the database: each public function opens its own
 * connection, binds its input as a parameter and reads at most the first row. Most wrap the work
 * in Protokolliert with a fallback value, a log text and a source name; FindeErloeskontoID,
 * DatensatzVorhanden and MwStAnzeigen run unwrapped, so their errors reach the caller. The helpers
 * in the anonymous namespace wrap a stored query in a filter, and map caller-given table and
 * column names onto the schema's own spelling before those are quoted into SQL.
 */
#include "Nachschlagen.h"

#include "Abfrage.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "SystemDienste.h"

#include <algorithm>

namespace {

// The rows of a stored query whose column `spalte` equals the bound value
// :prmWert, first row first. The stored query stays the contract of columns
// and order; the filter is put around it so the engine can use its index.
Abfrage gespeichertGefiltert(Datenbank &db, const QString &abfrage, const QString &spalte)
{
    // Trailing semicolons are stripped so the stored text can sit inside the subquery bracket; the
    // loop also removes repeats such as ";;" or "; ;".
    QString sql = db.gespeicherteAbfrage(abfrage).trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    // The line break ends a trailing "--" comment before the bracket.
    return Abfrage(db, QStringLiteral("SELECT * FROM (%1\n) AS abfrage WHERE %2 = :prmWert LIMIT 1").arg(sql, spalte));
}

// Doubles every inner double quote, so ab"c becomes "ab""c" and the name cannot end the identifier
// early.
QString alsBezeichner(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The table's name as the schema spells it.
QString tabelleImSchema(Datenbank &db, const QString &tabelle)
{
    // The first schema name that matches regardless of case wins, so "mitgliederstamm" yields the
    // stored spelling; no match throws before any SQL is built.
    for (const QString &name : db.tabellenNamen())
        if (name.compare(tabelle, Qt::CaseInsensitive) == 0)
            return name;
    throw DbFehler(Fehlernummer::TabelleUnbekannt,
                   QStringLiteral("Die Tabelle '%1' ist nicht vorhanden.").arg(tabelle));
}

// The column's name as the schema spells it; `tabelle` is already a schema name.
QString spalteImSchema(Datenbank &db, const QString &tabelle, const QString &spalte)
{
    // Same matching as for tables, against the columns of the already resolved table name.
    for (const QString &name : db.spaltenNamen(tabelle))
        if (name.compare(spalte, Qt::CaseInsensitive) == 0)
            return name;
    throw DbFehler(Fehlernummer::SpalteUnbekannt,
                   QStringLiteral("Das Feld '%1' ist in der Tabelle '%2' nicht vorhanden.").arg(spalte, tabelle));
}

} // namespace

QString FindeMitgliederName(int MitgliederID)
{
    return Protokolliert(QString(), QStringLiteral("Fehler beim ermitteln des Names."),
                         QStringLiteral("FindeMitgliederName"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Name, Vorname FROM Mitgliederstamm WHERE MitgliederID = :prmID"));
        a.binde(QStringLiteral("prmID"), MitgliederID);
        // No member gives the same empty string as a failure.
        if (!a.naechste())
            return QString();
        const QString name = a.text(QStringLiteral("Name"));
        const QString vorname = a.text(QStringLiteral("Vorname"));
        // Name "Muster" with Vorname "Eva" gives "Muster, Eva"; with an empty Vorname just
        // "Muster".
        return vorname.isEmpty() ? name : name + QLatin1String(", ") + vorname;
    });
}

int FindeFirmenstammID(const QString &Name)
{
    return Protokolliert(0, QStringLiteral("Fehler beim ermitteln der Firmennummer"),
                         QStringLiteral("modFunktion.FindeFirmenstammID"), [&] {
        Datenbank db = DatenbankOeffnen();
        // When several organisations share a name, ORDER BY with LIMIT 1 makes the lowest FirmenID
        // win.
        Abfrage a(db, QStringLiteral("SELECT FirmenID FROM FirmenstammExtern WHERE Name = :prmName "
                                     "ORDER BY FirmenID LIMIT 1"));
        a.binde(QStringLiteral("prmName"), Name);
        // The 64-bit column value is narrowed to int.
        return a.naechste() ? int(a.zahl(QStringLiteral("FirmenID"))) : 0;
    });
}

QString FindeFirmenstammName(int FirmenID)
{
    return Protokolliert(QString(), QStringLiteral("Fehler beim FindeFirmenstammName"),
                         QStringLiteral("modFunktion.FindeFirmenstammName"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT FirmenID, Name FROM FirmenstammExtern WHERE FirmenID = :prmID"));
        a.binde(QStringLiteral("prmID"), FirmenID);
        return a.naechste() ? a.text(QStringLiteral("Name")) : QString();
    });
}

QString FindePersonalID(const QString &Name, int FirmenID)
{
    // "*" is both the no-match answer and the failure fallback, so a caller cannot tell the two
    // apart.
    const QString alle = QStringLiteral("*");
    return Protokolliert(alle, QStringLiteral("Fehler beim ermitteln der PersonalID"),
                         QStringLiteral("modFunktion.FindePersonalID"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT PersonalID, FirmenID, Name FROM PersonalstammExtern "
                                     "WHERE FirmenID = :prmFirmenID AND Name = :prmName "
                                     "ORDER BY PersonalID LIMIT 1"));
        a.binde(QStringLiteral("prmFirmenID"), FirmenID).binde(QStringLiteral("prmName"), Name);
        // The ID comes back as decimal text, e.g. 42 becomes "42".
        return a.naechste() ? QString::number(a.zahl(QStringLiteral("PersonalID"))) : alle;
    });
}

QString FindeOrt(const QString &PLZ)
{
    return Protokolliert(QString(), QStringLiteral("Fehler beim Ermitteln der PLZ."), QStringLiteral("FindeOrt"), [&] {
        Datenbank db = DatenbankOeffnen();
        // The filter column is a fixed literal ("plz" here, "Ort" in FindePLZ), never caller
        // input, so it can go into the SQL text unquoted.
        Abfrage a = gespeichertGefiltert(db, QStringLiteral("qryPLZOrt"), QStringLiteral("plz"));
        a.binde(QStringLiteral("prmWert"), PLZ);
        return a.naechste() ? a.text(QStringLiteral("Ort")) : QString();
    });
}

QString FindePLZ(const QString &Ort)
{
    return Protokolliert(QString(), QStringLiteral("Fehler beim Ermitteln der PLZ."), QStringLiteral("FindePLZ"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a = gespeichertGefiltert(db, QStringLiteral("qryPLZOrt"), QStringLiteral("Ort"));
        a.binde(QStringLiteral("prmWert"), Ort);
        return a.naechste() ? a.text(QStringLiteral("plz")) : QString();
    });
}

int FindeErloeskontoID(int Erloeskonto)
{
    // Not wrapped in Protokolliert: any engine error propagates unlogged.
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT ErloeskontoID FROM ErloesKonten WHERE Erloeskonto = :prmKonto "
                                 "ORDER BY ErloeskontoID LIMIT 1"));
    a.binde(QStringLiteral("prmKonto"), Erloeskonto);
    // A missing account throws instead of returning 0, so the caller never sees 0 as "not found".
    if (!a.naechste())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz,
                       QStringLiteral("Kein aktueller Datensatz: kein Erlöskonto %1.").arg(Erloeskonto));
    return int(a.zahl(QStringLiteral("ErloeskontoID")));
}

int FindeErloeskonto(int ErloeskontoID)
{
    // The texts are those the log has always carried for this look-up.
    return Protokolliert(0, QStringLiteral("Fehler beim ermitteln der ErloeskontenID. Übergabe der KundenNr und Klasse"),
                         QStringLiteral("FindeSchulKlassenText"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Erloeskonto FROM ErloesKonten WHERE ErloeskontoID = :prmID"));
        a.binde(QStringLiteral("prmID"), ErloeskontoID);
        // No row gives 0, the same as the fallback after a failure.
        return a.naechste() ? int(a.zahl(QStringLiteral("Erloeskonto"))) : 0;
    });
}

bool DatensatzVorhanden(const QString &Tabelle, const QString &Feld, const QString &Suchfeld, const QString &Wert)
{
    // Checked before the database is opened, so an empty argument costs no connection and no
    // schema look-up.
    if (Tabelle.isEmpty() || Feld.isEmpty() || Suchfeld.isEmpty() || Wert.isEmpty()) {
        Fehlermeldung(QStringLiteral("Die Abfrage wird u.U eine falsche Rückgabe liefern, da mindestens ein "
                                     "Parameter ungültig war!"),
                      ProgrammName());
        return false;
    }
    Datenbank db = DatenbankOeffnen();
    // The table is resolved first because spalteImSchema needs its schema spelling.
    const QString tabelle = tabelleImSchema(db, Tabelle);
    const QString feld = spalteImSchema(db, tabelle, Feld);
    const QString suchfeld = spalteImSchema(db, tabelle, Suchfeld);
    // Only the three names found in the schema enter the SQL text, each quoted; the searched value
    // stays a bound parameter.
    Abfrage a(db, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :prmWert LIMIT 1")
                      .arg(alsBezeichner(feld), alsBezeichner(tabelle), alsBezeichner(suchfeld)));
    a.binde(QStringLiteral("prmWert"), Wert);
    // True as soon as one row comes back; LIMIT 1 keeps the engine from reading further.
    return a.naechste();
}

QStringList MwStAnzeigen()
{
    QStringList saetze;
    {
        // The inner block closes query and connection before sorting, so nothing stays open during
        // the sort.
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT MwSt FROM MwSt"));
        while (a.naechste())
            saetze << a.text(QStringLiteral("MwSt"));
    }
    // The rates are texts ("7,5"): sorted as texts, "19" would come before "7".
    auto satz = [](const QString &text) {
        bool zahl = false;
        const double wert = QString(text).trimmed().replace(u',', u'.').toDouble(&zahl);
        // The key is (false, value) for a number and (true, 0) for anything else; since false
        // sorts before true, every number precedes every non-number, and "7,5" reads as 7.5.
        return std::pair(!zahl, zahl ? wert : 0.0);
    };
    std::sort(saetze.begin(), saetze.end(), [&satz](const QString &links, const QString &rechts) {
        const auto l = satz(links);
        const auto r = satz(rechts);
        if (l != r)
            return l < r;
        // Equal keys, such as "7" and "7,0" or two non-numbers, fall back to text order ignoring
        // case, so the result does not depend on the row order read.
        return links.compare(rechts, Qt::CaseInsensitive) < 0;
    });
    return saetze;
}
