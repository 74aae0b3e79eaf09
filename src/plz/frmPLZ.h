#pragma once

#include "Datensatzliste.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;

// "Postleitzahlen & Vorwahlen": look up a postal code and correct its town
// and dialling code, or add a postal code.
//
// Controls, in the frame "Postleitzahlen Deutschlands": cmdPLZ the postal
// code (a list of every code that also takes typed text), txtPLZ(1) the town,
// txtPLZ(2) the dialling code; below them cmbFunktion, cmdAusfuehren and the
// record buttons cmdNav(0..3).
//
// The window works in the mode it was opened with: "Bearbeiten" changes the
// row on screen (the row last found through cmdPLZ or reached with the
// record buttons; a new code in the box renames that row), "Erstellen" adds a
// row. In "Bearbeiten" the function list also offers "Hinzufügen", which adds
// the form's values as a new row; any other choice changes the row on screen.
// A code looked up and not found empties town and dialling code and says so
// in the status bar; the row shown before is then no longer on screen.
class frmPLZ : public QWidget
{
    Q_OBJECT

public:
    static inline const QString Bearbeiten = QStringLiteral("Bearbeiten");
    static inline const QString Erstellen = QStringLiteral("Erstellen");

    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward; both times in `Modus` with the table
    // read afresh: "Bearbeiten" shows the first row, "Erstellen" an empty form.
    static frmPLZ *Aufruf(QMdiArea *hauptbereich, const QString &Modus);
    static frmPLZ *offenesFenster();

    const QString &modus() const { return m_modus; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmPLZ(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void modusSetzen(const QString &modus);
    void datensatzZeigen();
    void felderLeeren();
    void plzGewaehlt(const QString &plz);
    void ausfuehren();
    void plzListeFuellen();
    void speicherfehler(const std::exception &fehler);

    QString m_modus = Bearbeiten;
    QComboBox *m_cmdPLZ;
    QLineEdit *m_txtOrt;       // txtPLZ(1)
    QLineEdit *m_txtVorwahl;   // txtPLZ(2)
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
