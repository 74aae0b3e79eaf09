/*
 * Shows the user administration window: an editable list of user names, a password field, two
 * rights options and the Save and Delete buttons. Zeigen keeps one window per inner area, fills
 * the list from AnwenderLesen and puts the focus on the name box. Choosing a name, or leaving the
 * box, enables the buttons. Speichern checks the input, writes it through AnwenderSpeichern and
 * closes the window. Loeschen refuses the administrator and the logged-in user, asks before
 * deleting, deletes through AnwenderLoeschen and refills the list.
 */
#include "frmAnwender.h"

#include "AnwenderDaten.h"
#include "Formular.h"
#include "Meldungen.h"
#include "ModStart.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The log-in window takes at most this many characters.
constexpr int AnmeldungKennwortLaenge = 20;
}

frmAnwender::frmAnwender()
    : m_anwender(new QComboBox(this)), m_kennwort(new QLineEdit(this)),
      m_eingeschraenkt(new QRadioButton(QStringLiteral("Eingeschränkt"), this)),
      m_administrator(new QRadioButton(QStringLiteral("Uneingeschränkt (Administrator)"), this)),
      m_rechte(new QButtonGroup(this)),
      m_speichern(new QPushButton(QStringLiteral("Speichern"), this)),
      m_loeschen(new QPushButton(QStringLiteral("Löschen"), this))
{
    setObjectName(QStringLiteral("frmAnwender"));
    setWindowTitle(QStringLiteral("Anwender hinzufügen & ändern"));

    m_anwender->setObjectName(QStringLiteral("cmbAnwender"));
    // The box is editable so that new names can be typed. NoInsert keeps typed names out of the
    // list, which only listeFuellen fills.
    m_anwender->setEditable(true);
    m_anwender->setInsertPolicy(QComboBox::NoInsert);
    m_anwender->setToolTip(QStringLiteral("Ändern und hinzufügen von Anwendern"));
    m_kennwort->setObjectName(QStringLiteral("txtPasswort"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    m_kennwort->setMaxLength(30);
    m_kennwort->setToolTip(QStringLiteral("Kennwort des Anwenders ..."));
    m_eingeschraenkt->setObjectName(Steuerelementname(QStringLiteral("optRechte"), 0));
    m_eingeschraenkt->setToolTip(QStringLiteral("Der Benutzer ist im System eingeschränkt"));
    m_administrator->setObjectName(Steuerelementname(QStringLiteral("optRechte"), 1));
    m_administrator->setToolTip(QStringLiteral("Der Benutzer hat alle Rechte im System"));
    m_rechte->addButton(m_eingeschraenkt, 0);
    m_rechte->addButton(m_administrator, 1);
    m_speichern->setObjectName(QStringLiteral("cmdSpeichern"));
    m_speichern->setToolTip(QStringLiteral("Speichern des Anwenders"));
    // Both buttons stay disabled until a name is chosen or the name box loses focus.
    m_speichern->setEnabled(false);
    m_loeschen->setObjectName(QStringLiteral("cmdDelete"));
    m_loeschen->setToolTip(QStringLiteral("Speichern des Anwenders"));
    m_loeschen->setEnabled(false);

    auto *felder = new QFormLayout;
    felder->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->setHorizontalSpacing(12);
    felder->setVerticalSpacing(8);
    auto *lblAnwender = new QLabel(QStringLiteral("Anwender-Name"), this);
    lblAnwender->setBuddy(m_anwender);
    auto *lblKennwort = new QLabel(QStringLiteral("Kennwort"), this);
    lblKennwort->setBuddy(m_kennwort);
    auto *rechte = new QVBoxLayout;
    rechte->setSpacing(6);
    rechte->addWidget(m_eingeschraenkt);
    rechte->addWidget(m_administrator);
    felder->addRow(lblAnwender, m_anwender);
    felder->addRow(lblKennwort, m_kennwort);
    felder->addRow(new QLabel(QStringLiteral("Rechte"), this), rechte);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_speichern);
    knopfZeile->addWidget(m_loeschen);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(16);
    layout->addLayout(felder);
    layout->addLayout(knopfZeile);
    m_anwender->setMinimumWidth(TwipsZuPixel(3600));

    // The filter catches the box's loss of focus and hands it to nameVerlassen.
    m_anwender->installEventFilter(this);
    connect(m_anwender, &QComboBox::activated, this, &frmAnwender::anwenderGewaehlt);
    connect(m_speichern, &QPushButton::clicked, this, &frmAnwender::Speichern);
    connect(m_loeschen, &QPushButton::clicked, this, &frmAnwender::Loeschen);
}

frmAnwender *frmAnwender::Zeigen(QMdiArea &innenbereich)
{
    // Searches the area's child windows for an open frmAnwender and brings it forward instead of
    // creating a second one.
    for (QMdiSubWindow *kind : innenbereich.subWindowList()) {
        if (auto *offen = qobject_cast<frmAnwender *>(kind->widget())) {
            innenbereich.setActiveSubWindow(kind);
            kind->raise();
            return offen;
        }
    }

    auto *fenster = new frmAnwender;
    QMdiSubWindow *kind = innenbereich.addSubWindow(
        fenster, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowCloseButtonHint);
    // The frame is deleted together with its content when closed, and it is fixed at its fitted
    // size so it cannot be resized.
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->adjustSize();
    kind->setFixedSize(kind->sizeHint());

    // Opening steps.
    FormularEinrichten(fenster, &innenbereich);
    fenster->listeFuellen();
    kind->show();
    fenster->m_anwender->setFocus();
    return fenster;
}

void frmAnwender::listeFuellen()
{
    m_anwender->clear();
    m_anwender->addItems(AnwenderLesen());
    // With no entry selected and no text, both buttons stay disabled until a name is picked or
    // typed.
    m_anwender->setCurrentIndex(-1);
    m_anwender->clearEditText();
}

void frmAnwender::anwenderGewaehlt()
{
    const QString name = m_anwender->currentText();
    // Choosing the administrator enables neither button; choosing the logged-in user enables only
    // Save.
    if (GleicherAnwender(name, AdministratorName))
        return;
    m_speichern->setEnabled(true);
    m_loeschen->setEnabled(!GleicherAnwender(name, ModStart::AktuellerAnwender));
}

// Unlike a choice from the list, leaving the box enables Save for any name, the administrator
// included, and shows a warning when the administrator is named. Delete is enabled only for names
// other than the logged-in user and the administrator.
void frmAnwender::nameVerlassen()
{
    StatusTextSetzen(QStringLiteral(" "));
    m_speichern->setEnabled(true);
    const QString name = m_anwender->currentText();
    if (GleicherAnwender(name, ModStart::AktuellerAnwender)) {
        m_loeschen->setEnabled(false);
    } else if (GleicherAnwender(name, AdministratorName)) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, QStringLiteral("Der Administrator kann nicht gelöscht werden"));
        m_loeschen->setEnabled(false);
    } else {
        m_loeschen->setEnabled(true);
    }
}

bool frmAnwender::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_anwender && ereignis->type() == QEvent::FocusOut) {
        // Opening the drop-down list or switching to another program does
        // not leave the box.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(ereignis)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            nameVerlassen();
    }
    // The event is always passed on, so the box still handles its own loss of focus.
    return QWidget::eventFilter(objekt, ereignis);
}

void frmAnwender::Speichern()
{
    // The name is trimmed, but the password is taken exactly as typed.
    const QString name = m_anwender->currentText().trimmed();
    const QString kennwort = m_kennwort->text();
    // An empty name or password clears the name text and returns the focus to the name box without
    // saving.
    if (name.isEmpty() || kennwort.isEmpty()) {
        Fehlermeldung(QStringLiteral("Ihre Eingabe ist ungültig. Wiederholen Sie den Vorgang!"));
        m_anwender->clearEditText();
        m_anwender->setFocus();
        return;
    }
    if (kennwort.size() > AnmeldungKennwortLaenge) {
        // The log-in window could never take such a password.
        Fehlermeldung(QStringLiteral("Das Kennwort darf höchstens %1 Zeichen lang sein.").arg(AnmeldungKennwortLaenge));
        m_kennwort->setFocus();
        return;
    }
    // The notice appears only when AnwenderSpeichern reports success; the window closes either
    // way.
    if (AnwenderSpeichern(name, kennwort, m_administrator->isChecked()))
        Hinweis(Zeilen({QStringLiteral("Anwenderrechte geändert!"),
                        QStringLiteral("Änderungen werden erst nach dem nächsten Programmstart wirksam")}));
    fensterSchliessen();
}

void frmAnwender::Loeschen()
{
    const QString name = m_anwender->currentText().trimmed();
    if (name.isEmpty())
        return;
    // These checks run again here because Loeschen is public and the typed name may have changed
    // since the button was enabled.
    if (GleicherAnwender(name, AdministratorName)) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, QStringLiteral("Der Administrator kann nicht gelöscht werden"));
        m_loeschen->setEnabled(false);
        return;
    }
    if (GleicherAnwender(name, ModStart::AktuellerAnwender)) {
        m_loeschen->setEnabled(false);
        return;
    }
    // Nothing changes if the user answers No or the deletion fails.
    if (!JaNeinFrage(QStringLiteral("Soll der Anwender wirklich aus dem System gelöscht werden?")))
        return;
    if (!AnwenderLoeschen(name))
        return;
    Hinweis(QStringLiteral("Anwender wurde gelöscht!"));
    // The refilled list has no selection, so both buttons are disabled again.
    listeFuellen();
    m_speichern->setEnabled(false);
    m_loeschen->setEnabled(false);
}

void frmAnwender::fensterSchliessen()
{
    // Inside the inner area the widget's parent is its QMdiSubWindow, which must be closed to
    // remove the frame; a top-level window closes itself.
    if (auto *kind = qobject_cast<QMdiSubWindow *>(parentWidget()))
        kind->close();
    else
        close();
}
