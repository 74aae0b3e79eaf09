/*
 * Turns a value into a text field where ä, ö, ü and ß become AE, OE, UE and SS and other
 * characters pass unchanged. Unless NurUmsetzen is nonzero, the result is padded with blanks or
 * cut to 27 characters.
 */
#include "DtaText.h"

namespace {
constexpr int Feldlaenge = 27;
}

QString DTAText(const QVariant &Wert, int NurUmsetzen)
{
    const QString text = Wert.isNull() ? QString() : Wert.toString();
    // A null or empty value gives 27 blanks, even when NurUmsetzen asks only for conversion.
    if (text.isEmpty())
        return QString(Feldlaenge, QLatin1Char(' '));

    QString ergebnis;
    ergebnis.reserve(text.size() + 8);
    for (const QChar c : text.normalized(QString::NormalizationForm_C)) {
        switch (c.unicode()) {
        case u'ä': ergebnis += QLatin1String("AE"); break;
        case u'ö': ergebnis += QLatin1String("OE"); break;
        case u'ü': ergebnis += QLatin1String("UE"); break;
        case u'ß': ergebnis += QLatin1String("SS"); break;
        default: ergebnis += c;
        }
    }
    if (NurUmsetzen != 0)
        return ergebnis;
    return ergebnis.leftJustified(Feldlaenge, QLatin1Char(' '), true);
}
