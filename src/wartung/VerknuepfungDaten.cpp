/*
 * Checks a PostgreSQL server for the shared data set and creates or removes the workstation's link
 * to it, keeping the keychain in step with the stored link. ServerPruefen turns every outcome,
 * including thrown errors, into a Serverbefund. DatenTabellenVerknuepfen acts on that finding
 * before it touches the link file, and only after saving the link does it pass the password to the
 * store. A file in use gets its own message in both linking and unlinking, while other errors are
 * logged. The administrator checks read users and rights from the data set or from the local file.
 */
#include "VerknuepfungDaten.h"

#include "Abfrage.h"
#include "AnwenderDaten.h"
#include "Datenbank.h"
#include "Kennwort.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "ServerKennwortSpeicher.h"
#include "Verknuepfung.h"

namespace {

QString wo(const Serverdaten &server)
{
    // For example, host db1, port 5432 and database verein give db1:5432/verein, used only in the
    // texts about a missing data set.
    return QStringLiteral("%1:%2/%3").arg(server.host).arg(server.port).arg(server.datenbank);
}

Serverbefund befundAusFehler(const DbFehler &e)
{
    Serverbefund b;
    b.fehlernummer = e.nummer();
    b.grund = e.text();
    // Only two engine numbers get an Art of their own. Every other number, including the one for a
    // file in use, becomes Fehler.
    switch (e.nummer()) {
    case Fehlernummer::DateiNichtGefunden:
        b.art = Serverbefund::Art::NichtErreichbar;
        break;
    case Fehlernummer::UngueltigesKennwort:
        b.art = Serverbefund::Art::Abgewiesen;
        break;
    default:
        b.art = Serverbefund::Art::Fehler;
        break;
    }
    return b;
}

} // namespace

Serverbefund ServerPruefen(const Serverdaten &server) noexcept
{
    try {
        Datenbank db(server);
        qint64 anwender = 0;
        try {
            // Users with blank names do not count, so a table holding only such rows is treated as
            // empty.
            Abfrage a(db, QStringLiteral("SELECT count(*) AS Anzahl FROM Anwender WHERE trim(Anwender) <> ''"));
            if (a.naechste())
                anwender = a.zahl(QStringLiteral("Anzahl"));
        } catch (const DbFehler &e) {
            // Only a missing table is a finding of its own; any other error goes on to the outer
            // handlers.
            if (e.nummer() != Fehlernummer::TabelleUnbekannt)
                throw;
            // fehlernummer stays 0 because a missing data set is not an engine error.
            return {Serverbefund::Art::KeinDatenbestand, 0, 0,
                    QStringLiteral("Die Datenbank %1 enthält keine Tabelle Anwender.").arg(wo(server))};
        }
        if (anwender == 0)
            return {Serverbefund::Art::KeinDatenbestand, 0, 0,
                    QStringLiteral("Die Datenbank %1 enthält keinen Anwender.").arg(wo(server))};
        // For example, 12 users found give Datenbestand with anwender 12 and no reason text.
        return {Serverbefund::Art::Datenbestand, anwender, 0, {}};
    } catch (const DbFehler &e) {
        return befundAusFehler(e);
    } catch (const std::exception &e) {
        // noexcept requires catching everything; exceptions that are not database errors carry the
        // general error number.
        return {Serverbefund::Art::Fehler, 0, Fehlernummer::AllgemeinerFehler, QString::fromUtf8(e.what())};
    } catch (...) {
        return {Serverbefund::Art::Fehler, 0, Fehlernummer::AllgemeinerFehler, QStringLiteral("Unbekannter Fehler")};
    }
}

QString NichtGefundenText(const QString &grund)
{
    // The server's own words may run over several lines; here they are one.
    return Zeilen({QStringLiteral("Auf dem angegebenen Server befindet sich nicht die Serverdatenbank."),
                   grund.simplified()});
}

QString AbgewiesenText()
{
    return Zeilen({QStringLiteral("Der Server hat die Anmeldung abgelehnt."),
                   QStringLiteral("Bitte überprüfen Sie Benutzer und Kennwort.")});
}

QString InBenutzungText()
{
    return Zeilen({QStringLiteral("Die Datenbank ist von einem anderen in Benutzung und kann nicht geöffnet werden!"),
                   QStringLiteral("Bitte schließen Sie die Anwendung und versuchen Sie es erneut!")});
}

bool DatenTabellenVerknuepfen(const Serverdaten &server)
{
    const QString beschreibung = QStringLiteral("Fehler Bericht Verknüpfen der Daten");
    const QString funktion = QStringLiteral("DatenTabellenVerknuepfen;");
    Sanduhr sanduhr;
    try {
        // ServerPruefen never throws, so every outcome arrives here as a finding.
        const Serverbefund befund = ServerPruefen(server);
        switch (befund.art) {
        case Serverbefund::Art::Datenbestand:
            break;
        case Serverbefund::Art::KeinDatenbestand:
        case Serverbefund::Art::NichtErreichbar:
            Fehlermeldung(NichtGefundenText(befund.grund));
            return false;
        case Serverbefund::Art::Abgewiesen:
            Fehlermeldung(AbgewiesenText());
            return false;
        case Serverbefund::Art::Fehler:
            // Rethrown as DbFehler so it reaches the handlers below, which treat a file in use
            // separately and log everything else.
            throw DbFehler(befund.fehlernummer, befund.grund);
        }

        const QString datei = DatenbankDatei();
        // The former link is read before it is overwritten, so its keychain entry can still be
        // dropped afterwards.
        const std::optional<Serverdaten> bisher = Verknuepfung::Lesen(datei);
        Verknuepfung::Speichern(datei, server);
        // The link is stored; only now does the password go to the keychain,
        // and a password of a former link is not kept beside it.
        if (bisher && bisher->schluesselbundEintrag() != server.schluesselbundEintrag())
            ServerKennwoerter().vergessen(*bisher);
        // An empty password removes any kept one instead of storing an empty entry.
        if (server.kennwort.isEmpty())
            ServerKennwoerter().vergessen(server);
        else
            ServerKennwoerter().merken(server);
        return true;
    } catch (const DbFehler &e) {
        if (e.nummer() == Fehlernummer::DateiInBenutzung) {
            Fehlermeldung(InBenutzungText());
            return false;
        }
        FehlerProtokollieren(e, beschreibung, funktion);
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, beschreibung, funktion);
    }
    // Reached only after an error has been logged.
    return false;
}

bool VerknuepfungAufheben()
{
    Sanduhr sanduhr;
    try {
        const QString datei = DatenbankDatei();
        const std::optional<Serverdaten> bisher = Verknuepfung::Lesen(datei);
        // The link is read before it is removed so its password can be forgotten. The keychain is
        // touched only after the removal succeeded.
        Verknuepfung::Aufheben(datei);
        if (bisher)
            ServerKennwoerter().vergessen(*bisher);
        return true;
    } catch (const DbFehler &e) {
        if (e.nummer() == Fehlernummer::DateiInBenutzung) {
            Fehlermeldung(InBenutzungText());
            return false;
        }
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Aufheben der Verknüpfung"),
                             QStringLiteral("VerknuepfungAufheben"));
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Aufheben der Verknüpfung"),
                             QStringLiteral("VerknuepfungAufheben"));
    }
    return false;
}

std::optional<Serverdaten> GespeicherteVerknuepfung()
{
    return Verknuepfung::Lesen(DatenbankDatei());
}

bool AngemeldeterIstAdministrator()
{
    // When no answer comes back (nullopt), the result is no.
    return AnwenderAdminRechte(ModStart::AktuellerAnwender).value_or(false);
}

bool AdministratorPruefen(const QString &anwender, const QString &kennwort)
{
    // A blank name is refused before any database access.
    if (anwender.trimmed().isEmpty())
        return false;
    QString hash;
    // hash is filled inside the lambda and read after it, so it is declared outside.
    const bool admin = Protokolliert(false, QStringLiteral("Fehler beim Prüfen der Administratorrechte"),
                                     QStringLiteral("AdministratorPruefen"), [&] {
        Datenbank db = LokaleDatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Passwort, AdminRechte FROM Anwender WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral("prmAnwender"), anwender);
        // A name with no row answers no without any password check.
        if (!a.naechste())
            return false;
        hash = a.text(QStringLiteral("Passwort"));
        return a.janein(QStringLiteral("AdminRechte"));
    });
    // Because of the short-circuit, a user who is not found or has no admin rights never reaches
    // Kennwort::Pruefen.
    return admin && Kennwort::Pruefen(hash, kennwort);
}
