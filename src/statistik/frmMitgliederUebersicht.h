#pragma once

#include "Fensteraufruf.h"

#include <QWidget>

class Mitgliederliste;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QTreeView;
class SchluesselListe;

// "Mitgliederübersicht" (member overview): every member of one
// organisation with recording and collection dates, interval, address, fee
// and state; prints the organisation's member list.
//
// Controls: cmbFirma (nothing chosen at first), lvTable, txtGesamt(0),
// cmbFunktion, cmdAusfuehren.
class frmMitgliederUebersicht : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when
    // null), or brings the open one forward. There is at most one.
    static frmMitgliederUebersicht *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmMitgliederUebersicht *offenesFenster();

    // Lists the members of the chosen organisation.
    void DatenAnzeigen();
    Mitgliederliste *liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    template <class Fenster>
    friend Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich);

    explicit frmMitgliederUebersicht(QWidget *eltern = nullptr);
    void laden(QMdiArea *hauptbereich);
    void ausfuehren();

    QMdiArea *m_hauptbereich = nullptr;
    SchluesselListe *m_cmbFirma;
    Mitgliederliste *m_liste;
    QTreeView *m_lvTable;
    QLineEdit *m_txtGesamt;
    QComboBox *m_cmbFunktion;
    qint64 m_gelesenFuer = 0;   // the organisation whose members are listed
};
