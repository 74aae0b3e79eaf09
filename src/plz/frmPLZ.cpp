#include "frmPLZ.h"

#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Funktionsleiste.h"
#include "Funktionsliste.h"
#include "ListenFueller.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "PLZDaten.h"
#include "Pflichtfelder.h"
#include "Satzstempel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPointer<frmPLZ> g_fenster;

const QString BitteWaehlenPLZ = QStringLiteral("Bitte wählen");
const QString Hinzufuegen = QStringLiteral("Hinzufügen");

// The text box of the postal-code list. Qt's combo box treats leaving its
// box with a code of the list as choosing that entry; this window looks a
// code up only when it is chosen from the list or confirmed with Enter, so
// it needs to know whether the box is just being left.
class PLZEingabe : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    bool wirdVerlassen() const { return m_verlassen; }

protected:
    void focusOutEvent(QFocusEvent *ereignis) override
    {
        m_verlassen = true;
        QLineEdit::focusOutEvent(ereignis);
        m_verlassen = false;
    }

private:
    bool m_verlassen = false;
};

} // namespace

frmPLZ *frmPLZ::Aufruf(QMdiArea *hauptbereich, const QString &Modus)
{
    if (!g_fenster) {
        g_fenster = new frmPLZ;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    g_fenster->modusSetzen(Modus);
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmPLZ *frmPLZ::offenesFenster() { return g_fenster; }

frmPLZ::frmPLZ(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmPLZ"));
    setWindowTitle(QStringLiteral("Postleitzahlen & Vorwahlen"));

    auto *rahmen = new QGroupBox(QStringLiteral("Postleitzahlen Deutschlands"), this);
    rahmen->setObjectName(QStringLiteral("fraPLZ"));
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    m_cmdPLZ = new QComboBox(rahmen);
    m_cmdPLZ->setObjectName(QStringLiteral("cmdPLZ"));
    auto *eingabe = new PLZEingabe(m_cmdPLZ);
    m_cmdPLZ->setLineEdit(eingabe);
    m_cmdPLZ->setInsertPolicy(QComboBox::NoInsert);
    m_cmdPLZ->setMaxVisibleItems(20);
    m_cmdPLZ->setMinimumContentsLength(8);
    m_cmdPLZ->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cmdPLZ->setToolTip(QStringLiteral("Postleitzahl"));

    m_txtOrt = new QLineEdit(rahmen);
    m_txtOrt->setObjectName(Steuerelementname(QStringLiteral("txtPLZ"), 1));
    m_txtOrt->setToolTip(QStringLiteral("Ort ..."));

    m_txtVorwahl = new QLineEdit(rahmen);
    m_txtVorwahl->setObjectName(Steuerelementname(QStringLiteral("txtPLZ"), 2));
    m_txtVorwahl->setToolTip(QStringLiteral("Vorwahl ..."));

    // The code is short; its box need not run across the frame.
    auto *plzZeile = new QHBoxLayout;
    plzZeile->addWidget(m_cmdPLZ);
    plzZeile->addStretch(1);

    const QString beschriftung[] = {QStringLiteral("&PLZ:"), QStringLiteral("&Ort:"), QStringLiteral("&Vorwahl:")};
    QWidget *feld[] = {m_cmdPLZ, m_txtOrt, m_txtVorwahl};
    for (int i = 0; i < 3; ++i) {
        auto *lbl = new QLabel(beschriftung[i], rahmen);
        lbl->setObjectName(Steuerelementname(QStringLiteral("lblPLZ"), i));
        lbl->setBuddy(feld[i]);
        if (i == 0)
            felder->addRow(lbl, plzZeile);
        else
            felder->addRow(lbl, feld[i]);
    }
    m_txtVorwahl->setMaximumWidth(TwipsZuPixel(2400));

    const Funktionsleiste leiste =
        FunktionsleisteErstellen(this, this, m_datensaetze, [this] { datensatzZeigen(); },
                                 {.tooltipAusfuehren = QStringLiteral("Speichert die Postleitzahl"), .zeichen = 14});
    m_cmbFunktion = leiste.cmbFunktion;
    m_cmdAusfuehren = leiste.cmdAusfuehren;

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(rahmen);
    haupt->addLayout(leiste.funktionszeile());
    haupt->addLayout(leiste.navigationszeile());
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(5600));

    QWidget *reihenfolge[] = {m_cmdPLZ, m_txtOrt, m_txtVorwahl, m_cmbFunktion, m_cmdAusfuehren};
    for (int i = 1; i < 5; ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);
    setTabOrder(m_cmdAusfuehren, leiste.cmdNav.first());
    for (int i = 1; i < leiste.cmdNav.size(); ++i)
        setTabOrder(leiste.cmdNav[i - 1], leiste.cmdNav[i]);

    // A code chosen from the list, or typed and confirmed with Enter, is
    // looked up. Leaving the box looks up nothing: a new code typed over
    // the shown one is what renames the row.
    connect(m_cmdPLZ, &QComboBox::activated, this, [this, eingabe](int i) {
        if (!eingabe->wirdVerlassen())
            plzGewaehlt(m_cmdPLZ->itemText(i));
    });
    connect(m_cmdPLZ->lineEdit(), &QLineEdit::returnPressed, this, [this] { plzGewaehlt(m_cmdPLZ->currentText()); });
    connect(m_cmdAusfuehren, &QPushButton::clicked, this, &frmPLZ::ausfuehren);
}

void frmPLZ::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    PLZAnzeigen(m_cmdPLZ);
    StatusTextSetzen(QStringLiteral("Postleitzahlen geladen..."));
}

void frmPLZ::modusSetzen(const QString &modus)
{
    m_modus = modus;
    // "Erstellen" only adds; "Bearbeiten" changes the row on screen or, with
    // "Hinzufügen" chosen, adds what the form holds as a new row.
    FunktionslisteFuellen(m_cmbFunktion, m_modus == Erstellen
                                             ? QStringList{BitteWaehlenPLZ, Hinzufuegen}
                                             : QStringList{BitteWaehlenPLZ, Bearbeiten, Hinzufuegen});
    NavigationZeigen(this, true);

    Sanduhr sanduhr;
    Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Postleitzahlen."), QStringLiteral("frmPLZ.Aufruf"),
                  [this] {
                      PLZDaten::Oeffnen(m_datensaetze);
                      return true;
                  });
    if (m_modus == Erstellen || !m_datensaetze.hatAktuelle())
        felderLeeren();
    else
        datensatzZeigen();
}

void frmPLZ::closeEvent(QCloseEvent *ereignis)
{
    m_datensaetze.schliessen();
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmPLZ::datensatzZeigen()
{
    if (!m_datensaetze.hatAktuelle())
        return;
    m_cmdPLZ->setEditText(m_datensaetze.text(QStringLiteral("plz")));
    m_txtOrt->setText(m_datensaetze.text(QStringLiteral("Ort")));
    m_txtVorwahl->setText(m_datensaetze.text(QStringLiteral("vorwahl")));
    m_datensaetze.angezeigtSetzen(true);
}

void frmPLZ::felderLeeren()
{
    m_cmdPLZ->setCurrentIndex(-1);
    m_cmdPLZ->setEditText(QString());
    m_txtOrt->clear();
    m_txtVorwahl->clear();
    m_datensaetze.angezeigtSetzen(false);
}

void frmPLZ::plzGewaehlt(const QString &plz)
{
    if (m_modus != Bearbeiten || plz.isEmpty() || !m_datensaetze.offen())
        return;
    // The code is text: "01067" finds its row, "1067" finds nothing.
    if (m_datensaetze.finde(QStringLiteral("plz"), plz)) {
        datensatzZeigen();
        return;
    }
    // Nothing found: the town and dialling code of the row shown before do
    // not belong to the typed code, so they go, and that row counts as no
    // longer shown ("Bearbeiten" refuses; "Hinzufügen" adds the code).
    m_txtOrt->clear();
    m_txtVorwahl->clear();
    m_datensaetze.angezeigtSetzen(false);
    StatusTextSetzen(QStringLiteral("Postleitzahl %1 nicht gefunden").arg(plz));
}

// Keeps the list of codes in step with the table after a save, so a renamed
// code leaves it and a new one appears.
void frmPLZ::plzListeFuellen()
{
    const QString text = m_cmdPLZ->currentText();
    const QSignalBlocker stumm(m_cmdPLZ);
    m_cmdPLZ->clear();
    PLZAnzeigen(m_cmdPLZ);
    m_cmdPLZ->setCurrentIndex(-1);
    m_cmdPLZ->setEditText(text);
}

void frmPLZ::ausfuehren()
{
    if (PflichtfelderPruefen({m_cmdPLZ, m_txtOrt}))
        return;
    const bool neu = m_modus == Erstellen || GewaehlteFunktion(m_cmbFunktion) == Hinzufuegen;
    if (!neu && !m_datensaetze.hatAktuelle()) {
        Fehlermeldung(QStringLiteral("Es ist keine Postleitzahl zum Ändern ausgewählt."));
        return;
    }
    if (!neu && !AngezeigterDatensatz(m_datensaetze))
        return;
    const PLZDaten::Felder felder{m_cmdPLZ->currentText(), m_txtOrt->text(), m_txtVorwahl->text()};
    qint64 id = 0;
    // On failure the form keeps what was typed, so nothing is lost and the
    // user can correct it and try again.
    try {
        Sanduhr sanduhr;
        if (neu) {
            id = PLZDaten::Hinzufuegen(felder);
        } else {
            id = m_datensaetze.zahl(QStringLiteral("PLZID"));
            PLZDaten::Aendern(id, felder, m_datensaetze.wert(SpalteSatzversion));
        }
    } catch (const DbFehler &e) {
        switch (e.nummer()) {
        case Fehlernummer::DoppelterSchluessel:
            Fehlermeldung(QStringLiteral("Die Postleitzahl %1 ist mit dem Ort %2 bereits vorhanden.")
                              .arg(felder.plz, felder.ort));
            return;
        case Fehlernummer::VerweisVorhanden:
            Fehlermeldung(QStringLiteral("Die Postleitzahl %1 kann nicht geändert werden, da sie im "
                                         "Personalstamm verwendet wird!")
                              .arg(m_datensaetze.text(QStringLiteral("plz"))));
            return;
        case Fehlernummer::KeinAktuellerDatensatz:
            Fehlermeldung(QStringLiteral("Die Postleitzahl ist nicht mehr vorhanden. Sie wurde inzwischen an "
                                         "einem anderen Arbeitsplatz gelöscht."));
            return;
        case Fehlernummer::SatzGeaendert:
            SatzGeaendertGemeldet(e, m_datensaetze, QStringLiteral("PLZID"));
            return;
        default:
            speicherfehler(e);
            return;
        }
    } catch (const std::exception &e) {
        speicherfehler(e);
        return;
    }

    {
        Sanduhr sanduhr;
        plzListeFuellen();
        Protokolliert(false, QStringLiteral("Fehler beim Öffnen der Postleitzahlen."),
                      QStringLiteral("frmPLZ.cmdAusfuehren_Click"), [this, id] {
                          m_datensaetze.neuLesen();
                          m_datensaetze.finde(QStringLiteral("PLZID"), id);
                          return true;
                      });
        datensatzZeigen();
    }
    Hinweis(neu ? QStringLiteral("Postleitzahl erfolgreich hinzugefügt")
                : QStringLiteral("Postleitzahl erfolgreich geändert"));
}

void frmPLZ::speicherfehler(const std::exception &fehler)
{
    const bool protokolliert = FehlerProtokollieren(fehler, QStringLiteral("Fehler beim Speichern der Postleitzahl."),
                                                    QStringLiteral("frmPLZ.cmdAusfuehren_Click"));
    Fehlermeldung(Zeilen({QStringLiteral("Die Postleitzahl konnte nicht gespeichert werden."),
                          protokolliert ? QStringLiteral("Der Fehler wurde im Logbuch vermerkt.")
                                        : QStringLiteral("Fehlerbeschreibung: %1").arg(QString::fromUtf8(fehler.what()))}));
}
