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

// Writes `text` as UTF-8 to `ziel`, which has room for three bytes per
// UTF-16 unit; returns the end of what it wrote. The ASCII part is copied
// unit by unit: the texts bound row after row are short and mostly ASCII,
// and the general converter costs more to call than to copy them.
char *utf8Schreiben(char *ziel, QStringView text);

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
