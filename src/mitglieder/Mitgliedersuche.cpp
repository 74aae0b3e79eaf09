#include "Mitgliedersuche.h"

#include "Datensatzliste.h"
#include "Logbuch.h"
#include "Textvergleich.h"

#include <QRegularExpression>

#include <functional>

namespace Mitgliedersuche {

namespace {

const QChar Fluchtzeichen = QLatin1Char('\\');

// LIKE pattern "%<teil>%" with every character of `teil` that LIKE reads as
// a wildcard (or as the escape character) taken literally.
QString enthaeltMuster(const QString &teil)
{
    QString muster;
    muster.reserve(teil.size() * 2 + 2);
    muster += QLatin1Char('%');
    for (const QChar c : teil) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == Fluchtzeichen)
            muster += Fluchtzeichen;
        muster += c;
    }
    muster += QLatin1Char('%');
    return muster;
}

// Walks a copy of the record set (the rows are shared, not copied) from its
// first row; the index of the first row `passt` accepts, or -1.
int ersteZeile(const Datensatzliste &mitglieder, const QString &funktion,
               const std::function<bool(const Datensatzliste &)> &passt)
{
    return Protokolliert(-1, QStringLiteral("Fehler beim Suchen des Mitglieds."),
                         QStringLiteral("Mitgliedersuche.") + funktion, [&] {
        Datensatzliste zeiger = mitglieder;
        if (!zeiger.offen())
            return -1;
        for (zeiger.zumErsten(); zeiger.hatAktuelle(); zeiger.zumNaechsten()) {
            if (passt(zeiger))
                return zeiger.position();
        }
        return -1;
    });
}

int enthaeltSuche(const Datensatzliste &mitglieder, const QString &spalte, const QString &teil,
                  const QString &funktion)
{
    if (teil.isEmpty())
        return -1;
    // The same as Textvergleich::wie with enthaeltMuster(teil): a pattern of
    // literal characters between two '%' matches where the case-folded text
    // contains the case-folded part. The part is folded once, not folded
    // and taken apart again for every one of up to 100,000 rows.
    const QString gefaltet = teil.toCaseFolded();
    return ersteZeile(mitglieder, funktion, [&](const Datensatzliste &z) {
        return z.text(spalte).toCaseFolded().contains(gefaltet);
    });
}

} // namespace

bool ganzeZahl(const QString &text, qint64 *zahl)
{
    static const QRegularExpression ziffern(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!ziffern.match(t).hasMatch())
        return false;
    bool ok = false;
    const qint64 wert = t.toLongLong(&ok);
    if (ok && zahl)
        *zahl = wert;
    return ok;
}

bool enthaelt(const QString &text, const QString &teil)
{
    return Textvergleich::wie(enthaeltMuster(teil), text, Fluchtzeichen);
}

int nachNummer(const Datensatzliste &mitglieder, const QString &nummer)
{
    qint64 gesucht = 0;
    if (!ganzeZahl(nummer, &gesucht))
        return -1;
    return ersteZeile(mitglieder, QStringLiteral("nachNummer"), [gesucht](const Datensatzliste &z) {
        const QVariant wert = z.wert(QStringLiteral("MitgliederID"));
        return !wert.isNull() && z.zahl(QStringLiteral("MitgliederID")) == gesucht;
    });
}

int nachName(const Datensatzliste &mitglieder, const QString &name)
{
    return enthaeltSuche(mitglieder, QStringLiteral("Name"), name, QStringLiteral("nachName"));
}

int nachVorname(const Datensatzliste &mitglieder, const QString &vorname)
{
    return enthaeltSuche(mitglieder, QStringLiteral("Vorname"), vorname, QStringLiteral("nachVorname"));
}

int nachNamen(const Datensatzliste &mitglieder, const QString &name, const QString &vorname)
{
    // With both boxes filled the first-name search runs first and is then
    // replaced by the name search from the first row: only the name counts.
    if (name.isEmpty())
        return nachVorname(mitglieder, vorname);
    return nachName(mitglieder, name);
}

int nachStrasse(const Datensatzliste &mitglieder, const QString &strasse)
{
    return enthaeltSuche(mitglieder, QStringLiteral("Strasse"), strasse, QStringLiteral("nachStrasse"));
}

QString FeldAusZeile(const QString &zeile, qint64 n, const QString &trenner)
{
    if (n < 1)
        return {};
    auto ohneFuehrendeLeerzeichen = [](QStringView s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i) == QLatin1Char(' '))
            ++i;
        return s.mid(i);
    };
    QStringView rest = ohneFuehrendeLeerzeichen(zeile);
    for (qint64 feld = 1; feld < n; ++feld) {
        const qsizetype stelle = trenner.isEmpty() ? -1 : rest.indexOf(trenner);
        if (stelle < 0)
            return {};
        rest = ohneFuehrendeLeerzeichen(rest.mid(stelle + trenner.size()));
    }
    const qsizetype ende = trenner.isEmpty() ? -1 : rest.indexOf(trenner);
    return (ende < 0 ? rest : rest.left(ende)).toString();
}

Auswahl AuswahlAusSuchergebnis(const QString &suchergebnis)
{
    const QString trenner = QStringLiteral(";");
    return {FeldAusZeile(suchergebnis, 1, trenner), FeldAusZeile(suchergebnis, 2, trenner)};
}

} // namespace Mitgliedersuche
