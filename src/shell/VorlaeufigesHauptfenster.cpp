/*
 * Builds the main window's frame, its inner area for child windows and its status bar, and guards
 * closing with the shared flag ModStart::BeendenBestaetigt.
 */
#include "VorlaeufigesHauptfenster.h"

#include "Meldungen.h"
#include "ModStart.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

VorlaeufigesHauptfenster::VorlaeufigesHauptfenster(QWidget *parent)
    : QMainWindow(parent), m_innen(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(ModStart::ProgrammtitelStandard.trimmed());
    m_innen->setObjectName(QStringLiteral("Innenbereich"));
    setCentralWidget(m_innen);
    statusBar()->addWidget(new QLabel(QStringLiteral("Status:"), this));
    resize(1280, 860);
}

void VorlaeufigesHauptfenster::hintergrundZeigen()
{
    m_innen->setBackground(QColor(0xC8, 0xD6, 0xE8));
}

void VorlaeufigesHauptfenster::closeEvent(QCloseEvent *event)
{
    // An end already confirmed skips the question. A Yes sets the flag, so any later close also
    // passes without asking.
    if (!ModStart::BeendenBestaetigt && JaNeinFrage(QStringLiteral("Wollen Sie das Programm beenden?")))
        ModStart::BeendenBestaetigt = true;
    if (ModStart::BeendenBestaetigt)
        event->accept();
    else
        event->ignore();
}
