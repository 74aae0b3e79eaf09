#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The program lock "Programm gesperrt": while it is shown no other window of
// the program can be used. It has no close box, cannot be moved and does not
// give way to Escape; only the password typed at log-in, in the same letter
// case, opens it again.
class frmProgrammSperren : public QDialog
{
    Q_OBJECT

public:
    // Centres itself over `hauptfenster` and shows AktuellerAnwender.
    explicit frmProgrammSperren(QWidget *hauptfenster);

    // Locks the program and returns once it has been unlocked; true then.
    // Without a logged-in user (the log-in was never reached, say after a
    // failed connection check) there is no password that could open the
    // lock: the user is told so, nothing is locked, and the answer is false.
    static bool Sperren(QWidget *hauptfenster);

    // The message shown instead of the lock when nobody is logged in.
    static const QString KeinAnwender;

    // "Entsperren", also the Enter key in the password box.
    void Entsperren();

    void reject() override;

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    QLineEdit *m_anwender;
    QLineEdit *m_kennwort;
    QPushButton *m_entsperren;
    bool m_entsperrt = false;
};
