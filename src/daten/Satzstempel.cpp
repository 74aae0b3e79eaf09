#include "Satzstempel.h"

#include "Abfrage.h"
#include "DbFehler.h"
#include "ModStart.h"

#include <QDateTime>

Abfrage &StempelBinden(Abfrage &a)
{
    return a.binde(QStringLiteral("prmJetzt"), QDateTime::currentDateTime())
        .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender);
}

void AktuellenSatzAusfuehren(Abfrage &a)
{
    if (a.ausfuehren() == 0)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
}
