/*
 * Sends a planned report to a paged device: into a PDF file through a save file, or onto a printer
 * with one job per copy. Both paths set an A4 page in the report's orientation and hand the device
 * to malen, which paints every page with one Berichtsmaler and returns a Druckfehler code. The
 * printer set-up is kept in one function-local static. DruckereinrichtungSetzen replaces it, and
 * druckerEinrichten applies it to each new QPrinter, so it has to be set before printing if the
 * shell's printer is to be used.
 */
#include "Berichtsausgabe.h"

#include "Berichtsmaler.h"
#include "Druckfehler.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <new>

namespace Berichtsausgabe {

namespace {

Druckereinrichtung &einrichtung()
{
    // Created on first use. An empty function means that no set-up is applied and the QPrinter
    // keeps its own default printer.
    static Druckereinrichtung e;
    return e;
}

} // namespace

void DruckereinrichtungSetzen(Druckereinrichtung e) { einrichtung() = std::move(e); }

void druckerEinrichten(QPrinter &drucker)
{
    drucker.setPageSize(QPageSize(QPageSize::A4));
    drucker.setPageOrientation(QPageLayout::Portrait);
    // Runs between the A4 defaults and setFullPage, so the set-up may change the printer while
    // full-page mode is still set last.
    if (einrichtung())
        einrichtung()(drucker);
    drucker.setFullPage(true);
}

void druckerEinrichten(QPrinter &drucker, const Seitenplan &plan)
{
    druckerEinrichten(drucker);
    // The orientation is set after the set-up, so the report's page wins over any orientation the
    // set-up chose.
    drucker.setPageOrientation(plan.beschreibung().seite.quer() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int malen(QPagedPaintDevice &geraet, const Seitenplan &plan)
{
    QPainter p;
    if (!p.begin(&geraet))
        return Druckfehler::Druckerstart;
    Berichtsmaler maler(plan);
    // The whole sheet in device pixels.
    const QRectF blatt = geraet.pageLayout().fullRectPixels(geraet.logicalDpiX());
    for (int s = 0; s < plan.seitenzahl(); ++s) {
        // A new page is opened only before the second and each later page; if the device cannot
        // open one, painting stops with the error.
        if (s > 0 && !geraet.newPage())
            return Druckfehler::Druckfehler;
        // Each page's transform from einrichten is undone by restore, so the scaling does not
        // compound from page to page.
        p.save();
        maler.einrichten(p, QRectF(QPointF(0, 0), blatt.size()));
        maler.seiteMalen(p, s);
        p.restore();
    }
    return p.end() ? Druckfehler::Kein : Druckfehler::Druckfehler;
}

int pdfSchreiben(const Seitenplan &plan, const QString &ziel)
{
    const QFileInfo info(ziel);
    // An existing file only needs to be writable here; the save file replaces it when it commits.
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return Druckfehler::DateiVorhanden;
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir() || !ordner.isWritable())
        return Druckfehler::ZugriffVerweigert;
    try {
        QSaveFile datei(ziel);
        if (!datei.open(QIODevice::WriteOnly))
            return datei.error() == QFileDevice::PermissionsError ? Druckfehler::ZugriffVerweigert
                                                                   : Druckfehler::DateiInBenutzung;
        int fehler = Druckfehler::Kein;
        {
            QPdfWriter pdf(&datei);
            pdf.setCreator(QStringLiteral("Talvex Rollbook"));
            pdf.setTitle(plan.beschreibung().titel);
            // The resolution in dots per inch sets the device pixels that malen measures the sheet
            // in.
            pdf.setResolution(600);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                          plan.beschreibung().seite.quer() ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait,
                                          QMarginsF()));
            fehler = malen(pdf, plan);
        }
        if (fehler != Druckfehler::Kein) {
            datei.cancelWriting();
            // Druckerstart names a printer, so a painter that cannot start on the PDF writer is
            // reported as DateiInBenutzung instead.
            return fehler == Druckfehler::Druckerstart ? Druckfehler::DateiInBenutzung : fehler;
        }
        if (!datei.commit())
            return Druckfehler::DateiInBenutzung;
        return Druckfehler::Kein;
    } catch (const std::bad_alloc &) {
        return Druckfehler::Speicher;
    }
}

int drucken(const Seitenplan &plan, int kopien)
{
    try {
        for (int k = 0; k < kopien; ++k) {
            // A fresh QPrinter for each copy makes each copy a job of its own; set-up and checks
            // are repeated for each one.
            QPrinter drucker(QPrinter::HighResolution);
            druckerEinrichten(drucker, plan);
            // Without a printer Qt falls back to a PDF file, here without a name.
            const bool keiner = drucker.outputFormat() == QPrinter::NativeFormat ? drucker.printerName().isEmpty()
                                                                                 : drucker.outputFileName().isEmpty();
            // An empty name counts as no printer in either format, and it is tested before isValid
            // so that it yields KeinDrucker.
            if (keiner)
                return Druckfehler::KeinDrucker;
            if (!drucker.isValid())
                return Druckfehler::Druckerstart;
            drucker.setDocName(plan.beschreibung().titel);
            const int fehler = malen(drucker, plan);
            if (fehler != Druckfehler::Kein)
                return fehler;
            // The state is read after malen has ended painting, so errors reported while the job
            // was finished are caught too.
            if (drucker.printerState() == QPrinter::Error)
                return Druckfehler::Druckfehler;
        }
        return Druckfehler::Kein;
    } catch (const std::bad_alloc &) {
        return Druckfehler::Speicher;
    }
}

} // namespace Berichtsausgabe
