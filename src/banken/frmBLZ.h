#pragma once

#include "Datensatzliste.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class SchluesselListe;

// The bank-code directory as a record window: look up a bank code, walk
// through the rows, add or change a bank.
//
// Controls in the frame "Bankverbindungen Deutschlands": cmdBLZ, the
// bank-code list (typed or chosen; every change looks the code up),
// txtBLZ(0) PLZ, txtBLZ(2) Ort, txtBLZ(1) Name, txtBLZ(3) BIC, txtBLZ(4) PAN;
// below cmbFunktion ("Bitte wählen", "Hinzufügen", "Bearbeiten"),
// cmdAusfuehren and the record buttons cmdNav(0..3). No row is shown until
// the user looks a code up or walks.
class frmBLZ : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward. There is at most one such window.
    static frmBLZ *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmBLZ *offenesFenster();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmBLZ(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void listeFuellen();
    void blzSuchen(const QString &text);
    void datensatzZeigen();
    void felderLeeren();
    void funktionGewaehlt(int index);
    void ausfuehren();
    void speichern(bool neu);
    void zeileVerschwunden();

    SchluesselListe *m_cmdBLZ;
    QLineEdit *m_txtBLZ[5];
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
    // BLZID of the row on screen; 0 when none is shown, as after opening,
    // after choosing "Hinzufügen" or after the row turned out to be gone.
    qint64 m_blzId = 0;
};
