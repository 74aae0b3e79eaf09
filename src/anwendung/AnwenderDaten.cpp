/*
 * Reads and writes the users table Anwender and the log-in table AnwenderLogin; each function
 * opens its own connection and runs parameterised statements through Abfrage. The database
 * functions other than AnwenderPruefen hand their work to Protokolliert together with a fallback
 * result, an error text and a source name, while AnwenderPruefen catches and logs its errors
 * itself. AnwenderPruefen is the only function here that sets ModStart::AktuellerAnwender, and
 * AnwenderLoginSchreiben, AnwenderSpeichern and AnwenderKennwortAendern write that value, so a
 * successful log-in has to come first. Passwords reach the database only as Kennwort::Hash values.
 */
#include "AnwenderDaten.h"

#include "Abfrage.h"
#include "Kennwort.h"
#include "Logbuch.h"
#include "ModStart.h"
#include "Textvergleich.h"
#include "Transaktion.h"

#include <sodium.h>

namespace {

// 24-hour time with leading zeros, e.g. 09:05 or 14:30; seconds are dropped.
QString uhrzeit(const QDateTime &zeit)
{
    return zeit.time().toString(QStringLiteral("HH:mm"));
}

// A hash of a random text: an unknown user name is checked against it, so a
// wrong name takes as long to refuse as a wrong password.
const QString &blindHash()
{
    // Built on the first call only, so every later refused name is checked against the same hash.
    static const QString hash = [] {
        unsigned char zufall[16];
        // sodium_init answers 0 or 1 once libsodium is ready.
        if (sodium_init() >= 0)
            randombytes_buf(zufall, sizeof zufall);
        // The 16 bytes become 32 hex characters, which are hashed like a typed password.
        return Kennwort::Hash(QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(zufall), sizeof zufall).toHex()));
    }();
    return hash;
}

void anmeldefehlerProtokollieren(int nummer, const QString &text, const QString &anwender)
{
    LogbuchSchreiben(nummer, text, QStringLiteral("Fehler beim Anmelden"), QStringLiteral("AnwenderLogin"),
                     QDateTime::currentDateTime(), anwender);
}

} // namespace

// A result of 0 from Textvergleich::vergleichen counts as the same name.
bool GleicherAnwender(const QString &a, const QString &b)
{
    return Textvergleich::vergleichen(a, b) == 0;
}

bool AnwenderPruefen(const QString &anwender, const QString &kennwort)
{
    // Kept apart from the hash, so a found user and an unknown one can go through the same
    // password check.
    bool gefunden = false;
    QString hash;
    try {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT Passwort FROM Anwender WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral("prmAnwender"), anwender);
        if (a.naechste()) {
            gefunden = true;
            hash = a.text(QStringLiteral("Passwort"));
        }
    } catch (const DbFehler &fehler) {
        anmeldefehlerProtokollieren(fehler.nummer(), fehler.text(), anwender);
        return false;
    } catch (const std::exception &fehler) {
        anmeldefehlerProtokollieren(Fehlernummer::AllgemeinerFehler, QString::fromUtf8(fehler.what()), anwender);
        return false;
    }

    // Pruefen stands before gefunden so the hash check always runs: with gefunden first, && would
    // skip it and an unknown name would be refused faster. An unknown name is checked against
    // blindHash() and then refused.
    const bool passt = Kennwort::Pruefen(gefunden ? hash : blindHash(), kennwort) && gefunden;
    if (!passt) {
        // Wrong name and wrong password are logged alike, with number 0 and no text.
        anmeldefehlerProtokollieren(0, QString(), anwender);
        return false;
    }
    // Set only after success; the writers below take AktuellerAnwender as the acting user.
    ModStart::AktuellerAnwender = anwender;
    ModStart::AnwenderKennwort.setzen(kennwort);
    return true;
}

QStringList AnwenderLesen()
{
    return Protokolliert(QStringList(), QStringLiteral("Anwender konnte nicht ermittelt werden"),
                         QStringLiteral("AnwenderLesen"), [] {
        QStringList namen;
        {
            Datenbank db = DatenbankOeffnen();
            Abfrage a(db, QStringLiteral("SELECT Anwender FROM Anwender ORDER BY Anwender"));
            while (a.naechste())
                namen << a.text(QStringLiteral("Anwender"));
        }
        // An empty table is logged but not thrown, so the work still returns the empty list.
        if (namen.isEmpty()) {
            LogbuchSchreiben(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."),
                             QStringLiteral("Anwender konnte nicht ermittelt werden"),
                             QStringLiteral("AnwenderLesen"), QDateTime::currentDateTime(),
                             QStringLiteral("Kein Anwender"));
        }
        return namen;
    });
}

bool AnwenderLoginSchreiben(const QDateTime &jetzt)
{
    // The name comes from ModStart::AktuellerAnwender, not a parameter, so AnwenderPruefen must
    // have succeeded first.
    return Protokolliert(false, QStringLiteral("Fehler beim Einloggen"), QStringLiteral("OrbelAnwenderLogin"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("INSERT INTO AnwenderLogin (Anwender, Datum, UhrzeitEingeloggt) "
                                     "VALUES (:prmAnwender, :prmDatum, :prmUhrzeit)"));
        a.binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender)
            .binde(QStringLiteral("prmDatum"), jetzt.date())
            .binde(QStringLiteral("prmUhrzeit"), uhrzeit(jetzt));
        // Yes only when ausfuehren reports exactly one row.
        return a.ausfuehren() == 1;
    });
}

bool AnwenderLogoutSchreiben(const QString &anwender, const QDateTime &jetzt)
{
    return Protokolliert(false, QStringLiteral("Fehler beim Ausloggen"), QStringLiteral("OrbelAnwenderLogout"), [&] {
        Datenbank db = DatenbankOeffnen();
        // The subquery picks the user's highest AnwenderLoginID on that date. Logged in at 23:50
        // and out at 00:10, the date no longer matches, max() is NULL, no row changes and the
        // answer is no.
        Abfrage a(db, QStringLiteral(
            "UPDATE AnwenderLogin SET Uhrzeitausgeloggt = :prmUhrzeit "
            "WHERE AnwenderLoginID = (SELECT max(AnwenderLoginID) FROM AnwenderLogin "
            "                         WHERE Anwender = :prmAnwender AND Datum = :prmDatum)"));
        a.binde(QStringLiteral("prmUhrzeit"), uhrzeit(jetzt))
            .binde(QStringLiteral("prmAnwender"), anwender)
            .binde(QStringLiteral("prmDatum"), jetzt.date());
        return a.ausfuehren() == 1;
    });
}

bool AnwenderSpeichern(const QString &anwender, const QString &kennwort, bool administrator, const QDate &heute)
{
    return Protokolliert(false, QStringLiteral("Fehler beim Speichern des Anwenders"),
                         QStringLiteral("AnwenderSpeichern"), [&] {
        // Hashed before the connection opens; an empty hash becomes a DbFehler, so nothing is
        // written.
        const QString hash = Kennwort::Hash(kennwort);
        if (hash.isEmpty())
            throw DbFehler(Fehlernummer::AllgemeinerFehler,
                           QStringLiteral("Das Kennwort konnte nicht verschlüsselt werden."));

        Datenbank db = DatenbankOeffnen();
        // The existence check and the write share one Transaktion, committed only after the write
        // ran.
        Transaktion t(db);
        bool vorhanden = false;
        {
            Abfrage a(db, QStringLiteral("SELECT 1 FROM Anwender WHERE Anwender = :prmAnwender"));
            a.binde(QStringLiteral("prmAnwender"), anwender);
            vorhanden = a.naechste();
        }
        // UPDATE leaves DatumAnlage as it was and sets DatumAenderung; INSERT sets DatumAnlage.
        // Both statements bind the same five names.
        const QString sql = vorhanden
            ? QStringLiteral("UPDATE Anwender SET DatumAenderung = :prmHeute, Passwort = :prmPasswort, "
                             "AdminRechte = :prmAdmin, AenderungsAnwender = :prmAenderer "
                             "WHERE Anwender = :prmAnwender")
            : QStringLiteral("INSERT INTO Anwender (Anwender, DatumAnlage, Passwort, AdminRechte, AenderungsAnwender) "
                             "VALUES (:prmAnwender, :prmHeute, :prmPasswort, :prmAdmin, :prmAenderer)");
        Abfrage schreiben(db, sql);
        schreiben.binde(QStringLiteral("prmAnwender"), anwender)
            .binde(QStringLiteral("prmHeute"), heute)
            .binde(QStringLiteral("prmPasswort"), hash)
            .binde(QStringLiteral("prmAdmin"), administrator)
            .binde(QStringLiteral("prmAenderer"), ModStart::AktuellerAnwender);
        // The row count is not used: once commit is reached the answer is yes.
        schreiben.ausfuehren();
        t.commit();
        return true;
    });
}

bool AnwenderKennwortAendern(const QString &anwender, const QString &kennwort, const QDate &heute)
{
    return Protokolliert(false, QStringLiteral("Fehler beim Speichern des Anwenders"),
                         QStringLiteral("AnwenderKennwortAendern"), [&] {
        const QString hash = Kennwort::Hash(kennwort);
        if (hash.isEmpty())
            throw DbFehler(Fehlernummer::AllgemeinerFehler,
                           QStringLiteral("Das Kennwort konnte nicht verschlüsselt werden."));
        Datenbank db = DatenbankOeffnen();
        // AdminRechte is left out, so the user's rights stay as they were.
        Abfrage a(db, QStringLiteral("UPDATE Anwender SET DatumAenderung = :prmHeute, Passwort = :prmPasswort, "
                                     "AenderungsAnwender = :prmAenderer WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral("prmAnwender"), anwender)
            .binde(QStringLiteral("prmHeute"), heute)
            .binde(QStringLiteral("prmPasswort"), hash)
            .binde(QStringLiteral("prmAenderer"), ModStart::AktuellerAnwender);
        return a.ausfuehren() == 1;
    });
}

std::optional<bool> AnwenderAdminRechte(const QString &anwender)
{
    if (anwender.trimmed().isEmpty())
        return std::nullopt;
    return Protokolliert(std::optional<bool>(), QStringLiteral("Fehler beim Lesen der Anwenderrechte"),
                         QStringLiteral("AnwenderAdminRechte"), [&]() -> std::optional<bool> {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("SELECT AdminRechte FROM Anwender WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral("prmAnwender"), anwender);
        if (!a.naechste())
            return std::nullopt;
        return a.janein(QStringLiteral("AdminRechte"));
    });
}

bool AnwenderLoeschen(const QString &anwender)
{
    // Checked before any database access, with the same name comparison as elsewhere, so the
    // Administrator row is never deleted through this function.
    if (GleicherAnwender(anwender, AdministratorName))
        return false;
    return Protokolliert(false, QStringLiteral("Fehler beim Löschen des Anwenders"),
                         QStringLiteral("AnwenderLoeschen"), [&] {
        Datenbank db = DatenbankOeffnen();
        Abfrage a(db, QStringLiteral("DELETE FROM Anwender WHERE Anwender = :prmAnwender"));
        a.binde(QStringLiteral("prmAnwender"), anwender);
        // The number of deleted rows is not checked: an unknown name also answers yes.
        a.ausfuehren();
        return true;
    });
}
