/*
 * Builds the callbacks that Starten uses to create and drive the start-up windows: a frmMDI main
 * window wired by FensterAnschliessen, its background, the link window and the log-in. Starten
 * runs them in a fixed order, and every later callback receives the main window that the first one
 * returned.
 */
#include "StandardFenster.h"

#include "Fensteranschluss.h"
#include "frmLogin.h"
#include "frmMDI.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace {

// Stand-in for the link window until the link to a server database is built.
void verknuepfungOeffnen(QMainWindow &haupt)
{
    auto *fenster = new QWidget;
    fenster->setObjectName(QStringLiteral("frmDatenverknuepfung"));
    fenster->setWindowTitle(QStringLiteral("Datenverknüpfung [Client]"));
    auto *layout = new QVBoxLayout(fenster);
    auto *text = new QLabel(QStringLiteral("Die Datenverbindung kann nicht hergestellt werden."), fenster);
    text->setObjectName(QStringLiteral("lblHinweis"));
    layout->addWidget(text);
    fenster->setMinimumSize(420, 120);

    // The link window can only be hosted by a main window whose central widget is a QMdiArea; the
    // assertion checks this in debug builds.
    auto *innen = qobject_cast<QMdiArea *>(haupt.centralWidget());
    Q_ASSERT(innen);
    QMdiSubWindow *kind = innen->addSubWindow(fenster);
    // The sub-window and its content are deleted when the user closes it.
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->show();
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
