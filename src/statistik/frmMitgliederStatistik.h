#pragma once

#include "Fensteraufruf.h"
#include "Mitgliederstatistik.h"

#include <QWidget>

class Diagrammansicht;
class DatumBox;
class Mitgliederliste;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class SchluesselListe;

// "Mitgliederübersicht" (member statistics): counts and lists the members
// of one organisation, narrowed to a recruiting staff member, a month, a
// year or a recording period. The first tab lists the current members, the
// second the cancelled or terminated ones, whose marked lines can be deleted
// for good. Two bar charts show the listed members by recording date and by
// state.
//
// Controls: cmbFirma, cmbPersonal, cmbMonat, cmbJahr, txtDatumVon,
// txtDatumBis, SSTab with lvTable and (second tab) optAuswahl(0)
// "Storniert", optAuswahl(1) "Gekündigt", cmdLoeschen, lvTableStorno;
// txtGesamt(0..2); cmbFunktion, cmdAusfuehren, cmdAktualisieren; the charts
// diaErfassung and diaStatus.
class frmMitgliederStatistik : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when
    // null), or brings the open one forward. There is at most one.
    static frmMitgliederStatistik *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmMitgliederStatistik *offenesFenster();

    // Fills the list of the visible tab anew.
    void DatenAnzeigen();
    Mitgliederliste *liste() const { return m_liste; }
    Mitgliederliste *stornoliste() const { return m_stornoliste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    template <class Fenster>
    friend Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich);

    explicit frmMitgliederStatistik(QWidget *eltern = nullptr);
    void laden(QMdiArea *hauptbereich);
    void firmaGewaehlt();
    void monatGewaehlt();
    void loeschen();
    void ausfuehren();
    Statistikliste sichtbareListe() const;
    Statistikauswahl auswahl() const;

    QMdiArea *m_hauptbereich = nullptr;
    SchluesselListe *m_cmbFirma;
    SchluesselListe *m_cmbPersonal;
    SchluesselListe *m_cmbMonat;
    QComboBox *m_cmbJahr;
    DatumBox *m_txtDatumVon;
    DatumBox *m_txtDatumBis;
    QTabWidget *m_SSTab;
    Mitgliederliste *m_liste;
    Mitgliederliste *m_stornoliste;
    QTreeView *m_lvTable;
    QTreeView *m_lvTableStorno;
    QRadioButton *m_optAuswahl[2];
    QPushButton *m_cmdLoeschen;
    QLineEdit *m_txtGesamt[3];
    QComboBox *m_cmbFunktion;
    Diagrammansicht *m_diaErfassung;
    Diagrammansicht *m_diaStatus;
};
