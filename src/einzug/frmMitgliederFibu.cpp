/*
 * Implements the "Finanzen und Kontrolle" window, which collects due member fees. The user picks
 * an organisation, due month and year, interval and a filter for debit orders, then a creditor
 * account whose details fill read-only fields. Aktualisieren reads the matching candidates into a
 * Kandidatenliste. Ticks there update the totals through markierungGeaendert. The function box
 * starts a DTAUS or SEPA hand-over, which passes the pre-check, a confirmation and an account
 * check before the run, and then reloads the list. One window at a time is kept in g_fenster.
 */
#include "frmMitgliederFibu.h"

#include "Datenbank.h"
#include "DtaOptionen.h"
#include "Einzugslauf.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "frmDTAErstellung.h"
#include "frmProgress.h"
#include "frmSEPA.h"
#include "frmVorpruefung.h"
#include "Funktionsliste.h"
#include "Glaeubigerkonten.h"
#include "Kandidatenliste.h"
#include "KontenListe.h"
#include "Listenansicht.h"
#include "ListenFueller.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Perioden.h"
#include "Pflichtfelder.h"
#include "SchluesselListe.h"
#include "tswDTAOpt.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// QPointer becomes null when the window is deleted on close, so offenesFenster returns null then
// and Aufruf can open a new one.
QPointer<frmMitgliederFibu> g_fenster;

// These texts are both the entries of the function box and the values ausfuehren compares against.
// A change here changes both at once.
const QString Dtaus = QStringLiteral("An Fibu übergeben (DTAUS)...");
const QString Sepa = QStringLiteral("An Fibu übergeben (SEPA)...");
const QString Hilfe = QStringLiteral("Hilfe ...");
const QString ZuWenige = QStringLiteral("Keine oder zuwenige Datensätze zur Übergabe vorhanden...");

// Builds a read-only field without focus, so tabbing skips it. It is used for the account details
// and the totals.
QLineEdit *Anzeigefeld(const QString &name, QWidget *eltern)
{
    auto *box = new QLineEdit(eltern);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

frmMitgliederFibu *frmMitgliederFibu::Aufruf(QMdiArea *hauptbereich)
{
    return EinmaligAufrufen(g_fenster, hauptbereich);
}

frmMitgliederFibu *frmMitgliederFibu::offenesFenster() { return g_fenster; }

frmMitgliederFibu::frmMitgliederFibu(QWidget *eltern) : QWidget(eltern)
{
    // Closing deletes the window, which also clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMitgliederFibu"));
    setWindowTitle(QStringLiteral("Finanzen und Kontrolle"));

    auto *auswahlRahmen = new QGroupBox(QStringLiteral("Auswahl"), this);
    m_cmbFirma = new SchluesselListe(auswahlRahmen);
    m_cmbFirma->setObjectName(QStringLiteral("cmbFirma"));
    m_cmbFirma->setToolTip(QStringLiteral("Wählen Sie die Gewerkschaft aus"));
    m_cmbMonat = new SchluesselListe(auswahlRahmen);
    m_cmbMonat->setObjectName(QStringLiteral("cmbMonat"));
    m_cmbMonat->setToolTip(QStringLiteral("Monat der Fälligkeit"));
    m_cmbJahr = new QComboBox(auswahlRahmen);
    m_cmbJahr->setObjectName(QStringLiteral("cmbJahr"));
    m_cmbJahr->setToolTip(QStringLiteral("Jahr der Fälligkeit"));
    m_cmbEinzug = new SchluesselListe(auswahlRahmen);
    m_cmbEinzug->setObjectName(QStringLiteral("cmbEinzug"));
    m_cmbEinzug->setToolTip(QStringLiteral("Wählen Sie den Einzugsintervall aus"));
    m_chkAbbuchungJN = new QCheckBox(QStringLiteral("Nur Abbuchungsaufträge anzeigen"), auswahlRahmen);
    m_chkAbbuchungJN->setObjectName(QStringLiteral("chkAbbuchungJN"));
    m_chkAbbuchungJN->setToolTip(QStringLiteral("Listet nur alle Abbuchungsaufträe auf"));
    auto *cmdAktualisieren = new QPushButton(QStringLiteral("&Aktualisieren"), auswahlRahmen);
    cmdAktualisieren->setObjectName(QStringLiteral("cmdAktualisieren"));
    cmdAktualisieren->setToolTip(QStringLiteral("Listet die fälligen Mitglieder der Auswahl"));
    auto *a = new QGridLayout(auswahlRahmen);
    a->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft"), m_cmbFirma, auswahlRahmen), 0, 0);
    a->addWidget(m_cmbFirma, 0, 1, 1, 3);
    a->addWidget(Beschriftung(QStringLiteral("&Monat:"), m_cmbMonat, auswahlRahmen), 1, 0);
    a->addWidget(m_cmbMonat, 1, 1);
    a->addWidget(Beschriftung(QStringLiteral("&Jahr:"), m_cmbJahr, auswahlRahmen), 1, 2);
    a->addWidget(m_cmbJahr, 1, 3);
    a->addWidget(Beschriftung(QStringLiteral("&Zeitraum:"), m_cmbEinzug, auswahlRahmen), 2, 0);
    a->addWidget(m_cmbEinzug, 2, 1);
    a->addWidget(m_chkAbbuchungJN, 2, 2, 1, 2);
    a->addWidget(cmdAktualisieren, 3, 3);
    a->setColumnStretch(1, 1);
    a->setColumnStretch(3, 1);

    auto *kontoRahmen = new QGroupBox(QStringLiteral("Buchen auf Konto ..."), this);
    m_cmbKonten = new SchluesselListe(kontoRahmen);
    m_cmbKonten->setObjectName(QStringLiteral("cmbKonten"));
    m_cmbKonten->setToolTip(QStringLiteral("Konto, auf das die Beiträge eingezogen werden"));
    m_txtBLZ = Anzeigefeld(QStringLiteral("txtBLZ"), kontoRahmen);
    m_txtBIC = Anzeigefeld(QStringLiteral("txtBIC"), kontoRahmen);
    m_txtKonto = Anzeigefeld(QStringLiteral("txtKonto"), kontoRahmen);
    m_txtInhaber = Anzeigefeld(QStringLiteral("txtInhaber"), kontoRahmen);
    m_txtIBAN = Anzeigefeld(QStringLiteral("txtIBAN"), kontoRahmen);
    m_txtSEPAID = Anzeigefeld(QStringLiteral("txtSEPAID"), kontoRahmen);
    auto *k = new QGridLayout(kontoRahmen);
    k->addWidget(Beschriftung(QStringLiteral("&Kontoauswahl"), m_cmbKonten, kontoRahmen), 0, 0);
    k->addWidget(m_cmbKonten, 0, 1, 1, 3);
    k->addWidget(Beschriftung(QStringLiteral("BLZ"), m_txtBLZ, kontoRahmen), 1, 0);
    k->addWidget(m_txtBLZ, 1, 1);
    k->addWidget(Beschriftung(QStringLiteral("BIC"), m_txtBIC, kontoRahmen), 1, 2);
    k->addWidget(m_txtBIC, 1, 3);
    k->addWidget(Beschriftung(QStringLiteral("Konto"), m_txtKonto, kontoRahmen), 2, 0);
    k->addWidget(m_txtKonto, 2, 1);
    k->addWidget(Beschriftung(QStringLiteral("Inhaber"), m_txtInhaber, kontoRahmen), 2, 2);
    k->addWidget(m_txtInhaber, 2, 3);
    k->addWidget(Beschriftung(QStringLiteral("IBAN"), m_txtIBAN, kontoRahmen), 3, 0);
    k->addWidget(m_txtIBAN, 3, 1);
    k->addWidget(Beschriftung(QStringLiteral("SEPA-ID"), m_txtSEPAID, kontoRahmen), 3, 2);
    k->addWidget(m_txtSEPAID, 3, 3);
    k->setColumnStretch(1, 1);
    k->setColumnStretch(3, 1);

    m_liste = new Kandidatenliste(this);
    m_lvTable = Modellansicht(QStringLiteral("lvTable"), m_liste, this);

    // txtGesamt(0) shows the number of listed members, and txtGesamt(1) the sum and count of the
    // lines.
    for (int i = 0; i < 2; ++i) {
        m_txtGesamt[i] = Anzeigefeld(Steuerelementname(QStringLiteral("txtGesamt"), i), this);
        m_txtGesamt[i]->setAlignment(Qt::AlignRight);
    }
    m_txtGesamt[0]->setText(QStringLiteral("0"));
    m_txtGesamt[1]->setText(SummeUndAnzahlText({}, 0));

    m_cmbFunktion = Funktionsauswahl(this);
    m_cmdAusfuehren = Ausfuehrenknopf(this);
    auto *unten = new QHBoxLayout;
    unten->addWidget(Beschriftung(QStringLiteral("Gesamtanzahl der Mitglieder:"), m_txtGesamt[0], this));
    unten->addWidget(m_txtGesamt[0]);
    unten->addWidget(Beschriftung(QStringLiteral("Betrag Positionen / Anzahl"), m_txtGesamt[1], this));
    unten->addWidget(m_txtGesamt[1]);
    unten->addStretch(1);
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(m_cmdAusfuehren);

    auto *oben = new QHBoxLayout;
    oben->addWidget(auswahlRahmen, 1);
    oben->addWidget(kontoRahmen, 1);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(m_lvTable, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(13500), TwipsZuPixel(8000));

    // activated fires only on a choice by the user. Code that sets an index itself, as laden and
    // firmaGewaehlt do, calls the handler directly.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmMitgliederFibu::firmaGewaehlt);
    connect(m_cmbKonten, &QComboBox::activated, this, &frmMitgliederFibu::kontoGewaehlt);
    connect(cmdAktualisieren, &QPushButton::clicked, this, &frmMitgliederFibu::DatenAnzeigen);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmMitgliederFibu::ausfuehren);
    // Every tick changes the marked count or sum, and summenZeigen shows them.
    connect(m_liste, &Kandidatenliste::markierungGeaendert, this, &frmMitgliederFibu::summenZeigen);
}

// Fills the choice lists, then sets up the form. Only after that is the first organisation chosen
// and firmaGewaehlt called, which fills the account list and chooses its first account.
void frmMitgliederFibu::laden(QWidget *hauptbereich)
{
    const Sanduhr sanduhr;
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    JahreAnzeigen(m_cmbJahr);
    MonateAnzeigen(m_cmbMonat);
    EinzugsErmaechtigungAnzeigen(m_cmbEinzug);
    if (m_cmbEinzug->count() > 0)
        m_cmbEinzug->setCurrentIndex(0);
    // The list starts with BitteWaehlen, which ausfuehren ignores.
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Dtaus, Sepa, Hilfe});
    StatusTextSetzen(QStringLiteral("Finanzen und Kontrolle geladen..."));
    FormularEinrichten(this, hauptbereich);
    if (m_cmbFirma->count() > 0) {
        m_cmbFirma->setCurrentIndex(0);
        firmaGewaehlt();
    }
}

void frmMitgliederFibu::closeEvent(QCloseEvent *ereignis)
{
    // A single blank, not an empty text, replaces the window's status text when it closes.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmMitgliederFibu::firmaGewaehlt()
{
    // Always asks for FirmenstammExtern, so the accounts of the chosen organisation ID are read.
    FindeFirmenstammBLZundKonto(Glaeubigerkonten::FirmenstammExtern, m_cmbFirma->wert().toInt(), m_cmbKonten);
    // The details are cleared first, so an organisation without accounts does not show the
    // previous one's values.
    for (QLineEdit *box : {m_txtBLZ, m_txtBIC, m_txtKonto, m_txtInhaber, m_txtIBAN, m_txtSEPAID})
        box->clear();
    // The organisation's standard account comes first: most runs collect
    // into it, so it is chosen until the user picks another.
    if (m_cmbKonten->count() > 0) {
        m_cmbKonten->setCurrentIndex(0);
        kontoGewaehlt();
    }
}

void frmMitgliederFibu::kontoGewaehlt()
{
    // The indices follow the columns set in FindeFirmenstammBLZundKonto: 0 BLZ, 2 BIC, 3 Konto, 4
    // Inhaber, 5 IBAN, 6 SEPA. Column 1, the bank, is the box's own text.
    m_txtBLZ->setText(m_cmbKonten->gewaehlteSpalte(0));
    m_txtBIC->setText(m_cmbKonten->gewaehlteSpalte(2));
    m_txtKonto->setText(m_cmbKonten->gewaehlteSpalte(3));
    m_txtInhaber->setText(m_cmbKonten->gewaehlteSpalte(4));
    m_txtIBAN->setText(m_cmbKonten->gewaehlteSpalte(5));
    m_txtSEPAID->setText(m_cmbKonten->gewaehlteSpalte(6));
}

Einzugsauswahl frmMitgliederFibu::auswahl() const
{
    Einzugsauswahl a;
    a.firmenId = m_cmbFirma->wert().toInt();
    const QString jahr = m_cmbJahr->currentText();
    // "*" stands for every year, used for the entry "Alle Anzeigen" or an empty box. A month is
    // "*" when none is chosen, otherwise the key of the month list.
    a.jahr = jahr == QLatin1String("Alle Anzeigen") || jahr.isEmpty() ? QStringLiteral("*") : jahr;
    a.monat = m_cmbMonat->currentIndex() < 0 ? QStringLiteral("*") : m_cmbMonat->wert();
    a.abbuchung = m_chkAbbuchungJN->isChecked();
    a.einzugsId = m_cmbEinzug->wert().toInt();
    return a;
}

void frmMitgliederFibu::DatenAnzeigen()
{
    const Sanduhr sanduhr;
    // The list and count are cleared before the read, so old lines are not left on view while it
    // runs.
    m_liste->setzen({});
    m_txtGesamt[0]->setText(QStringLiteral("0"));
    const QList<Kandidat> kandidaten = Protokolliert(
        QList<Kandidat>(), QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"), QStringLiteral("DatenAnzeigen"),
        [&] {
            // The database is opened inside the logged call, so a failure to open it is logged
            // like a failed read.
            Datenbank db = DatenbankOeffnen(true);
            return KandidatenLesen(db, auswahl());
        });
    m_liste->setzen(kandidaten);
    m_txtGesamt[0]->setText(QString::number(kandidaten.size()));
    // The sum of every listed line until lines are marked.
    m_txtGesamt[1]->setText(SummeUndAnzahlText(m_liste->gesamtsumme(), int(kandidaten.size())));
    // Only the order number, name and amount columns are sized to their contents.
    for (int s : {int(Kandidatenliste::Auftragsnummer), int(Kandidatenliste::Name), int(Kandidatenliste::Betrag_)})
        m_lvTable->resizeColumnToContents(s);
}

void frmMitgliederFibu::summenZeigen()
{
    // With no lines the text DatenAnzeigen set is kept.
    if (m_liste->rowCount() == 0)
        return;
    m_txtGesamt[1]->setText(SummeUndAnzahlText(m_liste->markierteSumme(), m_liste->markierteAnzahl()));
}

bool frmMitgliederFibu::kontoVollstaendig()
{
    // Every run needs the account box and all six details, including the SEPA-ID for a DTAUS run.
    return !PflichtfelderPruefen({m_cmbKonten, m_txtInhaber, m_txtKonto, m_txtBIC, m_txtBLZ, m_txtIBAN, m_txtSEPAID});
}

bool frmMitgliederFibu::uebergabeBestaetigt()
{
    return JaNeinFrage(Zeilen({QStringLiteral("Die Mitglieder werden nun an die Schnittstelle übergeben"),
                               QStringLiteral("und das nächste Fälligkeitsdatum berechnet!"),
                               QStringLiteral("Übergabe durchführen?")}));
}

void frmMitgliederFibu::ausfuehren()
{
    // Dispatches on the chosen text. BitteWaehlen or no choice does nothing.
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Dtaus) {
        dtausUebergabe();
    } else if (funktion == Sepa) {
        sepaUebergabe();
    } else if (funktion == Hilfe) {
        Hinweis(Zeilen({QStringLiteral("Es werden nur Mitgliedsdaten angezeigt, deren Fälligkeitsdatum in das "
                                       "Buchungsraster"),
                        QStringLiteral("und deren Buchungszeitraum passend gewählt wurde."),
                        QStringLiteral("Das Kennzeichen Einzugszeitraum muss ebenfalls gesetzt sein."),
                        QStringLiteral("Selbstverständlich muss der Mitgliedsbeitrag größer 0 sein!"),
                        QStringLiteral("Im Sepa-Zahlungsverkehr muss bei jedem Zahlungspflichtigen sowohl der"),
                        QStringLiteral("IBAN- als auch der BIC Code der Bank hinterlegt sein.")}));
    }
}

void frmMitgliederFibu::dtausUebergabe()
{
    // A DTAUS run needs at least two listed lines and two marked ones, while SEPA needs one of
    // each. These early returns leave the list as it is.
    if (m_liste->rowCount() < 2) {
        Hinweis(ZuWenige);
        return;
    }
    if (m_liste->markierteAnzahl() < 2) {
        Hinweis(QStringLiteral("Zuwenige Datensätze zur Übergabe markiert..."));
        return;
    }
    // Members the bank would refuse are listed first; the marks stay, so
    // the user can correct or unmark them.
    if (!VorpruefungBestanden(m_liste->markierteKandidaten(), Einzugsart::dtaus(), this))
        return;
    if (!uebergabeBestaetigt())
        return;
    // The first line becomes the table's current line before the account check.
    m_lvTable->setCurrentIndex(m_liste->index(0, 0));
    // An incomplete account ends the run without a message from here, but the list is still
    // reloaded below.
    if (kontoVollstaendig()) {
        bool bestaetigt = false;
        bool temporaer = false;
        const tswDTAOpt optionen =
            frmDTAErstellung::GetDTAInfos(bestaetigt, m_txtInhaber->text().trimmed(), m_cmbKonten->currentText(),
                                          m_txtBLZ->text().trimmed(), m_txtKonto->text().trimmed(), temporaer, this);
        if (!bestaetigt) {
            Hinweis(DtaOptionen::Abgebrochen);
        } else {
            // The pointer is null when there is no main area or the progress window is gone. Each
            // callback checks it.
            QPointer<frmProgress> fortschritt;
            if (m_hauptbereich)
                fortschritt = frmProgress::Zeigen(*m_hauptbereich);
            Einzugslauf::Fortschritt melder;
            // The callbacks capture locals by reference and are used only during DtausUebergabe
            // below.
            melder.beginnen = [&](int anzahl) {
                if (fortschritt)
                    fortschritt->PBar()->setRange(0, anzahl);
            };
            melder.melden = [&](int schritt, const QString &text) {
                if (fortschritt) {
                    fortschritt->PBar()->setValue(schritt);
                    fortschritt->lblStatus()->setText(text);
                }
            };
            // The lambda runs at once, so the hourglass ends with the run, before the result
            // messages appear.
            const Einzugslauf::Ergebnis ergebnis = [&] {
                const Sanduhr sanduhr;
                return Einzugslauf::DtausUebergabe(auswahl(), m_liste->markierteKandidaten(), optionen, melder);
            }();
            if (fortschritt)
                fortschritt->Schliessen();
            // A run is either successful, booked without a file, or failed. Each outcome has its
            // own message.
            if (ergebnis.erfolgreich)
                Hinweis(QStringLiteral("Übergabe an Fibu (DTAUS) erfolgreich!"));
            else if (ergebnis.ohneDatei)
                Fehlermeldung(Einzugslauf::GebuchtOhneDateiText(ergebnis));
            else
                Fehlermeldung(QStringLiteral("Fehler bei der Übergabe an die Fibu!"));
            // Skipped members are reported after the result, whatever the result.
            if (!ergebnis.uebersprungen.isEmpty())
                Hinweis(Einzugslauf::UebersprungenText(ergebnis.uebersprungen));
        }
    }
    DatenAnzeigen();
}

void frmMitgliederFibu::sepaUebergabe()
{
    if (m_liste->rowCount() == 0) {
        Hinweis(ZuWenige);
        return;
    }
    // No marks ends the hand-over silently.
    if (m_liste->markierteAnzahl() == 0)
        return;
    if (!VorpruefungBestanden(m_liste->markierteKandidaten(), Einzugsart::sepa(), this))
        return;
    // The account is checked only once the user has confirmed, because && stops at a No. The year
    // goes as the box's raw text, while the month goes as auswahl() gives it, "*" when none is
    // chosen.
    if (uebergabeBestaetigt() && kontoVollstaendig())
        frmSEPA::Aufruf(m_cmbFirma->wert().toInt(), m_chkAbbuchungJN->isChecked(), m_cmbJahr->currentText(),
                        auswahl().monat, m_cmbFirma->currentText(), m_txtInhaber->text(), m_txtIBAN->text(),
                        m_txtBIC->text(), m_txtSEPAID->text(), m_cmbEinzug->wert().toInt(), m_cmbKonten->currentText(),
                        0, m_liste->markierteKandidaten(), this);
    DatenAnzeigen();
}
