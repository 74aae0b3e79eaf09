#pragma once

#include <QString>

#include <exception>

// For a window step whose empty result would otherwise pass for "nothing
// found" or "done" (a list that could not be read, a deletion the database
// refused): logs the caught failure as FehlerProtokollieren does and tells
// the user `meldung` with the failure's text below it. A lost connection is
// told once, by FehlerProtokollieren.
void FehlerMelden(const std::exception &fehler, const QString &meldung, const QString &beschreibung,
                  const QString &funktion);
