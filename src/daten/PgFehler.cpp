/*
 * Turns libpq failures into the program's DbFehler numbers. PgFehler maps a SQLSTATE, with the
 * server text and, for relationship errors, the statement, to a Fehlernummer. PgErgebnisFehler
 * feeds it from a failed result, and PgVerbindungsFehler words a failed connect with host, port
 * and database. PgErfolgreich decides whether a result is a failure at all, and PgErgebnis clears
 * a result at scope end unless it was handed on.
 */
#include "PgFehler.h"

#include <libpq-fe.h>

namespace {

// Leading blanks are ignored and case does not matter, so "  delete from t" counts as a deletion.
bool istLoeschung(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

} // namespace

PgErgebnis::~PgErgebnis()
{
    // After abgeben() r is null, so a result that was handed on is not cleared here a second time.
    if (r)
        PQclear(r);
}

DbFehler PgFehler(const QByteArray &sqlstate, const QString &text, const QString &sql)
{
    // Only the two-letter class is tested, and only at the very end. Exact codes go first, so
    // 57014 maps to DateiInBenutzung before class 57 could map it to DateiNichtGefunden.
    const QByteArray klasse = sqlstate.left(2);
    if (sqlstate == "23505")
        return {Fehlernummer::DoppelterSchluessel, text};
    if (sqlstate == "23503") {
        // The server says which side broke the relationship: "update or
        // delete on table …" for a referenced row, "insert or update on
        // table …" for a missing parent.
        const bool verweis = text.contains(QLatin1String("update or delete on"))
                             || (istLoeschung(sql) && !text.contains(QLatin1String("insert or update on")));
        return {verweis ? Fehlernummer::VerweisVorhanden : Fehlernummer::VerweisFehlt, text};
    }
    if (sqlstate == "23502")
        return {Fehlernummer::PflichtwertFehlt, text};
    if (sqlstate == "42P01")
        return {Fehlernummer::TabelleUnbekannt, text};
    if (sqlstate == "42703")
        return {Fehlernummer::SpalteUnbekannt, text};
    if (sqlstate == "22P02" || sqlstate == "22003" || sqlstate == "42804")
        return {Fehlernummer::FalscherTyp, text};
    // Another workstation holds the rows or the table beyond the wait, or
    // the server broke a deadlock: the same as a file in use.
    if (sqlstate == "55P03" || sqlstate == "40001" || sqlstate == "40P01" || sqlstate == "57014")
        return {Fehlernummer::DateiInBenutzung, text};
    if (sqlstate == "53100")
        return {Fehlernummer::DatentraegerVoll, text};
    if (sqlstate == "25006" || sqlstate == "42501")
        return {Fehlernummer::NichtBeschreibbar, text};
    if (sqlstate == "28P01" || sqlstate == "28000")
        return {Fehlernummer::UngueltigesKennwort, text};
    if (klasse == "08" || klasse == "57" || sqlstate == "3D000")
        return {Fehlernummer::DateiNichtGefunden, text};
    return {Fehlernummer::AllgemeinerFehler, text};
}

DbFehler PgVerbindungsFehler(PGconn *conn, const Serverdaten &d)
{
    // The connect error carries no SQLSTATE, so the cases are told apart by libpq's message text.
    // The password phrases are tested first, then any mention of SSL, then "does not exist";
    // anything else reads as unreachable.
    const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    const QString wo = QStringLiteral("%1:%2/%3").arg(d.host).arg(d.port).arg(d.datenbank);
    if (text.contains(QLatin1String("password authentication failed"))
        || text.contains(QLatin1String("no password supplied"))
        || text.contains(QLatin1String("no pg_hba.conf entry")))
        return {Fehlernummer::UngueltigesKennwort,
                QStringLiteral("Anmeldung am Server %1 abgelehnt: %2").arg(wo, text)};
    if (text.contains(QLatin1String("server does not support SSL"))
        || text.contains(QLatin1String("SSL")))
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Verschlüsselte Verbindung (TLS) zum Server %1 nicht möglich: %2").arg(wo, text)};
    if (text.contains(QLatin1String("does not exist")))
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Die Datenbank %1 gibt es auf dem Server nicht: %2").arg(wo, text)};
    return {Fehlernummer::DateiNichtGefunden, QStringLiteral("Der Server %1 ist nicht erreichbar: %2").arg(wo, text)};
}

DbFehler PgErgebnisFehler(PGconn *conn, PGresult *r, const QString &sql)
{
    // With no result or a dropped connection, the message comes from the connection, since the
    // result has none to give.
    if (!r || PQstatus(conn) != CONNECTION_OK) {
        const QString text = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        return {Fehlernummer::DateiNichtGefunden,
                QStringLiteral("Die Verbindung zum Server ist unterbrochen: %1").arg(text)};
    }
    // A result without a SQLSTATE gives an empty code, which matches no case and ends as
    // AllgemeinerFehler.
    const char *zustand = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return PgFehler(QByteArray(zustand ? zustand : ""), QString::fromUtf8(PQresultErrorMessage(r)).trimmed(), sql);
}

bool PgErfolgreich(PGresult *r)
{
    // A null result counts as a fatal error, so it is never a success.
    const auto s = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK || s == PGRES_EMPTY_QUERY;
}
