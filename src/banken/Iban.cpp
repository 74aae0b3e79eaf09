#include "Iban.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Lengths of the IBANs of the SEPA countries and territories.
const QHash<QString, int> &ibanLaengen()
{
    static const QHash<QString, int> laengen{
        {"AD", 24}, {"AT", 20}, {"BE", 16}, {"BG", 22}, {"CH", 21}, {"CY", 28}, {"CZ", 24}, {"DE", 22},
        {"DK", 18}, {"EE", 20}, {"ES", 24}, {"FI", 18}, {"FR", 27}, {"GB", 22}, {"GI", 23}, {"GR", 27},
        {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IS", 26}, {"IT", 27}, {"LI", 21}, {"LT", 20}, {"LU", 20},
        {"LV", 21}, {"MC", 27}, {"MT", 31}, {"NL", 18}, {"NO", 15}, {"PL", 28}, {"PT", 25}, {"RO", 24},
        {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"VA", 22},
        // French overseas departments and territories use the French format.
        {"GF", 27}, {"GP", 27}, {"MQ", 27}, {"RE", 27}, {"PM", 27}, {"YT", 27}, {"BL", 27}, {"MF", 27},
    };
    return laengen;
}

bool nurZiffern(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Letters A–Z become 10–35; digits stay. Empty for any other character.
QString alsZiffern(const QString &s)
{
    QString r;
    r.reserve(s.size() * 2);
    for (QChar c : s) {
        const ushort u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            r += QString::number(u - 55);
        else if (u >= '0' && u <= '9')
            r += c;
        else
            return {};
    }
    return r;
}

} // namespace

qint64 ModuloDezimal(const QString &ziffern, qint64 divisor)
{
    if (divisor == 0 || ziffern.isEmpty() || !nurZiffern(ziffern))
        return -1;
    const qint64 d = divisor < 0 ? -divisor : divisor;
    qint64 rest = 0;
    for (int i = 0; i < ziffern.size(); i += 9) {
        const QString teil = ziffern.mid(i, 9);
        qint64 faktor = 1;
        for (int k = 0; k < teil.size(); ++k)
            faktor *= 10;
        rest = (rest * faktor + teil.toLongLong()) % d;
    }
    return rest;
}

QString Pruefziffern97(const QString &kennung, const QString &land)
{
    const qint64 rest = ModuloDezimal(alsZiffern(kennung + land + QStringLiteral("00")), 97);
    if (rest < 0)
        return {};
    return QStringLiteral("%1").arg(98 - rest, 2, 10, QLatin1Char('0'));
}

QString IBANBerechnen(const QString &Land, const QString &BLZ, const QString &Konto, int BLZLaenge, int KontoLaenge)
{
    const QString land = Land.isEmpty() ? QStringLiteral("DE") : Land;
    static const QRegularExpression zweiBuchstaben(QStringLiteral("^[A-Z]{2}$"));
    if (!zweiBuchstaben.match(land).hasMatch() || BLZ.size() > BLZLaenge || Konto.size() > KontoLaenge
        || !nurZiffern(BLZ) || !nurZiffern(Konto))
        return {};
    const QString bban = QString(BLZLaenge - BLZ.size(), QLatin1Char('0')) + BLZ
                         + QString(KontoLaenge - Konto.size(), QLatin1Char('0')) + Konto;
    const QString pruefziffern = Pruefziffern97(bban, land);
    if (pruefziffern.isEmpty())
        return {};
    return land + pruefziffern + bban;
}

bool IbanGueltig(const QString &eingabe)
{
    // Checked character by character without building texts: a run checks
    // the IBAN of every member it collects. Blanks go, small letters count
    // as capitals; the form is two letters, two digits and letters or
    // digits, the length that of the country.
    constexpr qsizetype Hoechstens = 34;
    char iban[Hoechstens];
    qsizetype n = 0;
    for (const QChar c : eingabe) {
        char16_t u = c.unicode();
        if (u == u' ')
            continue;
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - u'a' + u'A');
        const bool buchstabe = u >= u'A' && u <= u'Z', ziffer = u >= u'0' && u <= u'9';
        if (n == Hoechstens || !(buchstabe || ziffer) || (n < 2 && !buchstabe) || (n >= 2 && n < 4 && !ziffer))
            return false;
        iban[n++] = char(u);
    }
    if (n < 5)
        return false;
    const auto laenge = ibanLaengen().constFind(QString::fromLatin1(iban, 2));
    if (laenge == ibanLaengen().cend() || *laenge != n)
        return false;
    // The country and check digits moved to the end, letters as 10 to 35,
    // taken modulo 97 digit by digit.
    int rest = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const char c = iban[(k + 4) % n];
        rest = c <= '9' ? (rest * 10 + (c - '0')) % 97 : (rest * 100 + (c - 'A' + 10)) % 97;
    }
    return rest == 1;
}

bool BicGueltig(const QString &bic)
{
    static const QRegularExpression form(QStringLiteral("^[A-Z]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?$"));
    return form.match(bic.trimmed().toUpper()).hasMatch();
}
