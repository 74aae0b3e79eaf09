#pragma once

#include "Datensatzliste.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class SchluesselListe;
struct FirmenBankkonto;

// "Bankkonten": the creditor accounts of one organisation, opened from the
// organisation window's button "Konten".
//
// Controls: txt(0) "Vereins-ID" (read-only), chkStandard "Standardkonto",
// txt(1) "Bankleitzahl" (the bank-code directory; choosing a code fills the
// BIC), txt(2) "BIC", txt(3) "Konto", txt(4) "Kontoinhaber", txt(5) "IBAN"
// with cmdIBAN "Erzeuge"; cmbFunktion with "Hinzufügen", "Bitte wählen ...",
// "Bearbeiten", "Löschen", cmdAusfuehren and the record buttons cmdNav(0..3)
// walking through the organisation's accounts.
class frmFirmenstammBanken : public QWidget
{
    Q_OBJECT

public:
    // Opens the window for the organisation `firmenId` inside `hauptbereich`
    // (a window of its own when null), or turns the open one to that
    // organisation; shows its first account or an empty form.
    static frmFirmenstammBanken *Aufruf(QMdiArea *hauptbereich, int firmenId);
    static frmFirmenstammBanken *offenesFenster();

    int firmenId() const { return m_firmenId; }

signals:
    // An account of the organisation was added, changed or deleted.
    void kontenGeaendert(int firmenId);

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmFirmenstammBanken(QWidget *eltern = nullptr);
    void oeffnen(int firmenId);
    void kontoZeigen();
    void blzWaehlen(const QString &blz, const QString &bic);
    void blzGewaehlt(int index);
    void blzGetippt();
    void felderLeeren();
    void funktionGewaehlt(int index);
    void ausfuehren();
    FirmenBankkonto eingabe() const;
    bool pflichtfelderFehlen();
    void hinzufuegen();
    void bearbeiten();
    void loeschen();
    void neuLesen(int firmenBankId);
    // An account gone meanwhile (3021) asks the user to maintain the data;
    // any other failure is logged.
    void speicherfehler(const std::exception &fehler);

    int m_firmenId = 0;
    QLineEdit *m_txt[6] = {};   // txt(0) and txt(2) … txt(5); txt(1) is the bank-code list
    SchluesselListe *m_cmbBlz;
    QCheckBox *m_chkStandard;
    QPushButton *m_cmdIBAN;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
