/*
 * Runs the member master window: one shared instance shows, creates and edits the members of an
 * organisation, filtered by organisation, staff entry and a status selection (active, cancelled,
 * terminated, all). The constructor builds four tab pages whose line edits all live in the indexed
 * array m_txt, and laden then fills the lookup lists and picks the first organisation, which
 * cascades through firmaGewaehlt and personalGewaehlt into mitgliederLesen and the member set
 * m_mitglieder. mitgliedZeigen reads the current member's row afresh into the controls, and
 * mitgliedAusFeldern builds the record back from them for speichern and lebenszyklus. The state
 * object m_zustand holds the mode, an open search and the member shown, and zustandAnwenden must
 * follow each change to it so enabled and coloured controls match. The run button sends the chosen
 * function text to saving, a status change or a printed letter, after which nachSpeichern reads
 * the set again and shows the stored member.
 */
#include "frmMitglieder.h"

#include "Adressblock.h"
#include "BeitraegeAnzeigen.h"
#include "Betrag.h"
#include "BlzListe.h"
#include "DatumBox.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "IbanKnopf.h"
#include "Internetadresse.h"
#include "Karte.h"
#include "ListenFueller.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Mitgliedbrief.h"
#include "Mitgliedersuche.h"
#include "Nachschlagen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SchluesselListe.h"
#include "Verarbeitungsstatus.h"
#include "frmSuchen.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using MitgliederDaten::Auswahl;
using Modus = Mitgliederzustand::Modus;
using MitgliederDaten::Speichermodus;
using MitgliederDaten::Speicherergebnis;

namespace {

// The one open window. As a QPointer it turns null by itself once the window is deleted (it
// deletes itself on close), so the next Aufruf builds a fresh window instead of reusing a dangling
// pointer.
QPointer<frmMitglieder> g_fenster;

// Entries of the function list. ausfuehren and pflichtfelder compare the chosen entry against
// these same constants, so an entry's text and its branch must stay identical or the function
// silently does nothing.
const QString Erstellen = QStringLiteral("Erstellen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Anschreiben = QStringLiteral("Anschreiben");
const QString Einzugsermaechtigung = QStringLiteral("Einzugsermächtigung");
const QString Kuendigung = QStringLiteral("Kündigung");
const QString Infoschreiben = QStringLiteral("Infoschreiben");
const QString Stornieren = QStringLiteral("Stornieren");
const QString AusweisDrucken = QStringLiteral("Ausweis drucken");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");
const QString NurAnsicht = QStringLiteral("Nur Ansicht ...");

// Every date the window shows is written as two-digit day, two-digit month and four-digit year,
// separated by dots; DatumText uses it.
const QString DatumFormat = QStringLiteral("dd.MM.yyyy");
// Background of the four search boxes (number, name, first name, street) while a search is open;
// zustandAnwenden sets and resets it.
const QColor Suchfarbe{225, 225, 150};

// Shown by suchen and listensuche when no row of the current set matches, typically because the
// status selection or staff filter excludes the member.
const QString NichtGefunden = QStringLiteral("Datensatz wurde nicht gefunden!\n"
                                             "Grund: Die ausgesuchte Filtereinstellung verbietet das!");

// The search list reaches state 190 under "&Stornierte"; the window itself
// reads 150 only, so a member in state 190 chosen there is not found.
MitgliederDaten::Statusbereich ListenBereich(Auswahl auswahl)
{
    if (auswahl == Auswahl::Stornierte)
        return {Verarbeitungsstatus::Storno, Verarbeitungsstatus::Gesperrt};
    // Every other selection uses the window's own status range, so the list offers exactly the
    // members the window can then find.
    return MitgliederDaten::BereichDerAuswahl(auswahl);
}

// "0" for nothing, else digit grouping and three decimals ("1.234,500").
QString BeitragText(const std::optional<Betrag> &betrag)
{
    // A zero raw amount is treated like no amount, so both give the bare "0" rather than a zero
    // with three decimals.
    if (!betrag || betrag->roh() == 0)
        return QStringLiteral("0");
    return betrag->text(3, true);
}

// A null or unparsable stored date gives an empty box rather than a placeholder text.
QString DatumText(const QDate &datum) { return datum.isValid() ? datum.toString(DatumFormat) : QString(); }

} // namespace

// ---------------------------------------------------------------------------
// Opening

frmMitglieder *frmMitglieder::Aufruf(const QString &modusText, qint64 mitgliederId, int firmenId,
                                     const QString &personalName, QMdiArea *hauptbereich)
{
    // A mode text that is not recognised opens the window in Anzeigen, whose function list holds
    // only "Nur Ansicht ...".
    const Modus modus = Mitgliederzustand::ModusAusText(modusText).value_or(Modus::Anzeigen);
    const Mitgliederzustand::Aufrufwerte werte{mitgliederId, firmenId, personalName};
    // Only the first call builds the window. The mode and call values go into m_zustand before
    // laden runs, because laden reapplies m_zustand.modus() and firmaGewaehlt reads the staff name
    // from m_zustand.aufrufwerte().
    if (!g_fenster) {
        g_fenster = new frmMitglieder;
        g_fenster->m_zustand.modusSetzen(modus, werte);
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    frmMitglieder *f = g_fenster;
    // Must be taken before the next line changes the mode; it decides below whether the set has to
    // be read again.
    const bool warAnsicht = f->m_zustand.modus() == Modus::Anzeigen;
    // Runs for a new window too, rebuilding the function list and control states for the mode
    // asked for on every call.
    f->modusSetzen(modus, werte);

    if (modus == Modus::Anzeigen) {
        // The member shown may be in any state: the statistics and overviews
        // that call this list cancelled and annulled members too.
        f->m_optAuswahl[3]->setChecked(true);
        // The organisation is switched only for a positive id that differs from the current one
        // and that the list contains; firmaGewaehlt then reloads the staff list and the members. A
        // call with firmenId 0, or with the organisation already chosen, takes the else branch and
        // only sets the staff entry.
        if (firmenId > 0 && f->m_cmbFirma->wert() != QString::number(firmenId)
            && f->m_cmbFirma->wertSetzen(QString::number(firmenId))) {
            f->firmaGewaehlt();
        } else {
            // The named staff entry if the list has it, else the first entry, or none when the
            // list is empty; personalGewaehlt then reads the set for that choice.
            if (personalName.isEmpty() || !f->personalNameWaehlen(personalName))
                f->m_cmbPersonal->setCurrentIndex(f->m_cmbPersonal->count() > 0 ? 0 : -1);
            f->personalGewaehlt();
        }
    } else {
        // The set of "Anzeigen" held one member only.
        if (warAnsicht)
            f->mitgliederLesen();
        // Erstellen starts from empty fields for a new member; Bearbeiten shows the set's current
        // member.
        if (modus == Modus::Erstellen)
            f->felderLeeren();
        else
            f->mitgliedZeigen();
    }
    // Whichever branch ran, the window is raised in the main area before it is returned.
    FensterNachVorn(f, hauptbereich);
    return f;
}

// Null when no member window is open, since g_fenster clears itself when the window is deleted.
frmMitglieder *frmMitglieder::offenesFenster() { return g_fenster; }

// Each mode has its own function list: Erstellen and Bearbeiten differ in creating versus editing
// and in offering Infoschreiben and Stornieren only for a stored member; Anzeigen offers the
// single view entry. zustandAnwenden then brings the controls in line with the new mode.
void frmMitglieder::modusSetzen(Modus modus, const Mitgliederzustand::Aufrufwerte &werte)
{
    m_zustand.modusSetzen(modus, werte);
    if (modus == Modus::Erstellen)
        FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Erstellen, Anschreiben, Einzugsermaechtigung, Kuendigung,
                                              AusweisDrucken, ZeigePflichtfelder});
    else if (modus == Modus::Bearbeiten)
        FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Bearbeiten, Anschreiben, Einzugsermaechtigung, Kuendigung,
                                              Infoschreiben, Stornieren, AusweisDrucken, ZeigePflichtfelder});
    else {
        FunktionslisteFuellen(m_cmbFunktion, {NurAnsicht});
        // Selects the only entry, so the list shows it instead of an empty choice.
        m_cmbFunktion->setCurrentIndex(0);
    }
    zustandAnwenden();
}

// Copies every enabled, read-only, visible and colour decision from m_zustand to the controls; it
// holds no logic of its own, so each change to m_zustand must be followed by a call here.
void frmMitglieder::zustandAnwenden()
{
    const Mitgliederzustand &z = m_zustand;
    // The number box can be enabled yet read-only: it stays visible and selectable while editing
    // the key is not allowed.
    m_txt[0]->setReadOnly(!z.nummerBearbeitbar());
    m_txt[0]->setEnabled(z.nummerAktiv());
    // Boxes 0 to 3 are the four search fields the key filter treats as such. A colour is only
    // reset where one was set, so boxes never coloured keep the default palette.
    for (int i = 0; i <= 3; ++i) {
        if (z.sucheOffen())
            HintergrundSetzen(m_txt[i], Suchfarbe);
        else if (Hintergrund(m_txt[i]).isValid())
            HintergrundZuruecksetzen(m_txt[i]);
    }
    m_lblSeachText->setVisible(z.sucheOffen());
    m_cmdSearch->setEnabled(z.suchenAktiv());
    m_cmdListensuche->setEnabled(z.listensucheAktiv());
    for (QWidget *w : QList<QWidget *>{m_cmbFirma, m_cmbPersonal, m_cmbFunktion})
        w->setEnabled(z.auswahlAktiv());
    // The run button needs both the state's consent and a chosen function; the same test runs
    // again whenever the function list changes (see verbinden).
    m_cmdAusfuehren->setEnabled(z.ausfuehrenAktiv(!GewaehlteFunktion(m_cmbFunktion).isEmpty()));
    NavigationZeigen(this, z.navigationSichtbar());
}

// Builds the controls only; lists and members are loaded by laden, which Aufruf calls after
// inserting the window. The page builders fill m_txt and the other members that verbinden
// connects, so verbinden has to come last.
frmMitglieder::frmMitglieder(QWidget *eltern) : QWidget(eltern)
{
    // With this attribute a closed window is deleted, which clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMitglieder"));
    setWindowTitle(QStringLiteral("Mitgliederstamm"));

    m_SSTab = new QTabWidget(this);
    m_SSTab->setObjectName(QStringLiteral("SSTab"));
    m_SSTab->addTab(stammdatenSeite(), QStringLiteral("Stammdaten"));
    m_SSTab->addTab(zusaetzlichesSeite(), QStringLiteral("Zusätzliches"));
    m_SSTab->addTab(bankSeite(), QStringLiteral("Bank und Zahlungsarten"));
    m_SSTab->addTab(sonstigesSeite(), QStringLiteral("Sonstiges"));

    auto *rahmenFunktion = new QGroupBox(QStringLiteral("Funktion"), this);
    rahmenFunktion->setObjectName(QStringLiteral("fraFunktion"));
    // The function bar is handed the member set and a callback that shows the current member; its
    // list and run button are kept as members.
    const Funktionsleiste leiste = FunktionsleisteErstellen(this, rahmenFunktion, m_mitglieder,
                                                            [this] { mitgliedZeigen(); }, {.beschriftung = {}});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    leiste.ganzeZeile(rahmenFunktion);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(optionenRahmen());
    haupt->addWidget(m_SSTab, 1);
    haupt->addWidget(rahmenFunktion);
    // The minimum width is given in twips and converted to pixels, like all sizes in this window.
    setMinimumWidth(TwipsZuPixel(11500));
    // Connected only now, once every control the connections name exists.
    verbinden();
}

// Builds the options row: organisation list, staff list and four status radio buttons. auswahl()
// reads buttons 1 to 3 by index and treats anything else as "Aktive", so the order Aktive,
// Stornierte, Gekündigte, Alle must not change.
QWidget *frmMitglieder::optionenRahmen()
{
    auto *rahmen = new QGroupBox(QStringLiteral("Optionen"), this);
    rahmen->setObjectName(QStringLiteral("fraOptionen"));
    m_cmbFirma = new SchluesselListe(rahmen);
    m_cmbFirma->setObjectName(QStringLiteral("cmbFirma"));
    m_cmbFirma->setToolTip(QStringLiteral("Wählen Sie eine Firma aus"));
    m_cmbPersonal = new SchluesselListe(rahmen);
    m_cmbPersonal->setObjectName(QStringLiteral("cmbPersonal"));
    m_cmbPersonal->setToolTip(QStringLiteral("Wählen Sie aus vorhandenen Personal ein Namen aus"));
    const QStringList optionen{QStringLiteral("&Aktive"), QStringLiteral("&Stornierte"), QStringLiteral("Gekündigte"),
                               QStringLiteral("A&lle")};
    auto *zeile = new QHBoxLayout(rahmen);
    zeile->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft"), m_cmbFirma, rahmen));
    zeile->addWidget(m_cmbFirma, 2);
    zeile->addWidget(Beschriftung(QStringLiteral("&Personal"), m_cmbPersonal, rahmen));
    zeile->addWidget(m_cmbPersonal, 2);
    zeile->addSpacing(TwipsZuPixel(200));
    for (int i = 0; i < 4; ++i) {
        m_optAuswahl[i] = new QRadioButton(optionen.at(i), rahmen);
        m_optAuswahl[i]->setObjectName(Steuerelementname(QStringLiteral("optAuswahl"), i));
        zeile->addWidget(m_optAuswahl[i]);
    }
    // The window starts on the active members.
    m_optAuswahl[0]->setChecked(true);
    return rahmen;
}

// Creates a line edit and registers it in m_txt at the given index; that index is how every other
// method reaches the box, and it also makes the object name, e.g. index 13 gives the name built
// from "txt" and 13.
QLineEdit *frmMitglieder::textfeld(int index, QWidget *seite, const QString &tooltip, int laenge)
{
    m_txt[index] = new QLineEdit(seite);
    m_txt[index]->setObjectName(Steuerelementname(QStringLiteral("txt"), index));
    m_txt[index]->setToolTip(tooltip);
    m_txt[index]->setMaxLength(laenge);
    return m_txt[index];
}

// Date boxes go into the same m_txt array as plain line edits; ten characters fit the
// day.month.year format exactly.
QLineEdit *frmMitglieder::datumsfeld(int index, QWidget *seite, const QString &tooltip)
{
    auto *box = new DatumBox(seite);
    box->setObjectName(Steuerelementname(QStringLiteral("txt"), index));
    box->setToolTip(tooltip);
    box->setMaxLength(10);
    box->setMaximumWidth(TwipsZuPixel(1800));
    m_txt[index] = box;
    return box;
}

namespace {

// A grid of rows "label box label box": the member window's pages.
struct Raster
{
    // The grid the rows are added to.
    QGridLayout *layout;
    // The page the labels are created on.
    QWidget *seite;
    // The next free grid row; code outside the helpers reads and advances it to place custom rows
    // in between.
    int zeile = 0;

    // Columns 1 and 3 hold the fields and take the extra width; label columns 0 and 2 and the
    // button column 4 keep their natural size.
    explicit Raster(QWidget *s) : layout(new QGridLayout(s)), seite(s)
    {
        layout->setColumnStretch(1, 1);
        layout->setColumnStretch(3, 1);
    }
    // Each piece is optional, yet the row always advances; zusaetzlichesSeite uses this to put a
    // check box into column 1 by hand and then fill only the right pair of the same row.
    void paar(QWidget *links, const QString &textLinks, QWidget *rechts = nullptr, const QString &textRechts = {},
              QWidget *knopf = nullptr)
    {
        if (links) {
            layout->addWidget(Beschriftung(textLinks, links, seite), zeile, 0);
            layout->addWidget(links, zeile, 1);
        }
        if (rechts) {
            layout->addWidget(Beschriftung(textRechts, rechts, seite), zeile, 2);
            layout->addWidget(rechts, zeile, 3);
        }
        if (knopf)
            layout->addWidget(knopf, zeile, 4);
        ++zeile;
    }
    // The field spans columns 1 to 3, for texts that need the full width of the page.
    void breit(QWidget *feld, const QString &text, QWidget *knopf = nullptr)
    {
        layout->addWidget(Beschriftung(text, feld, seite), zeile, 0);
        layout->addWidget(feld, zeile, 1, 1, 3);
        if (knopf)
            layout->addWidget(knopf, zeile, 4);
        ++zeile;
    }
    // A stretching empty row under the last one keeps the rows packed at the top of the page.
    void ende() { layout->setRowStretch(zeile, 1); }
};

// Small factories for check boxes, key lists and buttons, so each control is made with its object
// name and tooltip in one line.
QCheckBox *Haekchen(const QString &name, const QString &text, const QString &tooltip, QWidget *eltern)
{
    auto *chk = new QCheckBox(text, eltern);
    chk->setObjectName(name);
    chk->setToolTip(tooltip);
    return chk;
}

SchluesselListe *Liste(const QString &name, const QString &tooltip, QWidget *eltern)
{
    auto *liste = new SchluesselListe(eltern);
    liste->setObjectName(name);
    liste->setToolTip(tooltip);
    return liste;
}

QPushButton *Knopf(const QString &name, const QString &text, const QString &tooltip, QWidget *eltern)
{
    auto *knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setToolTip(tooltip);
    return knopf;
}

} // namespace

// Builds the master data page: number, name and address, phone numbers, e-mail and internet, the
// lock flag and the search buttons.
QWidget *frmMitglieder::stammdatenSeite()
{
    auto *seite = new QWidget;
    // Member numbers are limited to ten characters.
    textfeld(0, seite, QStringLiteral("Geben Sie eine Mitgliedernummer ein (Suchefunktion mit Enter bestätigen)"), 10);
    // Digits only; the pattern also matches an empty text, so the box can still be cleared.
    m_txt[0]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), m_txt[0]));
    m_cmbAnrede = Liste(QStringLiteral("cmbAnrede"), QStringLiteral("Anrede des Mitglieds"), seite);
    textfeld(1, seite, QStringLiteral("Geben Sie einen Namen ein  (Suchefunktion mit Enter bestätigen)"));
    textfeld(2, seite, QStringLiteral("Geben Sie einen Vornamen ein (Suchfunktion: Eingabe und mit Enter bestätigen)"));
    textfeld(3, seite, QStringLiteral("Strasse und Hausnummer (Suchfunktion mit Enter bestätigen)"));
    textfeld(4, seite, QStringLiteral("Region, z. B. das Bundesland"));
    textfeld(5, seite, QStringLiteral("Länderkennzeichen mit zwei Buchstaben, z. B. DE"), 2);
    m_txt[5]->setMaximumWidth(TwipsZuPixel(700));
    m_cmbPLZ = new QComboBox(seite);
    m_cmbPLZ->setObjectName(QStringLiteral("cmbPLZ"));
    m_cmbPLZ->setToolTip(QStringLiteral("Postleitzahl"));
    m_cmbORT = new QComboBox(seite);
    m_cmbORT->setObjectName(QStringLiteral("cmbORT"));
    m_cmbORT->setToolTip(QStringLiteral("Ort"));
    auto *cmdEinlesen = new QPushButton(seite);
    cmdEinlesen->setObjectName(QStringLiteral("cmdEinlesen"));
    // Ties postcode, town and the read button together; the window owns the object as its parent.
    new Adressblock(m_cmbPLZ, m_cmbORT, cmdEinlesen, this);
    // QComboBox::lineEdit() gives null for a combo box that is not editable, so these lines rely
    // on the Adressblock made just above having prepared both lists.
    m_cmbPLZ->lineEdit()->setMaxLength(255);
    m_cmbORT->lineEdit()->setMaxLength(255);
    // Country code and postcode share the one field cell of the "Land / PLZ" row.
    auto *land = new QHBoxLayout;
    land->addWidget(m_txt[5]);
    land->addWidget(m_cmbPLZ, 1);
    textfeld(6, seite, QStringLiteral("Telefonnummer"));
    textfeld(7, seite, QStringLiteral("Faxnummer"));
    textfeld(21, seite, QStringLiteral("Mobilfunknummer"));
    textfeld(25, seite, QStringLiteral("Zweite Telefonnummer"));
    textfeld(24, seite, QStringLiteral("Zweite Faxnummer"));
    textfeld(26, seite, QStringLiteral("Zweite Mobilfunknummer"));
    textfeld(8, seite, QStringLiteral("E-Mail-Adresse"));
    textfeld(9, seite, QStringLiteral("Internetadresse"));
    m_chkSperre = Haekchen(QStringLiteral("chkSperre"), QStringLiteral("Sperre"),
                           QStringLiteral("Das Mitglied ist gesperrt"), seite);
    m_txtDatumSperre = new QLineEdit(seite);
    m_txtDatumSperre->setObjectName(QStringLiteral("txtDatumSperre"));
    m_txtDatumSperre->setReadOnly(true);
    m_txtDatumSperre->setFocusPolicy(Qt::NoFocus);
    m_txtDatumSperre->setToolTip(QStringLiteral("Datum der Sperre"));
    m_txtDatumSperre->setMaximumWidth(TwipsZuPixel(1500));
    m_cmdSearch = Knopf(QStringLiteral("cmdSearch"), QStringLiteral("Suchen"),
                        QStringLiteral("Sucht ein Mitglied nach Nummer, Name, Vorname oder Strasse"), seite);
    m_cmdListensuche = Knopf(QStringLiteral("cmdListensuche"), QStringLiteral("Listensuche"),
                             QStringLiteral("Zeigt die Mitglieder der Auswahl in einer Liste"), seite);
    auto *cmdMap = Knopf(QStringLiteral("cmdMap"), QStringLiteral("Map"),
                         QStringLiteral("Zeigt die Adresse auf der Karte"), seite);
    // The search hint stays hidden until zustandAnwenden shows it with an open search.
    m_lblSeachText = new QLabel(QStringLiteral("Bitte suchen Sie in den dafür vorgesehenen Feldern"), seite);
    m_lblSeachText->setObjectName(QStringLiteral("lblSeachText"));
    m_lblSeachText->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    m_lblSeachText->hide();

    Raster r(seite);
    r.paar(m_txt[0], QStringLiteral("Mitglieder-Nr"), m_cmbAnrede, QStringLiteral("A&nrede"));
    r.paar(m_txt[1], QStringLiteral("&Name"), m_txt[2], QStringLiteral("&Vorname"));
    r.paar(m_txt[3], QStringLiteral("&Strasse"), m_txt[4], QStringLiteral("&Region"));
    // This row is built by hand because its field cell holds a layout instead of a widget; the
    // read button goes into column 4, and r.zeile advances there.
    r.layout->addWidget(Beschriftung(QStringLiteral("&Land / PLZ"), m_txt[5], seite), r.zeile, 0);
    r.layout->addLayout(land, r.zeile, 1);
    r.layout->addWidget(Beschriftung(QStringLiteral("&Ort"), m_cmbORT, seite), r.zeile, 2);
    r.layout->addWidget(m_cmbORT, r.zeile, 3);
    r.layout->addWidget(cmdEinlesen, r.zeile++, 4);
    r.paar(m_txt[6], QStringLiteral("&Telefon 1"), m_txt[25], QStringLiteral("Telefon 2"));
    r.paar(m_txt[7], QStringLiteral("Tele&fax 1"), m_txt[24], QStringLiteral("Telefax 2"));
    r.paar(m_txt[21], QStringLiteral("&Mobil 1"), m_txt[26], QStringLiteral("Mobil 2"));
    r.paar(m_txt[8], QStringLiteral("&Email"), m_txt[9], QStringLiteral("&Internet"));
    auto *sperre = new QHBoxLayout;
    sperre->addWidget(m_chkSperre);
    sperre->addWidget(m_txtDatumSperre);
    sperre->addStretch(1);
    r.layout->addLayout(sperre, r.zeile++, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_cmdSearch);
    knoepfe->addWidget(m_cmdListensuche);
    knoepfe->addWidget(m_lblSeachText, 1);
    knoepfe->addWidget(cmdMap);
    r.layout->addLayout(knoepfe, r.zeile++, 0, 1, 5);
    r.ende();

    // Postcode, town and street are read at the moment of the click, so the map shows what the
    // fields hold now, saved or not.
    connect(cmdMap, &QPushButton::clicked, this, [this] {
        KarteOeffnen(KartenAdresse(m_cmbPLZ->currentText(), m_cmbORT->currentText(), m_txt[3]->text()));
    });
    return seite;
}

// Builds the page of membership kinds, exit and status, info letter file, dates, personal
// salutation, profession and picture.
QWidget *frmMitglieder::zusaetzlichesSeite()
{
    auto *seite = new QWidget;
    m_chkOMitgliederJN = Haekchen(QStringLiteral("chkOMitgliederJN"), QStringLiteral("Ord. Mitglieder"),
                                  QStringLiteral("Ordentliches Mitglied"), seite);
    m_chkAuMitgliederJN = Haekchen(QStringLiteral("chkAuMitgliederJN"), QStringLiteral("Außerordentliche Mitglieder"),
                                   QStringLiteral("Außerordentliches Mitglied"), seite);
    m_chkEhrenamtlichJN = Haekchen(QStringLiteral("chkEhrenamtlichJN"), QStringLiteral("Ehrenamtlich"),
                                   QStringLiteral("Ehrenamtlich tätig"), seite);
    m_chkMitgliedJN = Haekchen(QStringLiteral("chkMitgliedJN"), QStringLiteral("Standardmitglied"),
                               QStringLiteral("Standardmitglied"), seite);
    datumsfeld(18, seite, QStringLiteral("Datum, an dem die Mitgliedschaft endet"));
    m_chkInfoSchreiben = Haekchen(QStringLiteral("chkInfoSchreiben"), QStringLiteral("Information senden"),
                                  QStringLiteral("Das Mitglied wünscht Informationsschreiben"), seite);
    textfeld(23, seite, QStringLiteral("Eigenes Informationsschreiben des Mitglieds (leer: das Standardschreiben)"));
    // Marks the box as holding a file path; the action added next opens a file dialog from inside
    // the box.
    TextformatSetzen(m_txt[23], Textformat::Datei);
    QAction *dateiWaehlen = m_txt[23]->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                  QLineEdit::TrailingPosition);
    dateiWaehlen->setToolTip(KnopfTooltip(Textformat::Datei));
    connect(dateiWaehlen, &QAction::triggered, this, [this] {
        const QString datei = Dialoge().dateiOeffnen(this, QStringLiteral("Info-Datei"), m_txt[23]->text(),
                                                     QStringLiteral("Alle Dateien (*)"));
        // A cancelled dialog returns an empty name and leaves the previous path in place.
        if (!datei.isEmpty())
            m_txt[23]->setText(datei);
    });
    // Enabled only while the info letter check box is ticked (connected in verbinden).
    m_txt[23]->setEnabled(false);
    // Status is only shown, filled by mitgliedZeigen from the stored processing state; it never
    // takes focus.
    textfeld(16, seite, QStringLiteral("Verarbeitungsstatus des Mitglieds"));
    m_txt[16]->setReadOnly(true);
    m_txt[16]->setFocusPolicy(Qt::NoFocus);
    datumsfeld(11, seite, QStringLiteral("Eintrittsdatum"));
    datumsfeld(10, seite, QStringLiteral("Geburtsdatum"));
    // m_txt[10] was made by datumsfeld one line above as a DatumBox, which this cast relies on.
    static_cast<DatumBox *>(m_txt[10])->geburtsdatumSetzen(true);
    textfeld(17, seite, QStringLiteral("Anrede in Briefen, z. B. Sehr geehrte Frau Müller"));
    m_cmbBerufe = Liste(QStringLiteral("cmbBerufe"), QStringLiteral("Beruf des Mitglieds"), seite);

    m_Pic = new QLabel(seite);
    m_Pic->setObjectName(QStringLiteral("Pic"));
    m_Pic->setFrameShape(QFrame::Box);
    m_Pic->setAlignment(Qt::AlignCenter);
    m_Pic->setFixedSize(TwipsZuPixel(2400), TwipsZuPixel(2700));
    m_lblLogoDatei = new QLabel(seite);
    m_lblLogoDatei->setObjectName(QStringLiteral("lblLogoDatei"));
    m_lblLogoDatei->setWordWrap(true);
    auto *cmdBildLaden = Knopf(QStringLiteral("cmdBildLaden"), QStringLiteral("Bild laden"),
                               QStringLiteral("Lädt ein Bild des Mitglieds"), seite);
    auto *cmdBildLoeschen = Knopf(QStringLiteral("cmdBildLoeschen"), QStringLiteral("Bild löschen"),
                                  QStringLiteral("Entfernt das Bild"), seite);

    Raster r(seite);
    auto *arten = new QHBoxLayout;
    for (QCheckBox *c : {m_chkOMitgliederJN, m_chkAuMitgliederJN, m_chkEhrenamtlichJN, m_chkMitgliedJN})
        arten->addWidget(c);
    arten->addStretch(1);
    r.layout->addLayout(arten, r.zeile++, 0, 1, 4);
    r.paar(m_txt[18], QStringLiteral("&Beendet am"), m_txt[16], QStringLiteral("Status"));
    // The check box under the exit date, the file it enables beside it.
    r.layout->addWidget(m_chkInfoSchreiben, r.zeile, 1);
    // Same row as the check box placed just above: only the right label and the file box are
    // added, then the row advances.
    r.paar(nullptr, {}, m_txt[23], QStringLiteral("Info-Datei"));
    r.paar(m_txt[11], QStringLiteral("&Mitglied seit"), m_txt[10], QStringLiteral("&Geburtstagsdatum"));
    r.breit(m_txt[17], QStringLiteral("&Persönliche Anrede"));
    r.breit(m_cmbBerufe, QStringLiteral("Be&ruf"));
    auto *bild = new QVBoxLayout;
    bild->addWidget(m_Pic);
    bild->addWidget(m_lblLogoDatei);
    auto *bildKnoepfe = new QHBoxLayout;
    bildKnoepfe->addWidget(cmdBildLaden);
    bildKnoepfe->addWidget(cmdBildLoeschen);
    bild->addLayout(bildKnoepfe);
    bild->addStretch(1);
    // The picture column spans every row added so far plus one, to the right of the whole grid.
    r.layout->addLayout(bild, 0, 5, r.zeile + 1, 1);
    r.ende();

    connect(cmdBildLaden, &QPushButton::clicked, this, [this] {
        const QString datei = Dialoge().dateiOeffnen(
            this, QStringLiteral("Bild laden"), QString(),
            QStringLiteral("Bitmaps (*.bmp);;Gif (*.gif *.dib);;Metafile (*.wmf *.emf);;"
                           "JPG-Dateien (*.jpg *.jpeg);;Symbole (*.ico *.cur)"));
        // Cancelling the dialog keeps the current picture.
        if (!datei.isEmpty())
            bildZeigen(datei);
    });
    // An empty path clears both the picture and its file name.
    connect(cmdBildLoeschen, &QPushButton::clicked, this, [this] { bildZeigen({}); });
    return seite;
}

// Builds the bank page: account data with bank code, IBAN, BIC and mandate, then sub-tabs for
// amounts, DTAUS purpose lines and SEPA type and purpose.
QWidget *frmMitglieder::bankSeite()
{
    auto *seite = new QWidget;
    auto *rahmen = new QGroupBox(QStringLiteral("Bankinformationen"), seite);
    rahmen->setObjectName(QStringLiteral("fraBank"));
    textfeld(15, rahmen, QStringLiteral("Kontonummer"), 10);
    textfeld(14, rahmen, QStringLiteral("Kontoinhaber"), 70);
    m_cmbBlz = Liste(QStringLiteral("cmbBlz"),
                     QStringLiteral("Bankleitzahl: wählen Sie die Bank aus der Liste oder geben Sie die "
                                    "Bankleitzahl ein"),
                     rahmen);
    // Typing is allowed, so a bank code the directory does not (or no
    // longer) list is shown and kept as stored.
    m_cmbBlz->setEditable(true);
    m_cmbBlz->setInsertPolicy(QComboBox::NoInsert);
    // Up to eight digits and one optional trailing space: "12345678" is accepted, "123456789" and
    // letters are not.
    m_cmbBlz->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8} ?")), m_cmbBlz));
    textfeld(22, rahmen, QStringLiteral("IBAN der Bankverbindung"), 34);
    // The button that builds an IBAN from the country, bank code and account boxes into box 22.
    auto *cmdIBAN = Knopf(Steuerelementname(QStringLiteral("cmdIBAN"), 0), QStringLiteral("Erzeuge"),
                          QStringLiteral("Erzeugt aus Land, Bankleitzahl und Konto den IBAN-Code"), rahmen);
    textfeld(27, rahmen, QStringLiteral("Mandatsreferenz der SEPA-Lastschrift"), 34);
    textfeld(28, rahmen, QStringLiteral("BIC der Bank"), 34);
    datumsfeld(29, rahmen, QStringLiteral("Datum, an dem das Mandat erteilt wurde"));
    textfeld(30, rahmen, QStringLiteral("Name der Bank"));
    m_txt[30]->setReadOnly(true);
    m_txt[30]->setFocusPolicy(Qt::NoFocus);
    Raster rb(rahmen);
    rb.paar(m_txt[15], QStringLiteral("&Konto"), m_txt[14], QStringLiteral("Kontoin&haber"));
    rb.paar(m_cmbBlz, QStringLiteral("Bank&leitzahl"), m_txt[30], QStringLiteral("Bank"));
    rb.breit(m_txt[22], QStringLiteral("&IBAN"), cmdIBAN);
    rb.paar(m_txt[28], QStringLiteral("BI&C"), m_txt[27], QStringLiteral("Man&dats-ID"));
    rb.paar(m_txt[29], QStringLiteral("Ausgestellt am"));

    m_SSTab1 = new QTabWidget(seite);
    m_SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto *betraege = new QWidget;
    m_chkErstbuchung = Haekchen(QStringLiteral("chkErstbuchung"), QStringLiteral("Erstbuchung"),
                                QStringLiteral("Erstbuchung durchgeführt (J/N)"), betraege);
    m_chkBankEinzugJN = Haekchen(QStringLiteral("chkBankEinzugJN"), QStringLiteral("Bankeinzug"),
                                 QStringLiteral("Bank oder Postzahler"), betraege);
    m_ChkBearbeitungsgebuehrJN = Haekchen(QStringLiteral("ChkBearbeitungsgebuehrJN"),
                                          QStringLiteral("Bearbeitung,- oder Sonstige Gebühr"),
                                          QStringLiteral("Mit der ersten Abbuchung wird eine Gebühr eingezogen"),
                                          betraege);
    m_chkAbbuchungJN = Haekchen(QStringLiteral("chkAbbuchungJN"), QStringLiteral("Abbuchungsauftrag"),
                                QStringLiteral("Ein Abbuchungsauftrag liegt vor"), betraege);
    textfeld(13, betraege, QStringLiteral("Beitrag"), 20);
    textfeld(19, betraege, QStringLiteral("Betrag der Bearbeitungs- oder sonstigen Gebühr"), 20);
    // Contribution and fee are right-aligned currency boxes of the same width.
    for (int i : {13, 19}) {
        m_txt[i]->setAlignment(Qt::AlignRight);
        m_txt[i]->setMaximumWidth(TwipsZuPixel(1800));
        TextformatSetzen(m_txt[i], Textformat::Waehrung);
    }
    m_cmbEinzug = Liste(QStringLiteral("cmbEinzug"), QStringLiteral("Einzugsintervall des Beitrags"), betraege);
    datumsfeld(12, betraege, QStringLiteral("Datum der ersten Beitragszahlung"));
    datumsfeld(20, betraege, QStringLiteral("Nächstes Fälligkeitsdatum des Beitrags"));
    m_cmbBeitrag = Liste(QStringLiteral("cmbBeitrag"), QStringLiteral("Beitragsstufe"), betraege);
    Raster r(betraege);
    auto *haken = new QGridLayout;
    haken->addWidget(m_chkErstbuchung, 0, 0);
    haken->addWidget(m_chkBankEinzugJN, 0, 1);
    haken->addWidget(m_ChkBearbeitungsgebuehrJN, 1, 0);
    haken->addWidget(m_chkAbbuchungJN, 1, 1);
    r.layout->addLayout(haken, r.zeile++, 0, 1, 4);
    r.paar(m_txt[13], QStringLiteral("Be&trag"), m_txt[19], QStringLiteral("Betrag"));
    r.paar(m_cmbEinzug, QStringLiteral("Einzugsermächtigung:"), m_cmbBeitrag, QStringLiteral("Beitragsstufe"));
    r.paar(m_txt[12], QStringLiteral("&Erstzahlung"), m_txt[20], QStringLiteral("Nächste Fälligkeit"));
    r.ende();
    m_SSTab1->addTab(betraege, QStringLiteral("Beträge"));

    auto *dtaus = new QWidget;
    Raster rz(dtaus);
    // Eight purpose lines of 27 characters each, all reached through m_txtZweck by index.
    for (int i = 0; i < 8; ++i) {
        m_txtZweck[i] = new QLineEdit(dtaus);
        m_txtZweck[i]->setObjectName(Steuerelementname(QStringLiteral("txtZweck"), i));
        m_txtZweck[i]->setMaxLength(27);
        m_txtZweck[i]->setToolTip(QStringLiteral("Verwendungszweck der Lastschrift (höchstens 27 Zeichen)"));
    }
    rz.paar(m_txtZweck[0], QStringLiteral("V-Zweck 1"), m_txtZweck[1], QStringLiteral("V-Zweck 2"));
    for (int i = 2; i < 8; i += 2)
        rz.paar(m_txtZweck[i], QStringLiteral("Erweiterung %1").arg(i - 1), m_txtZweck[i + 1],
                QStringLiteral("Erweiterung %1").arg(i));
    rz.ende();
    m_SSTab1->addTab(dtaus, QStringLiteral("Verwendungszweck (DTAUS)"));

    auto *sepa = new QWidget;
    m_cmbSeqType = Liste(QStringLiteral("cmbSeqType"), QStringLiteral("Art der SEPA-Lastschrift"), sepa);
    m_txtSepa = new QLineEdit(sepa);
    m_txtSepa->setObjectName(QStringLiteral("txtSepa"));
    m_txtSepa->setMaxLength(140);
    m_txtSepa->setToolTip(QStringLiteral("Verwendungszweck der SEPA-Lastschrift (höchstens 140 Zeichen)"));
    Raster rs(sepa);
    rs.paar(m_cmbSeqType, QStringLiteral("T&ype"));
    rs.breit(m_txtSepa, QStringLiteral("&Zweck"));
    rs.ende();
    m_SSTab1->addTab(sepa, QStringLiteral("Verwendungszweck u. Type (SEPA)"));

    auto *spalte = new QVBoxLayout(seite);
    spalte->addWidget(rahmen);
    spalte->addWidget(m_SSTab1, 1);

    // Reads country, the bank code taken from the list and the account at click time, and writes
    // the result into the IBAN box.
    connect(cmdIBAN, &QPushButton::clicked, this, [this] {
        IbanErzeugen({m_txt[5], m_cmbBlz, m_txt[15]}, m_txt[5]->text(), BlzAusListe(m_cmbBlz), m_txt[15]->text(),
                     m_txt[22]);
    });
    // Both boxes get their warnings attached here, once, at construction.
    IbanWarnungAnschliessen(m_txt[22]);
    BicWarnungAnschliessen(m_txt[28]);
    return seite;
}

// Builds the page of retirement, employment, office, leave, part-time, distributor and remarks.
QWidget *frmMitglieder::sonstigesSeite()
{
    auto *seite = new QWidget;
    m_chkRuhestandJN = Haekchen(QStringLiteral("chkRuhestandJN"), QStringLiteral("Ruhestand"),
                                QStringLiteral("Das Mitglied ist im Ruhestand"), seite);
    datumsfeld(32, seite, QStringLiteral("Im Ruhestand seit"));
    // The retirement date opens only while the retirement box is ticked; verbinden keeps the two
    // in step.
    m_txt[32]->setEnabled(false);
    m_txtBemerkung = new QPlainTextEdit(seite);
    m_txtBemerkung->setObjectName(QStringLiteral("txtBemerkung"));
    m_txtBemerkung->setToolTip(QStringLiteral("Bemerkungen zum Mitglied (bei Kündigung und Storno erforderlich)"));
    // Tab leaves the remarks box instead of typing a tab into it.
    m_txtBemerkung->setTabChangesFocus(true);
    m_cmbBeschaeftigung = Liste(QStringLiteral("cmbBeschaeftigung"), QStringLiteral("Beschäftigungsverhältnis"), seite);
    m_cmbDienststelle = Liste(QStringLiteral("cmbDienststelle"), QStringLiteral("Dienststelle des Mitglieds"), seite);
    textfeld(33, seite, QStringLiteral("Bisherige Bezeichnung der Dienststelle"));
    textfeld(31, seite, QStringLiteral("Neue Bezeichnung der Dienststelle"));
    datumsfeld(34, seite, QStringLiteral("Beurlaubt bis"));
    m_cmbTeilVollzeit = Liste(QStringLiteral("cmbTeilVollzeit"), QStringLiteral("Beschäftigungsumfang in Prozent"), seite);
    m_cmbVerteiler = Liste(QStringLiteral("cmbVerteiler"), QStringLiteral("Verteiler"), seite);

    Raster r(seite);
    auto *ruhestand = new QHBoxLayout;
    ruhestand->addWidget(m_chkRuhestandJN);
    ruhestand->addWidget(Beschriftung(QStringLiteral("seit:"), m_txt[32], seite));
    ruhestand->addWidget(m_txt[32]);
    ruhestand->addStretch(1);
    r.layout->addLayout(ruhestand, r.zeile++, 1, 1, 3);
    r.paar(m_cmbBeschaeftigung, QStringLiteral("Beschäftigungsverhältnis:"), m_cmbTeilVollzeit,
           QStringLiteral("Teil/Vollzeit:"));
    r.paar(m_cmbDienststelle, QStringLiteral("Dienststelle:"), m_cmbVerteiler, QStringLiteral("Verteiler:"));
    r.paar(m_txt[33], QStringLiteral("Bezeichnung (alt)"), m_txt[31], QStringLiteral("...(neu):"));
    r.paar(m_txt[34], QStringLiteral("Beurlaubt bis:"));
    r.layout->addWidget(Beschriftung(QStringLiteral("Bemerkungen:"), m_txtBemerkung, seite), r.zeile, 0,
                        Qt::AlignRight | Qt::AlignTop);
    r.layout->addWidget(m_txtBemerkung, r.zeile, 1, 1, 3);
    // The remarks row takes all extra height, so the box grows with the window.
    r.layout->setRowStretch(r.zeile, 1);
    return seite;
}

// Wires the controls to the window's handlers; runs once, from the constructor.
void frmMitglieder::verbinden()
{
    // QComboBox::activated is emitted only for a choice made by the user, so when code sets these
    // lists it calls firmaGewaehlt and personalGewaehlt itself.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmMitglieder::firmaGewaehlt);
    connect(m_cmbPersonal, &QComboBox::activated, this, &frmMitglieder::personalGewaehlt);
    for (QRadioButton *opt : m_optAuswahl)
        connect(opt, &QRadioButton::clicked, this, &frmMitglieder::auswahlGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmMitglieder::ausfuehren);
    // currentIndexChanged also fires when code refills the function list, so the run button
    // follows every change of the list.
    connect(m_cmbFunktion, &QComboBox::currentIndexChanged, this, [this] {
        m_cmdAusfuehren->setEnabled(m_zustand.ausfuehrenAktiv(!GewaehlteFunktion(m_cmbFunktion).isEmpty()));
    });
    connect(m_cmdSearch, &QPushButton::clicked, this, &frmMitglieder::sucheStarten);
    connect(m_cmdListensuche, &QPushButton::clicked, this, &frmMitglieder::listensuche);

    // editingFinished comes on Enter or when the box loses focus, and only for the boxes named
    // here.
    connect(m_txt[0], &QLineEdit::editingFinished, this, &frmMitglieder::nummerVerlassen);
    connect(m_txt[1], &QLineEdit::editingFinished, this, &frmMitglieder::nameVerlassen);
    // Both the first payment and the next due date rewrite the second purpose line, always from
    // the due date.
    connect(m_txt[12], &QLineEdit::editingFinished, this, &frmMitglieder::faelligkeitVerlassen);
    connect(m_txt[20], &QLineEdit::editingFinished, this, &frmMitglieder::faelligkeitVerlassen);
    connect(m_txt[13], &QLineEdit::editingFinished, this, [this] { betragVerlassen(m_txt[13]); });
    connect(m_txt[19], &QLineEdit::editingFinished, this, [this] { betragVerlassen(m_txt[19]); });

    // clicked, unlike toggled, comes only from the user, so showing a locked member does not
    // replace its stored lock date with today's.
    connect(m_chkSperre, &QCheckBox::clicked, this, [this](bool gesperrt) {
        m_txtDatumSperre->setText(gesperrt ? DatumText(QDate::currentDate()) : QString());
    });
    // toggled also fires when code changes the box, so unticking it in any way empties the
    // retirement date.
    connect(m_chkRuhestandJN, &QCheckBox::toggled, this, [this](bool ruhestand) {
        m_txt[32]->setEnabled(ruhestand);
        if (!ruhestand)
            m_txt[32]->clear();
    });
    // The fee amount is editable only while the fee check box is ticked; likewise the info file
    // below.
    connect(m_ChkBearbeitungsgebuehrJN, &QCheckBox::toggled, m_txt[19], &QWidget::setEnabled);
    connect(m_chkInfoSchreiben, &QCheckBox::toggled, m_txt[23], &QWidget::setEnabled);
    // Also called directly by mitgliedZeigen, since toggled does not fire when the stored value
    // equals the current one.
    connect(m_chkBankEinzugJN, &QCheckBox::toggled, this, &frmMitglieder::bankeinzugGeklickt);
    connect(m_cmbBeitrag, &QComboBox::activated, this, &frmMitglieder::beitragGewaehlt);
    connect(m_cmbBlz, &QComboBox::activated, this, &frmMitglieder::blzGewaehlt);

    // Enter in the search boxes, and any key in a filled box, go through
    // the window's key filter.
    for (QLineEdit *box : m_txt)
        if (box)
            box->installEventFilter(this);
    // The purpose lines and the SEPA purpose go through the filter as well; it acts only on key
    // presses in boxes that already hold text.
    for (QLineEdit *box : m_txtZweck)
        box->installEventFilter(this);
    m_txtSepa->installEventFilter(this);
}

// Fills every lookup list, then chooses the first organisation, which reads staff and members; the
// remaining lists follow, then the page layout and the starting defaults.
void frmMitglieder::laden(QWidget *hauptbereich)
{
    const Sanduhr sanduhr;
    AnredenAnzeigen(m_cmbAnrede);
    BLZAnzeigen(m_cmbBlz);
    // No bank is preselected, and the typed text is cleared as well.
    m_cmbBlz->setCurrentIndex(-1);
    m_cmbBlz->clearEditText();
    BerufeAnzeigen(m_cmbBerufe);
    EinzugsErmaechtigungAnzeigen(m_cmbEinzug);
    // The organisation list is emptied before it is filled, so calling laden again does not double
    // its entries.
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    BeitraegeAnzeigen(m_cmbBeitrag);
    SeqTypeAnzeigen(m_cmbSeqType);
    // Reapplies the mode now that the function list and the lists it depends on exist.
    modusSetzen(m_zustand.modus(), m_zustand.aufrufwerte());
    // With no organisation in the list, no staff or members are read.
    if (m_cmbFirma->count() > 0) {
        m_cmbFirma->setCurrentIndex(0);
        firmaGewaehlt();
    }
    DienststellenAnzeigen(m_cmbDienststelle);
    BeschaeftigungAnzeigen(m_cmbBeschaeftigung);
    VerteilerAnzeigen(m_cmbVerteiler);
    TeilzeitAnzeigen(m_cmbTeilVollzeit);
    StatusTextSetzen(QStringLiteral("Mitgliederstamm geladen..."));
    m_SSTab->setCurrentIndex(0);
    m_SSTab1->setCurrentIndex(0);
    FormularEinrichten(this, hauptbereich);

    // The direct debit, first booking and fee check boxes start ticked; pre-authorised debit and
    // retirement date start disabled.
    m_chkBankEinzugJN->setChecked(true);
    m_chkErstbuchung->setChecked(true);
    m_ChkBearbeitungsgebuehrJN->setChecked(true);
    m_chkAbbuchungJN->setEnabled(false);
    m_txt[32]->setEnabled(false);
    // The first two navigation buttons are found by object name, since the window holds no pointer
    // to them.
    for (QPushButton *k : findChildren<QPushButton *>())
        if (k->objectName() == QLatin1String("cmdNav(0)") || k->objectName() == QLatin1String("cmdNav(1)"))
            k->setEnabled(false);
}

// Releases the member set and blanks the status bar before the window closes and, by its
// attribute, is deleted.
void frmMitglieder::closeEvent(QCloseEvent *ereignis)
{
    m_mitglieder.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

// ---------------------------------------------------------------------------
// Reading and showing members

Auswahl frmMitglieder::auswahl() const
{
    // Reads the radio buttons by their index in m_optAuswahl; with none of 1 to 3 checked the
    // selection is the active members.
    if (m_optAuswahl[1]->isChecked())
        return Auswahl::Stornierte;
    if (m_optAuswahl[2]->isChecked())
        return Auswahl::Gekuendigte;
    if (m_optAuswahl[3]->isChecked())
        return Auswahl::Alle;
    return Auswahl::Aktive;
}

// A new organisation clears the fields and reloads its staff list.
void frmMitglieder::firmaGewaehlt()
{
    felderLeeren();
    {
        // Filling and selecting the staff list send no change signals; personalGewaehlt is called
        // exactly once afterwards.
        const QSignalBlocker stumm(m_cmbPersonal);
        m_cmbPersonal->leeren();
        PersonalNamenAnzeigen(m_cmbPersonal, m_cmbFirma->wert().toInt());
        // The staff name given by Aufruf, if any, is preferred; otherwise the first entry, or none
        // for an empty list.
        const QString personalName = m_zustand.aufrufwerte().personalName;
        if (personalName.isEmpty() || !personalNameWaehlen(personalName))
            m_cmbPersonal->setCurrentIndex(m_cmbPersonal->count() > 0 ? 0 : -1);
    }
    personalGewaehlt();
}

// Looks for the name in column 1 of the staff list, taking the first match. Returns false and
// leaves the selection alone when no entry has that name.
bool frmMitglieder::personalNameWaehlen(const QString &name)
{
    for (int i = 0; i < m_cmbPersonal->count(); ++i) {
        if (m_cmbPersonal->spaltenText(i, 1) == name) {
            m_cmbPersonal->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// Showing a member chooses its staff member in the list, without reading
// the members again: the set stays the one of the staff entry chosen.
void frmMitglieder::personalDesMitgliedsWaehlen(const QString &personalId)
{
    // The member's own staff id comes first, then the current staff filter, then the first entry,
    // and no entry for an empty list. Signals are blocked, so the choice never reads the members
    // again.
    const QSignalBlocker stumm(m_cmbPersonal);
    if (!personalId.isEmpty() && m_cmbPersonal->wertSetzen(personalId))
        return;
    if (!m_cmbPersonal->wertSetzen(m_zustand.personalfilter()))
        m_cmbPersonal->setCurrentIndex(m_cmbPersonal->count() > 0 ? 0 : -1);
}

void frmMitglieder::personalGewaehlt()
{
    // No staff entry chosen means the "*" filter, so all staff.
    m_zustand.personalfilterSetzen(m_cmbPersonal->currentIndex() < 0 ? QStringLiteral("*") : m_cmbPersonal->wert());
    // The state is told of the new selection before the set is read.
    m_zustand.auswahlGeaendert();
    mitgliederLesen();
    // The state decides whether the first member of the new set is shown or the fields stay as
    // they are.
    if (m_zustand.mitgliedZeigenNachAuswahl()) {
        felderLeeren();
        mitgliedZeigen();
    }
    zustandAnwenden();
}

// A new status selection always reads the set again and shows its current member, or empty fields
// when the set is empty.
void frmMitglieder::auswahlGewaehlt()
{
    m_zustand.auswahlGeaendert();
    mitgliederLesen();
    mitgliedZeigen();
    zustandAnwenden();
}

void frmMitglieder::mitgliederLesen()
{
    // The previous set is closed before reading. On an error Protokolliert logs it and gives 0, so
    // the title then shows a count of zero.
    m_mitglieder.schliessen();
    const int anzahl = Protokolliert(0, QStringLiteral("Fehler beim Lesen der Mitglieder."),
                                     QStringLiteral("frmMitglieder.MitgliederLesen"), [&] {
                                         return MitgliederDaten::MitgliederLesen(
                                             m_mitglieder, m_cmbFirma->wert().toInt(), m_zustand.personalfilter(),
                                             auswahl(), int(m_zustand.aufrufwerte().mitgliederId));
                                     });
    setWindowTitle(MitgliederDaten::Fenstertitel(anzahl));
}

void frmMitglieder::felderLeeren()
{
    // Every text box, every purpose line and the combo boxes listed are emptied; the internet box
    // gets its preset text instead of staying blank.
    for (QLineEdit *box : m_txt)
        box->clear();
    for (QLineEdit *z : m_txtZweck)
        z->clear();
    m_txt[9]->setText(InternetVorgabe);
    for (QComboBox *liste : {static_cast<QComboBox *>(m_cmbAnrede), static_cast<QComboBox *>(m_cmbEinzug), m_cmbPLZ,
                             m_cmbORT, static_cast<QComboBox *>(m_cmbBlz), static_cast<QComboBox *>(m_cmbSeqType)}) {
        // With signals blocked no selection handler runs, so emptying the bank code list cannot
        // fill BIC or bank name again.
        const QSignalBlocker stumm(liste);
        liste->setCurrentIndex(-1);
        // An editable list keeps its typed text even without a selection, so that text is cleared
        // separately.
        if (liste->isEditable())
            liste->clearEditText();
    }
    for (QCheckBox *c : {m_chkSperre, m_chkMitgliedJN, m_ChkBearbeitungsgebuehrJN, m_chkInfoSchreiben,
                         m_chkAuMitgliederJN, m_chkOMitgliederJN, m_chkEhrenamtlichJN, m_chkRuhestandJN})
        c->setChecked(false);
    m_txtDatumSperre->clear();
    // A new member starts without the person-specific texts of the member
    // shown before: remarks and picture go too.
    m_txtBemerkung->clear();
    bildZeigen({});
    // The stored record version goes as well, so a new member carries none into
    // mitgliedAusFeldern.
    m_satzversion.clear();
    // The set is told the fields show no member.
    m_mitglieder.angezeigtSetzen(false);
    // The staff list turns back from the member's staff to the entry the
    // user chose, so a new member never takes the staff of the one before.
    personalDesMitgliedsWaehlen({});
    // Updates the state, then the controls that depend on it.
    m_zustand.felderGeleert();
    zustandAnwenden();
}

// The label keeps the path even when the file cannot be loaded; mitgliedAusFeldern saves that
// label text as the picture file.
void frmMitglieder::bildZeigen(const QString &pfad)
{
    m_lblLogoDatei->setText(pfad);
    const QPixmap bild(pfad);
    // An empty path or an unreadable image leaves the frame blank; otherwise the picture is scaled
    // to fit the frame, keeping its proportions.
    if (pfad.isEmpty() || bild.isNull())
        m_Pic->clear();
    else
        m_Pic->setPixmap(bild.scaled(m_Pic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Shows the set's current member in every control, or clears them when the set has no current row.
void frmMitglieder::mitgliedZeigen()
{
    if (!m_mitglieder.hatAktuelle()) {
        felderLeeren();
        return;
    }
    // The set holds the columns to page and search by; the member's row is
    // read now, so the fields show what is stored at this moment.
    const QVariantMap gelesen = Protokolliert(QVariantMap(), QStringLiteral("Fehler beim Anzeigen des Mitglieds."),
                                              QStringLiteral("frmMitglieder.MitgliedZeigen"), [this] {
                                                  return MitgliederDaten::MitgliedLesen(
                                                      m_mitglieder.zahl(QStringLiteral("MitgliederID")));
                                              });
    // An empty result comes both from a failed read (logged by Protokolliert) and from a member
    // deleted since the set was read.
    if (gelesen.isEmpty()) {
        felderLeeren();
        StatusTextSetzen(QStringLiteral("Das Mitglied ist nicht mehr vorhanden oder konnte nicht gelesen werden."));
        return;
    }
    // A column the query lacks leaves its control empty, never with the
    // previous member's value.
    QHash<QString, QVariant> zeile;
    // Column names are lowercased, so the lookups below match whatever case the query returns:
    // "plz" and "PLZ" find the same column.
    for (auto it = gelesen.cbegin(); it != gelesen.cend(); ++it)
        zeile.insert(it.key().toLower(), it.value());
    const auto wert = [&zeile](const QString &spalte) { return zeile.value(spalte.toLower()); };
    const auto text = [&](const QString &spalte) { return wert(spalte).toString(); };
    const auto datum = [&](const QString &spalte) {
        const QVariant v = wert(spalte);
        // The date arrives either as a date or as text; text is cut to its first ten characters
        // and read as ISO, so a value with a time after "yyyy-MM-dd" still parses.
        return DatumText(v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate));
    };
    const auto ja = [&](const QString &spalte) { return wert(spalte).toBool(); };
    // A key the list does not hold clears the choice rather than keeping the previous member's
    // entry.
    const auto schluessel = [&](SchluesselListe *liste, const QString &spalte) {
        const QSignalBlocker stumm(liste);
        if (!liste->wertSetzen(text(spalte)))
            liste->setCurrentIndex(-1);
    };

    const QString nummer = text(QStringLiteral("MitgliederID"));
    m_txt[0]->setText(nummer);
    // Chooses the member's staff in the list without reading the set again.
    personalDesMitgliedsWaehlen(text(QStringLiteral("PersonalID")));
    schluessel(m_cmbAnrede, QStringLiteral("AnredeID"));
    const struct { int box; const char *spalte; } texte[] = {
        {1, "Name"}, {2, "Vorname"}, {3, "Strasse"}, {4, "Region"}, {5, "Land"}, {6, "Telefon"}, {7, "Telefax"},
        {21, "Mobil"}, {25, "Telefon1"}, {24, "Telefax1"}, {26, "Mobil1"}, {8, "Email"}, {9, "Internet"},
        {17, "PAnrede"}, {14, "Kontoinhaber"}, {15, "Konto"}, {30, "Bankname"}, {22, "IBAN"}, {28, "BIC"},
        {23, "InfoDatei"}, {33, "DienststellenbezeichnungAlt"}, {31, "DienststellenbezeichnungNeu"}};
    // Each table entry pairs an m_txt index with its column; a missing column gives an empty text.
    for (const auto &t : texte)
        m_txt[t.box]->setText(text(QString::fromLatin1(t.spalte)));
    const QString plz = text(QStringLiteral("plz"));
    m_cmbPLZ->setCurrentText(plz);
    const QString ort = text(QStringLiteral("Ort"));
    // A stored postcode without a town shows the town that FindeOrt gives for that postcode.
    m_cmbORT->setCurrentText(ort.isEmpty() ? FindeOrt(plz) : ort);
    const struct { int box; const char *spalte; } daten[] = {
        {10, "Geburtsdatum"}, {11, "MitgliedSeit"}, {12, "GueltigAb"}, {20, "NaechsteFaelligkeit"},
        {18, "Austrittsdatum"}, {29, "AusgestelltAm"}, {34, "BeurlaubtBis"}};
    for (const auto &d : daten)
        m_txt[d.box]->setText(datum(QString::fromLatin1(d.spalte)));
    // Amounts are stored as whole ten-thousandths.
    m_txt[13]->setText(BeitragText(Betrag::ausRoh(wert(QStringLiteral("Mitgliedsbetrag")).toLongLong())));
    // Unlike the contribution above, the fee always shows two decimals, zero included.
    m_txt[19]->setText(Betrag::ausRoh(wert(QStringLiteral("Bearbeitungsbetrag")).toLongLong()).text(2));
    const QString mandat = text(QStringLiteral("MandatsID"));
    // An empty mandate reference shows a fixed default text instead of staying empty.
    m_txt[27]->setText(mandat.isEmpty() ? QStringLiteral("00002") : mandat);
    // The stored processing state number is shown as its text.
    m_txt[16]->setText(VerarbeitungsstatusText(wert(QStringLiteral("Verarbeitungsstatus")).toInt()));
    schluessel(m_cmbBeitrag, QStringLiteral("BeitragsID"));
    schluessel(m_cmbBerufe, QStringLiteral("BerufID"));
    schluessel(m_cmbEinzug, QStringLiteral("EinzugsID"));
    schluessel(m_cmbDienststelle, QStringLiteral("DienststelleID"));
    schluessel(m_cmbBeschaeftigung, QStringLiteral("BeschaeftigungsverhaeltnisID"));
    schluessel(m_cmbVerteiler, QStringLiteral("VerteilerID"));
    schluessel(m_cmbTeilVollzeit, QStringLiteral("VollzeitTeilzeit"));
    {
        // The stored code as it is, whether the directory lists it or not.
        const QSignalBlocker stumm(m_cmbBlz);
        m_cmbBlz->setCurrentIndex(-1);
        m_cmbBlz->setEditText(text(QStringLiteral("BLZ")));
    }
    // FRST, RCUR, OOFF, FNAL choose their entry; anything else (an empty
    // or unknown type) no choice, never the type of the member shown before.
    m_cmbSeqType->setCurrentIndex(m_cmbSeqType->findeWert(text(QStringLiteral("SepaType"))));
    m_txtSepa->setText(text(QStringLiteral("SepaZweck")));
    m_txtZweck[0]->setText(text(QStringLiteral("Verw1")));
    m_txtZweck[1]->setText(text(QStringLiteral("Verw2")));
    for (int i = 1; i <= 6; ++i)
        m_txtZweck[i + 1]->setText(text(QStringLiteral("Erw%1").arg(i)));

    m_chkBankEinzugJN->setChecked(ja(QStringLiteral("BankeinzugJN")));
    // Called directly because toggled does not fire when the box keeps its state, and the bank
    // controls must match this member.
    bankeinzugGeklickt(m_chkBankEinzugJN->isChecked());
    // Set after the call above, which unticks this box when there is no direct debit, so the
    // stored value is the one shown.
    m_chkAbbuchungJN->setChecked(ja(QStringLiteral("AbbuchungJN")));
    m_chkAbbuchungJN->setEnabled(m_chkBankEinzugJN->isChecked());
    m_chkErstbuchung->setChecked(ja(QStringLiteral("ErstAbbuchungJN")));
    m_ChkBearbeitungsgebuehrJN->setChecked(ja(QStringLiteral("BearbeitungsgebuehrJN")));
    // setChecked does not emit clicked, so the stored lock date read next is kept.
    m_chkSperre->setChecked(ja(QStringLiteral("SperreJN")));
    m_txtDatumSperre->setText(datum(QStringLiteral("DatumSperre")));
    m_chkInfoSchreiben->setChecked(ja(QStringLiteral("InformationJN")));
    // Ticking or unticking may clear the retirement date through toggled, which is why the date is
    // written afterwards.
    m_chkRuhestandJN->setChecked(ja(QStringLiteral("RuhestandJN")));
    m_txt[32]->setText(datum(QStringLiteral("RuhestandSeit")));
    m_chkOMitgliederJN->setChecked(ja(QStringLiteral("OMitgliederJN")));
    m_chkAuMitgliederJN->setChecked(ja(QStringLiteral("AuMitgliederJN")));
    m_chkEhrenamtlichJN->setChecked(ja(QStringLiteral("EhrenamtlichJN")));
    m_chkMitgliedJN->setChecked(ja(QStringLiteral("MitgliedJN")));
    m_txtBemerkung->setPlainText(text(QStringLiteral("Bemerkungen")));
    bildZeigen(text(QStringLiteral("LogoDatei")));
    // The record version read with the row goes back with a save of this member.
    m_satzversion = wert(SpalteSatzversion);
    m_mitglieder.angezeigtSetzen(true);
    // The state keeps the key read with the row; zielmitglied later returns it as the member the
    // functions act on.
    m_zustand.mitgliedAngezeigt(wert(QStringLiteral("MitgliederID")).toLongLong());
    zustandAnwenden();
}

// ---------------------------------------------------------------------------
// Field behaviour

void frmMitglieder::nummerVerlassen()
{
    // Only a number the user typed: a number shown from the database, or
    // typed for a search, must not rewrite the member's purpose line and
    // mandate reference.
    if (!m_txt[0]->isModified() || m_txt[0]->isReadOnly())
        return;
    // Cleared first, so leaving the box again without typing does not rewrite the lines a second
    // time.
    m_txt[0]->setModified(false);
    const QString nummer = m_txt[0]->text().trimmed();
    if (nummer.isEmpty())
        return;
    // A typed "4711" gives the purpose line "Mitglieds-Nr: 4711" and the mandate reference
    // "K4711".
    m_txtZweck[0]->setText(QStringLiteral("Mitglieds-Nr: ") + nummer);
    m_txt[27]->setText(QStringLiteral("K") + nummer);
}

// Fills the personal salutation from the salutation and name when the name box is left; with
// "Herr" and name "Meier" it writes "Sehr geehrter Herr Meier". Any other salutation leaves the
// box unchanged.
void frmMitglieder::nameVerlassen()
{
    const QString name = m_txt[1]->text();
    if (name.isEmpty())
        return;
    const QString anrede = m_cmbAnrede->currentText();
    if (anrede == QLatin1String("Herr"))
        m_txt[17]->setText(QStringLiteral("Sehr geehrter ") + anrede + QLatin1Char(' ') + name);
    else if (anrede == QLatin1String("Frau"))
        m_txt[17]->setText(QStringLiteral("Sehr geehrte ") + anrede + QLatin1Char(' ') + name);
    // The account holder, as name followed by first name, is only filled while it is empty and a
    // first name exists.
    if (!m_txt[2]->text().isEmpty() && m_txt[14]->text().isEmpty())
        m_txt[14]->setText(name + QLatin1Char(' ') + m_txt[2]->text());
}

void frmMitglieder::faelligkeitVerlassen()
{
    // Whether called for the first payment or the due date, the line always uses the due date box.
    m_txtZweck[1]->setText(QStringLiteral("Beitrag bis: ") + m_txt[20]->text());
}

void frmMitglieder::betragVerlassen(QLineEdit *box)
{
    // The message box itself takes the focus; that leaving is not the user's.
    if (m_pruefungLaeuft || !box->isEnabled() || !isVisible())
        return;
    // A text that parses as an amount is accepted as it is.
    if (Betrag::ausText(box->text()))
        return;
    // Set while the message box is open, so the focus change it causes does not check the box
    // again.
    m_pruefungLaeuft = true;
    Hinweis(QStringLiteral("Nur numerische Werte zugelassen!"));
    // The rejected text is cleared and the box brought into view with the focus, so the user
    // enters the amount again.
    box->clear();
    SteuerelementZeigen(box);
    box->setFocus(Qt::OtherFocusReason);
    m_pruefungLaeuft = false;
}

void frmMitglieder::bankeinzugGeklickt(bool bankeinzug)
{
    // The controls that only apply to a direct debit: bank code, holder, account, IBAN, mandate,
    // pre-authorised debit, collection interval and all eight purpose lines.
    QList<QWidget *> bank{m_cmbBlz, m_txt[14], m_txt[15], m_txt[22], m_txt[27], m_chkAbbuchungJN, m_cmbEinzug};
    for (QLineEdit *z : m_txtZweck)
        bank << z;
    // Locks the list when the member pays without direct debit, and unlocks it otherwise.
    SteuerelementeSperren(this, !bankeinzug, bank);
    if (!bankeinzug)
        m_chkAbbuchungJN->setChecked(false);
}

void frmMitglieder::beitragGewaehlt(int index)
{
    // A negative index or an empty entry leaves the amount as it is.
    if (index < 0 || m_cmbBeitrag->currentText().isEmpty())
        return;
    // Column 3 of the chosen contribution level holds the amount copied into the contribution box,
    // formatted by BeitragText.
    m_txt[13]->setText(BeitragText(Betrag::ausText(m_cmbBeitrag->spaltenText(index, 3))));
}

void frmMitglieder::blzGewaehlt(int index)
{
    // Only a chosen entry with text fills the bank fields; typed codes change nothing here.
    if (index < 0 || m_cmbBlz->eintrag(index).isEmpty())
        return;
    // Column 2 of the chosen bank gives the BIC, column 1 the bank name.
    m_txt[28]->setText(m_cmbBlz->spaltenText(index, 2));
    m_txt[30]->setText(m_cmbBlz->spaltenText(index, 1));
}

// ---------------------------------------------------------------------------
// Searching

bool frmMitglieder::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Only key presses are handled; everything else goes on unchanged.
    if (ereignis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, ereignis);
    auto *box = qobject_cast<QLineEdit *>(objekt);
    // The text is tested before the key is applied, so the first key typed into an empty box
    // passes by without updating the state.
    if (!box || box->text().isEmpty())
        return QWidget::eventFilter(objekt, ereignis);
    const int taste = static_cast<QKeyEvent *>(ereignis)->key();
    const bool suchfeld = box == m_txt[0] || box == m_txt[1] || box == m_txt[2] || box == m_txt[3];
    // Any key in a filled box updates the state and the search button at once.
    m_zustand.tasteInGefuelltemFeld();
    m_cmdSearch->setEnabled(m_zustand.suchenAktiv());
    // Enter in one of the four search boxes runs the search and is consumed, so that box sees no
    // Enter and emits no editingFinished for it.
    if (suchfeld && (taste == Qt::Key_Return || taste == Qt::Key_Enter)) {
        suchen(box);
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Opens a search: the state first, so the four boxes take the search colour, then the boxes are
// cleared, the first page shown, the number box focused and the set moved to its first row.
void frmMitglieder::sucheStarten()
{
    m_zustand.sucheBeginnen();
    zustandAnwenden();
    for (int i = 0; i <= 3; ++i)
        m_txt[i]->clear();
    m_SSTab->setCurrentIndex(0);
    m_txt[0]->setFocus(Qt::OtherFocusReason);
    m_mitglieder.zumErsten();
}

void frmMitglieder::suchen(QLineEdit *box)
{
    // The box decides the search: number, street, or otherwise name and first name together,
    // whichever of the two got the Enter. A negative row means nothing matched.
    int zeile = -1;
    if (box == m_txt[0])
        zeile = Mitgliedersuche::nachNummer(m_mitglieder, box->text());
    else if (box == m_txt[3])
        zeile = Mitgliedersuche::nachStrasse(m_mitglieder, box->text());
    else
        zeile = Mitgliedersuche::nachNamen(m_mitglieder, m_txt[1]->text(), m_txt[2]->text());
    // The state learns the search ran before the result is shown.
    m_zustand.eingabesucheGelaufen();
    if (zeile < 0)
        Hinweis(NichtGefunden);
    else
        gefundenZeigen(zeile);
    zustandAnwenden();
}

void frmMitglieder::gefundenZeigen(int zeile)
{
    m_mitglieder.zurZeile(zeile);
    mitgliedZeigen();
}

void frmMitglieder::listensuche()
{
    // The list covers the selection's status range, which for "Stornierte" reaches further than
    // the window itself.
    const MitgliederDaten::Statusbereich bereich = ListenBereich(auswahl());
    frmSuchen::Aufruf(m_cmbFirma->wert().toLongLong(), m_zustand.personalfilter(), bereich.von, bereich.bis, this);
    // The choice is read right after the list returns; an empty number means none was made.
    const Mitgliedersuche::Auswahl gewaehlt = Mitgliedersuche::AuswahlAusSuchergebnis(Mitgliedersuche::Suchergebnis);
    if (gewaehlt.nummer.isEmpty())
        return;
    // A staff name that is found switches the staff entry first, reading the set again, before the
    // number is looked up in it.
    if (!gewaehlt.personalName.isEmpty() && personalNameWaehlen(gewaehlt.personalName))
        personalGewaehlt();
    const int zeile = Mitgliedersuche::nachNummer(m_mitglieder, gewaehlt.nummer);
    if (zeile < 0)
        Hinweis(NichtGefunden);
    else
        gefundenZeigen(zeile);
}

// ---------------------------------------------------------------------------
// The run button

QList<QWidget *> frmMitglieder::pflichtfelder(const QString &funktion) const
{
    // Builds the required fields for a function. The five base fields always apply; bank fields
    // only with direct debit. ZeigePflichtfelder lists a shorter set without birth date and
    // profession. Example: Bearbeiten without direct debit still requires the collection interval
    // but no bank code; Erstellen without direct debit requires neither.
    const bool bank = m_chkBankEinzugJN->isChecked();
    QList<QWidget *> felder{m_cmbFirma, m_cmbPersonal, m_cmbAnrede, m_txt[1], m_txt[3]};
    if (funktion == ZeigePflichtfelder) {
        if (bank)
            felder << m_txt[5];
        felder << m_txt[11] << m_txt[12] << m_txt[13] << m_txt[20];
        if (bank)
            felder << m_txt[14] << m_txt[15];
        felder << m_cmbPLZ;
        if (bank)
            felder << m_cmbBlz;
        felder << m_cmbEinzug << m_cmbORT;
        if (bank)
            felder << m_txtZweck[0] << m_txtZweck[1];
        return felder;
    }
    felder << m_txt[5] << m_txt[10] << m_txt[11] << m_txt[12] << m_txt[13];
    if (bank)
        felder << m_txt[14] << m_txt[15];
    felder << m_txt[20] << m_cmbPLZ;
    if (bank || funktion == Bearbeiten) {
        if (bank)
            felder << m_cmbBlz;
        felder << m_cmbEinzug;
    }
    felder << m_cmbBerufe;
    if (bank)
        felder << m_txtZweck[0] << m_txtZweck[1];
    felder << m_cmbORT;
    return felder;
}

void frmMitglieder::ausfuehren()
{
    const Sanduhr sanduhr;
    // Organisation and staff are checked first, for every function.
    if (PflichtfelderPruefen({m_cmbFirma, m_cmbPersonal}))
        return;
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Erstellen || funktion == Bearbeiten) {
        // "*" stands for all staff; a member has to be saved under a single staff entry.
        if (m_cmbPersonal->wert() == QLatin1String("*")) {
            Fehlermeldung(QStringLiteral("Sie müssen ein Personalname auswählen, bevor Sie speichern können!"));
            return;
        }
        // Editing needs a stored member shown; gezeigtesMitglied already shows the message when
        // there is none.
        if (funktion == Bearbeiten && !gezeigtesMitglied())
            return;
        if (PflichtfelderPruefen(pflichtfelder(funktion)))
            return;
        // Saving follows only when no required field is empty.
        speichern(funktion == Erstellen ? Speichermodus::Erstellen : Speichermodus::Bearbeiten);
        return;
    }
    if (funktion == ZeigePflichtfelder) {
        PflichtfelderZeigen(pflichtfelder(funktion));
        return;
    }
    // Every other function acts on the member shown, by the key read with
    // it; the number box may hold a search text or a new member's number.
    std::optional<qint64> nummer;
    // Any other non-empty choice needs a member shown; an empty choice passes and matches no
    // branch below, so nothing runs.
    if (!funktion.isEmpty() && !(nummer = gezeigtesMitglied()))
        return;
    if (funktion == Kuendigung) {
        // A termination needs an exit date and remarks, and the user's confirmation; its letter is
        // printed only when the status change was stored.
        if (PflichtfelderPruefen({m_txt[18], m_txtBemerkung}))
            return;
        if (!JaNeinFrage(QStringLiteral("Das Mitglied hat die Teilnahme gekündigt?")))
            return;
        if (lebenszyklus(Speichermodus::Kuendigen, *nummer))
            briefDrucken(QStringLiteral("Kündigung.doc"), {}, QStringLiteral("Fehler beim Drucken des Kündigungsschreiben"),
                         *nummer);
    } else if (funktion == Stornieren) {
        // A cancellation needs remarks and the user's confirmation.
        if (PflichtfelderPruefen({m_txtBemerkung}))
            return;
        if (!JaNeinFrage(QStringLiteral("Das Mitglied wünscht einen Storno?")))
            return;
        if (lebenszyklus(Speichermodus::Stornieren, *nummer))
            Hinweis(QStringLiteral("Stornierung erfolgreich durchgeführt!"));
    } else if (funktion == Anschreiben) {
        // The welcome letter is printed only after the status change was stored.
        if (lebenszyklus(Speichermodus::Begruessung, *nummer))
            briefDrucken(QStringLiteral("Anschreiben.doc"), {}, QStringLiteral("Fehler beim Drucken des Anschreiben"),
                         *nummer);
    } else if (funktion == Infoschreiben) {
        if (!m_chkInfoSchreiben->isChecked()) {
            Hinweis(QStringLiteral("Dieses Mitglied wünscht kein Infoschreiben!"));
            return;
        }
        const QString datei = m_txt[23]->text();
        // The member's own file is printed when given; otherwise the standard template, passed as
        // the template name with an empty path.
        briefDrucken(datei.isEmpty() ? QStringLiteral("Infoschreiben.doc") : QString(), datei,
                     QStringLiteral("Fehler beim Drucken des Infoschreiben"), *nummer);
    } else if (funktion == Einzugsermaechtigung) {
        // Here the order is reversed: the authorisation is printed first and recorded only when
        // printing succeeded.
        if (briefDrucken(QStringLiteral("Einzugsermächtigung.doc"), {},
                         QStringLiteral("Fehler beim Drucken der Einzugsermächtigung"), *nummer))
            lebenszyklus(Speichermodus::Einzug, *nummer);
    } else if (funktion == AusweisDrucken) {
        // The membership card is printed for the current organisation and the member's key.
        if (!MitgliedsausweisDrucken(m_cmbFirma->wert().toInt(), *nummer))
            Fehlermeldung(QStringLiteral("Fehler beim Drucken des Mitgliedsausweises"));
    }
}

// The member the functions act on; none (with the message why) while the
// fields show no stored member or a search is open.
std::optional<qint64> frmMitglieder::gezeigtesMitglied() const
{
    // Comes from the key kept by mitgliedZeigen, not from the number box.
    const std::optional<qint64> nummer = m_zustand.zielmitglied();
    if (!nummer)
        Hinweis(MeldungKeinDatensatzAngezeigt);
    return nummer;
}

bool frmMitglieder::briefDrucken(const QString &vorlage, const QString &pfad, const QString &fehlertext,
                                 qint64 nummer)
{
    // Prints the template or file for the organisation and member; a failed print shows the given
    // error text and returns false.
    if (MitgliedBriefDrucken(vorlage, m_cmbFirma->wert().toInt(), nummer, 1, pfad))
        return true;
    Fehlermeldung(fehlertext);
    return false;
}

MitgliederDaten::Mitglied frmMitglieder::mitgliedAusFeldern() const
{
    // A list with no choice gives a null value, so no choice is stored as no value and never as
    // the list's text.
    const auto wert = [](const SchluesselListe *liste) {
        return liste->currentIndex() < 0 ? QVariant() : QVariant(liste->wert());
    };
    MitgliederDaten::Mitglied m;
    m.mitgliederNr = m_txt[0]->text();
    m.personalId = wert(m_cmbPersonal);
    m.anredeId = wert(m_cmbAnrede);
    m.name = m_txt[1]->text();
    m.vorname = m_txt[2]->text();
    m.strasse = m_txt[3]->text();
    m.region = m_txt[4]->text();
    m.plz = m_cmbPLZ->currentText();
    m.ort = m_cmbORT->currentText();
    m.land = m_txt[5]->text();
    m.telefon = m_txt[6]->text();
    m.telefax = m_txt[7]->text();
    m.mobil = m_txt[21]->text();
    m.telefon1 = m_txt[25]->text();
    m.telefax1 = m_txt[24]->text();
    m.mobil1 = m_txt[26]->text();
    m.email = m_txt[8]->text();
    // The internet address goes through InternetAdresse before it is stored.
    m.internet = InternetAdresse(m_txt[9]->text());
    m.pAnrede = m_txt[17]->text();
    m.geburtsdatum = m_txt[10]->text();
    m.mitgliedSeit = m_txt[11]->text();
    m.gueltigAb = m_txt[12]->text();
    m.naechsteFaelligkeit = m_txt[20]->text();
    m.austrittsdatum = m_txt[18]->text();
    m.mitgliedsbetrag = m_txt[13]->text();
    m.beitragsId = wert(m_cmbBeitrag);
    m.bearbeitungsgebuehrJN = m_ChkBearbeitungsgebuehrJN->isChecked();
    m.bearbeitungsbetrag = m_txt[19]->text();
    m.einzugsId = wert(m_cmbEinzug);
    m.bankeinzugJN = m_chkBankEinzugJN->isChecked();
    m.abbuchungJN = m_chkAbbuchungJN->isChecked();
    m.erstAbbuchungJN = m_chkErstbuchung->isChecked();
    m.kontoinhaber = m_txt[14]->text();
    m.konto = m_txt[15]->text();
    // The bank code is the list's current text, so a typed code the directory does not list is
    // stored too.
    m.blz = m_cmbBlz->currentText();
    m.bankname = m_txt[30]->text();
    m.iban = m_txt[22]->text();
    m.bic = m_txt[28]->text();
    m.mandatsId = m_txt[27]->text();
    m.ausgestelltAm = m_txt[29]->text();
    // No SEPA type chosen gives an empty text.
    m.sepaType = m_cmbSeqType->currentIndex() < 0 ? QString() : m_cmbSeqType->wert();
    m.sepaZweck = m_txtSepa->text();
    m.verw1 = m_txtZweck[0]->text();
    m.verw2 = m_txtZweck[1]->text();
    for (int i = 2; i < 8; ++i)
        m.erw << m_txtZweck[i]->text();
    m.sperreJN = m_chkSperre->isChecked();
    m.datumSperre = m_txtDatumSperre->text();
    m.informationJN = m_chkInfoSchreiben->isChecked();
    m.infoDatei = m_txt[23]->text();
    // The picture path is the label text set by bildZeigen.
    m.logoDatei = m_lblLogoDatei->text();
    m.berufId = wert(m_cmbBerufe);
    m.dienststelleId = wert(m_cmbDienststelle);
    m.dienststellenbezeichnungAlt = m_txt[33]->text();
    m.dienststellenbezeichnungNeu = m_txt[31]->text();
    m.beschaeftigungsverhaeltnisId = wert(m_cmbBeschaeftigung);
    m.vollzeitTeilzeit = wert(m_cmbTeilVollzeit);
    m.verteilerId = wert(m_cmbVerteiler);
    m.beurlaubtBis = m_txt[34]->text();
    m.ruhestandJN = m_chkRuhestandJN->isChecked();
    m.ruhestandSeit = m_txt[32]->text();
    m.oMitgliederJN = m_chkOMitgliederJN->isChecked();
    m.auMitgliederJN = m_chkAuMitgliederJN->isChecked();
    m.ehrenamtlichJN = m_chkEhrenamtlichJN->isChecked();
    m.mitgliedJN = m_chkMitgliedJN->isChecked();
    m.bemerkungen = m_txtBemerkung->toPlainText();
    // The record version read with the member, empty for a new member.
    m.satzversion = m_satzversion;
    return m;
}

void frmMitglieder::speichern(Speichermodus modus)
{
    MitgliederDaten::Mitglied m = mitgliedAusFeldern();
    // A new member takes the number typed; a stored one is saved under the
    // key read with it, whatever the number box holds.
    if (modus != Speichermodus::Erstellen)
        m.mitgliederNr = QString::number(*m_zustand.zielmitglied());
    const Speicherergebnis ergebnis = MitgliederDaten::MitgliedSpeichern(modus, m);
    // The number is taken after any replacement above, so for Bearbeiten it is the key of the
    // member shown.
    const std::optional<int> nummer = MitgliederDaten::MitgliedsnummerLesen(m.mitgliederNr);
    switch (ergebnis) {
    case Speicherergebnis::Gespeichert:
        Hinweis(MitgliederDaten::Meldung(ergebnis));
        // On success the set is read again and the member shown, with the mode switching to
        // Bearbeiten for a new one.
        nachSpeichern(modus, *nummer);
        return;
    case Speicherergebnis::NummerVergeben:
        Fehlermeldung(MitgliederDaten::Meldung(ergebnis));
        // The set is read again and stands on the member with that number,
        // which the fields do not show.
        mitgliederLesen();
        m_mitglieder.finde(QStringLiteral("MitgliederID"), qint64(*nummer));
        return;
    // Every other result only shows its message and leaves the fields as typed.
    default:
        Fehlermeldung(MitgliederDaten::Meldung(ergebnis));
        return;
    }
}

bool frmMitglieder::lebenszyklus(Speichermodus modus, qint64 nummer)
{
    // A status change stores the fields under the given key, so it also saves what the fields
    // hold.
    MitgliederDaten::Mitglied m = mitgliedAusFeldern();
    m.mitgliederNr = QString::number(nummer);
    const Speicherergebnis ergebnis = MitgliederDaten::MitgliedSpeichern(modus, m);
    // NichtZutreffend counts as success: the set is read again and the caller goes on, e.g.
    // printing the letter.
    if (ergebnis != Speicherergebnis::Gespeichert && ergebnis != Speicherergebnis::NichtZutreffend) {
        Fehlermeldung(MitgliederDaten::Meldung(ergebnis));
        return false;
    }
    nachSpeichern(modus, nummer);
    return true;
}

void frmMitglieder::nachSpeichern(Speichermodus modus, qint64 nummer)
{
    // Reads the set again, as the save may have moved the member in or out of the selection, and
    // looks for it by key.
    mitgliederLesen();
    const bool gefunden = m_mitglieder.finde(QStringLiteral("MitgliederID"), nummer);
    if (modus == Speichermodus::Erstellen) {
        // The new member is now a stored one: a second press of the run
        // button must not store it twice.
        modusSetzen(Modus::Bearbeiten);
    }
    // A found member is shown as now stored; a new or edited member outside the selection gets a
    // notice, while status changes pass silently.
    if (gefunden) {
        mitgliedZeigen();
    } else if (modus == Speichermodus::Erstellen || modus == Speichermodus::Bearbeiten) {
        Hinweis(Zeilen({QStringLiteral("Das Mitglied %1 ist gespeichert, gehört aber nicht zur gewählten Auswahl "
                                       "(Personal, Aktive / Stornierte / Gekündigte) und wird deshalb nicht angezeigt.")
                            .arg(nummer),
                        QStringLiteral("Wählen Sie \"A&lle\" oder das passende Personal, um es zu sehen.")
                            .remove(QLatin1Char('&'))}));
    }
}
