/*
 * Routes password access for the linked server to a replaceable store: an installed store takes
 * precedence, and otherwise a function-local adapter to the system keychain answers.
 */
#include "ServerKennwortSpeicher.h"

#include "Schluesselbund.h"
#include "Verknuepfung.h"

namespace {

// Forwards each call unchanged to Schluesselbund.
class SystemSchluesselbund : public ServerKennwortSpeicher
{
public:
    QString lesen(const Serverdaten &server) override { return Schluesselbund::serverKennwortLesen(server); }
    bool merken(const Serverdaten &server) override { return Schluesselbund::serverKennwortMerken(server); }
    void vergessen(const Serverdaten &server) override { Schluesselbund::serverKennwortVergessen(server); }
};

// Not owned; null means the keychain adapter is used.
ServerKennwortSpeicher *g_speicher = nullptr;

} // namespace

ServerKennwortSpeicher &ServerKennwoerter()
{
    // Built on first use and kept for the rest of the run.
    static SystemSchluesselbund schluesselbund;
    return g_speicher ? *g_speicher : schluesselbund;
}

void ServerKennwoerterSetzen(ServerKennwortSpeicher *speicher)
{
    g_speicher = speicher;
}

void ServerKennwortquelleEinrichten()
{
    // Asks whichever store is installed when the link is read, not the one
    // installed now.
    Verknuepfung::KennwortquelleSetzen([](const Serverdaten &server) { return ServerKennwoerter().lesen(server); });
}
