/*
 * Parses, rounds and formats Betrag amounts, which hold an integer count of ten-thousandths.
 * ausText reduces the input to digit strings for the whole and fractional parts, checks them, then
 * scales them. cent() and text() round the raw count half away from zero by integer division on
 * its magnitude.
 */
#include "Betrag.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

Betrag Betrag::ausDouble(double wert)
{
    return ausRoh(static_cast<std::int64_t>(std::llround(wert * Skala)));
}

std::optional<Betrag> Betrag::ausText(const QString &eingabe)
{
    QString t = eingabe.trimmed();
    t.remove(QChar(0x20AC)).remove(QLatin1Char(' ')).remove(QChar(0xA0));
    if (t.isEmpty())
        return std::nullopt;
    bool negativ = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negativ = true;
        t.remove(0, 1);
    }
    // A lone dot followed by one or two digits is a decimal point ("12.50");
    // otherwise dots are thousands separators and the comma is the decimal mark.
    const int komma = t.indexOf(QLatin1Char(','));
    // "12.5" becomes "12,5", but "1.234" keeps its dot as a thousands separator and reads as 1234.
    if (komma < 0 && t.count(QLatin1Char('.')) == 1) {
        const int punkt = t.indexOf(QLatin1Char('.'));
        const int nach = t.size() - punkt - 1;
        if (nach >= 1 && nach <= 2)
            t[punkt] = QLatin1Char(',');
    }
    QString ganz = t, rest;
    const int dezimal = t.indexOf(QLatin1Char(','));
    if (dezimal >= 0) {
        ganz = t.left(dezimal);
        rest = t.mid(dezimal + 1);
    }
    // Thousands dots must group by three.
    if (ganz.contains(QLatin1Char('.'))) {
        const QStringList gruppen = ganz.split(QLatin1Char('.'));
        for (int i = 1; i < gruppen.size(); ++i)
            if (gruppen[i].size() != 3)
                return std::nullopt;
        if (gruppen[0].isEmpty() || gruppen[0].size() > 3)
            return std::nullopt;
        ganz.remove(QLatin1Char('.'));
    }
    if (ganz.isEmpty())
        ganz = QStringLiteral("0");
    if (rest.size() > 4 || rest.contains(QLatin1Char(',')))
        return std::nullopt;
    for (QChar c : ganz + rest)
        if (!c.isDigit())
            return std::nullopt;
    // At most 14 digits times Skala stays below 10^18, so g * Skala cannot overflow int64.
    if (ganz.size() > 14)
        return std::nullopt;
    const std::int64_t g = ganz.toLongLong();
    // The fraction is padded on the right, so "5" becomes 5000, that is 0,5.
    const std::int64_t n = rest.leftJustified(4, QLatin1Char('0')).toLongLong();
    const std::int64_t roh = g * Skala + n;
    return ausRoh(negativ ? -roh : roh);
}

std::int64_t Betrag::cent() const
{
    const std::int64_t a = m_roh < 0 ? -m_roh : m_roh;
    // Adding 50 before dividing rounds the magnitude, e.g. raw 12350 gives 124 cents; the sign is
    // put back afterwards.
    const std::int64_t c = (a + 50) / 100;
    return m_roh < 0 ? -c : c;
}

QString Betrag::text(int nachkommastellen, bool tausenderpunkte) const
{
    nachkommastellen = std::clamp(nachkommastellen, 0, 4);
    std::int64_t teiler = 1;
    for (int i = nachkommastellen; i < 4; ++i)
        teiler *= 10;
    std::int64_t a = m_roh < 0 ? -m_roh : m_roh;
    // With two decimals teiler is 100: raw -12345 gives a = 123, printed "-1,23".
    a = (a + teiler / 2) / teiler;   // half away from zero
    std::int64_t faktor = 1;
    for (int i = 0; i < nachkommastellen; ++i)
        faktor *= 10;
    QString ganz = QString::number(a / faktor);
    if (tausenderpunkte)
        for (int i = ganz.size() - 3; i > 0; i -= 3)
            ganz.insert(i, QLatin1Char('.'));
    // The minus sign is only written when the rounded value is not zero, so raw -1 prints "0,00",
    // not "-0,00".
    QString ergebnis = (m_roh < 0 && a != 0) ? QStringLiteral("-") + ganz : ganz;
    if (nachkommastellen > 0)
        ergebnis += QLatin1Char(',') + QString::number(a % faktor).rightJustified(nachkommastellen, QLatin1Char('0'));
    return ergebnis;
}
