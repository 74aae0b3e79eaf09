#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class Datensatzliste;

// Reads and writes of the staff window. A staff member belongs to one
// organisation; the window browses that organisation's staff through the
// stored query qryprmPersonalstammExternAnzeigen and writes through the
// table PersonalstammExtern. Every write opens its own connection; failures
// are DbFehler for the window to handle (3201 when the postal code is not in
// table PLZ, 3021 when the row to change or delete is gone).
namespace PersonalDaten {

// The values of one staff member as the window's fields hold them.
struct Personal
{
    int firmenId = 0;
    QVariant anredeId;     // null when no salutation is chosen
    QString name;
    QString vorname;
    QString strasse;
    QString region;
    QString land;
    QString plz;
    QString ort;
    QString telefon;
    QString telefax;
    QString mobil;
    QString email;
    QString internet;
    QString blz;           // the bank-code box's text; its first 8 characters are stored
    QString bankname;      // "" is stored as "0"
    QString bic;
    QString konto;
    QString iban;
    bool provJN = false;
    double provSatz = 0;
    bool sperreJN = false;
    QDate datumSperre;     // invalid: none
    QString bemerkungen;
};

// The staff of the organisation, as the browse query orders them.
void Oeffnen(Datensatzliste &datensaetze, int firmenId);

// Draws the next number of the range "PersonalstammExtern", adds the row
// with the audit columns of a new row and returns the number.
int Erstellen(const Personal &p);

// Writes every column and the audit columns of a change into the row of
// that organisation and number.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(int personalId, const Personal &p, const QVariant &satzversion);

// Deletes the row of that organisation and number. Members that refer to
// the person keep their reference.
void Loeschen(int firmenId, int personalId);

// The commission rate as typed: "" is 0; a decimal comma or point; nothing
// else (no letters, no thousands separators). No value for other text.
std::optional<double> ProvSatzLesen(const QString &text);
// The rate as the window shows it ("7,5", "10", "0").
QString ProvSatzText(double satz);

// What is stored for the bank code: the first 8 characters of the box,
// trimmed; null when that is empty.
QVariant BlzWert(const QString &blzText);
// What is stored and shown for the bank name: "0" stands for none.
QString BanknameWert(const QString &bankname);

} // namespace PersonalDaten
