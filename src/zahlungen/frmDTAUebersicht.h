#pragma once

#include "Archivlaeufe.h"
#include "Fensteraufruf.h"

#include <QWidget>

#include <optional>

class Archivliste;
class QComboBox;
class QMdiArea;
class QPushButton;
class QRadioButton;
class QTreeView;
class QTreeWidget;
class SchluesselListe;

// "Finanzübersicht": the archived collection runs of an organisation and
// year, DTAUS or SEPA, with their printed lists, the commission lists, the
// single payment rows of a run and the file of a run written again.
//
// Controls: cmbFirma ("Alle Anzeigen", then the organisations), cmbJahr,
// optAuswahl(0) "DTAUS", optAuswahl(1) "SEPA"; in the frame "Übersicht
// aller Buchungen ..." the list lvTable and the sum line lvSumme;
// cmbFunktion and cmdAusfuehren. Every function acts on the current line
// of lvTable.
class frmDTAUebersicht : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when
    // null), or brings the open one forward. There is at most one.
    static frmDTAUebersicht *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmDTAUebersicht *offenesFenster();

    // Refills the list and the sum line for the current choice.
    void DatenAnzeigen();
    Archivliste *liste() const { return m_liste; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    template <class Fenster>
    friend Fenster *EinmaligAufrufen(QPointer<Fenster> &fenster, QMdiArea *hauptbereich);

    explicit frmDTAUebersicht(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void ausfuehren();
    void berichtZeigen(const QString &bericht, bool drucken, int zeile);
    // The steps both kinds of re-creation share: an organisation must be
    // chosen and the user must confirm; the run's archive row, nullopt when
    // the re-creation stops.
    std::optional<Archivlaeufe::Archivsatz> erneutVorbereiten(int zeile);
    void DisketteErstellen(int zeile);
    void SepaErneutErstellen(int zeile);
    bool alleFirmen() const;
    bool sepa() const;
    int aktuelleZeile() const;

    QMdiArea *m_hauptbereich = nullptr;
    SchluesselListe *m_cmbFirma;
    QComboBox *m_cmbJahr;
    QRadioButton *m_optAuswahl[2];
    QTreeView *m_lvTable;
    Archivliste *m_liste;
    QTreeWidget *m_lvSumme;
    QComboBox *m_cmbFunktion;
    QPushButton *m_cmdAusfuehren;
};
