#pragma once

#include <QPointer>
#include <QWidget>

class QMainWindow;
class QPushButton;
class QRadioButton;

// The exit dialog "Programm beenden?", a child window of the main window:
// end the program, or log off ("Abmelden"), which locks the program until
// the user's password is typed again. It is not modal; closing it by its
// close box leaves the program running.
class frmBeenden : public QWidget
{
    Q_OBJECT

public:
    // Opens the dialog in the main window's inner area, or brings the open
    // one forward. The main window's central widget is its QMdiArea.
    static frmBeenden *Zeigen(QMainWindow &hauptfenster);

    // Carries out the chosen option; the button and the Enter key call it.
    void ProgrammBeenden();

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    explicit frmBeenden(QMainWindow &hauptfenster);
    void beschriftungAnpassen();

    QPointer<QMainWindow> m_hauptfenster;
    QRadioButton *m_abmelden;
    QRadioButton *m_beenden;
    QPushButton *m_knopf;
};
