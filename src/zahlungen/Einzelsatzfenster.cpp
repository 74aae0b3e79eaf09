/*
 * Single-record window for the payment rows of a DTAUS or a SEPA run. It builds its boxes from the
 * field table, loads the run's rows into m_datensaetze and shows the current one. It checks the
 * bank code, account and amount boxes when they are left and writes "Bearbeiten" changes through
 * Einzelsatz::Speichern. oeffnen must follow construction, because it fills the function list,
 * sets the locks and loads the rows. The two check boxes, the level list and the amount boxes
 * depend on one another through freigabenSetzen, which every change of a check box calls. While a
 * message is being shown, m_meldet makes the box checks pass without judging.
 */
#include "Einzelsatzfenster.h"

#include "DbFehler.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");
const QString NurNumerisch = QStringLiteral("Nur numerische Daten sind zugelassen!");
const QString ZuHoch = QStringLiteral("Der Rückbuchungsbetrag kann nicht höher als der Buchungsbetrag sein!");

// One box of the window: its caption, the column it shows and whether the
// user can type into it.
struct Feld
{
    QString beschriftung;
    QString spalte;
    bool eingabe = false;
    // 32767 is QLineEdit's own default, so boxes without a limit keep it.
    int maxLaenge = 32767;
};

// The fields of both windows by index; the SEPA window has no 14 to 16.
QList<Feld> felder(Zahlungsart art)
{
    const bool dta = art == Zahlungsart::Dtaus;
    // Indexes 0 to 10 are common to both kinds. BLZ and Konto (3, 4) can only be typed into in the
    // DTAUS window, limited to 8 and 10 characters.
    QList<Feld> f{
        {dta ? QStringLiteral("DTA-Index:") : QStringLiteral("SEPA-Index:"), QStringLiteral("DTAIndex")},
        {QStringLiteral("Mitglieds-ID:"), QStringLiteral("MitgliederID"), true},
        {QStringLiteral("Empfänger:"), QStringLiteral("Empfaenger")},
        {QStringLiteral("BLZ:"), QStringLiteral("BLZ"), dta, 8},
        {QStringLiteral("Konto:"), QStringLiteral("Konto"), dta, 10},
        {QStringLiteral("Bank:"), QStringLiteral("Bank")},
        {QStringLiteral("Verwendungszweck 1:"), QStringLiteral("Verw1"), true, 27},
        {QStringLiteral("Verwendungszweck 2:"), QStringLiteral("Verw2"), true, 27},
        {QStringLiteral("Buchungsbetrag:"), QStringLiteral("Betrag")},
        {QStringLiteral("Rückbelastungsbetrag:"), QStringLiteral("RueckbuchungsBetrag"), true},
        {QStringLiteral("Zusatzkosten:"), QStringLiteral("ZusatzBetrag"), true},
    };
    // DTAUS adds Erw1 to Erw6 as 11 to 16. SEPA adds the accompanying text at 11, BIC at 12 and
    // IBAN at 13.
    if (dta) {
        for (int i = 1; i <= 6; ++i)
            f.append({QStringLiteral("Erweiterung %1:").arg(i), QStringLiteral("Erw%1").arg(i), true, 27});
    } else {
        f.append({QStringLiteral("Begleittext:"), QStringLiteral("SepaZweck"), true});
        f.append({QStringLiteral("BIC:"), QStringLiteral("BIC")});
        f.append({QStringLiteral("IBAN:"), QStringLiteral("IBAN")});
    }
    return f;
}

// 8 is the booking amount, 9 the return amount and 10 the extra costs.
bool istBetrag(int i) { return i >= 8 && i <= 10; }

} // namespace

Einzelsatzfenster::Einzelsatzfenster(Zahlungsart art, QWidget *eltern) : QWidget(eltern), m_art(art)
{
    // The window is deleted when it is closed, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    const bool dta = art == Zahlungsart::Dtaus;
    setObjectName(name());
    setWindowTitle(dta ? QStringLiteral("DTA-Einzeldatensatz bearbeiten ...")
                       : QStringLiteral("SEPA-Einzeldatensatz bearbeiten ..."));

    auto *rahmen = new QGroupBox(this);
    auto *links = new QFormLayout;
    auto *rechts = new QFormLayout;
    for (QFormLayout *spalte : {links, rechts}) {
        spalte->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        spalte->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    }
    const QList<Feld> f = felder(art);
    for (int i = 0; i < f.size(); ++i) {
        QWidget *box = nullptr;
        // The SEPA accompanying text is a multi-line box. A null entry at index 11 keeps every
        // other m_txt position equal to its field index, and feld, feldText and feldSetzen send
        // index 11 to m_txtBegleittext instead.
        if (!dta && i == 11) {
            m_txtBegleittext = new QPlainTextEdit(rahmen);
            m_txtBegleittext->setTabChangesFocus(true);
            m_txtBegleittext->setFixedHeight(TwipsZuPixel(900));
            m_txt << nullptr;
            box = m_txtBegleittext;
        } else {
            auto *zeile = new QLineEdit(rahmen);
            zeile->setMaxLength(f[i].maxLaenge);
            if (istBetrag(i)) {
                zeile->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                TextformatSetzen(zeile, Textformat::Waehrung);
            }
            m_txt << zeile;
            box = zeile;
        }
        box->setObjectName(Steuerelementname(QStringLiteral("txtDTA"), i));
        // Boxes that are never for input start disabled; oeffnen locks them again.
        if (!f[i].eingabe)
            box->setEnabled(false);
        (i <= 10 ? links : rechts)->addRow(Beschriftung(f[i].beschriftung, box, rahmen), box);
    }

    m_chkRueckbuchungJN = new QCheckBox(QStringLiteral("Rückbelastung durchgeführt"), rahmen);
    m_chkRueckbuchungJN->setObjectName(QStringLiteral("chkRueckbuchungJN"));
    m_chkMahnungJN = new QCheckBox(QStringLiteral("Mahnung erzeugen"), rahmen);
    m_chkMahnungJN->setObjectName(QStringLiteral("chkMahnungJN"));
    m_cmbStufe = new QComboBox(rahmen);
    m_cmbStufe->setObjectName(QStringLiteral("cmbStufe"));
    m_cmbStufe->setToolTip(QStringLiteral("Bitte wählen Sie eine Funktion aus"));
    m_cmbStufe->addItems(Einzelsatz::Stufen);
    rechts->addRow(QString(), m_chkRueckbuchungJN);
    rechts->addRow(QString(), m_chkMahnungJN);
    rechts->addRow(QString(), m_cmbStufe);

    auto *spalten = new QHBoxLayout(rahmen);
    spalten->addLayout(links, 1);
    spalten->addLayout(rechts, 1);

    // The navigation bar moves through m_datensaetze and redraws the fields after each move.
    const Funktionsleiste leiste = FunktionsleisteErstellen(this, this, m_datensaetze, [this] { datensatzZeigen(); });
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(leiste.funktionszeile());
    haupt->addLayout(leiste.navigationszeile());
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(9000));

    connect(m_chkRueckbuchungJN, &QCheckBox::toggled, this, &Einzelsatzfenster::rueckbuchungGeklickt);
    connect(m_chkMahnungJN, &QCheckBox::toggled, this, &Einzelsatzfenster::mahnungGeklickt);
    // A box is checked when it is left after the user typed into it; each
    // check sets or empties its text, so the same text is judged once.
    for (int i : {3, 4})
        connect(m_txt[i], &QLineEdit::editingFinished, this, [this, i] {
            // setText clears the modified flag, so only text the user typed is checked. A
            // programmatic fill never triggers the message.
            if (m_txt[i]->isModified())
                ziffernPruefen(m_txt[i]);
        });
    for (int i : {9, 10})
        connect(m_txt[i], &QLineEdit::editingFinished, this, [this, i] {
            if (m_txt[i]->isModified())
                betragPruefen(m_txt[i]);
        });
    // Return searches for the typed member. Qt sends returnPressed before editingFinished, so the
    // box then shows the number of whichever row is current.
    connect(m_txt[1], &QLineEdit::returnPressed, this, &Einzelsatzfenster::mitgliedSuchen);
    // Leaving the box never keeps a number that does not match the shown row.
    connect(m_txt[1], &QLineEdit::editingFinished, this, &Einzelsatzfenster::mitgliedVerlassen);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &Einzelsatzfenster::ausfuehren);
}

QString Einzelsatzfenster::name() const
{
    // This name serves as the object name and as the source in logged errors.
    return m_art == Zahlungsart::Dtaus ? QStringLiteral("frmDTAEinzelsatz") : QStringLiteral("frmSEPAEinzelsatz");
}

void Einzelsatzfenster::einbetten(QMdiArea *hauptbereich)
{
    InHauptbereichEinfuegen(this, hauptbereich);
    FormularEinrichten(this, hauptbereich);
}

void Einzelsatzfenster::oeffnen(const QString &modus, qint64 lauf, qint64 mitgliederID)
{
    // The only mode of these windows is "Bearbeiten".
    Q_UNUSED(modus);
    // The mode is ignored, and the list always offers the same three entries.
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Bearbeiten, ZeigePflichtfelder});
    // No level is selected until a row is shown.
    m_cmbStufe->setCurrentIndex(-1);

    // A nonzero member number marks the window as serving that member's dunning only.
    m_gesperrt = mitgliederID != 0;
    // Fields the design keeps read-only stay so in both modes.
    QList<QWidget *> immerGesperrt;
    const QList<Feld> f = felder(m_art);
    for (int i = 0; i < f.size(); ++i)
        if (!f[i].eingabe)
            immerGesperrt << feld(i);
    SteuerelementeSperren(this, true, immerGesperrt);
    // A window opened for one member's row serves its dunning marks only:
    // the booking fields and the return stay as the run wrote them.
    QList<QWidget *> sperrbar{m_chkRueckbuchungJN};
    // The return amount and extra costs (9, 10) are left out because freigabenSetzen governs them
    // through the check boxes. Fields 11 and above are not in this list.
    for (int i = 0; i <= 10; ++i)
        if (f[i].eingabe && i != 9 && i != 10)
            sperrbar << feld(i);
    SteuerelementeSperren(this, m_gesperrt, sperrbar);
    // Navigation is shown only for a whole run; a single-member window stays on its rows.
    NavigationZeigen(this, !m_gesperrt);

    {
        Sanduhr sanduhr;
        // The previous set is closed before the reload. If Oeffnen fails, the set stays closed,
        // and datensatzZeigen below finds no current row and empties the fields.
        m_datensaetze.schliessen();
        Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Einzeldatensätze"),
                      name() + QStringLiteral(".Aufruf"), [&] {
                          Einzelsatz::Oeffnen(m_datensaetze, lauf, mitgliederID);
                          return true;
                      });
    }
    // A failure while showing is logged and leaves the fields empty, not half filled.
    if (!Protokolliert(false, QStringLiteral("Fehler beim Anzeigen des Einzeldatensatzes"),
                       name() + QStringLiteral(".Aufruf"), [this] {
                           datensatzZeigen();
                           return true;
                       }))
        felderLeeren();
}

void Einzelsatzfenster::closeEvent(QCloseEvent *ereignis)
{
    // Closing releases the row set and resets the status line to a blank.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

QWidget *Einzelsatzfenster::feld(int i) const
{
    // m_txtBegleittext exists only in the SEPA window, so in the DTAUS window index 11 reaches
    // m_txt and the first extension box.
    if (m_txtBegleittext && i == 11)
        return m_txtBegleittext;
    // value() returns null for an index past the list.
    return m_txt.value(i);
}

QString Einzelsatzfenster::feldText(int i) const
{
    if (m_txtBegleittext && i == 11)
        return m_txtBegleittext->toPlainText();
    // Unlike feld, this indexes directly, so callers pass only indexes that exist for the window's
    // kind.
    return m_txt[i]->text();
}

void Einzelsatzfenster::feldSetzen(int i, const QString &text)
{
    if (m_txtBegleittext && i == 11)
        m_txtBegleittext->setPlainText(text);
    else
        m_txt[i]->setText(text);
}

// Bank code, account, bank and the purpose lines must not be empty; of
// them only those the user can fill here are checked, so a row whose run
// left a read-only field empty can still take its return and dunning marks.
QList<QWidget *> Einzelsatzfenster::pflichtfelder() const
{
    QList<QWidget *> liste;
    // Indexes 3 to 7 are BLZ, Konto, Bank, Verw1 and Verw2. In the SEPA window, BLZ and Konto are
    // disabled and drop out.
    for (int i = 3; i <= 7; ++i)
        if (feld(i)->isEnabled())
            liste << feld(i);
    return liste;
}

void Einzelsatzfenster::felderLeeren()
{
    for (int i = 0; i < m_txt.size(); ++i)
        feldSetzen(i, QString());
    // With the signals blocked, unticking does not run rueckbuchungGeklickt, which would write
    // 0,00 into the emptied amount boxes.
    const QSignalBlocker a(m_chkRueckbuchungJN), b(m_chkMahnungJN);
    m_chkRueckbuchungJN->setChecked(false);
    m_chkMahnungJN->setChecked(false);
    m_cmbStufe->setCurrentIndex(-1);
    // A zero booking amount makes a later return tick fill in 0,00 and caps any return at 0,00.
    m_buchungsbetrag = Betrag();
    freigabenSetzen();
    // The set is marked as showing no row, which speichern's AngezeigterDatensatz check sees.
    m_datensaetze.angezeigtSetzen(false);
}

// Puts the current row into the fields; the check boxes first, so that the
// amounts and the level the user sees are the stored ones.
void Einzelsatzfenster::datensatzZeigen()
{
    if (!m_datensaetze.hatAktuelle()) {
        felderLeeren();
        return;
    }
    {
        // The blocker is what keeps the stored values. Without it, a toggle would fill box 9 from
        // the previous row's booking amount and clear the level.
        const QSignalBlocker a(m_chkRueckbuchungJN), b(m_chkMahnungJN);
        m_chkRueckbuchungJN->setChecked(m_datensaetze.zahl(QStringLiteral("RueckbuchungJN")) != 0);
        m_chkMahnungJN->setChecked(m_datensaetze.zahl(QStringLiteral("MahnungJN")) != 0);
    }
    // The locks follow the stored marks before the values are filled in.
    freigabenSetzen();
    const QList<Feld> f = felder(m_art);
    for (int i = 0; i < f.size(); ++i) {
        const QVariant wert = m_datensaetze.wert(f[i].spalte);
        // NULL columns give empty boxes. Amount columns go through BetragAusWert and are shown
        // with two decimals.
        if (wert.isNull())
            feldSetzen(i, QString());
        else if (istBetrag(i))
            feldSetzen(i, Einzelsatz::BetragText(Einzelsatz::BetragAusWert(wert)));
        else
            feldSetzen(i, wert.toString());
    }
    // The booking amount is kept apart from its box for the return cap and for filling box 9 when
    // the return is ticked.
    m_buchungsbetrag = Einzelsatz::BetragAusWert(m_datensaetze.wert(QStringLiteral("Betrag")));
    // An unknown or absent level gives -1, and the list shows no selection.
    m_cmbStufe->setCurrentIndex(Einzelsatz::StufenIndex(m_datensaetze.text(QStringLiteral("Stufe"))));
    m_datensaetze.angezeigtSetzen(true);
}

void Einzelsatzfenster::freigabenSetzen()
{
    const Einzelsatz::Freigaben f =
        Einzelsatz::FreigabenBei(m_chkRueckbuchungJN->isChecked(), m_chkMahnungJN->isChecked(), m_gesperrt);
    // Each group is locked when its release is false.
    SteuerelementeSperren(this, !f.betraege, {m_txt[9], m_txt[10]});
    SteuerelementeSperren(this, !f.mahnung, {m_chkMahnungJN});
    SteuerelementeSperren(this, !f.stufe, {m_cmbStufe});
}

void Einzelsatzfenster::rueckbuchungGeklickt(bool an)
{
    // Example: with a booking amount of 45,00, ticking the return gives 45,00 and 0,00. Unticking
    // gives 0,00 in both boxes.
    m_txt[9]->setText(Einzelsatz::BetragText(an ? m_buchungsbetrag : Betrag()));
    m_txt[10]->setText(Einzelsatz::BetragText(Betrag()));
    // Without a return there is nothing to dun: a dunning mark left behind
    // would ask the member for an amount of 0,00.
    if (!an)
        m_chkMahnungJN->setChecked(false);
    freigabenSetzen();
}

void Einzelsatzfenster::mahnungGeklickt(bool an)
{
    if (!an)
        m_cmbStufe->setCurrentIndex(-1);
    freigabenSetzen();
}

// "Nur numerische Daten sind zugelassen!", the box emptied and focused
// again once the focus has finished moving away.
void Einzelsatzfenster::zurueckweisen(QLineEdit *box)
{
    // While the message is up, focus moving out of another box must not start a second check.
    m_meldet = true;
    Hinweis(NurNumerisch);
    box->clear();
    // Clearing the modified flag keeps the next editingFinished from judging the emptied box
    // again.
    box->setModified(false);
    m_meldet = false;
    // The focus is set after the current focus change has finished. Setting it at once inside
    // editingFinished would be undone by the move still under way.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
}

// Yes when the bank code or account box holds digits only (or nothing);
// otherwise refuses it.
bool Einzelsatzfenster::ziffernPruefen(QLineEdit *box)
{
    // Disabled boxes, such as the SEPA window's BLZ and Konto, always pass, so speichern can run
    // this for both kinds.
    if (m_meldet || !box->isEnabled() || Einzelsatz::NurZiffern(box->text())) {
        box->setModified(false);
        return true;
    }
    zurueckweisen(box);
    return false;
}

// Leaving the returned amount or the extra costs: the box must hold an
// amount, shown as such; the returned amount is then kept within the
// booking amount. Yes when nothing had to be refused or lowered.
bool Einzelsatzfenster::betragPruefen(QLineEdit *box)
{
    if (m_meldet || !box->isEnabled())
        return true;
    // Empty text is also refused here, but only after the user has typed into the box.
    const std::optional<Betrag> betrag = Einzelsatz::BetragAusText(box->text());
    if (!betrag) {
        zurueckweisen(box);
        return false;
    }
    // The box shows the normalised amount, for example "12,5" as "12,50".
    box->setText(Einzelsatz::BetragText(*betrag));
    // The return box is read again even when the extra costs box was left, so the cap holds
    // whichever box changed.
    const std::optional<Betrag> rueck = Einzelsatz::BetragAusText(m_txt[9]->text());
    // If the return box holds no valid amount yet, there is nothing to cap.
    if (!rueck)
        return true;
    bool gekappt = false;
    const Betrag begrenzt = Einzelsatz::RueckbetragBegrenzen(*rueck, m_buchungsbetrag, &gekappt);
    // Example: booking 50,00 and return "60" leave box 9 at 50,00 after the message, and the
    // result is false.
    if (gekappt) {
        m_meldet = true;
        Hinweis(ZuHoch);
        m_meldet = false;
    }
    m_txt[9]->setText(Einzelsatz::BetragText(begrenzt));
    return !gekappt;
}

void Einzelsatzfenster::mitgliedSuchen()
{
    bool zahl = false;
    // Text that is not a number, or an empty set, means no search.
    const qint64 id = m_txt[1]->text().trimmed().toLongLong(&zahl);
    const bool gefunden = zahl && m_datensaetze.hatAktuelle()
        && m_datensaetze.finde(QStringLiteral("MitgliederID"), id);
    // The fields are redrawn from the current row whether or not the search found anything.
    datensatzZeigen();
    if (gefunden)
        m_chkRueckbuchungJN->setFocus(Qt::OtherFocusReason);
}

void Einzelsatzfenster::mitgliedVerlassen()
{
    // Without a current row, the box is emptied.
    const QString eigene = m_datensaetze.hatAktuelle() ? m_datensaetze.text(QStringLiteral("MitgliederID")) : QString();
    if (m_txt[1]->text() != eigene)
        m_txt[1]->setText(eigene);
}

void Einzelsatzfenster::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    // "Bitte wählen" and unknown entries do nothing.
    if (funktion == Bearbeiten)
        speichern();
    else if (funktion == ZeigePflichtfelder)
        PflichtfelderZeigen(pflichtfelder());
}

void Einzelsatzfenster::speichern()
{
    // Nothing is saved unless a row is shown.
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    // Saving stops when the required-field check reports a gap.
    if (PflichtfelderPruefen(pflichtfelder()))
        return;
    // What the boxes' own checks refuse when they are left also stops a save
    // run straight from a box.
    for (int i : {3, 4})
        if (!ziffernPruefen(m_txt[i]))
            return;
    // Empty amount boxes skip the check and are saved as 0 through value_or below.
    for (int i : {9, 10})
        if (!m_txt[i]->text().trimmed().isEmpty() && !betragPruefen(m_txt[i]))
            return;

    Einzelsatz::Aenderung a;
    a.blz = feldText(3);
    a.konto = feldText(4);
    a.bank = feldText(5);
    a.verw1 = feldText(6);
    a.verw2 = feldText(7);
    if (m_art == Zahlungsart::Dtaus) {
        // The DTAUS window always fills six extension texts, from fields 11 to 16.
        for (int i = 11; i <= 16; ++i)
            a.erw << feldText(i);
    } else {
        a.sepaZweck = feldText(11);
        a.bic = feldText(12);
        a.iban = feldText(13);
    }
    a.rueckbuchung = m_chkRueckbuchungJN->isChecked();
    a.mahnung = m_chkMahnungJN->isChecked();
    a.rueckbuchungsBetrag = Einzelsatz::BetragAusText(feldText(9)).value_or(Betrag());
    a.zusatzBetrag = Einzelsatz::BetragAusText(feldText(10)).value_or(Betrag());
    a.stufe = Einzelsatz::StufeAusIndex(m_cmbStufe->currentIndex());

    try {
        Sanduhr sanduhr;
        // The key is read before the reload, because neuLesen may move the current row.
        const qint64 datenID = m_datensaetze.zahl(QStringLiteral("DatenID"));
        Einzelsatz::Speichern(m_art, datenID, a, m_datensaetze.wert(SpalteSatzversion));
        // Reloading brings in the raised Satzversion. Without it, the next save from this row
        // would carry a stale stamp and fail.
        m_datensaetze.neuLesen();
        m_datensaetze.finde(QStringLiteral("DatenID"), datenID);
        datensatzZeigen();
    } catch (const std::exception &e) {
        // A row changed elsewhere is handled by SatzGeaendertGemeldet; any other error is logged.
        // Either way, no success message follows.
        if (SatzGeaendertGemeldet(e, m_datensaetze, QStringLiteral("DatenID")))
            return;
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Speichern des Einzeldatensatzes"),
                             name() + QStringLiteral(".cmdAusfuehren_Click"));
        return;
    }
    Hinweis(QStringLiteral("Daten erfolgreich geändert!"));
}
