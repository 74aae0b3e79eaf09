/*
 * Keeps at most one offices window: Aufruf builds and loads it once and brings it forward on later
 * calls. The constructor lays out ten line edits, a postal-code and town pair wired through
 * Adressblock, and a function bar whose navigation calls datensatzZeigen. ausfuehren hands the
 * chosen function to add, change, delete or show required fields. Saves go through
 * DienststellenDaten, after which the record set is read again and placed on the saved row;
 * failures end in speicherfehler.
 */
#include "frmDienststellen.h"

#include "Adressblock.h"
#include "DbFehler.h"
#include "DienststellenDaten.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "Loeschversuch.h"
#include "Internetadresse.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Nachschlagen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The guarded pointer becomes null once the window, deleted on close, is gone, so the next Aufruf
// builds a fresh one.
QPointer<frmDienststellen> g_fenster;

// The same constants fill the function list and are compared in ausfuehren and funktionGewaehlt,
// so an entry and its action cannot drift apart.
const QString Hinzufuegen = QStringLiteral("Hinzufügen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Loeschen = QStringLiteral("Löschen");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");

// The table's text columns hold at most this many characters as typed here.
constexpr int Textlaenge = 255;

} // namespace

frmDienststellen *frmDienststellen::Aufruf(QMdiArea *hauptbereich)
{
    // Only a newly built window is inserted and loaded; a repeat call reuses the open one as it
    // stands.
    if (!g_fenster) {
        g_fenster = new frmDienststellen;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    NavigationZeigen(g_fenster, true);
    // Refilled on every call, an already open window included.
    FunktionslisteFuellen(g_fenster->m_cmbFunktion,
                          {BitteWaehlen, Hinzufuegen, Bearbeiten, Loeschen, ZeigePflichtfelder});
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmDienststellen *frmDienststellen::offenesFenster() { return g_fenster; }

frmDienststellen::frmDienststellen(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmDienststellen"));
    setWindowTitle(QStringLiteral("Dienststellen"));

    auto *rahmen = new QGroupBox(QStringLiteral("Dienststelle"), this);
    auto *raster = new QGridLayout(rahmen);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 1);

    struct Feld
    {
        QString beschriftung;
        QString tooltip;
    };
    // Index i is the txt(i) index that datensatzZeigen's column table and werte also follow: 0 is
    // the key, 1 the name, 9 the web address.
    const Feld felder[10] = {
        {QStringLiteral("Dienstste.-ID:"), QStringLiteral("Dienststellen-Nummer (wird vom Programm automatisch vergeben)")},
        {QStringLiteral("Dienststelle:"), QStringLiteral("Bezeichnung der Dienststelle")},
        {QStringLiteral("Strasse"), QStringLiteral("Strasse und Hausnummer der Dienststelle")},
        {QStringLiteral("Region"), QStringLiteral("Region der Dienststelle, z. B. NRW")},
        {QStringLiteral("Telefon 1"), QStringLiteral("Erste Telefonnummer der Dienststelle")},
        {QStringLiteral("Fax 1"), QStringLiteral("Erste Faxnummer der Dienststelle")},
        {QStringLiteral("Telefon 2"), QStringLiteral("Zweite Telefonnummer der Dienststelle")},
        {QStringLiteral("Fax 2"), QStringLiteral("Zweite Faxnummer der Dienststelle")},
        {QStringLiteral("Email"), QStringLiteral("E-Mail-Adresse der Dienststelle")},
        {QStringLiteral("Internet"), QStringLiteral("Internetadresse der Dienststelle")},
    };
    QLabel *lbl[10];
    for (int i = 0; i < 10; ++i) {
        m_txt[i] = new QLineEdit(rahmen);
        m_txt[i]->setObjectName(Steuerelementname(QStringLiteral("txt"), i));
        m_txt[i]->setToolTip(felder[i].tooltip);
        m_txt[i]->setMaxLength(Textlaenge);
        lbl[i] = new QLabel(felder[i].beschriftung, rahmen);
        lbl[i]->setObjectName(Steuerelementname(QStringLiteral("lbl"), i));
        lbl[i]->setBuddy(m_txt[i]);
        lbl[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // txt(0) only shows the key, which comes from the number range; without focus it is also
    // skipped by the tab order below.
    m_txt[0]->setReadOnly(true);
    m_txt[0]->setAlignment(Qt::AlignCenter);
    m_txt[0]->setFocusPolicy(Qt::NoFocus);
    m_txt[0]->setMaximumWidth(TwipsZuPixel(1200));

    m_cmbPLZ = new QComboBox(rahmen);
    m_cmbPLZ->setObjectName(QStringLiteral("cmbPLZ"));
    m_cmbPLZ->setToolTip(QStringLiteral("Postleitzahl der Dienststelle"));
    m_cmbORT = new QComboBox(rahmen);
    m_cmbORT->setObjectName(QStringLiteral("cmbORT"));
    m_cmbORT->setToolTip(QStringLiteral("Ort der Dienststelle"));
    auto *cmdEinlesen = new QPushButton(rahmen);
    cmdEinlesen->setObjectName(QStringLiteral("cmdEinlesen"));
    // Adressblock gets both boxes and the read button and is parented to the window, so it lives
    // as long as the form.
    new Adressblock(m_cmbPLZ, m_cmbORT, cmdEinlesen, this);
    // QComboBox::lineEdit() is null for a box that is not editable, so these lines depend on the
    // boxes being editable by this point.
    m_cmbPLZ->lineEdit()->setMaxLength(Textlaenge);
    m_cmbORT->lineEdit()->setMaxLength(Textlaenge);
    auto *lblPLZ = new QLabel(QStringLiteral("PLZ"), rahmen);
    lblPLZ->setObjectName(QStringLiteral("lblPLZ"));
    lblPLZ->setBuddy(m_cmbPLZ);
    lblPLZ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *lblORT = new QLabel(QStringLiteral("Ort"), rahmen);
    lblORT->setObjectName(QStringLiteral("lblORT"));
    lblORT->setBuddy(m_cmbORT);
    lblORT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Label, box, label, box; the button column on the right.
    const auto paar = [&](int zeile, int spalte, QWidget *beschriftung, QWidget *feld, int breite = 1) {
        raster->addWidget(beschriftung, zeile, spalte);
        raster->addWidget(feld, zeile, spalte + 1, 1, breite);
    };
    paar(0, 0, lbl[0], m_txt[0]);
    paar(1, 0, lbl[1], m_txt[1], 4);
    paar(2, 0, lbl[2], m_txt[2]);
    paar(2, 2, lbl[3], m_txt[3], 2);
    paar(3, 0, lblPLZ, m_cmbPLZ);
    paar(3, 2, lblORT, m_cmbORT);
    raster->addWidget(cmdEinlesen, 3, 4);
    paar(4, 0, lbl[4], m_txt[4]);
    paar(4, 2, lbl[5], m_txt[5], 2);
    paar(5, 0, lbl[6], m_txt[6]);
    paar(5, 2, lbl[7], m_txt[7], 2);
    paar(6, 0, lbl[8], m_txt[8], 4);
    paar(7, 0, lbl[9], m_txt[9], 4);

    auto *rahmenFunktion = new QGroupBox(QStringLiteral("Funktion"), this);
    // The navigation buttons call datensatzZeigen after each move, so the form always follows the
    // current row.
    const Funktionsleiste leiste =
        FunktionsleisteErstellen(this, rahmenFunktion, m_datensaetze, [this] { datensatzZeigen(); });
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    leiste.ganzeZeile(rahmenFunktion);

    // The order of the tab key follows the rows from left to right.
    QList<QWidget *> reihenfolge{m_txt[1], m_txt[2], m_txt[3], m_cmbPLZ, m_cmbORT, cmdEinlesen,
                                 m_txt[4], m_txt[5], m_txt[6], m_txt[7], m_txt[8], m_txt[9],
                                 m_cmbFunktion, m_cmdAusfuehren};
    reihenfolge << QList<QWidget *>(leiste.cmdNav.cbegin(), leiste.cmdNav.cend());
    // Chains consecutive pairs, so the tab key runs through the list in order and ends on the
    // navigation buttons.
    for (int i = 1; i < reihenfolge.size(); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addWidget(rahmenFunktion);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(9000));

    connect(m_cmbFunktion, &QComboBox::activated, this, &frmDienststellen::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmDienststellen::ausfuehren);
}

void frmDienststellen::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    Dialoge().sanduhr(true);
    // The read runs inside Protokolliert with the message and source it logs on failure; the
    // sand-glass is switched off after it.
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Dienststellen."),
                  QStringLiteral("frmDienststellen.Form_Load"), [this] {
                      DienststellenDaten::Oeffnen(m_datensaetze);
                      return true;
                  });
    Dialoge().sanduhr(false);
    // With no current row, the form is emptied instead, which also sets the web-address preset.
    if (m_datensaetze.hatAktuelle())
        datensatzZeigen();
    else
        felderLeeren();   // nothing to show: an empty form with its presets
    StatusTextSetzen(QStringLiteral("Dienststellen geladen..."));
}

void frmDienststellen::closeEvent(QCloseEvent *ereignis)
{
    // The record set is closed before the widget closes and, by WA_DeleteOnClose, is deleted.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmDienststellen::datensatzZeigen()
{
    // Indexed like m_txt, so column i fills txt(i).
    static const char *const spalten[10] = {"DienststelleID", "Dienststelle", "Strasse",  "Region", "Telefon",
                                            "Telefax",        "Telefon1",     "Telefax1", "Email",  "Internet"};
    for (int i = 0; i < 10; ++i)
        m_txt[i]->setText(m_datensaetze.text(QString::fromLatin1(spalten[i])));
    const QString plz = m_datensaetze.text(QStringLiteral("plz"));
    const QString ort = m_datensaetze.text(QStringLiteral("Ort"));
    m_cmbPLZ->setCurrentText(plz);
    // The postal-code table names the town; a code the table does not know
    // keeps the stored town, so a later save does not erase it.
    const QString tabellenOrt = ort.isEmpty() ? QString() : FindeOrt(plz);
    // Example: a stored town next to a code FindeOrt returns empty for is shown as stored. An
    // empty stored town skips the lookup and stays empty.
    m_cmbORT->setCurrentText(tabellenOrt.isEmpty() ? ort : tabellenOrt);
    // Paired with felderLeeren's false. bearbeiten and loeschen first ask AngezeigterDatensatz
    // about this record set.
    m_datensaetze.angezeigtSetzen(true);
}

void frmDienststellen::felderLeeren()
{
    for (QLineEdit *txt : m_txt)
        txt->clear();
    // The preset scheme is stored as empty by InternetAdresse when nothing more is typed.
    m_txt[9]->setText(InternetVorgabe);
    m_datensaetze.angezeigtSetzen(false);
}

void frmDienststellen::funktionGewaehlt(int index)
{
    // Only "Hinzufügen" acts on choosing, by clearing the form for typing; every function runs
    // only through cmdAusfuehren.
    if (m_cmbFunktion->itemText(index) == Hinzufuegen) {
        felderLeeren();
        m_txt[1]->setFocus(Qt::OtherFocusReason);
    }
}

void frmDienststellen::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Hinzufuegen)
        hinzufuegen();
    else if (funktion == Bearbeiten)
        bearbeiten();
    else if (funktion == Loeschen)
        loeschen();
    else if (funktion == ZeigePflichtfelder)
        PflichtfelderZeigen({m_txt[1]});
}

void frmDienststellen::speicherfehler(const std::exception &fehler)
{
    // A row gone meanwhile is reported with the key column given, and the handling stops there;
    // any other failure is logged under the button's source.
    if (SatzGeaendertGemeldet(fehler, m_datensaetze, QStringLiteral("DienststelleID")))
        return;
    FehlerProtokollieren(fehler, QStringLiteral("Fehler beim Speichern der Dienststelle."),
                         QStringLiteral("frmDienststellen.cmdAusfuehren_Click"));
}

namespace {

DienststellenDaten::Dienststelle werte(QLineEdit *const txt[10], const QComboBox *plz, const QComboBox *ort)
{
    DienststellenDaten::Dienststelle d;
    d.dienststelle = txt[1]->text();
    d.strasse = txt[2]->text();
    d.region = txt[3]->text();
    d.plz = plz->currentText();
    d.ort = ort->currentText();
    d.telefon = txt[4]->text();
    d.telefax = txt[5]->text();
    d.telefon1 = txt[6]->text();
    d.telefax1 = txt[7]->text();
    d.email = txt[8]->text();
    d.internet = InternetAdresse(txt[9]->text());
    return d;
}

} // namespace

// The record set holds the rows as read, so after a save it is read again
// (other workstations' changes show too) and the saved row becomes the
// current one.
void frmDienststellen::zumSatzZeigen(int id)
{
    // Read again first: a newly added row is in the set only after the re-read, so finde can reach
    // it.
    m_datensaetze.neuLesen();
    m_datensaetze.finde(QStringLiteral("DienststelleID"), id);
    datensatzZeigen();
}

void frmDienststellen::hinzufuegen()
{
    // A true result means the required field is empty, and nothing is saved.
    if (PflichtfelderPruefen({m_txt[1]}))
        return;
    try {
        const int id = DienststellenDaten::Hinzufuegen(werte(m_txt, m_cmbPLZ, m_cmbORT));
        // Shows the drawn number at once; zumSatzZeigen then fills the whole form again from the
        // re-read row.
        m_txt[0]->setText(QString::number(id));
        zumSatzZeigen(id);
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    // Reached only when neither the save nor the re-read threw.
    Hinweis(QStringLiteral("Daten erfolgreich angelegt!"));
}

void frmDienststellen::bearbeiten()
{
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    if (PflichtfelderPruefen({m_txt[1]}))
        return;
    try {
        // The key comes from the record set's current row, not from the read-only box.
        const int id = int(m_datensaetze.zahl(QStringLiteral("DienststelleID")));
        // Passes the version read with the shown row, so a change made elsewhere since then is
        // refused and not overwritten.
        DienststellenDaten::Aendern(id, werte(m_txt, m_cmbPLZ, m_cmbORT), m_datensaetze.wert(SpalteSatzversion));
        zumSatzZeigen(id);
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    Hinweis(QStringLiteral("Daten erfolgreich geändert!"));
}

void frmDienststellen::loeschen()
{
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    if (!JaNeinFrage(QStringLiteral("Datensatz aus dem System wirklich entfernen?")))
        return;
    // LoeschenVersuchen gets the delete, the message for an office that still has members, and the
    // handler for other failures; false stops before the success message.
    if (!LoeschenVersuchen([&] { DienststellenDaten::Loeschen(int(m_datensaetze.zahl(QStringLiteral("DienststelleID")))); },
                           QStringLiteral("Die Dienststelle kann nicht gelöscht werden, da ihr noch Mitglieder "
                                          "zugeordnet sind!"),
                           [this](const std::exception &e) { speicherfehler(e); }))
        return;
    Hinweis(QStringLiteral("Daten wurden aus dem System entfernt!"));
    felderLeeren();
    // The deleted row is gone and no other takes its place on screen: until
    // the user moves, there is no current row, so "Bearbeiten" cannot write
    // into a row the form does not show.
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Dienststellen."),
                  QStringLiteral("frmDienststellen.Loeschen"), [this] {
                      // The re-read drops the deleted row from the set; zumVorigen then moves the
                      // cursor back one row.
                      m_datensaetze.neuLesen();
                      m_datensaetze.zumVorigen();
                      return true;
                  });
}
