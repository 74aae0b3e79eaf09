/*
 * Builds the member overview window, which lists the members of one organisation and prints or
 * previews the member report. Choosing an organisation in cmbFirma reads its members from the
 * database into the list model, shows their count, and records which organisation the rows belong
 * to. A double-click uses that recorded organisation to open a single member. The window deletes
 * itself on close, and g_fenster is a guarded pointer to it. laden fills the organisation and
 * function choices, and the function box drives preview or printing of the report for the chosen
 * organisation.
 */
#include "frmMitgliederUebersicht.h"

#include "BerichtVorschauDrucken.h"
#include "Datenbank.h"
#include "FehlerMelden.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "ListenFueller.h"
#include "Meldungen.h"
#include "Mitgliederansicht.h"
#include "Mitgliederliste.h"
#include "Mitgliederstatistik.h"
#include "SchluesselListe.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Guarded pointer to the open window; it becomes null by itself when the window is deleted on
// close.
QPointer<frmMitgliederUebersicht> g_fenster;

// Entries of the function box. ausfuehren compares the chosen text against these strings, so the
// box entries and these constants must stay identical.
const QString Vorschau = QStringLiteral("Mitglieder Vorschau ...");
const QString Drucken = QStringLiteral("Mitglieder Drucken...");

} // namespace

frmMitgliederUebersicht *frmMitgliederUebersicht::Aufruf(QMdiArea *hauptbereich)
{
    return EinmaligAufrufen(g_fenster, hauptbereich);
}

frmMitgliederUebersicht *frmMitgliederUebersicht::offenesFenster() { return g_fenster; }

frmMitgliederUebersicht::frmMitgliederUebersicht(QWidget *eltern) : QWidget(eltern)
{
    // The window is deleted when it is closed, which also clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMitgliederUebersicht"));
    setWindowTitle(QStringLiteral("Mitgliederübersicht"));

    m_cmbFirma = new SchluesselListe(this);
    m_cmbFirma->setObjectName(QStringLiteral("cmbFirma"));
    m_cmbFirma->setToolTip(QStringLiteral("Wählen Sie die Gewerkschaft aus"));
    auto *oben = new QHBoxLayout;
    oben->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft"), m_cmbFirma, this));
    oben->addWidget(m_cmbFirma, 1);

    m_liste = new Mitgliederliste(QStringLiteral("Einzugsdatum"), false, this);
    m_lvTable = Mitgliederansicht(QStringLiteral("lvTable"), m_liste, this);

    m_txtGesamt = Anzahlfeld(0, this);
    m_cmbFunktion = Funktionsauswahl(this);
    auto *cmdAusfuehren = Ausfuehrenknopf(this);
    auto *unten = new QHBoxLayout;
    unten->addWidget(Beschriftung(QStringLiteral("Gesamtanzahl der Mitglieder:"), m_txtGesamt, this));
    unten->addWidget(m_txtGesamt);
    unten->addStretch(1);
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(cmdAusfuehren);

    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(m_lvTable, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(12000), TwipsZuPixel(7000));

    // activated fires only on a user's choice and not on setCurrentIndex in laden, so loading the
    // box does not read any members.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmMitgliederUebersicht::DatenAnzeigen);
    connect(cmdAusfuehren, &QPushButton::clicked, this, &frmMitgliederUebersicht::ausfuehren);
    // The member window looks the member up among its organisation's
    // members: it gets the organisation the list was read for.
    connect(m_lvTable, &QTreeView::doubleClicked, this, [this](const QModelIndex &zeile) {
        MitgliedOeffnen(*m_liste, zeile, int(m_gelesenFuer), QString(), m_hauptbereich);
    });
}

void frmMitgliederUebersicht::laden(QMdiArea *hauptbereich)
{
    const Sanduhr sanduhr;
    // The box is emptied before it is filled, so running laden again does not list the
    // organisations twice.
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    // With nothing chosen, the list stays empty until the user picks an organisation.
    m_cmbFirma->setCurrentIndex(-1);
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Vorschau, Drucken});
    StatusTextSetzen(QStringLiteral("Mitglieder-Übersicht geladen..."));
    FormularEinrichten(this, hauptbereich);
}

void frmMitgliederUebersicht::closeEvent(QCloseEvent *ereignis)
{
    // Replaces the status text that laden set.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmMitgliederUebersicht::DatenAnzeigen()
{
    const Sanduhr sanduhr;
    // Everything is reset before reading. A failed read then leaves an empty list, a count of 0
    // and organisation 0 for the double-click.
    m_txtGesamt->setText(QStringLiteral("0"));
    m_liste->setzen({});
    m_gelesenFuer = 0;
    const qint64 firma = m_cmbFirma->wert().toLongLong();
    QList<Mitgliederzeile> zeilen;
    try {
        // The database is opened inside the try, so a failure to connect is reported the same way
        // as a failed read.
        Datenbank db = DatenbankOeffnen();
        zeilen = Mitgliederstatistik::uebersichtLesen(db, firma);
    } catch (const std::exception &e) {
        FehlerMelden(e, QStringLiteral("Die Mitglieder konnten nicht gelesen werden."),
                     QStringLiteral("Fehler beim Anzeigen der Mitglieder-Übersicht"), QStringLiteral("DatenAnzeigen"));
        return;
    }
    // Set only after a successful read, so the double-click never pairs the rows with another
    // organisation.
    m_gelesenFuer = firma;
    m_txtGesamt->setText(QString::number(zeilen.size()));
    m_liste->setzen(zeilen);
    SpaltenAnpassen(m_lvTable);
}

void frmMitgliederUebersicht::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    // Any other entry, such as BitteWaehlen, does nothing.
    if (funktion != Vorschau && funktion != Drucken)
        return;
    Berichtsargumente b;
    b.bericht = QStringLiteral("rptMitglieder");
    // 1 prints the report, 0 shows the preview.
    b.drucken = funktion == Drucken ? 1 : 0;
    b.kopien = 1;
    b.firmenId = m_cmbFirma->wert().toLongLong();
    BerichtVorschauDrucken(b);
}
