#pragma once

#include "Fensteraufruf.h"

#include <QWidget>

class Kandidatenliste;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTreeView;
class SchluesselListe;
struct Einzugsauswahl;

// "Finanzen und Kontrolle": lists the members whose fee falls due in a
// chosen month and year for one organisation and interval, lets the user
// mark them, and hands the marked members to a DTAUS or SEPA collection run
// into one of the organisation's accounts.
//
// Controls: cmbFirma, cmbMonat, cmbJahr, cmbEinzug, chkAbbuchungJN; frame
// "Buchen auf Konto ..." with cmbKonten and the read-only boxes txtBLZ,
// txtBIC, txtKonto, txtInhaber, txtIBAN, txtSEPAID; the list lvTable;
// txtGesamt(0) (members listed), txtGesamt(1) (marked sum and count);
// cmbFunktion, cmdAusfuehren, cmdAktualisieren.
class frmMitgliederFibu : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when
    // null), or brings the open one forward. There is at most one.
    static frmMitgliederFibu *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmMitgliederFibu *offenesFenster();

    // Fills the list with the candidates of the current choice.
    void DatenAnzeigen();
    Kandidatenliste *liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    template <class Fenster>
    friend Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich);

    explicit frmMitgliederFibu(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void firmaGewaehlt();
    void kontoGewaehlt();
    void summenZeigen();
    void ausfuehren();
    bool kontoVollstaendig();
    bool uebergabeBestaetigt();
    void dtausUebergabe();
    void sepaUebergabe();
    Einzugsauswahl auswahl() const;

    QMdiArea *m_hauptbereich = nullptr;
    SchluesselListe *m_cmbFirma;
    SchluesselListe *m_cmbMonat;
    QComboBox *m_cmbJahr;
    SchluesselListe *m_cmbEinzug;
    QCheckBox *m_chkAbbuchungJN;
    SchluesselListe *m_cmbKonten;
    QLineEdit *m_txtBLZ, *m_txtBIC, *m_txtKonto, *m_txtInhaber, *m_txtIBAN, *m_txtSEPAID;
    QTreeView *m_lvTable;
    Kandidatenliste *m_liste;
    QLineEdit *m_txtGesamt[2];
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
};
