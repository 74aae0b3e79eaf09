#pragma once

#include "DbFehler.h"
#include "ModStart.h"

#include <QDateTime>
#include <QString>
#include <exception>

// Adds one row to the error log. Never throws, never shows a message; an
// error 3045 (file in use elsewhere) is dropped without a try. Yes when stored.
// The entry is written on a connection of its own, never inside the
// transaction whose failure it may explain: on the server at once; on the
// file, where an open transaction holds the write lock, when it has ended.
bool LogbuchSchreiben(int FehlerNr, const QString &Description, const QString &Beschreibung,
                      const QString &Funktionsname, const QDateTime &Datum, const QString &Anwender);

// Writes the entries held back while a transaction of the data set was open
// on the embedded file (whose write lock the transaction holds). Called when
// that transaction ends, after its rollback, so the entries survive it.
void LogbuchNachholen() noexcept;

// Logs a caught failure with the operation's fixed texts and the current user.
// A lost connection to the data (3024: the server gone, the file vanished)
// is also told to the user: the log lives in those very data and cannot
// take the entry, and an operation that silently did nothing would look
// like one that worked.
bool FehlerProtokollieren(const std::exception &fehler, const QString &beschreibung, const QString &funktion);

// The error convention of every data operation: run `operation`; on any
// failure write it to the log under `beschreibung` / `funktion` and return
// `leer`, the operation's empty result. RAII objects inside the operation
// close what it opened.
//
//   return Protokolliert(QString(), u"Fehler beim ermitteln des Names."_s,
//                        u"FindeMitgliederName"_s, [&] { ... });
template <typename T, typename F>
T Protokolliert(T leer, const QString &beschreibung, const QString &funktion, F &&operation) noexcept
{
    try {
        return operation();
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, beschreibung, funktion);
    } catch (...) {
        FehlerProtokollieren(DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Unbekannter Fehler")),
                             beschreibung, funktion);
    }
    return leer;
}
