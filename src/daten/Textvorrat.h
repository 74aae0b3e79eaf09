#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUtf8StringView>

#include <array>

// Whether the bytes are ASCII only (a UTF-8 text then reads as Latin-1).
bool nurAscii(QByteArrayView bytes);
inline bool nurAscii(QUtf8StringView utf8) { return nurAscii(QByteArrayView(utf8.data(), utf8.size())); }

// Whether a UTF-8 text equals a UTF-16 one, without converting either.
bool gleicherText(QStringView text, QUtf8StringView utf8);

// Texts that come again and again in a long read — a salutation, a town, a
// bank's name — made once and then shared: a list of 100,000 members then
// holds each such text once rather than once per member. A small table by
// hash; a text seen for the first time replaces what stood in its place,
// so a column of texts that never repeat only costs a look into it.
class Textvorrat
{
public:
    QString text(QUtf8StringView utf8);

private:
    std::array<QString, 512> m_platz;
};
