#pragma once

#include "Datensatzliste.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class SchluesselListe;
struct Firma;

// "Gewerkschaft": the association's own organisations (FirmenstammExtern),
// created in the mode "Erstellen" and browsed and changed in "Bearbeiten".
//
// Tabs "Stammdaten" (cmbAnrede, txt(1) name, txt(2) street, txt(3) region,
// txt(5) country, cmbPLZ, cmbORT, txt(7) post-office box, txt(8) telephone,
// txt(9) fax, txt(10) e-mail, txt(11) internet, cmbBranche, txt(12) tax
// number, txt(13) VAT number, txtFirmenNr, chkSperre with txtDatumSperre,
// cmdEinlesen, cmdMap), "Bankinformationen" (txt(15), txt(16) commission
// rates, txt(18) SEPA creditor identifier, cmdKonto, the account list lv),
// "Logo" (cmdDurchsuchen, PicLogo, lblLogo) and "Bemerkungen"
// (txtBemerkung); below them cmbFunktion, cmdAusfuehren and cmdNav(0..3).
// Organisations are not deleted here.
class frmFirmen : public QWidget
{
    Q_OBJECT

public:
    // `Funktion` is "Erstellen" (an empty form, no record buttons) or
    // "Bearbeiten" (browse the organisations); `Art` 1 are the organisations
    // of this window. Opens the window inside `hauptbereich` (a window of its
    // own when null) or turns the open one to the mode.
    static frmFirmen *Aufruf(QMdiArea *hauptbereich, const QString &Funktion, int Art = 1);
    static frmFirmen *offenesFenster();

    QString funktion() const { return m_funktion; }
    int art() const { return m_art; }

    // The label text of a logo not chosen yet.
    static inline const QString KeinLogo = QStringLiteral("Datei und Pfadangabe");

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmFirmen(QWidget *eltern = nullptr);
    QWidget *stammdatenSeite();
    QWidget *bankSeite();
    QWidget *logoSeite();
    QWidget *bemerkungenSeite();
    QLineEdit *textfeld(QWidget *eltern, int index, int laenge, const QString &tooltip);

    void laden();
    void datensatzZeigen();
    void kontenZeigen(int firmenId);
    void logoZeigen(const QString &pfad);
    void formularLeeren();
    void vorgabenSetzen();
    void ausfuehren();
    QList<QWidget *> pflichtfelder() const;
    bool eingabenPruefen(Firma &firma);
    void speichern();
    void sperreGeklickt(bool an);
    void logoSuchen();
    void kontenOeffnen();
    void karteOeffnen();
    void kontenGeaendert(int firmenId);

    QString m_funktion;
    int m_art = 1;
    QPointer<QMdiArea> m_hauptbereich;

    QTabWidget *m_tab;
    QLineEdit *m_txt[19] = {};
    QLineEdit *m_txtFirmenNr;
    SchluesselListe *m_cmbAnrede;
    SchluesselListe *m_cmbBranche;
    QComboBox *m_cmbPLZ;
    QComboBox *m_cmbORT;
    QPushButton *m_cmdEinlesen;
    QPushButton *m_cmdMap;
    QCheckBox *m_chkSperre;
    QLineEdit *m_txtDatumSperre;
    QPushButton *m_cmdKonto;
    QTreeWidget *m_lv;
    QPushButton *m_cmdDurchsuchen;
    QLabel *m_picLogo;
    QLabel *m_lblLogo;
    QPlainTextEdit *m_txtBemerkung;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_datensaetze;
};
