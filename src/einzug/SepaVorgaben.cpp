#include "SepaVorgaben.h"

namespace SepaVorgaben {

const QList<Eintrag> &Lastschriftarten()
{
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

QDate Ausfuehrungstermin(const QString &lastschriftart, const QDate &heute)
{
    for (const Eintrag &e : Lastschriftarten()) {
        if (e.code != lastschriftart)
            continue;
        const QDate tag = heute.addDays(e.vorlauf);
        switch (tag.dayOfWeek()) {
        case Qt::Saturday: return tag.addDays(2);
        case Qt::Sunday: return tag.addDays(1);
        default: return tag;
        }
    }
    return {};
}

QString Art(bool abbuchung, SepaArt dokument)
{
    if (abbuchung)
        return QStringLiteral("A");
    return dokument == SepaArt::Lastschrift ? QStringLiteral("L") : QStringLiteral("G");
}

} // namespace SepaVorgaben
