#pragma once

#include "AktiveMitglieder.h"
#include "Fensteraufruf.h"

#include <QWidget>

class DatumBox;
class Provisionsliste;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QTreeView;
class SchluesselListe;

// "Provisionsberechnung": the members one staff member (or all) of an
// organisation recruited within a recording period, the sum of their annual
// amounts and the commission on it; "Mitglieder ..." prints the list.
//
// Controls: cmbFirma, cmbPersonal, txtDatumVon, txtDatumBis, lvTable,
// txtGesamt with lblGesamt(0), txtProv with lblGesamt(1), cmbFunktion,
// cmdAusfuehren, cmdAktualisieren.
class frmMitgliederAktiv : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when
    // null), or brings the open one forward. There is at most one.
    static frmMitgliederAktiv *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmMitgliederAktiv *offenesFenster();

    // Fills the list, the sum and the commission for the current choice.
    void DatenAnzeigen();
    Provisionsliste *liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    template <class Fenster>
    friend Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich);

    explicit frmMitgliederAktiv(QWidget *eltern = nullptr);
    void laden(QMdiArea *hauptbereich);
    void firmaGewaehlt();
    void funktionGewaehlt();
    void ausfuehren();
    void mitgliederDrucken();
    void mitgliedOeffnen(const QModelIndex &index);
    // The sum of the annual amounts and the commission on them.
    void summenZeigen(const QList<AktiveMitglieder::Zeile> &zeilen);

    QMdiArea *m_hauptbereich = nullptr;
    SchluesselListe *m_cmbFirma;
    SchluesselListe *m_cmbPersonal;
    DatumBox *m_txtDatumVon;
    DatumBox *m_txtDatumBis;
    QTreeView *m_lvTable;
    Provisionsliste *m_liste;
    QLineEdit *m_txtGesamt;
    QLineEdit *m_txtProv;
    QLabel *m_lblGesamt[2];
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
};
