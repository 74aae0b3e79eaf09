/*
 * Builds a map search address from address parts, puts it into a configurable web address and
 * opens it through the replaceable desktop services.
 */
#include "Karte.h"

#include "Desktopdienste.h"
#include "Einstellungen.h"

QString KartenAdresse(const QString &plz, const QString &ort, const QString &strasse)
{
    // Parts are trimmed first: "10 ", " A" and "" give "10 A", and with street "B 1" the result is
    // "10 A B 1".
    if (plz.trimmed().isEmpty() || ort.trimmed().isEmpty())
        return {};
    QString text = plz.trimmed() + QLatin1Char(' ') + ort.trimmed();
    if (!strasse.trimmed().isEmpty())
        text += QLatin1Char(' ') + strasse.trimmed();
    return text;
}

QUrl KartenUrl(const QString &adresse)
{
    QString dienst = Einstellungen::Lesen(QStringLiteral("KartenDienst"), KartenDienstVorgabe).toString();
    // A setting without "%1" would leave no place for the address, so the default service is used
    // instead.
    if (!dienst.contains(QLatin1String("%1")))
        dienst = KartenDienstVorgabe;
    // Percent-encode everything but the unreserved characters, so "&", "#"
    // or "?" in a street cannot change the service's query.
    const QString kodiert = QString::fromLatin1(QUrl::toPercentEncoding(adresse));
    // In strict mode a malformed address comes out as an invalid QUrl instead of a repaired one.
    return QUrl(dienst.arg(kodiert), QUrl::StrictMode);
}

bool KarteOeffnen(const QString &adresse)
{
    // Text of blanks alone opens nothing and answers no.
    if (adresse.trimmed().isEmpty())
        return false;
    return Desktop().adresseOeffnen(KartenUrl(adresse));
}
