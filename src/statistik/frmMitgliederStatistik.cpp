/*
 * Builds the member statistics window and keeps its lists, charts and counters in step with the
 * filters. Aufruf hands the single-instance pointer g_fenster to EinmaligAufrufen. laden fills the
 * choice boxes and then picks the first organisation, which leads through firmaGewaehlt to
 * DatenAnzeigen. DatenAnzeigen is the one refresh path: a staff choice, a tab change, the radio
 * buttons, the refresh button and a finished delete all reach it. It reads only the list of the
 * visible tab, draws both charts from the same rows and fills only that list's counter.
 */
#include "frmMitgliederStatistik.h"

#include "BerichtVorschauDrucken.h"
#include "Datenbank.h"
#include "DatumBox.h"
#include "Diagrammansicht.h"
#include "FehlerMelden.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "ListenFueller.h"
#include "Meldungen.h"
#include "Mitgliederansicht.h"
#include "Mitgliederliste.h"
#include "Perioden.h"
#include "Personalauswahl.h"
#include "SchluesselListe.h"
#include "Statistikdiagramm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// QPointer becomes null once the window is deleted, so offenesFenster answers nullptr after a
// close.
QPointer<frmMitgliederStatistik> g_fenster;

// These are compared with combo texts, so each must equal the entry text it is matched against.
const QString AlleAnzeigen = QStringLiteral("Alle Anzeigen");
const QString Mitglieder = QStringLiteral("Mitglieder ...");
const QString Stornomitglieder = QStringLiteral("Stornomitglieder ...");

} // namespace

frmMitgliederStatistik *frmMitgliederStatistik::Aufruf(QMdiArea *hauptbereich)
{
    return EinmaligAufrufen(g_fenster, hauptbereich);
}

frmMitgliederStatistik *frmMitgliederStatistik::offenesFenster() { return g_fenster; }

frmMitgliederStatistik::frmMitgliederStatistik(QWidget *eltern) : QWidget(eltern)
{
    // Closing deletes the window, which also clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMitgliederStatistik"));
    setWindowTitle(QStringLiteral("Mitgliederübersicht"));

    const Personalauswahl auswahl =
        PersonalauswahlRahmen(QStringLiteral("Gewerkschaft,- und Personalauswahl ..."), QStringLiteral("&Personal"), this);
    QGroupBox *auswahlRahmen = auswahl.rahmen;
    m_cmbFirma = auswahl.firma;
    m_cmbPersonal = auswahl.personal;

    auto *zeitRahmen = new QGroupBox(QStringLiteral("Erfassungszeitraum"), this);
    m_cmbMonat = new SchluesselListe(zeitRahmen);
    m_cmbMonat->setObjectName(QStringLiteral("cmbMonat"));
    m_cmbMonat->setToolTip(QStringLiteral("Monat der Erfassung"));
    m_cmbJahr = new QComboBox(zeitRahmen);
    m_cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    m_cmbJahr->setToolTip(QStringLiteral("Jahr der Erfassung"));
    m_txtDatumVon = new DatumBox(zeitRahmen);
    m_txtDatumVon->setObjectName(QStringLiteral("txtDatumVon"));
    m_txtDatumVon->setMaxLength(10);
    m_txtDatumVon->setToolTip(QStringLiteral("Erfasst ab diesem Tag"));
    m_txtDatumBis = new DatumBox(zeitRahmen);
    m_txtDatumBis->setObjectName(QStringLiteral("txtDatumBis"));
    m_txtDatumBis->setMaxLength(10);
    m_txtDatumBis->setToolTip(QStringLiteral("Erfasst bis zu diesem Tag"));
    for (DatumBox *box : {m_txtDatumVon, m_txtDatumBis})
        TextformatSetzen(box, Textformat::DatumKurz);
    auto *z = new QGridLayout(zeitRahmen);
    z->addWidget(Beschriftung(QStringLiteral("&Monat:"), m_cmbMonat, zeitRahmen), 0, 0);
    z->addWidget(m_cmbMonat, 0, 1);
    z->addWidget(Beschriftung(QStringLiteral("&Jahr:"), m_cmbJahr, zeitRahmen), 0, 2);
    z->addWidget(m_cmbJahr, 0, 3);
    z->addWidget(Beschriftung(QStringLiteral("&Von:"), m_txtDatumVon, zeitRahmen), 1, 0);
    z->addWidget(m_txtDatumVon, 1, 1);
    z->addWidget(Beschriftung(QStringLiteral("&Bis:"), m_txtDatumBis, zeitRahmen), 1, 2);
    z->addWidget(m_txtDatumBis, 1, 3);
    z->setColumnStretch(1, 1);
    z->setColumnStretch(3, 1);

    // The list of current members has no ticks; only the ended list is markable, and its tick
    // count drives the delete button.
    m_liste = new Mitgliederliste(QStringLiteral("Einzugsdatum"), false, this);
    m_stornoliste = new Mitgliederliste(QStringLiteral("Austrittsdatum"), true, this);

    m_SSTab = new QTabWidget(this);
    m_SSTab->setObjectName(QStringLiteral("SSTab"));
    m_lvTable = Mitgliederansicht(QStringLiteral("lvTable"), m_liste, m_SSTab);
    m_SSTab->addTab(m_lvTable, QStringLiteral("Gesamtübersicht"));

    auto *stornoSeite = new QWidget(m_SSTab);
    m_optAuswahl[0] = new QRadioButton(QStringLiteral("Storniert"), stornoSeite);
    m_optAuswahl[1] = new QRadioButton(QStringLiteral("Gekündigt"), stornoSeite);
    for (int i = 0; i < 2; ++i)
        m_optAuswahl[i]->setObjectName(Steuerelementname(QStringLiteral("optAuswahl"), i));
    // One option starts checked, so sichtbareListe answers Storniert before any click.
    m_optAuswahl[0]->setChecked(true);
    m_cmdLoeschen = new QPushButton(QStringLiteral("Ausgewählte Mitglieder löschen"), stornoSeite);
    m_cmdLoeschen->setObjectName(QStringLiteral("cmdLoeschen"));
    // Stays off until a line is ticked; the markierungGeaendert connection below switches it.
    m_cmdLoeschen->setEnabled(false);
    m_lvTableStorno = Mitgliederansicht(QStringLiteral("lvTableStorno"), m_stornoliste, stornoSeite);
    auto *stornoKopf = new QHBoxLayout;
    stornoKopf->addWidget(m_optAuswahl[0]);
    stornoKopf->addWidget(m_optAuswahl[1]);
    stornoKopf->addStretch(1);
    stornoKopf->addWidget(m_cmdLoeschen);
    auto *s = new QVBoxLayout(stornoSeite);
    s->addLayout(stornoKopf);
    s->addWidget(m_lvTableStorno, 1);
    m_SSTab->addTab(stornoSeite, QStringLiteral("Übersicht (Storno / Kündigung)"));

    m_diaErfassung = new Diagrammansicht(QStringLiteral("diaErfassung"), false, this);
    m_diaStatus = new Diagrammansicht(QStringLiteral("diaStatus"), true, this);
    auto *diagramme = new QSplitter(Qt::Horizontal, this);
    diagramme->addWidget(m_diaErfassung);
    diagramme->addWidget(m_diaStatus);
    diagramme->setStretchFactor(0, 3);
    diagramme->setStretchFactor(1, 2);
    auto *teilung = new QSplitter(Qt::Vertical, this);
    teilung->addWidget(m_SSTab);
    teilung->addWidget(diagramme);
    teilung->setStretchFactor(0, 3);
    teilung->setStretchFactor(1, 2);
    // Neither the tabs nor the charts can be dragged down to nothing.
    teilung->setChildrenCollapsible(false);

    const QStringList zaehlTexte{QStringLiteral("Gesamtanzahl der Mitglieder:"), QStringLiteral("davon storniert:"),
                                 QStringLiteral("davon gekündigt:")};
    auto *unten = new QHBoxLayout;
    // Box i counts one list: 0 for current, 1 for cancelled and 2 for terminated members, the same
    // order DatenAnzeigen uses to pick its counter.
    for (int i = 0; i < 3; ++i) {
        m_txtGesamt[i] = Anzahlfeld(i, this);
        unten->addWidget(Beschriftung(zaehlTexte.at(i), m_txtGesamt[i], this));
        unten->addWidget(m_txtGesamt[i]);
    }
    unten->addStretch(1);
    m_cmbFunktion = Funktionsauswahl(this);
    auto *cmdAusfuehren = Ausfuehrenknopf(this);
    auto *cmdAktualisieren = new QPushButton(QStringLiteral("&Aktualisieren"), this);
    cmdAktualisieren->setObjectName(QStringLiteral("cmdAktualisieren"));
    cmdAktualisieren->setToolTip(QStringLiteral("Liest die Liste neu"));
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(cmdAusfuehren);
    unten->addWidget(cmdAktualisieren);

    auto *oben = new QHBoxLayout;
    oben->addWidget(auswahlRahmen, 1);
    oben->addWidget(zeitRahmen, 1);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(teilung, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(13500), TwipsZuPixel(9000));

    // activated fires only on a user's choice, not on setCurrentIndex, so laden and firmaGewaehlt
    // select entries without a reload and then call what they need themselves.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmMitgliederStatistik::firmaGewaehlt);
    connect(m_cmbPersonal, &QComboBox::activated, this, &frmMitgliederStatistik::DatenAnzeigen);
    connect(m_cmbMonat, &QComboBox::activated, this, &frmMitgliederStatistik::monatGewaehlt);
    // Changing tabs reloads the list that the new tab shows.
    connect(m_SSTab, &QTabWidget::currentChanged, this, &frmMitgliederStatistik::DatenAnzeigen);
    for (QRadioButton *opt : m_optAuswahl)
        connect(opt, &QRadioButton::clicked, this, &frmMitgliederStatistik::DatenAnzeigen);
    connect(cmdAktualisieren, &QPushButton::clicked, this, &frmMitgliederStatistik::DatenAnzeigen);
    connect(m_cmdLoeschen, &QPushButton::clicked, this, &frmMitgliederStatistik::loeschen);
    connect(cmdAusfuehren, &QPushButton::clicked, this, &frmMitgliederStatistik::ausfuehren);
    // setzen signals 0, so every refill also switches the delete button off.
    connect(m_stornoliste, &Mitgliederliste::markierungGeaendert, this,
            [this](int anzahl) { m_cmdLoeschen->setEnabled(anzahl != 0); });
    // Only the current members open in the member window: its lists show
    // no cancelled or terminated member in its read-only mode.
    connect(m_lvTable, &QTreeView::doubleClicked, this, [this](const QModelIndex &zeile) {
        // The organisation key is narrowed to int, and the staff member is passed by the shown
        // name.
        MitgliedOeffnen(*m_liste, zeile, int(m_cmbFirma->wert().toLongLong()), m_cmbPersonal->currentText(),
                        m_hauptbereich);
    });
}

// The fill order matters: the boxes must hold their entries before the first organisation is
// picked, since firmaGewaehlt reads the organisation key and DatenAnzeigen reads the other
// filters.
void frmMitgliederStatistik::laden(QMdiArea *hauptbereich)
{
    const Sanduhr sanduhr;
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    JahreAnzeigen(m_cmbJahr);
    MonateAnzeigen(m_cmbMonat);
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Mitglieder, Stornomitglieder});
    {
        // Blocked because currentChanged would otherwise run DatenAnzeigen before any organisation
        // is chosen.
        const QSignalBlocker still(m_SSTab);
        m_SSTab->setCurrentIndex(0);
    }
    FormularEinrichten(this, hauptbereich);
    // Without any organisation nothing is selected and no rows are read.
    if (m_cmbFirma->count() > 0) {
        m_cmbFirma->setCurrentIndex(0);
        firmaGewaehlt();
    }
}

void frmMitgliederStatistik::closeEvent(QCloseEvent *ereignis)
{
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

// Refills the staff names for the chosen organisation, picks the first entry and reloads.
void frmMitgliederStatistik::firmaGewaehlt()
{
    PersonalNamenAnzeigen(m_cmbPersonal, int(m_cmbFirma->wert().toLongLong()));
    if (m_cmbPersonal->count() > 0)
        m_cmbPersonal->setCurrentIndex(0);
    DatenAnzeigen();
}

void frmMitgliederStatistik::monatGewaehlt()
{
    // Choosing "Alle Anzeigen" empties both date boxes so that an old range does not narrow the
    // open month; no reload happens until another trigger.
    if (m_cmbMonat->currentText() == AlleAnzeigen) {
        m_txtDatumVon->clear();
        m_txtDatumBis->clear();
    }
}

// Tab 0 holds current members; on the other tab the answer is Storniert whenever Gekündigt is not
// checked.
Statistikliste frmMitgliederStatistik::sichtbareListe() const
{
    if (m_SSTab->currentIndex() == 0)
        return Statistikliste::Aktive;
    return m_optAuswahl[1]->isChecked() ? Statistikliste::Gekuendigt : Statistikliste::Storniert;
}

Statistikauswahl frmMitgliederStatistik::auswahl() const
{
    Statistikauswahl a;
    a.firmenId = m_cmbFirma->wert().toLongLong();
    // An unselected box (index −1) stands for "*", as does a year of "Alle Anzeigen" or an empty
    // year text; the dates are passed on as the boxes read them.
    a.personalId = m_cmbPersonal->currentIndex() < 0 ? QStringLiteral("*") : m_cmbPersonal->wert();
    const QString jahr = m_cmbJahr->currentText();
    a.jahr = jahr == AlleAnzeigen || jahr.isEmpty() ? QStringLiteral("*") : jahr;
    a.monat = m_cmbMonat->currentIndex() < 0 ? QStringLiteral("*") : m_cmbMonat->wert();
    a.datumVon = m_txtDatumVon->datum();
    a.datumBis = m_txtDatumBis->datum();
    return a;
}

void frmMitgliederStatistik::DatenAnzeigen()
{
    // The button, counters, list and charts are all reset before anything can fail, so an invalid
    // date or a failed read leaves no figures from an earlier filter.
    m_cmdLoeschen->setEnabled(false);
    const Sanduhr sanduhr;
    const Statistikliste art = sichtbareListe();
    for (QLineEdit *box : m_txtGesamt)
        box->setText(QStringLiteral("0"));
    Mitgliederliste *liste = art == Statistikliste::Aktive ? m_liste : m_stornoliste;
    liste->setzen({});
    m_diaErfassung->zeigen(Statistikdiagramm::nachErfassung({}));
    m_diaStatus->zeigen(Statistikdiagramm::nachStatus({}));
    // The period goes to the query as the boxes read it.
    for (DatumBox *box : {m_txtDatumVon, m_txtDatumBis}) {
        // Only a box whose text does not read as a date stops the load; an empty box is let
        // through.
        if (!box->text().trimmed().isEmpty() && !box->datum().isValid()) {
            Fehlermeldung(QStringLiteral("Kein gültiges Datum eingegeben!"));
            return;
        }
    }
    const Statistikauswahl a = auswahl();
    QList<Mitgliederzeile> zeilen;
    try {
        // Any std::exception from opening or reading is reported, and the window keeps its emptied
        // list.
        Datenbank db = DatenbankOeffnen();
        zeilen = Mitgliederstatistik::lesen(db, a, art);
    } catch (const std::exception &e) {
        FehlerMelden(e, QStringLiteral("Die Mitglieder konnten nicht gelesen werden."),
                     QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"), QStringLiteral("DatenAnzeigen"));
        return;
    }
    // Picks the counter box of the shown list. Example: 42 terminated lines set box 2 to "42" and
    // leave boxes 0 and 1 at "0".
    const int zaehler = art == Statistikliste::Aktive ? 0 : art == Statistikliste::Storniert ? 1 : 2;
    m_txtGesamt[zaehler]->setText(QString::number(zeilen.size()));
    m_diaErfassung->zeigen(Statistikdiagramm::nachErfassung(zeilen));
    m_diaStatus->zeigen(Statistikdiagramm::nachStatus(zeilen));
    liste->setzen(zeilen);
    // The column widths are fitted once after the fill, on the view of the list just filled.
    SpaltenAnpassen(art == Statistikliste::Aktive ? m_lvTable : m_lvTableStorno);
}

void frmMitgliederStatistik::loeschen()
{
    if (!JaNeinFrage(QStringLiteral("Möchten Sie die ausgewählten Mitglieder wirklich löschen?")))
        return;
    const QList<qint64> nummern = m_stornoliste->markierteMitglieder();
    try {
        const Sanduhr sanduhr;
        Datenbank db = DatenbankOeffnen();
        Mitgliederstatistik::loeschen(db, nummern);
        Hinweis(QStringLiteral("Ausgewählten Mitglieder entfernt!"));
    } catch (const std::exception &e) {
        // All or none: the list shows them all again.
        FehlerMelden(e, QStringLiteral("Die ausgewählten Mitglieder wurden nicht gelöscht, auch keines von ihnen."),
                     QStringLiteral("Fehler beim Löschen der Mitglieder"), QStringLiteral("cmdLoeschen_Click"));
    }
    // Runs on success and on failure alike, so the list is reread from the database and every tick
    // and the delete button are reset.
    DatenAnzeigen();
}

void frmMitgliederStatistik::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    // No staff selection and the "*" entry both count as every staff member.
    const bool allePersonen = m_cmbPersonal->currentIndex() < 0 || m_cmbPersonal->wert() == QLatin1String("*");
    Berichtsargumente b;
    b.firmenId = m_cmbFirma->wert().toLongLong();
    // The member report needs one staff member; the cancellation report also needs a year, and its
    // month is what MonatsnummerErmitteln reads from the month box. Any other choice, such as
    // BitteWaehlen, does nothing.
    if (funktion == Mitglieder) {
        if (allePersonen) {
            Hinweis(QStringLiteral("Um die geworbenden Mitglieder eines Mitarbeiters zu Listen, müssen Sie den "
                                   "Mitarbeiter auswählen."));
            return;
        }
        b.bericht = QStringLiteral("rptMitglieder");
        BerichtVorschauDrucken(b);
    } else if (funktion == Stornomitglieder) {
        const QString jahr = m_cmbJahr->currentText();
        if (allePersonen || jahr == AlleAnzeigen || jahr.isEmpty()) {
            Hinweis(Zeilen({QStringLiteral("Um die stornierten Mitglieder eines Mitarbeiters zu Listen, müssen Sie "
                                           "den Mitarbeiter auswählen, "),
                            QStringLiteral("sowie das Jahr und den Monat auswählen!")}));
            return;
        }
        b.bericht = QStringLiteral("rptMitgliederAuswahlStornos");
        b.personalId = m_cmbPersonal->wert().toLongLong();
        b.jahr = jahr.toInt();
        b.monat = MonatsnummerErmitteln(m_cmbMonat->currentText());
        BerichtVorschauDrucken(b);
    }
}
