/*
 * Shows and keeps the bank accounts of one organisation in a single window, held in g_fenster and
 * reused by Aufruf for each organisation id. oeffnen loads that organisation's accounts into
 * m_datensaetze through FirmenBankenDaten, and kontoZeigen copies the current record into the
 * boxes. The bank-code box lists the bank directory (BLZAnzeigen), and choosing or typing a code
 * fills the BIC from it. Ausführen runs add, change or delete on the chosen function. Each of
 * these writes through FirmenBankenDaten, rereads the set in neuLesen and emits kontenGeaendert
 * with the organisation id; save errors go to speicherfehler.
 */
#include "frmFirmenstammBanken.h"

#include "BlzListe.h"
#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "FirmenBankenDaten.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "IbanKnopf.h"
#include "Loeschversuch.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"
#include "SchluesselListe.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Becomes null once the window is deleted on close, so the next Aufruf builds a new one.
QPointer<frmFirmenstammBanken> g_fenster;

// These texts fill the function list in oeffnen, and ausfuehren and funktionGewaehlt compare the
// chosen entry against them, so both places must use the same strings.
const QString Hinzufuegen = QStringLiteral("Hinzufügen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Loeschen = QStringLiteral("Löschen");

// Columns of the bank-code list (BLZAnzeigen).
constexpr int SpalteName = 1;
// Column 0 holds the bank code itself; blzWaehlen, blzGetippt and eingabe compare against it.
constexpr int SpalteBic = 2;

} // namespace

// An open window is not rebuilt; oeffnen reloads it for the new id and clears the boxes, so input
// not yet saved is lost.
frmFirmenstammBanken *frmFirmenstammBanken::Aufruf(QMdiArea *hauptbereich, int firmenId)
{
    if (!g_fenster) {
        g_fenster = new frmFirmenstammBanken;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        FormularEinrichten(g_fenster, hauptbereich);
    }
    g_fenster->oeffnen(firmenId);
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmFirmenstammBanken *frmFirmenstammBanken::offenesFenster() { return g_fenster; }

frmFirmenstammBanken::frmFirmenstammBanken(QWidget *eltern) : QWidget(eltern)
{
    // Closing destroys the widget, which resets g_fenster.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmFirmenstammBanken"));
    setWindowTitle(QStringLiteral("Bankkonten"));

    auto *rahmen = new QGroupBox(QStringLiteral("Bankverbindung"), this);
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    // Boxes are named by their m_txt index; the bank-code combo box takes name index 1, which is
    // why m_txt holds no box at 1.
    auto textfeld = [rahmen](int index, int laenge, const QString &tooltip) {
        auto *txt = new QLineEdit(rahmen);
        txt->setObjectName(Steuerelementname(QStringLiteral("txt"), index));
        txt->setMaxLength(laenge);
        txt->setToolTip(tooltip);
        return txt;
    };
    auto beschriftung = [rahmen](const QString &text, QWidget *feld) {
        auto *lbl = new QLabel(text, rahmen);
        lbl->setBuddy(feld);
        return lbl;
    };

    m_txt[0] = textfeld(0, 10, QStringLiteral("Nummer der Gewerkschaft, der die Konten gehören"));
    // Shows the organisation id only; eingabe never reads it, because the id is passed to
    // FirmenBankenDaten from m_firmenId.
    m_txt[0]->setReadOnly(true);
    m_txt[0]->setFocusPolicy(Qt::NoFocus);
    m_txt[0]->setAlignment(Qt::AlignCenter);
    m_txt[0]->setMaximumWidth(TwipsZuPixel(1200));
    m_chkStandard = new QCheckBox(QStringLiteral("&Standardkonto"), rahmen);
    m_chkStandard->setObjectName(QStringLiteral("chkStandard"));
    m_chkStandard->setToolTip(QStringLiteral("Standardkonto der Gewerkschaft für den Lastschrifteinzug"));
    auto *zeileId = new QHBoxLayout;
    zeileId->addWidget(m_txt[0]);
    zeileId->addSpacing(TwipsZuPixel(300));
    zeileId->addWidget(m_chkStandard);
    zeileId->addStretch(1);
    felder->addRow(beschriftung(QStringLiteral("Vereins-ID"), m_txt[0]), zeileId);

    m_cmbBlz = new SchluesselListe(rahmen);
    m_cmbBlz->setObjectName(Steuerelementname(QStringLiteral("txt"), 1));
    m_cmbBlz->setEditable(true);
    m_cmbBlz->setInsertPolicy(QComboBox::NoInsert);
    // Eight digits; a code chosen from the list carries the list's blank.
    m_cmbBlz->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8} ?")), m_cmbBlz));
    m_cmbBlz->setToolTip(QStringLiteral("Bankleitzahl: wählen Sie die Bank aus dem Verzeichnis"));
    m_cmbBlz->setMinimumContentsLength(10);
    felder->addRow(beschriftung(QStringLiteral("&Bankleitzahl"), m_cmbBlz), m_cmbBlz);

    m_txt[2] = textfeld(2, 11, QStringLiteral("Bankinterner Code (BIC)"));
    felder->addRow(beschriftung(QStringLiteral("B&IC"), m_txt[2]), m_txt[2]);
    m_txt[3] = textfeld(3, 10, QStringLiteral("Kontonummer (höchstens 10 Stellen)"));
    felder->addRow(beschriftung(QStringLiteral("&Konto"), m_txt[3]), m_txt[3]);
    m_txt[4] = textfeld(4, 70, QStringLiteral("Name des Kontoinhabers"));
    felder->addRow(beschriftung(QStringLiteral("Kontoin&haber"), m_txt[4]), m_txt[4]);

    m_txt[5] = textfeld(5, 42, QStringLiteral("IBAN des Kontos"));
    m_cmdIBAN = new QPushButton(QStringLiteral("Erzeuge"), rahmen);
    m_cmdIBAN->setObjectName(QStringLiteral("cmdIBAN"));
    m_cmdIBAN->setToolTip(QStringLiteral("Erzeugt aus Bank und Konto den IBAN-Code"));
    auto *zeileIban = new QHBoxLayout;
    zeileIban->addWidget(m_txt[5], 1);
    zeileIban->addWidget(m_cmdIBAN);
    felder->addRow(beschriftung(QStringLiteral("IB&AN"), m_txt[5]), zeileIban);

    auto *funktionsrahmen = new QGroupBox(QStringLiteral("Funktion"), this);
    const Funktionsleiste leiste = FunktionsleisteErstellen(
        this, funktionsrahmen, m_datensaetze, [this] { kontoZeigen(); },
        {.beschriftung = QString(),
         .tooltipFunktion = QStringLiteral("Wählen Sie aus, was mit dem Konto geschehen soll"),
         .zeichen = 16,
         .knopfbreiteTwips = 500});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;
    leiste.ganzeZeile(funktionsrahmen)->setSpacing(4);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addWidget(funktionsrahmen);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(7200));

    IbanWarnungAnschliessen(m_txt[5]);
    BicWarnungAnschliessen(m_txt[2]);
    // activated fires only on a user's choice, not on setCurrentIndex from code, so blzWaehlen in
    // kontoZeigen does not overwrite the stored BIC with the directory's.
    connect(m_cmbBlz, &QComboBox::activated, this, &frmFirmenstammBanken::blzGewaehlt);
    connect(m_cmbBlz->lineEdit(), &QLineEdit::editingFinished, this, &frmFirmenstammBanken::blzGetippt);
    // The button reads the trimmed bank code and the account number, with "DE" as the country, and
    // writes the result into the IBAN box.
    connect(m_cmdIBAN, &QPushButton::clicked, this, [this] {
        IbanErzeugen({m_cmbBlz, m_txt[3]}, QStringLiteral("DE"), m_cmbBlz->currentText().trimmed(), m_txt[3]->text(),
                     m_txt[5]);
    });
    connect(m_cmbFunktion, &QComboBox::activated, this, &frmFirmenstammBanken::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmFirmenstammBanken::ausfuehren);
}

void frmFirmenstammBanken::oeffnen(int firmenId)
{
    m_firmenId = firmenId;
    m_txt[0]->setText(QString::number(firmenId));
    // The directory is refilled and the boxes are cleared before the set is opened, so an
    // organisation without accounts shows an empty form.
    FunktionslisteFuellen(m_cmbFunktion, {Hinzufuegen, BitteWaehlen, Bearbeiten, Loeschen});
    BLZAnzeigen(m_cmbBlz);
    m_cmbBlz->setCurrentIndex(-1);
    felderLeeren();
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Bankkonten."),
                  QStringLiteral("frmFirmenstammBanken.Aufruf"), [this] {
                      // Closes the previous organisation's set first, so reopening for another id
                      // never leaves its accounts behind.
                      m_datensaetze.schliessen();
                      FirmenBankenDaten::Oeffnen(m_datensaetze, m_firmenId);
                      return true;
                  });
    if (m_datensaetze.hatAktuelle())
        kontoZeigen();
}

void frmFirmenstammBanken::closeEvent(QCloseEvent *ereignis)
{
    // Releases the record set and blanks the status text before the widget goes away.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmFirmenstammBanken::kontoZeigen()
{
    if (!m_datensaetze.hatAktuelle())
        return;
    m_txt[0]->setText(QString::number(m_firmenId));
    // The bank entry is chosen first and the BIC box is then filled from the record, so the stored
    // BIC wins over the directory's.
    blzWaehlen(m_datensaetze.text(QStringLiteral("BLZ")).trimmed(), m_datensaetze.text(QStringLiteral("BIC")));
    m_txt[2]->setText(m_datensaetze.text(QStringLiteral("BIC")));
    m_txt[3]->setText(m_datensaetze.text(QStringLiteral("Konto")));
    m_txt[4]->setText(m_datensaetze.text(QStringLiteral("Kontoinhaber")));
    m_txt[5]->setText(m_datensaetze.text(QStringLiteral("IBAN")));
    m_chkStandard->setChecked(m_datensaetze.zahl(QStringLiteral("StandardkontoJN")) != 0);
    // Marks that the boxes show the current record; felderLeeren resets the flag, and bearbeiten
    // and loeschen check it through AngezeigterDatensatz.
    m_datensaetze.angezeigtSetzen(true);
}

// Chooses the directory entry of the bank code; of a bank's several entries
// (branches) the one with the account's BIC. A code the directory does not
// know stays as text, with no entry chosen.
void frmFirmenstammBanken::blzWaehlen(const QString &blz, const QString &bic)
{
    // Example: if the code 10000000 sits in rows 3 and 4 and only row 4 has the account's BIC, row
    // 4 is chosen; if neither matches, row 3, the first, is kept. An empty code skips the loop and
    // chooses no entry.
    int gefunden = -1;
    for (int i = 0; !blz.isEmpty() && i < m_cmbBlz->count(); ++i) {
        if (m_cmbBlz->spaltenText(i, 0).trimmed() != blz)
            continue;
        if (gefunden < 0)
            gefunden = i;
        if (m_cmbBlz->spaltenText(i, SpalteBic) == bic) {
            gefunden = i;
            break;
        }
    }
    m_cmbBlz->setCurrentIndex(gefunden);
    if (gefunden < 0)
        m_cmbBlz->setEditText(blz);
}

// The index comes from a user's choice in the list, so it always names a directory row.
void frmFirmenstammBanken::blzGewaehlt(int index) { m_txt[2]->setText(m_cmbBlz->spaltenText(index, SpalteBic)); }

// A typed code chooses its directory entry and takes its BIC; a code that is
// not in the directory chooses none, so no other bank's name is stored.
void frmFirmenstammBanken::blzGetippt()
{
    const QString blz = m_cmbBlz->currentText().trimmed();
    if (blz.isEmpty()) {
        m_cmbBlz->setCurrentIndex(-1);
        m_txt[2]->clear();
        return;
    }
    // The box already stands on the entry of this code, for example just picked from the list, so
    // the BIC is left as it is, including any hand edits.
    if (m_cmbBlz->currentIndex() >= 0 && m_cmbBlz->spaltenText(m_cmbBlz->currentIndex(), 0).trimmed() == blz)
        return;
    // With no BIC given, blzWaehlen takes the first entry of the code; if the code is unknown no
    // entry is chosen and the BIC box keeps its text.
    blzWaehlen(blz, QString());
    if (m_cmbBlz->currentIndex() >= 0)
        blzGewaehlt(m_cmbBlz->currentIndex());
}

void frmFirmenstammBanken::felderLeeren()
{
    // The organisation id in m_txt[0] is kept, and the loop starts at 2 because the bank code
    // lives in m_cmbBlz.
    m_cmbBlz->setCurrentIndex(-1);
    m_cmbBlz->setEditText(QString());
    for (int i = 2; i <= 5; ++i)
        m_txt[i]->clear();
    m_chkStandard->setChecked(false);
    m_datensaetze.angezeigtSetzen(false);
}

void frmFirmenstammBanken::funktionGewaehlt(int index)
{
    // Choosing "Hinzufügen" clears the form at once, before Ausführen is pressed; the other
    // entries act only through ausfuehren.
    if (m_cmbFunktion->itemText(index) == Hinzufuegen) {
        felderLeeren();
        m_cmbBlz->setFocus(Qt::OtherFocusReason);
    }
}

void frmFirmenstammBanken::ausfuehren()
{
    // Any other entry, such as the "please choose" item, does nothing.
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Hinzufuegen)
        hinzufuegen();
    else if (funktion == Bearbeiten)
        bearbeiten();
    else if (funktion == Loeschen)
        loeschen();
}

FirmenBankkonto frmFirmenstammBanken::eingabe() const
{
    FirmenBankkonto k;
    k.standardkonto = m_chkStandard->isChecked();
    k.blz = m_cmbBlz->currentText().trimmed();
    // The bank name only of the entry that belongs to the code in the box.
    const int index = m_cmbBlz->currentIndex();
    // Example: after the user types an unknown code while the index still points at another bank's
    // row, the codes differ and bankname stays empty.
    if (index >= 0 && m_cmbBlz->spaltenText(index, 0).trimmed() == k.blz)
        k.bankname = m_cmbBlz->spaltenText(index, SpalteName);
    k.bic = m_txt[2]->text().trimmed();
    k.konto = m_txt[3]->text().trimmed();
    k.kontoinhaber = m_txt[4]->text().trimmed();
    k.iban = m_txt[5]->text().trimmed();
    return k;
}

bool frmFirmenstammBanken::pflichtfelderFehlen()
{
    // The organisation id is not among them, since it never comes from input.
    return PflichtfelderPruefen({m_cmbBlz, m_txt[2], m_txt[3], m_txt[4], m_txt[5]});
}

void frmFirmenstammBanken::speicherfehler(const std::exception &fehler)
{
    // The account was deleted meanwhile, at this or another workstation.
    const auto *dbFehler = dynamic_cast<const DbFehler *>(&fehler);
    // The record is gone, so it is reported as missing master data rather than logged.
    if (dbFehler && dbFehler->nummer() == Fehlernummer::KeinAktuellerDatensatz) {
        Fehlermeldung(QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        return;
    }
    // Otherwise a record changed elsewhere is reported through SatzGeaendertGemeldet, keyed by
    // FirmenBankID; only the remaining errors are logged.
    if (SatzGeaendertGemeldet(fehler, m_datensaetze, QStringLiteral("FirmenBankID")))
        return;
    FehlerProtokollieren(fehler, QStringLiteral("Fehler beim Speichern des Bankkontos."),
                         QStringLiteral("frmFirmenstammBanken.cmdAusfuehren_Click"));
}

// The set is read again after every change, so the record buttons walk over
// the accounts as they are now; the changed account stays on screen.
void frmFirmenstammBanken::neuLesen(int firmenBankId)
{
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Bankkonten."),
                  QStringLiteral("frmFirmenstammBanken.neuLesen"), [this, firmenBankId] {
                      m_datensaetze.neuLesen();
                      // An id of 0, as passed after a delete, looks nothing up and leaves the set
                      // where the reread put it.
                      if (firmenBankId > 0 && m_datensaetze.finde(QStringLiteral("FirmenBankID"), firmenBankId))
                          m_datensaetze.angezeigtSetzen(true);   // the boxes hold what was saved
                      return true;
                  });
    // Lets listeners refresh their view of this organisation's accounts after the reread.
    emit kontenGeaendert(m_firmenId);
}

void frmFirmenstammBanken::hinzufuegen()
{
    if (pflichtfelderFehlen())
        return;
    // On failure the error is reported, the set is not reread, and the input stays in the boxes
    // for correcting.
    int id = 0;
    try {
        id = FirmenBankenDaten::Hinzufuegen(m_firmenId, eingabe());
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    neuLesen(id);
    Hinweis(QStringLiteral("Daten erfolgreich angelegt!"));
}

void frmFirmenstammBanken::bearbeiten()
{
    if (!m_datensaetze.hatAktuelle()) {
        Fehlermeldung(QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        return;
    }
    // Nothing is written unless the boxes show the current record and every required box is
    // filled.
    if (!AngezeigterDatensatz(m_datensaetze) || pflichtfelderFehlen())
        return;
    const int id = int(m_datensaetze.zahl(QStringLiteral("FirmenBankID")));
    try {
        // The record's version from SpalteSatzversion is passed with the id and the input.
        FirmenBankenDaten::Aendern(id, eingabe(), m_datensaetze.wert(SpalteSatzversion));
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    neuLesen(id);
    Hinweis(QStringLiteral("Daten erfolgreich geändert!"));
}

void frmFirmenstammBanken::loeschen()
{
    if (!m_datensaetze.hatAktuelle()) {
        Fehlermeldung(QStringLiteral("Bitte pflegen Sie Ihre Stammdaten!"));
        return;
    }
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    if (!JaNeinFrage(QStringLiteral("Datensatz wirklich aus dem System entfernen?")))
        return;
    // If the bank is still in use, the given message is shown; other errors go to speicherfehler,
    // and in both cases the method stops here.
    if (!LoeschenVersuchen([&] { FirmenBankenDaten::Loeschen(int(m_datensaetze.zahl(QStringLiteral("FirmenBankID")))); },
                           QStringLiteral("Der Datensatz kann nicht gelöscht werden, da diese Bank bereits verwendet wird!"),
                           [this](const std::exception &e) { speicherfehler(e); }))
        return;
    // After the reread the deleted account's input is cleared, and whichever record is current is
    // then shown, if any is left.
    neuLesen(0);
    felderLeeren();
    if (m_datensaetze.hatAktuelle())
        kontoZeigen();
    Hinweis(QStringLiteral("Datensatz erfolgreich gelöscht!"));
}
