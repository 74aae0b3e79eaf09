/*
 * Builds a record window from a Stammfenster description and runs its functions. It makes one line
 * edit per field, the shared function bar with its record buttons, and a Datensatzliste over the
 * table that stays open until the window closes. aufrufen calls einbetten once to load the rows
 * and vorzeigen on every call. Values reach the boxes through Stammdaten::TextAusWert and return
 * through WertAusText before a save, which goes to Stammdaten and then re-reads the set. Count and
 * amount boxes carry an event filter that reports bad text when the box is left; m_meldet keeps
 * that report from firing twice.
 */
#include "Stammsatzfenster.h"

#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "Loeschversuch.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// ausfuehren and funktionGewaehlt compare the chosen entry against these same strings, so the list
// and the comparisons must use identical texts.
const QString Hinzufuegen = QStringLiteral("Hinzufügen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Loeschen = QStringLiteral("Löschen");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");

} // namespace

Stammsatzfenster::Stammsatzfenster(const Stammfenster &beschreibung, QWidget *eltern)
    : QWidget(eltern), m_beschreibung(beschreibung)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(beschreibung.name);
    setWindowTitle(beschreibung.titel);

    auto *rahmen = new QGroupBox(beschreibung.rahmen, this);
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    // feldZeile appends each box to m_txt, so m_txt[i] exists when setBuddy uses it, and index i
    // matches felder[i] throughout the class.
    for (int i = 0; i < beschreibung.felder.size(); ++i) {
        auto *beschriftung = new QLabel(beschreibung.felder[i].beschriftung, rahmen);
        beschriftung->setObjectName(Steuerelementname(QStringLiteral("lbl"), i));
        QWidget *zeile = feldZeile(i, rahmen);
        beschriftung->setBuddy(m_txt[i]);
        felder->addRow(beschriftung, zeile);
    }

    // The bar gets the record set and datensatzZeigen as the way to show the row it moves to.
    const Funktionsleiste leiste = FunktionsleisteErstellen(this, this, m_datensaetze, [this] { datensatzZeigen(); });
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(leiste.funktionszeile());
    haupt->addLayout(leiste.navigationszeile());
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(beschreibung.breiteTwips));

    // activated comes only from a user's choice, unlike currentIndexChanged, so refilling the list
    // in vorzeigen does not empty the boxes.
    connect(m_cmbFunktion, &QComboBox::activated, this, &Stammsatzfenster::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &Stammsatzfenster::ausfuehren);
}

// The box of field i, with its label after it where it has one. Boxes
// stand in the order of the fields, which is also their tab order.
QWidget *Stammsatzfenster::feldZeile(int i, QWidget *eltern)
{
    const Eingabefeld &feld = m_beschreibung.felder[i];
    auto *box = new QLineEdit(eltern);
    box->setObjectName(Steuerelementname(m_beschreibung.feld, i));
    box->setToolTip(feld.tooltip);
    m_txt << box;
    // Box 0 holds the key, which the number range draws. The user can neither type in it nor tab
    // to it.
    if (i == 0) {
        box->setAlignment(Qt::AlignCenter);
        box->setFocusPolicy(Qt::NoFocus);
        if (m_beschreibung.schluesselGesperrt)
            box->setEnabled(false);
        else
            box->setReadOnly(true);
    } else {
        const Stammspalte &s = spalte(i);
        box->setMaxLength(s.maxLaenge);
        // Only count and amount boxes get the filter; text boxes take any text.
        if (s.art != Feldart::Text) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->installEventFilter(this);
        }
        if (s.art == Feldart::Betrag)
            TextformatSetzen(box, Textformat::Waehrung);
    }
    if (feld.breiteTwips > 0)
        box->setFixedWidth(TwipsZuPixel(feld.breiteTwips));
    // A box with neither a fixed width nor a trailing label goes straight into the form row and
    // grows with the window. Otherwise it is wrapped with a stretch after it.
    if (feld.breiteTwips == 0 && feld.nachsatz.isEmpty())
        return box;

    auto *zeile = new QWidget(eltern);
    auto *reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    box->setParent(zeile);
    reihe->addWidget(box);
    if (!feld.nachsatz.isEmpty()) {
        auto *nachsatz = new QLabel(feld.nachsatz, zeile);
        nachsatz->setObjectName(Steuerelementname(QStringLiteral("lblNachsatz"), i));
        reihe->addWidget(nachsatz);
    }
    reihe->addStretch(1);
    return zeile;
}

void Stammsatzfenster::einbetten(QMdiArea *hauptbereich)
{
    InHauptbereichEinfuegen(this, hauptbereich);
    FormularEinrichten(this, hauptbereich);
    // The load runs under the hourglass. A failure is logged with the window's ladefehler and
    // loading goes on, so the window opens with whatever the set holds.
    Dialoge().sanduhr(true);
    Protokolliert(false, m_beschreibung.ladefehler, m_beschreibung.name + QStringLiteral(".Form_Load"), [this] {
        Stammdaten::Oeffnen(*m_beschreibung.tabelle, m_datensaetze);
        return true;
    });
    Dialoge().sanduhr(false);
    // Boxes are filled only when the set has a current row; an empty table leaves them as built.
    if (m_datensaetze.hatAktuelle())
        datensatzZeigen();
    StatusTextSetzen(m_beschreibung.geladen);
}

void Stammsatzfenster::vorzeigen(QMdiArea *hauptbereich)
{
    // Runs on every call, so the record buttons are shown and the function list is refilled each
    // time the window is brought forward.
    NavigationZeigen(this, true);
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Hinzufuegen, Bearbeiten, Loeschen, ZeigePflichtfelder});
    FensterNachVorn(this, hauptbereich);
}

void Stammsatzfenster::closeEvent(QCloseEvent *ereignis)
{
    // The record set is closed here, before WA_DeleteOnClose removes the widget.
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

// Leaving a count or amount box that holds something else. A drop-down
// opening over it or another program coming forward is no leaving.
bool Stammsatzfenster::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // While a message is up its modal box takes the focus, and that focus loss must not raise a
    // second message.
    if (ereignis->type() == QEvent::FocusOut && !m_meldet) {
        const auto grund = static_cast<QFocusEvent *>(ereignis)->reason();
        // indexOf gives -1 for an unknown object and 0 for the key box; both fail the i > 0 test
        // below.
        const int i = int(m_txt.indexOf(qobject_cast<QLineEdit *>(objekt)));
        // Empty boxes pass without a message on leaving; the save reports them.
        if (i > 0 && grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason
            && !m_txt[i]->text().trimmed().isEmpty())
            ungueltigMelden(i);
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// Shows the box's message when its text is not of the column's kind, empties
// it and gives it the focus back; yes when it did so.
bool Stammsatzfenster::ungueltigMelden(int i)
{
    // Text that converts and lies in range passes without a message.
    if (Stammdaten::WertAusText(spalte(i), m_txt[i]->text()))
        return false;
    const Eingabefeld &feld = m_beschreibung.felder[i];
    // The range message is used only for a number of the right kind below its bound. "0" in a
    // count box gets ausserhalb; "-1" has a non-digit, so it gets ungueltig.
    const bool ausserhalb =
        !feld.ausserhalb.isEmpty() && Stammdaten::AusserhalbDesBereichs(spalte(i), m_txt[i]->text());
    m_meldet = true;
    Fehlermeldung(ausserhalb ? feld.ausserhalb : feld.ungueltig);
    m_meldet = false;
    QLineEdit *box = m_txt[i];
    box->clear();
    // The focus is on its way elsewhere while the box loses it; it returns
    // once that move is over.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
    return true;
}

QList<QWidget *> Stammsatzfenster::boxen(const QList<int> &indizes) const
{
    QList<QWidget *> liste;
    for (int i : indizes)
        liste << m_txt[i];
    return liste;
}

void Stammsatzfenster::datensatzZeigen()
{
    // Box 0 shows the key as plain text. The others go through TextAusWert, so an amount reads
    // with four decimals and the euro sign.
    m_txt[0]->setText(m_datensaetze.text(m_beschreibung.tabelle->schluessel));
    for (int i = 1; i < m_txt.size(); ++i)
        m_txt[i]->setText(Stammdaten::TextAusWert(spalte(i), m_datensaetze.wert(spalte(i).name)));
    // Marks the current row as on screen; AngezeigterDatensatz checks this before Bearbeiten and
    // Löschen.
    m_datensaetze.angezeigtSetzen(true);
}

void Stammsatzfenster::felderLeeren()
{
    m_txt[0]->clear();
    for (int i = 1; i < m_txt.size(); ++i)
        m_txt[i]->setText(Stammdaten::Leertext(spalte(i)));
    m_datensaetze.angezeigtSetzen(false);
}

void Stammsatzfenster::funktionGewaehlt(int index)
{
    // Choosing Hinzufügen empties the boxes at once, before Ausführen. Box 1 gets the focus
    // because box 0 takes none.
    if (m_cmbFunktion->itemText(index) == Hinzufuegen) {
        felderLeeren();
        m_txt[1]->setFocus(Qt::OtherFocusReason);
    }
}

void Stammsatzfenster::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (funktion == Hinzufuegen)
        speichern(true);
    else if (funktion == Bearbeiten)
        speichern(false);
    else if (funktion == Loeschen)
        loeschen();
    else if (funktion == ZeigePflichtfelder)
        PflichtfelderZeigen(boxen(m_beschreibung.pflichtZeigen));
}

void Stammsatzfenster::speicherfehlerProtokollieren(const std::exception &fehler)
{
    FehlerProtokollieren(fehler, m_beschreibung.speicherfehler, m_beschreibung.name + QStringLiteral(".cmdAusfuehren_Click"));
}

// After a save the record set is re-read, so other workstations' changes
// show too, and the saved row becomes the current one again.
void Stammsatzfenster::zumSatzZeigen(int id)
{
    m_datensaetze.neuLesen();
    m_datensaetze.finde(m_beschreibung.tabelle->schluessel, id);
    datensatzZeigen();
}

void Stammsatzfenster::speichern(bool neu)
{
    // Bearbeiten stops when no row is on screen, for example after Hinzufügen emptied the boxes.
    if (!neu && !AngezeigterDatensatz(m_datensaetze))
        return;
    // A true result stops the save here, before any value is read.
    if (PflichtfelderPruefen(boxen(neu ? m_beschreibung.pflichtHinzufuegen : m_beschreibung.pflichtBearbeiten)))
        return;
    // A count or an amount that is missing or not one stops the save before
    // anything is drawn or written.
    QVariantList werte;
    // werte[i - 1] lines up with tabelle.spalten[i - 1], the order in which werteBinden binds
    // them.
    for (int i = 1; i < m_txt.size(); ++i) {
        const std::optional<QVariant> wert = Stammdaten::WertAusText(spalte(i), m_txt[i]->text());
        if (!wert) {
            // An empty count or amount box gets its ungueltig message here, since leaving it empty
            // raised none.
            ungueltigMelden(i);
            return;
        }
        werte << *wert;
    }
    const Stammtabelle &tabelle = *m_beschreibung.tabelle;
    try {
        int id = 0;
        if (neu) {
            id = Stammdaten::Hinzufuegen(tabelle, werte);
            // The new key is shown before the re-read, so it stays on screen even if reading again
            // throws.
            m_txt[0]->setText(QString::number(id));
        } else {
            // Aendern gets the version the row had when it was read, so the update touches the row
            // only if it is unchanged since then.
            id = int(m_datensaetze.zahl(tabelle.schluessel));
            Stammdaten::Aendern(tabelle, id, werte, m_datensaetze.wert(SpalteSatzversion));
        }
        zumSatzZeigen(id);
    } catch (const std::exception &e) {
        // A clash that SatzGeaendertGemeldet recognises and reports ends the save; any other
        // exception is logged.
        if (SatzGeaendertGemeldet(e, m_datensaetze, tabelle.schluessel))
            return;
        speicherfehlerProtokollieren(e);
        return;
    }
    Hinweis(neu ? QStringLiteral("Daten erfolgreich angelegt!") : QStringLiteral("Daten erfolgreich geändert!"));
}

void Stammsatzfenster::loeschen()
{
    // Only the row on screen is deleted: after "Hinzufügen" emptied the
    // boxes the record set still stands on a row the user no longer sees.
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    const QString schluessel = m_beschreibung.tabelle->schluessel;
    if (!JaNeinFrage(QStringLiteral("Datensatz aus dem System wirklich entfernen?")))
        return;
    // m_beschreibung.verwendet is the message for a row still in use; other failures go to
    // speicherfehlerProtokollieren. A false result ends here with the boxes as they were.
    if (!LoeschenVersuchen([&] { Stammdaten::Loeschen(*m_beschreibung.tabelle, int(m_datensaetze.zahl(schluessel))); },
                           m_beschreibung.verwendet,
                           [this](const std::exception &e) { speicherfehlerProtokollieren(e); }))
        return;
    Hinweis(QStringLiteral("Daten wurden aus dem System entfernt!"));
    felderLeeren();   // reading again stands on a row the boxes do not show
    // A failed re-read is logged under the window's ladefehler text.
    Protokolliert(false, m_beschreibung.ladefehler, m_beschreibung.name + QStringLiteral(".Loeschen"), [this] {
        m_datensaetze.neuLesen();
        return true;
    });
}
