/*
 * Turns values into the fixed-width text and bytes of DTAUS fields. Numbers are zero-padded and
 * refused when too wide, digit-only texts are read as numbers, amounts are rounded to whole cents,
 * dates are formatted, and text becomes Windows-1252 bytes cut or padded to a field's width.
 * DTAAnsi is DTAAnsiAnhaengen on an empty array with the text's own length as width.
 */
#include "DtausFelder.h"

#include <algorithm>

#include "DbFehler.h"

namespace {

constexpr int Ueberlauf = 6;

// The characters Windows-1252 places in 0x80..0x9F, in byte order; 0 where
// the page leaves the byte unassigned.
constexpr char16_t Cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char ansiZeichen(char16_t c)
{
    // Below 0x80 and from 0xA0 to 0xFF, Windows-1252 matches the UTF-16 value, so the unit is its
    // own byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // Other units are looked up in the 0x80..0x9F table, where entry k gives byte 0x80 + k.
    // Surrogate halves and units in 0x80..0x9F match no entry and become '?'.
    for (int k = 0; k < 32; ++k)
        if (Cp1252Oben[k] != 0 && Cp1252Oben[k] == c)
            return char(0x80 + k);
    return '?';
}

} // namespace

QString DTAZahlAufbereiten(qint64 wert, int breite)
{
    const QString ziffern = QString::number(wert);
    // Zero is allowed and gives all zeros (breite 4 gives "0000").
    if (wert < 0 || ziffern.size() > breite)
        throw DbFehler(Ueberlauf, QStringLiteral("Überlauf: %1 hat mehr als %2 Stellen.").arg(ziffern).arg(breite));
    return ziffern.rightJustified(breite, QLatin1Char('0'));
}

std::optional<qint64> DTAZiffern(const QVariant &wert, int hoechstensStellen)
{
    if (wert.isNull())
        return std::nullopt;
    const QString text = wert.toString();
    if (text.isEmpty())
        return std::nullopt;
    qint64 zahl = 0;
    int stellen = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Leading zeros are skipped while the value is still 0, so they don't count toward
        // hoechstensStellen: "0012345" with a limit of 5 gives 12345, and "000" gives 0.
        if (zahl == 0 && c == u'0')
            continue;
        if (++stellen > hoechstensStellen)
            return std::nullopt;
        zahl = zahl * 10 + (c.unicode() - u'0');
    }
    return zahl;
}

qint64 DTACent(Betrag betrag)
{
    constexpr qint64 ProCent = Betrag::Skala / 100;
    const qint64 roh = betrag.roh();
    qint64 cent = roh / ProCent;
    qint64 rest = roh % ProCent;
    // % truncates toward zero, so for a negative raw value the remainder is moved into
    // 0..ProCent-1 and the cent is lowered by one. This makes cent the floor.
    if (rest < 0) {
        rest += ProCent;
        --cent;
    }
    // More than half a cent rounds up; exactly half rounds up only from an odd cent. With ProCent
    // 100, raw 250 gives cent 2 and rest 50, and stays 2; raw 350 gives 3 and rest 50, and becomes
    // 4.
    if (rest * 2 > ProCent || (rest * 2 == ProCent && cent % 2 != 0))
        ++cent;
    return cent;
}

QString DTADateidatum(const QDate &datum) { return datum.toString(QStringLiteral("ddMMyy")); }

QString DTAAusfuehrungsdatum(const QDate &datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("ddMMyyyy")) : QString(8, QLatin1Char(' '));
}

QByteArray DTAAnsi(const QString &text)
{
    QByteArray bytes;
    DTAAnsiAnhaengen(bytes, text, text.size());
    return bytes;
}

void DTAAnsiAnhaengen(QByteArray &ziel, QStringView text, qsizetype breite)
{
    const qsizetype alt = ziel.size();
    ziel.resize(alt + breite);
    char *z = ziel.data() + alt;
    // The array always grows by exactly breite bytes. Longer text is cut and shorter text is
    // padded with blanks.
    const qsizetype n = std::min(breite, text.size());
    for (qsizetype k = 0; k < n; ++k)
        z[k] = ansiZeichen(text[k].unicode());
    std::fill(z + n, z + breite, ' ');
}
