/*
 * Builds a new database file from a folder of SQL files and an optional folder of CSV files,
 * writing first to the target name plus ".neu". Inside one transaction, with foreign keys checked
 * only at commit, it runs the schema scripts, stores and test-compiles the queries, loads
 * postcodes and bank codes, runs the seed scripts and adds the administrator. After the commit it
 * runs an integrity check, then renames the file over the target. Helpers report problems by
 * throwing DbFehler; DatenbankBauen turns any of them into a message, removes the partial file and
 * returns an empty string only on success.
 */
#include "DatenbankBau.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Kennwort.h"
#include "Transaktion.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstdio>

namespace {

QString dateiLesen(const QString &pfad)
{
    QFile f(pfad);
    // An unreadable file becomes a DbFehler, so one bad script ends the whole build.
    if (!f.open(QIODevice::ReadOnly))
        throw DbFehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht lesbar: %1").arg(pfad));
    return QString::fromUtf8(f.readAll());
}

QFileInfoList sqlDateien(const QString &ordner)
{
    // Sorted by name, so a file's name sets its run order. A missing folder yields an empty list,
    // and that step simply does nothing.
    return QDir(ordner).entryInfoList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

void skripteAusfuehren(Datenbank &db, const QString &ordner)
{
    for (const QFileInfo &datei : sqlDateien(ordner)) {
        try {
            // Each file's whole text goes in one call. On failure the error keeps its number but
            // gains the file name in front.
            db.ausfuehren(dateiLesen(datei.filePath()));
        } catch (const DbFehler &e) {
            throw DbFehler(e.nummer(), QStringLiteral("%1: %2").arg(datei.fileName(), e.text()));
        }
    }
}

void abfragenLaden(Datenbank &db, const QString &ordner)
{
    // One prepared insert is reused for every file.
    Abfrage einfuegen(db, QStringLiteral("INSERT INTO MSysAbfragen (Name, SQL) VALUES (:name, :sql)"));
    for (const QFileInfo &datei : sqlDateien(ordner)) {
        const QString sql = dateiLesen(datei.filePath()).trimmed();
        // The stored name is the file name without its last suffix, so "a.b.sql" is stored as
        // "a.b".
        einfuegen.binde(QStringLiteral("name"), datei.completeBaseName()).binde(QStringLiteral("sql"), sql);
        einfuegen.ausfuehren();
        // Every stored query must at least compile against the schema.
        try {
            // The query is stored before the check. A failed check still ends the build, and the
            // file being built is then removed.
            Abfrage probe(db, sql);
        } catch (const DbFehler &e) {
            throw DbFehler(e.nummer(), QStringLiteral("Abfrage %1: %2").arg(datei.completeBaseName(), e.text()));
        }
    }
}

// csvSpalten[i] is read into tabellenSpalten[i], pairing the two lists by position.
struct CsvZuordnung
{
    QString datei;
    QString tabelle;
    QStringList csvSpalten;      // names in the file's header
    QStringList tabellenSpalten; // matching columns of the table
};

// Text that decodes as clean UTF-8 is used as is. Otherwise it is read as windows-1252 when that
// codec exists, and as Latin-1 as a last resort.
QString csvText(const QByteArray &roh)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString t = utf8.decode(roh);
    if (!utf8.hasError())
        return t;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(roh);
    return QString::fromLatin1(roh);
}

void csvLaden(Datenbank &db, const QString &ordner, const CsvZuordnung &z)
{
    QFile f(QDir(ordner).filePath(z.datei));
    if (!f.open(QIODevice::ReadOnly))
        throw DbFehler(Fehlernummer::DateiNichtGefunden, QStringLiteral("Datei nicht lesbar: %1").arg(f.fileName()));
    // Splitting at '\n' leaves a '\r' at each line end, which the trims below remove.
    QStringList zeilen = csvText(f.readAll()).split(QLatin1Char('\n'));
    if (zeilen.isEmpty())
        return;
    // Only the whole header line is trimmed, so names must match exactly between the semicolons,
    // e.g. "plz;ort".
    const QStringList kopf = zeilen.takeFirst().trimmed().split(QLatin1Char(';'));
    QList<int> index;
    for (const QString &s : z.csvSpalten) {
        const int i = kopf.indexOf(s);
        // Every wanted column must appear in the header; extra header columns are ignored.
        if (i < 0)
            throw DbFehler(Fehlernummer::SpalteUnbekannt, QStringLiteral("%1: Spalte %2 fehlt").arg(z.datei, s));
        index << i;
    }
    QStringList platzhalter;
    for (int i = 0; i < z.tabellenSpalten.size(); ++i)
        platzhalter << QStringLiteral(":p%1").arg(i);
    Abfrage einfuegen(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(z.tabelle, z.tabellenSpalten.join(QLatin1Char(',')), platzhalter.join(QLatin1Char(','))));
    for (const QString &zeile : zeilen) {
        const QString z2 = zeile.trimmed();
        // Blank lines, including a final newline, add no row.
        if (z2.isEmpty())
            continue;
        const QStringList felder = z2.split(QLatin1Char(';'));
        for (int i = 0; i < index.size(); ++i) {
            // Missing trailing fields and empty fields are both stored as NULL; in "12345;" the
            // second column becomes NULL.
            const QString wert = index[i] < felder.size() ? felder[index[i]].trimmed() : QString();
            einfuegen.binde(QStringLiteral(":p%1").arg(i), wert.isEmpty() ? QVariant() : QVariant(wert));
        }
        einfuegen.ausfuehren();
    }
}

void adminAnlegen(Datenbank &db, const QString &kennwort)
{
    const QString hash = Kennwort::Hash(kennwort);
    // An empty hash is treated as failure rather than being stored.
    if (hash.isEmpty())
        throw DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Kennwort-Hash konnte nicht erzeugt werden."));
    Abfrage a(db, QStringLiteral("INSERT INTO Anwender (Anwender, Passwort, AdminRechte, DatumAnlage) "
                                 "VALUES ('Administrator', :hash, 1, :heute)"));
    a.binde(QStringLiteral("hash"), hash).binde(QStringLiteral("heute"), QDate::currentDate());
    a.ausfuehren();
}

// Checked with the program's own collation registered, so the indexes on
// COLLATE DEUTSCH columns are compared in the order they were built with.
void integritaetPruefen(Datenbank &db)
{
    // integrity_check returns one text row per finding; success is exactly one row reading "ok".
    Abfrage a(db, QStringLiteral("PRAGMA integrity_check"));
    QStringList meldungen;
    while (a.naechste())
        meldungen << a.wert(0).toString();
    if (meldungen != QStringList{QStringLiteral("ok")})
        throw DbFehler(Fehlernummer::AllgemeinerFehler,
                       QStringLiteral("Die Integritätsprüfung meldet: %1").arg(meldungen.join(QStringLiteral("; "))));
}

} // namespace

QString DatenbankBauen(const DatenbankBauAuftrag &auftrag)
{
    // These checks run before anything is written and return a message without throwing.
    const QFileInfo ziel(auftrag.ziel);
    if (ziel.exists() && !auftrag.ersetzen)
        return QStringLiteral("Die Datei %1 ist bereits vorhanden.").arg(auftrag.ziel);
    if (auftrag.adminKennwort.isEmpty())
        return QStringLiteral("Ein Kennwort für den Anwender \"Administrator\" muss angegeben werden.");
    if (!QDir().mkpath(ziel.absolutePath()))
        return QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ziel.absolutePath());

    // Any leftover side file from an earlier failed build is removed before starting.
    const QString neu = auftrag.ziel + QStringLiteral(".neu");
    QFile::remove(neu);
    try {
        // The database and transaction live only inside the try block, so the file is closed
        // before the journal is removed and the rename runs.
        Datenbank db(neu, auftrag.datenbankKennwort, Datenbank::Modus::Anlegen);
        Transaktion t(db);
        // Seed files refer to each other's rows; relationships are checked
        // once, at commit.
        db.ausfuehren(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
        skripteAusfuehren(db, QDir(auftrag.sqlOrdner).filePath(QStringLiteral("schema")));
        // Queries load after the schema, because their test compile needs the tables to exist.
        abfragenLaden(db, QDir(auftrag.sqlOrdner).filePath(QStringLiteral("abfragen")));
        // Without a data folder the postcode and bank code tables get no rows.
        if (!auftrag.datenOrdner.isEmpty()) {
            csvLaden(db, auftrag.datenOrdner, {QStringLiteral("plz_ort.csv"), QStringLiteral("PLZ"),
                                               {QStringLiteral("plz"), QStringLiteral("ort")},
                                               {QStringLiteral("PLZ"), QStringLiteral("Ort")}});
            // The file's "plz" column feeds the table's PLZ column; all other names match.
            csvLaden(db, auftrag.datenOrdner, {QStringLiteral("BLZ.csv"), QStringLiteral("BLZ"),
                                               {QStringLiteral("BLZ"), QStringLiteral("Name"), QStringLiteral("plz"),
                                                QStringLiteral("Ort"), QStringLiteral("BIC"), QStringLiteral("PAN")},
                                               {QStringLiteral("BLZ"), QStringLiteral("Name"), QStringLiteral("PLZ"),
                                                QStringLiteral("Ort"), QStringLiteral("BIC"), QStringLiteral("PAN")}});
        }
        skripteAusfuehren(db, QDir(auftrag.sqlOrdner).filePath(QStringLiteral("seed")));
        // Added inside the same transaction, so a failure here leaves no half-built file behind.
        adminAnlegen(db, auftrag.adminKennwort);
        t.commit();
        // Runs after the commit. If it fails, the new file is still removed and the target stays
        // untouched.
        integritaetPruefen(db);
    } catch (const DbFehler &e) {
        QFile::remove(neu);
        // The message carries both the error number and its text.
        return QStringLiteral("Die Datenbank konnte nicht erstellt werden (Fehler %1): %2").arg(e.nummer()).arg(e.text());
    }
    QFile::remove(neu + QStringLiteral("-journal"));
    // rename(2) replaces an existing target in one step, so a crash leaves
    // either the old or the new database, never none (QFile::rename refuses
    // to overwrite and would need the old file removed first).
    if (std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(auftrag.ziel).constData()) != 0) {
        QFile::remove(neu);
        // The message depends on whether an older file stood in the way or the target could not be
        // created at all.
        return ziel.exists() ? QStringLiteral("Die vorhandene Datei %1 kann nicht ersetzt werden.").arg(auftrag.ziel)
                             : QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(auftrag.ziel);
    }
    // An empty string signals success.
    return {};
}
