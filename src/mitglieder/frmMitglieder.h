#pragma once

#include "Datensatzliste.h"
#include "MitgliederDaten.h"
#include "Mitgliederzustand.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class SchluesselListe;

// "Mitgliederstamm": creates, shows and changes members, moves them through
// their life cycle and prints their letters.
//
// Frame "Optionen": cmbFirma (organisation), cmbPersonal (its staff, "Alle
// Anzeigen" first), optAuswahl(0..3) "&Aktive", "&Stornierte", "Gekündigte",
// "A&lle". Frame "Funktion": cmbFunktion, cmdAusfuehren, cmdNav(0..3).
// Tab strip SSTab:
//  0 "Stammdaten": txt(0) number, cmbAnrede, txt(1) name, txt(2) first name,
//    txt(3) street, txt(4) region, txt(5) country, cmbPLZ / cmbORT /
//    cmdEinlesen, txt(6) / txt(7) / txt(21) phone, fax, mobile 1, txt(25) /
//    txt(24) / txt(26) the same 2, txt(8) e-mail, txt(9) web, chkSperre with
//    txtDatumSperre, cmdSearch, cmdListensuche, lblSeachText, cmdMap;
//  1 "Zusätzliches": chkOMitgliederJN, chkAuMitgliederJN, chkEhrenamtlichJN,
//    chkMitgliedJN, txt(18) "Beendet am", chkInfoSchreiben with txt(23),
//    txt(16) status, txt(11) "Mitglied seit", txt(10) birth date, txt(17)
//    personal salutation, cmbBerufe, Pic / lblLogoDatei / cmdBildLaden /
//    cmdBildLoeschen;
//  2 "Bank und Zahlungsarten": txt(15) account, txt(14) holder, cmbBlz,
//    txt(22) IBAN with cmdIBAN, txt(27) mandate reference, txt(28) BIC,
//    txt(29) issue date, txt(30) bank name; inner strip SSTab1 with "Beträge"
//    (chkErstbuchung, chkBankEinzugJN, ChkBearbeitungsgebuehrJN,
//    chkAbbuchungJN, txt(13) fee, txt(19) processing fee, cmbEinzug, txt(12)
//    first payment, txt(20) next due date, cmbBeitrag), "Verwendungszweck
//    (DTAUS)" (txtZweck(0..7)) and "Verwendungszweck u. Type (SEPA)"
//    (cmbSeqType, txtSepa);
//  3 "Sonstiges": chkRuhestandJN with txt(32), txtBemerkung,
//    cmbBeschaeftigung, cmbDienststelle, txt(33) / txt(31) old and new
//    designation, txt(34) on leave until, cmbTeilVollzeit, cmbVerteiler.
//
// The window reads the members of the chosen organisation, staff entry and
// option into its record set and pages through them; every save goes through
// MitgliederDaten on a connection of its own and reads the set again. Its
// mode and search state are one Mitgliederzustand: which boxes are open and
// which member a function acts on (the one shown, by its key).
class frmMitglieder : public QWidget
{
    Q_OBJECT

public:
    // `modus` "Erstellen" (a new member), "Bearbeiten" (browse and change) or
    // "Anzeigen" (one member read-only: the member number, the organisation
    // key (0: the list's current one) and the staff member's name passed).
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or reuses the open one. There is at most one.
    static frmMitglieder *Aufruf(const QString &modus, qint64 mitgliederId = 0, int firmenId = 0,
                                 const QString &personalName = {}, QMdiArea *hauptbereich = nullptr);
    static frmMitglieder *offenesFenster();

    QString modus() const { return Mitgliederzustand::ModusText(m_zustand.modus()); }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit frmMitglieder(QWidget *eltern = nullptr);
    QWidget *optionenRahmen();
    QWidget *stammdatenSeite();
    QWidget *zusaetzlichesSeite();
    QWidget *bankSeite();
    QWidget *sonstigesSeite();
    QLineEdit *textfeld(int index, QWidget *seite, const QString &tooltip, int laenge = 255);
    QLineEdit *datumsfeld(int index, QWidget *seite, const QString &tooltip);
    void verbinden();
    void laden(QWidget *hauptbereich);
    void modusSetzen(Mitgliederzustand::Modus modus, const Mitgliederzustand::Aufrufwerte &werte = {});
    // Sets the controls of the mode and search state from m_zustand.
    void zustandAnwenden();

    void firmaGewaehlt();
    void personalGewaehlt();
    void auswahlGewaehlt();
    void mitgliederLesen();
    void felderLeeren();
    void mitgliedZeigen();
    void bildZeigen(const QString &pfad);
    MitgliederDaten::Auswahl auswahl() const;

    void nummerVerlassen();
    void nameVerlassen();
    void faelligkeitVerlassen();
    void betragVerlassen(QLineEdit *box);
    void bankeinzugGeklickt(bool bankeinzug);
    void beitragGewaehlt(int index);
    void blzGewaehlt(int index);

    void sucheStarten();
    void suchen(QLineEdit *box);
    void listensuche();
    void gefundenZeigen(int zeile);
    bool personalNameWaehlen(const QString &name);
    void personalDesMitgliedsWaehlen(const QString &personalId);

    void ausfuehren();
    QList<QWidget *> pflichtfelder(const QString &funktion) const;
    std::optional<qint64> gezeigtesMitglied() const;
    void speichern(MitgliederDaten::Speichermodus modus);
    bool lebenszyklus(MitgliederDaten::Speichermodus modus, qint64 nummer);
    void nachSpeichern(MitgliederDaten::Speichermodus modus, qint64 nummer);
    MitgliederDaten::Mitglied mitgliedAusFeldern() const;
    bool briefDrucken(const QString &vorlage, const QString &pfad, const QString &fehlertext, qint64 nummer);

    Mitgliederzustand m_zustand;
    QVariant m_satzversion;      // change stamp of the member the fields show; null when none
    bool m_pruefungLaeuft = false;

    SchluesselListe *m_cmbFirma;
    SchluesselListe *m_cmbPersonal;
    QRadioButton *m_optAuswahl[4] = {};
    QTabWidget *m_SSTab;
    QTabWidget *m_SSTab1;
    QLineEdit *m_txt[35] = {};
    QLineEdit *m_txtZweck[8] = {};
    QLineEdit *m_txtSepa;
    QLineEdit *m_txtDatumSperre;
    QPlainTextEdit *m_txtBemerkung;
    SchluesselListe *m_cmbAnrede;
    QComboBox *m_cmbPLZ;
    QComboBox *m_cmbORT;
    SchluesselListe *m_cmbBlz;
    SchluesselListe *m_cmbBerufe;
    SchluesselListe *m_cmbEinzug;
    SchluesselListe *m_cmbBeitrag;
    SchluesselListe *m_cmbSeqType;
    SchluesselListe *m_cmbDienststelle;
    SchluesselListe *m_cmbBeschaeftigung;
    SchluesselListe *m_cmbVerteiler;
    SchluesselListe *m_cmbTeilVollzeit;
    QCheckBox *m_chkSperre;
    QCheckBox *m_chkOMitgliederJN;
    QCheckBox *m_chkAuMitgliederJN;
    QCheckBox *m_chkEhrenamtlichJN;
    QCheckBox *m_chkMitgliedJN;
    QCheckBox *m_chkInfoSchreiben;
    QCheckBox *m_chkErstbuchung;
    QCheckBox *m_chkBankEinzugJN;
    QCheckBox *m_ChkBearbeitungsgebuehrJN;
    QCheckBox *m_chkAbbuchungJN;
    QCheckBox *m_chkRuhestandJN;
    QLabel *m_Pic;
    QLabel *m_lblLogoDatei;
    QLabel *m_lblSeachText;
    QPushButton *m_cmdSearch;
    QPushButton *m_cmdListensuche;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
    Datensatzliste m_mitglieder;
};
