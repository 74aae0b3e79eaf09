#include "Nummernkreis.h"

#include "Abfrage.h"
#include "Transaktion.h"

#include <limits>

namespace {
constexpr int Ueberlauf = 6;
}

int NummernKreisHolen(const QString &Schluessel, int Schritt)
{
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db, Transaktion::Art::Schreibend);

    // Changing the row first locks it (the row on the server, the file on
    // the embedded engine) until the commit: a second workstation drawing
    // from the same range waits here and then reads the value this one left.
    // The change stamp moves too, so the number-range window never writes
    // back a value it showed before this draw.
    Abfrage weiter(db, QStringLiteral("UPDATE NummernKreise SET Wert = Wert + :prmSchritt, Satzversion = Satzversion + 1 "
                                      "WHERE Schluessel = :prmSchluessel"));
    weiter.binde(QStringLiteral("prmSchritt"), Schritt).binde(QStringLiteral("prmSchluessel"), Schluessel);
    if (weiter.ausfuehren() == 0)
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz,
                       QStringLiteral("Kein aktueller Datensatz: der Nummernkreis '%1' ist nicht vorhanden.")
                           .arg(Schluessel));
    Abfrage lesen(db, QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = :prmSchluessel"));
    lesen.binde(QStringLiteral("prmSchluessel"), Schluessel);
    if (!lesen.naechste())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz,
                       QStringLiteral("Kein aktueller Datensatz: der Nummernkreis '%1' ist nicht vorhanden.")
                           .arg(Schluessel));
    const qint64 neu = lesen.zahl(QStringLiteral("Wert"));
    if (neu > std::numeric_limits<int>::max() || neu < std::numeric_limits<int>::min())
        throw DbFehler(Ueberlauf, QStringLiteral("Überlauf: der Nummernkreis '%1' ist erschöpft.").arg(Schluessel));
    t.commit();
    return int(neu);
}
