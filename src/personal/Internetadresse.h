#pragma once

#include <QString>

// The web-address box of an empty staff or office form starts with the
// scheme, so the user only types the rest. A box left at the bare scheme
// holds no address and is stored empty.
inline const QString InternetVorgabe = QStringLiteral("http://");

inline QString InternetAdresse(const QString &box)
{
    const QString t = box.trimmed();
    if (t.compare(QLatin1String("http://"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("https://"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("");   // stored as an empty text, like an empty box
    return t;
}
