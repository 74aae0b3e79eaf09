/*
 * Converts Serverdaten to and from libpq's keyword=value text. alsText writes the fields, quoted
 * by wertSchreiben, and never the password. ausText splits text with zerlegen and fills defaults
 * for missing keys.
 */
#include "Serverdaten.h"

#include <QMap>

namespace {

QString wertSchreiben(const QString &wert)
{
    // A plain value is left bare. An empty value, or one with a blank, quote or backslash, is
    // quoted, so "a b" becomes 'a b' and it's becomes 'it\'s'.
    if (!wert.isEmpty() && !wert.contains(QLatin1Char(' ')) && !wert.contains(QLatin1Char('\''))
        && !wert.contains(QLatin1Char('\\')))
        return wert;
    QString t = wert;
    t.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Splits "key=value key='quoted value'" the way libpq reads it.
QMap<QString, QString> zerlegen(const QString &text)
{
    QMap<QString, QString> werte;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        const qsizetype anfang = i;
        while (i < n && text.at(i) != QLatin1Char('=') && !text.at(i).isSpace())
            ++i;
        // Keys are lowercased, so "HOST=x" still fills host.
        const QString schluessel = text.mid(anfang, i - anfang).trimmed().toLower();
        while (i < n && text.at(i).isSpace())
            ++i;
        // A word without '=' ends parsing, and everything after it is dropped.
        if (i >= n || text.at(i) != QLatin1Char('='))
            break;
        ++i;
        while (i < n && text.at(i).isSpace())
            ++i;
        QString wert;
        if (i < n && text.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\'')) {
                // A backslash keeps the next character literally. An unclosed quote runs to the
                // end of the text.
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                wert += text.at(i++);
            }
            ++i;
        } else {
            while (i < n && !text.at(i).isSpace())
                wert += text.at(i++);
        }
        // A repeated key overwrites the earlier one, so the last one wins.
        if (!schluessel.isEmpty())
            werte.insert(schluessel, wert);
    }
    return werte;
}

} // namespace

QString Serverdaten::alsText() const
{
    QString t = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
                    .arg(wertSchreiben(host)).arg(port).arg(wertSchreiben(datenbank), wertSchreiben(benutzer));
    // prefer is left out because ausText restores it as the default, so the text stays the same
    // after a round trip.
    if (!tls.isEmpty() && tls != QLatin1String("prefer"))
        t += QStringLiteral(" sslmode=") + wertSchreiben(tls);
    return t;
}

Serverdaten Serverdaten::ausText(const QString &text)
{
    const auto w = zerlegen(text);
    Serverdaten d;
    d.host = w.value(QStringLiteral("host"));
    // A missing port gives 5432. Non-numeric text gives 0, which gueltig rejects.
    d.port = w.value(QStringLiteral("port"), QStringLiteral("5432")).toInt();
    d.datenbank = w.value(QStringLiteral("dbname"));
    d.benutzer = w.value(QStringLiteral("user"));
    d.kennwort = w.value(QStringLiteral("password"));
    d.tls = w.value(QStringLiteral("sslmode"), QStringLiteral("prefer"));
    return d;
}

QString Serverdaten::schluesselbundEintrag() const
{
    return QStringLiteral("%1@%2:%3/%4").arg(benutzer, host).arg(port).arg(datenbank);
}
