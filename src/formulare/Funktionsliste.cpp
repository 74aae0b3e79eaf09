/*
 * Fills, resets and reads the function selector. Any entry starting with "Bitte wählen" counts as
 * choosing nothing, and the list comes back to that entry after each filling.
 */
#include "Funktionsliste.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Some windows spell the entry without the dots ("Bitte wählen").
bool istBitteWaehlen(const QString &eintrag) { return eintrag.startsWith(QStringLiteral("Bitte wählen")); }

} // namespace

void FunktionslisteFuellen(QComboBox *cmbFunktion, const QStringList &eintraege)
{
    // List-only, so the user cannot type an entry that is not in the list.
    cmbFunktion->setEditable(false);
    cmbFunktion->clear();
    cmbFunktion->addItems(eintraege);
    FunktionslisteZuruecksetzen(cmbFunktion);
}

void FunktionslisteZuruecksetzen(QComboBox *cmbFunktion)
{
    // The first matching entry wins. With none the box shows no entry at index -1, and
    // GewaehlteFunktion then returns its empty current text.
    for (int i = 0; i < cmbFunktion->count(); ++i) {
        if (istBitteWaehlen(cmbFunktion->itemText(i))) {
            cmbFunktion->setCurrentIndex(i);
            return;
        }
    }
    cmbFunktion->setCurrentIndex(-1);
}

QString GewaehlteFunktion(const QComboBox *cmbFunktion)
{
    const QString text = cmbFunktion->currentText();
    // A prefix test, so the spelling without the dots also reads as nothing chosen.
    return istBitteWaehlen(text) ? QString() : text;
}

QComboBox *Funktionsauswahl(QWidget *eltern)
{
    auto *box = new QComboBox(eltern);
    // The same object name that FunktionsleisteErstellen gives its list, so lookups by name find
    // either one.
    box->setObjectName(QStringLiteral("cmbFunktion"));
    box->setToolTip(QStringLiteral("Bitte wählen Sie eine Funktion aus"));
    return box;
}

QPushButton *Ausfuehrenknopf(QWidget *eltern)
{
    auto *knopf = new QPushButton(QStringLiteral("&Ausführen"), eltern);
    knopf->setObjectName(QStringLiteral("cmdAusfuehren"));
    return knopf;
}
