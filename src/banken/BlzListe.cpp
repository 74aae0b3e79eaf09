/*
 * Fills a bank-code list from table BLZ: the list is cleared and given its columns, then the rows
 * are read inside a logged call, collected as tab-separated texts and added in one batch while the
 * hourglass shows.
 */
#include "BlzListe.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "SchluesselListe.h"

#include <QStringList>

void BLZAnzeigen(SchluesselListe *liste)
{
    liste->leeren();
    liste->spaltenSetzen({{QStringLiteral("ID"), 1000},
                          {QStringLiteral("Bezeichnung"), 1700},
                          {QStringLiteral("BIC"), 1500},
                          {QStringLiteral("PLZ"), 800},
                          {QStringLiteral("Ort"), 1000}});
    liste->anzeigeSpalteSetzen(0);
    // Column 0, the bank code, is both what the box shows and the key it returns.
    liste->wertSpalteSetzen(0);

    Dialoge().sanduhr(true);
    QStringList eintraege;
    // `eintraege` lives outside the lambda, so rows gathered before a failure are still added
    // below.
    Protokolliert(false, QStringLiteral("Fehler beim BLZ Anzeigen"), QStringLiteral("modFunktion.BLZAnzeigen"), [&] {
        Datenbank db = DatenbankOeffnen();
        // Grouping by all five columns makes rows that agree in every column appear once.
        Abfrage a(db, QStringLiteral("SELECT BLZ, Name, BIC , PLZ, Ort FROM BLZ GROUP BY BLZ, Name, BIC, PLZ, Ort"));
        while (a.naechste()) {
            const QStringList spalten{a.text(QStringLiteral("BLZ")).trimmed() + QLatin1Char(' '),
                                      a.text(QStringLiteral("Name")), a.text(QStringLiteral("BIC")),
                                      a.text(QStringLiteral("PLZ")), a.text(QStringLiteral("Ort"))};
            eintraege.append(spalten.join(QLatin1Char('\t')));
        }
        return true;
    });
    // One model insert for the whole directory keeps filling fast.
    liste->eintraegeHinzufuegen(eintraege);
    Dialoge().sanduhr(false);
}
