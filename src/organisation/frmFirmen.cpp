/*
 * Builds and drives the organisation window: a single widget inside the MDI area with four tabs, a
 * function list and record navigation over the browse set m_datensaetze. Aufruf creates or reuses
 * the window, sets Erstellen or Bearbeiten mode, clears the boxes and, when editing, shows the
 * current record. datensatzZeigen reads every column into its box and is handed to the function
 * bar for navigation. ausfuehren either saves through FirmenDaten, after the required-field and
 * input checks, or points out the required fields. Bank accounts are edited in
 * frmFirmenstammBanken, whose kontenGeaendert signal refreshes the account list here.
 */
#include "frmFirmen.h"

#include "Adressblock.h"
#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "FirmenDaten.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "GlaeubigerId.h"
#include "Karte.h"
#include "ListenFueller.h"
#include "Listenansicht.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SchluesselListe.h"
#include "frmFirmenstammBanken.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <tuple>

namespace {

// QPointer becomes null when the window deletes itself on close (WA_DeleteOnClose), so the next
// Aufruf builds a fresh window.
QPointer<frmFirmen> g_fenster;

// These texts are both entries of the function list and the values ausfuehren compares the chosen
// entry against. A text changed in one place no longer matches in the other.
const QString Erstellen = QStringLiteral("Erstellen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");

// What a new organisation's boxes start with.
const QString LandVorgabe = QStringLiteral("DE");
const QString InternetVorgabe = QStringLiteral("https://");

// Longest text a box takes; the tables' text columns hold any length, but
// letters and bank files have no room for more.
constexpr int TextLaenge = 255;

// The file dialog's filter for logos.
const QString LogoFilter = QStringLiteral("Bilder (*.bmp *.gif *.dib *.jpg *.jpeg *.png *.ico *.cur);;"
                                          "Bitmaps (*.bmp);;Gif (*.gif *.dib);;Jpg-Dateien (*.jpg *.jpeg);;"
                                          "Png-Dateien (*.png);;Symbole (*.ico *.cur)");

// The label is created on the field's parent widget, so the field must already have its parent.
// The buddy ties the label to the field it names.
QLabel *beschriftung(const QString &text, QWidget *feld)
{
    auto *lbl = new QLabel(text, feld->parentWidget());
    lbl->setBuddy(feld);
    return lbl;
}

QFormLayout *formular(QWidget *rahmen)
{
    // Every form on the pages gets right-aligned labels and fields that widen with the window,
    // unless the caller overrides this afterwards, as bankSeite does.
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return felder;
}

} // namespace

frmFirmen *frmFirmen::Aufruf(QMdiArea *hauptbereich, const QString &Funktion, int Art)
{
    // neu decides both whether the window is created and whether laden runs. Loading therefore
    // happens once per window, after m_hauptbereich is set, which FormularEinrichten in laden
    // receives.
    const bool neu = !g_fenster;
    if (neu) {
        g_fenster = new frmFirmen;
        g_fenster->m_hauptbereich = hauptbereich;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
    }
    frmFirmen *f = g_fenster;
    f->m_art = Art;
    // Any text other than Erstellen, including an empty one, opens the window in Bearbeiten.
    f->m_funktion = Funktion == Erstellen ? Erstellen : Bearbeiten;
    if (neu)
        f->laden();
    f->setWindowTitle(QStringLiteral("Gewerkschaft"));
    f->m_txt[15]->setEnabled(true);
    f->m_txt[16]->setEnabled(true);
    const bool bearbeiten = f->m_funktion == Bearbeiten;
    NavigationZeigen(f, bearbeiten);
    // The boxes are cleared on every call, also when the window is reused. A switch to Erstellen
    // therefore starts from the defaults of vorgabenSetzen and not from the organisation shown
    // before.
    f->formularLeeren();
    // In "Bearbeiten" the boxes show the current organisation as stored, its
    // commission rates included, so that saving never writes defaults over
    // them.
    if (bearbeiten && f->m_datensaetze.hatAktuelle())
        f->datensatzZeigen();
    // The list is rebuilt with only the current mode. An Erstellen window therefore offers no
    // update, and a Bearbeiten window offers no insert.
    FunktionslisteFuellen(f->m_cmbFunktion, {BitteWaehlen, f->m_funktion, ZeigePflichtfelder});
    FensterNachVorn(f, hauptbereich);
    return f;
}

frmFirmen *frmFirmen::offenesFenster() { return g_fenster; }

// Each box is stored at its index in m_txt. Only the indexes 1, 2, 3, 5, 7 to 13, 15, 16 and 18
// are ever created; the rest stay null, which is why formularLeeren checks each entry.
QLineEdit *frmFirmen::textfeld(QWidget *eltern, int index, int laenge, const QString &tooltip)
{
    auto *txt = new QLineEdit(eltern);
    txt->setObjectName(Steuerelementname(QStringLiteral("txt"), index));
    txt->setMaxLength(laenge);
    txt->setToolTip(tooltip);
    m_txt[index] = txt;
    return txt;
}

frmFirmen::frmFirmen(QWidget *eltern) : QWidget(eltern)
{
    // Together with the QPointer g_fenster, this makes closing the window delete it and reset
    // offenesFenster to null.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmFirmen"));
    setWindowTitle(QStringLiteral("Mandant"));

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("tab"));
    m_tab->addTab(stammdatenSeite(), QStringLiteral("Stammdaten"));
    m_tab->addTab(bankSeite(), QStringLiteral("Bankinformationen"));
    m_tab->addTab(logoSeite(), QStringLiteral("Logo"));
    m_tab->addTab(bemerkungenSeite(), QStringLiteral("Bemerkungen"));

    auto *funktionsrahmen = new QGroupBox(QStringLiteral("Funktion"), this);
    // The bar works on the same m_datensaetze as speichern and is given datensatzZeigen as its
    // callback.
    const Funktionsleiste leiste = FunktionsleisteErstellen(
        this, funktionsrahmen, m_datensaetze, [this] { datensatzZeigen(); },
        {.beschriftung = QString(),
         .tooltipFunktion = QStringLiteral("Wählen Sie aus, was mit der Gewerkschaft geschehen soll"),
         .knopfbreiteTwips = 500});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    // The list keeps its own width; the record buttons stand at the right.
    QHBoxLayout *funktion = leiste.funktionszeile(funktionsrahmen);
    funktion->setStretchFactor(m_cmbFunktion, 0);
    funktion->addStretch(1);
    leiste.navigationAnfuegen(funktion);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(m_tab, 1);
    haupt->addWidget(funktionsrahmen);
    setMinimumWidth(TwipsZuPixel(12000));

    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmFirmen::ausfuehren);
}

QWidget *frmFirmen::stammdatenSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Stammdaten"));

    auto *anschrift = new QGroupBox(QStringLiteral("Anschrift"), seite);
    QFormLayout *links = formular(anschrift);
    m_cmbAnrede = new SchluesselListe(anschrift);
    m_cmbAnrede->setObjectName(QStringLiteral("cmbAnrede"));
    m_cmbAnrede->setToolTip(QStringLiteral("Anrede der Gewerkschaft"));
    m_cmbAnrede->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    links->addRow(beschriftung(QStringLiteral("Anrede"), m_cmbAnrede), m_cmbAnrede);
    textfeld(anschrift, 1, TextLaenge, QStringLiteral("Name der Gewerkschaft"));
    links->addRow(beschriftung(QStringLiteral("Name"), m_txt[1]), m_txt[1]);
    textfeld(anschrift, 2, TextLaenge, QStringLiteral("Straße und Hausnummer"));
    links->addRow(beschriftung(QStringLiteral("Straße"), m_txt[2]), m_txt[2]);
    textfeld(anschrift, 3, TextLaenge, QStringLiteral("Region, zum Beispiel NRW"));
    links->addRow(beschriftung(QStringLiteral("Region"), m_txt[3]), m_txt[3]);

    // A length of 2 fits a two-letter country code such as the default "DE".
    textfeld(anschrift, 5, 2, QStringLiteral("Länderkennzeichen, zum Beispiel DE"));
    m_txt[5]->setMaximumWidth(TwipsZuPixel(600));
    m_cmbPLZ = new QComboBox(anschrift);
    m_cmbPLZ->setObjectName(QStringLiteral("cmbPLZ"));
    m_cmbPLZ->setToolTip(QStringLiteral("Postleitzahl"));
    m_cmdEinlesen = new QPushButton(anschrift);
    m_cmdEinlesen->setObjectName(QStringLiteral("cmdEinlesen"));
    auto *zeilePlz = new QHBoxLayout;
    zeilePlz->addWidget(m_txt[5]);
    zeilePlz->addWidget(m_cmbPLZ, 1);
    zeilePlz->addWidget(m_cmdEinlesen);
    links->addRow(beschriftung(QStringLiteral("Land / PLZ"), m_txt[5]), zeilePlz);

    m_cmbORT = new QComboBox(anschrift);
    m_cmbORT->setObjectName(QStringLiteral("cmbORT"));
    m_cmbORT->setToolTip(QStringLiteral("Ort"));
    m_cmdMap = new QPushButton(QStringLiteral("Map"), anschrift);
    m_cmdMap->setObjectName(QStringLiteral("cmdMap"));
    m_cmdMap->setToolTip(QStringLiteral("Zeigt die Anschrift auf der Karte"));
    auto *zeileOrt = new QHBoxLayout;
    zeileOrt->addWidget(m_cmbORT, 1);
    zeileOrt->addWidget(m_cmdMap);
    links->addRow(beschriftung(QStringLiteral("Ort"), m_cmbORT), zeileOrt);
    // The Adressblock is parented to the window, so Qt deletes it with the window and no member
    // pointer is kept.
    new Adressblock(m_cmbPLZ, m_cmbORT, m_cmdEinlesen, this);
    // The two buttons of the address rows as wide as each other.
    m_cmdMap->setMinimumWidth(m_cmdEinlesen->sizeHint().width());
    // The postcode and place boxes get the same limit as the text boxes, so a typed value fits
    // what letters and bank files take.
    for (QComboBox *box : {m_cmbPLZ, m_cmbORT})
        box->lineEdit()->setMaxLength(TextLaenge);

    textfeld(anschrift, 7, TextLaenge, QStringLiteral("Postfach"));
    links->addRow(beschriftung(QStringLiteral("Postfach"), m_txt[7]), m_txt[7]);

    auto *kontakt = new QGroupBox(QStringLiteral("Kontakt und Steuer"), seite);
    QFormLayout *rechts = formular(kontakt);
    textfeld(kontakt, 8, TextLaenge, QStringLiteral("Telefonnummer"));
    rechts->addRow(beschriftung(QStringLiteral("Telefon"), m_txt[8]), m_txt[8]);
    textfeld(kontakt, 9, TextLaenge, QStringLiteral("Telefaxnummer"));
    rechts->addRow(beschriftung(QStringLiteral("Telefax"), m_txt[9]), m_txt[9]);
    textfeld(kontakt, 10, TextLaenge, QStringLiteral("E-Mail-Adresse"));
    rechts->addRow(beschriftung(QStringLiteral("E-Mail"), m_txt[10]), m_txt[10]);
    textfeld(kontakt, 11, TextLaenge, QStringLiteral("Internetadresse"));
    rechts->addRow(beschriftung(QStringLiteral("Internet"), m_txt[11]), m_txt[11]);
    m_cmbBranche = new SchluesselListe(kontakt);
    m_cmbBranche->setObjectName(QStringLiteral("cmbBranche"));
    m_cmbBranche->setToolTip(QStringLiteral("Branche der Gewerkschaft"));
    m_cmbBranche->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    rechts->addRow(beschriftung(QStringLiteral("Branche"), m_cmbBranche), m_cmbBranche);
    textfeld(kontakt, 12, TextLaenge, QStringLiteral("Steuernummer"));
    rechts->addRow(beschriftung(QStringLiteral("Steuer-Nr"), m_txt[12]), m_txt[12]);
    textfeld(kontakt, 13, TextLaenge, QStringLiteral("Umsatzsteuer-Identifikationsnummer"));
    rechts->addRow(beschriftung(QStringLiteral("Ust-Nr"), m_txt[13]), m_txt[13]);

    auto *verwaltung = new QHBoxLayout;
    // The number box is read-only and takes no focus. speichern, kontenOeffnen and kontenGeaendert
    // take its text as the organisation key, and only datensatzZeigen and speichern fill it.
    m_txtFirmenNr = new QLineEdit(seite);
    m_txtFirmenNr->setObjectName(QStringLiteral("txtFirmenNr"));
    m_txtFirmenNr->setReadOnly(true);
    m_txtFirmenNr->setFocusPolicy(Qt::NoFocus);
    m_txtFirmenNr->setAlignment(Qt::AlignCenter);
    m_txtFirmenNr->setMaximumWidth(TwipsZuPixel(1200));
    m_txtFirmenNr->setToolTip(QStringLiteral("Nummer der Gewerkschaft (vergibt das Programm)"));
    m_chkSperre = new QCheckBox(QStringLiteral("Sperre"), seite);
    m_chkSperre->setObjectName(QStringLiteral("chkSperre"));
    m_chkSperre->setToolTip(QStringLiteral("Gewerkschaft sperren"));
    // The lock date is read-only as well; only sperreGeklickt and datensatzZeigen write it, and
    // speichern parses it back.
    m_txtDatumSperre = new QLineEdit(seite);
    m_txtDatumSperre->setObjectName(QStringLiteral("txtDatumSperre"));
    m_txtDatumSperre->setReadOnly(true);
    m_txtDatumSperre->setFocusPolicy(Qt::NoFocus);
    m_txtDatumSperre->setAlignment(Qt::AlignCenter);
    m_txtDatumSperre->setMaximumWidth(TwipsZuPixel(1500));
    m_txtDatumSperre->setToolTip(QStringLiteral("Datum, an dem die Sperre gesetzt wurde"));
    verwaltung->addWidget(beschriftung(QStringLiteral("Gewerkschafts-Nr"), m_txtFirmenNr));
    verwaltung->addWidget(m_txtFirmenNr);
    verwaltung->addSpacing(TwipsZuPixel(600));
    verwaltung->addWidget(m_chkSperre);
    verwaltung->addWidget(m_txtDatumSperre);
    verwaltung->addStretch(1);

    auto *raster = new QGridLayout(seite);
    raster->addWidget(anschrift, 0, 0);
    raster->addWidget(kontakt, 0, 1);
    raster->addLayout(verwaltung, 1, 0, 1, 2);
    raster->setColumnStretch(0, 3);
    raster->setColumnStretch(1, 2);
    // The empty third row takes all spare height, keeping both groups and the number row at the
    // top.
    raster->setRowStretch(2, 1);

    connect(m_chkSperre, &QCheckBox::clicked, this, &frmFirmen::sperreGeklickt);
    connect(m_cmdMap, &QPushButton::clicked, this, &frmFirmen::karteOeffnen);
    return seite;
}

QWidget *frmFirmen::bankSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Bankinformationen"));

    auto *saetze = new QGroupBox(QStringLiteral("Provision und SEPA"), seite);
    QFormLayout *felder = formular(saetze);
    // This overrides the growing fields set by formular, so the rate boxes keep their fixed width.
    felder->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const auto &[index, text, tooltip] :
         {std::tuple{15, QStringLiteral("Provision lfd. Jahr (%)"),
                     QStringLiteral("Provisionssatz in Prozent für das laufende Jahr")},
          std::tuple{16, QStringLiteral("Provision Vorjahr (%)"),
                     QStringLiteral("Provisionssatz in Prozent für das Vorjahr")}}) {
        // Five characters fit a rate such as "12,50" or "100,0".
        QLineEdit *txt = textfeld(saetze, index, 5, tooltip);
        txt->setAlignment(Qt::AlignRight);
        txt->setFixedWidth(TwipsZuPixel(1000));
        felder->addRow(beschriftung(text, txt), txt);
    }
    // 35 is the longest identifier GlaeubigerIdGueltig accepts.
    textfeld(saetze, 18, 35, QStringLiteral("SEPA Gläubiger-Identifikationsnummer, zum Beispiel DE98ZZZ09999999999"));
    m_txt[18]->setMinimumWidth(TwipsZuPixel(3000));
    felder->addRow(beschriftung(QStringLiteral("SEPA Gläubiger-ID"), m_txt[18]), m_txt[18]);

    auto *konten = new QGroupBox(QStringLiteral("Bankkonten"), seite);
    auto *kontenLayout = new QVBoxLayout(konten);
    m_lv = new QTreeWidget(konten);
    m_lv->setObjectName(QStringLiteral("lv"));
    m_lv->setRootIsDecorated(false);
    m_lv->setAllColumnsShowFocus(true);
    m_lv->setToolTip(QStringLiteral("Die Bankkonten der Gewerkschaft"));
    m_lv->setHeaderLabels({QStringLiteral("BLZ"), QStringLiteral("Name"), QStringLiteral("BIC"),
                           QStringLiteral("IBAN"), QStringLiteral("Konto"), QStringLiteral("Inhaber")});
    // Twip widths for the six columns in heading order; each is converted to pixels below.
    const int breiten[] = {1000, 2600, 1500, 2900, 1300, 1500};
    for (int s = 0; s < 6; ++s)
        m_lv->setColumnWidth(s, TwipsZuPixel(breiten[s]));
    SortierenBeiKlick(m_lv);
    m_cmdKonto = new QPushButton(QStringLiteral("Konten"), konten);
    m_cmdKonto->setObjectName(QStringLiteral("cmdKonto"));
    m_cmdKonto->setToolTip(QStringLiteral("Öffnet die Bankkonten der Gewerkschaft zum Bearbeiten"));
    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    knopfzeile->addWidget(m_cmdKonto);
    kontenLayout->addWidget(m_lv, 1);
    kontenLayout->addLayout(knopfzeile);

    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(saetze);
    layout->addWidget(konten, 1);

    connect(m_cmdKonto, &QPushButton::clicked, this, &frmFirmen::kontenOeffnen);
    return seite;
}

QWidget *frmFirmen::logoSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Logo"));
    m_cmdDurchsuchen = new QPushButton(QStringLiteral("&Durchsuchen"), seite);
    m_cmdDurchsuchen->setObjectName(QStringLiteral("cmdDurchsuchen"));
    m_cmdDurchsuchen->setToolTip(QStringLiteral("Wählt die Bilddatei des Logos aus"));
    m_lblLogo = new QLabel(KeinLogo, seite);
    m_lblLogo->setObjectName(QStringLiteral("lblLogo"));
    m_lblLogo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_lblLogo->setWordWrap(true);
    m_picLogo = new QLabel(seite);
    m_picLogo->setObjectName(QStringLiteral("PicLogo"));
    m_picLogo->setAlignment(Qt::AlignCenter);
    m_picLogo->setFrameShape(QFrame::StyledPanel);
    m_picLogo->setMinimumSize(TwipsZuPixel(4500), TwipsZuPixel(3000));

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(m_cmdDurchsuchen);
    zeile->addWidget(m_lblLogo, 1);
    auto *layout = new QVBoxLayout(seite);
    layout->addLayout(zeile);
    layout->addWidget(m_picLogo, 1);

    connect(m_cmdDurchsuchen, &QPushButton::clicked, this, &frmFirmen::logoSuchen);
    return seite;
}

QWidget *frmFirmen::bemerkungenSeite()
{
    auto *seite = new QWidget;
    seite->setObjectName(QStringLiteral("Bemerkungen"));
    m_txtBemerkung = new QPlainTextEdit(seite);
    m_txtBemerkung->setObjectName(QStringLiteral("txtBemerkung"));
    m_txtBemerkung->setToolTip(QStringLiteral("Bemerkungen zur Gewerkschaft"));
    m_txtBemerkung->setTabChangesFocus(true);
    auto *layout = new QVBoxLayout(seite);
    layout->addWidget(m_txtBemerkung);
    return seite;
}

void frmFirmen::laden()
{
    Dialoge().sanduhr(true);
    FormularEinrichten(this, m_hauptbereich);
    AnredenAnzeigen(m_cmbAnrede);
    // The value that Protokolliert returns is not used here. A failure while reading the
    // industries or opening the set does not stop the other steps, and the window still opens.
    Protokolliert(false, QStringLiteral("Fehler beim ermitteln der Branchen."), QStringLiteral("frmFirmen.Form_Load"),
                  [this] {
                      BranchenAnzeigen(m_cmbBranche);
                      return true;
                  });
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Gewerkschaften."), QStringLiteral("frmFirmen.Form_Load"),
                  [this] {
                      FirmenDaten::Oeffnen(m_datensaetze);
                      return true;
                  });
    StatusTextSetzen(QStringLiteral("Gewerkschaft geladen..."));
    m_tab->setCurrentIndex(0);
    Dialoge().sanduhr(false);
}

void frmFirmen::closeEvent(QCloseEvent *ereignis)
{
    // The browse set is closed before the window goes; the widget itself is then deleted by
    // WA_DeleteOnClose.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

// Every column on its own: a column that cannot be read leaves its box as it
// was. An empty (NULL) column empties its box, so that no value of the
// organisation shown before stays on screen and gets saved with this one.
void frmFirmen::datensatzZeigen()
{
    // Each column runs in its own try block, so one failing read only skips its own box.
    auto lesen = [this](const QString &spalte, const std::function<void(const QVariant &)> &zeigen) {
        try {
            zeigen(m_datensaetze.wert(spalte));
        } catch (const DbFehler &) {
        }
    };
    auto text = [&lesen](const QString &spalte, QLineEdit *feld) {
        lesen(spalte, [feld](const QVariant &w) {
            feld->setText(w.toString());
            feld->setCursorPosition(0);   // long names show their beginning
        });
    };

    lesen(QStringLiteral("FirmenID"), [this](const QVariant &w) { m_txtFirmenNr->setText(w.toString()); });
    lesen(QStringLiteral("AnredeID"), [this](const QVariant &w) { m_cmbAnrede->wertSetzen(w.toString()); });
    lesen(QStringLiteral("BranchenID"), [this](const QVariant &w) { m_cmbBranche->wertSetzen(w.toString()); });
    text(QStringLiteral("Name"), m_txt[1]);
    text(QStringLiteral("Strasse"), m_txt[2]);
    text(QStringLiteral("Region"), m_txt[3]);
    lesen(QStringLiteral("plz"), [this](const QVariant &w) { m_cmbPLZ->setEditText(w.toString()); });
    lesen(QStringLiteral("Ort"), [this](const QVariant &w) { m_cmbORT->setEditText(w.toString()); });
    text(QStringLiteral("Land"), m_txt[5]);
    text(QStringLiteral("Postfach"), m_txt[7]);
    text(QStringLiteral("Telefon"), m_txt[8]);
    text(QStringLiteral("Telefax"), m_txt[9]);
    text(QStringLiteral("Email"), m_txt[10]);
    text(QStringLiteral("Internet"), m_txt[11]);
    text(QStringLiteral("SteuerNr"), m_txt[12]);
    text(QStringLiteral("UStNr"), m_txt[13]);
    text(QStringLiteral("SepaID"), m_txt[18]);
    // A stored rate is shown through ProvisionssatzText, so 4.5 shows as "4,50". A NULL rate gives
    // an empty box, which ProvisionssatzLesen later reads as 0.
    for (const auto &[spalte, index] : {std::pair{QStringLiteral("ProvJahr"), 15}, std::pair{QStringLiteral("ProvVorjahr"), 16}})
        lesen(spalte, [this, index](const QVariant &w) {
            m_txt[index]->setText(w.isNull() ? QString() : FirmenDaten::ProvisionssatzText(w.toDouble()));
        });
    lesen(QStringLiteral("Bemerkungen"), [this](const QVariant &w) { m_txtBemerkung->setPlainText(w.toString()); });
    lesen(QStringLiteral("SperreJN"), [this](const QVariant &w) { m_chkSperre->setChecked(w.toInt() != 0); });
    lesen(QStringLiteral("DatumSperre"), [this](const QVariant &) {
        // The date is formatted dd.MM.yyyy, the same pattern that speichern uses with
        // QDate::fromString to read it back.
        m_txtDatumSperre->setText(m_datensaetze.datum(QStringLiteral("DatumSperre")).toString(QStringLiteral("dd.MM.yyyy")));
    });
    lesen(QStringLiteral("logo"), [this](const QVariant &w) {
        const QString pfad = w.toString();
        // An empty path puts KeinLogo into the label, and speichern and logoSuchen treat that text
        // as "no logo".
        m_lblLogo->setText(pfad.isEmpty() ? KeinLogo : pfad);
        logoZeigen(pfad);
    });
    // The accounts are read for the number now in the box. If FirmenID could not be read, the box
    // keeps its previous text, and an empty box gives 0.
    kontenZeigen(m_txtFirmenNr->text().toInt());
    // The "shown" flag follows whether the set stands on a row. formularLeeren sets it to false
    // and a successful save sets it to true again.
    m_datensaetze.angezeigtSetzen(m_datensaetze.hatAktuelle());
}

void frmFirmen::kontenZeigen(int firmenId)
{
    // The list is cleared first, so a failed read leaves it empty rather than showing the previous
    // organisation's accounts.
    m_lv->clear();
    const QList<FirmenKonto> konten = Protokolliert(
        QList<FirmenKonto>(), QStringLiteral("Fehler beim Anzeigen der Bankkonten."),
        QStringLiteral("frmFirmen.KontenAnzeigen"), [firmenId] { return FirmenDaten::Konten(firmenId); });
    for (const FirmenKonto &k : konten)
        new QTreeWidgetItem(m_lv, {k.blz, k.bankname, k.bic, k.iban, k.konto, k.kontoinhaber});
}

void frmFirmen::logoZeigen(const QString &pfad)
{
    QPixmap bild;
    // A missing path or file leaves the pixmap null; so does a file that does not load. In each
    // case the picture is cleared instead of raising an error.
    if (!pfad.isEmpty() && QFileInfo::exists(pfad))
        bild.load(pfad);
    if (bild.isNull()) {
        m_picLogo->clear();
        return;
    }
    const QSize platz = m_picLogo->minimumSize();
    // The image is only ever shrunk, keeping its aspect. For example, with a 300x200 space a
    // 600x300 image becomes 300x150, while a 200x100 image stays as it is.
    if (bild.width() > platz.width() || bild.height() > platz.height())
        bild = bild.scaled(platz, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_picLogo->setPixmap(bild);
}

void frmFirmen::formularLeeren()
{
    // Entries of m_txt that textfeld never created are null and are skipped.
    for (QLineEdit *txt : m_txt)
        if (txt)
            txt->clear();
    m_txtFirmenNr->clear();
    m_txtDatumSperre->clear();
    m_txtBemerkung->clear();
    // Index -1 leaves no salutation and no industry chosen, so a new organisation never takes over
    // the previous choice.
    m_cmbAnrede->setCurrentIndex(-1);
    m_cmbBranche->setCurrentIndex(-1);
    for (QComboBox *box : {m_cmbPLZ, m_cmbORT}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    m_chkSperre->setChecked(false);
    m_lblLogo->setText(KeinLogo);
    m_picLogo->clear();
    m_lv->clear();
    vorgabenSetzen();
    // After clearing, the set counts as not shown. A save in Bearbeiten is checked through
    // AngezeigterDatensatz before anything is written.
    m_datensaetze.angezeigtSetzen(false);
}

void frmFirmen::vorgabenSetzen()
{
    m_txt[5]->setText(LandVorgabe);
    m_txt[11]->setText(InternetVorgabe);
    m_txt[15]->setText(FirmenDaten::ProvisionssatzText(0));
    m_txt[16]->setText(FirmenDaten::ProvisionssatzText(0));
}

QList<QWidget *> frmFirmen::pflichtfelder() const
{
    // All required boxes are on the first tab, and speichern depends on that when it switches
    // tabs.
    return {m_cmbAnrede, m_cmbBranche, m_txt[1], m_txt[2], m_cmbPLZ, m_cmbORT, m_txt[8], m_txt[13]};
}

void frmFirmen::ausfuehren()
{
    // Any other choice, such as the BitteWaehlen entry, does nothing.
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Erstellen || funktion == Bearbeiten) {
        speichern();
    } else if (funktion == ZeigePflichtfelder) {
        m_tab->setCurrentIndex(0);
        PflichtfelderZeigen(pflichtfelder());
    }
}

// The commission rates must be numbers, not negative; a creditor identifier that fails
// its check is saved only when the user insists. No means: nothing is saved
// and the box in question has the focus.
bool frmFirmen::eingabenPruefen(Firma &firma)
{
    // Both rates are checked in order, and the first failure ends the check. The values go into
    // firma only when valid, so a refused save leaves the Firma unused.
    for (int index : {15, 16}) {
        const auto satz = FirmenDaten::ProvisionssatzLesen(m_txt[index]->text());
        if (!satz) {
            m_tab->setCurrentIndex(1);
            m_txt[index]->setFocus(Qt::OtherFocusReason);
            Fehlermeldung(Zeilen({QStringLiteral("Der Provisionssatz \"%1\" ist keine Zahl.").arg(m_txt[index]->text()),
                                  QStringLiteral("Bitte geben Sie den Satz in Prozent ein, zum Beispiel 5,00.")}));
            return false;
        }
        if (*satz < 0) {
            m_tab->setCurrentIndex(1);
            m_txt[index]->setFocus(Qt::OtherFocusReason);
            Fehlermeldung(Zeilen({QStringLiteral("Der Provisionssatz darf nicht negativ sein."),
                                  QStringLiteral("Bitte geben Sie den Satz in Prozent ein, zum Beispiel 5,00.")}));
            return false;
        }
        (index == 15 ? firma.provJahr : firma.provVorjahr) = *satz;
    }
    // The trimmed text is both checked and saved, so blanks around the identifier are dropped. An
    // empty identifier is saved without a check.
    const QString sepaId = m_txt[18]->text().trimmed();
    if (!sepaId.isEmpty() && !GlaeubigerIdGueltig(sepaId)) {
        m_tab->setCurrentIndex(1);
        m_txt[18]->setFocus(Qt::OtherFocusReason);
        // When the user confirms the warning, the invalid identifier is stored as typed.
        if (!JaNeinFrage(GlaeubigerIdWarnung(sepaId)))
            return false;
    }
    firma.sepaId = sepaId;
    return true;
}

void frmFirmen::speichern()
{
    // In Bearbeiten, nothing is written unless the set is on a shown row. This keeps the update
    // from using the key of a row the boxes do not show.
    if (m_funktion == Bearbeiten && !AngezeigterDatensatz(m_datensaetze))
        return;
    const QList<QWidget *> pflicht = pflichtfelder();
    // The first tab is brought forward before PflichtfelderPruefen runs, so the empty boxes it
    // points out can be seen. A true result from it stops the save.
    for (QWidget *feld : pflicht)
        if (SteuerelementText(feld).isEmpty()) {
            m_tab->setCurrentIndex(0);   // the required fields are all on the first tab
            break;
        }
    if (PflichtfelderPruefen(pflicht))
        return;

    Firma f;
    // The rates and the creditor identifier are checked before the other boxes are read, and
    // eingabenPruefen has already put them into f.
    if (!eingabenPruefen(f))
        return;
    f.anredeId = m_cmbAnrede->wert().toInt();
    f.branchenId = m_cmbBranche->wert().toInt();
    f.name = m_txt[1]->text();
    f.strasse = m_txt[2]->text();
    f.region = m_txt[3]->text();
    f.plz = m_cmbPLZ->currentText();
    f.ort = m_cmbORT->currentText();
    f.land = m_txt[5]->text();
    f.postfach = m_txt[7]->text();
    f.telefon = m_txt[8]->text();
    f.telefax = m_txt[9]->text();
    f.email = m_txt[10]->text();
    // The bare preset is no address.
    f.internet = m_txt[11]->text().trimmed() == InternetVorgabe ? QString() : m_txt[11]->text();
    f.steuerNr = m_txt[12]->text();
    f.ustNr = m_txt[13]->text();
    f.sperre = m_chkSperre->isChecked();
    // An empty or malformed date text gives an invalid QDate, which spaltenBinden stores as NULL.
    f.datumSperre = QDate::fromString(m_txtDatumSperre->text(), QStringLiteral("dd.MM.yyyy"));
    f.bemerkungen = m_txtBemerkung->toPlainText();
    // The label text KeinLogo stands for no logo and is stored as NULL rather than as that text.
    f.logo = m_lblLogo->text() == KeinLogo ? QString() : m_lblLogo->text();

    int id = 0;
    try {
        if (m_funktion == Bearbeiten) {
            // The key is the number shown, and the change stamp comes from the set's current row,
            // so both describe the same record only while the set still stands on it.
            id = m_txtFirmenNr->text().toInt();
            FirmenDaten::Aendern(id, f, m_datensaetze.wert(SpalteSatzversion));
        } else {
            id = FirmenDaten::Erstellen(f);
            // The new number is shown straight away, so kontenOeffnen can add accounts for the
            // organisation that was just created.
            m_txtFirmenNr->setText(QString::number(id));
        }
    } catch (const std::exception &e) {
        // Change-stamp conflicts are reported by SatzGeaendertGemeldet and end the save there. All
        // other errors are logged and shown to the user.
        if (SatzGeaendertGemeldet(e, m_datensaetze, QStringLiteral("FirmenID")))
            return;
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern der Gewerkschaft."),
                             QStringLiteral("frmFirmen.cmdAusfuehren_Click"));
        Fehlermeldung(Zeilen({QStringLiteral("Die Daten konnten nicht gespeichert werden."), QString::fromUtf8(e.what())}));
        return;
    }
    Hinweis(QStringLiteral("Daten geändert / erfasst!"));

    // The browse set is read again (with the new organisation) and stands on
    // the saved one; the form keeps showing what was saved.
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Gewerkschaften."),
                  QStringLiteral("frmFirmen.cmdAusfuehren_Click"), [this, id] {
                      // After a new read, the set is moved to the saved key. If finde does not
                      // find it, the "shown" flag is left as neuLesen set it.
                      m_datensaetze.neuLesen();
                      if (m_datensaetze.finde(QStringLiteral("FirmenID"), id))
                          m_datensaetze.angezeigtSetzen(true);
                      return true;
                  });
}

void frmFirmen::sperreGeklickt(bool an)
{
    // Checking the box stamps today's date in the same pattern speichern parses. Unchecking it
    // empties the date, which is then saved as NULL.
    m_txtDatumSperre->setText(an ? QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

void frmFirmen::logoSuchen()
{
    // The file dialog opens in the folder of the current logo, or wherever Dialoge chooses for an
    // empty start path.
    const QString alt = m_lblLogo->text() == KeinLogo ? QString() : QFileInfo(m_lblLogo->text()).absolutePath();
    const QString pfad = Dialoge().dateiOeffnen(this, QStringLiteral("Logo auswählen"), alt, LogoFilter);
    if (pfad.isEmpty())
        return;
    // A trial load rejects files that do not give a picture before the path is taken into the
    // label.
    if (QPixmap(pfad).isNull()) {
        Fehlermeldung(QStringLiteral("Die Datei \"%1\" kann nicht als Bild angezeigt werden.").arg(pfad));
        return;
    }
    m_lblLogo->setText(pfad);
    logoZeigen(pfad);
}

void frmFirmen::kontenOeffnen()
{
    const int firmenId = m_txtFirmenNr->text().toInt();
    // An organisation that has not been saved has no number, which gives 0 here. Accounts can only
    // be added once a key exists.
    if (firmenId <= 0) {
        Hinweis(QStringLiteral("Bitte speichern Sie die Gewerkschaft zuerst; danach können Sie ihre Bankkonten erfassen."));
        return;
    }
    frmFirmenstammBanken *konten = frmFirmenstammBanken::Aufruf(m_hauptbereich, firmenId);
    // Aufruf can return an account window that is already open. UniqueConnection keeps repeated
    // clicks from connecting the signal more than once and refreshing the list several times.
    connect(konten, &frmFirmenstammBanken::kontenGeaendert, this, &frmFirmen::kontenGeaendert, Qt::UniqueConnection);
}

void frmFirmen::kontenGeaendert(int firmenId)
{
    // Signals for any organisation other than the one shown are ignored, so the list never shows
    // another organisation's accounts.
    if (m_txtFirmenNr->text().toInt() == firmenId)
        kontenZeigen(firmenId);
}

void frmFirmen::karteOeffnen()
{
    const QString adresse = KartenAdresse(m_cmbPLZ->currentText(), m_cmbORT->currentText(), m_txt[2]->text());
    // An empty result from KartenAdresse opens nothing and shows no message.
    if (adresse.isEmpty())
        return;
    if (!KarteOeffnen(adresse))
        Fehlermeldung(QStringLiteral("Die Karte konnte nicht im Browser geöffnet werden."));
}
