#include "IbanKnopf.h"

#include "Iban.h"
#include "Meldungen.h"
#include "Pflichtfelder.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

bool IbanErzeugen(const QList<QWidget *> &pflichtfelder, const QString &land, const QString &blz,
                  const QString &konto, QLineEdit *ibanFeld)
{
    if (PflichtfelderPruefen(pflichtfelder))
        return false;
    const QString erwartetesLand = land.isEmpty() ? QStringLiteral("DE") : land;
    const QString iban = IBANBerechnen(land, blz.trimmed(), konto.trimmed(), 8, 10);
    ibanFeld->setText(iban);
    // Checked in every window: the builder answers bad input with an empty
    // text, and the user must be told to type the IBAN by hand.
    if (iban.left(2) != erwartetesLand) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung,
                         Zeilen({QStringLiteral("IBAN konnte nicht berechnet werden!"),
                                 QStringLiteral("Bitte manuelle Eingabe durchführen!")}));
        ibanFeld->clear();
        return false;
    }
    return true;
}

QString BlzAusListe(const QComboBox *blzListe) { return blzListe->currentText().left(8); }

namespace {

// Warns when the field is left with a text that fails `gueltig`; the text
// last warned about is remembered so Enter and the focus change that follows
// do not warn twice.
void beiLineEdit(QLineEdit *feld, const QString &warnung, bool (*gueltig)(const QString &))
{
    auto zuletzt = std::make_shared<QString>();
    QObject::connect(feld, &QLineEdit::editingFinished, feld, [feld, warnung, gueltig, zuletzt] {
        const QString wert = feld->text().trimmed();
        if (wert.isEmpty() || gueltig(wert) || wert == *zuletzt)
            return;
        *zuletzt = wert;
        Dialoge().zeigen(Meldungen::Symbol::Warnung, warnung);
    });
}

} // namespace

void IbanWarnungAnschliessen(QLineEdit *ibanFeld) { beiLineEdit(ibanFeld, IbanUngueltigText, IbanGueltig); }

void BicWarnungAnschliessen(QLineEdit *bicFeld) { beiLineEdit(bicFeld, BicUngueltigText, BicGueltig); }

void BicWarnungAnschliessen(QComboBox *bicListe)
{
    if (bicListe->lineEdit())
        beiLineEdit(bicListe->lineEdit(), BicUngueltigText, BicGueltig);
}
