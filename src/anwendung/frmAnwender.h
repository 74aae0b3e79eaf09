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
//
// Only a user with administrator rights (AdminRechte) has the whole window.
// Any other logged-in user gets it limited to their own row: the name box
// holds only their name, the rights are shown but cannot be changed, there
// is no "Löschen", and "Speichern" changes only their password. Without a
// logged-in user of the user table the window does not open.
class frmAnwender : public QWidget
{
    Q_OBJECT

public:
    // Opens the window in the main window's inner area, or brings the open
    // one forward. Without a logged-in user of the user table it tells so
    // (KeinZugriff) and returns nullptr.
    static frmAnwender *Zeigen(QMdiArea &innenbereich);

    static const QString KeinZugriff;
    // The note of the limited window.
    static const QString NurEigenesKennwort;

    // "Speichern" and "Löschen".
    void Speichern();
    void Loeschen();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit frmAnwender(bool nurEigenesKennwort);
    void listeFuellen();
    // Ticks the stored rights of the named user; a name without a row
    // ("Eingeschränkt" for a new one) or an empty name.
    void rechteZeigen(const QString &name);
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
    const bool m_nurEigenesKennwort;
};
