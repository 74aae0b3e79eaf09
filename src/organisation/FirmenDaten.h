#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Datensatzliste;

// Reads and writes of the organisation window (table FirmenstammExtern) and
// the account list it shows. No widgets. Failures are DbFehler for the
// window to handle.

// One organisation as the window writes it.
struct Firma
{
    int anredeId = 0;     // 0: no salutation chosen (stored as NULL)
    int branchenId = 0;   // 0: no industry chosen (stored as NULL)
    QString name, strasse, region, plz, ort, land, postfach, telefon, telefax, email, internet;
    QString steuerNr, ustNr;   // NULL when empty
    QString sepaId;
    double provJahr = 0;
    double provVorjahr = 0;
    bool sperre = false;
    QDate datumSperre;         // NULL when invalid
    QString bemerkungen;
    QString logo;              // path of the picture; NULL when empty
};

// An account of the organisation's list on the tab "Bankinformationen".
struct FirmenKonto
{
    QString blz, bankname, bic, iban, konto, kontoinhaber;
};

namespace FirmenDaten {

// The organisations in browse order (stored query qryFirmenstammExtern).
void Oeffnen(Datensatzliste &datensaetze);

// Draws the next number of the range "FirmenstammIntern", adds the row with
// the audit columns of a new row and returns the number.
int Erstellen(const Firma &firma);

// Writes every column and the audit columns of a change. DbFehler 3021 when
// there is no organisation with that number.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Aendern(int firmenId, const Firma &firma, const QVariant &satzversion);

// The accounts of FirmenstammBanken owned by the organisation, oldest first.
QList<FirmenKonto> Konten(int firmenId);

// A commission rate as typed, with a decimal comma or point; an empty text
// is 0. nullopt when the text is no number.
std::optional<double> ProvisionssatzLesen(const QString &text);

// The rate as the boxes show it: two decimals with a decimal comma ("4,50").
QString ProvisionssatzText(double satz);

} // namespace FirmenDaten
