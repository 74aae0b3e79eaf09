#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;

// The user administration "Anwender hinzufügen & ändern", a child window of
// the main window: adds users, sets their passwords and rights, deletes
// them. Changes take effect at the next log-in.
class frmAnwender : public QWidget
{
    Q_OBJECT

public:
    // Opens the window in the main window's inner area, or brings the open
    // one forward.
    static frmAnwender *Zeigen(QMdiArea &innenbereich);

    // "Speichern" and "Löschen".
    void Speichern();
    void Loeschen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    frmAnwender();
    void listeFuellen();
    void anwenderGewaehlt();
    void nameVerlassen();
    void fensterSchliessen();

    QComboBox *m_anwender;
    QLineEdit *m_kennwort;
    QRadioButton *m_eingeschraenkt;
    QRadioButton *m_administrator;
    QButtonGroup *m_rechte;
    QPushButton *m_speichern;
    QPushButton *m_loeschen;
};
