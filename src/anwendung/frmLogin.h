#pragma once

#include <QDialog>

class KennwortSpeicher;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMainWindow;
class QPushButton;

// The log-in window "System-Anmeldung": the user chooses a name, types the
// password and logs in; "Abbrechen" gives up (the start-up then ends the
// program). Shown modally above the main window.
class frmLogin : public QDialog
{
    Q_OBJECT

public:
    // Runs the opening steps: computer name, list of users, report
    // connection, the last user and a remembered password from `speicher`.
    frmLogin(QMainWindow *hauptfenster, KennwortSpeicher &speicher);

    // Shows the window modally above `hauptfenster` and returns once it is
    // closed: yes when a user logged in (AnmeldungOK).
    static bool Anmelden(QMainWindow &hauptfenster);

    // "OK" and "Abbrechen".
    void Anmelden();
    void Abbrechen();
    // Escape and the close box give up like "Abbrechen".
    void reject() override;

private:
    void letztenAnwenderVorschlagen();
    void merkenOderVergessen(const QString &anwender, const QString &kennwort);

    QMainWindow *m_hauptfenster;
    KennwortSpeicher &m_speicher;
    QComboBox *m_anwender;
    QLineEdit *m_kennwort;
    QLineEdit *m_computer;
    QCheckBox *m_speichern;
    QPushButton *m_ok;
    QPushButton *m_abbrechen;
};
