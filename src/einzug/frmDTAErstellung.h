#pragma once

#include "tswDTAOpt.h"

#include <QDate>
#include <QDialog>

class DatumBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "DTA Dateierstellung": the options of a DTAUS file, asked for before the
// file is written, for a new run and for a re-created one.
//
// Controls: cboLfw (target folder, editable), txtErstellung (file date),
// txtAuftragsdatum (the bank's order date), cboDTAType (processing kind),
// txt(0) … txt(3) (sender's account holder, bank, bank code, account; read
// only), chkTemp ("Temporär erzeugen"), lblTxt, cmdCreateDTA.
class frmDTAErstellung : public QDialog
{
    Q_OBJECT

public:
    // Shows the dialog modally with the sender's account (trimmed, read
    // only) and returns once it has closed. `bestaetigt` is yes when the user
    // confirmed with "DTA Datei erstellen"; `temporaer` then tells whether
    // "Temporär erzeugen" was ticked. The options are filled only when
    // confirmed; otherwise the caller shows "DTA Erstellung abgebrochen"
    // (DtaOptionen::Abgebrochen).
    static tswDTAOpt GetDTAInfos(bool &bestaetigt, const QString &kontoinhaber, const QString &bankname,
                                 const QString &blz, const QString &konto, bool &temporaer,
                                 QWidget *eltern = nullptr);

    // The dialog as it loads: file date `heute`, order date three days later,
    // the first processing kind chosen.
    explicit frmDTAErstellung(QWidget *eltern = nullptr, const QDate &heute = QDate::currentDate());

    // Puts the sender's account, trimmed, into txt(0) … txt(3) and locks them.
    void absenderSetzen(const QString &kontoinhaber, const QString &bankname, const QString &blz,
                        const QString &konto);

    bool bestaetigt() const { return m_bestaetigt; }
    const tswDTAOpt &optionen() const { return m_optionen; }

private:
    void verarbeitungsartGewaehlt();
    void erstellungsdatumVerlassen();
    void DtaDateiErstellen();

    QDate m_heute;
    QComboBox *m_cboLfw;
    DatumBox *m_txtErstellung;
    DatumBox *m_txtAuftragsdatum;
    QComboBox *m_cboDTAType;
    QLineEdit *m_txt[4];
    QCheckBox *m_chkTemp;
    QLabel *m_lblTxt;
    QPushButton *m_cmdCreateDTA;
    tswDTAOpt m_optionen;
    bool m_bestaetigt = false;
    bool m_meldet = false;   // a message of the date check is open
};
