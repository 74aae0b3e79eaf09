/*
 * A single dunning overview window whose one instance lives in g_fenster. Aufruf builds it once,
 * places it in the main area and loads the list; every call then sets the letter function and
 * brings the window forward. Loading fills the function list and reads all dunning rows into a
 * Mahnungsliste. The execute button dispatches on the chosen entry's text: it prints the ticked
 * lines through m_druck, opens the current line's collection row, or previews the whole-list
 * report.
 */
#include "frmMahnungUebersicht.h"

#include "BerichtVorschauDrucken.h"
#include "Datenbank.h"
#include "Einzelsatz.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "Listenansicht.h"
#include "Logbuch.h"
#include "Mahnungen.h"
#include "Mahnungsbrief.h"
#include "Mahnungsliste.h"
#include "Meldungen.h"
#include "frmDTAEinzelsatz.h"
#include "frmSEPAEinzelsatz.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A QPointer turns null when WA_DeleteOnClose deletes the window, so the next Aufruf builds a
// fresh one.
QPointer<frmMahnungUebersicht> g_fenster;

// These texts both fill the function list and are matched in ausfuehren, so an entry is changed in
// one place.
const QString Drucken = QStringLiteral("Drucken ...");
const QString Bearbeiten = QStringLiteral("Bearbeiten ...");
const QString Gesamtliste = QStringLiteral("Gesamtliste drucken");

} // namespace

frmMahnungUebersicht *frmMahnungUebersicht::Aufruf(QMdiArea *hauptbereich, Mahnungsdruck druck)
{
    if (!g_fenster) {
        g_fenster = new frmMahnungUebersicht;
        // Set before laden so that bearbeiten can open the single-record windows in the same area.
        g_fenster->m_hauptbereich = hauptbereich;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    // Set on every call, also for a window that is already open, so the latest caller's function
    // prints; an empty function falls back to MahnungDrucken.
    g_fenster->m_druck = druck ? std::move(druck) : Mahnungsdruck(MahnungDrucken);
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmMahnungUebersicht *frmMahnungUebersicht::offenesFenster() { return g_fenster; }

frmMahnungUebersicht::frmMahnungUebersicht(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMahnungUebersicht"));
    setWindowTitle(QStringLiteral("Mahnungsübersicht"));

    m_liste = new Mahnungsliste(this);
    m_lvMahnung = Modellansicht(QStringLiteral("lvMahnung"), m_liste, this);
    // Whole rows are selected, so the row of the current index is the line that bearbeiten opens.
    m_lvMahnung->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_cmbFunktion = Funktionsauswahl(this);
    m_cmdAusfuehren = Ausfuehrenknopf(this);

    auto *unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(m_cmdAusfuehren);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_lvMahnung, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(12500), TwipsZuPixel(6000));

    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmMahnungUebersicht::ausfuehren);
}

void frmMahnungUebersicht::laden(QWidget *hauptbereich)
{
    const Sanduhr sanduhr;
    FormularEinrichten(this, hauptbereich);
    // With the first entry chosen, ausfuehren matches no branch and does nothing.
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Drucken, Bearbeiten, Gesamtliste});
    MahnungenAnzeigen();
    StatusTextSetzen(QStringLiteral("Mahnungsübersicht geladen..."));
}

void frmMahnungUebersicht::closeEvent(QCloseEvent *ereignis)
{
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmMahnungUebersicht::MahnungenAnzeigen()
{
    const Sanduhr sanduhr;
    // Reloading drops the old lines and all their ticks before the read.
    m_liste->setzen({});
    // A failure part-way keeps the lines read until then.
    QList<Mahnung> mahnungen;
    Protokolliert(false, QStringLiteral("Fehler beim Anzeigen der Mahnungen"), QStringLiteral("MahnungenAnzeigen"),
                  [&] {
                      Datenbank db = DatenbankOeffnen(true);
                      MahnungenLesen(db, mahnungen);
                      return true;
                  });
    m_liste->setzen(std::move(mahnungen));
    // Column widths are refit to the new contents on each load.
    for (int s = 0; s < Mahnungsliste::SpaltenAnzahl; ++s)
        m_lvMahnung->resizeColumnToContents(s);
}

void frmMahnungUebersicht::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Drucken) {
        drucken();
    } else if (funktion == Bearbeiten) {
        bearbeiten();
    } else if (funktion == Gesamtliste) {
        Berichtsargumente a;
        a.bericht = QStringLiteral("rptMahnungUebersicht");
        a.drucken = 0;
        a.kopien = 1;
        BerichtVorschauDrucken(a);
    }
}

void frmMahnungUebersicht::drucken()
{
    QStringList nichtGedruckt;
    // The ticked rows are taken once, in list order, before any letter prints.
    for (int zeile : m_liste->markierteZeilen()) {
        // The current line follows the letter being printed.
        m_lvMahnung->setCurrentIndex(m_liste->index(zeile, 0));
        // A copy: a letter engine may let the user interface run while it prints.
        const Mahnung m = m_liste->mahnung(zeile);
        // A row without a run number is printed with run 0.
        if (!m_druck(m.firmenId, m.mitgliederId, m.dtaIndex.value_or(0), m.stufe))
            nichtGedruckt << QStringLiteral("Mitglied %1 (%2)")
                                 .arg(m.mitgliederId)
                                 .arg(Einzelsatz::StufenIndex(m.stufe) < 0 ? QStringLiteral("keine Stufe") : m.stufe);
    }
    // One message for the whole run of letters, not one per line.
    if (!nichtGedruckt.isEmpty())
        Fehlermeldung(Zeilen(QStringList{QStringLiteral("Fehler beim Drucken der Mahnung")} + nichtGedruckt));
}

void frmMahnungUebersicht::bearbeiten()
{
    // Only the current line counts here, not the ticks.
    const QModelIndex aktuell = m_lvMahnung->currentIndex();
    if (!aktuell.isValid())
        return;
    const Mahnung m = m_liste->mahnung(aktuell.row());
    // A row without a run number has no collection row to open, so nothing happens.
    if (!m.dtaIndex)
        return;
    const qint64 lauf = *m.dtaIndex;
    // The row belongs to the window of its run's kind: a SEPA row has IBAN
    // and BIC where a DTAUS row has bank code and account.
    const bool sepa = Protokolliert(false, QStringLiteral("Fehler beim Öffnen des Einzeldatensatzes"),
                                    QStringLiteral("MahnungBearbeiten"), [&] {
                                        Datenbank db = DatenbankOeffnen(true);
                                        return LaufIstSepa(db, lauf);
                                    });
    const QString modus = QStringLiteral("Bearbeiten");
    // Both windows get the mode Bearbeiten, the run and the member, and open on that run and
    // member.
    if (sepa)
        frmSEPAEinzelsatz::Aufruf(modus, lauf, m.mitgliederId, m_hauptbereich);
    else
        frmDTAEinzelsatz::Aufruf(modus, lauf, m.mitgliederId, m_hauptbereich);
}
