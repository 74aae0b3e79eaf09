/*
 * Fills the list with the fee levels that BeitraegeDaten reads. Its signals are blocked, so
 * emptying and refilling the list reports no change of choice to whoever listens.
 */
#include "BeitraegeAnzeigen.h"

#include "BeitraegeDaten.h"
#include "Logbuch.h"
#include "SchluesselListe.h"

#include <QSignalBlocker>

void BeitraegeAnzeigen(SchluesselListe *liste)
{
    // The blocker lasts until the function returns, so the final setCurrentIndex(-1) is silent
    // too.
    const QSignalBlocker stumm(liste);
    liste->leeren();
    liste->spaltenSetzen({{QStringLiteral("ID"), 0},
                          {QStringLiteral("Stufe"), 1200},
                          {QStringLiteral("Bezeichnung"), 0},
                          {QStringLiteral("Betrag"), 400}});
    liste->anzeigeSpalteSetzen(1);
    liste->wertSpalteSetzen(0);
    liste->eintraegeHinzufuegen(Protokolliert(QStringList(), QStringLiteral("Fehler beim ermitteln der BeitraegeAnzeigen."),
                                              QStringLiteral("BeitraegeAnzeigen"),
                                              [] { return BeitraegeDaten::ListenEintraege(); }));
    // Leaves no entry chosen after filling, so the box starts empty and not on the first level.
    liste->setCurrentIndex(-1);
}
