/*
 * Loads the payment rows of one run into a Datensatzliste and writes a corrected row back, for the
 * single-record windows. Speichern builds one UPDATE whose middle part depends on the payment kind
 * and passes it, with the row's key and change stamp, to GezeigtenSatzAendern. The other functions
 * keep no state: they parse, format and limit amounts, decide which return and dunning controls
 * are usable, and map dunning levels to list positions.
 */
#include "Einzelsatz.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Satzstempel.h"

namespace Einzelsatz {

void Oeffnen(Datensatzliste &zeilen, qint64 lauf, qint64 mitgliederID)
{
    // A member number of 0 means every row of the run, so the member filter and its parameter are
    // only added for a nonzero number.
    if (mitgliederID == 0) {
        zeilen.oeffnen(QStringLiteral("SELECT * FROM tblDaten WHERE DTAIndex = :prmDTAIndex ORDER BY DatenID"),
                       {{QStringLiteral("prmDTAIndex"), lauf}});
    } else {
        zeilen.oeffnen(QStringLiteral("SELECT * FROM tblDaten WHERE DTAIndex = :prmDTAIndex "
                                      "AND MitgliederID = :prmMitgliederID ORDER BY DatenID"),
                       {{QStringLiteral("prmDTAIndex"), lauf}, {QStringLiteral("prmMitgliederID"), mitgliederID}});
    }
}

void Speichern(Zahlungsart art, qint64 datenID, const Aenderung &aenderung, const QVariant &satzversion)
{
    QString eigene;
    // Only the columns of the run's own kind go into the SET list, so a save never touches the
    // other kind's columns.
    if (art == Zahlungsart::Dtaus)
        eigene = QStringLiteral("Erw1 = :prmErw1, Erw2 = :prmErw2, Erw3 = :prmErw3, "
                                "Erw4 = :prmErw4, Erw5 = :prmErw5, Erw6 = :prmErw6");
    else
        eigene = QStringLiteral("SepaZweck = :prmSepaZweck, BIC = :prmBIC, IBAN = :prmIBAN");

    Datenbank db = DatenbankOeffnen();
    // The version test in WHERE and the increment in SET make this an optimistic write. If the row
    // was saved elsewhere since it was read, the WHERE matches nothing, and a stamp read before
    // this save goes stale afterwards.
    Abfrage a(db, QStringLiteral("UPDATE tblDaten SET BLZ = :prmBLZ, Konto = :prmKonto, Bank = :prmBank, "
                                 "Verw1 = :prmVerw1, Verw2 = :prmVerw2, %1, "
                                 "RueckbuchungJN = :prmRueckbuchungJN, MahnungJN = :prmMahnungJN, "
                                 "RueckbuchungsBetrag = :prmRueckbuchungsBetrag, ZusatzBetrag = :prmZusatzBetrag, "
                                 "Stufe = :prmStufe, Satzversion = Satzversion + 1 "
                                 "WHERE DatenID = :prmDatenID AND Satzversion = :prmSatzversion")
                      .arg(eigene));
    a.binde(QStringLiteral("prmBLZ"), aenderung.blz)
        .binde(QStringLiteral("prmKonto"), aenderung.konto)
        .binde(QStringLiteral("prmBank"), aenderung.bank)
        .binde(QStringLiteral("prmVerw1"), aenderung.verw1)
        .binde(QStringLiteral("prmVerw2"), aenderung.verw2)
        .binde(QStringLiteral("prmRueckbuchungJN"), aenderung.rueckbuchung)
        .binde(QStringLiteral("prmMahnungJN"), aenderung.mahnung)
        .binde(QStringLiteral("prmRueckbuchungsBetrag"), QVariant::fromValue(aenderung.rueckbuchungsBetrag))
        .binde(QStringLiteral("prmZusatzBetrag"), QVariant::fromValue(aenderung.zusatzBetrag))
        .binde(QStringLiteral("prmStufe"), aenderung.stufe.isEmpty() ? KeineStufe : aenderung.stufe)
        .binde(QStringLiteral("prmDatenID"), datenID);
    if (art == Zahlungsart::Dtaus) {
        // value() gives an empty string past the list's end, so an erw list with fewer than six
        // entries still binds all six parameters.
        for (int i = 0; i < 6; ++i)
            a.binde(QStringLiteral("prmErw%1").arg(i + 1), aenderung.erw.value(i));
    } else {
        a.binde(QStringLiteral("prmSepaZweck"), aenderung.sepaZweck)
            .binde(QStringLiteral("prmBIC"), aenderung.bic)
            .binde(QStringLiteral("prmIBAN"), aenderung.iban);
    }
    GezeigtenSatzAendern(db, a, {QStringLiteral("tblDaten"), {{QStringLiteral("DatenID"), datenID}}, satzversion});
}

Betrag BetragAusWert(const QVariant &wert)
{
    // NULL in an amount column counts as 0.
    if (wert.isNull())
        return {};
    if (wert.metaType() == QMetaType::fromType<Betrag>())
        return wert.value<Betrag>();
    // Read from the table an amount is the stored count of ten-thousandths.
    return Betrag::ausRoh(wert.toLongLong());
}

std::optional<Betrag> BetragAusText(const QString &text)
{
    const std::optional<Betrag> b = Betrag::ausText(text);
    // Negative amounts are refused as well as text that is no amount. Zero is accepted.
    if (!b || *b < Betrag())
        return std::nullopt;
    // The amount is rebuilt from whole cents, so the stored value matches the two decimals the box
    // shows.
    return Betrag::ausCent(b->cent());
}

bool NurZiffern(const QString &text)
{
    // Only ASCII 0 to 9 pass; spaces, signs and other scripts' digits fail. An empty text skips
    // the loop and passes.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

Betrag RueckbetragBegrenzen(Betrag rueckbetrag, Betrag buchungsbetrag, bool *gekappt)
{
    // The test is strict, so a return equal to the booking amount is kept. Example: return 60,00
    // against booking 50,00 gives 50,00 with gekappt set; 50,00 against 50,00 gives 50,00 with
    // gekappt cleared.
    const bool zuHoch = rueckbetrag > buchungsbetrag;
    if (gekappt)
        *gekappt = zuHoch;
    return zuHoch ? buchungsbetrag : rueckbetrag;
}

QString BetragText(Betrag betrag) { return betrag.text(2, true); }

Freigaben FreigabenBei(bool rueckbuchung, bool mahnung, bool betraegeGesperrt)
{
    // Example: in a locked single-member window with the return ticked, the amounts stay locked
    // while "Mahnung erzeugen" can be used. The level list also needs the dunning mark.
    return {rueckbuchung && !betraegeGesperrt, rueckbuchung, rueckbuchung && mahnung};
}

// The level is trimmed first, so "Stufe 2 " gives 1. "0" and empty text are not in Stufen and give
// -1.
int StufenIndex(const QString &stufe) { return int(Stufen.indexOf(stufe.trimmed())); }

// Any position outside Stufen gives KeineStufe, whether it is -1 or 3.
QString StufeAusIndex(int index) { return index >= 0 && index < Stufen.size() ? Stufen[index] : KeineStufe; }

} // namespace Einzelsatz
