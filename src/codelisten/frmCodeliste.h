#pragma once

#include "Codelisten.h"
#include "Datensatzliste.h"

#include <QList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QComboBox;
class QMdiArea;
class QPushButton;

// The editor of one code list (salutations, occupations, industries,
// employment types, distribution lists, document types, plan types) or of
// the number ranges. What differs between them is the Codeliste it is made
// for; the window itself is the same.
//
// Controls: the text-box array of the list, `<feldname>(0)` the row's key
// (read-only), `(1)` the text, `(2)` the plan types' remarks or the number
// range's value; labels lbl(i) before them; cmbFunktion with the list's
// functions, cmdAusfuehren and the record buttons cmdNav(0..3). The window
// keeps its table open as its record set from loading to closing; the row
// shown is the set's current row, and "Bearbeiten" and "Löschen" act on it.
class frmCodeliste : public QWidget
{
    Q_OBJECT

public:
    // Opens the editor inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward; both times with the record buttons
    // visible and a fresh function list. Each editor exists at most once.
    static frmCodeliste *Aufruf(Codelistenart art, QMdiArea *hauptbereich = nullptr);
    static frmCodeliste *offenesFenster(Codelistenart art);

    const Codeliste &liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    explicit frmCodeliste(const Codeliste &liste);
    QWidget *feldErstellen(int index, QWidget *eltern);
    void laden(QWidget *hauptbereich);
    void datensatzZeigen();
    void neuLesen(const std::function<void()> &stellen);
    void zumSatz(const QVariant &schluessel);
    void felderLeeren(bool mitSchluessel);
    QString feldtext(int index) const;
    QStringList texte() const;
    QList<QWidget *> felder(const QList<int> &indizes) const;
    bool ohneAktuellenDatensatz();
    bool zahlenPruefen();
    void zahlPruefenBeimVerlassen(QWidget *feld);
    void funktionGewaehlt(int index);
    void ausfuehren();
    void hinzufuegen();
    void bearbeiten();
    void loeschen();
    void speicherfehler(const std::exception &fehler);

    const Codeliste &m_liste;
    QList<QWidget *> m_txt;
    QComboBox *m_cmbFunktion = nullptr;
    QPushButton *m_cmdAusfuehren = nullptr;
    Datensatzliste m_datensaetze;
    bool m_zahlMeldungOffen = false;
};

// The entries of the eight editors under their window names, as the main
// window's ribbon calls them: frmAnreden::Aufruf(hauptbereich) opens the
// editor of Codelistenart::Anreden, and so on.
template <Codelistenart Art>
struct CodelistenAufruf
{
    static frmCodeliste *Aufruf(QMdiArea *hauptbereich = nullptr) { return frmCodeliste::Aufruf(Art, hauptbereich); }
};
using frmAnreden = CodelistenAufruf<Codelistenart::Anreden>;
using frmBerufe = CodelistenAufruf<Codelistenart::Berufe>;
using frmBranchen = CodelistenAufruf<Codelistenart::Branchen>;
using frmBeschaeftigung = CodelistenAufruf<Codelistenart::Beschaeftigung>;
using frmVerteiler = CodelistenAufruf<Codelistenart::Verteiler>;
using frmDokumententypen = CodelistenAufruf<Codelistenart::Dokumententypen>;
using frmPlanungstypen = CodelistenAufruf<Codelistenart::Planungstypen>;
using frmNummerkreise = CodelistenAufruf<Codelistenart::Nummernkreise>;
