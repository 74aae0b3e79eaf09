#include "SepaText.h"

namespace {

bool erlaubt(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u'/': case u'-': case u'?': case u':': case u'(': case u')':
    case u'.': case u',': case u'\'': case u'+': case u' ':
        return true;
    default:
        return false;
    }
}

// The spelled form of a character outside the set (at most 5 characters), or nullptr.
const char *umschrift(char16_t c)
{
    switch (c) {
    // The small umlauts and ß as the bank-text conversion DTAText has them.
    case u'ä': return "AE";
    case u'ö': return "OE";
    case u'ü': return "UE";
    case u'ß': return "SS";
    case u'Ä': return "AE";
    case u'Ö': return "OE";
    case u'Ü': return "UE";
    case u'ẞ': return "SS";
    case u'æ': return "ae";
    case u'Æ': return "AE";
    case u'œ': return "oe";
    case u'Œ': return "OE";
    case u'ø': return "o";
    case u'Ø': return "O";
    case u'å': return "a";
    case u'Å': return "A";
    case u'ł': return "l";
    case u'Ł': return "L";
    case u'đ': case u'ð': return "d";
    case u'Đ': case u'Ð': return "D";
    case u'þ': return "th";
    case u'Þ': return "TH";
    case u'ı': return "i";
    case u'&': return "+";
    case u'@': return "(at)";
    case u'€': return "EUR";
    case u'%': return "Proz.";
    case u'#': return "Nr.";
    case u'§': return "Par.";
    case u'"': case u'`': case u'´': case u'‘': case u'’': case u'‚': case u'“': case u'”': case u'„':
    case u'«': case u'»': case u'‹': case u'›':
        return "'";
    case u'_': case u'–': case u'—': case u'‐': case u'‑': case u'=': case u'~':
        return "-";
    case u'[': case u'{': case u'<': return "(";
    case u']': case u'}': case u'>': return ")";
    case u'\\': case u'|': return "/";
    case u';': return ",";
    case u'!': case u'*': return ".";
    case u'\t': case u'\n': case u'\r': case u'\u00A0': case u'\u2007': case u'\u202F':
        return " ";
    default: return nullptr;
    }
}

// Writes the form of `c` at `aus` (at most 5 characters); returns the end.
QChar *zeichenSchreiben(QChar *aus, QChar c)
{
    const char16_t u = c.unicode();
    if (erlaubt(u)) {
        *aus++ = c;
        return aus;
    }
    if (const char *s = umschrift(u)) {
        while (*s)
            *aus++ = QLatin1Char(*s++);
        return aus;
    }
    // A letter with an accent: its base letter, when that is in the set.
    const QString zerlegt = QString(c).normalized(QString::NormalizationForm_D);
    if (zerlegt.size() > 1 && erlaubt(zerlegt.at(0).unicode())) {
        *aus++ = zerlegt.at(0);
        return aus;
    }
    if (c.category() == QChar::Mark_NonSpacing)   // a stray combining accent: its letter is already there
        return aus;
    *aus++ = QLatin1Char('.');
    return aus;
}

} // namespace

bool istSEPAText(QStringView text)
{
    for (const QChar c : text)
        if (!erlaubt(c.unicode()))
            return false;
    return true;
}

namespace {

// Most names and purposes need no change.
bool unveraendert(const QString &text, qsizetype maxLaenge)
{
    return istSEPAText(text) && text.size() <= maxLaenge && !text.startsWith(QLatin1Char(' '))
           && !text.endsWith(QLatin1Char(' '));
}

// A letter typed with a separate accent is composed first, so that u
// followed by a combining diaeresis converts like ü.
QString zusammengesetzt(const QString &text)
{
    bool zusammensetzen = false;
    for (const QChar c : text)
        zusammensetzen |= c.unicode() >= 0x0300 && c.unicode() <= 0x036F;
    return zusammensetzen ? text.normalized(QString::NormalizationForm_C) : text;
}

} // namespace

qsizetype SEPATextLaenge(const QString &text)
{
    if (unveraendert(text, text.size()))
        return text.size();
    // Each character's form counted, blanks only between others.
    qsizetype laenge = 0, blanks = 0;
    bool begonnen = false;
    QChar form[5];
    for (const QChar c : zusammengesetzt(text)) {
        for (const QChar *f = form, *ende = zeichenSchreiben(form, c); f < ende; ++f) {
            if (*f == u' ') {
                blanks += begonnen ? 1 : 0;
            } else {
                laenge += blanks + 1;
                blanks = 0;
                begonnen = true;
            }
        }
    }
    return laenge;
}

QString SEPAText(const QString &text, qsizetype maxLaenge)
{
    if (unveraendert(text, maxLaenge))
        return text;
    const QString quelle = zusammengesetzt(text);

    QString aus(quelle.size() * 5, Qt::Uninitialized);
    QChar *const anfang = aus.data();
    QChar *ende = anfang;
    for (const QChar c : quelle)
        ende = zeichenSchreiben(ende, c);
    // Blanks at either end go, then the cut, then blanks the cut left.
    QChar *von = anfang;
    while (von < ende && *von == u' ')
        ++von;
    while (ende > von && ende[-1] == u' ')
        --ende;
    if (ende - von > maxLaenge) {
        ende = von + maxLaenge;
        while (ende > von && ende[-1] == u' ')
            --ende;
    }
    aus.resize(ende - anfang);
    aus.remove(0, von - anfang);
    return aus;
}
