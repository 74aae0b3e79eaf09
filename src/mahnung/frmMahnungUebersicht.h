#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class Mahnungsliste;
class QComboBox;
class QMdiArea;
class QPushButton;
class QTreeView;

// "Mahnungsübersicht": the collection rows marked for dunning, one line
// each with a check box (lvMahnung), and the functions of cmbFunktion run by
// cmdAusfuehren:
//  - "Drucken ...": the dunning letter of every marked line, in the list's
//    order, at the line's level; the lines whose letter was not printed are
//    named in one message afterwards;
//  - "Bearbeiten ...": the selected line's collection row in the
//    single-record window of its run's kind (DTAUS or SEPA), that member's
//    row only;
//  - "Gesamtliste drucken": the preview of the whole list
//    (rptMahnungUebersicht).
// The list is read when the window opens; reopen it to see changed rows.
class frmMahnungUebersicht : public QWidget
{
    Q_OBJECT

public:
    // Prints one dunning letter: organisation, member, run and level; yes
    // when printed.
    using Mahnungsdruck =
        std::function<bool(qint64 firmenId, qint64 mitgliederId, qint64 dtaIndex, const QString &stufe)>;

    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward; there is at most one. `druck` prints
    // the letters of "Drucken ..." (MahnungDrucken when not given).
    static frmMahnungUebersicht *Aufruf(QMdiArea *hauptbereich = nullptr, Mahnungsdruck druck = {});
    static frmMahnungUebersicht *offenesFenster();

    Mahnungsliste *liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmMahnungUebersicht(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void MahnungenAnzeigen();
    void ausfuehren();
    void drucken();
    void bearbeiten();

    QMdiArea *m_hauptbereich = nullptr;
    Mahnungsdruck m_druck;
    QTreeView *m_lvMahnung;
    Mahnungsliste *m_liste;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
};
