#pragma once

#include "Datensatzliste.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;

// The salutations as a record window: the pattern every record window
// follows, on the smallest table.
//
// Controls: txt(0) the salutation's number (read-only), txt(1) the
// salutation, cmbFunktion with "Bitte wählen ...", "Hinzufügen",
// "Bearbeiten", "Löschen", "Zeige Pflichtfelder", cmdAusfuehren and the
// record buttons cmdNav(0..3). The window keeps the table open as its record
// set from loading to closing; the row shown is the set's current row.
class frmAnredenDemo : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward; both times with the record buttons
    // visible and a fresh function list. There is at most one such window.
    static frmAnredenDemo *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmAnredenDemo *offenesFenster();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmAnredenDemo(QWidget *eltern = nullptr);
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

    QLineEdit *m_txt[2];
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
