/*
 * Writes error-log rows on a connection of their own and turns caught exceptions into log entries.
 * LogbuchSchreiben either writes an entry at once or, while a transaction on the database file is
 * open, queues it per thread. LogbuchNachholen writes that queue once the transaction has ended.
 * FehlerProtokollieren takes the number and text from the exception, tells the user of a lost
 * connection, and passes the entry on.
 */
#include "Logbuch.h"

#include "Abfrage.h"

#include "Meldungen.h"

#include <QElapsedTimer>
#include <QMutex>

namespace {

struct Eintrag
{
    int nummer;
    QString description, beschreibung, funktion;
    QDateTime datum;
    QString anwender;
};

// Entries held back on this thread; each thread has its own list, so only that thread's
// LogbuchNachholen writes them.
thread_local QList<Eintrag> t_zurueckgehalten;

bool schreiben(const Eintrag &e)
{
    try {
        // true asks for a fresh connection rather than the open transaction's, so the row outlives
        // a rollback of the failed run.
        Datenbank db = DatenbankOeffnen(true);
        Abfrage a(db, QStringLiteral(
            "INSERT INTO Logbuch (FehlerNr, Beschreibung, Description, Funktionsname, Datum, Anwender) "
            "VALUES (:nr, :beschreibung, :description, :funktion, :datum, :anwender)"));
        a.binde(QStringLiteral("nr"), e.nummer)
            .binde(QStringLiteral("beschreibung"), e.beschreibung)
            .binde(QStringLiteral("description"), e.description)
            .binde(QStringLiteral("funktion"), e.funktion)
            .binde(QStringLiteral("datum"), e.datum)
            .binde(QStringLiteral("anwender"), e.anwender);
        a.ausfuehren();
        return true;
    } catch (...) {
        // Any failure, a lost connection included, becomes false rather than an exception, so
        // LogbuchSchreiben never throws.
        return false;
    }
}

// The message of a lost connection, at most once in ten seconds.
void VerbindungsverlustMelden()
{
    // One box for a burst of failing operations (a window fills several
    // lists): again only after a pause.
    constexpr qint64 PauseMs = 10000;
    // Not valid before the first message, so the first loss is always shown; static, so the
    // ten-second pause is shared by all callers.
    static QElapsedTimer zuletzt;
    if (zuletzt.isValid() && !zuletzt.hasExpired(PauseMs))
        return;
    zuletzt.start();
    Fehlermeldung(Zeilen({QStringLiteral("Die Verbindung zur Datenbank ist unterbrochen."),
                          QStringLiteral("Der Vorgang wurde nicht ausgeführt; es wurde nichts gespeichert."),
                          QStringLiteral("Bitte versuchen Sie es erneut, sobald die Verbindung wieder besteht.")}));
}

} // namespace

bool LogbuchSchreiben(int FehlerNr, const QString &Description, const QString &Beschreibung,
                      const QString &Funktionsname, const QDateTime &Datum, const QString &Anwender)
{
    if (FehlerNr == Fehlernummer::DateiInBenutzung)
        return false;
    Eintrag e{FehlerNr, Description, Beschreibung, Funktionsname, Datum, Anwender};
    // On the file the open transaction holds the write lock, which a second connection cannot get
    // while it lasts. The entry is queued and reported as stored.
    if (Datenbank::umgebungsMotor() == Datenbank::Motor::Datei) {
        t_zurueckgehalten.append(std::move(e));
        return true;
    }
    return schreiben(e);
}

void LogbuchNachholen() noexcept
{
    // Taken out before writing, so an entry that fails to write is dropped rather than kept for a
    // later call.
    const QList<Eintrag> eintraege = std::exchange(t_zurueckgehalten, {});
    for (const Eintrag &e : eintraege)
        schreiben(e);
}

bool FehlerProtokollieren(const std::exception &fehler, const QString &beschreibung, const QString &funktion)
{
    int nummer = Fehlernummer::AllgemeinerFehler;
    QString text = QString::fromUtf8(fehler.what());
    if (const auto *db = dynamic_cast<const DbFehler *>(&fehler)) {
        nummer = db->nummer();
        text = db->text();
    }
    if (nummer == Fehlernummer::DateiNichtGefunden)
        VerbindungsverlustMelden();
    return LogbuchSchreiben(nummer, text, beschreibung, funktion, QDateTime::currentDateTime(),
                            ModStart::AktuellerAnwender);
}
