#pragma once

#include "Datensatzliste.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;

// The offices ("Dienststellen") the members work in, with address and phone
// numbers.
//
// Controls: txt(0) the number (read-only), txt(1) the office's name
// (required), txt(2) street, txt(3) region, the address block cmbPLZ /
// cmbORT / cmdEinlesen, txt(4) and txt(6) the two telephone numbers, txt(5)
// and txt(7) the two fax numbers, txt(8) e-mail, txt(9) web address;
// cmbFunktion, cmdAusfuehren and cmdNav(0..3). The window keeps the table
// open as its record set from loading to closing; the row shown is the
// set's current row.
class frmDienststellen : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward; both times with the record buttons
    // visible and a fresh function list. There is at most one such window.
    static frmDienststellen *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmDienststellen *offenesFenster();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmDienststellen(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void datensatzZeigen();
    void zumSatzZeigen(int id);
    void felderLeeren();
    void funktionGewaehlt(int index);
    void ausfuehren();
    void hinzufuegen();
    void bearbeiten();
    void loeschen();
    void speicherfehler(const std::exception &fehler);

    QLineEdit *m_txt[10];
    QComboBox *m_cmbPLZ;
    QComboBox *m_cmbORT;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
