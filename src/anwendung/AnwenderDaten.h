#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The reads and writes of the log-in, the program lock and the user
// administration: the tables Anwender and AnwenderLogin. No widgets; every
// operation traps its errors, logs them and returns its empty result.

// The name of the user the database is expected to hold; it cannot be deleted.
inline const QString AdministratorName = QStringLiteral("Administrator");

// Checks a log-in. The user's row is found by its name in any letter case and
// the password is checked against the stored hash in any letter case. On
// success AktuellerAnwender becomes `anwender` and AnwenderKennwort
// `kennwort`, both exactly as given, and the answer is yes. An unknown name,
// a wrong password and an engine error all answer no and leave one error-log
// entry "Fehler beim Anmelden" / "AnwenderLogin" naming the user; the tried
// password is never written anywhere.
bool AnwenderPruefen(const QString &anwender, const QString &kennwort);

// All user names in alphabetical order, letter case aside. An empty table counts as an error: it is
// logged ("Anwender konnte nicht ermittelt werden" / "AnwenderLesen", user
// "Kein Anwender") and the list is empty.
QStringList AnwenderLesen();

// Records a log-in of AktuellerAnwender: today and the time as "hh:mm".
// Errors: "Fehler beim Einloggen" / "OrbelAnwenderLogin". Yes when stored.
bool AnwenderLoginSchreiben(const QDateTime &jetzt = QDateTime::currentDateTime());

// Records the log-out time ("hh:mm") in the user's last log-in of today. A
// user without a log-in today (a run that passed midnight) gets none.
// Errors: "Fehler beim Ausloggen" / "OrbelAnwenderLogout". Yes when a log-in
// row received the time.
bool AnwenderLogoutSchreiben(const QString &anwender, const QDateTime &jetzt = QDateTime::currentDateTime());

// Adds the user or, when a user of that name exists (any letter case),
// changes its password and rights. Only the password's hash is stored.
// DatumAnlage or DatumAenderung is today, AenderungsAnwender AktuellerAnwender.
// Yes when stored; errors are logged.
bool AnwenderSpeichern(const QString &anwender, const QString &kennwort, bool administrator,
                       const QDate &heute = QDate::currentDate());

// Sets a new password for the existing user of that name (any letter case)
// and keeps its rights: what a user without administrator rights may change
// of their own row. DatumAenderung is today, AenderungsAnwender
// AktuellerAnwender. Yes when a row was changed; errors are logged.
bool AnwenderKennwortAendern(const QString &anwender, const QString &kennwort,
                             const QDate &heute = QDate::currentDate());

// The stored rights of the user of that name (any letter case): yes for
// "Uneingeschränkt (Administrator)". Nothing when there is no such user, the
// name is empty, or the table could not be read (logged).
std::optional<bool> AnwenderAdminRechte(const QString &anwender);

// Deletes the user of that name (any letter case). The Administrator is
// never deleted: the answer is then no and nothing changes. Yes when the
// statement ran (also when there was no such user); errors are logged.
bool AnwenderLoeschen(const QString &anwender);

// Yes when both names denote the same user (letter case does not count).
bool GleicherAnwender(const QString &a, const QString &b);
