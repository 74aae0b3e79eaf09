/*
 * Builds the "Finanzübersicht" window: organisation, year and DTAUS/SEPA choice above a list of
 * archived runs, with a sum line under it and a function list at the bottom. The constructor only
 * creates and wires the controls; laden fills the organisation, year and function lists and then
 * the run list through DatenAnzeigen. Every function run by ausfuehren takes the current line of
 * lvTable through aktuelleZeile and goes to a report, to the DTAUS or SEPA single record window,
 * or to re-creating the run's file. Both re-creations first pass erneutVorbereiten: organisation
 * check, confirmation, then the archive row. Each re-creation that gets past its checks ends by
 * reloading the list.
 */
#include "frmDTAUebersicht.h"

#include "Archivlaeufe.h"
#include "Archivliste.h"
#include "BerichtVorschauDrucken.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "DtaOptionen.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "ListenFueller.h"
#include "Listenansicht.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "Nachschlagen.h"
#include "Perioden.h"
#include "SchluesselListe.h"
#include "frmDTAErstellung.h"
#include "frmDTAEinzelsatz.h"
#include "frmSEPA.h"
#include "frmSEPAEinzelsatz.h"
#include "tswDTAOpt.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The one open overview; QPointer turns null when the window is destroyed, so Aufruf then builds a
// new one.
QPointer<frmDTAUebersicht> g_fenster;

// Shown text of the "*" entry in the organisation box; DatenAnzeigen also treats a year box text
// equal to it as no year filter.
const QString AlleAnzeigen = QStringLiteral("Alle Anzeigen");

// ausfuehren matches the chosen entry by these texts, so the list filled in laden and the
// comparisons must use the same constants.
const QString BegleitzettelDrucken = QStringLiteral("Begleitzettel Drucken ...");
const QString BegleitzettelVorschau = QStringLiteral("Begleitzettel Vorschau ...");
const QString ListeDrucken = QStringLiteral("Lastschriftenliste Drucken ...");
const QString ListeVorschau = QStringLiteral("Lastschriftenliste Vorschau ...");
const QString ChefDrucken = QStringLiteral("Chefübersicht Drucken ...");
const QString ChefVorschau = QStringLiteral("Chefübersicht Vorschau ...");
const QString ProvDrucken = QStringLiteral("Provisionsabrechnung Drucken ...");
const QString ProvVorschau = QStringLiteral("Provisionsabrechnung Vorschau ...");
const QString ProvFirmaDrucken = QStringLiteral("Provisionsabrechnung (Verband) Drucken ...");
const QString ProvFirmaVorschau = QStringLiteral("Provisionsabrechnung (Verband) Vorschau ...");
const QString Bearbeiten = QStringLiteral("Buchungssätze bearbeiten ...");
const QString Erneut = QStringLiteral("Diskette erneut erstellen ...");

// Log text for both a failed archive row read and a failed DTAUS write.
const QString LogErneut = QStringLiteral("Fehler bei Übergabe der Fibu");
const QString ErneutFehlgeschlagen = QStringLiteral("Die Datei konnte nicht erneut erstellt werden.");

} // namespace

frmDTAUebersicht *frmDTAUebersicht::Aufruf(QMdiArea *hauptbereich)
{
    return EinmaligAufrufen(g_fenster, hauptbereich);
}

frmDTAUebersicht *frmDTAUebersicht::offenesFenster() { return g_fenster; }

frmDTAUebersicht::frmDTAUebersicht(QWidget *eltern) : QWidget(eltern)
{
    // Closing destroys the window, which is what clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmDTAUebersicht"));
    setWindowTitle(QStringLiteral("Finanzübersicht"));

    m_cmbFirma = new SchluesselListe(this);
    m_cmbFirma->setObjectName(QStringLiteral("cmbFirma"));
    m_cmbFirma->setToolTip(QStringLiteral("Wählen Sie die Gewerkschaft aus"));
    m_cmbJahr = new QComboBox(this);
    m_cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    m_cmbJahr->setToolTip(QStringLiteral("Jahr der Ausführung"));
    // Button ids 0 and 1 equal the m_optAuswahl indices; sepa() reads index 1 only.
    auto *art = new QButtonGroup(this);
    const QStringList arten{QStringLiteral("DTAUS"), QStringLiteral("SEPA")};
    for (int i = 0; i < 2; ++i) {
        m_optAuswahl[i] = new QRadioButton(arten.at(i), this);
        m_optAuswahl[i]->setObjectName(Steuerelementname(QStringLiteral("optAuswahl"), i));
        art->addButton(m_optAuswahl[i], i);
    }
    m_optAuswahl[0]->setChecked(true);

    auto *auswahl = new QGridLayout;
    auswahl->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft:"), m_cmbFirma, this), 0, 0);
    auswahl->addWidget(m_cmbFirma, 0, 1);
    auswahl->addWidget(Beschriftung(QStringLiteral("&Jahr:"), m_cmbJahr, this), 0, 2);
    auswahl->addWidget(m_cmbJahr, 0, 3);
    auswahl->addWidget(m_optAuswahl[0], 0, 4);
    auswahl->addWidget(m_optAuswahl[1], 0, 5);
    auswahl->setColumnStretch(1, 3);
    auswahl->setColumnStretch(3, 1);

    auto *rahmen = new QGroupBox(QStringLiteral("Übersicht aller Buchungen ..."), this);
    m_liste = new Archivliste(this);
    m_lvTable = Modellansicht(QStringLiteral("lvTable"), m_liste, rahmen);
    // One whole row at a time, because every function acts on a single run.
    m_lvTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvTable->setSelectionMode(QAbstractItemView::SingleSelection);

    m_lvSumme = new QTreeWidget(rahmen);
    m_lvSumme->setObjectName(QStringLiteral("lvSumme"));
    m_lvSumme->setHeaderHidden(true);
    m_lvSumme->setRootIsDecorated(false);
    m_lvSumme->setColumnCount(1);
    m_lvSumme->setSelectionMode(QAbstractItemView::NoSelection);
    m_lvSumme->setFocusPolicy(Qt::NoFocus);
    m_lvSumme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lvSumme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One text line plus 12 pixels: the sum line holds exactly one row and has no scroll bars.
    m_lvSumme->setFixedHeight(m_lvSumme->fontMetrics().height() + 12);
    auto *r = new QVBoxLayout(rahmen);
    r->addWidget(m_lvTable, 1);
    r->addWidget(m_lvSumme);

    m_cmbFunktion = Funktionsauswahl(this);
    m_cmdAusfuehren = Ausfuehrenknopf(this);
    auto *unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(m_cmdAusfuehren);

    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(auswahl);
    haupt->addWidget(rahmen, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(12000), TwipsZuPixel(6500));

    // activated fires only on a user's choice, not on setCurrentIndex, so laden refills the list
    // itself.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmDTAUebersicht::DatenAnzeigen);
    connect(m_cmbJahr, &QComboBox::activated, this, &frmDTAUebersicht::DatenAnzeigen);
    // DTAUS and SEPA refill only while an organisation is chosen.
    connect(art, &QButtonGroup::idClicked, this, [this] {
        // An index of -1 means the organisation box has nothing chosen.
        if (m_cmbFirma->currentIndex() >= 0)
            DatenAnzeigen();
    });
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmDTAUebersicht::ausfuehren);
}

void frmDTAUebersicht::laden(QWidget *hauptbereich)
{
    const Sanduhr sanduhr;
    FormularEinrichten(this, hauptbereich);
    m_cmbFirma->leeren();
    m_cmbFirma->spaltenSetzen({{QStringLiteral("ID"), 350}, {QStringLiteral("Bezeichnung"), 1500}});
    // Entries are key, tab, name in the two columns set above; alleFirmen recognises this entry by
    // its key "*".
    m_cmbFirma->eintragHinzufuegen(QStringLiteral("*\t") + AlleAnzeigen);
    FirmenAnzeigen(m_cmbFirma);
    m_cmbFirma->anzeigeSpalteSetzen(1);
    JahreAnzeigen(m_cmbJahr);
    // Most offices keep one organisation: it is chosen from the start, and
    // "Alle Anzeigen" is a choice the user makes to look across them.
    const bool firmen = m_cmbFirma->count() > 1;
    // Count includes the "*" entry: with 3 entries index 1, the first organisation, is chosen;
    // with only "*" (count 1) index 0 stays and the year is cleared.
    m_cmbFirma->setCurrentIndex(firmen ? 1 : 0);
    // An empty year text makes DatenAnzeigen read every year.
    if (!firmen)
        m_cmbJahr->setCurrentIndex(-1);
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, BegleitzettelDrucken, BegleitzettelVorschau, ListeDrucken,
                                          ListeVorschau, ChefDrucken, ChefVorschau, ProvDrucken, ProvVorschau,
                                          ProvFirmaDrucken, ProvFirmaVorschau, Bearbeiten, Erneut});
    // Needed here because the setCurrentIndex calls above emit no activated signal.
    DatenAnzeigen();
    StatusTextSetzen(QStringLiteral("Finanzübersicht geladen..."));
}

void frmDTAUebersicht::closeEvent(QCloseEvent *ereignis)
{
    // The status line is reset to a single space, not left with the load message.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

bool frmDTAUebersicht::alleFirmen() const { return m_cmbFirma->wert() == QLatin1String("*"); }

bool frmDTAUebersicht::sepa() const { return m_optAuswahl[1]->isChecked(); }

// List and sum line are cleared first, so nothing of the previous choice remains when no runs come
// back.
void frmDTAUebersicht::DatenAnzeigen()
{
    const Sanduhr sanduhr;
    m_liste->setzen({});
    m_lvSumme->clear();
    const QString jahr = m_cmbJahr->currentText();
    const QList<Archivlaeufe::Lauf> laeufe = Protokolliert(
        QList<Archivlaeufe::Lauf>(), QStringLiteral("Fehler beim Anzeigen der DTA-Daten"),
        QStringLiteral("DatenAnzeigen"), [&] {
            Datenbank db = DatenbankOeffnen(true);
            // No organisation chosen reads as "*", and an empty year or "Alle Anzeigen" as "*";
            // e.g. after laden with only "*" in the box the read is for "*", "*", and the
            // DTAUS/SEPA flag.
            return Archivlaeufe::Lesen(db, m_cmbFirma->currentIndex() < 0 ? QStringLiteral("*") : m_cmbFirma->wert(),
                                       jahr.isEmpty() || jahr == AlleAnzeigen ? QStringLiteral("*") : jahr, sepa());
        });
    m_liste->setzen(laeufe);
    // With no runs there is no current line and no sum line, and the column widths stay as they
    // were.
    if (laeufe.isEmpty())
        return;
    // The first run becomes current so the functions have a line to act on.
    m_lvTable->setCurrentIndex(m_liste->index(0, 0));
    new QTreeWidgetItem(m_lvSumme, {QStringLiteral("Gesamtsumme: ") + EuroSumme(Archivlaeufe::Gesamtsumme(laeufe))});
    for (int s = 0; s < Archivliste::SpaltenAnzahl; ++s)
        m_lvTable->resizeColumnToContents(s);
}

// Falls back to row 0 without a current index; ausfuehren returns before this on an empty list, so
// row 0 then exists.
int frmDTAUebersicht::aktuelleZeile() const
{
    const QModelIndex i = m_lvTable->currentIndex();
    return i.isValid() ? i.row() : 0;
}

void frmDTAUebersicht::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion.isEmpty() || m_liste->rowCount() == 0)
        return;
    // The organisation check precedes every function, so "Alle Anzeigen" blocks editing and
    // re-creation as well as the reports.
    if (alleFirmen()) {
        Hinweis(QStringLiteral("Bitte wählen Sie ein Verband aus!"));
        return;
    }
    const int zeile = aktuelleZeile();
    // Only the cover sheet report differs between DTAUS and SEPA; the other reports are the same
    // for both.
    const QString begleitzettel = sepa() ? QStringLiteral("rptBegleitzettelSEPA") : QStringLiteral("rptBegleitzettel");
    if (funktion == BegleitzettelDrucken || funktion == BegleitzettelVorschau)
        berichtZeigen(begleitzettel, funktion == BegleitzettelDrucken, zeile);
    else if (funktion == ListeDrucken || funktion == ListeVorschau)
        berichtZeigen(QStringLiteral("rptDTAListe"), funktion == ListeDrucken, zeile);
    else if (funktion == ChefDrucken || funktion == ChefVorschau)
        berichtZeigen(QStringLiteral("rptChefUebersicht"), funktion == ChefDrucken, zeile);
    else if (funktion == ProvDrucken || funktion == ProvVorschau)
        berichtZeigen(QStringLiteral("rptProvUebersicht"), funktion == ProvDrucken, zeile);
    else if (funktion == ProvFirmaDrucken || funktion == ProvFirmaVorschau)
        berichtZeigen(QStringLiteral("rptProvUebersichtFirma"), funktion == ProvFirmaDrucken, zeile);
    else if (funktion == Bearbeiten && sepa())
        frmSEPAEinzelsatz::Aufruf(QStringLiteral("Bearbeiten"), m_liste->lauf(zeile).dtaIndex, 0, m_hauptbereich);
    else if (funktion == Bearbeiten)
        frmDTAEinzelsatz::Aufruf(QStringLiteral("Bearbeiten"), m_liste->lauf(zeile).dtaIndex, 0, m_hauptbereich);
    else if (funktion == Erneut && sepa())
        SepaErneutErstellen(zeile);
    else if (funktion == Erneut)
        DisketteErstellen(zeile);
}

// Print passes 1, preview 0; the run's index and month come from the list line, the year from the
// year box.
void frmDTAUebersicht::berichtZeigen(const QString &bericht, bool drucken, int zeile)
{
    const Archivlaeufe::Lauf &lauf = m_liste->lauf(zeile);
    // The debit list finds its organisation by the name shown; the others
    // take the chosen key.
    const qint64 firma = bericht == QLatin1String("rptDTAListe") ? FindeFirmenstammID(m_cmbFirma->currentText())
                                                                 : m_cmbFirma->wert().toLongLong();
    // toInt yields 0 when the year box is empty or holds no number.
    BerichtVorschauDrucken(bericht, drucken ? 1 : 0, 1, lauf.dtaIndex, m_cmbJahr->currentText().toInt(), lauf.monat,
                           ModStart::AktuellerAnwender, 0, 0, firma, 0, QDateTime(), QDateTime(), QStringLiteral("%"));
}

// Order matters: the organisation check comes before the question, and the archive row is read
// only after a yes. Declining shows the abort note for DTAUS only; SEPA stops silently.
std::optional<Archivlaeufe::Archivsatz> frmDTAUebersicht::erneutVorbereiten(int zeile)
{
    if (alleFirmen()) {
        Hinweis(QStringLiteral("Bitte eine Verband auswählen!"));
        return std::nullopt;
    }
    if (!JaNeinFrage(QStringLiteral("Möchten Sie erneut die Diskette erstellen?"))) {
        if (!sepa())
            Hinweis(DtaOptionen::Abgebrochen);
        return std::nullopt;
    }
    return Protokolliert(std::optional<Archivlaeufe::Archivsatz>(), LogErneut, QStringLiteral("DisketteErstellen"), [&] {
        Datenbank db = DatenbankOeffnen(true);
        return Archivlaeufe::ArchivsatzLesen(db, m_liste->lauf(zeile).dtaIndex);
    });
}

// After the shared checks, the option dialog is prefilled from the archive row's account holder,
// bank name, bank code and account; only a confirmed dialog leads to the write.
void frmDTAUebersicht::DisketteErstellen(int zeile)
{
    const auto satz = erneutVorbereiten(zeile);
    if (!satz)
        return;
    const Archivlaeufe::Lauf lauf = m_liste->lauf(zeile);
    bool bestaetigt = false;
    bool temporaer = false;
    const tswDTAOpt optionen = frmDTAErstellung::GetDTAInfos(bestaetigt, satz->kontoinhaber, satz->bankname, satz->blz,
                                                             satz->konto, temporaer, this);
    if (!bestaetigt) {
        Hinweis(DtaOptionen::Abgebrochen);
        return;
    }
    // Collects the message of a failed write; a DbFehler gives its own text, any other exception
    // its what() text.
    QString fehler;
    {
        // The inner block ends the Sanduhr's lifetime with the write, before any error message is
        // shown.
        const Sanduhr sanduhr;
        try {
            Archivlaeufe::DtausErneutErstellen(optionen, m_cmbJahr->currentText().toInt(), lauf.monat,
                                               qint32(lauf.dtaIndex), m_cmbFirma->wert().toInt());
        } catch (const std::exception &e) {
            FehlerProtokollieren(e, LogErneut, QStringLiteral("DisketteErstellen"));
            const auto *db = dynamic_cast<const DbFehler *>(&e);
            fehler = db ? db->text() : QString::fromUtf8(e.what());
        }
    }
    // A refusal of the writer has been told by the writer; any other
    // failure is told here.
    if (!fehler.isEmpty())
        Fehlermeldung(Zeilen({ErneutFehlgeschlagen, fehler}));
    // Reloaded whether the write failed or not, since the write may have changed the archive.
    DatenAnzeigen();
}

// Hands the run to the SEPA window with year, month as text, organisation name and the archive
// row's holder, IBAN, BIC and sepaId trimmed of spaces; the list is reloaded once frmSEPA::Aufruf
// returns.
void frmDTAUebersicht::SepaErneutErstellen(int zeile)
{
    const auto satz = erneutVorbereiten(zeile);
    if (!satz)
        return;
    const Archivlaeufe::Lauf lauf = m_liste->lauf(zeile);
    frmSEPA::Aufruf(0, false, m_cmbJahr->currentText(), QString::number(lauf.monat), m_cmbFirma->currentText(),
                    satz->kontoinhaber.trimmed(), satz->iban.trimmed(), satz->bic.trimmed(), satz->sepaId.trimmed(), 1,
                    lauf.bankname, qint32(lauf.dtaIndex), {}, this);
    DatenAnzeigen();
}
