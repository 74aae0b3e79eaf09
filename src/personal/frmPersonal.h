#pragma once

#include "Datensatzliste.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class SchluesselListe;

// The staff of an organisation ("Personalstamm"): the canvassers and
// officials who recruit members and may earn a commission on them.
//
// Controls: cmbFirma (frame "Firmenauswahl ...") chooses the organisation
// whose staff the window browses. Tab "Stammdaten": txt(0) the number
// (read-only), cmbAnrede, txt(1) surname, txt(11) first name, txt(2) street,
// txt(3) region, txt(4) country ("DE"), the address block cmbPLZ / cmbORT /
// cmdEinlesen, cmdMap, txt(5) telephone, txt(6) fax, txt(13) mobile, txt(7)
// e-mail, txt(8) web address, cmbBlz bank code, txt(15) bank name, txt(9)
// BIC, txt(10) account, txt(12) IBAN with cmdIBAN(4) "Erzeuge", chkProvJN
// with the rate txt(14), chkSperre with the date txtDatumSperre (read-only).
// Tab "Bemerkungen": txtBemerkung. Frame "Funktion": cmbFunktion,
// cmdAusfuehren, cmdNav(0..3).
//
// The browse set holds the chosen organisation's staff; it is read again
// whenever the organisation changes and after every save and delete.
class frmPersonal : public QWidget
{
    Q_OBJECT

public:
    // Funktion "Erstellen" (a new person; the record buttons are hidden and
    // the form empty) or "Bearbeiten" (browse, change and delete). Art is the
    // kind of organisation; the program passes 2, the organisations of the
    // association. Opens the window inside `hauptbereich` (a window of its
    // own when null), or reuses the open one. There is at most one.
    static frmPersonal *Aufruf(const QString &Funktion, int Art, QMdiArea *hauptbereich = nullptr);
    static frmPersonal *offenesFenster();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmPersonal(QWidget *eltern = nullptr);
    QWidget *stammdatenSeite();
    void laden(QWidget *hauptbereich);
    void titelSetzen();
    void firmaGewaehlt();
    void browseOeffnen();
    void datensatzZeigen();
    // datensatzZeigen; a failure is written to the Logbuch under `funktion`.
    void anzeigen(const QString &funktion);
    void formularLeeren();
    void blzGewaehlt(int index);
    void ausfuehren();
    void speichern();
    void loeschen();
    int gewaehlteFirma() const;
    QList<QWidget *> pflichtfelder() const;

    QString m_funktion;
    int m_art = 2;

    SchluesselListe *m_cmbFirma;
    QTabWidget *m_register;
    QList<QWidget *> m_seitenFolge;   // the page's controls in the order of the tab key
    QLineEdit *m_txt[16] = {};
    SchluesselListe *m_cmbAnrede;
    QComboBox *m_cmbPLZ;
    QComboBox *m_cmbORT;
    SchluesselListe *m_cmbBlz;
    QCheckBox *m_chkProvJN;
    QCheckBox *m_chkSperre;
    QLineEdit *m_txtDatumSperre;
    QPlainTextEdit *m_txtBemerkung;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
