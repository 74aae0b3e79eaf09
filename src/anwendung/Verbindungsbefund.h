#pragma once

#include "DbFehler.h"

#include <QString>

// Why the data connection at start failed, or why nothing could be saved.
// The error log is a table of the very file that failed, so the cause is
// kept in a text file for the office's administrator (BefundProtokollieren)
// and, where it helps, told to the user in one more line of the start-up
// message.
enum class Ursache {
    Keine,                   // connected; file and folder can be written
    DateiFehlt,              // 3024: no database file at the path
    FalscherSchluessel,      // 3031: an encrypted file the password does not open
    KeineDatenbank,          // 3031: text, unencrypted or cut short; an empty file; a missing table (3078)
    DateiGesperrt,           // 3045: another workstation holds the file
    ServerNichtErreichbar,   // 3024 while the file is there: the linked server failed
    ServerAnmeldung,         // 3031 from the linked server: user or password refused
    ServerOhneDaten,         // 3078 from the linked server: no data set of this program there
    DateiNurLesbar,          // the file is write-protected
    OrdnerNurLesbar,         // the file's folder is: the engine cannot make its journal
    KeinAnwender,            // the data set opens but holds nobody to log in as
    Sonstige,
};

struct Verbindungsbefund
{
    Ursache ursache = Ursache::Keine;
    int fehlernummer = 0;    // the data layer's error number; 0 when none was thrown
    QString einzelheit;      // what was found: the kind of file, the engine's text

    bool inOrdnung() const { return ursache == Ursache::Keine; }
    bool schreibgeschuetzt() const
    {
        return ursache == Ursache::DateiNurLesbar || ursache == Ursache::OrdnerNurLesbar;
    }
};

// The cause of an error the data layer threw while opening `datei`. When the
// file is linked to a server, the error is the server's (ServerAnmeldung,
// ServerOhneDaten, ServerNichtErreichbar). Otherwise a 3031 is told apart
// from the file itself (FalscherSchluessel, KeineDatenbank), a 3024 by
// whether the file is there (DateiFehlt, ServerNichtErreichbar).
Verbindungsbefund BefundAusFehler(const DbFehler &fehler, const QString &datei);

// Looks at a file the password did not open: FalscherSchluessel when it looks
// like an encrypted database, otherwise KeineDatenbank; `art` says what it is.
Ursache DateiartPruefen(const QString &datei, QString *art = nullptr);

// Tries whether the database can be written: a write lock on the file
// (BEGIN IMMEDIATE, then ROLLBACK) and a probe file in its folder, where the
// engine keeps its journal while it writes. DateiNurLesbar or OrdnerNurLesbar
// when one of them is write-protected; Keine otherwise, also when the probe
// could not tell (a file that does not open is the connection check's
// finding, a write lock held elsewhere shows the file can be written).
Verbindungsbefund SchreibprobeDurchfuehren(const QString &datei, const QString &kennwort);

// The short name of the cause in the text log, e.g. "FalscherSchluessel".
QString UrsacheKennung(Ursache ursache);

// One German line for the user, or "" where the cause tells the user nothing
// the administrator's log does not (Keine, Sonstige).
QString UrsacheText(Ursache ursache);

// The text log of start-up findings: Logbuch.txt in the program folder.
QString StartprotokollDatei();

// Records the finding: one tab-separated line (time, workstation, system
// user, cause, error number, database file, detail) appended to
// StartprotokollDatei(), or to Logbuch.txt in the user's data folder when the
// program folder cannot be written, and always the same line as a warning on
// stderr. Returns the file the line went to; empty when none could be written.
QString BefundProtokollieren(const Verbindungsbefund &befund, const QString &datei);
