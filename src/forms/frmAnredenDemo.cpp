/*
 * A single record window for salutations. It keeps a Datensatzliste open from loading until
 * closing, and the two line edits always reflect that set's current row. Aufruf creates the window
 * once, tracked through a guarded pointer, and otherwise reuses it. The navigation buttons move
 * through the set, and the function box with its execute button dispatches to add, edit, delete or
 * a required-fields display. Each write goes through AnredenDemoDaten, after which the set is
 * re-read and positioned on the affected row again.
 */
#include "frmAnredenDemo.h"

#include "AnredenDemoDaten.h"
#include "DbFehler.h"
#include "Formular.h"
#include "Funktionsliste.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Pflichtfelder.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// QPointer becomes null when the window is deleted on close, so the next Aufruf builds a fresh
// window.
QPointer<frmAnredenDemo> g_fenster;

const QString Hinzufuegen = QStringLiteral("Hinzufügen");
const QString Bearbeiten = QStringLiteral("Bearbeiten");
const QString Loeschen = QStringLiteral("Löschen");
const QString ZeigePflichtfelder = QStringLiteral("Zeige Pflichtfelder");

} // namespace

frmAnredenDemo *frmAnredenDemo::Aufruf(QMdiArea *hauptbereich)
{
    if (!g_fenster) {
        g_fenster = new frmAnredenDemo;
        if (hauptbereich) {
            // The subwindow frame is deleted on close as well, so closing does not leave an empty
            // frame in the area.
            QMdiSubWindow *rahmen = hauptbereich->addSubWindow(g_fenster);
            rahmen->setAttribute(Qt::WA_DeleteOnClose);
        }
        // Loading happens only on creation; a later call brings forward the window with the rows
        // it already holds.
        g_fenster->laden(hauptbereich);
    }
    NavigationZeigen(g_fenster, true);
    // The function list is filled again on every call, so a reopened window starts at its first
    // entry.
    FunktionslisteFuellen(g_fenster->m_cmbFunktion,
                          {BitteWaehlen, Hinzufuegen, Bearbeiten, Loeschen, ZeigePflichtfelder});
    g_fenster->show();
    // The parent is a QMdiSubWindow only when the window was embedded, so a standalone window is
    // raised and activated instead.
    if (auto *rahmen = qobject_cast<QMdiSubWindow *>(g_fenster->parentWidget()); rahmen && hauptbereich) {
        rahmen->show();
        hauptbereich->setActiveSubWindow(rahmen);
    } else {
        g_fenster->raise();
        g_fenster->activateWindow();
    }
    return g_fenster;
}

frmAnredenDemo *frmAnredenDemo::offenesFenster() { return g_fenster; }

frmAnredenDemo::frmAnredenDemo(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmAnredenDemo"));
    setWindowTitle(QStringLiteral("Anreden"));

    auto *rahmen = new QGroupBox(QStringLiteral("Anrede"), this);
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    // The ID field is read-only and takes no focus, because AnredenDemoDaten::Hinzufuegen assigns
    // the number.
    m_txt[0] = new QLineEdit(rahmen);
    m_txt[0]->setObjectName(Steuerelementname(QStringLiteral("txt"), 0));
    m_txt[0]->setReadOnly(true);
    m_txt[0]->setAlignment(Qt::AlignCenter);
    m_txt[0]->setFocusPolicy(Qt::NoFocus);
    m_txt[0]->setMaximumWidth(TwipsZuPixel(1200));
    m_txt[0]->setToolTip(QStringLiteral("Anrede-ID (wird vom Programm automatisch vergeben)"));

    m_txt[1] = new QLineEdit(rahmen);
    m_txt[1]->setObjectName(Steuerelementname(QStringLiteral("txt"), 1));
    // Input is capped at 50 characters.
    m_txt[1]->setMaxLength(50);
    m_txt[1]->setToolTip(QStringLiteral("Geben Sie die Anrede ein"));

    auto *lblId = new QLabel(QStringLiteral("ID:"), rahmen);
    lblId->setObjectName(Steuerelementname(QStringLiteral("lbl"), 0));
    auto *lblAnrede = new QLabel(QStringLiteral("&Bezeichnung:"), rahmen);
    lblAnrede->setObjectName(Steuerelementname(QStringLiteral("lbl"), 1));
    // The buddy lets the Alt shortcut of "&Bezeichnung" move focus into the salutation field.
    lblAnrede->setBuddy(m_txt[1]);
    felder->addRow(lblId, m_txt[0]);
    felder->addRow(lblAnrede, m_txt[1]);

    auto *lblFunktion = new QLabel(QStringLiteral("&Funktion:"), this);
    m_cmbFunktion = new QComboBox(this);
    m_cmbFunktion->setObjectName(QStringLiteral("cmbFunktion"));
    m_cmbFunktion->setToolTip(QStringLiteral("Wählen Sie aus, was mit dem Datensatz geschehen soll"));
    m_cmbFunktion->setMinimumContentsLength(18);
    lblFunktion->setBuddy(m_cmbFunktion);
    m_cmdAusfuehren = new QPushButton(QStringLiteral("&Ausführen"), this);
    m_cmdAusfuehren->setObjectName(QStringLiteral("cmdAusfuehren"));
    m_cmdAusfuehren->setToolTip(QStringLiteral("Führt die gewählte Funktion aus"));

    auto *funktion = new QHBoxLayout;
    funktion->addWidget(lblFunktion);
    funktion->addWidget(m_cmbFunktion, 1);
    funktion->addWidget(m_cmdAusfuehren);

    auto *navigation = new QHBoxLayout;
    navigation->setSpacing(2);
    const auto knoepfe = NavigationErstellen(this);
    // The button index i is captured by value, so each button passes its own position to
    // NavigationsKlick. The callback given there refreshes the fields from the set.
    for (int i = 0; i < knoepfe.size(); ++i) {
        knoepfe[i]->setMinimumWidth(TwipsZuPixel(600));
        navigation->addWidget(knoepfe[i]);
        connect(knoepfe[i], &QPushButton::clicked, this,
                [this, i] { NavigationsKlick(this, i, m_datensaetze, [this] { datensatzZeigen(); }); });
    }
    navigation->addStretch(1);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(funktion);
    haupt->addLayout(navigation);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(5600));

    // activated fires only on a user choice, not when the list is refilled programmatically.
    connect(m_cmbFunktion, &QComboBox::activated, this, &frmAnredenDemo::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmAnredenDemo::ausfuehren);
}

void frmAnredenDemo::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    // The hourglass is switched on only around the query that opens the set.
    Dialoge().sanduhr(true);
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Anreden."), QStringLiteral("frmAnredenDemo.Form_Load"),
                  [this] {
                      AnredenDemoDaten::Oeffnen(m_datensaetze);
                      return true;
                  });
    Dialoge().sanduhr(false);
    // On an empty set there is no current row, and datensatzZeigen would throw through
    // Datensatzliste::wert, so the fields stay empty.
    if (m_datensaetze.hatAktuelle())
        datensatzZeigen();
    StatusTextSetzen(QStringLiteral("Anreden geladen..."));
}

// Closing the set first drops the rows held in memory. WA_DeleteOnClose then deletes the window,
// which also resets g_fenster.
void frmAnredenDemo::closeEvent(QCloseEvent *ereignis)
{
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

// Both reads throw DbFehler when the set has no current row, so callers first ensure one, as laden
// does with hatAktuelle.
void frmAnredenDemo::datensatzZeigen()
{
    m_txt[0]->setText(m_datensaetze.text(QStringLiteral("AnredeID")));
    m_txt[1]->setText(m_datensaetze.text(QStringLiteral("Anrede")));
}

void frmAnredenDemo::felderLeeren()
{
    for (QLineEdit *txt : m_txt)
        txt->clear();
}

// Choosing "Hinzufügen" empties the fields at once and focuses the salutation, so the user types
// the new entry before pressing Ausführen.
void frmAnredenDemo::funktionGewaehlt(int index)
{
    if (m_cmbFunktion->itemText(index) == Hinzufuegen) {
        felderLeeren();
        m_txt[1]->setFocus(Qt::OtherFocusReason);
    }
}

// The dispatch compares the chosen text; any other entry, such as the "please choose" line, does
// nothing.
void frmAnredenDemo::ausfuehren()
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

// Every write path reports through here with the same message and source name.
void frmAnredenDemo::speicherfehler(const std::exception &fehler)
{
    FehlerProtokollieren(fehler, QStringLiteral("Fehler beim Speichern der Anrede."),
                         QStringLiteral("frmAnredenDemo.cmdAusfuehren_Click"));
}

// After a save the record set is re-read, so other workstations' changes
// show too, and the saved row becomes the current one again.
void frmAnredenDemo::zumSatzZeigen(int id)
{
    // If the id is not found, the re-read set stays on its first row, and that row is shown. On an
    // empty set the display throws, which the callers' try blocks catch.
    m_datensaetze.neuLesen();
    m_datensaetze.finde(QStringLiteral("AnredeID"), id);
    datensatzZeigen();
}

void frmAnredenDemo::hinzufuegen()
{
    // A true answer from the required-field check stops before anything is written.
    if (PflichtfelderPruefen({m_txt[1]}))
        return;
    try {
        // The re-read runs inside the try, so a failing re-read is reported like a failed save and
        // no success message appears.
        const int id = AnredenDemoDaten::Hinzufuegen(m_txt[1]->text());
        m_txt[0]->setText(QString::number(id));
        zumSatzZeigen(id);
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    Hinweis(QStringLiteral("Daten erfolgreich gespeichert!"));
}

void frmAnredenDemo::bearbeiten()
{
    if (PflichtfelderPruefen({m_txt[1]}))
        return;
    try {
        // The key comes from the set's current row, not from the ID field. Without a current row
        // zahl throws, and the catch below reports it.
        const int id = int(m_datensaetze.zahl(QStringLiteral("AnredeID")));
        AnredenDemoDaten::Aendern(id, m_txt[1]->text());
        zumSatzZeigen(id);
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    Hinweis(QStringLiteral("Daten erfolgreich geändert!"));
}

void frmAnredenDemo::loeschen()
{
    if (!JaNeinFrage(QStringLiteral("Datensatz aus dem System wirklich entfernen?")))
        return;
    try {
        AnredenDemoDaten::Loeschen(int(m_datensaetze.zahl(QStringLiteral("AnredeID"))));
    } catch (const DbFehler &e) {
        if (e.nummer() == Fehlernummer::VerweisVorhanden)
            Fehlermeldung(QStringLiteral(
                "Der Datensatz kann nicht gelöscht werden, da diese Anredeform bereits verwendet wird!"));
        else
            speicherfehler(e);
        return;
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    Hinweis(QStringLiteral("Daten wurden aus dem System entfernt!"));
    // After the re-read the set stands on its first row, but the fields stay empty until the user
    // navigates.
    felderLeeren();
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Anreden."), QStringLiteral("frmAnredenDemo.Loeschen"),
                  [this] {
                      m_datensaetze.neuLesen();
                      return true;
                  });
}
