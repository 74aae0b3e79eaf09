/*
 * Builds the window in which the link of the local database file to a server is shown, tested,
 * created and removed. Aufruf creates one instance, inserts it into the main area and runs laden.
 * laden shows the local folder, the default port and TLS mode, and fills the server fields from a
 * stored link together with the password kept in the store. Testing only reports a finding, while
 * OK links through DatenTabellenVerknuepfen and closes the window. Removing the link first demands
 * administrator rights, either from the logged-in user or, when nobody is logged in, from the name
 * and password typed into the administrator frame. Closing reminds the user to restart when
 * ModStart::VerknuepfungBeimStart is set and a server is shown.
 */
#include "frmDatenverknuepfung.h"

#include "DbFehler.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "Pflichtfelder.h"
#include "ProgrammOrdner.h"
#include "ServerKennwortSpeicher.h"
#include "VerknuepfungDaten.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// Guarded pointer; it becomes null when the window, deleted on close, goes away, so Aufruf then
// builds a fresh one.
QPointer<frmDatenverknuepfung> g_fenster;

// Shown on its own to a logged-in user without admin rights, and as the second line after a failed
// name and password check.
const QString NurAdministrator = QStringLiteral("Nur ein Administrator darf die Verknüpfung aufheben.");

QLineEdit *textfeld(QWidget *eltern, const QString &name, const QString &tooltip)
{
    auto *feld = new QLineEdit(eltern);
    feld->setObjectName(name);
    feld->setToolTip(tooltip);
    return feld;
}

QLabel *beschriftung(QWidget *eltern, int index, const QString &text)
{
    auto *lbl = new QLabel(text, eltern);
    lbl->setObjectName(Steuerelementname(QStringLiteral("lblDaten"), index));
    lbl->setWordWrap(true);
    return lbl;
}

} // namespace

// Pairs of a PostgreSQL sslmode value and its display text. The value is kept as item data, so
// tlsWaehlen finds it with findData and eingabe reads it back with currentData.
QList<std::pair<QString, QString>> frmDatenverknuepfung::TlsStufen()
{
    return {
        {QStringLiteral("disable"), QStringLiteral("Unverschlüsselt")},
        {QStringLiteral("prefer"), QStringLiteral("Verschlüsselt, wenn der Server es anbietet")},
        {QStringLiteral("require"), QStringLiteral("Immer verschlüsselt")},
        {QStringLiteral("verify-full"), QStringLiteral("Verschlüsselt, Zertifikat und Servername geprüft")},
    };
}

frmDatenverknuepfung *frmDatenverknuepfung::Aufruf(QMdiArea *hauptbereich)
{
    // laden runs only for a new window; an open one keeps its fields and is only brought forward.
    if (!g_fenster) {
        g_fenster = new frmDatenverknuepfung;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        g_fenster->laden(hauptbereich);
    }
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmDatenverknuepfung *frmDatenverknuepfung::offenesFenster() { return g_fenster; }

frmDatenverknuepfung::frmDatenverknuepfung(QWidget *eltern) : QWidget(eltern)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmDatenverknuepfung"));
    setWindowTitle(QStringLiteral("Datenverknüpfung [Client]"));

    auto *erklaerung = beschriftung(this, 0, QStringLiteral(
        "Sie müssen die lokale Datenbank mit der Datenbank des Servers verknüpfen. Dazu geben Sie den Server, "
        "den Port, die Datenbank und den Benutzer an, unter denen sich die Hauptdatenbank befindet."));

    m_lokal = textfeld(this, Steuerelementname(QStringLiteral("txtDaten"), 0),
                       QStringLiteral("Verzeichnis der lokalen Datenbank"));
    m_lokal->setReadOnly(true);
    m_server = textfeld(this, Steuerelementname(QStringLiteral("txtDaten"), 1),
                        QStringLiteral("Server und Datenbank, mit denen die lokale Datenbank verknüpft ist"));
    m_server->setReadOnly(true);
    // Read-only: the tab key passes them by; a click still lets the text be copied.
    m_lokal->setFocusPolicy(Qt::ClickFocus);
    m_server->setFocusPolicy(Qt::ClickFocus);

    auto *rahmen = new QGroupBox(QStringLiteral("Server"), this);
    rahmen->setObjectName(QStringLiteral("fraServer"));
    auto *felder = new QFormLayout(rahmen);
    felder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    felder->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    m_host = textfeld(rahmen, QStringLiteral("txtHost"), QStringLiteral("Name oder Adresse des Datenbankservers"));
    m_port = textfeld(rahmen, QStringLiteral("txtPort"), QStringLiteral("Port des Datenbankservers (üblich: 5432)"));
    // An empty field still passes as intermediate input; eingabeVollstaendig catches it before
    // toInt would turn it into 0.
    m_port->setValidator(new QIntValidator(1, 65535, m_port));
    m_port->setMaximumWidth(TwipsZuPixel(1200));
    m_datenbank = textfeld(rahmen, QStringLiteral("txtDatenbank"), QStringLiteral("Name der Datenbank auf dem Server"));
    m_benutzer = textfeld(rahmen, QStringLiteral("txtBenutzer"), QStringLiteral("Benutzer der Datenbank"));
    m_kennwort = textfeld(rahmen, QStringLiteral("txtKennwort"),
                          QStringLiteral("Kennwort des Benutzers (bleibt im Schlüsselbund des Systems)"));
    m_kennwort->setEchoMode(QLineEdit::Password);
    m_tls = new QComboBox(rahmen);
    m_tls->setObjectName(QStringLiteral("cmbTLS"));
    m_tls->setToolTip(QStringLiteral("Verschlüsselung der Verbindung zum Server"));
    // Display text shown, sslmode value stored as item data.
    for (const auto &[stufe, text] : TlsStufen())
        m_tls->addItem(text, stufe);

    const std::pair<QString, QWidget *> zeilen[] = {
        {QStringLiteral("&Server:"), m_host},       {QStringLiteral("&Port:"), m_port},
        {QStringLiteral("&Datenbank:"), m_datenbank}, {QStringLiteral("&Benutzer:"), m_benutzer},
        {QStringLiteral("&Kennwort:"), m_kennwort},   {QStringLiteral("&Verschlüsselung:"), m_tls},
    };
    // setBuddy lets the & shortcut of each label move the focus to its field.
    for (const auto &[text, feld] : zeilen) {
        auto *lbl = new QLabel(text, rahmen);
        lbl->setBuddy(feld);
        felder->addRow(lbl, feld);
    }

    m_administrator = new QGroupBox(QStringLiteral("Administrator"), this);
    m_administrator->setObjectName(QStringLiteral("fraAdministrator"));
    auto *adminFelder = new QFormLayout(m_administrator);
    adminFelder->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *adminHinweis = new QLabel(QStringLiteral("Zum Aufheben der Verknüpfung melden Sie sich bitte als "
                                                   "Administrator der lokalen Datenbank an."),
                                    m_administrator);
    adminHinweis->setWordWrap(true);
    adminFelder->addRow(adminHinweis);
    m_adminName = textfeld(m_administrator, QStringLiteral("txtAdminName"), QStringLiteral("Name des Administrators"));
    m_adminKennwort = textfeld(m_administrator, QStringLiteral("txtAdminKennwort"),
                               QStringLiteral("Kennwort des Administrators"));
    m_adminKennwort->setEchoMode(QLineEdit::Password);
    adminFelder->addRow(QStringLiteral("Name:"), m_adminName);
    adminFelder->addRow(QStringLiteral("Kennwort:"), m_adminKennwort);

    m_testen = new QPushButton(QStringLiteral("Verbindung &testen"), this);
    m_testen->setObjectName(QStringLiteral("cmdTesten"));
    m_testen->setToolTip(QStringLiteral("Prüft, ob der Server die Serverdatenbank enthält; speichert nichts"));
    m_aufheben = new QPushButton(QStringLiteral("Verknüpfung &aufheben"), this);
    m_aufheben->setObjectName(QStringLiteral("cmdAufheben"));
    m_aufheben->setToolTip(QStringLiteral("Die lokale Datenbank arbeitet wieder mit ihren eigenen Daten"));
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setToolTip(QStringLiteral("Verknüpft die lokale Datenbank mit dem Server"));
    // Pressing Enter in the fields triggers OK.
    m_ok->setDefault(true);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_testen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_aufheben);
    knoepfe->addWidget(m_ok);

    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(erklaerung);
    haupt->addSpacing(6);
    haupt->addWidget(beschriftung(this, 1, QStringLiteral("Ihr lokale Datenbank befindet sich im Verzeichnis:")));
    haupt->addWidget(m_lokal);
    haupt->addWidget(beschriftung(this, 2, QStringLiteral("Die Serverdatenbank befindet sich auf:")));
    haupt->addWidget(m_server);
    haupt->addWidget(rahmen);
    haupt->addWidget(m_administrator);
    haupt->addLayout(knoepfe);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(7200));

    // Sets the tab order pairwise, from the server fields through the administrator fields to the
    // buttons.
    QWidget *reihenfolge[] = {m_host,     m_port,      m_datenbank,     m_benutzer, m_kennwort, m_tls,
                              m_adminName, m_adminKennwort, m_testen, m_aufheben, m_ok};
    for (size_t i = 1; i < std::size(reihenfolge); ++i)
        setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

    connect(m_testen, &QPushButton::clicked, this, &frmDatenverknuepfung::testen);
    connect(m_ok, &QPushButton::clicked, this, &frmDatenverknuepfung::verknuepfen);
    connect(m_aufheben, &QPushButton::clicked, this, &frmDatenverknuepfung::aufheben);
}

void frmDatenverknuepfung::laden(QWidget *hauptbereich)
{
    FormularEinrichten(this, hauptbereich);
    // Disabled first, so both buttons stay off if reading the stored link throws.
    m_ok->setEnabled(false);
    m_aufheben->setEnabled(false);
    m_lokal->setText(QDir::toNativeSeparators(ProgrammOrdner() + QStringLiteral("/DB/")));
    // Port and TLS come from a default-constructed Serverdaten, so a window without a stored link
    // shows the defaults.
    m_port->setText(QString::number(Serverdaten().port));
    tlsWaehlen(Serverdaten().tls);
    // Nobody can log in while the data set cannot be reached: then the
    // frame asks for an administrator of the local file instead.
    m_administrator->setVisible(ModStart::AktuellerAnwender.isEmpty());
    try {
        // Throws DbFehler when the file cannot be read, for example when it is in use; the server
        // fields then stay empty.
        if (const auto verknuepfung = GespeicherteVerknuepfung()) {
            Serverdaten mitKennwort = *verknuepfung;
            // The stored link holds no password; it comes from the store and may be empty.
            mitKennwort.kennwort = ServerKennwoerter().lesen(*verknuepfung);
            verknuepfungZeigen(mitKennwort);
        }
        // Reached both with and without a stored link.
        m_ok->setEnabled(true);
    } catch (const DbFehler &e) {
        // Any other failure leaves the window without link and without OK.
        if (e.nummer() == Fehlernummer::DateiInBenutzung)
            Fehlermeldung(InBenutzungText());
    }
    m_host->setFocus();
    StatusTextSetzen(QStringLiteral("Datenverknüpfung herstellen ..."));
}

void frmDatenverknuepfung::verknuepfungZeigen(const Serverdaten &server)
{
    m_server->setText(server.alsText());
    // Shows the beginning of a long text rather than its end.
    m_server->setCursorPosition(0);
    m_host->setText(server.host);
    m_port->setText(QString::number(server.port));
    m_datenbank->setText(server.datenbank);
    m_benutzer->setText(server.benutzer);
    m_kennwort->setText(server.kennwort);
    tlsWaehlen(server.tls);
    // Removing the link is offered only once a link is shown.
    m_aufheben->setEnabled(true);
}

void frmDatenverknuepfung::tlsWaehlen(const QString &stufe)
{
    // findData answers -1 for a value missing from TlsStufen. After the value is appended, count()
    // - 1 is its index, for example 4 after the four standard entries.
    int i = m_tls->findData(stufe);
    if (i < 0) {
        // A mode set up outside the window (allow, verify-ca) stays as it is.
        m_tls->addItem(stufe, stufe);
        i = m_tls->count() - 1;
    }
    m_tls->setCurrentIndex(i);
}

Serverdaten frmDatenverknuepfung::eingabe() const
{
    Serverdaten s;
    // Texts are trimmed, but the password is taken exactly as typed, so spaces in it are kept.
    s.host = m_host->text().trimmed();
    // toInt gives 0 for empty or invalid text; callers run eingabeVollstaendig first.
    s.port = m_port->text().toInt();
    s.datenbank = m_datenbank->text().trimmed();
    s.benutzer = m_benutzer->text().trimmed();
    s.kennwort = m_kennwort->text();
    s.tls = m_tls->currentData().toString();
    return s;
}

bool frmDatenverknuepfung::eingabeVollstaendig()
{
    // Negated, because a true answer from PflichtfelderPruefen means a required field is empty.
    return !PflichtfelderPruefen({m_host, m_port, m_datenbank, m_benutzer});
}

void frmDatenverknuepfung::testen()
{
    if (!eingabeVollstaendig())
        return;
    const Serverdaten server = eingabe();
    Serverbefund befund;
    {
        // Scoped so the hourglass ends before a message box appears.
        Sanduhr sanduhr;
        befund = ServerPruefen(server);
    }
    // Same mapping as in DatenTabellenVerknuepfen, except that Fehler shows the engine's text
    // instead of being logged.
    switch (befund.art) {
    case Serverbefund::Art::Datenbestand:
        Hinweis(Zeilen({QStringLiteral("Die Serverdatenbank wurde gefunden."),
                        QStringLiteral("Server %1, Port %2, Datenbank %3: %4 Anwender.")
                            .arg(server.host)
                            .arg(server.port)
                            .arg(server.datenbank)
                            .arg(befund.anwender)}));
        break;
    case Serverbefund::Art::KeinDatenbestand:
    case Serverbefund::Art::NichtErreichbar:
        Fehlermeldung(NichtGefundenText(befund.grund));
        break;
    case Serverbefund::Art::Abgewiesen:
        Fehlermeldung(AbgewiesenText());
        break;
    case Serverbefund::Art::Fehler:
        Fehlermeldung(Zeilen({QStringLiteral("Die Verbindung zum Server konnte nicht geprüft werden."), befund.grund}));
        break;
    }
}

void frmDatenverknuepfung::verknuepfen()
{
    if (!eingabeVollstaendig())
        return;
    const Serverdaten server = eingabe();
    // DatenTabellenVerknuepfen shows or logs its own errors; on failure the window simply stays
    // open for correction.
    if (!DatenTabellenVerknuepfen(server))
        return;
    m_server->setText(server.alsText());
    m_aufheben->setEnabled(true);
    Hinweis(QStringLiteral("Client-Datenbank aktualisiert."));
    // Closing runs closeEvent, which now sees a server text and may ask for a restart.
    close();
}

bool frmDatenverknuepfung::aufhebenErlaubt()
{
    // A logged-in user must be an administrator; the typed administrator fields are not consulted
    // then, and their frame is hidden.
    if (!ModStart::AktuellerAnwender.isEmpty()) {
        if (AngemeldeterIstAdministrator())
            return true;
        Fehlermeldung(NurAdministrator);
        return false;
    }
    // The name is trimmed, but the password is not.
    if (m_adminName->text().trimmed().isEmpty() || m_adminKennwort->text().isEmpty()) {
        Hinweis(QStringLiteral("Bitte geben Sie Name und Kennwort eines Administrators ein."));
        m_adminName->setFocus();
        return false;
    }
    if (AdministratorPruefen(m_adminName->text().trimmed(), m_adminKennwort->text()))
        return true;
    // Only the password is cleared, so the name can be corrected.
    m_adminKennwort->clear();
    Fehlermeldung(Zeilen({QStringLiteral("Name oder Kennwort ist falsch, oder der Anwender ist kein Administrator."),
                          NurAdministrator}));
    return false;
}

void frmDatenverknuepfung::aufheben()
{
    if (!aufhebenErlaubt())
        return;
    if (!JaNeinFrage(Zeilen({QStringLiteral("Soll die Verknüpfung mit dem Server aufgehoben werden?"),
                             QStringLiteral("Das Programm arbeitet danach mit den Daten der lokalen Datenbank.")})))
        return;
    if (!VerknuepfungAufheben())
        return;
    // With the server text cleared, closeEvent no longer asks for a restart. The host and the
    // other server fields stay filled.
    m_server->clear();
    m_kennwort->clear();
    m_adminKennwort->clear();
    m_aufheben->setEnabled(false);
    QStringList text{QStringLiteral("Die Verknüpfung wurde aufgehoben."),
                     QStringLiteral("Das Programm arbeitet wieder mit der lokalen Datenbank.")};
    // The restart line is added only when ModStart::VerknuepfungBeimStart is set.
    if (ModStart::VerknuepfungBeimStart)
        text << QStringLiteral("Bitte starten Sie das Programm neu ...");
    Hinweis(Zeilen(text));
}

void frmDatenverknuepfung::closeEvent(QCloseEvent *ereignis)
{
    // The frame in the inner area and the window itself may both pass the
    // closing on; the user is asked to restart once.
    if (std::exchange(m_geschlossen, true)) {
        QWidget::closeEvent(ereignis);
        return;
    }
    // Asks for a restart only when a link is shown at closing time, that is, one loaded or just
    // created.
    if (ModStart::VerknuepfungBeimStart && !m_server->text().isEmpty())
        Hinweis(QStringLiteral("Bitte starten Sie das Programm neu ..."));
    // Replaces the status text that laden set.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}
