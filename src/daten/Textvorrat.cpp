#include "Textvorrat.h"

#include <QStringEncoder>

bool nurAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

bool gleicherText(QStringView text, QUtf8StringView utf8)
{
    const qsizetype n = utf8.size();
    // A text takes at least as many bytes in UTF-8 as units in UTF-16, and
    // as many only when it is ASCII: equal lengths compare byte by unit.
    if (n < text.size())
        return false;
    if (n == text.size()) {
        const char16_t *t = text.utf16();
        const char *u = utf8.data();
        for (qsizetype k = 0; k < n; ++k)
            if (uchar(u[k]) >= 0x80 || t[k] != uchar(u[k]))
                return false;
        return true;
    }
    return QtPrivate::equalStrings(text, utf8);
}

char *utf8Schreiben(char *ziel, QStringView text)
{
    const char16_t *t = text.utf16();
    const qsizetype n = text.size();
    qsizetype k = 0;
    for (; k < n && t[k] < 0x80; ++k)
        ziel[k] = char(t[k]);
    if (k == n)
        return ziel + n;
    // From the first other unit on (never the second half of a pair).
    static thread_local QStringEncoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    return utf8.appendToBuffer(ziel + k, text.sliced(k));
}

QString Textvorrat::text(QUtf8StringView utf8)
{
    if (utf8.isEmpty())
        return QStringLiteral("");
    // FNV-1a: the texts are short, a seeded general hash costs more than
    // the look-up it serves.
    quint32 h = 2166136261u;
    for (const char c : utf8)
        h = (h ^ uchar(c)) * 16777619u;
    QString &platz = m_platz[h % m_platz.size()];
    if (platz.isNull() || !gleicherText(platz, utf8))
        platz = utf8.toString();
    return platz;
}
