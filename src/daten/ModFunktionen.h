#pragma once

// The shared services every window uses: error log, status-bar text, number
// ranges, member processing states, look-ups, bank-file texts and the
// services of the operating system.
#include "DtaText.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Nachschlagen.h"
#include "Nummernkreis.h"
#include "SystemDienste.h"
#include "Verarbeitungsstatus.h"
