/*
 * Holds one printer choice for the whole process in a function-local static: Uebernehmen fills it
 * from a QPrinter, Anwenden copies it onto later printers, Drucker falls back to the system
 * default until then, and Zuruecksetzen empties it.
 */
#include "Druckerwahl.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace Druckerwahl {

namespace {

struct Wahl
{
    bool gewaehlt = false;
    QString drucker;
    QPageLayout seite;
};

Wahl &wahl()
{
    static Wahl w;
    return w;
}

} // namespace

QString Drucker()
{
    return wahl().gewaehlt ? wahl().drucker : QPrinterInfo::defaultPrinterName();
}

bool Gewaehlt() { return wahl().gewaehlt; }

void Uebernehmen(const QPrinter &drucker)
{
    wahl().gewaehlt = true;
    wahl().drucker = drucker.printerName();
    wahl().seite = drucker.pageLayout();
}

void Anwenden(QPrinter &drucker)
{
    if (!wahl().gewaehlt)
        return;
    // A chosen printer that no longer exists changes nothing.
    if (!wahl().drucker.isEmpty() && QPrinterInfo::printerInfo(wahl().drucker).isNull())
        return;
    drucker.setPrinterName(wahl().drucker);
    if (wahl().seite.isValid())
        drucker.setPageLayout(wahl().seite);
}

void Zuruecksetzen() { wahl() = Wahl{}; }

} // namespace Druckerwahl
