/*
 * Maps a Verarbeitungsstatus code to the text shown for it; codes between the listed ones, such as
 * 15 or 149, get no text.
 */
#include "Verarbeitungsstatus.h"

QString VerarbeitungsstatusText(int Status)
{
    using namespace Verarbeitungsstatus;
    switch (Status) {
    case Erfasst: return QStringLiteral("Erfasst");
    case AnschreibenZugestellt: return QStringLiteral("Anschreiben zugestellt");
    // The doubled word is the text the office has always seen.
    case BankeinzugZugestellt: return QStringLiteral("Bankeinzugeinzug zugestellt");
    case Storno: return QStringLiteral("Storno");
    case Gesperrt: return QStringLiteral("Gesperrt");
    case KuendigungVorhanden: return QStringLiteral("Kündigung vorhanden");
    }
    // Reached by any code the switch does not list: an empty string.
    return {};
}
