/*
 * Builds and runs the modal log-in dialog. The constructor lays out the fields and runs the
 * opening steps, and letztenAnwenderVorschlagen then preselects the last user from the settings,
 * along with any password the KennwortSpeicher holds for them. Anmelden checks the entry, sets
 * ModStart::AnmeldungOK and retitles the main window. It then calls merkenOderVergessen, which
 * keeps at most the last user's password in the store. Every way of giving up goes through reject,
 * which clears AnmeldungOK, and the static Anmelden runs the dialog and returns that flag.
 */
#include "frmLogin.h"

#include "AnwenderDaten.h"
#include "Einstellungen.h"
#include "Formular.h"
#include "KennwortSpeicher.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "SystemDienste.h"
#include "Verbindung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Settings keys: one holds the last user's name, and the password key is only ever written with an
// empty value.
const QString SchluesselUser = QStringLiteral("User");
const QString SchluesselKennwort = QStringLiteral("Kennwort");
}

frmLogin::frmLogin(QMainWindow *hauptfenster, KennwortSpeicher &speicher)
    : QDialog(hauptfenster, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_hauptfenster(hauptfenster), m_speicher(speicher), m_anwender(new QComboBox(this)),
      m_kennwort(new QLineEdit(this)), m_computer(new QLineEdit(this)),
      m_speichern(new QCheckBox(QStringLiteral("Kennwort speichern"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_abbrechen(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("System-Anmeldung"));
    setModal(true);

    m_anwender->setObjectName(QStringLiteral("cmdAnwender"));
    m_anwender->setEditable(false);
    m_anwender->setToolTip(
        QStringLiteral("Benutzername auswählen und Passwort eingeben, um sich an das System anzumelden"));
    m_kennwort->setObjectName(QStringLiteral("txtPassword"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    m_kennwort->setMaxLength(20);
    m_kennwort->setToolTip(QStringLiteral("Geben Sie Ihr Kennwort ein"));
    m_computer->setObjectName(QStringLiteral("txtComputer"));
    m_computer->setReadOnly(true);
    m_computer->setMaxLength(20);
    m_computer->setFocusPolicy(Qt::NoFocus);
    m_speichern->setObjectName(QStringLiteral("chkKennwort"));
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_abbrechen->setObjectName(QStringLiteral("cmdCancel"));

    auto *felder = new QFormLayout;
    felder->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->setHorizontalSpacing(12);
    felder->setVerticalSpacing(8);
    auto beschriftung = [this](const QString &text, QWidget *feld) {
        auto *label = new QLabel(text, this);
        label->setBuddy(feld);
        return label;
    };
    felder->addRow(beschriftung(QStringLiteral("&Benutzername:"), m_anwender), m_anwender);
    felder->addRow(beschriftung(QStringLiteral("&Kennwort:"), m_kennwort), m_kennwort);
    felder->addRow(beschriftung(QStringLiteral("Computer:"), m_computer), m_computer);
    felder->addRow(QString(), m_speichern);

    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(m_ok, QDialogButtonBox::AcceptRole);
    knoepfe->addButton(m_abbrechen, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(16);
    layout->addLayout(felder);
    layout->addWidget(knoepfe);
    m_anwender->setMinimumWidth(TwipsZuPixel(3600));

    // qOverload<> picks the parameterless member Anmelden, not the static one of the same name
    // that takes a main window.
    connect(m_ok, &QPushButton::clicked, this, qOverload<>(&frmLogin::Anmelden));
    connect(m_abbrechen, &QPushButton::clicked, this, &frmLogin::Abbrechen);
    // Only a choice of the user empties the password box, not the opening steps.
    connect(m_anwender, &QComboBox::activated, m_kennwort, &QLineEdit::clear);

    // Opening steps.
    m_computer->setText(ComputerName());
    // Without a main window, nullptr is passed in place of its central widget.
    FormularEinrichten(this, hauptfenster ? hauptfenster->centralWidget() : nullptr);
    m_anwender->addItems(AnwenderLesen());
    BerichtsverbindungSetzen();
    // Runs after the list is filled, because it searches the list entries for the stored name.
    letztenAnwenderVorschlagen();
    m_kennwort->setFocus();
}

void frmLogin::letztenAnwenderVorschlagen()
{
    // When no name is stored, the Administrator's name is looked for instead.
    const QString user = Einstellungen::Lesen(SchluesselUser, AdministratorName).toString();
    // The list only offers stored names; a name no longer in it falls back
    // to the Administrator without a password.
    int platz = -1;
    // The loop does not stop at a match, so when several entries match, the last one is selected.
    for (int i = 0; i < m_anwender->count(); ++i)
        if (GleicherAnwender(m_anwender->itemText(i), user))
            platz = i;
    if (platz < 0) {
        // MatchFixedString compares without regard to case. If the Administrator is not in the
        // list either, findText gives -1 and no entry is selected, and Anmelden then rejects the
        // empty name.
        m_anwender->setCurrentIndex(m_anwender->findText(AdministratorName, Qt::MatchFixedString));
        m_kennwort->clear();
        m_speichern->setChecked(false);
        return;
    }
    m_anwender->setCurrentIndex(platz);
    m_kennwort->setText(m_speicher.lesen(m_anwender->currentText()));
    // The box starts checked exactly when a password was remembered for this user.
    m_speichern->setChecked(!m_kennwort->text().isEmpty());
}

void frmLogin::Anmelden()
{
    const QString anwender = m_anwender->currentText();
    if (anwender.isEmpty()) {
        Hinweis(QStringLiteral("Bitte die Felder vollständig ausfüllen!"));
        return;
    }
    const QString kennwort = m_kennwort->text();
    // On failure the dialog stays open with the password selected, so the next try overwrites it.
    if (!AnwenderPruefen(anwender, kennwort)) {
        Fehlermeldung(QStringLiteral("Anwender unbekannt oder ungültiges Kennwort. "
                                     "Bitte versuchen Sie es noch einmal!"));
        m_kennwort->setFocus();
        m_kennwort->selectAll();
        return;
    }

    // Set before accept, so the static Anmelden reads yes once exec returns.
    ModStart::AnmeldungOK = true;
    if (m_hauptfenster)
        m_hauptfenster->setWindowTitle(ModStart::Programmtitel.trimmed() + QStringLiteral(" - Anwender: ")
                                       + anwender.toUpper());
    merkenOderVergessen(anwender, kennwort);
    accept();
    // The log-in is recorded only after the dialog was accepted and the password store was
    // updated.
    AnwenderLoginSchreiben();
}

void frmLogin::merkenOderVergessen(const QString &anwender, const QString &kennwort)
{
    // Only one password is ever remembered: that of the last user.
    const QString vorheriger = Einstellungen::Lesen(SchluesselUser).toString();
    // If the previous user A differs from the new user B, A's remembered password is removed, even
    // if B does not tick the box.
    if (!vorheriger.isEmpty() && !GleicherAnwender(vorheriger, anwender))
        m_speicher.vergessen(vorheriger);
    // If the box is unchecked, merken is not tried at all. If merken fails, the user's entry is
    // removed as well, so no old password stays behind.
    if (!m_speichern->isChecked() || !m_speicher.merken(anwender, kennwort))
        m_speicher.vergessen(anwender);

    Einstellungen::Schreiben(SchluesselUser, anwender);
    // The password never goes into the settings.
    Einstellungen::Schreiben(SchluesselKennwort, QString());
}

void frmLogin::Abbrechen()
{
    reject();
}

void frmLogin::reject()
{
    // Abbrechen, Escape and the close box all end here, so the static Anmelden returns no for each
    // of them.
    ModStart::AnmeldungOK = false;
    QDialog::reject();
}

bool frmLogin::Anmelden(QMainWindow &hauptfenster)
{
    // The dialog lives on the stack for the one exec call and uses the store that
    // GemerkteKennwoerter returns.
    frmLogin fenster(&hauptfenster, GemerkteKennwoerter());
    fenster.exec();
    return ModStart::AnmeldungOK;
}
