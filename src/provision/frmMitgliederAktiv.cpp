/*
 * Lists the members recruited for a chosen union and staff member in a recording period, shows
 * their total annual amount and the commission on it, prints a per-staff report, and opens a
 * member on double-click. laden fills the firm list and the function list and sets the current
 * month. Choosing a firm fills the staff list. Aktualisieren checks both dates, reads through
 * AktiveMitglieder::lesen, and fills the Provisionsliste and the two sum boxes. Ausführen with
 * "Mitglieder ..." checks the selection and hands it to the report preview. An event filter on the
 * date boxes refuses to leave invalid text in them.
 */
#include "frmMitgliederAktiv.h"

#include "AktiveMitglieder.h"
#include "BerichtVorschauDrucken.h"
#include "Datenbank.h"
#include "DatumBox.h"
#include "FehlerMelden.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "ListenFueller.h"
#include "Listenansicht.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "Personalauswahl.h"
#include "Pflichtfelder.h"
#include "Provisionsliste.h"
#include "SchluesselListe.h"
#include "frmMitglieder.h"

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
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Since the window deletes itself on close, the QPointer becomes null then, and offenesFenster
// returns null.
QPointer<frmMitgliederAktiv> g_fenster;

// The function-list entry that ausfuehren compares against to start the print.
const QString Mitglieder = QStringLiteral("Mitglieder ...");
const QString Datumsformat = QStringLiteral("dd.MM.yyyy");

// Display-only sum box: it cannot be edited, the tab key skips it, and it is right-aligned like
// the amounts.
QLineEdit *Anzeigefeld(const QString &name, QWidget *eltern)
{
    auto *box = new QLineEdit(eltern);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignRight);
    return box;
}

DatumBox *Datumsfeld(const QString &name, const QString &tooltip, QWidget *eltern)
{
    auto *box = new DatumBox(eltern);
    box->setObjectName(name);
    // Ten characters are exactly enough for a dd.MM.yyyy date.
    box->setMaxLength(10);
    box->setToolTip(tooltip);
    TextformatSetzen(box, Textformat::DatumKurz);
    // Room for "dd.mm.yyyy" beside the calendar button.
    box->setMinimumWidth(TwipsZuPixel(1700));
    return box;
}

// Names the rate when every listed member earns the same one.
QString ProvisionsBeschriftung(const std::optional<double> &satz)
{
    // Example: rates 10 and 5 give the plain label. A single rate 7.5 gives "Provision-Gesamt (
    // 7,5% ):".
    if (!satz)
        return QStringLiteral("Provision-Gesamt:");
    return QStringLiteral("Provision-Gesamt ( ") + AktiveMitglieder::SatzText(*satz) + QStringLiteral("% ):");
}

const QString KeinDatum = QStringLiteral("Kein gültiges Datum eingegeben!");

} // namespace

frmMitgliederAktiv *frmMitgliederAktiv::Aufruf(QMdiArea *hauptbereich)
{
    return EinmaligAufrufen(g_fenster, hauptbereich);
}

frmMitgliederAktiv *frmMitgliederAktiv::offenesFenster() { return g_fenster; }

frmMitgliederAktiv::frmMitgliederAktiv(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmMitgliederAktiv"));
    setWindowTitle(QStringLiteral("Provisionsberechnung"));

    const Personalauswahl auswahl =
        PersonalauswahlRahmen(QStringLiteral("Gewerkschaft-, und Personalauswahl ..."), QStringLiteral("&Personal:"), this);
    QGroupBox *auswahlRahmen = auswahl.rahmen;
    m_cmbFirma = auswahl.firma;
    m_cmbPersonal = auswahl.personal;

    auto *datumRahmen = new QGroupBox(QStringLiteral("Erfassungsdatum"), this);
    m_txtDatumVon = Datumsfeld(QStringLiteral("txtDatumVon"), QStringLiteral("Erster Erfassungstag (TT.MM.JJJJ)"), datumRahmen);
    m_txtDatumBis = Datumsfeld(QStringLiteral("txtDatumBis"), QStringLiteral("Letzter Erfassungstag (TT.MM.JJJJ)"), datumRahmen);
    auto *cmdAktualisieren = new QPushButton(QStringLiteral("&Aktualisieren"), datumRahmen);
    cmdAktualisieren->setObjectName(QStringLiteral("cmdAktualisieren"));
    cmdAktualisieren->setToolTip(QStringLiteral("Listet die geworbenen Mitglieder der Auswahl"));
    auto *d = new QGridLayout(datumRahmen);
    d->addWidget(Beschriftung(QStringLiteral("Datum &von:"), m_txtDatumVon, datumRahmen), 0, 0);
    d->addWidget(m_txtDatumVon, 0, 1);
    d->addWidget(Beschriftung(QStringLiteral("Datum &bis: "), m_txtDatumBis, datumRahmen), 1, 0);
    d->addWidget(m_txtDatumBis, 1, 1);
    d->addWidget(cmdAktualisieren, 1, 2);

    // The model belongs to the window and is replaced as a whole on every refresh.
    m_liste = new Provisionsliste(this);
    m_lvTable = Modellansicht(QStringLiteral("lvTable"), m_liste, this);
    m_lvTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns as wide as their contents; the amounts stay beside the names.
    m_lvTable->header()->setStretchLastSection(false);

    m_txtGesamt = Anzeigefeld(QStringLiteral("txtGesamt"), this);
    // Shows "0" until the first refresh; after that, summenZeigen writes formatted euro amounts.
    m_txtGesamt->setText(QStringLiteral("0"));
    m_txtProv = Anzeigefeld(QStringLiteral("txtProv"), this);
    m_lblGesamt[0] = new QLabel(QStringLiteral("Gesamtbeträge der Mitglieder:"), this);
    // summenZeigen rewrites this label, and it names the rate when there is only one.
    m_lblGesamt[1] = new QLabel(QStringLiteral("Provision-Gesamt:"), this);
    for (int i = 0; i < 2; ++i) {
        m_lblGesamt[i]->setObjectName(Steuerelementname(QStringLiteral("lblGesamt"), i));
        m_lblGesamt[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    m_lblGesamt[0]->setBuddy(m_txtGesamt);
    m_lblGesamt[1]->setBuddy(m_txtProv);

    m_cmbFunktion = Funktionsauswahl(this);
    m_cmdAusfuehren = Ausfuehrenknopf(this);
    // Stays disabled until funktionGewaehlt sees a real choice.
    m_cmdAusfuehren->setEnabled(false);

    auto *summen = new QGridLayout;
    summen->addWidget(m_lblGesamt[0], 0, 0);
    summen->addWidget(m_txtGesamt, 0, 1);
    summen->addWidget(m_lblGesamt[1], 1, 0);
    summen->addWidget(m_txtProv, 1, 1);
    auto *unten = new QHBoxLayout;
    unten->addLayout(summen);
    unten->addStretch(1);
    unten->addWidget(m_cmbFunktion);
    unten->addWidget(m_cmdAusfuehren);

    auto *oben = new QHBoxLayout;
    oben->addWidget(auswahlRahmen, 2);
    oben->addWidget(datumRahmen, 1);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(oben);
    haupt->addWidget(m_lvTable, 1);
    haupt->addLayout(unten);
    setMinimumSize(TwipsZuPixel(11000), TwipsZuPixel(7000));

    // The window filters both date boxes so it can check them when they lose focus.
    for (DatumBox *box : {m_txtDatumVon, m_txtDatumBis})
        box->installEventFilter(this);

    connect(m_cmbFirma, &QComboBox::activated, this, &frmMitgliederAktiv::firmaGewaehlt);
    connect(cmdAktualisieren, &QPushButton::clicked, this, &frmMitgliederAktiv::DatenAnzeigen);
    // Reacts to any index change, including one made by refilling the list, so the button always
    // matches the choice shown.
    connect(m_cmbFunktion, &QComboBox::currentIndexChanged, this, &frmMitgliederAktiv::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmMitgliederAktiv::ausfuehren);
    connect(m_lvTable, &QTreeView::doubleClicked, this, &frmMitgliederAktiv::mitgliedOeffnen);
}

void frmMitgliederAktiv::laden(QMdiArea *hauptbereich)
{
    const Sanduhr sanduhr;
    m_cmbFirma->leeren();
    FirmenAnzeigen(m_cmbFirma);
    FunktionslisteFuellen(m_cmbFunktion, {BitteWaehlen, Mitglieder});
    // Example: today 10 Dec 2024 gives 01.12.2024 and 31.12.2024.
    const auto [von, bis] = AktiveMitglieder::Vorgabezeitraum(QDate::currentDate());
    m_txtDatumVon->setText(von.toString(Datumsformat));
    m_txtDatumBis->setText(bis.toString(Datumsformat));
    StatusTextSetzen(QStringLiteral("Aktive Mitgliederübersicht geladen..."));
    FormularEinrichten(this, hauptbereich);
}

void frmMitgliederAktiv::closeEvent(QCloseEvent *ereignis)
{
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

bool frmMitgliederAktiv::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // A period box is left only with a date in it, or empty.
    if (ereignis->type() == QEvent::FocusOut) {
        auto *box = qobject_cast<DatumBox *>(objekt);
        // Example: "31.02.2024" or "abc" is cleared and reported, while empty or blank text is
        // allowed. Focus is given back from a zero-delay timer, after the focus change in progress
        // has finished, so the move does not override it. The timer is tied to the box, so it does
        // not fire if the box is gone.
        if (box && !box->text().trimmed().isEmpty() && !DatumBox::istDatum(box->text().trimmed())) {
            box->clear();
            Fehlermeldung(KeinDatum);
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
        }
    }
    // The event is passed on, not consumed, so the box still handles its own focus-out.
    return QWidget::eventFilter(objekt, ereignis);
}

void frmMitgliederAktiv::firmaGewaehlt()
{
    // The staff list depends on the firm, so it is refilled with the chosen firm's id.
    PersonalNamenFuerProvisionAnzeigen(m_cmbPersonal, m_cmbFirma->wert().toInt());
}

void frmMitgliederAktiv::funktionGewaehlt()
{
    // Enabled only while GewaehlteFunktion yields text, so the placeholder entry leaves the button
    // disabled.
    m_cmdAusfuehren->setEnabled(!GewaehlteFunktion(m_cmbFunktion).isEmpty());
}

void frmMitgliederAktiv::DatenAnzeigen()
{
    const Sanduhr sanduhr;
    // The old list and sums are cleared first, so a rejected period or a failed read never leaves
    // the previous result next to a new selection. The empty sums show zero and the plain label.
    m_liste->setzen({});
    summenZeigen({});
    // The query gets the period as the boxes read it, the same dates the
    // printed list gets; an empty box leaves its end open.
    for (DatumBox *box : {m_txtDatumVon, m_txtDatumBis}) {
        // Only text that does not parse stops the read; an empty box is allowed and leaves its end
        // open.
        if (!box->text().trimmed().isEmpty() && !box->datum().isValid()) {
            Fehlermeldung(KeinDatum);
            return;
        }
    }
    AktiveMitglieder::Auswahl auswahl;
    auswahl.firmenId = m_cmbFirma->wert().toInt();
    // With no staff member chosen, every staff member counts.
    auswahl.personalId = m_cmbPersonal->currentIndex() < 0 ? QStringLiteral("*") : m_cmbPersonal->wert();
    auswahl.datumVon = m_txtDatumVon->datum();
    auswahl.datumBis = m_txtDatumBis->datum();
    // All or nothing: after a failure no line and no sum of the lines read
    // before it is shown.
    QList<AktiveMitglieder::Zeile> zeilen;
    try {
        Datenbank db = DatenbankOeffnen(true);
        AktiveMitglieder::lesen(db, auswahl, zeilen);
    } catch (const std::exception &e) {
        FehlerMelden(e, QStringLiteral("Die geworbenen Mitglieder konnten nicht gelesen werden."),
                     QStringLiteral("Fehler beim Anzeigen der Statistik-Daten"), QStringLiteral("DatenAnzeigen"));
        return;
    }
    // Filled only after the whole read has succeeded.
    m_liste->setzen(zeilen);
    summenZeigen(zeilen);
    // Column widths follow each new result, since the last column does not stretch.
    for (int s = 0; s < Provisionsliste::SpaltenAnzahl; ++s)
        m_lvTable->resizeColumnToContents(s);
}

void frmMitgliederAktiv::summenZeigen(const QList<AktiveMitglieder::Zeile> &zeilen)
{
    const AktiveMitglieder::Provision p = AktiveMitglieder::berechnen(zeilen);
    m_txtGesamt->setText(p.summe.text(2, true) + QStringLiteral(" €"));
    m_txtProv->setText(p.provision.text(2, true) + QStringLiteral(" €"));
    m_lblGesamt[1]->setText(ProvisionsBeschriftung(p.satz));
}

void frmMitgliederAktiv::ausfuehren()
{
    if (GewaehlteFunktion(m_cmbFunktion) == Mitglieder)
        mitgliederDrucken();
}

void frmMitgliederAktiv::mitgliederDrucken()
{
    // A true result from the required-field check stops the print.
    if (PflichtfelderPruefen({m_cmbFirma, m_cmbPersonal, m_txtDatumVon, m_txtDatumBis}))
        return;
    // Unlike the on-screen list, the report needs both ends of the period.
    if (!m_txtDatumVon->datum().isValid() || !m_txtDatumBis->datum().isValid()) {
        Fehlermeldung(KeinDatum);
        return;
    }
    // The report is per staff member, so "*", meaning all staff, is refused with a hint.
    if (m_cmbPersonal->wert() == QLatin1String("*")) {
        Hinweis(QStringLiteral("Um die geworbenden Mitglieder eines Mitarbeiters zu Listen, müssen Sie den "
                               "Mitarbeiter auswählen."));
        return;
    }
    Berichtsargumente a;
    a.bericht = QStringLiteral("rptMitgliederPersonalAktive");
    a.drucken = 0;
    a.kopien = 1;
    a.anwender = ModStart::AktuellerAnwender;
    a.firmenId = m_cmbFirma->wert().toLongLong();
    a.personalId = m_cmbPersonal->wert().toLongLong();
    a.datumVon = QDateTime(m_txtDatumVon->datum(), QTime());
    a.datumBis = QDateTime(m_txtDatumBis->datum(), QTime());
    BerichtVorschauDrucken(a);
}

void frmMitgliederAktiv::mitgliedOeffnen(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Opens the clicked row's member for display, together with the chosen firm and the staff
    // member's name as shown.
    frmMitglieder::Aufruf(QStringLiteral("Anzeigen"), m_liste->zeile(index.row()).mitgliederId,
                          m_cmbFirma->wert().toInt(), m_cmbPersonal->currentText(), m_hauptbereich);
}
