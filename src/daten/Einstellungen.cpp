#include "Einstellungen.h"

#include "ModStart.h"

namespace Einstellungen {

namespace {
// QSettings on Linux is case-sensitive; stored keys keep the spelling
// they were first written with, and a read finds them in any case.
QString gespeicherterName(QSettings &s, const QString &schluessel)
{
    s.beginGroup(QStringLiteral("Settings"));
    const QStringList namen = s.childKeys();
    s.endGroup();
    for (const QString &n : namen)
        if (n.compare(schluessel, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Settings/") + n;
    return QStringLiteral("Settings/") + schluessel;
}
} // namespace

std::unique_ptr<QSettings> Speicher()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       ModStart::ProgrammtitelStandard.trimmed());
}

QVariant Lesen(const QString &schluessel, const QVariant &vorgabe)
{
    auto s = Speicher();
    return s->value(gespeicherterName(*s, schluessel), vorgabe);
}

void Schreiben(const QString &schluessel, const QVariant &wert)
{
    auto s = Speicher();
    s->setValue(gespeicherterName(*s, schluessel), wert);
}

QString DatenbankKennwort()
{
    return Lesen(QStringLiteral("DatenbankKennwort"), DatenbankKennwortVorgabe).toString();
}

} // namespace Einstellungen
