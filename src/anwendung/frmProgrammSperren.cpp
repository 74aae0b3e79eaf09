/*
 * Shows the application-modal lock window, which keeps the program blocked until the logged-in
 * user's password is typed. The constructor builds a frameless dialog with its own caption, fills
 * the read-only user field from ModStart::AktuellerAnwender and focuses the password field.
 * Entsperren checks name and password, and only when both pass does it set m_entsperrt and accept.
 * reject does nothing, and closeEvent ignores every close request until m_entsperrt is set.
 * Sperren is the entry point: it refuses with a hint when no user is logged in, and otherwise runs
 * the dialog until it ends.
 */
#include "frmProgrammSperren.h"

#include "Formular.h"
#include "Meldungen.h"
#include "ModStart.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmProgrammSperren::frmProgrammSperren(QWidget *hauptfenster)
    : QDialog(hauptfenster, Qt::Dialog | Qt::FramelessWindowHint),
      m_anwender(new QLineEdit(this)), m_kennwort(new QLineEdit(this)),
      m_entsperren(new QPushButton(QStringLiteral("Entsperren"), this))
{
    setObjectName(QStringLiteral("frmProgrammSperren"));
    setWindowTitle(QStringLiteral("Programm gesperrt"));
    // ApplicationModal blocks input to every other window of the program, not just to the parent.
    setWindowModality(Qt::ApplicationModal);

    // Without a frame from the window system the window draws its own edge
    // and caption.
    auto *rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Rahmen"));
    // The palette() references make the border and caption take the colours of the current
    // palette.
    rahmen->setStyleSheet(QStringLiteral(
        "QFrame#Rahmen { border: 1px solid palette(mid); background: palette(window); }"
        "QLabel#Titel { font-weight: bold; padding: 8px 12px; color: palette(highlighted-text);"
        "  background: palette(highlight); }"));
    // The caption label repeats the window title, because a frameless window shows none.
    auto *titel = new QLabel(windowTitle(), rahmen);
    titel->setObjectName(QStringLiteral("Titel"));

    auto *symbol = new QLabel(rahmen);
    symbol->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(40, 40));
    symbol->setAlignment(Qt::AlignTop);
    auto *text = new QLabel(QStringLiteral(
        "Talvex Rollbook wurde vom Anwender exklusiv gesperrt und kann nur durch den Anwender selbst, "
        "oder den Systemadministrator wieder entsperrt werden. Um das Programm wieder zu entsperren, "
        "geben Sie bitte das Kennwort ein."), rahmen);
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);
    text->setMinimumWidth(TwipsZuPixel(5400));

    m_anwender->setObjectName(QStringLiteral("txtUsername"));
    // The name can be neither edited nor focused; it is filled with the logged-in user below.
    m_anwender->setReadOnly(true);
    m_anwender->setFocusPolicy(Qt::NoFocus);
    m_kennwort->setObjectName(QStringLiteral("txtPasswort"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    m_entsperren->setObjectName(QStringLiteral("cmdEntsperren"));
    m_entsperren->setDefault(true);

    auto *felder = new QFormLayout;
    felder->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->setHorizontalSpacing(12);
    felder->setVerticalSpacing(8);
    auto *lblAnwender = new QLabel(QStringLiteral("Benutzername:"), rahmen);
    auto *lblKennwort = new QLabel(QStringLiteral("&Kennwort:"), rahmen);
    lblKennwort->setBuddy(m_kennwort);
    felder->addRow(lblAnwender, m_anwender);
    felder->addRow(lblKennwort, m_kennwort);

    auto *oben = new QHBoxLayout;
    oben->setSpacing(14);
    oben->addWidget(symbol);
    oben->addWidget(text, 1);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_entsperren);

    auto *inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(18, 14, 18, 16);
    inhalt->setSpacing(14);
    inhalt->addLayout(oben);
    inhalt->addLayout(felder);
    inhalt->addLayout(knopfZeile);

    auto *rahmenLayout = new QVBoxLayout(rahmen);
    rahmenLayout->setContentsMargins(1, 1, 1, 1);
    rahmenLayout->setSpacing(0);
    rahmenLayout->addWidget(titel);
    rahmenLayout->addLayout(inhalt);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rahmen);

    connect(m_entsperren, &QPushButton::clicked, this, &frmProgrammSperren::Entsperren);

    // Opening steps.
    QWidget *innen = nullptr;
    // A parent that is not a QMainWindow, or no parent at all, passes nullptr in place of a
    // central widget.
    if (auto *haupt = qobject_cast<QMainWindow *>(hauptfenster))
        innen = haupt->centralWidget();
    FormularEinrichten(this, innen);
    m_anwender->setText(ModStart::AktuellerAnwender);
    m_kennwort->setFocus();
}

void frmProgrammSperren::Entsperren()
{
    // The name test fails if AktuellerAnwender has changed since the dialog was opened.
    if (m_anwender->text() != ModStart::AktuellerAnwender
        || !ModStart::AnwenderKennwort.pruefen(m_kennwort->text())) {
        Fehlermeldung(QStringLiteral("Benutzername und Kennwort ungültig!"));
        m_kennwort->setFocus();
        m_kennwort->selectAll();
        return;
    }
    // Set before accept, so that closeEvent no longer refuses a close.
    m_entsperrt = true;
    // The typed password does not stay in the field after unlocking.
    m_kennwort->clear();
    accept();
}

void frmProgrammSperren::reject()
{
    // Escape does not open the lock.
}

void frmProgrammSperren::closeEvent(QCloseEvent *ereignis)
{
    // Until the program is unlocked, the close box and any other close request are ignored.
    if (m_entsperrt)
        QDialog::closeEvent(ereignis);
    else
        ereignis->ignore();
}

const QString frmProgrammSperren::KeinAnwender = QStringLiteral(
    "Es ist kein Anwender angemeldet. Das Programm kann erst gesperrt werden, wenn sich ein Anwender "
    "angemeldet hat.");

bool frmProgrammSperren::Sperren(QWidget *hauptfenster)
{
    // Locking needs a logged-in user, because unlocking compares against that user's name and
    // password.
    if (ModStart::AktuellerAnwender.isEmpty()) {
        Hinweis(KeinAnwender);
        return false;
    }
    // Lives on the stack, and exec blocks here until the dialog ends.
    frmProgrammSperren sperre(hauptfenster);
    sperre.exec();
    // True means the lock window was shown and has ended; the dialog itself changes no other
    // state.
    return true;
}
