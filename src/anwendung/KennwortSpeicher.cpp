/*
 * Hands out the installed store, or else one keychain store created on first use and kept for the
 * rest of the run.
 */
#include "KennwortSpeicher.h"

#include "Schluesselbund.h"

namespace {
KennwortSpeicher *g_speicher = nullptr;
}

KennwortSpeicher &GemerkteKennwoerter()
{
    static Schluesselbund schluesselbund;
    return g_speicher ? *g_speicher : schluesselbund;
}

void GemerkteKennwoerterSetzen(KennwortSpeicher *speicher)
{
    g_speicher = speicher;
}
