/*
 * Makes the function bar's controls, wires them to the record set and lays them out in rows. The
 * list's activated handler and every record button's handler hold the Datensatzliste by reference,
 * so it has to outlive the window's controls. The shown flag these handlers set and clear is what
 * AngezeigterDatensatz checks and what SatzGeaendertGemeldet clears.
 */
#include "Funktionsleiste.h"

#include "Datensatzliste.h"
#include "DbFehler.h"
#include "Formular.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Navigation.h"
#include "Satzstempel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

Funktionsleiste FunktionsleisteErstellen(QWidget *fenster, QWidget *eltern, Datensatzliste &datensaetze,
                                         std::function<void()> zeigen, const Funktionsleistenangaben &angaben)
{
    Funktionsleiste l;
    // An empty caption leaves lblFunktion null, which funktionszeile then skips.
    if (!angaben.beschriftung.isEmpty())
        l.lblFunktion = new QLabel(angaben.beschriftung, eltern);
    l.cmbFunktion = new QComboBox(eltern);
    l.cmbFunktion->setObjectName(QStringLiteral("cmbFunktion"));
    l.cmbFunktion->setToolTip(angaben.tooltipFunktion);
    // The combo box keeps room for at least this many characters, 18 by default.
    l.cmbFunktion->setMinimumContentsLength(angaben.zeichen);
    if (l.lblFunktion)
        l.lblFunktion->setBuddy(l.cmbFunktion);
    l.cmdAusfuehren = new QPushButton(QStringLiteral("&Ausführen"), eltern);
    l.cmdAusfuehren->setObjectName(QStringLiteral("cmdAusfuehren"));
    l.cmdAusfuehren->setToolTip(angaben.tooltipAusfuehren);

    // Connected before the window's own handler of the list, so the emptied
    // fields never pass for the row the record set still stands on.
    QComboBox *cmb = l.cmbFunktion;
    // The window is the context object, so this connection ends when the window is deleted.
    // Entries are compared by their exact text.
    QObject::connect(cmb, &QComboBox::activated, fenster, [cmb, &datensaetze](int index) {
        const QString eintrag = cmb->itemText(index);
        if (eintrag == QStringLiteral("Hinzufügen") || eintrag == QStringLiteral("Erstellen"))
            datensaetze.angezeigtSetzen(false);
    });

    l.cmdNav = NavigationErstellen(eltern);
    // The loop index i is passed to NavigationsKlick to tell the buttons apart. The minimum width
    // is 600 twips by default, which is 40 pixels.
    for (int i = 0; i < l.cmdNav.size(); ++i) {
        l.cmdNav[i]->setMinimumWidth(TwipsZuPixel(angaben.knopfbreiteTwips));
        // zeigen is copied into each handler. The row counts as shown only after zeigen has run,
        // and a null zeigen is simply skipped.
        QObject::connect(l.cmdNav[i], &QPushButton::clicked, fenster, [fenster, i, &datensaetze, zeigen] {
            NavigationsKlick(fenster, i, datensaetze, [&] {
                if (zeigen)
                    zeigen();
                datensaetze.angezeigtSetzen(true);
            });
        });
    }
    return l;
}

bool AngezeigterDatensatz(const Datensatzliste &datensaetze)
{
    if (datensaetze.angezeigt())
        return true;
    Hinweis(MeldungKeinDatensatzAngezeigt);
    return false;
}

bool SatzGeaendertGemeldet(const std::exception &fehler, Datensatzliste &datensaetze, const QString &schluesselspalte)
{
    const auto *db = dynamic_cast<const DbFehler *>(&fehler);
    // Any other exception answers no and leaves the set untouched.
    if (!db || db->nummer() != Fehlernummer::SatzGeaendert)
        return false;
    Protokolliert(false, QStringLiteral("Fehler beim erneuten Lesen der Datensätze."),
                  QStringLiteral("SatzGeaendertGemeldet"), [&] {
                      // The key is read before neuLesen so the same row can be found again
                      // afterwards.
                      const QVariant schluessel = datensaetze.wert(schluesselspalte);
                      datensaetze.neuLesen();
                      datensaetze.finde(schluesselspalte, schluessel);
                      return true;
                  });
    // After the re-read the row counts as not shown, so "Bearbeiten" refuses until a record button
    // shows it again.
    datensaetze.angezeigtSetzen(false);
    Fehlermeldung(MeldungSatzGeaendert);
    return true;
}

QHBoxLayout *Funktionsleiste::funktionszeile(QWidget *rahmen) const
{
    // With rahmen the layout is installed on that widget; without it, the caller must add the row
    // to another layout.
    auto *zeile = new QHBoxLayout(rahmen);
    if (lblFunktion)
        zeile->addWidget(lblFunktion);
    zeile->addWidget(cmbFunktion, 1);
    zeile->addWidget(cmdAusfuehren);
    return zeile;
}

void Funktionsleiste::navigationAnfuegen(QBoxLayout *zeile) const
{
    for (QPushButton *k : cmdNav)
        zeile->addWidget(k);
}

QHBoxLayout *Funktionsleiste::navigationszeile() const
{
    auto *zeile = new QHBoxLayout;
    // Buttons 2 pixels apart; the trailing stretch pushes them to the left.
    zeile->setSpacing(2);
    navigationAnfuegen(zeile);
    zeile->addStretch(1);
    return zeile;
}

QHBoxLayout *Funktionsleiste::ganzeZeile(QWidget *rahmen) const
{
    QHBoxLayout *zeile = funktionszeile(rahmen);
    // 300 twips make a gap of 20 pixels between the run button and the first record button.
    zeile->addSpacing(TwipsZuPixel(300));
    navigationAnfuegen(zeile);
    return zeile;
}
