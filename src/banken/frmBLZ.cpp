#include "frmBLZ.h"

#include "BlzDaten.h"
#include "BlzListe.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SchluesselListe.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QPointer<frmBLZ> g_fenster;

const QString BitteWaehlenBlz = QStringLiteral("Bitte wählen");
const QString Hinzufuegen = QStringLiteral("Hinzufügen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");

// The columns of BLZ behind txtBLZ(0..4).
const QString FeldSpalte[5] = {QStringLiteral("plz"), QStringLiteral("Name"), QStringLiteral("Ort"),
                               QStringLiteral("BIC"), QStringLiteral("PAN")};

} // namespace

frmBLZ *frmBLZ::Aufruf(QMdiArea *hauptbereich)
{
    if (!g_fenster) {
        g_fenster = new frmBLZ;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    NavigationZeigen(g_fenster, true);
    FunktionslisteFuellen(g_fenster->m_cmbFunktion, {BitteWaehlenBlz, Hinzufuegen, Bearbeiten});
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmBLZ *frmBLZ::offenesFenster() { return g_fenster; }

frmBLZ::frmBLZ(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmBLZ"));
    setWindowTitle(QStringLiteral("Bankleitzahlen"));

    auto *rahmen = new QGroupBox(QStringLiteral("Bankverbindungen Deutschlands"), this);
    auto *raster = new QGridLayout(rahmen);
    raster->setColumnStretch(1, 1);
    raster->setColumnStretch(3, 2);

    m_cmdBLZ = new SchluesselListe(rahmen);
    m_cmdBLZ->setObjectName(QStringLiteral("cmdBLZ"));
    m_cmdBLZ->setEditable(true);
    m_cmdBLZ->setInsertPolicy(QComboBox::NoInsert);
    // Inline completion would turn the first typed digit into a whole code
    // and show that bank; the lookup waits for the code as typed.
    m_cmdBLZ->setCompleter(nullptr);
    // A chosen entry reads "<code> " (code and a blank); the box keeps the code.
    m_cmdBLZ->lineEdit()->setMaxLength(8);
    m_cmdBLZ->setToolTip(QStringLiteral("Bankleitzahl"));
    m_cmdBLZ->setMinimumContentsLength(10);

    static const char *const Tooltips[5] = {"PLZ", "Vollständiger Name der Bank", "Ort", "Bankinterner Code (BIC)",
                                            "PAN der Bank"};
    static const int Laengen[5] = {10, 255, 255, 11, 10};
    for (int i = 0; i < 5; ++i) {
        m_txtBLZ[i] = new QLineEdit(rahmen);
        m_txtBLZ[i]->setObjectName(Steuerelementname(QStringLiteral("txtBLZ"), i));
        m_txtBLZ[i]->setToolTip(QString::fromUtf8(Tooltips[i]));
        m_txtBLZ[i]->setMaxLength(Laengen[i]);
    }

    auto beschriftung = [rahmen](const QString &text, QWidget *feld) {
        auto *lbl = new QLabel(text, rahmen);
        lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lbl->setBuddy(feld);
        return lbl;
    };
    // Code; postal code and place side by side; name; BIC and PAN side by side.
    raster->addWidget(beschriftung(QStringLiteral("Bankleitzahl"), m_cmdBLZ), 0, 0);
    raster->addWidget(m_cmdBLZ, 0, 1);
    raster->addWidget(beschriftung(QStringLiteral("PLZ"), m_txtBLZ[0]), 1, 0);
    raster->addWidget(m_txtBLZ[0], 1, 1);
    raster->addWidget(beschriftung(QStringLiteral("Ort"), m_txtBLZ[2]), 1, 2);
    raster->addWidget(m_txtBLZ[2], 1, 3);
    raster->addWidget(beschriftung(QStringLiteral("Name"), m_txtBLZ[1]), 2, 0);
    raster->addWidget(m_txtBLZ[1], 2, 1, 1, 3);
    raster->addWidget(beschriftung(QStringLiteral("BIC"), m_txtBLZ[3]), 3, 0);
    raster->addWidget(m_txtBLZ[3], 3, 1);
    raster->addWidget(beschriftung(QStringLiteral("PAN"), m_txtBLZ[4]), 3, 2);
    raster->addWidget(m_txtBLZ[4], 3, 3);

    const Funktionsleiste leiste = FunktionsleisteErstellen(
        this, this, m_datensaetze, [this] { datensatzZeigen(); },
        {.tooltipFunktion = QStringLiteral("Wählen Sie aus, was mit der Bankleitzahl geschehen soll"),
         .zeichen = 14,
         .knopfbreiteTwips = 500});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    QHBoxLayout *unten = leiste.ganzeZeile();
    unten->setSpacing(6);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(unten);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(8000));

    // Tab order as the fields stand: code, postal code, place, name, BIC, PAN.
    setTabOrder(m_cmdBLZ, m_txtBLZ[0]);
    setTabOrder(m_txtBLZ[0], m_txtBLZ[2]);
    setTabOrder(m_txtBLZ[2], m_txtBLZ[1]);
    setTabOrder(m_txtBLZ[1], m_txtBLZ[3]);
    setTabOrder(m_txtBLZ[3], m_txtBLZ[4]);
    setTabOrder(m_txtBLZ[4], m_cmbFunktion);
    setTabOrder(m_cmbFunktion, m_cmdAusfuehren);
    QWidget *vorher = m_cmdAusfuehren;
    for (QPushButton *k : leiste.cmdNav) {
        setTabOrder(vorher, k);
        vorher = k;
    }

    connect(m_cmdBLZ, &QComboBox::editTextChanged, this, &frmBLZ::blzSuchen);
    connect(m_cmdBLZ->lineEdit(), &QLineEdit::returnPressed, this, [this] { blzSuchen(m_cmdBLZ->currentText()); });
    connect(m_cmbFunktion, &QComboBox::activated, this, &frmBLZ::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmBLZ::ausfuehren);
}

void frmBLZ::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    listeFuellen();
    Dialoge().sanduhr(true);
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Bankleitzahlen."), QStringLiteral("frmBLZ.Form_Load"),
                  [this] {
                      BlzDaten::Oeffnen(m_datensaetze);
                      return true;
                  });
    Dialoge().sanduhr(false);
    StatusTextSetzen(QStringLiteral("Bankleitzahlen geladen..."));
}

// Fills the list without choosing an entry, so that filling shows no bank.
void frmBLZ::listeFuellen()
{
    const QSignalBlocker sperre(m_cmdBLZ);
    const QString text = m_cmdBLZ->currentText();
    BLZAnzeigen(m_cmdBLZ);
    m_cmdBLZ->setCurrentIndex(-1);
    m_cmdBLZ->setEditText(text);
}

void frmBLZ::closeEvent(QCloseEvent *ereignis)
{
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmBLZ::blzSuchen(const QString &text)
{
    StatusTextSetzen(QStringLiteral(" "));
    const QString blz = text.trimmed();
    if (blz.isEmpty() || !m_datensaetze.offen())
        return;
    if (m_datensaetze.finde(QStringLiteral("BLZ"), blz))
        datensatzZeigen();
}

void frmBLZ::datensatzZeigen()
{
    {
        // Showing the code must not look it up again: that would jump from a
        // branch row back to the first row of the same code.
        const QSignalBlocker sperre(m_cmdBLZ);
        m_cmdBLZ->setEditText(m_datensaetze.text(QStringLiteral("BLZ")));
    }
    for (int i = 0; i < 5; ++i)
        m_txtBLZ[i]->setText(m_datensaetze.text(FeldSpalte[i]));
    m_blzId = m_datensaetze.zahl(QStringLiteral("BLZID"));
    m_datensaetze.angezeigtSetzen(true);
}

void frmBLZ::felderLeeren()
{
    {
        const QSignalBlocker sperre(m_cmdBLZ);
        m_cmdBLZ->setCurrentIndex(-1);
        m_cmdBLZ->setEditText(QString());
    }
    for (QLineEdit *txt : m_txtBLZ)
        txt->clear();
    m_blzId = 0;
    m_datensaetze.angezeigtSetzen(false);
}

void frmBLZ::funktionGewaehlt(int index)
{
    if (m_cmbFunktion->itemText(index) == Hinzufuegen) {
        felderLeeren();
        m_cmdBLZ->setFocus(Qt::OtherFocusReason);
    }
}

void frmBLZ::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Hinzufuegen)
        speichern(true);
    else if (funktion == Bearbeiten)
        speichern(false);
}

void frmBLZ::speichern(bool neu)
{
    if (!neu && (m_blzId == 0 || !m_datensaetze.angezeigt())) {
        // Without a bank on screen the change would land on whatever row the
        // record set happens to stand on.
        Hinweis(QStringLiteral("Bitte suchen Sie zuerst die Bankleitzahl, die Sie ändern möchten."));
        return;
    }
    if (PflichtfelderPruefen({m_cmdBLZ, m_txtBLZ[0], m_txtBLZ[1], m_txtBLZ[2], m_txtBLZ[3], m_txtBLZ[4]}))
        return;
    BlzDaten::Bank bank;
    bank.blz = m_cmdBLZ->currentText().trimmed();
    bank.plz = m_txtBLZ[0]->text();
    bank.name = m_txtBLZ[1]->text();
    bank.ort = m_txtBLZ[2]->text();
    bank.bic = m_txtBLZ[3]->text();
    bank.pan = m_txtBLZ[4]->text();
    try {
        const qint64 id = neu ? BlzDaten::Hinzufuegen(bank) : m_blzId;
        if (!neu)
            BlzDaten::Aendern(id, bank, m_datensaetze.wert(SpalteSatzversion));
        // Re-read, so the list offers a new code and other workstations'
        // changes show, and stand on the saved row again.
        listeFuellen();
        m_datensaetze.neuLesen();
        m_datensaetze.finde(QStringLiteral("BLZID"), id);
        datensatzZeigen();
    } catch (const DbFehler &e) {
        if (!neu && e.nummer() == Fehlernummer::KeinAktuellerDatensatz) {
            zeileVerschwunden();
            return;
        }
        if (SatzGeaendertGemeldet(e, m_datensaetze, QStringLiteral("BLZID")))
            return;
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern der Bankleitzahl."),
                             QStringLiteral("frmBLZ.cmdAusfuehren_Click"));
        return;
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern der Bankleitzahl."),
                             QStringLiteral("frmBLZ.cmdAusfuehren_Click"));
        return;
    }
    Hinweis(neu ? QStringLiteral("Bankleitzahl wurde erfolgreich hinzugefügt!")
                : QStringLiteral("Bankleitzahl wurde erfolgreich geändert!"));
}

// The bank on screen is no longer in the directory: an import of a bank-code
// file replaced it, or another workstation changed the directory. The typed
// values stay in the boxes, but no longer belong to a row; the record set is
// read again so that looking up and walking show the directory as it is now.
void frmBLZ::zeileVerschwunden()
{
    m_blzId = 0;
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Bankleitzahlen."),
                  QStringLiteral("frmBLZ.cmdAusfuehren_Click"), [this] {
                      listeFuellen();
                      m_datensaetze.neuLesen();
                      return true;
                  });
    Fehlermeldung(Zeilen({QStringLiteral("Diese Bank steht nicht mehr im Verzeichnis der Bankleitzahlen; "
                                         "es wurde nichts geändert."),
                          QStringLiteral("Vermutlich wurden die Bankleitzahlen inzwischen neu eingelesen. "
                                         "Bitte suchen Sie die Bankleitzahl erneut.")}));
}
