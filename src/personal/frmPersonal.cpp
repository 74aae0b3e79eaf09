/*
 * Keeps a single staff window: Aufruf creates it once, fills its lists and opens the chosen
 * organisation's staff as a record set, then switches it between "Erstellen" and "Bearbeiten". The
 * controls on the "Stammdaten" and "Bemerkungen" tabs are filled from the set's current row by
 * datensatzZeigen and read back into a PersonalDaten::Personal by speichern. Choosing another
 * organisation, saving and deleting each empty or reload the form and reopen the set through
 * browseOeffnen. Every action goes through the function list: ausfuehren reads the chosen entry
 * and calls speichern, loeschen or the required-field display.
 */
#include "frmPersonal.h"

#include "Adressblock.h"
#include "BlzListe.h"
#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "IbanKnopf.h"
#include "Internetadresse.h"
#include "Karte.h"
#include "ListenFueller.h"
#include "Loeschversuch.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Nachschlagen.h"
#include "Navigation.h"
#include "PersonalDaten.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SchluesselListe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Only one window exists at a time. QPointer becomes null by itself once the window is deleted,
// which WA_DeleteOnClose does on close, so the next Aufruf builds a new window.
QPointer<frmPersonal> g_fenster;

// These texts are the entries of the function list and the values of m_funktion; ausfuehren and
// speichern compare the chosen entry with them, so they must match the list exactly.
const QString Erstellen = QStringLiteral("Erstellen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Loeschen = QStringLiteral("Löschen");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");

// Presets of an empty form, back whenever the form is emptied: the country
// (nearly every person lives in Germany) and the web address's scheme
// (InternetVorgabe, stored empty when nothing follows it).
const QString LandVorgabe = QStringLiteral("DE");

// Lengths the boxes accept: the country code has two letters, a BIC 11
// characters, an IBAN at most 34, a German account number 10 digits; the
// other text columns take what a line of text reasonably holds.
constexpr int Textlaenge = 255;

// Used both to show the lock date and to parse it back in speichern, so the two directions always
// agree.
const QString DatumFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

// Funktion and Art are stored before laden runs, because laden calls firmaGewaehlt, which shows
// the first row only when m_funktion is already "Bearbeiten".
frmPersonal *frmPersonal::Aufruf(const QString &Funktion, int Art, QMdiArea *hauptbereich)
{
    if (!g_fenster) {
        g_fenster = new frmPersonal;
        g_fenster->m_funktion = Funktion;
        g_fenster->m_art = Art;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    // From here on both a new and a reused window get the same treatment: the mode and the title
    // are set again, and the function list is refilled for that mode.
    frmPersonal *f = g_fenster;
    f->m_funktion = Funktion;
    f->m_art = Art;
    f->titelSetzen();
    // In edit mode the record buttons are shown and the current row is displayed if the set has
    // one. Any other Funktion is treated as creating: the buttons are hidden and the form is
    // emptied.
    if (Funktion == Bearbeiten) {
        NavigationZeigen(f, true);
        if (f->m_datensaetze.hatAktuelle())
            f->anzeigen(QStringLiteral("frmPersonal.Aufruf"));
        FunktionslisteFuellen(f->m_cmbFunktion, {BitteWaehlen, Bearbeiten, ZeigePflichtfelder, Loeschen});
    } else {
        NavigationZeigen(f, false);
        f->formularLeeren();
        FunktionslisteFuellen(f->m_cmbFunktion, {BitteWaehlen, Erstellen, ZeigePflichtfelder});
    }
    FensterNachVorn(f, hauptbereich);
    return f;
}

// Null when no staff window is open.
frmPersonal *frmPersonal::offenesFenster() { return g_fenster; }

frmPersonal::frmPersonal(QWidget *eltern) : QWidget(eltern)
{
    // The window is deleted when it is closed; this also clears g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmPersonal"));
    setWindowTitle(QStringLiteral("Personalstamm"));

    auto *rahmenFirma = new QGroupBox(QStringLiteral("Firmenauswahl ..."), this);
    m_cmbFirma = new SchluesselListe(rahmenFirma);
    m_cmbFirma->setObjectName(QStringLiteral("cmbFirma"));
    m_cmbFirma->setToolTip(QStringLiteral("Wählen Sie die Gewerkschaft, deren Personal Sie bearbeiten möchten"));
    auto *firma = new QHBoxLayout(rahmenFirma);
    firma->addWidget(Beschriftung(QStringLiteral("&Gewerkschaft"), m_cmbFirma, rahmenFirma));
    firma->addWidget(m_cmbFirma, 1);

    m_register = new QTabWidget(this);
    m_register->setObjectName(QStringLiteral("tabRegister"));
    // The page builder creates every control of the first tab and fills m_seitenFolge, which the
    // tab order below needs.
    m_register->addTab(stammdatenSeite(), QStringLiteral("Stammdaten"));
    auto *seiteBemerkung = new QWidget;
    m_txtBemerkung = new QPlainTextEdit(seiteBemerkung);
    m_txtBemerkung->setObjectName(QStringLiteral("txtBemerkung"));
    m_txtBemerkung->setToolTip(QStringLiteral("Bemerkungen zur Person"));
    m_txtBemerkung->setTabChangesFocus(true);
    (new QVBoxLayout(seiteBemerkung))->addWidget(m_txtBemerkung);
    m_register->addTab(seiteBemerkung, QStringLiteral("Bemerkungen"));

    auto *rahmenFunktion = new QGroupBox(QStringLiteral("Funktion"), this);
    // The bar works on the same record set and gets datensatzZeigen as the callback for showing a
    // row.
    const Funktionsleiste leiste =
        FunktionsleisteErstellen(this, rahmenFunktion, m_datensaetze, [this] { datensatzZeigen(); });
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    leiste.ganzeZeile(rahmenFunktion);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmenFirma);
    haupt->addWidget(m_register, 1);
    haupt->addWidget(rahmenFunktion);
    setMinimumWidth(TwipsZuPixel(10500));

    // The tab key goes from the organisation through the page's rows, left
    // to right, to the function frame.
    QList<QWidget *> reihenfolge{m_cmbFirma, m_register};
    // The first tab's controls are inserted between the organisation and the function frame. Each
    // neighbouring pair is chained with setTabOrder, for example m_cmbFirma then m_register then
    // m_cmbAnrede.
    reihenfolge << m_seitenFolge;
    reihenfolge << m_cmbFunktion << m_cmdAusfuehren;
    for (QPushButton *k : leiste.cmdNav)
        reihenfolge << k;
    for (int i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    // activated fires only on a choice by the user. A programmatic setCurrentIndex does not reload
    // the set, which is why laden calls firmaGewaehlt itself.
    connect(m_cmbFirma, &QComboBox::activated, this, &frmPersonal::firmaGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmPersonal::ausfuehren);
}

QWidget *frmPersonal::stammdatenSeite()
{
    auto *seite = new QWidget;
    // Creates m_txt[i], names it through Steuerelementname and caps its length, 255 unless a
    // smaller limit is passed. All sixteen indices 0 to 15 are created below.
    const auto textfeld = [&](int i, const QString &tooltip, int laenge = Textlaenge) {
        m_txt[i] = new QLineEdit(seite);
        m_txt[i]->setObjectName(Steuerelementname(QStringLiteral("txt"), i));
        m_txt[i]->setToolTip(tooltip);
        m_txt[i]->setMaxLength(laenge);
        return m_txt[i];
    };

    // The number is only shown and never edited. speichern reads it back as the id of the row to
    // change, and it is filled with the new id after a create.
    textfeld(0, QStringLiteral("Personal-Nummer (wird vom Programm automatisch vergeben)"));
    m_txt[0]->setReadOnly(true);
    m_txt[0]->setAlignment(Qt::AlignCenter);
    m_txt[0]->setFocusPolicy(Qt::NoFocus);
    m_cmbAnrede = new SchluesselListe(seite);
    m_cmbAnrede->setObjectName(QStringLiteral("cmbAnrede"));
    m_cmbAnrede->setToolTip(QStringLiteral("Anrede der Person"));
    textfeld(1, QStringLiteral("Nachname der Person"));
    textfeld(11, QStringLiteral("Vorname der Person"));
    textfeld(2, QStringLiteral("Strasse und Hausnummer"));
    textfeld(3, QStringLiteral("Region, z. B. das Bundesland"));
    // Two characters, preset to LandVorgabe so that a new person starts with "DE".
    textfeld(4, QStringLiteral("Länderkennzeichen mit zwei Buchstaben, z. B. DE"), 2);
    m_txt[4]->setText(LandVorgabe);
    m_txt[4]->setMaximumWidth(TwipsZuPixel(900));
    m_cmbPLZ = new QComboBox(seite);
    m_cmbPLZ->setObjectName(QStringLiteral("cmbPLZ"));
    m_cmbPLZ->setToolTip(QStringLiteral("Postleitzahl (muss in der Postleitzahlentabelle stehen)"));
    m_cmbORT = new QComboBox(seite);
    m_cmbORT->setObjectName(QStringLiteral("cmbORT"));
    m_cmbORT->setToolTip(QStringLiteral("Ort"));
    auto *cmdEinlesen = new QPushButton(seite);
    cmdEinlesen->setObjectName(QStringLiteral("cmdEinlesen"));
    // The address block is parented to the window, so it lives as long as the form. Qt hands out a
    // line edit only for an editable combo box, so the two length limits come after it.
    new Adressblock(m_cmbPLZ, m_cmbORT, cmdEinlesen, this);
    m_cmbPLZ->lineEdit()->setMaxLength(Textlaenge);
    m_cmbORT->lineEdit()->setMaxLength(Textlaenge);
    auto *cmdMap = new QPushButton(QStringLiteral("Map"), seite);
    cmdMap->setObjectName(QStringLiteral("cmdMap"));
    cmdMap->setToolTip(QStringLiteral("Zeigt die Adresse auf der Karte"));
    textfeld(5, QStringLiteral("Telefonnummer"));
    textfeld(6, QStringLiteral("Faxnummer"));
    textfeld(13, QStringLiteral("Mobilfunknummer"));
    textfeld(7, QStringLiteral("E-Mail-Adresse"));
    textfeld(8, QStringLiteral("Internetadresse"));

    m_cmbBlz = new SchluesselListe(seite);
    m_cmbBlz->setObjectName(QStringLiteral("cmbBlz"));
    m_cmbBlz->setToolTip(QStringLiteral("Bankleitzahl: wählen Sie die Bank aus der Liste oder geben Sie die Bankleitzahl ein"));
    // Typing is allowed, so a bank code the directory does not (or no
    // longer) list is shown and kept as stored.
    m_cmbBlz->setEditable(true);
    // A typed code is kept only as edit text and never added to the bank list.
    m_cmbBlz->setInsertPolicy(QComboBox::NoInsert);
    // Accepts at most eight digits with an optional trailing space. "12345678" passes, while
    // "1234567A" and nine digits are refused.
    m_cmbBlz->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8} ?")), m_cmbBlz));
    textfeld(15, QStringLiteral("Name der Bank"));
    textfeld(9, QStringLiteral("BIC der Bank"), 11);
    textfeld(10, QStringLiteral("Kontonummer"), 10);
    textfeld(12, QStringLiteral("IBAN der Bankverbindung"), 34);
    auto *cmdIBAN = new QPushButton(QStringLiteral("Erzeuge"), seite);
    cmdIBAN->setObjectName(Steuerelementname(QStringLiteral("cmdIBAN"), 4));
    cmdIBAN->setToolTip(QStringLiteral("Erzeugt aus Land, Bankleitzahl und Konto den IBAN-Code"));

    // The rate box starts disabled, matching the unchecked box. The toggled connection below keeps
    // the two in step from then on.
    m_chkProvJN = new QCheckBox(QStringLiteral("Provision"), seite);
    m_chkProvJN->setObjectName(QStringLiteral("chkProvJN"));
    m_chkProvJN->setToolTip(QStringLiteral("Die Person erhält Provision für geworbene Mitglieder"));
    textfeld(14, QStringLiteral("Provisionssatz in Prozent, z. B. 7,5"), 12);
    m_txt[14]->setMaximumWidth(TwipsZuPixel(1500));
    m_txt[14]->setEnabled(false);
    m_chkSperre = new QCheckBox(QStringLiteral("Sperre"), seite);
    m_chkSperre->setObjectName(QStringLiteral("chkSperre"));
    m_chkSperre->setToolTip(QStringLiteral("Die Person ist gesperrt"));
    m_txtDatumSperre = new QLineEdit(seite);
    m_txtDatumSperre->setObjectName(QStringLiteral("txtDatumSperre"));
    m_txtDatumSperre->setReadOnly(true);
    m_txtDatumSperre->setFocusPolicy(Qt::NoFocus);
    m_txtDatumSperre->setToolTip(QStringLiteral("Datum der Sperre"));
    m_txtDatumSperre->setMaximumWidth(TwipsZuPixel(1500));

    // Person and address on the left, contact on the right; the bank and
    // the flags below, each a row of label, box, label, box.
    auto *raster = new QGridLayout(seite);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);
    int zeile = 0;
    // Lays out one grid row with a left label in column 0 and its control in column 1, a right
    // label in column 2 and its control in column 3, and an optional button in column 4. A null
    // side is skipped, as in the country row, where column 4 holds the Map button. Each call moves
    // down one row.
    const auto paar = [&](QWidget *links, const QString &textLinks, QWidget *rechts, const QString &textRechts,
                          QWidget *knopf = nullptr) {
        if (links) {
            raster->addWidget(Beschriftung(textLinks, links, seite), zeile, 0);
            raster->addWidget(links, zeile, 1);
        }
        if (rechts) {
            raster->addWidget(Beschriftung(textRechts, rechts, seite), zeile, 2);
            raster->addWidget(rechts, zeile, 3);
        }
        if (knopf)
            raster->addWidget(knopf, zeile, 4);
        ++zeile;
    };
    paar(m_txt[0], QStringLiteral("Personal-Nr"), m_cmbAnrede, QStringLiteral("A&nrede"));
    paar(m_txt[1], QStringLiteral("&Name"), m_txt[11], QStringLiteral("&Vorname"));
    paar(m_txt[2], QStringLiteral("&Strasse"), m_txt[3], QStringLiteral("&Region"));
    paar(m_cmbPLZ, QStringLiteral("&PLZ"), m_cmbORT, QStringLiteral("&Ort"), cmdEinlesen);
    paar(m_txt[4], QStringLiteral("&Land"), nullptr, {}, cmdMap);
    paar(m_txt[5], QStringLiteral("&Telefon"), m_txt[6], QStringLiteral("Tele&fax"));
    paar(m_txt[13], QStringLiteral("&Mobil"), m_txt[7], QStringLiteral("&Email"));
    raster->addWidget(Beschriftung(QStringLiteral("&Internet"), m_txt[8], seite), zeile, 0);
    // The web address spans columns 1 to 3 because it has no right-hand partner.
    raster->addWidget(m_txt[8], zeile++, 1, 1, 3);
    // An empty row of fixed minimum height separates the contact block from the bank block.
    raster->setRowMinimumHeight(zeile++, TwipsZuPixel(120));
    paar(m_cmbBlz, QStringLiteral("&Bankleitzahl"), m_txt[15], QStringLiteral("Bankname"));
    paar(m_txt[9], QStringLiteral("B&IC"), m_txt[10], QStringLiteral("&Konto"));
    raster->addWidget(Beschriftung(QStringLiteral("IBAN"), m_txt[12], seite), zeile, 0);
    raster->addWidget(m_txt[12], zeile, 1, 1, 3);
    raster->addWidget(cmdIBAN, zeile++, 4);
    raster->setRowMinimumHeight(zeile++, TwipsZuPixel(120));
    auto *provision = new QHBoxLayout;
    provision->addWidget(Beschriftung(QStringLiteral("Satz %"), m_txt[14], seite));
    provision->addWidget(m_txt[14]);
    provision->addStretch(1);
    raster->addWidget(m_chkProvJN, zeile, 0, Qt::AlignRight);
    raster->addLayout(provision, zeile, 1);
    raster->addWidget(m_chkSperre, zeile, 2, Qt::AlignRight);
    auto *sperre = new QHBoxLayout;
    sperre->addWidget(m_txtDatumSperre);
    sperre->addStretch(1);
    raster->addLayout(sperre, zeile++, 3);
    raster->setRowStretch(zeile, 1);

    // The read-only number and lock date take no focus and so are left out of the order.
    m_seitenFolge = {
        m_cmbAnrede, m_txt[1], m_txt[11], m_txt[2], m_txt[3], m_cmbPLZ, m_cmbORT, cmdEinlesen, m_txt[4], cmdMap,
        m_txt[5], m_txt[6], m_txt[13], m_txt[7], m_txt[8], m_cmbBlz, m_txt[15], m_txt[9], m_txt[10], m_txt[12],
        cmdIBAN, m_chkProvJN, m_txt[14], m_chkSperre};

    connect(m_chkProvJN, &QCheckBox::toggled, m_txt[14], &QWidget::setEnabled);
    // clicked, unlike toggled, does not fire for setChecked, so loading a row or emptying the form
    // keeps the stored date. Only a click by the user stamps today's date or clears it.
    connect(m_chkSperre, &QCheckBox::clicked, this, [this](bool gesperrt) {
        m_txtDatumSperre->setText(gesperrt ? QDate::currentDate().toString(DatumFormat) : QString());
    });
    connect(m_cmbBlz, &QComboBox::activated, this, &frmPersonal::blzGewaehlt);
    connect(cmdIBAN, &QPushButton::clicked, this, [this] {
        // Passes the three source controls with their values, the bank code taken through
        // BlzAusListe, and txt(12) as the field that receives the IBAN.
        IbanErzeugen({m_txt[4], m_cmbBlz, m_txt[10]}, m_txt[4]->text(), BlzAusListe(m_cmbBlz), m_txt[10]->text(),
                     m_txt[12]);
    });
    IbanWarnungAnschliessen(m_txt[12]);
    BicWarnungAnschliessen(m_txt[9]);
    connect(cmdMap, &QPushButton::clicked, this, [this] {
        KarteOeffnen(KartenAdresse(m_cmbPLZ->currentText(), m_cmbORT->currentText(), m_txt[2]->text()));
    });
    return seite;
}

void frmPersonal::laden(QWidget *hauptbereich)
{
    // The hourglass stays on while the salutations, bank codes and organisations are read.
    Dialoge().sanduhr(true);
    AnredenAnzeigen(m_cmbAnrede);
    FormularEinrichten(this, hauptbereich);
    BLZAnzeigen(m_cmbBlz);
    // Filling the bank list can select an entry, so the selection and the edit text are cleared.
    // An empty form then shows no bank code.
    m_cmbBlz->setCurrentIndex(-1);
    m_cmbBlz->clearEditText();
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    // With at least one organisation, the first one is chosen and loaded directly, because
    // setCurrentIndex does not emit activated. With none, the set stays unopened.
    if (m_cmbFirma->count() > 0) {
        m_cmbFirma->setCurrentIndex(0);
        firmaGewaehlt();
    }
    StatusTextSetzen(QStringLiteral("Personalstamm geladen..."));
    m_register->setCurrentIndex(0);
    Dialoge().sanduhr(false);
}

void frmPersonal::closeEvent(QCloseEvent *ereignis)
{
    // The record set is closed before the base handler accepts the close, which then triggers the
    // deletion.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmPersonal::titelSetzen()
{
    setWindowTitle(QStringLiteral("Personalstamm [Anzahl der gelieferten Datensätze = %1]")
                       .arg(m_datensaetze.anzahl()));
}

// An empty or non-numeric key yields 0.
int frmPersonal::gewaehlteFirma() const { return m_cmbFirma->wert().toInt(); }

QList<QWidget *> frmPersonal::pflichtfelder() const
{
    // The fields PflichtfelderPruefen checks before saving and that "Zeige Pflichtfelder" marks:
    // organisation, salutation, surname, first name, street, country, postal code and town.
    return {m_cmbFirma, m_cmbAnrede, m_txt[1], m_txt[2], m_txt[4], m_txt[11], m_cmbPLZ, m_cmbORT};
}

void frmPersonal::browseOeffnen()
{
    // The old set is closed first so a failed open does not leave the previous organisation's rows
    // in place. The title is updated with the count in either case.
    m_datensaetze.schliessen();
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen des Personalstamms."),
                  QStringLiteral("frmPersonal.PersonalAnzeigen"), [this] {
                      PersonalDaten::Oeffnen(m_datensaetze, gewaehlteFirma());
                      return true;
                  });
    titelSetzen();
}

void frmPersonal::firmaGewaehlt()
{
    // Emptying comes first, so a stale person from the previous organisation is never shown. The
    // first row is displayed only in edit mode, since create mode keeps an empty form.
    formularLeeren();
    browseOeffnen();
    if (m_funktion == Bearbeiten && m_datensaetze.hatAktuelle())
        anzeigen(QStringLiteral("frmPersonal.cmbFirma_Click"));
}

void frmPersonal::formularLeeren()
{
    // Clears all sixteen text boxes. The presets are then put back, so an emptied form still has
    // the country and the web address scheme.
    for (QLineEdit *txt : m_txt)
        if (txt)
            txt->clear();
    m_txt[4]->setText(LandVorgabe);
    m_txt[8]->setText(InternetVorgabe);
    m_cmbAnrede->setCurrentIndex(-1);
    m_cmbPLZ->setCurrentIndex(-1);
    m_cmbPLZ->clearEditText();
    m_cmbORT->setCurrentIndex(-1);
    m_cmbORT->clearEditText();
    m_cmbBlz->setCurrentIndex(-1);
    m_cmbBlz->clearEditText();
    m_chkProvJN->setChecked(false);
    m_chkSperre->setChecked(false);
    m_txtDatumSperre->clear();
    m_txtBemerkung->clear();
    // Clears the set's shown flag. datensatzZeigen sets it again at its end.
    m_datensaetze.angezeigtSetzen(false);
}

void frmPersonal::datensatzZeigen()
{
    const auto text = [this](const char *spalte) { return m_datensaetze.text(QString::fromLatin1(spalte)); };
    m_cmbAnrede->wertSetzen(text("AnredeID"));
    m_txt[0]->setText(text("PersonalID"));
    m_txt[1]->setText(text("Name"));
    m_txt[11]->setText(text("Vorname"));
    m_txt[2]->setText(text("Strasse"));
    m_txt[3]->setText(text("Region"));
    const QString plz = text("plz");
    m_cmbPLZ->setCurrentText(plz);
    const QString ort = text("Ort");
    // A row stored without a town shows the town found for its postal code instead.
    m_cmbORT->setCurrentText(ort.isEmpty() ? FindeOrt(plz) : ort);
    m_txt[4]->setText(text("Land"));
    m_txt[5]->setText(text("Telefon"));
    m_txt[6]->setText(text("Telefax"));
    m_txt[13]->setText(text("Mobil"));
    m_txt[7]->setText(text("Email"));
    m_txt[8]->setText(text("Internet"));
    m_txt[9]->setText(text("BIC"));
    {
        // The stored code as it is, whether the directory lists it or not.
        const QSignalBlocker stumm(m_cmbBlz);
        // The blocker keeps setCurrentIndex and setEditText from emitting the combo box's change
        // signals while the stored value is written in.
        m_cmbBlz->setCurrentIndex(-1);
        m_cmbBlz->setEditText(text("BLZ"));
    }
    m_txt[10]->setText(text("Konto"));
    m_txt[12]->setText(text("IBAN"));
    m_chkProvJN->setChecked(m_datensaetze.wert(QStringLiteral("ProvJN")).toBool());
    // The stored double is turned into display text by ProvSatzText. speichern parses it back with
    // ProvSatzLesen.
    m_txt[14]->setText(PersonalDaten::ProvSatzText(m_datensaetze.wert(QStringLiteral("ProvSatz")).toDouble()));
    m_txt[15]->setText(PersonalDaten::BanknameWert(text("Bankname")));
    m_chkSperre->setChecked(m_datensaetze.wert(QStringLiteral("SperreJN")).toBool());
    const QDate sperre = m_datensaetze.datum(QStringLiteral("DatumSperre"));
    // An invalid or missing lock date is shown as an empty box.
    m_txtDatumSperre->setText(sperre.isValid() ? sperre.toString(DatumFormat) : QString());
    m_txtBemerkung->setPlainText(text("Bemerkungen"));
    m_datensaetze.angezeigtSetzen(true);
}

void frmPersonal::anzeigen(const QString &funktion)
{
    Protokolliert(false, QStringLiteral("Fehler beim Anzeigen des Personalstamms."), funktion, [this] {
        datensatzZeigen();
        return true;
    });
}

void frmPersonal::blzGewaehlt(int index)
{
    // A negative index or an empty entry leaves BIC and bank name untouched rather than blanking
    // them. Otherwise column 2 of the chosen entry becomes the BIC and column 1 the bank name.
    if (index < 0 || m_cmbBlz->eintrag(index).isEmpty())
        return;
    m_txt[9]->setText(m_cmbBlz->spaltenText(index, 2));
    m_txt[15]->setText(m_cmbBlz->spaltenText(index, 1));
}

void frmPersonal::ausfuehren()
{
    // "Erstellen" and "Bearbeiten" both go to speichern, which tells them apart itself. Any other
    // entry, such as the prompt, does nothing.
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Erstellen || funktion == Bearbeiten)
        speichern();
    else if (funktion == Loeschen)
        loeschen();
    else if (funktion == ZeigePflichtfelder)
        PflichtfelderZeigen(pflichtfelder());
}

void frmPersonal::speichern()
{
    // Editing needs a displayed row. A true result from the required-field check also stops the
    // save.
    if (GewaehlteFunktion(m_cmbFunktion) == Bearbeiten && !AngezeigterDatensatz(m_datensaetze))
        return;
    if (PflichtfelderPruefen(pflichtfelder()))
        return;
    const std::optional<double> satz = PersonalDaten::ProvSatzLesen(m_txt[14]->text());
    // A rate that cannot be read stops the save, brings the first tab forward and puts the cursor
    // into the rate box.
    if (!satz) {
        Fehlermeldung(Zeilen({QStringLiteral("Der Provisionssatz muss eine Zahl sein, z. B. 7,5."),
                              QStringLiteral("Bitte korrigieren Sie die Eingabe.")}));
        m_register->setCurrentIndex(0);
        m_txt[14]->setFocus(Qt::OtherFocusReason);
        return;
    }

    PersonalDaten::Personal p;
    p.firmenId = gewaehlteFirma();
    // An empty salutation is stored as a null QVariant rather than as 0.
    p.anredeId = m_cmbAnrede->wert().isEmpty() ? QVariant() : QVariant(m_cmbAnrede->wert().toInt());
    p.name = m_txt[1]->text();
    p.vorname = m_txt[11]->text();
    p.strasse = m_txt[2]->text();
    p.region = m_txt[3]->text();
    p.land = m_txt[4]->text();
    p.plz = m_cmbPLZ->currentText();
    p.ort = m_cmbORT->currentText();
    p.telefon = m_txt[5]->text();
    p.telefax = m_txt[6]->text();
    p.mobil = m_txt[13]->text();
    p.email = m_txt[7]->text();
    p.internet = InternetAdresse(m_txt[8]->text());
    p.bic = m_txt[9]->text();
    p.blz = m_cmbBlz->currentText();
    p.sperreJN = m_chkSperre->isChecked();
    // An empty lock-date box parses to an invalid QDate.
    p.datumSperre = QDate::fromString(m_txtDatumSperre->text(), DatumFormat);
    p.konto = m_txt[10]->text();
    p.iban = m_txt[12]->text();
    p.bemerkungen = m_txtBemerkung->toPlainText();
    p.provJN = m_chkProvJN->isChecked();
    p.provSatz = *satz;
    p.bankname = m_txt[15]->text();

    // When editing, the id comes from txt(0) together with the current row's SpalteSatzversion
    // value. When creating, the new id from Erstellen is shown in txt(0), and both paths keep it
    // for finding the row again after the reload.
    int id = 0;
    try {
        if (GewaehlteFunktion(m_cmbFunktion) == Bearbeiten) {
            id = m_txt[0]->text().toInt();
            PersonalDaten::Aendern(id, p, m_datensaetze.wert(SpalteSatzversion));
        } else {
            id = PersonalDaten::Erstellen(p);
            m_txt[0]->setText(QString::number(id));
        }
    } catch (const DbFehler &e) {
        // If SatzGeaendertGemeldet handles the error, nothing else is reported.
        if (SatzGeaendertGemeldet(e, m_datensaetze, QStringLiteral("PersonalID")))
            return;
        // A missing parent is the postal code only when the code typed is
        // not in the table; otherwise a chosen entry (salutation,
        // organisation) was removed meanwhile by another workstation.
        if (e.nummer() == Fehlernummer::VerweisFehlt && !p.plz.isEmpty() && FindeOrt(p.plz).isEmpty()) {
            Fehlermeldung(QStringLiteral("Die von Ihnen eingegebene Postleitzahl stimmt nicht mit den Einträgen "
                                         "der Postleitzahlentabelle überein."));
            m_register->setCurrentIndex(0);
            m_cmbPLZ->setFocus(Qt::OtherFocusReason);
        } else if (e.nummer() == Fehlernummer::VerweisFehlt) {
            Fehlermeldung(Zeilen({QStringLiteral("Ein gewählter Eintrag (Anrede oder Gewerkschaft) ist nicht mehr "
                                                 "vorhanden; es wurde nichts gespeichert."),
                                  QStringLiteral("Bitte wählen Sie ihn neu aus.")}));
            m_register->setCurrentIndex(0);
            m_cmbAnrede->setFocus(Qt::OtherFocusReason);
        } else {
            FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern des Personalstamms."),
                                 QStringLiteral("frmPersonal.cmdAusfuehren_Click"));
        }
        return;
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern des Personalstamms."),
                             QStringLiteral("frmPersonal.cmdAusfuehren_Click"));
        return;
    }
    Hinweis(QStringLiteral("Personalstamm geändert / erfasst!"));

    // The browse set is read again; it stands on the saved person, so the
    // record buttons go on from there.
    browseOeffnen();
    // If the saved id is not in the reloaded set, nothing is displayed and the form keeps what was
    // typed.
    if (m_datensaetze.finde(QStringLiteral("PersonalID"), id))
        anzeigen(QStringLiteral("frmPersonal.cmdAusfuehren_Click"));
}

void frmPersonal::loeschen()
{
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    if (!JaNeinFrage(Zeilen({QStringLiteral("ACHTUNG: Wenn Sie diese Person aus dem Personalstamm entfernen, haben Sie "),
                             QStringLiteral("keine Möglichkeit mehr, die von dieser Person geworbenen Mitglieder"),
                             QStringLiteral("auszuwerten")})))
        return;
    // The delete uses the chosen organisation and the number in txt(0). If LoeschenVersuchen
    // returns false, the form and the set stay as they were.
    if (!LoeschenVersuchen([&] { PersonalDaten::Loeschen(gewaehlteFirma(), m_txt[0]->text().toInt()); },
                           QStringLiteral("Die Person kann nicht entfernt werden, da noch Daten auf sie verweisen!"),
                           [](const std::exception &e) {
                               FehlerProtokollieren(e, QStringLiteral("Fehler beim Löschen aus dem Personalstamm."),
                                                    QStringLiteral("frmPersonal.cmdAusfuehren_Click"));
                           }))
        return;
    // After a delete the form is emptied and the set reloaded. Whatever row the reloaded set
    // stands on is shown, if any.
    formularLeeren();
    browseOeffnen();
    if (m_datensaetze.hatAktuelle())
        anzeigen(QStringLiteral("frmPersonal.cmdAusfuehren_Click"));
    Hinweis(QStringLiteral("Personal entfernt!!!"));
}
