/*
 * Implements the member window's mode and search state as a small set of flags. Each event method
 * sets or clears the shown member's key, the open search, the number-box lock and the "Suchen"
 * enable, and the header's getters derive the controls from these. The window must report events
 * in the order they happen: for example sucheBeginnen forgets the shown member, and only the next
 * mitgliedAngezeigt makes one the target again.
 */
#include "Mitgliederzustand.h"

// Exact, case-sensitive match: "erstellen" or "Erstellen " gives none.
std::optional<Mitgliederzustand::Modus> Mitgliederzustand::ModusAusText(const QString &text)
{
    if (text == QLatin1String("Erstellen"))
        return Modus::Erstellen;
    if (text == QLatin1String("Bearbeiten"))
        return Modus::Bearbeiten;
    if (text == QLatin1String("Anzeigen"))
        return Modus::Anzeigen;
    return std::nullopt;
}

QString Mitgliederzustand::ModusText(Modus modus)
{
    switch (modus) {
    case Modus::Erstellen: return QStringLiteral("Erstellen");
    case Modus::Bearbeiten: return QStringLiteral("Bearbeiten");
    // Anzeigen leaves the switch and reaches the return below, so any value other than the first
    // two yields "Anzeigen".
    case Modus::Anzeigen: break;
    }
    return QStringLiteral("Anzeigen");
}

void Mitgliederzustand::modusSetzen(Modus modus, const Aufrufwerte &werte)
{
    m_modus = modus;
    // The caller's member, organisation and staff name are kept only for browsing; the other modes
    // hold zeros and an empty name.
    m_aufruf = modus == Modus::Anzeigen ? werte : Aufrufwerte{};
    m_sucheOffen = false;
    m_nummerGesperrt = false;
    // Aufruf offers the searches only for browsing; a key in a filled box
    // frees "Suchen" again in every mode.
    m_suchenAktiv = modus == Modus::Bearbeiten;
    // Only creating forgets the member shown; switching to Bearbeiten after a save keeps it as the
    // target.
    if (modus == Modus::Erstellen)
        m_angezeigt.reset();
}

void Mitgliederzustand::mitgliedAngezeigt(qint64 nummer)
{
    m_angezeigt = nummer;
    m_sucheOffen = false;
}

void Mitgliederzustand::felderGeleert()
{
    m_angezeigt.reset();
    m_sucheOffen = false;
}

void Mitgliederzustand::sucheBeginnen()
{
    m_angezeigt.reset();
    m_sucheOffen = true;
    m_nummerGesperrt = false;
    m_suchenAktiv = false;
}

void Mitgliederzustand::eingabesucheGelaufen()
{
    // A new member's number is typed into the number box, so it stays open
    // while creating.
    if (m_modus != Modus::Erstellen)
        m_nummerGesperrt = true;
}

void Mitgliederzustand::auswahlGeaendert() { m_sucheOffen = false; }

void Mitgliederzustand::tasteInGefuelltemFeld() { m_suchenAktiv = true; }

void Mitgliederzustand::personalfilterSetzen(const QString &wert)
{
    // A blank or all-space value means all staff ("*"); " 12 " is stored as "12".
    m_personalfilter = wert.trimmed().isEmpty() ? QStringLiteral("*") : wert.trimmed();
}

std::optional<qint64> Mitgliederzustand::zielmitglied() const
{
    // While a search is open there is no target, whatever key is held.
    if (m_sucheOffen)
        return std::nullopt;
    return m_angezeigt;
}
