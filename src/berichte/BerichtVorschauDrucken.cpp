/*
 * Gathers the loose arguments into Berichtsargumente and hands them to the second overload, which
 * looks the report up in Berichtskatalog, builds its Seitenplan from an open database and then
 * either opens a preview window on the plan or prints it. Database errors and other exceptions end
 * the call with nullptr.
 */
#include "BerichtVorschauDrucken.h"

#include "Berichtsausgabe.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "Druckfehler.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Seitenplan.h"
#include "frmBerichtVorschau.h"

#include <QApplication>

#include <memory>

namespace {

// The engine reports an object already closed; the step after it goes on.
constexpr int SchonGeschlossen = 3704;

} // namespace

void BerichtVorschauDrucken(const QString &bericht, int druckFlag, int kopien, qint64 dtaIndex, int jahr,
                            int monat, const QString &anwender, int frei1, int frei2, qint64 firmenId,
                            qint64 personalId, const QDateTime &datumVon, const QDateTime &datumBis,
                            const QString &filter)
{
    // The preview window the second overload returns is dropped here.
    BerichtVorschauDrucken(Berichtsargumente{bericht, druckFlag, kopien, dtaIndex, jahr, monat, anwender, frei1,
                                             frei2, firmenId, personalId, datumVon, datumBis, filter});
}

QWidget *BerichtVorschauDrucken(const Berichtsargumente &a)
{
    // An unknown name or a missing description returns nullptr without a log entry.
    if (!Berichtskatalog::bekannt(a.bericht))
        return nullptr;
    const std::optional<Berichtsbeschreibung> beschreibung = Berichtskatalog::beschreibung(a.bericht);
    if (!beschreibung)
        return nullptr;
    // A local object, so it lasts to the end of the call on every return path.
    Sanduhr sanduhr;
    // Shared so that the preview window can keep the plan after this call returns.
    std::shared_ptr<const Seitenplan> plan;
    try {
        // The database lives only inside the try block, so it is closed before the preview opens
        // or printing starts.
        Datenbank db = DatenbankOeffnen();
        plan = Berichtskatalog::planen(db, a);
        if (!plan)
            return nullptr;
    } catch (const DbFehler &e) {
        // Number 3704 is left out of the log, yet the call still ends with nullptr.
        if (e.nummer() != SchonGeschlossen)
            FehlerProtokollieren(e, QStringLiteral("Fehler Bericht Drucken"),
                                 QStringLiteral("BerichtVorschauDrucken;") + a.bericht);
        return nullptr;
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, QStringLiteral("Fehler Bericht Drucken"), QStringLiteral("BerichtVorschauDrucken;") + a.bericht);
        return nullptr;
    }
    if (a.drucken == 0) {
        auto *vorschau = new frmBerichtVorschau(plan, QApplication::activeWindow());
        vorschau->show();
        return vorschau;
    }
    // qMax makes at least one copy: kopien 0 or -2 prints once, kopien 3 prints three times.
    Druckfehler::zeigen(Berichtsausgabe::drucken(*plan, qMax(1, a.kopien)));
    return nullptr;
}
