#pragma once

#include "DbFehler.h"
#include "Meldungen.h"

#include <exception>

// Runs the delete a window's user confirmed. A row that other rows still
// refer to (error 3200) is refused with `verwendet`, the window's own words
// for it; any other failure goes to `fehlgeschlagen`, the window's step that
// logs and reports a storage error. Yes when the row is gone.
//
//   if (!LoeschenVersuchen([&] { Daten::Loeschen(id); }, u"... wird noch verwendet!"_s,
//                          [this](const std::exception &e) { speicherfehler(e); }))
//       return;
template <typename Loeschen, typename Fehlschlag>
bool LoeschenVersuchen(Loeschen &&loeschen, const QString &verwendet, Fehlschlag &&fehlgeschlagen)
{
    try {
        loeschen();
        return true;
    } catch (const DbFehler &e) {
        if (e.nummer() == Fehlernummer::VerweisVorhanden)
            Fehlermeldung(verwendet);
        else
            fehlgeschlagen(e);
    } catch (const std::exception &e) {
        fehlgeschlagen(e);
    }
    return false;
}
