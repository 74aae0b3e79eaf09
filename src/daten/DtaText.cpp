#include "DtaText.h"

namespace {
constexpr int Feldlaenge = 27;
}

QString DTAText(const QVariant &Wert, int NurUmsetzen)
{
    const QString text = Wert.isNull() ? QString() : Wert.toString();
    if (text.isEmpty())
        return QString(Feldlaenge, QLatin1Char(' '));

    // Below U+0300 every letter is already composed, so only a text with
    // combining marks needs normalizing; one without umlauts and ß stays as
    // it is. Runs turn 100,000 names at a time.
    bool zusammengesetzt = true, ohneUmlaut = true;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x300)
            zusammengesetzt = false;
        else if (u == u'ä' || u == u'ö' || u == u'ü' || u == u'ß')
            ohneUmlaut = false;
    }
    QString ergebnis;
    if (zusammengesetzt && ohneUmlaut) {
        ergebnis = text;
    } else {
        ergebnis.reserve(text.size() + 8);
        for (const QChar c : zusammengesetzt ? text : text.normalized(QString::NormalizationForm_C)) {
            switch (c.unicode()) {
            case u'ä': ergebnis += QLatin1String("AE"); break;
            case u'ö': ergebnis += QLatin1String("OE"); break;
            case u'ü': ergebnis += QLatin1String("UE"); break;
            case u'ß': ergebnis += QLatin1String("SS"); break;
            default: ergebnis += c;
            }
        }
    }
    if (NurUmsetzen != 0)
        return ergebnis;
    return ergebnis.leftJustified(Feldlaenge, QLatin1Char(' '), true);
}
