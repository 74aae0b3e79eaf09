#include "frmCodeliste.h"

#include "CodelistenDaten.h"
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
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace {

std::array<QPointer<frmCodeliste>, 8> g_fenster;

QPointer<frmCodeliste> &fensterVon(Codelistenart art) { return g_fenster.at(std::size_t(art)); }

// A multi-line box has no length limit of its own: cut what goes beyond.
void laengeBegrenzen(QPlainTextEdit *box, int maxLaenge)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLaenge] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLaenge)
            return;
        const int cursor = qMin(box->textCursor().position(), maxLaenge);
        box->setPlainText(text.left(maxLaenge));
        QTextCursor c = box->textCursor();
        c.setPosition(cursor);
        box->setTextCursor(c);
    });
}

} // namespace

frmCodeliste *frmCodeliste::Aufruf(Codelistenart art, QMdiArea *hauptbereich)
{
    QPointer<frmCodeliste> &fenster = fensterVon(art);
    if (!fenster) {
        fenster = new frmCodeliste(CodelisteVon(art));
        InHauptbereichEinfuegen(fenster, hauptbereich);
        fenster->laden(hauptbereich);
    }
    NavigationZeigen(fenster, true);
    FunktionslisteFuellen(fenster->m_cmbFunktion, fenster->m_liste.funktionen);
    FensterNachVorn(fenster, hauptbereich);
    return fenster;
}

frmCodeliste *frmCodeliste::offenesFenster(Codelistenart art) { return fensterVon(art); }

frmCodeliste::frmCodeliste(const Codeliste &liste) : m_liste(liste)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(liste.fenstername);
    setWindowTitle(liste.titel);

    auto *rahmen = new QGroupBox(liste.rahmen, this);
    auto *raster = new QGridLayout(rahmen);
    raster->setColumnStretch(1, 1);
    for (int i = 0; i < liste.felder.size(); ++i) {
        const Codelistenfeld &feld = liste.felder.at(i);
        QWidget *box = feldErstellen(i, rahmen);
        auto *lbl = new QLabel(feld.beschriftung, rahmen);
        lbl->setObjectName(Steuerelementname(QStringLiteral("lbl"), i));
        lbl->setBuddy(box);
        const Qt::Alignment hoehe = feld.mehrzeilig ? Qt::AlignTop : Qt::AlignVCenter;
        raster->addWidget(lbl, i, 0, Qt::AlignRight | hoehe);
        raster->addWidget(box, i, 1, i == 0 && liste.schluesselIstZahl() ? Qt::AlignLeft : Qt::Alignment());
        m_txt << box;
    }

    const Funktionsleiste leiste = FunktionsleisteErstellen(
        this, this, m_datensaetze, [this] { datensatzZeigen(); },
        {.tooltipFunktion = QStringLiteral("Wählen Sie aus, was mit dem Datensatz geschehen soll."),
         .tooltipAusfuehren = QStringLiteral("Führt die gewählte Funktion aus.")});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(leiste.funktionszeile());
    haupt->addLayout(leiste.navigationszeile());
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(6600));

    connect(m_cmbFunktion, &QComboBox::activated, this, &frmCodeliste::funktionGewaehlt);
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmCodeliste::ausfuehren);
}

QWidget *frmCodeliste::feldErstellen(int index, QWidget *eltern)
{
    const Codelistenfeld &feld = m_liste.felder.at(index);
    QWidget *box;
    if (feld.mehrzeilig) {
        auto *text = new QPlainTextEdit(eltern);
        text->setTabChangesFocus(true);
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 4 + 12);
        if (feld.maxLaenge > 0)
            laengeBegrenzen(text, feld.maxLaenge);
        box = text;
    } else {
        auto *zeile = new QLineEdit(eltern);
        if (feld.maxLaenge > 0)
            zeile->setMaxLength(feld.maxLaenge);
        zeile->setReadOnly(feld.nurLesen);
        box = zeile;
        if (index == 0) {
            zeile->setAlignment(Qt::AlignCenter);
            if (m_liste.schluesselIstZahl())
                zeile->setFixedWidth(TwipsZuPixel(1200));
        }
    }
    if (feld.nurLesen)
        box->setFocusPolicy(Qt::NoFocus);
    if (feld.nurZahlen)
        box->installEventFilter(this);
    box->setObjectName(Steuerelementname(m_liste.feldname, index));
    box->setToolTip(feld.tooltip);
    return box;
}

void frmCodeliste::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    // Boxes that only show a value look like it: button-face background.
    QList<QWidget *> nurLesen;
    for (int i = 0; i < m_txt.size(); ++i)
        if (m_liste.felder.at(i).nurLesen)
            nurLesen << m_txt.at(i);
    SteuerelementeSperren(this, false, nurLesen);
    Dialoge().sanduhr(true);
    const bool offen = Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Tabelle %1.").arg(m_liste.tabelle),
                                     m_liste.fenstername + QStringLiteral(".Form_Load"), [this] {
                                         CodelistenDaten::Oeffnen(m_datensaetze, m_liste);
                                         return true;
                                     });
    Dialoge().sanduhr(false);
    if (offen)
        datensatzZeigen();
    StatusTextSetzen(m_liste.titel + QStringLiteral(" geladen..."));
}

void frmCodeliste::closeEvent(QCloseEvent *ereignis)
{
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

QString frmCodeliste::feldtext(int index) const { return SteuerelementText(m_txt.at(index)); }

QStringList frmCodeliste::texte() const
{
    QStringList t;
    for (int i = 1; i < m_txt.size(); ++i)
        t << feldtext(i);
    return t;
}

QList<QWidget *> frmCodeliste::felder(const QList<int> &indizes) const
{
    QList<QWidget *> w;
    for (int i : indizes)
        w << m_txt.at(i);
    return w;
}

void frmCodeliste::felderLeeren(bool mitSchluessel)
{
    for (int i = mitSchluessel ? 0 : 1; i < m_txt.size(); ++i) {
        if (auto *zeile = qobject_cast<QLineEdit *>(m_txt.at(i)))
            zeile->clear();
        else if (auto *text = qobject_cast<QPlainTextEdit *>(m_txt.at(i)))
            text->clear();
    }
    if (mitSchluessel)
        m_datensaetze.angezeigtSetzen(false);
}

// Without a current row the form keeps what it shows; the industries
// editor says that its table needs rows.
void frmCodeliste::datensatzZeigen()
{
    if (!m_datensaetze.hatAktuelle()) {
        if (!m_liste.meldungOhneDatensatz.isEmpty())
            Fehlermeldung(m_liste.meldungOhneDatensatz);
        return;
    }
    for (int i = 0; i < m_txt.size(); ++i) {
        const QString text = m_datensaetze.text(m_liste.felder.at(i).spalte);
        if (auto *zeile = qobject_cast<QLineEdit *>(m_txt.at(i)))
            zeile->setText(text);
        else if (auto *mehr = qobject_cast<QPlainTextEdit *>(m_txt.at(i)))
            mehr->setPlainText(text);
    }
    m_datensaetze.angezeigtSetzen(true);
}

// After a save or a delete the record set is re-read, so other
// workstations' changes show too; `stellen` then chooses the current row.
void frmCodeliste::neuLesen(const std::function<void()> &stellen)
{
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Tabelle %1.").arg(m_liste.tabelle),
                  m_liste.fenstername + QStringLiteral(".Neu_Lesen"), [&] {
                      m_datensaetze.neuLesen();
                      stellen();
                      return true;
                  });
}

// After a save the saved row becomes the current one again.
void frmCodeliste::zumSatz(const QVariant &schluessel)
{
    neuLesen([&] { m_datensaetze.finde(m_liste.schluessel().spalte, schluessel); });
}

bool frmCodeliste::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() == QEvent::FocusOut) {
        switch (static_cast<QFocusEvent *>(ereignis)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::MouseFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            zahlPruefenBeimVerlassen(static_cast<QWidget *>(objekt));
            break;
        default:   // another window or a drop-down took the focus: the box is not left
            break;
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// A number box left with anything but a whole number is emptied at once, so
// whatever the click that moved the focus starts does not see the bad text;
// the message and the way back into the box follow once that click is done,
// as a dialog opened inside the focus change would swallow the click.
void frmCodeliste::zahlPruefenBeimVerlassen(QWidget *feld)
{
    auto *zeile = qobject_cast<QLineEdit *>(feld);
    if (!zeile || IstGanzeZahl(zeile->text()) || m_zahlMeldungOffen)
        return;
    zeile->clear();
    m_zahlMeldungOffen = true;
    QTimer::singleShot(0, this, [this, zeile] {
        m_zahlMeldungOffen = false;
        Fehlermeldung(MeldungNurZahlen);
        zeile->setFocus(Qt::OtherFocusReason);
    });
}

// Before a save: every number box must hold a whole number.
bool frmCodeliste::zahlenPruefen()
{
    for (int i = 0; i < m_txt.size(); ++i) {
        if (!m_liste.felder.at(i).nurZahlen || IstGanzeZahl(feldtext(i)))
            continue;
        if (!m_zahlMeldungOffen) {   // otherwise the message of leaving the box is on its way
            Fehlermeldung(MeldungNurZahlen);
            if (auto *zeile = qobject_cast<QLineEdit *>(m_txt.at(i)))
                zeile->clear();
            m_txt.at(i)->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}

bool frmCodeliste::ohneAktuellenDatensatz()
{
    if (m_datensaetze.hatAktuelle())
        return false;
    if (!m_liste.meldungOhneDatensatz.isEmpty())
        Fehlermeldung(m_liste.meldungOhneDatensatz);
    else
        speicherfehler(DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz.")));
    return true;
}

void frmCodeliste::funktionGewaehlt(int index)
{
    if (m_cmbFunktion->itemText(index) == FunktionHinzufuegen) {
        felderLeeren(true);
        m_txt.at(1)->setFocus(Qt::OtherFocusReason);
    }
}

void frmCodeliste::ausfuehren()
{
    const QString funktion = GewaehlteFunktion(m_cmbFunktion);
    if (!m_liste.funktionen.contains(funktion))
        return;
    if (funktion == FunktionHinzufuegen)
        hinzufuegen();
    else if (funktion == FunktionBearbeiten)
        bearbeiten();
    else if (funktion == FunktionLoeschen)
        loeschen();
    else if (funktion == FunktionPflichtfelder)
        PflichtfelderZeigen(felder(m_liste.pflichtBearbeiten));
}

void frmCodeliste::speicherfehler(const std::exception &fehler)
{
    FehlerProtokollieren(fehler, QStringLiteral("Fehler beim Speichern in der Tabelle %1.").arg(m_liste.tabelle),
                         m_liste.fenstername + QStringLiteral(".cmdAusfuehren_Click"));
}

void frmCodeliste::hinzufuegen()
{
    if (PflichtfelderPruefen(felder(m_liste.pflichtHinzufuegen)))
        return;
    int id = 0;
    try {
        if (m_liste.eindeutigerText && CodelistenDaten::TextVorhanden(m_liste, feldtext(1))) {
            Hinweis(m_liste.meldungDoppeltAngelegt);
            return;
        }
        id = CodelistenDaten::Hinzufuegen(m_liste, texte());
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }
    zumSatz(id);
    // The new row is the current one; the form shows it or is ready for the
    // next entry.
    if (m_liste.nachHinzufuegenLeeren) {
        felderLeeren(false);
        // The row just typed in still counts as the one on screen.
        m_datensaetze.angezeigtSetzen(true);
    } else
        datensatzZeigen();
    Hinweis(m_liste.meldungAngelegt);
}

void frmCodeliste::bearbeiten()
{
    if (ohneAktuellenDatensatz() || !AngezeigterDatensatz(m_datensaetze))
        return;
    if (PflichtfelderPruefen(felder(m_liste.pflichtBearbeiten)) || !zahlenPruefen())
        return;
    const QVariant schluessel = m_datensaetze.wert(m_liste.schluessel().spalte);
    try {
        // The row being edited may keep its own name, also in another letter case.
        if (m_liste.eindeutigerText && CodelistenDaten::TextVorhanden(m_liste, feldtext(1), schluessel)) {
            Hinweis(m_liste.meldungDoppeltGeaendert);
            return;
        }
        CodelistenDaten::Aendern(m_liste, schluessel, texte(), m_datensaetze.wert(SpalteSatzversion));
    } catch (const std::exception &e) {
        if (!SatzGeaendertGemeldet(e, m_datensaetze, m_liste.schluessel().spalte))
            speicherfehler(e);
        return;
    }
    zumSatz(schluessel);
    datensatzZeigen();
    Hinweis(MeldungGeaendert);
}

void frmCodeliste::loeschen()
{
    // Only the row on screen: after "Hinzufügen" emptied the form the record
    // set still stands on a row the user no longer sees.
    if (!AngezeigterDatensatz(m_datensaetze))
        return;
    if (!m_liste.loeschfrage.isEmpty() && !JaNeinFrage(m_liste.loeschfrage))
        return;
    if (!LoeschenVersuchen([&] { CodelistenDaten::Loeschen(m_liste, m_datensaetze.wert(m_liste.schluessel().spalte)); },
                           m_liste.meldungVerwendet, [this](const std::exception &e) { speicherfehler(e); }))
        return;
    Hinweis(m_liste.meldungGeloescht);
    if (m_liste.nachLoeschenLeeren)
        felderLeeren(true);
    // The deleted row is gone and no other takes its place: until the user
    // moves, there is no current row, so nothing is edited or deleted that
    // the form does not show.
    neuLesen([this] {
        m_datensaetze.zumErsten();
        m_datensaetze.zumVorigen();
    });
}
