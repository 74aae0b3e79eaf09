/*
 * Holds the fixed choices of a SEPA run and the small rules built on them. A tag gives its
 * earliest execution date, a stored sequence type gives the one a member is collected with, and a
 * run's kind gives its code. The tables are function-local statics, built on first use and
 * returned by reference.
 */
#include "SepaVorgaben.h"

#include "Meldungen.h"
#include "Target2Kalender.h"

#include <QFileInfo>

namespace SepaVorgaben {

const QList<Eintrag> &Lastschriftarten()
{
    // The third field is the lead time in days that Ausfuehrungstermin adds to today.
    static const QList<Eintrag> arten{
        {QStringLiteral("CORE"), QStringLiteral("Basis-Lastschrift"), 6},
        {QStringLiteral("COR1"), QStringLiteral("Basis-Lastschrift"), 2},
        {QStringLiteral("B2B"), QStringLiteral("Firmen-Lastschrift"), 1},
    };
    return arten;
}

const QList<Eintrag> &Sequenztypen()
{
    static const QList<Eintrag> typen{
        {QStringLiteral("FRST"), QStringLiteral("Erst-Lastschrift"), 0},
        {QStringLiteral("RCUR"), QStringLiteral("Folge-Lastschrift"), 0},
        {QStringLiteral("OOFF"), QStringLiteral("Einmal-Lastschrift"), 0},
        {QStringLiteral("FNAL"), QStringLiteral("letztmalige Lastschrift"), 0},
    };
    return typen;
}

// Finds the tag by a linear search and starts from today plus its lead time. CORE gives today + 6
// days, which Target2::GeschaeftstagAb then moves to a business day. An unknown tag falls through
// to an invalid date.
QDate Ausfuehrungstermin(const QString &lastschriftart, const QDate &heute)
{
    for (const Eintrag &e : Lastschriftarten()) {
        if (e.code != lastschriftart)
            continue;
        return Target2::GeschaeftstagAb(heute.addDays(e.vorlauf));
    }
    return {};
}

QString Sequenztyp(const QString &gespeichert, bool erstAbbuchung, const QString &vorgabe)
{
    // A run asks this for every member: a type stored as it is written is
    // found without a copy.
    const auto finden = [](const QString &typ) -> const QString * {
        for (const Eintrag &e : Sequenztypen())
            if (e.code == typ)
                return &e.code;
        return nullptr;
    };
    // The exact match is tried first. Only when it fails is a trimmed upper-case copy made, so "
    // rcur " still finds RCUR.
    const QString *typ = finden(gespeichert);
    if (!typ && !gespeichert.isEmpty())
        typ = finden(gespeichert.trimmed().toUpper());
    // Without erstAbbuchung the stored type is ignored except OOFF. A stored RCUR then gives FRST,
    // while OOFF stays OOFF.
    if (!erstAbbuchung)
        return typ && *typ == QLatin1String("OOFF") ? *typ : QStringLiteral("FRST");
    // With erstAbbuchung an empty or unknown stored type gives the window's vorgabe.
    return typ ? *typ : vorgabe;
}

bool ZielFreimachen(const QString &ordner, SepaArt art)
{
    const QString datei = clsSEPA::Dateiname(art);
    // With no file at the target path there is nothing to ask, so the document may be written.
    if (!QFileInfo::exists(clsSEPA::Zielpfad(ordner, art)))
        return true;
    return JaNeinFrage(Zeilen({QStringLiteral("Die Datei %1 ist im ausgewählten Verzeichnis schon vorhanden!").arg(datei),
                               QStringLiteral("Datei ersetzen?")}));
}

QString Art(bool abbuchung, SepaArt dokument)
{
    if (abbuchung)
        return QStringLiteral("A");
    return dokument == SepaArt::Lastschrift ? QStringLiteral("L") : QStringLiteral("G");
}

} // namespace SepaVorgaben
