#include "Textvergleich.h"

#include "Textvorrat.h"

#include <QList>

#include <memory>

#include <sqlcipher/sqlite3.h>

namespace Textvergleich {

namespace {

int asciiVergleich(const unsigned char *a, int na, const unsigned char *b, int nb)
{
    const int n = std::min(na, nb);
    for (int i = 0; i < n; ++i) {
        int ca = a[i], cb = b[i];
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

// Primary sort key: case folded, umlauts on their base letter.
QString grundform(const QString &s)
{
    QString r;
    r.reserve(s.size() + 2);
    for (QChar c : s.toCaseFolded()) {
        switch (c.unicode()) {
        case 0x00E4: r += QLatin1Char('a'); break;   // ä
        case 0x00F6: r += QLatin1Char('o'); break;   // ö
        case 0x00FC: r += QLatin1Char('u'); break;   // ü
        case 0x00DF: r += QLatin1String("ss"); break; // ß
        default: r += c;
        }
    }
    return r;
}

int kollation(void *, int na, const void *a, int nb, const void *b)
{
    const auto *ua = static_cast<const unsigned char *>(a);
    const auto *ub = static_cast<const unsigned char *>(b);
    if (nurAscii(QByteArrayView(ua, na)) && nurAscii(QByteArrayView(ub, nb)))
        return asciiVergleich(ua, na, ub, nb);
    return vergleichen(QString::fromUtf8(static_cast<const char *>(a), na),
                       QString::fromUtf8(static_cast<const char *>(b), nb));
}

QString textArgument(sqlite3_value *v)
{
    const auto *t = sqlite3_value_text(v);
    return QString::fromUtf8(reinterpret_cast<const char *>(t), sqlite3_value_bytes(v));
}

void fallFunktion(sqlite3_context *ctx, sqlite3_value **argv, bool gross)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    const QString s = textArgument(argv[0]);
    const QByteArray u = (gross ? s.toUpper() : s.toLower()).toUtf8();
    sqlite3_result_text(ctx, u.constData(), u.size(), SQLITE_TRANSIENT);
}

// One pattern position: a literal character, '_' or '%'.
struct Musterzeichen
{
    enum Art { Zeichen, Eins, Beliebig } art;
    QChar zeichen;
};

// The escape character takes the next character literally; as the last
// character of the pattern it has its ordinary meaning.
QList<Musterzeichen> zerlegen(const QString &m, QChar escape)
{
    QList<Musterzeichen> z;
    z.reserve(m.size());
    for (qsizetype i = 0; i < m.size(); ++i) {
        const QChar c = m.at(i);
        if (!escape.isNull() && c == escape && i + 1 < m.size())
            z.append({Musterzeichen::Zeichen, m.at(++i)});
        else if (c == QLatin1Char('%'))
            z.append({Musterzeichen::Beliebig, c});
        else if (c == QLatin1Char('_'))
            z.append({Musterzeichen::Eins, c});
        else
            z.append({Musterzeichen::Zeichen, c});
    }
    return z;
}

// Trying every split at every '%' took exponential time in the number of
// '%' (user text reaches here from the member search). Only the last '%'
// seen needs a retry point: whatever an earlier '%' could have matched, the
// later one can absorb, so on a mismatch the text after the last '%' is
// tried one character further on. At most text x pattern steps.
template <typename Text>
bool passt(const QList<Musterzeichen> &m, const Text &t)
{
    qsizetype mi = 0, ti = 0;
    qsizetype nachProzent = -1;   // pattern position after the last '%'
    qsizetype ab = 0;             // text position that '%' currently ends at
    while (ti < t.size()) {
        if (mi < m.size() && m[mi].art == Musterzeichen::Beliebig) {
            nachProzent = ++mi;
            ab = ti;
        } else if (mi < m.size()
                   && (m[mi].art == Musterzeichen::Eins || m[mi].zeichen == t.at(ti))) {
            ++mi;
            ++ti;
        } else if (nachProzent >= 0) {
            mi = nachProzent;
            ti = ++ab;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi].art == Musterzeichen::Beliebig)
        ++mi;
    return mi == m.size();
}

// A text of ASCII characters as the engine holds it, read case-folded
// (for ASCII the small letters) without turning it into a QString first.
struct AsciiText
{
    const unsigned char *zeichen;
    qsizetype n;
    qsizetype size() const { return n; }
    QChar at(qsizetype i) const
    {
        const unsigned char c = zeichen[i];
        return QChar(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
};

// A pattern taken apart, kept by the engine with the statement while the
// pattern stays the same (a constant), so a list of many rows takes it
// apart once.
struct Muster
{
    QChar escape;
    QList<Musterzeichen> zeichen;
};

void likeFunktion(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    QChar escape;
    if (argc == 3) {
        const QString e = textArgument(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0).toCaseFolded();
    }
    // like(X, Y) is called for "Y LIKE X".
    const auto *behalten = static_cast<const Muster *>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<Muster> neu;
    if (!behalten || behalten->escape != escape) {
        neu = std::make_unique<Muster>(Muster{escape, zerlegen(textArgument(argv[0]).toCaseFolded(), escape)});
        behalten = neu.get();
    }
    const auto *t = sqlite3_value_text(argv[1]);
    const int n = sqlite3_value_bytes(argv[1]);
    const bool ja = nurAscii(QByteArrayView(t, n)) ? passt(behalten->zeichen, AsciiText{t, n})
                                   : passt(behalten->zeichen, textArgument(argv[1]).toCaseFolded());
    sqlite3_result_int(ctx, ja ? 1 : 0);
    // The engine may free the pattern at once: it is not used after this.
    if (neu)
        sqlite3_set_auxdata(ctx, 0, neu.release(), [](void *m) { delete static_cast<Muster *>(m); });
}

} // namespace

int vergleichen(const QString &a, const QString &b)
{
    const int primaer = grundform(a).compare(grundform(b));
    if (primaer != 0)
        return primaer < 0 ? -1 : 1;
    const int sekundaer = a.toCaseFolded().compare(b.toCaseFolded());
    return sekundaer < 0 ? -1 : (sekundaer > 0 ? 1 : 0);
}

Sortierschluessel sortierschluessel(const QString &text)
{
    return {grundform(text), text.toCaseFolded()};
}

int vergleichen(const Sortierschluessel &a, const Sortierschluessel &b)
{
    const int primaer = a.grund.compare(b.grund);
    if (primaer != 0)
        return primaer < 0 ? -1 : 1;
    const int sekundaer = a.gefaltet.compare(b.gefaltet);
    return sekundaer < 0 ? -1 : (sekundaer > 0 ? 1 : 0);
}

bool wie(const QString &muster, const QString &text, QChar escape)
{
    const QString m = muster.toCaseFolded();
    const QString t = text.toCaseFolded();
    return passt(zerlegen(m, escape.isNull() ? escape : escape.toCaseFolded()), t);
}

void registrieren(sqlite3 *db)
{
    sqlite3_create_collation(db, "DEUTSCH", SQLITE_UTF8, nullptr, kollation);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, likeFunktion, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, likeFunktion, nullptr, nullptr);
    sqlite3_create_function(db, "upper", 1, flags, nullptr,
                            [](sqlite3_context *c, int, sqlite3_value **v) { fallFunktion(c, v, true); }, nullptr, nullptr);
    sqlite3_create_function(db, "lower", 1, flags, nullptr,
                            [](sqlite3_context *c, int, sqlite3_value **v) { fallFunktion(c, v, false); }, nullptr, nullptr);
}

} // namespace Textvergleich
