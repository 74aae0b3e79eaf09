#pragma once

#include "Betrag.h"
#include "Datensatzliste.h"
#include "Einzelsatz.h"
#include "Fensteraufruf.h"

#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The single-record window over the payment rows of one run, as
// frmDTAEinzelsatz (DTAUS runs) and frmSEPAEinzelsatz (SEPA runs): the row's
// booking fields txtDTA(0..), the return "Rückbelastung durchgeführt"
// (chkRueckbuchungJN) with the returned amount txtDTA(9) and the extra costs
// txtDTA(10), "Mahnung erzeugen" (chkMahnungJN) and the level list cmbStufe;
// the function list "Bitte wählen ...", "Bearbeiten", "Zeige Pflichtfelder"
// with "&Ausführen", and the record buttons cmdNav(0..3).
//
//  - Ticking the return puts the booking amount into the returned amount and
//    0,00 into the extra costs; clearing it puts 0,00 into both and clears
//    "Mahnung erzeugen". Clearing "Mahnung erzeugen" empties the level.
//    Which controls can be used: Einzelsatz::FreigabenBei.
//  - Leaving the bank code or the account with other than digits, or an
//    amount box with no amount (an empty one included): "Nur numerische
//    Daten sind zugelassen!", the box emptied and focused again. A returned
//    amount above the booking amount is lowered to it, with "Der
//    Rückbuchungsbetrag kann nicht höher als der Buchungsbetrag sein!".
//  - A member number typed into txtDTA(1) and Enter go to that member's
//    first row of the run; leaving the box otherwise shows the row's own
//    number again, so the box never names another member than the row.
//  - "Bearbeiten" saves the row shown (see AngezeigterDatensatz) after the
//    required-field check over those of bank code, account, bank and the two
//    purpose lines the user can fill: "Daten erfolgreich geändert!". A failed
//    save is logged and shows no success.
class Einzelsatzfenster : public QWidget
{
    Q_OBJECT

public:
    Zahlungsart art() const { return m_art; }

protected:
    explicit Einzelsatzfenster(Zahlungsart art, QWidget *eltern = nullptr);

    // The entry operation of both windows: the one instance (made by
    // `erzeugen` when none is open) reopens its rows for run `lauf`, all of
    // them with the record buttons, or those of member `mitgliederID` (not 0)
    // with the booking fields locked and no record buttons; then it is shown
    // inside `hauptbereich` (a window of its own when null).
    template <typename F, typename Erzeugen>
    static F *aufrufen(QPointer<F> &fenster, const QString &modus, qint64 lauf, qint64 mitgliederID,
                       QMdiArea *hauptbereich, Erzeugen erzeugen)
    {
        if (!fenster) {
            fenster = erzeugen();
            fenster->einbetten(hauptbereich);
        }
        fenster->oeffnen(modus, lauf, mitgliederID);
        FensterNachVorn(fenster, hauptbereich);
        return fenster;
    }

    void closeEvent(QCloseEvent *ereignis) override;

private:
    void einbetten(QMdiArea *hauptbereich);
    void oeffnen(const QString &modus, qint64 lauf, qint64 mitgliederID);
    QString name() const;

    QString feldText(int i) const;
    void feldSetzen(int i, const QString &text);
    QWidget *feld(int i) const;
    QList<QWidget *> pflichtfelder() const;

    void datensatzZeigen();
    void felderLeeren();
    void freigabenSetzen();
    void rueckbuchungGeklickt(bool an);
    void mahnungGeklickt(bool an);
    bool ziffernPruefen(QLineEdit *box);
    bool betragPruefen(QLineEdit *box);
    void zurueckweisen(QLineEdit *box);
    void mitgliedSuchen();
    void mitgliedVerlassen();
    void ausfuehren();
    void speichern();

    const Zahlungsart m_art;
    QList<QLineEdit *> m_txt;              // by index; txtDTA(11) of the SEPA window is m_txtBegleittext
    QPlainTextEdit *m_txtBegleittext = nullptr;
    QCheckBox *m_chkRueckbuchungJN = nullptr;
    QCheckBox *m_chkMahnungJN = nullptr;
    QComboBox *m_cmbStufe = nullptr;
    QComboBox *m_cmbFunktion = nullptr;
    QPushButton *m_cmdAusfuehren = nullptr;
    Datensatzliste m_datensaetze;
    Betrag m_buchungsbetrag;
    bool m_gesperrt = false;   // one member's row: booking fields locked
    bool m_meldet = false;     // a box's message is up; its focus loss is not the user's
};
