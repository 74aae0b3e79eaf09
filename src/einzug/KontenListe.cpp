/*
 * Fills the creditor-account list with the columns it shows and the accounts of one organisation.
 * Columns, value column and shown column are set for every kind of organisation. Only
 * FirmenstammExtern gets entries, read under error logging.
 */
#include "KontenListe.h"

#include "Glaeubigerkonten.h"
#include "Logbuch.h"
#include "SchluesselListe.h"

#include <QSignalBlocker>
#include <QStringList>

void FindeFirmenstammBLZundKonto(quint8 Art, qint32 FirmenID, SchluesselListe *liste)
{
    // Blocks the list's signals until the function returns, so connected slots do not react to the
    // half-built list while it is cleared and refilled.
    const QSignalBlocker stumm(liste);
    liste->leeren();
    liste->spaltenSetzen({{QStringLiteral("BLZ"), 1250},
                          {QStringLiteral("Bank"), 2500},
                          {QStringLiteral("BIC"), 0},
                          {QStringLiteral("Konto"), 1900},
                          {QStringLiteral("Inhaber"), 0},
                          {QStringLiteral("IBAN"), 0},
                          {QStringLiteral("SEPA"), 0}});
    liste->wertSpalteSetzen(0);
    liste->anzeigeSpalteSetzen(1);
    // Returns after the columns are set, so other kinds get an empty list that still has its
    // layout.
    if (Art != Glaeubigerkonten::FirmenstammExtern)
        return;
    QStringList eintraege;
    Protokolliert(false, QStringLiteral("Fehler beim ermitteln der BLZ und Kontos"),
                  QStringLiteral("modFunktion.FindeFirmenstammBLZundKonto"), [&] {
                      Glaeubigerkonten::KontenLesen(FirmenID, [&](const QString &e) { eintraege << e; });
                      return true;
                  });
    // Entries are gathered locally and added in one call once reading stops. Those read before a
    // failure are still added.
    liste->eintraegeHinzufuegen(eintraege);
    liste->setCurrentIndex(-1);
}
