/*
 * Checks and computes SEPA creditor identifiers. The character tests are written out for ASCII, so
 * lower-case or accented letters never pass. GlaeubigerIdGueltig splits the text into country,
 * check digits, business code and national part. It checks the form of each part and compares the
 * check digits with those from GlaeubigerIdPruefziffern, which hands the MOD 97 arithmetic to
 * Pruefziffern97.
 */
#include "GlaeubigerId.h"

#include "Iban.h"

namespace {

bool grossbuchstabe(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool ziffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool alphanumerisch(QStringView text)
{
    for (const QChar c : text)
        if (!grossbuchstabe(c) && !ziffer(c))
            return false;
    // An empty text counts as not alphanumeric, so an empty national part or business code fails.
    return !text.isEmpty();
}

} // namespace

QString GlaeubigerIdPruefziffern(const QString &land, const QString &nationaleKennung)
{
    if (land.size() != 2 || !grossbuchstabe(land[0]) || !grossbuchstabe(land[1])
        || !alphanumerisch(nationaleKennung))
        return {};
    // The national identifier is passed before the country, in the order the check-digit rule
    // appends them.
    return Pruefziffern97(nationaleKennung, land);
}

bool GlaeubigerIdGueltig(const QString &id)
{
    // country 2 + check 2 + business code 3 + at least one character
    if (id.size() < 8 || id.size() > 35)
        return false;
    const QString land = id.left(2);
    const QString pruefziffern = id.mid(2, 2);
    const QString geschaeftsbereich = id.mid(4, 3);
    const QString national = id.mid(7);
    if (!ziffer(pruefziffern[0]) || !ziffer(pruefziffern[1]) || !alphanumerisch(geschaeftsbereich))
        return false;
    // Only "DE" has a fixed national length of 11. Other countries need just one character after
    // the business code.
    if (land == QLatin1String("DE") && national.size() != 11)
        return false;
    const QString erwartet = GlaeubigerIdPruefziffern(land, national);
    // An empty expected value, from a bad country or national part, is rejected before the
    // comparison.
    return !erwartet.isEmpty() && erwartet == pruefziffern;
}

QString GlaeubigerIdWarnung(const QString &id)
{
    return QStringLiteral("Die SEPA Gläubiger-ID \"%1\" ist nicht gültig.\n"
                          "Eine deutsche Gläubiger-ID hat 18 Zeichen: \"DE\", zwei Prüfziffern, eine "
                          "dreistellige Geschäftsbereichskennung und eine elfstellige nationale Kennung, "
                          "ohne Leerzeichen (Beispiel: DE98ZZZ09999999999).\n"
                          "Lastschriften mit einer ungültigen Gläubiger-ID weist die Bank zurück.\n\n"
                          "Möchten Sie trotzdem speichern?")
        .arg(id);
}
