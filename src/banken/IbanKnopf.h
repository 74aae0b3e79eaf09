#pragma once

#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// The IBAN button of the member, staff and bank-account windows, and the
// warnings on leaving an IBAN or BIC field. Shared so that every window
// builds and checks IBANs the same way.

// The click of an IBAN button: the required-field check over `pflichtfelder`
// (nothing else happens when one is empty), then the German IBAN from
// `land` (as typed; empty means "DE"), bank code and account into `ibanFeld`.
// When the result does not begin with the country code (bad input), the
// warning "IBAN konnte nicht berechnet werden!" / "Bitte manuelle Eingabe
// durchführen!" is shown and the field is emptied. Yes when an IBAN was set.
bool IbanErzeugen(const QList<QWidget *> &pflichtfelder, const QString &land, const QString &blz,
                  const QString &konto, QLineEdit *ibanFeld);

// The bank code of a bank-code list (BLZAnzeigen): the first 8 characters
// of its text.
QString BlzAusListe(const QComboBox *blzListe);

// Leaving the field (or Enter) with a text that is not a valid IBAN, or not
// a well-formed BIC, shows a warning. It never blocks: the text stays and
// the user may go on. The same text is not warned about twice in a row.
void IbanWarnungAnschliessen(QLineEdit *ibanFeld);
void BicWarnungAnschliessen(QLineEdit *bicFeld);
// For a BIC shown in an editable drop-down list.
void BicWarnungAnschliessen(QComboBox *bicListe);

// The texts of the warnings (for tests and the windows' help).
inline const QString IbanUngueltigText = QStringLiteral(
    "Die eingegebene IBAN ist nicht gültig (Länge oder Prüfziffer stimmen nicht).\n"
    "Bitte prüfen Sie die Eingabe.");
inline const QString BicUngueltigText = QStringLiteral(
    "Der eingegebene BIC ist nicht gültig (8 oder 11 Zeichen: Bank, Land, Ort, Filiale).\n"
    "Bitte prüfen Sie die Eingabe.");
