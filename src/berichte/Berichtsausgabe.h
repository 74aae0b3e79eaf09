#pragma once

#include "Seitenplan.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPrinter;

// Puts a report on paper or into a PDF file. Both return 0 or the number of
// a print or export error (Druckfehler.h), whose message the caller shows.
namespace Berichtsausgabe {

// Paints every page onto an open device (A4, no margins of its own).
// Returns Druckfehler::Druckfehler when the device fails between pages.
int malen(QPagedPaintDevice &geraet, const Seitenplan &plan);

// Writes the report as a PDF to `ziel`. The file is written under a
// temporary name next to it and takes its name only when complete, so a
// failed export leaves neither a partial file nor the temporary one, and
// an existing file stays as it was. A target that is a folder or a file
// that may not be replaced: DateiVorhanden; a folder that is missing or
// may not be written: ZugriffVerweigert; the finished file cannot take its
// name: DateiInBenutzung.
int pdfSchreiben(const Seitenplan &plan, const QString &ziel);

// Prints the report `kopien` times on the program's printer, each copy a
// job of its own, without a dialog. No printer: KeinDrucker; a printer
// that cannot be started: Druckerstart; a failure while printing: Druckfehler.
int drucken(const Seitenplan &plan, int kopien);

// Sets up every printer a report prints on (the shell gives it the printer
// chosen in its printer set-up; tests print into files). Without one the
// system's default printer is used.
using Druckereinrichtung = std::function<void(QPrinter &)>;
void DruckereinrichtungSetzen(Druckereinrichtung einrichtung);
// A printer set up for reports: the program's printer, A4, full page.
void druckerEinrichten(QPrinter &drucker);
// The same, turned to the report's page (portrait or landscape).
void druckerEinrichten(QPrinter &drucker, const Seitenplan &plan);

} // namespace Berichtsausgabe
