/*
 * Sorts why the database could not be used into an Ursache, gives each cause a log id and a German
 * message, and writes findings to a tab-separated start log. BefundAusFehler maps an engine error
 * number to a cause: it checks for a server link first, and when a password is refused it has
 * DateiartPruefen look at the file's bytes. SchreibprobeDurchfuehren tries a write lock on the
 * file, then creates a temporary file in its folder. BefundProtokollieren appends one line per
 * finding, to the program folder or else the user's data folder.
 */
#include "Verbindungsbefund.h"

#include "Datenbank.h"
#include "ProgrammOrdner.h"
#include "Verknuepfung.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include <array>

namespace {

// An encrypted database file is whole pages of 512 to 65536 bytes, all of
// them multiples of 512, and at least two of them once built (schema and a
// table). Its first bytes are a random salt and everything after reads like
// noise: in 1024 such bytes about 251 of the 256 byte values occur, in text
// or a file's structured header far fewer.
constexpr qint64 Seitenraster = 512;
// A file smaller than two 512-byte pages cannot be a built database. The limit of 200 distinct
// values in the 1024-byte sample sits below what noise reaches and above what text or a structured
// header does.
constexpr qint64 KleinsteDatenbank = 1024;
constexpr int Stichprobe = 1024;
constexpr int MindestVielfalt = 200;

const QByteArray SqliteKopf("SQLite format 3\0", 16);

QString nativ(const QString &pfad)
{
    return QDir::toNativeSeparators(pfad);
}

Verbindungsbefund befund(Ursache ursache, int nummer, QString einzelheit)
{
    return {ursache, nummer, std::move(einzelheit)};
}

// Proves the folder writable by creating a real file there; QTemporaryFile removes it again when
// probe goes out of scope. The write and flush are checked as well, so a refused write counts, not
// just a failed open.
Verbindungsbefund ordnerProbe(const QString &datei)
{
    const QString ordner = QFileInfo(datei).absolutePath();
    QTemporaryFile probe(ordner + QStringLiteral("/Schreibprobe-XXXXXX"));
    if (probe.open() && probe.write("0", 1) == 1 && probe.flush())
        return {};
    return befund(Ursache::OrdnerNurLesbar, Fehlernummer::NichtBeschreibbar,
                  QStringLiteral("Im Ordner %1 kann keine Datei angelegt werden: %2")
                      .arg(nativ(ordner), probe.errorString()));
}

} // namespace

Ursache DateiartPruefen(const QString &datei, QString *art)
{
    // Every result passes through this lambda, so the explanation lands in *art only when the
    // caller asked for it; art may be null.
    auto ergebnis = [art](Ursache u, const QString &text) {
        if (art)
            *art = text;
        return u;
    };
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return ergebnis(Ursache::KeineDatenbank, QStringLiteral("nicht lesbar: ") + f.errorString());
    const qint64 groesse = f.size();
    if (groesse == 0)
        return ergebnis(Ursache::KeineDatenbank, QStringLiteral("leere Datei"));
    // The sample is the first 1024 bytes. Any file that passes the size check below always yields
    // the full sample.
    const QByteArray anfang = f.read(Stichprobe);
    // A plain SQLite header means the file is readable but unencrypted, so it is not one of this
    // program's encrypted databases.
    if (anfang.startsWith(SqliteKopf))
        return ergebnis(Ursache::KeineDatenbank, QStringLiteral("unverschlüsselte SQLite-Datenbank"));
    // For example, 3000 bytes is rejected because it is not a multiple of 512, while 4096 passes
    // as eight pages.
    if (groesse < KleinsteDatenbank || groesse % Seitenraster != 0)
        return ergebnis(Ursache::KeineDatenbank,
                        QStringLiteral("%1 Bytes, keine ganze Zahl von Datenbankseiten").arg(groesse));
    std::array<bool, 256> gesehen{};
    int vielfalt = 0;
    // Counts the distinct byte values in the sample. The cast to unsigned char keeps bytes above
    // 127 from indexing below zero.
    for (const char c : anfang) {
        bool &g = gesehen[static_cast<unsigned char>(c)];
        if (!g) {
            g = true;
            ++vielfalt;
        }
    }
    if (vielfalt < MindestVielfalt)
        return ergebnis(Ursache::KeineDatenbank,
                        QStringLiteral("%1 Bytes, Inhalt ist Text oder andere Daten, nicht verschlüsselt")
                            .arg(groesse));
    // The file looks like encrypted pages yet the password failed, so the wrong key is the finding
    // rather than a damaged file.
    return ergebnis(Ursache::FalscherSchluessel,
                    QStringLiteral("verschlüsselte Datei (%1 Bytes), die das Datenbankkennwort nicht öffnet")
                        .arg(groesse));
}

namespace {
// True when the file holds a link to a server; a file that cannot be read
// holds none.
bool istVerknuepft(const QString &datei)
{
    try {
        // Any exception while reading the link counts as no link, so such a file falls through to
        // the local-file cases.
        return Verknuepfung::Lesen(datei).has_value();
    } catch (...) {
        return false;
    }
}
} // namespace

Verbindungsbefund BefundAusFehler(const DbFehler &fehler, const QString &datei)
{
    const int nr = fehler.nummer();
    const QString text = fehler.text();
    // The engine takes an empty file for a new, empty database, so it fails
    // only at the first table it looks for.
    if (const QFileInfo info(datei); info.isFile() && info.size() == 0)
        return befund(Ursache::KeineDatenbank, nr, QStringLiteral("leere Datei – ") + text);
    // A linked file is checked first because the same numbers mean something else there: a refused
    // password is the server's log-in, a missing table is a server without data, and a missing
    // file is an unreachable server. Other numbers fall through to the local cases.
    if (istVerknuepft(datei)) {
        switch (nr) {
        case Fehlernummer::UngueltigesKennwort:
            return befund(Ursache::ServerAnmeldung, nr, text);
        case Fehlernummer::TabelleUnbekannt:
            return befund(Ursache::ServerOhneDaten, nr, text);
        case Fehlernummer::DateiNichtGefunden:
            return befund(Ursache::ServerNichtErreichbar, nr, text);
        }
    }
    switch (nr) {
    case Fehlernummer::TabelleUnbekannt:
        return befund(Ursache::KeineDatenbank, nr, QStringLiteral("Tabelle fehlt – ") + text);
    case Fehlernummer::UngueltigesKennwort: {
        QString art;
        // For a refused password the file itself decides. Unreadable, unencrypted or ragged files
        // become KeineDatenbank, and noise-like pages become FalscherSchluessel. The byte check's
        // explanation is placed before the engine's text.
        const Ursache u = DateiartPruefen(datei, &art);
        return befund(u, nr, art + QStringLiteral(" – ") + text);
    }
    case Fehlernummer::DateiNichtGefunden:
        // The file is there, yet the data set was not found: a linked
        // workstation's server did not answer.
        return befund(QFileInfo(datei).isFile() ? Ursache::ServerNichtErreichbar : Ursache::DateiFehlt, nr, text);
    case Fehlernummer::DateiInBenutzung:
    case Fehlernummer::DatensatzGesperrt:
        return befund(Ursache::DateiGesperrt, nr, text);
    case Fehlernummer::NichtBeschreibbar: {
        const QFileInfo info(datei);
        // A file that exists but may not be written is blamed first. Otherwise a read-only folder,
        // where the engine puts its work files, is blamed, and only when neither applies does the
        // result become Sonstige.
        if (info.isFile() && !info.isWritable())
            return befund(Ursache::DateiNurLesbar, nr, text);
        if (!QFileInfo(info.absolutePath()).isWritable())
            return befund(Ursache::OrdnerNurLesbar, nr, text);
        return befund(Ursache::Sonstige, nr, text);
    }
    }
    // Numbers that neither switch names end here as Sonstige, carrying the engine's text.
    return befund(Ursache::Sonstige, nr, text);
}

Verbindungsbefund SchreibprobeDurchfuehren(const QString &datei, const QString &kennwort)
{
    try {
        Datenbank db(datei, kennwort);
        // BEGIN IMMEDIATE asks for the write lock at once, so a read-only file fails here without
        // any data being changed; ROLLBACK releases the lock again.
        db.ausfuehren(QStringLiteral("BEGIN IMMEDIATE"));
        db.ausfuehren(QStringLiteral("ROLLBACK"));
    } catch (const DbFehler &e) {
        // Only the not-writable number counts as proof that the file is read-only.
        if (e.nummer() == Fehlernummer::NichtBeschreibbar)
            return befund(Ursache::DateiNurLesbar, e.nummer(), e.text());
        // Anything else leaves the question open; see the header.
    } catch (...) {
    }
    // Reached after a successful lock as well as after an inconclusive error, so a writable file
    // in a read-only folder still yields OrdnerNurLesbar. A default finding means both checks
    // passed.
    return ordnerProbe(datei);
}

QString UrsacheKennung(Ursache ursache)
{
    // The ids are fixed ASCII words for the log. Sonstige and any value outside the enum both end
    // as "Sonstige".
    switch (ursache) {
    case Ursache::Keine: return QStringLiteral("Keine");
    case Ursache::DateiFehlt: return QStringLiteral("DateiFehlt");
    case Ursache::FalscherSchluessel: return QStringLiteral("FalscherSchluessel");
    case Ursache::KeineDatenbank: return QStringLiteral("KeineDatenbank");
    case Ursache::DateiGesperrt: return QStringLiteral("DateiGesperrt");
    case Ursache::ServerNichtErreichbar: return QStringLiteral("ServerNichtErreichbar");
    case Ursache::ServerAnmeldung: return QStringLiteral("ServerAnmeldung");
    case Ursache::ServerOhneDaten: return QStringLiteral("ServerOhneDaten");
    case Ursache::DateiNurLesbar: return QStringLiteral("DateiNurLesbar");
    case Ursache::OrdnerNurLesbar: return QStringLiteral("OrdnerNurLesbar");
    case Ursache::KeinAnwender: return QStringLiteral("KeinAnwender");
    case Ursache::Sonstige: break;
    }
    return QStringLiteral("Sonstige");
}

QString UrsacheText(Ursache ursache)
{
    // Keine and Sonstige give an empty text, which Starten uses to leave out the "Ursache:" line.
    switch (ursache) {
    case Ursache::DateiFehlt:
        return QStringLiteral("Die Datenbankdatei wurde nicht gefunden.");
    case Ursache::FalscherSchluessel:
        return QStringLiteral("Das eingestellte Datenbankkennwort öffnet diese Datenbank nicht.");
    case Ursache::KeineDatenbank:
        return QStringLiteral("Die Datei ist keine Datenbank dieses Programms.");
    case Ursache::DateiGesperrt:
        return QStringLiteral("Die Datenbank ist von einem anderen Arbeitsplatz gesperrt. "
                              "Bitte versuchen Sie es später noch einmal.");
    case Ursache::ServerNichtErreichbar:
        return QStringLiteral("Der Datenbankserver ist nicht erreichbar.");
    case Ursache::ServerAnmeldung:
        return QStringLiteral("Der Datenbankserver hat die Anmeldung abgelehnt (Benutzer oder Kennwort).");
    case Ursache::ServerOhneDaten:
        return QStringLiteral("Auf dem Datenbankserver befindet sich kein Datenbestand dieses Programms.");
    case Ursache::DateiNurLesbar:
        return QStringLiteral("Die Datenbankdatei ist schreibgeschützt.");
    case Ursache::OrdnerNurLesbar:
        return QStringLiteral("Der Ordner der Datenbank ist schreibgeschützt.");
    case Ursache::KeinAnwender:
        return QStringLiteral("Die Datenbank enthält keinen Anwender.");
    case Ursache::Keine:
    case Ursache::Sonstige:
        break;
    }
    return {};
}

QString StartprotokollDatei()
{
    return ProgrammOrdner() + QStringLiteral("/Logbuch.txt");
}

QString BefundProtokollieren(const Verbindungsbefund &befund, const QString &datei)
{
    QString benutzer;
    // Takes the first of USER, LOGNAME and USERNAME that is set; when none is set, the column
    // stays blank.
    for (const char *name : {"USER", "LOGNAME", "USERNAME"})
        if (benutzer.isEmpty())
            benutzer = qEnvironmentVariable(name);
    QString einzelheit = befund.einzelheit;
    // Tabs and newlines inside the detail become spaces, so the detail can neither break the line
    // nor shift its columns.
    einzelheit.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString zeile = QStringList{
        QDateTime::currentDateTime().toString(Qt::ISODate),
        QSysInfo::machineHostName(),
        benutzer,
        UrsacheKennung(befund.ursache),
        QString::number(befund.fehlernummer),
        nativ(datei),
        einzelheit,
    }.join(QLatin1Char('\t'));
    // The line also goes to Qt's warning output, so it is seen even when neither file can be
    // written.
    qWarning("Start: %s", qPrintable(zeile));

    auto anfuegen = [&zeile](const QString &ziel) {
        QFile f(ziel);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return false;
        QTextStream aus(&f);
        aus << zeile << '\n';
        aus.flush();
        // Success needs the open to work and the flush to leave no file error; a false result
        // moves on to the next target.
        return f.error() == QFileDevice::NoError;
    };
    // The program folder is where the administrator looks first; an install
    // the user may not write to falls back to the user's own data folder.
    if (anfuegen(StartprotokollDatei()))
        return StartprotokollDatei();
    const QString benutzerOrdner = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString ersatz = benutzerOrdner + QStringLiteral("/Logbuch.txt");
    if (!benutzerOrdner.isEmpty() && QDir().mkpath(benutzerOrdner) && anfuegen(ersatz))
        return ersatz;
    // Empty when neither place took the line; the finding then exists only in the warning output.
    return {};
}
