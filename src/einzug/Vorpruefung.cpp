/*
 * Checks the marked members before a collection run and reports every problem, not only the first,
 * as one Vorpruefungsfehler with member, display name, field and text. KandidatPruefen runs the
 * SEPA or DTAUS checks through a single callback that appends to its result, then the due-date
 * checks. Eingezogene asks the database which members already have a payment row for the due date
 * a collection would write, with one statement per due date. Pruefen joins both per member in the
 * given order.
 */
#include "Vorpruefung.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "DtausFelder.h"
#include "Faelligkeit.h"
#include "Iban.h"
#include "SepaText.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <limits>

namespace Vorpruefung {

namespace {

// The largest amount both files can carry: 11 digits of cents.
constexpr qint64 HoechstbetragCent = 99'999'999'999LL;

// Whether a text is empty or blanks only, without making the trimmed copy.
bool leer(const QString &text)
{
    // std::all_of over an empty range is true, so an empty text counts as blank just like one of
    // spaces.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The display name has these forms: "Meier, Anna" with both parts, "Meier" or "Anna" with one, and
// the account holder when both are blank.
QString anzeigename(const Kandidat &k)
{
    const QString name = k.name.trimmed(), vorname = k.vorname.trimmed();
    if (name.isEmpty() && vorname.isEmpty())
        return k.kontoinhaber.trimmed();
    if (vorname.isEmpty())
        return name;
    if (name.isEmpty())
        return vorname;
    return name + QStringLiteral(", ") + vorname;
}

void sepaPruefen(const Kandidat &k, SepaFormat format, const std::function<void(const QString &, const QString &)> &f)
{
    // A length of 0 is reported as missing, and one above SepaNameLaenge as cut. The two cases are
    // exclusive, so the holder yields at most one problem.
    const qsizetype name = SEPATextLaenge(k.kontoinhaber);
    if (name == 0)
        f(FeldKontoinhaber, QStringLiteral("Kontoinhaber fehlt"));
    else if (name > SepaNameLaenge)
        f(FeldKontoinhaber, QStringLiteral("Kontoinhaber ist länger als %1 Zeichen und würde gekürzt")
                                .arg(SepaNameLaenge));

    if (leer(k.iban))
        f(FeldIban, QStringLiteral("IBAN fehlt"));
    else if (!IbanGueltig(k.iban))
        f(FeldIban, QStringLiteral("IBAN ist ungültig (Länge oder Prüfziffern falsch)"));

    // A blank BIC is a problem only in Format2013. In other formats it passes, but a BIC that is
    // given must still be valid for the format.
    if (leer(k.bic)) {
        if (format == SepaFormat::Format2013)
            f(FeldBic, QStringLiteral("BIC fehlt (im SEPA-Format 2013 erforderlich)"));
    } else if (!SepaBicGueltig(k.bic, format)) {
        f(FeldBic, QStringLiteral("BIC ist ungültig (8 oder 11 Zeichen)"));
    }

    if (leer(k.mandatsId))
        f(FeldMandat, QStringLiteral("Mandatsreferenz fehlt"));
    else if (!SepaMandatsReferenzGueltig(MandatsReferenz(k.mandatsId, 0), format))
        f(FeldMandat, format == SepaFormat::Format2013
                          ? QStringLiteral("Mandatsreferenz ist ungültig (höchstens 35 Zeichen, nur SEPA-Zeichen, "
                                           "keine Leerzeichen)")
                          : QStringLiteral("Mandatsreferenz ist ungültig (höchstens 35 Zeichen, nur SEPA-Zeichen)"));
    if (!k.ausgestelltAm.isValid())
        f(FeldMandatsdatum, QStringLiteral("Datum der Mandatserteilung fehlt"));

    // Both bounds are in cents. 0 or a refund is refused, and anything above 99,999,999,999 cents
    // (999,999,999.99 €) is too high for the files.
    const qint64 cent = k.betrag().cent();
    if (cent <= 0)
        f(FeldBetrag, QStringLiteral("Betrag ist 0 oder negativ"));
    else if (cent > HoechstbetragCent)
        f(FeldBetrag, QStringLiteral("Betrag ist zu hoch"));

    // The purpose the document carries: the member's own text or
    // "Mitglieder-Nr: " and the member number, which always fits.
    if (!leer(k.sepaZweck) && SEPATextLaenge(k.sepaZweck) > SepaZweckLaenge)
        f(FeldZweck, QStringLiteral("Verwendungszweck ist länger als %1 Zeichen und würde gekürzt")
                         .arg(SepaZweckLaenge));
}

void dtausPruefen(const Kandidat &k, const std::function<void(const QString &, const QString &)> &f)
{
    if (leer(k.kontoinhaber))
        f(FeldKontoinhaber, QStringLiteral("Kontoinhaber fehlt"));

    // A parsed value of 0 is refused like a missing one, so "0000000000" is reported.
    const auto konto = DTAZiffern(k.konto, 10);
    if (!konto || *konto == 0)
        f(FeldKonto, QStringLiteral("Kontonummer fehlt oder ist ungültig (nur Ziffern, höchstens 10)"));
    // The size test catches short codes the digit check lets through: "1234567" has only 7 digits
    // and is reported.
    if (!DTAZiffern(k.blz, 8) || k.blz.size() != 8)
        f(FeldBlz, QStringLiteral("Bankleitzahl fehlt oder ist ungültig (genau 8 Ziffern)"));

    const qint64 cent = DTACent(k.betrag());
    if (cent <= 0)
        f(FeldBetrag, QStringLiteral("Betrag ist 0 oder negativ"));
    else if (cent > HoechstbetragCent)
        f(FeldBetrag, QStringLiteral("Betrag ist zu hoch"));
}

} // namespace

// The problems come in field order. The account checks of the run's kind come first, then the due
// date.
QList<Vorpruefungsfehler> KandidatPruefen(const Kandidat &k, const Einzugsart &art)
{
    QList<Vorpruefungsfehler> fehler;
    const auto melden = [&](const QString &feld, const QString &text) {
        // The name only for a member with a problem: most have none.
        fehler.append({k.mitgliederId, fehler.isEmpty() ? anzeigename(k) : fehler.first().name, feld, text});
    };
    if (art.datei == Einzugsart::Sepa)
        sepaPruefen(k, art.format, melden);
    else
        dtausPruefen(k, melden);
    // A member whose due date cannot move on is not collected: the run
    // would debit it and leave it due.
    if (!k.naechsteFaelligkeit.isValid())
        melden(FeldFaelligkeit, QStringLiteral("Fälligkeitsdatum fehlt"));
    else if (k.ohneIntervall)
        melden(FeldFaelligkeit, QStringLiteral("Einzugsintervall fehlt"));
    return fehler;
}

QDate NeueFaelligkeit(const Kandidat &k)
{
    return Faelligkeit::NaechsteFaelligkeitBerechnen(k.naechsteFaelligkeit, k.intervall);
}

// Groups the candidates by the due date a collection would write and keeps the lowest and highest
// member number per date. Each group then needs one statement.
QSet<qint64> Eingezogene(Datenbank &db, const QList<Kandidat> &kandidaten, const QString &art)
{
    // One statement per due date a collection would write (a run has one or
    // a few) over the range of the members' numbers, instead of one per
    // member, which on the server costs a round trip each.
    struct Bereich
    {
        // The starting values are extremes, so the first candidate of a date sets both bounds.
        // Every date in the hash has at least one candidate, so von ≤ bis.
        qint64 von = std::numeric_limits<qint64>::max();
        qint64 bis = std::numeric_limits<qint64>::min();
    };
    QHash<QDate, Bereich> je;
    for (const Kandidat &k : kandidaten) {
        const QDate neu = NeueFaelligkeit(k);
        // A member whose due date cannot move on has no date to compare with and is never reported
        // as collected.
        if (!neu.isValid())
            continue;
        Bereich &b = je[neu];
        b.von = std::min(b.von, k.mitgliederId);
        b.bis = std::max(b.bis, k.mitgliederId);
    }
    QSet<qint64> eingezogen;
    // With no valid date there is nothing to ask, and no statement is run.
    if (je.isEmpty())
        return eingezogen;
    // RueckbuchungJN = 0 written out: the file engine then reads the
    // partial unique index on member, due date and kind.
    const QString sql = QStringLiteral(
        "SELECT DISTINCT MitgliederID FROM tblDaten "
        "WHERE MitgliederID BETWEEN :prmVon AND :prmBis AND NaechsteFaelligkeit = :prmFaellig "
        "AND RueckbuchungJN = 0 AND ");
    // One statement is prepared and rebound per date. An empty art selects closed rows of any
    // kind, and a given art selects every row of that kind.
    Abfrage a(db, sql + (art.isEmpty() ? QStringLiteral("erledigt = 1") : QStringLiteral("Art = :prmArt")));
    QHash<QDate, QSet<qint64>> gefunden;
    for (auto b = je.cbegin(); b != je.cend(); ++b) {
        a.binde(QStringLiteral("prmFaellig"), b.key())
            .binde(QStringLiteral("prmVon"), b->von)
            .binde(QStringLiteral("prmBis"), b->bis);
        if (!art.isEmpty())
            a.binde(QStringLiteral("prmArt"), art);
        // The set is created even when no row comes back, so the lookups below find an empty set.
        QSet<qint64> &ids = gefunden[b.key()];
        while (a.naechste())
            ids.insert(a.zahl(QStringLiteral("MitgliederID")));
        // The statement is reset before the next date's values are bound to it.
        a.zuruecksetzen();
    }
    // A second pass is needed because a range also returns members that are not candidates. With
    // candidates 5 and 9 on one date, a stored row for member 7 comes back too. A candidate whose
    // own new date differs would also be hit by a range it merely falls into.
    for (const Kandidat &k : kandidaten)
        if (gefunden.value(NeueFaelligkeit(k)).contains(k.mitgliederId))
            eingezogen.insert(k.mitgliederId);
    return eingezogen;
}

bool BereitsEingezogen(Datenbank &db, const Kandidat &k)
{
    // Runs the batch check on a one-element list with the default empty art, so only closed rows
    // count.
    return Eingezogene(db, {k}).contains(k.mitgliederId);
}

QList<Vorpruefungsfehler> Pruefen(Datenbank &db, const QList<Kandidat> &markiert, const Einzugsart &art)
{
    QList<Vorpruefungsfehler> fehler;
    // One query covers all marked members before the per-member loop. The member's own checks come
    // first, then the already-collected entry.
    const QSet<qint64> eingezogen = Eingezogene(db, markiert);
    for (const Kandidat &k : markiert) {
        fehler += KandidatPruefen(k, art);
        if (eingezogen.contains(k.mitgliederId))
            fehler.append({k.mitgliederId, anzeigename(k), FeldFaelligkeit,
                           QStringLiteral("Für die Fälligkeit %1 bereits eingezogen")
                               .arg(NeueFaelligkeit(k).toString(QStringLiteral("dd.MM.yyyy")))});
    }
    return fehler;
}

} // namespace Vorpruefung
