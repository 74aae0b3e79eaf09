#pragma once

#include "Mitgliederliste.h"

#include <QList>
#include <QString>

// The figures the statistics window draws beside its lists, computed from
// the listed lines so that chart and list always tell the same.
namespace Statistikdiagramm {

struct Balken
{
    QString beschriftung;
    int anzahl = 0;

    bool operator==(const Balken &) const = default;
};

struct Verteilung
{
    QString titel;
    QList<Balken> balken;
};

// Members by recording date. When every dated line lies in one year: twelve
// bars "Jan" … "Dez" of that year, titled "Erfasst je Monat <year>". When
// the lines span several years: one bar per year from the first to the last,
// years without members included, titled "Erfasst je Jahr". Lines without a
// recording date are left out; without any dated line there are no bars.
Verteilung nachErfassung(const QList<Mitgliederzeile> &zeilen);

// Members by processing state, in the order of the state codes, only the
// states that occur, each labelled with its text (an unknown code with its
// number). Titled "Mitglieder je Status".
Verteilung nachStatus(const QList<Mitgliederzeile> &zeilen);

} // namespace Statistikdiagramm
