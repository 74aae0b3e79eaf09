/*
 * Builds the progress child window and keeps one per MDI area. Zeigen resets and activates an open
 * one, or creates a new one with a fixed size and centres it. The user cannot close the window:
 * closeEvent refuses unless Schliessen has set m_schliessen first.
 */
#include "frmProgress.h"

#include "Fensteraufruf.h"
#include "Formular.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

const QString Anfangstext = QStringLiteral("Verarbeitung....");

} // namespace

frmProgress::frmProgress(QWidget *parent)
    : QWidget(parent), m_balken(new QProgressBar(this)), m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("frmProgress"));
    m_balken->setObjectName(QStringLiteral("PBar"));
    m_status->setObjectName(QStringLiteral("lblStatus"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 16);
    layout->setSpacing(8);
    layout->addWidget(m_status);
    layout->addWidget(m_balken);
    // The minimum width of 5400 twips is converted to pixels for the screen.
    setMinimumWidth(TwipsZuPixel(5400));
    // A new window starts from the same texts and range as a reused one.
    zuruecksetzen();
}

void frmProgress::zuruecksetzen()
{
    setWindowTitle(QStringLiteral("Fortschritt"));
    m_status->setText(Anfangstext);
    m_balken->setRange(0, 100);
    m_balken->setValue(0);
}

frmProgress *frmProgress::Zeigen(QMdiArea &innenbereich)
{
    // The first progress window found is reset and brought forward, so a second run shares it and
    // does not open another.
    for (QMdiSubWindow *kind : innenbereich.subWindowList()) {
        if (auto *offen = qobject_cast<frmProgress *>(kind->widget())) {
            offen->zuruecksetzen();
            innenbereich.setActiveSubWindow(kind);
            return offen;
        }
    }
    auto *fenster = new frmProgress;
    // Caption only: no close, minimise or maximise box.
    QMdiSubWindow *kind =
        innenbereich.addSubWindow(fenster, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing the subwindow deletes it, and the frmProgress inside goes with it.
    kind->setAttribute(Qt::WA_DeleteOnClose);
    // Removing the system menu takes away its close entry as well.
    kind->setSystemMenu(nullptr);
    kind->adjustSize();
    // Fixes the window at its laid-out size, so it cannot be resized.
    kind->setFixedSize(kind->sizeHint());
    FormularZentrieren(fenster, &innenbereich);
    kind->show();
    return fenster;
}

void frmProgress::Beschriften(const QString &titel) { setWindowTitle(titel); }

void frmProgress::Schliessen()
{
    // The flag must be set before FensterSchliessen, or closeEvent would ignore the close.
    m_schliessen = true;
    FensterSchliessen(this);
}

void frmProgress::closeEvent(QCloseEvent *ereignis)
{
    // Ctrl+F4 and the like do not cut a run short.
    if (!m_schliessen) {
        ereignis->ignore();
        return;
    }
    QWidget::closeEvent(ereignis);
}
