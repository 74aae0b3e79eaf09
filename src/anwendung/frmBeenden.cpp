/*
 * Implements the closing dialog that asks whether to log off or to quit the program. Zeigen reuses
 * an open dialog or builds one in the main window's inner area, and resets
 * ModStart::BeendenBestaetigt to false. The button's caption follows the chosen option. Pressing
 * the button, or Enter on either option, runs ProgrammBeenden. ProgrammBeenden closes the dialog
 * first, then either locks the program with the flag left false or sets the flag and asks the main
 * window to close.
 */
#include "frmBeenden.h"

#include "Formular.h"
#include "ModStart.h"
#include "frmProgrammSperren.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
const QString Fenstername = QStringLiteral("frmBeenden");
}

frmBeenden::frmBeenden(QMainWindow &hauptfenster)
    : m_hauptfenster(&hauptfenster),
      m_abmelden(new QRadioButton(QStringLiteral("Abmelden"), this)),
      m_beenden(new QRadioButton(QStringLiteral("Programm beenden"), this)),
      m_knopf(new QPushButton(QStringLiteral("&Beenden"), this))
{
    setObjectName(Fenstername);
    setWindowTitle(QStringLiteral("Programm beenden?"));

    m_abmelden->setObjectName(Steuerelementname(QStringLiteral("optBeenden"), 0));
    m_abmelden->setToolTip(QStringLiteral("Abmelden und Programm sperren"));
    m_beenden->setObjectName(Steuerelementname(QStringLiteral("optBeenden"), 1));
    m_beenden->setToolTip(QStringLiteral("Beendet das Programm"));
    // Quitting is the preselected choice, matching the button's initial caption.
    m_beenden->setChecked(true);
    auto *gruppe = new QButtonGroup(this);
    gruppe->addButton(m_abmelden, 0);
    gruppe->addButton(m_beenden, 1);
    m_knopf->setObjectName(QStringLiteral("cmdBeenden"));
    // Enter on the focused button presses it, as in a dialog.
    m_knopf->setAutoDefault(true);

    auto *symbol = new QLabel(this);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    symbol->setAlignment(Qt::AlignTop);

    auto *optionen = new QVBoxLayout;
    optionen->setSpacing(8);
    optionen->addWidget(m_abmelden);
    optionen->addWidget(m_beenden);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(14);
    oben->addWidget(symbol);
    oben->addLayout(optionen, 1);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_knopf);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(oben);
    layout->addLayout(knopfZeile);

    connect(gruppe, &QButtonGroup::buttonClicked, this, &frmBeenden::beschriftungAnpassen);
    connect(m_knopf, &QPushButton::clicked, this, &frmBeenden::ProgrammBeenden);
}

frmBeenden *frmBeenden::Zeigen(QMainWindow &hauptfenster)
{
    auto *innen = qobject_cast<QMdiArea *>(hauptfenster.centralWidget());
    // The main window's central widget must be the MDI area that holds the child windows.
    Q_ASSERT(innen);
    for (QMdiSubWindow *kind : innen->subWindowList()) {
        if (auto *offen = qobject_cast<frmBeenden *>(kind->widget())) {
            innen->setActiveSubWindow(kind);
            kind->raise();
            return offen;
        }
    }

    auto *fenster = new frmBeenden(hauptfenster);
    QMdiSubWindow *kind = innen->addSubWindow(
        fenster, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowCloseButtonHint);
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->setOption(QMdiSubWindow::RubberBandResize);
    kind->adjustSize();
    kind->setFixedSize(kind->sizeHint());

    // Opening steps.
    FormularEinrichten(fenster, innen);
    // Reset on every opening, so a confirmation from an earlier dialog never carries over.
    ModStart::BeendenBestaetigt = false;
    kind->show();
    fenster->m_beenden->setFocus();
    return fenster;
}

void frmBeenden::beschriftungAnpassen()
{
    m_knopf->setText(m_abmelden->isChecked() ? QStringLiteral("&Abmelden") : QStringLiteral("&Beenden"));
}

void frmBeenden::keyPressEvent(QKeyEvent *ereignis)
{
    const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // Enter on a radio button acts like pressing the button; on the button itself, autoDefault
    // already handles Enter.
    if (enter && (m_abmelden->hasFocus() || m_beenden->hasFocus())) {
        ProgrammBeenden();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void frmBeenden::ProgrammBeenden()
{
    // The choice and the main window are read before closing, because the child window is set to
    // delete on close and this dialog goes with it.
    const bool abmelden = m_abmelden->isChecked();
    // The dialog goes first; what follows must not touch it again.
    const QPointer<QMainWindow> haupt = m_hauptfenster;
    if (auto *kind = qobject_cast<QMdiSubWindow *>(parentWidget()))
        kind->close();
    else
        close();

    if (abmelden) {
        // Logging off hands the main window to frmProgrammSperren::Sperren and leaves the flag
        // false, so quitting stays unconfirmed.
        frmProgrammSperren::Sperren(haupt);
        ModStart::BeendenBestaetigt = false;
        return;
    }
    // The only place the flag becomes true, set before the close request is sent.
    ModStart::BeendenBestaetigt = true;
    // The QPointer is null if the main window has been destroyed in the meantime, and then no
    // close is sent.
    if (haupt)
        haupt->close();
}
