/*
 * Implements the user administration window. Zeigen first reads the current user's administrator
 * rights afresh. With no value it shows KeinZugriff; otherwise it reuses an open window or builds
 * a new one, limited when the user is no administrator. The name box drives the rest: choosing an
 * entry or leaving the box by focus ticks the stored rights through rechteZeigen and enables
 * Speichern and Löschen. Speichern checks the input and stores either only the user's own password
 * or the name, password and rights, then closes the window. Loeschen asks for confirmation first
 * and refills the list on success.
 */
#include "frmAnwender.h"

#include "AnwenderDaten.h"
#include "Fensteraufruf.h"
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

// Shown by Zeigen when the rights lookup for the current user yields no value.
const QString frmAnwender::KeinZugriff = QStringLiteral(
    "Die Anwenderverwaltung steht nur angemeldeten Anwendern zur Verfügung. Ohne Administratorrechte kann "
    "dort nur das eigene Kennwort geändert werden.");
const QString frmAnwender::NurEigenesKennwort = QStringLiteral(
    "Sie haben keine Administratorrechte und können nur Ihr eigenes Kennwort ändern.");

// `nurEigenesKennwort` is fixed for the window's whole life; it decides the layout here and the
// branch taken in every handler below.
frmAnwender::frmAnwender(bool nurEigenesKennwort)
    : m_anwender(new QComboBox(this)), m_kennwort(new QLineEdit(this)),
      m_eingeschraenkt(new QRadioButton(QStringLiteral("Eingeschränkt"), this)),
      m_administrator(new QRadioButton(QStringLiteral("Uneingeschränkt (Administrator)"), this)),
      m_rechte(new QButtonGroup(this)),
      m_speichern(new QPushButton(QStringLiteral("Speichern"), this)),
      m_loeschen(new QPushButton(QStringLiteral("Löschen"), this)),
      m_nurEigenesKennwort(nurEigenesKennwort)
{
    setObjectName(QStringLiteral("frmAnwender"));
    setWindowTitle(QStringLiteral("Anwender hinzufügen & ändern"));

    m_anwender->setObjectName(QStringLiteral("cmbAnwender"));
    // Editable so that a new name can be typed. NoInsert keeps typed names out of the list until
    // they are saved and the list is refilled.
    m_anwender->setEditable(true);
    m_anwender->setInsertPolicy(QComboBox::NoInsert);
    m_anwender->setToolTip(QStringLiteral("Ändern und hinzufügen von Anwendern"));
    m_kennwort->setObjectName(QStringLiteral("txtPasswort"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    // The field accepts up to 30 characters, but Speichern refuses more than
    // AnmeldungKennwortLaenge; for example, a 25-character password can be typed in full and is
    // then rejected.
    m_kennwort->setMaxLength(30);
    m_kennwort->setToolTip(QStringLiteral("Kennwort des Anwenders ..."));
    m_eingeschraenkt->setObjectName(Steuerelementname(QStringLiteral("optRechte"), 0));
    m_eingeschraenkt->setToolTip(QStringLiteral("Der Benutzer ist im System eingeschränkt"));
    m_administrator->setObjectName(Steuerelementname(QStringLiteral("optRechte"), 1));
    m_administrator->setToolTip(QStringLiteral("Der Benutzer hat alle Rechte im System"));
    // Ids 0 and 1 match the index in each radio button's object name.
    m_rechte->addButton(m_eingeschraenkt, 0);
    m_rechte->addButton(m_administrator, 1);
    m_speichern->setObjectName(QStringLiteral("cmdSpeichern"));
    m_speichern->setToolTip(QStringLiteral("Speichern des Anwenders"));
    // Both buttons start disabled and are enabled only once a name is chosen or the name box is
    // left.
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
    // In the limited window, a note goes on top, the name box is fixed to the user's own name, the
    // rights are shown but cannot be changed, and the delete button is hidden.
    if (m_nurEigenesKennwort) {
        auto *hinweis = new QLabel(NurEigenesKennwort, this);
        hinweis->setObjectName(QStringLiteral("lblNurEigenesKennwort"));
        hinweis->setWordWrap(true);
        layout->addWidget(hinweis);
        m_anwender->setEditable(false);
        m_anwender->setToolTip(QStringLiteral("Ihr Anwender-Name"));
        m_eingeschraenkt->setEnabled(false);
        m_administrator->setEnabled(false);
        m_loeschen->hide();
    }
    layout->addLayout(felder);
    layout->addLayout(knopfZeile);
    m_anwender->setMinimumWidth(TwipsZuPixel(3600));

    // The filter catches the box losing focus, for which QComboBox has no signal; see eventFilter.
    m_anwender->installEventFilter(this);
    connect(m_anwender, &QComboBox::activated, this, &frmAnwender::anwenderGewaehlt);
    connect(m_speichern, &QPushButton::clicked, this, &frmAnwender::Speichern);
    connect(m_loeschen, &QPushButton::clicked, this, &frmAnwender::Loeschen);
}

frmAnwender *frmAnwender::Zeigen(QMdiArea &innenbereich)
{
    // Read afresh: the rights the user has now, not those of the log-in.
    const std::optional<bool> administrator = AnwenderAdminRechte(ModStart::AktuellerAnwender);
    // With no value, the window does not open at all; false opens the limited window and true the
    // full one.
    if (!administrator) {
        Hinweis(KeinZugriff);
        return nullptr;
    }

    // Only one such window is kept: an open one is activated and raised, and it keeps its earlier
    // limited or full form even if the rights have changed since.
    for (QMdiSubWindow *kind : innenbereich.subWindowList()) {
        if (auto *offen = qobject_cast<frmAnwender *>(kind->widget())) {
            innenbereich.setActiveSubWindow(kind);
            kind->raise();
            return offen;
        }
    }

    auto *fenster = new frmAnwender(!*administrator);
    QMdiSubWindow *kind = innenbereich.addSubWindow(
        fenster, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                     | Qt::WindowCloseButtonHint);
    kind->setAttribute(Qt::WA_DeleteOnClose);
    kind->adjustSize();
    kind->setFixedSize(kind->sizeHint());

    // Opening steps.
    FormularEinrichten(fenster, &innenbereich);
    // Filled after FormularEinrichten and before show, so the window appears with its list, or in
    // limited mode with the user's own name and rights, already in place.
    fenster->listeFuellen();
    kind->show();
    // The limited window only needs a password to be typed, so focus starts there.
    if (fenster->m_nurEigenesKennwort)
        fenster->m_kennwort->setFocus();
    else
        fenster->m_anwender->setFocus();
    return fenster;
}

void frmAnwender::listeFuellen()
{
    // In limited mode the box gets only the current user, selected, and Speichern is ready at
    // once. Otherwise all users are listed with nothing selected and the edit text cleared, so no
    // rights are ticked until a name is chosen.
    m_anwender->clear();
    if (m_nurEigenesKennwort) {
        m_anwender->addItem(ModStart::AktuellerAnwender);
        m_anwender->setCurrentIndex(0);
        rechteZeigen(ModStart::AktuellerAnwender);
        m_speichern->setEnabled(true);
        return;
    }
    m_anwender->addItems(AnwenderLesen());
    m_anwender->setCurrentIndex(-1);
    m_anwender->clearEditText();
}

void frmAnwender::rechteZeigen(const QString &name)
{
    // Blank or whitespace-only names are ignored and leave the previous ticks as they were.
    const QString anwender = name.trimmed();
    if (anwender.isEmpty())
        return;
    // The Administrator keeps its rights, so that someone can always open
    // the whole user administration.
    const bool istAdministrator = GleicherAnwender(anwender, AdministratorName);
    // A name whose rights lookup gives no value, such as one not yet saved, counts as restricted.
    const bool admin = istAdministrator || AnwenderAdminRechte(anwender).value_or(false);
    (admin ? m_administrator : m_eingeschraenkt)->setChecked(true);
    // The rights can be changed only in the full window and never for the Administrator.
    const bool aenderbar = !m_nurEigenesKennwort && !istAdministrator;
    m_eingeschraenkt->setEnabled(aenderbar);
    m_administrator->setEnabled(aenderbar);
}

void frmAnwender::anwenderGewaehlt()
{
    // Runs when an entry of the list is activated; in the limited window it only refreshes the
    // ticks.
    const QString name = m_anwender->currentText();
    rechteZeigen(name);
    if (m_nurEigenesKennwort)
        return;
    if (GleicherAnwender(name, AdministratorName)) {
        // Left usable by an earlier choice, it would offer what never happens.
        m_loeschen->setEnabled(false);
        return;
    }
    m_speichern->setEnabled(true);
    // The account currently logged in cannot be deleted, so Löschen stays disabled for the current
    // user's name.
    m_loeschen->setEnabled(!GleicherAnwender(name, ModStart::AktuellerAnwender));
}

void frmAnwender::nameVerlassen()
{
    // Leaving the name box clears the status bar and always enables Speichern, even for a new or
    // empty name; Speichern itself then rejects an empty one.
    StatusTextSetzen(QStringLiteral(" "));
    m_speichern->setEnabled(true);
    if (m_nurEigenesKennwort)
        return;
    const QString name = m_anwender->currentText();
    rechteZeigen(name);
    if (GleicherAnwender(name, ModStart::AktuellerAnwender)) {
        m_loeschen->setEnabled(false);
    } else if (GleicherAnwender(name, AdministratorName)) {
        // This warning appears every time focus leaves the box while it holds the Administrator's
        // name.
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
        // Only a real leave, for example by Tab or by a click elsewhere, runs nameVerlassen.
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            nameVerlassen();
    }
    // Returns the base filter's answer, so the focus event still reaches the combo box.
    return QWidget::eventFilter(objekt, ereignis);
}

void frmAnwender::Speichern()
{
    const QString name = m_anwender->currentText().trimmed();
    const QString kennwort = m_kennwort->text();
    // On empty input the name box is cleared and focused for another try.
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
    // In the limited window, a name other than the current user's closes the window without saving
    // anything.
    if (m_nurEigenesKennwort) {
        // Only the own password; the rights stay as stored.
        if (GleicherAnwender(name, ModStart::AktuellerAnwender)
            && AnwenderKennwortAendern(ModStart::AktuellerAnwender, kennwort))
            Hinweis(Zeilen({QStringLiteral("Ihr Kennwort wurde geändert!"),
                            QStringLiteral("Änderungen werden erst nach dem nächsten Programmstart wirksam")}));
        fensterSchliessen();
        return;
    }
    // The Administrator is always saved with administrator rights, even if Eingeschränkt is
    // ticked.
    const bool administrator = m_administrator->isChecked() || GleicherAnwender(name, AdministratorName);
    if (AnwenderSpeichern(name, kennwort, administrator))
        Hinweis(Zeilen({QStringLiteral("Anwenderrechte geändert!"),
                        QStringLiteral("Änderungen werden erst nach dem nächsten Programmstart wirksam")}));
    // The window closes whether or not AnwenderSpeichern succeeded; the message appears only on
    // success.
    fensterSchliessen();
}

void frmAnwender::Loeschen()
{
    const QString name = m_anwender->currentText().trimmed();
    // The limited window has no Löschen button, and this check also stops a direct call from
    // deleting there.
    if (name.isEmpty() || m_nurEigenesKennwort)
        return;
    if (GleicherAnwender(name, AdministratorName)) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, QStringLiteral("Der Administrator kann nicht gelöscht werden"));
        m_loeschen->setEnabled(false);
        return;
    }
    if (GleicherAnwender(name, ModStart::AktuellerAnwender)) {
        m_loeschen->setEnabled(false);
        return;
    }
    // Nothing changes unless the user answers yes and AnwenderLoeschen succeeds.
    if (!JaNeinFrage(QStringLiteral("Soll der Anwender wirklich aus dem System gelöscht werden?")))
        return;
    if (!AnwenderLoeschen(name))
        return;
    Hinweis(QStringLiteral("Anwender wurde gelöscht!"));
    // After a deletion the list is reloaded with no selection, so both buttons go back to disabled
    // until a name is chosen again.
    listeFuellen();
    m_speichern->setEnabled(false);
    m_loeschen->setEnabled(false);
}

void frmAnwender::fensterSchliessen() { FensterSchliessen(this); }
