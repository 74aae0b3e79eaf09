/*
 * Routes every dialog through one replaceable service and lets a thread hold back its message
 * boxes. Dialoge() answers with the calling thread's innermost Meldungsaufschub, else the
 * installed service, else the silent one. Each Meldungsaufschub wraps whatever Dialoge() returned
 * when it was made, so deferrals nest. On release each hands its kept boxes to the service it
 * wrapped, which may be an outer deferral still holding them.
 */
#include "Meldungen.h"

#include <QList>

#include <utility>

namespace {

// The service in place until DialogeSetzen installs another: it shows nothing, answers No and
// cancels every input, file and folder dialog.
class StilleMeldungen : public Meldungen
{
public:
    void zeigen(Symbol, const QString &, const QString &) override {}
    bool frage(const QString &, const QString &) override { return false; }
    QString eingabe(const QString &, const QString &, bool *ok, const QString &) override
    {
        // ok may be null; it is set only when given.
        if (ok)
            *ok = false;
        return {};
    }
    QString ordnerWaehlen(QObject *, const QString &, const QString &) override { return {}; }
    QString dateiOeffnen(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString dateiSpeichern(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    void statusText(const QString &) override {}
    void sanduhr(bool) override {}
    void signalton() override {}
};

StilleMeldungen g_still;
// Never null, because DialogeSetzen puts the silent service back when given nullptr.
Meldungen *g_dienst = &g_still;

// The deferral of this thread, if one is active.
thread_local Meldungsaufschub::Dienst *t_aufschub = nullptr;

} // namespace

// Keeps the boxes and passes everything else to the service it stands in for.
class Meldungsaufschub::Dienst : public Meldungen
{
public:
    explicit Dienst(Meldungen &weiter) : m_weiter(weiter) {}

    struct Meldung
    {
        Symbol symbol;
        QString text, titel;
    };
    QList<Meldung> gehalten;
    // Cleared by freigeben; after that, zeigen passes boxes straight on, for code that still holds
    // this service.
    bool aktiv = true;

    void zeigen(Symbol symbol, const QString &text, const QString &titel) override
    {
        if (aktiv)
            gehalten.append({symbol, text, titel});
        else
            m_weiter.zeigen(symbol, text, titel);
    }
    bool frage(const QString &text, const QString &titel) override { return m_weiter.frage(text, titel); }
    QString eingabe(const QString &text, const QString &vorgabe, bool *ok, const QString &titel) override
    {
        return m_weiter.eingabe(text, vorgabe, ok, titel);
    }
    QString ordnerWaehlen(QObject *besitzer, const QString &titel, const QString &startOrdner) override
    {
        return m_weiter.ordnerWaehlen(besitzer, titel, startOrdner);
    }
    QString dateiOeffnen(QObject *besitzer, const QString &titel, const QString &startOrdner,
                         const QString &filter) override
    {
        return m_weiter.dateiOeffnen(besitzer, titel, startOrdner, filter);
    }
    QString dateiSpeichern(QObject *besitzer, const QString &titel, const QString &vorschlag,
                           const QString &filter) override
    {
        return m_weiter.dateiSpeichern(besitzer, titel, vorschlag, filter);
    }
    void statusText(const QString &text) override { m_weiter.statusText(text); }
    void sanduhr(bool an) override { m_weiter.sanduhr(an); }
    void signalton() override { m_weiter.signalton(); }

private:
    Meldungen &m_weiter;
};

// m_dienst is built first, so Dialoge() still sees the outer deferral and the new Dienst wraps it.
// m_vorher keeps that outer deferral for freigeben and the destructor to restore.
Meldungsaufschub::Meldungsaufschub() : m_dienst(std::make_unique<Dienst>(Dialoge())), m_vorher(t_aufschub)
{
    t_aufschub = m_dienst.get();
}

Meldungsaufschub::~Meldungsaufschub()
{
    freigeben();
    // Restores the outer deferral even when freigeben already did, which matches nested objects
    // ending in reverse order on one thread.
    t_aufschub = m_vorher;
}

void Meldungsaufschub::freigeben()
{
    if (!m_dienst->aktiv)
        return;
    m_dienst->aktiv = false;
    // Shown through the service this one stands in for; a box may take a
    // while, and the messages are shown after the deferral has ended.
    if (t_aufschub == m_dienst.get())
        t_aufschub = m_vorher;
    // Moved out before showing, which leaves the kept list empty.
    const QList<Dienst::Meldung> meldungen = std::exchange(m_dienst->gehalten, {});
    for (const Dienst::Meldung &m : meldungen)
        Dialoge().zeigen(m.symbol, m.text, m.titel);
}

// Holding stays on, so boxes shown later are kept again until freigeben or the destructor.
void Meldungsaufschub::verwerfen() { m_dienst->gehalten.clear(); }

Meldungen &Dialoge() { return t_aufschub ? *t_aufschub : *g_dienst; }

void DialogeSetzen(Meldungen *dienst) { g_dienst = dienst ? dienst : &g_still; }
