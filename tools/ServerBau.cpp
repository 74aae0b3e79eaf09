/*
 * Builds the shared data set on a PostgreSQL server by first building the delivered file in a
 * temporary folder, reading that file's schema back from sqlite_master, rewriting each statement
 * into the server's dialect and copying every row across. ServerBauen fixes the order: tables and
 * indexes, then the collected foreign keys, then the server's own scripts, then views, then rows
 * and sequence resets, all inside one transaction. ServerSchema rewrites one statement and fills
 * the counter and relationship lists that those later steps use. Failures travel as DbFehler and
 * become one German message at the end.
 */
#include "ServerBau.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "PgVerbindung.h"
#include "Transaktion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// One schema entry from sqlite_master: its type (table, index, view, trigger), its name and its
// CREATE statement.
struct Objekt
{
    QString art, name, sql;
};

// Tables and indexes of the built file in the order they were made, so that
// a table comes before the tables that refer to it.
QList<Objekt> schemaDerDatei(Datenbank &datei)
{
    QList<Objekt> liste;
    // Entries without SQL text and the engine's own sqlite_ objects are skipped; ordering by rowid
    // keeps creation order.
    Abfrage a(datei, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                    "AND name NOT LIKE 'sqlite%' ORDER BY rowid"));
    while (a.naechste())
        liste.append({a.text(QStringLiteral("type")), a.text(QStringLiteral("name")), a.text(QStringLiteral("sql"))});
    return liste;
}

// Names beginning with MSYS, in any case, are catalogue objects such as MSysAbfragen; they stay in
// the file and are never sent to the server.
bool istKatalog(const QString &name) { return name.left(4).compare(QLatin1String("MSYS"), Qt::CaseInsensitive) == 0; }

QString sortierungWaehlen(Datenbank &server)
{
    // The German ICU collation makes umlauts sort with their base letter,
    // as on the file; a server built without ICU falls back to its default.
    Abfrage a(server, QStringLiteral("SELECT count(*) AS n FROM pg_collation WHERE collname = 'de-x-icu'"));
    // The clause keeps its leading space so ServerSchema can append it straight after CITEXT.
    return a.naechste() && a.zahl(QStringLiteral("n")) > 0 ? QStringLiteral(" COLLATE \"de-x-icu\"") : QString();
}

bool datensatzVorhanden(Datenbank &server)
{
    // The table anwender in the current schema is taken as the sign that the data set is already
    // there.
    Abfrage a(server, QStringLiteral("SELECT count(*) AS n FROM information_schema.tables "
                                     "WHERE table_schema = current_schema() AND table_name = 'anwender'"));
    return a.naechste() && a.zahl(QStringLiteral("n")) > 0;
}

int tabellenAnzahl(Datenbank &server)
{
    // Every table in the current schema counts, including ones this build never made.
    Abfrage a(server, QStringLiteral("SELECT count(*) AS n FROM information_schema.tables "
                                     "WHERE table_schema = current_schema()"));
    return a.naechste() ? int(a.zahl(QStringLiteral("n"))) : 0;
}

void zeilenKopieren(Datenbank &datei, Datenbank &server, const QString &tabelle)
{
    Abfrage lesen(datei, QStringLiteral("SELECT * FROM \"%1\"").arg(tabelle));
    const QStringList spalten = lesen.spalten();
    // The table name is lowercased because the server folds the unquoted names ServerSchema
    // created to lower case.
    const QStringList amServer = server.spaltenNamen(tabelle.toLower());
    QStringList namen, platz;
    for (int i = 0; i < spalten.size(); ++i) {
        // File columns are matched case-insensitively and inserted in the server's spelling; for
        // example, file column Name matches server column name. A column the server lacks aborts
        // the whole build.
        const auto it = std::find_if(amServer.cbegin(), amServer.cend(), [&](const QString &n) {
            return n.compare(spalten.at(i), Qt::CaseInsensitive) == 0;
        });
        if (it == amServer.cend())
            throw DbFehler(Fehlernummer::SpalteUnbekannt,
                           QStringLiteral("%1.%2 fehlt auf dem Server").arg(tabelle, spalten.at(i)));
        namen << QLatin1Char('"') + *it + QLatin1Char('"');
        platz << QStringLiteral(":p%1").arg(i);
    }
    // One statement with positional placeholders :p0, :p1 and so on is reused, with fresh values
    // bound for each row read from the file.
    Abfrage schreiben(server, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(tabelle, namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))));
    while (lesen.naechste()) {
        for (int i = 0; i < spalten.size(); ++i)
            schreiben.binde(platz.at(i), lesen.wert(i));
        schreiben.ausfuehren();
    }
}

} // namespace

QString ServerSchema(const QString &dateiSql, const QString &sortierung, QStringList *zaehler,
                     QStringList *beziehungen)
{
    QString s = dateiSql;
    // Comments are stripped first so the prefix checks and patterns below see only the statement.
    s.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    // Triggers yield empty text, which the caller skips.
    if (s.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
        return {};
    static const QRegularExpression tabelle(QStringLiteral("^CREATE TABLE\\s+(\\w+)"));
    if (beziehungen) {
        // A table may refer to one made later in the file; the server wants
        // the other table first, so relationships are added once all exist.
        // Deferrable, so the copy of the seed rows checks them at its commit;
        // every statement of the program still has them checked at once.
        static const QRegularExpression verweis(QStringLiteral(
            "(\\w+)\\s+INTEGER((?:\\s+NOT\\s+NULL)?)\\s+REFERENCES\\s+(\\w+)\\s*\\((\\w+)\\)"));
        const QString name = tabelle.match(s).captured(1);
        auto it = verweis.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            *beziehungen << QStringLiteral("ALTER TABLE %1 ADD FOREIGN KEY (%2) REFERENCES %3 (%4) "
                                           "DEFERRABLE INITIALLY IMMEDIATE")
                                .arg(name, m.captured(1), m.captured(3), m.captured(4));
        }
        // For example, "ort INTEGER NOT NULL REFERENCES Ort (id)" becomes "ort INTEGER NOT NULL".
        // The ALTER TABLE saved above adds the reference back later, and the second capture keeps
        // the optional NOT NULL.
        s.replace(verweis, QStringLiteral("\\1 INTEGER\\2"));
    }
    // Counters are collected before the rewriting below, because the AUTOINCREMENT they are found
    // by is removed there.
    if (s.startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive) && zaehler) {
        static const QRegularExpression spalte(QStringLiteral("(\\w+)\\s+INTEGER PRIMARY KEY AUTOINCREMENT"));
        const QString name = tabelle.match(s).captured(1);
        auto it = spalte.globalMatch(s);
        while (it.hasNext())
            *zaehler << name + QLatin1Char('.') + it.next().captured(1);
    }
    // The order of the replacements matters. The identity rewrite must run before INTEGER becomes
    // BIGINT, and TEXT COLLATE must become CITEXT before the bare COLLATE clauses are dropped. For
    // example, "Name TEXT COLLATE DEUTSCH" becomes "Name CITEXT" followed by the chosen collation.
    const auto ersetzen = [&s](const QString &muster, const QString &durch) {
        s.replace(QRegularExpression(muster), durch);
    };
    // A column named like a word the server reserves is quoted; the
    // program's SQL writes it quoted in this spelling on both engines.
    ersetzen(QStringLiteral("(\\n\\s*)User(\\s)"), QStringLiteral("\\1\"User\"\\2"));
    ersetzen(QStringLiteral("\\(User\\)"), QStringLiteral("(\"User\")"));
    ersetzen(QStringLiteral("\\bINTEGER PRIMARY KEY AUTOINCREMENT\\b"),
             QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"));
    ersetzen(QStringLiteral("\\bTEXT COLLATE (DEUTSCH|NOCASE)\\b"), QStringLiteral("CITEXT") + sortierung);
    ersetzen(QStringLiteral("\\bCOLLATE (DEUTSCH|NOCASE)\\b"), QString());
    ersetzen(QStringLiteral("\\b(INTEGER|BETRAG|JANEIN)\\b"), QStringLiteral("BIGINT"));
    // Date types become text compared byte by byte under the C collation.
    ersetzen(QStringLiteral("\\b(DATUMZEIT|DATUM)\\b"), QStringLiteral("TEXT COLLATE \"C\""));
    ersetzen(QStringLiteral("\\bREAL\\b"), QStringLiteral("DOUBLE PRECISION"));
    ersetzen(QStringLiteral("\\bBLOB\\b"), QStringLiteral("BYTEA"));
    return s;
}

QStringList AbfragenAmServerPruefen(const QString &datei, const QString &kennwort, const QString &verbindung)
{
    QStringList fehler;
    Datenbank katalog(datei, kennwort);
    Datenbank server(Serverdaten::ausText(verbindung));
    // Each stored query is built on the server; a DbFehler becomes one line, and the loop goes on
    // with the next query.
    Abfrage a(katalog, QStringLiteral("SELECT Name, SQL FROM MSysAbfragen ORDER BY Name"));
    while (a.naechste()) {
        try {
            Abfrage probe(server, a.text(QStringLiteral("SQL")));
        } catch (const DbFehler &e) {
            fehler << QStringLiteral("Abfrage %1: %2").arg(a.text(QStringLiteral("Name")), e.text());
        }
    }
    return fehler;
}

QString ServerBauen(const ServerBauAuftrag &auftrag)
{
    // The temporary folder and the built file are removed when tmp goes out of scope at any
    // return.
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return QStringLiteral("Kein temporärer Ordner für den Aufbau verfügbar.");
    DatenbankBauAuftrag dateiAuftrag = auftrag.datei;
    // The target is forced into the temporary folder with replacement on, whatever the caller
    // passed.
    dateiAuftrag.ziel = tmp.filePath(QStringLiteral("Daten.mdb"));
    dateiAuftrag.ersetzen = true;
    const QString dateiFehler = DatenbankBauen(dateiAuftrag);
    if (!dateiFehler.isEmpty())
        return dateiFehler;

    try {
        Datenbank server(Serverdaten::ausText(auftrag.verbindung));
        if (datensatzVorhanden(server)) {
            // With nurWennLeer, an existing data set counts as success and nothing is changed.
            if (auftrag.nurWennLeer)
                return {};
            return QStringLiteral("Die Datenbank auf dem Server enthält den Datenbestand bereits.");
        }
        if (tabellenAnzahl(server) > 0)
            return QStringLiteral("Die Datenbank auf dem Server ist nicht leer; bitte eine leere Datenbank angeben.");

        Datenbank datei(dateiAuftrag.ziel, dateiAuftrag.datenbankKennwort);
        const QList<Objekt> schema = schemaDerDatei(datei);
        // This runs outside the transaction; the CITEXT columns need the extension.
        server.ausfuehren(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
        const QString sortierung = sortierungWaehlen(server);

        // Everything from here up to the commit runs in one transaction on the server.
        Transaktion t(server);
        QStringList zaehler, beziehungen;
        // First pass: tables and indexes in file order. Their references were moved into
        // beziehungen, so the order in which tables refer to each other no longer matters.
        for (const Objekt &o : schema) {
            // Views may use the functions of the server's own scripts below.
            if (istKatalog(o.name) || o.art == QLatin1String("view"))
                continue;
            const QString sql = ServerSchema(o.sql, sortierung, &zaehler, &beziehungen);
            if (sql.isEmpty())
                continue;
            try {
                server.ausfuehren(sql);
            } catch (const DbFehler &e) {
                throw DbFehler(e.nummer(), QStringLiteral("%1: %2").arg(o.name, e.text()));
            }
        }
        for (const QString &b : beziehungen)
            server.ausfuehren(b);
        // The scripts in the server subfolder of the SQL folder run in name order, each file
        // passed whole to the server connection. They run before the views, which may use their
        // functions.
        const QDir regeln(QDir(auftrag.datei.sqlOrdner).filePath(QStringLiteral("server")));
        for (const QFileInfo &f : regeln.entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            QFile d(f.filePath());
            if (!d.open(QIODevice::ReadOnly))
                throw DbFehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht lesbar: %1").arg(f.filePath()));
            server.server()->ausfuehren(QString::fromUtf8(d.readAll()));
        }
        for (const Objekt &o : schema) {
            if (o.art != QLatin1String("view") || istKatalog(o.name))
                continue;
            try {
                server.ausfuehren(ServerSchema(o.sql, sortierung, nullptr, nullptr));
            } catch (const DbFehler &e) {
                throw DbFehler(e.nummer(), QStringLiteral("%1: %2").arg(o.name, e.text()));
            }
        }

        // Foreign keys are checked only at commit, so rows may refer to tables copied later or to
        // rows further down the same table.
        server.ausfuehren(QStringLiteral("SET CONSTRAINTS ALL DEFERRED"));
        for (const Objekt &o : schema)
            if (o.art == QLatin1String("table") && !istKatalog(o.name))
                zeilenKopieren(datei, server, o.name);
        // The engine numbers new rows after the highest key copied.
        for (const QString &z : zaehler) {
            const QString tabelle = z.section(QLatin1Char('.'), 0, 0), spalte = z.section(QLatin1Char('.'), 1);
            // Passing false makes the next generated value exactly the one given. If the highest
            // key copied is 41, the next value is 42; an empty table starts at 1.
            server.ausfuehren(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                             "(SELECT COALESCE(MAX(%2), 0) + 1 FROM %1), false)")
                                  .arg(tabelle.toLower(), spalte.toLower()));
        }
        t.commit();

        // This runs after the commit, so a failing query returns a message while the data set on
        // the server stays built.
        const QStringList abfragen =
            AbfragenAmServerPruefen(dateiAuftrag.ziel, dateiAuftrag.datenbankKennwort, auftrag.verbindung);
        if (!abfragen.isEmpty())
            return QStringLiteral("Gespeicherte Abfragen laufen auf dem Server nicht:\n%1").arg(abfragen.join(QLatin1Char('\n')));
    } catch (const DbFehler &e) {
        return QStringLiteral("Die Datenbank auf dem Server konnte nicht aufgebaut werden (Fehler %1): %2")
            .arg(e.nummer()).arg(e.text());
    }
    return {};
}
