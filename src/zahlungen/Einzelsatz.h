#pragma once

#include "Betrag.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Datensatzliste;

// The payment rows (tblDaten) of one collection run as the single-record
// windows frmDTAEinzelsatz and frmSEPAEinzelsatz show and correct them, and
// the rules of their return and dunning fields. The two windows differ only
// in the run's kind.
//
//   Datensatzliste zeilen;
//   Einzelsatz::Oeffnen(zeilen, 17, 0);            // every row of run 17
//   Einzelsatz::Speichern(Zahlungsart::Sepa, zeilen.zahl("DatenID"), aenderung,
//                         zeilen.wert(SpalteSatzversion));
enum class Zahlungsart { Dtaus, Sepa };

namespace Einzelsatz {

// The dunning levels of the level list, in order. A row without a level
// stores KeineStufe.
inline const QStringList Stufen{QStringLiteral("Stufe 1"), QStringLiteral("Stufe 2"), QStringLiteral("Stufe 3")};
inline const QString KeineStufe = QStringLiteral("0");

// Opens the rows of run `lauf` in the order the run wrote them (DatenID);
// with a member number other than 0 only that member's rows of the run.
// Throws DbFehler; the set then stays closed.
void Oeffnen(Datensatzliste &zeilen, qint64 lauf, qint64 mitgliederID);

// What "Bearbeiten" writes into a row.
struct Aenderung
{
    QString blz, konto, bank, verw1, verw2;
    QStringList erw;                  // DTAUS rows: Erw1 ... Erw6 (missing ones are written empty)
    QString sepaZweck, bic, iban;     // SEPA rows
    bool rueckbuchung = false;
    bool mahnung = false;
    Betrag rueckbuchungsBetrag;
    Betrag zusatzBetrag;
    QString stufe = KeineStufe;       // one of Stufen, or KeineStufe
};

// Writes the change into the row with key `datenID`: the columns of the
// run's kind (Erw1 ... Erw6 for DTAUS, SepaZweck, BIC, IBAN for SEPA); the
// other kind's columns, the booking amount and the run's columns stay.
// Throws DbFehler, 3021 when the row is gone.
// `satzversion` is the change stamp read with the row (see Satzstempel.h):
// DbFehler 3197, and nothing changed, when the row was changed since.
void Speichern(Zahlungsart art, qint64 datenID, const Aenderung &aenderung, const QVariant &satzversion);

// A stored amount column (NULL gives 0).
Betrag BetragAusWert(const QVariant &wert);

// The amount a return-amount or extra-costs box holds, in German notation
// ("1.234,5", "12", "9,00"; see Betrag::ausText), rounded to whole cents
// as the box shows it. None when the box is empty, holds no amount or a
// negative one: a bank returns what it collected, never less than nothing.
std::optional<Betrag> BetragAusText(const QString &text);

// Yes when a bank code or account box holds nothing but digits (or nothing
// at all; whether it must be filled is the required-field check's matter).
bool NurZiffern(const QString &text);

// The return amount as the window keeps it: never more than the booking
// amount. `gekappt` says whether it had to be lowered.
Betrag RueckbetragBegrenzen(Betrag rueckbetrag, Betrag buchungsbetrag, bool *gekappt = nullptr);

// An amount as the boxes show it ("#,#0.00"): "1.234,50", "0,00".
QString BetragText(Betrag betrag);

// Which of the return and dunning controls can be used:
//  - the return amount and the extra costs while the return is ticked,
//  - "Mahnung erzeugen" while the return is ticked,
//  - the level list while both are ticked.
// `betraegeGesperrt`: the window shows one member's row for dunning only,
// the booking fields (amounts included) stay locked.
struct Freigaben
{
    bool betraege = false;
    bool mahnung = false;
    bool stufe = false;
};
Freigaben FreigabenBei(bool rueckbuchung, bool mahnung, bool betraegeGesperrt = false);

// The position of a stored level in Stufen; -1 for none ("0", empty or
// unknown).
int StufenIndex(const QString &stufe);
// The level stored for a position of the list; KeineStufe for -1.
QString StufeAusIndex(int index);

} // namespace Einzelsatz
