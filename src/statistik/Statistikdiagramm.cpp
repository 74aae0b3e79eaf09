/*
 * Turns listed member lines into bar data for the two charts: one by recording month or year, one
 * by processing state. Both functions only read the lines.
 */
#include "Statistikdiagramm.h"

#include "Verarbeitungsstatus.h"

#include <QMap>

#include <algorithm>

namespace Statistikdiagramm {

Verteilung nachErfassung(const QList<Mitgliederzeile> &zeilen)
{
    // 0 stands for "no dated line yet"; QDate has no year 0, so it cannot clash with a real year.
    int erstesJahr = 0, letztesJahr = 0;
    for (const Mitgliederzeile &z : zeilen) {
        if (!z.erfassungsdatum.isValid())
            continue;
        const int j = z.erfassungsdatum.year();
        erstesJahr = erstesJahr == 0 ? j : std::min(erstesJahr, j);
        letztesJahr = std::max(letztesJahr, j);
    }
    Verteilung v;
    if (erstesJahr == 0) {
        v.titel = QStringLiteral("Erfasst je Monat");
        return v;
    }
    // Example: dates in 2021 and 2023 give three yearly bars, with 2022 at 0; dates all in 2022
    // give twelve monthly bars.
    if (erstesJahr == letztesJahr) {
        static const char *const monate[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
        v.titel = QStringLiteral("Erfasst je Monat %1").arg(erstesJahr);
        for (const char *m : monate)
            v.balken.append({QString::fromUtf8(m), 0});
        for (const Mitgliederzeile &z : zeilen)
            if (z.erfassungsdatum.isValid())
                ++v.balken[z.erfassungsdatum.month() - 1].anzahl;
        return v;
    }
    v.titel = QStringLiteral("Erfasst je Jahr");
    for (int j = erstesJahr; j <= letztesJahr; ++j)
        v.balken.append({QString::number(j), 0});
    for (const Mitgliederzeile &z : zeilen)
        if (z.erfassungsdatum.isValid())
            ++v.balken[z.erfassungsdatum.year() - erstesJahr].anzahl;
    return v;
}

Verteilung nachStatus(const QList<Mitgliederzeile> &zeilen)
{
    // QMap keeps its keys sorted, so the bars come out by ascending state code.
    QMap<int, int> anzahl;
    for (const Mitgliederzeile &z : zeilen)
        ++anzahl[z.status];
    Verteilung v;
    v.titel = QStringLiteral("Mitglieder je Status");
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it) {
        const QString text = VerarbeitungsstatusText(it.key());
        v.balken.append({text.isEmpty() ? QString::number(it.key()) : text, it.value()});
    }
    return v;
}

} // namespace Statistikdiagramm
