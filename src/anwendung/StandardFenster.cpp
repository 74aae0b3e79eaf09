/*
 * Fills the start-up's function slots with the real windows. The main window is built, wired and
 * shown, then handed over as a plain QMainWindow. The other slots cast it back or reach its MDI
 * area to open the background, link and log-in windows.
 */
#include "StandardFenster.h"

#include "Fensteranschluss.h"
#include "frmDatenverknuepfung.h"
#include "frmLogin.h"
#include "frmMDI.h"

#include <QMdiArea>

namespace {

// The link window, opened by the start-up when the data set cannot be reached.
void verknuepfungOeffnen(QMainWindow &haupt)
{
    auto *innen = qobject_cast<QMdiArea *>(haupt.centralWidget());
    Q_ASSERT(innen);
    frmDatenverknuepfung::Aufruf(innen);
}

} // namespace

StartFenster StandardStartFenster()
{
    StartFenster f;
    f.hauptfensterErzeugen = [] {
        auto haupt = std::make_unique<frmMDI>();
        FensterAnschliessen(*haupt);
        haupt->show();
        return std::unique_ptr<QMainWindow>(std::move(haupt));
    };
    f.hintergrundZeigen = [](QMainWindow &haupt) {
        if (auto *mdi = qobject_cast<frmMDI *>(&haupt))
            mdi->HintergrundZeigen();
    };
    f.verknuepfungOeffnen = verknuepfungOeffnen;
    f.anmelden = [](QMainWindow &haupt) { return frmLogin::Anmelden(haupt); };
    return f;
}
