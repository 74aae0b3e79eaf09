/*
 * Reads the creditor accounts of one organisation through a stored query on a newly opened
 * database, and hands each row to the caller's callback as one tab-joined line of seven columns,
 * in the order the query returns them.
 */
#include "Glaeubigerkonten.h"

#include "Abfrage.h"
#include "Datenbank.h"

#include <QStringList>

namespace Glaeubigerkonten {

void KontenLesen(qint32 firmenId, const std::function<void(const QString &eintrag)> &ablage)
{
    // This list fixes the field order inside every tab-joined entry the callback receives.
    static const QStringList Spalten{QStringLiteral("BLZ"),    QStringLiteral("Bankname"),
                                     QStringLiteral("BIC"),    QStringLiteral("Konto"),
                                     QStringLiteral("Kontoinhaber"), QStringLiteral("IBAN"),
                                     QStringLiteral("SepaID")};
    Datenbank db = DatenbankOeffnen();
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryVerbandExternBanken"));
    a.binde(QStringLiteral("prmFirmenID"), firmenId);
    QStringList teile;
    while (a.naechste()) {
        teile.clear();
        for (const QString &spalte : Spalten)
            teile << a.text(spalte);
        ablage(teile.join(QLatin1Char('\t')));
    }
}

} // namespace Glaeubigerkonten
