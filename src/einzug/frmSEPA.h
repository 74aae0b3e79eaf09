#pragma once

#include "Einzugskandidaten.h"
#include "Einzugslauf.h"
#include "SepaDokument.h"

#include <QDate>
#include <QDialog>
#include <QList>

class DatumBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SchluesselListe;

// "SEPA-Datei erstellen": the SEPA run of the member accounts window, and the
// document of an archived run written again.
//
// Controls: txtLW (target folder), txtSepa(0) … txtSepa(7) (initiating
// party, account holder, IBAN, BIC, collector reference, execution date,
// creditor identifier, bank name; all but (4) and (5) read only), optDTA(0)
// "SEPA Lastschrift" and optDTA(1) "SEPA Überweisung", chkTemp ("Testlauf
// durchführen"), cmbLcCode (kind of direct debit), cmbSeqType (sequence
// type), cmdCreateDTA ("SEPA Datei erstellen").
class frmSEPA : public QDialog
{
    Q_OBJECT

public:
    // The window's values: the choice of the member accounts window, the own
    // account, and the run number (0 for a new run, otherwise the archived
    // run to write again).
    struct Aufrufdaten
    {
        int firmenId = 0;
        bool abbuchung = false;
        QString jahr;        // as chosen: a year or "Alle Anzeigen"
        QString monat;       // "1" … "12" or "*"
        QString firmenname, kontoinhaber, iban, bic, glaeubigerId;
        int einzugsId = 0;
        QString bankname;
        qint32 lauf = 0;
    };

    // Shows the window modally with the values in the order of the member
    // accounts window's call; `markiert` are the members a new run collects.
    // Yes when the run or the re-creation succeeded (the window closed
    // itself), no when the user closed it otherwise.
    static bool Aufruf(int firmenId, bool abbuchung, const QString &jahr, const QString &monat,
                       const QString &firmenname, const QString &kontoinhaber, const QString &iban,
                       const QString &bic, const QString &glaeubigerId, int einzugsId, const QString &bankname,
                       qint32 lauf, const QList<Kandidat> &markiert = {}, QWidget *eltern = nullptr);

    // The window as it loads: both lists filled with their first entries
    // chosen, "SEPA Lastschrift" chosen, the execution date that of the
    // first kind of direct debit (CORE) for a file made `heute`.
    explicit frmSEPA(QWidget *eltern = nullptr, const QDate &heute = QDate::currentDate());

    // What Aufruf does before showing the window: keeps the values, fills
    // the read-only fields (trimmed), presets the collector reference
    // "ID-0001" and the execution date of the chosen kind of direct debit,
    // for a new run and a run written again alike.
    //
    // "SEPA Datei erstellen" refuses an execution date before the next
    // TARGET2 business day, asks before a document replaces one of its name
    // in the folder, and tells a re-creation that failed; a run that is
    // booked but whose document did not get its name closes the window with
    // the message where the document lies.
    void setzen(const Aufrufdaten &daten, const QList<Kandidat> &markiert = {});

    bool erfolgreich() const { return m_erfolgreich; }

private:
    void lastschriftartGewaehlt();
    void artGewaehlt();
    void SepaDateiErstellen();
    Einzugslauf::Ergebnis FibuUebergabeSEPA();
    SepaKopf kopf() const;
    Einzugsauswahl auswahl() const;

    QDate m_heute;
    Aufrufdaten m_daten;
    QList<Kandidat> m_markiert;   // as the member accounts list read them
    QLineEdit *m_txtLW;
    QLineEdit *m_txtSepa[8];
    DatumBox *m_ausfuehrung;   // txtSepa(5)
    QRadioButton *m_optDTA[2];
    QCheckBox *m_chkTemp;
    SchluesselListe *m_cmbLcCode;
    SchluesselListe *m_cmbSeqType;
    QPushButton *m_cmdCreateDTA;
    bool m_erfolgreich = false;
};
