/*
 * Hands out the next number of a named counter in NummernKreise. It reads the counter and writes
 * it back inside one write transaction, and commits only after the update succeeds.
 */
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

    Abfrage lesen(db, QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = :prmSchluessel"));
    lesen.binde(QStringLiteral("prmSchluessel"), Schluessel);
    if (!lesen.naechste())
        throw DbFehler(Fehlernummer::KeinAktuellerDatensatz,
                       QStringLiteral("Kein aktueller Datensatz: der Nummernkreis '%1' ist nicht vorhanden.")
                           .arg(Schluessel));
    // The sum is formed in 64 bits before narrowing. Wert 41 with Schritt 1 stores and returns 42,
    // while Wert 2147483647 with Schritt 1 throws before any write, and commit is never reached.
    const qint64 neu = lesen.zahl(QStringLiteral("Wert")) + Schritt;
    if (neu > std::numeric_limits<int>::max() || neu < std::numeric_limits<int>::min())
        throw DbFehler(Ueberlauf, QStringLiteral("Überlauf: der Nummernkreis '%1' ist erschöpft.").arg(Schluessel));

    Abfrage schreiben(db, QStringLiteral("UPDATE NummernKreise SET Wert = :prmWert WHERE Schluessel = :prmSchluessel"));
    schreiben.binde(QStringLiteral("prmWert"), neu).binde(QStringLiteral("prmSchluessel"), Schluessel);
    schreiben.ausfuehren();
    t.commit();
    return int(neu);
}
