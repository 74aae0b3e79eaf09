#include "Meldungen.h"

namespace {

class StilleMeldungen : public Meldungen
{
public:
    void zeigen(Symbol, const QString &, const QString &) override {}
    bool frage(const QString &, const QString &) override { return false; }
    QString eingabe(const QString &, const QString &, bool *ok, const QString &) override
    {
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
Meldungen *g_dienst = &g_still;

} // namespace

Meldungen &Dialoge() { return *g_dienst; }

void DialogeSetzen(Meldungen *dienst) { g_dienst = dienst ? dienst : &g_still; }
