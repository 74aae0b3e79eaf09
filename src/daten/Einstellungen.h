#pragma once

#include <QSettings>
#include <QString>
#include <memory>

// The per-user settings store of the program, section "Settings".
// Key names are compared without regard to letter case.
namespace Einstellungen {

std::unique_ptr<QSettings> Speicher();

QVariant Lesen(const QString &schluessel, const QVariant &vorgabe = {});
void Schreiben(const QString &schluessel, const QVariant &wert);

// The database password; the setting "DatenbankKennwort" overrides the
// delivered default.
QString DatenbankKennwort();
inline const QString DatenbankKennwortVorgabe = QStringLiteral("zpk$Kollektivum$QW");

} // namespace Einstellungen
