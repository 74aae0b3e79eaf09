/*
 * Collects the header data of a SEPA file, checks it, and either hands the marked members to a new
 * collection run or writes an archived run's file again. Aufruf builds the dialog and calls
 * setzen, which stores the caller's values and fills the locked fields, then shows it modally. The
 * button runs SepaDateiErstellen, which checks the mandatory fields, the execution date and the
 * target folder, then branches on m_daten.lauf. kopf and auswahl turn the controls and the stored
 * values into the header and the selection that the run code takes. m_erfolgreich turns true only
 * on the path that ends in accept().
 */
#include "frmSEPA.h"

#include "Datenbank.h"
#include "DatumBox.h"
#include "DtaOptionen.h"
#include "Einzugslauf.h"
#include "Formular.h"
#include "Meldungen.h"
#include "Pflichtfelder.h"
#include "SchluesselListe.h"
#include "SepaDokument.h"
#include "SepaVorgaben.h"
#include "SystemDienste.h"
#include "Target2Kalender.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Each entry is the code and the text joined by a tab; the second column is the one shown, and the
// list starts on its first entry.
void listeFuellen(SchluesselListe *liste, const QList<SepaVorgaben::Eintrag> &eintraege)
{
    liste->spaltenSetzen({{QStringLiteral("ID"), 500}, {QStringLiteral("key"), 1200}});
    for (const SepaVorgaben::Eintrag &e : eintraege)
        liste->eintragHinzufuegen(e.code + QLatin1Char('\t') + e.text);
    liste->anzeigeSpalteSetzen(1);
    liste->setCurrentIndex(0);
}

} // namespace

bool frmSEPA::Aufruf(int firmenId, bool abbuchung, const QString &jahr, const QString &monat,
                     const QString &firmenname, const QString &kontoinhaber, const QString &iban, const QString &bic,
                     const QString &glaeubigerId, int einzugsId, const QString &bankname, qint32 lauf,
                     const QList<Kandidat> &markiert, QWidget *eltern)
{
    // The dialog lives on the stack for the modal exec, and the caller's answer is read from
    // m_erfolgreich afterwards, because reject() also ends a run that was booked without a file.
    frmSEPA fenster(eltern);
    fenster.setzen({firmenId, abbuchung, jahr, monat, firmenname, kontoinhaber, iban, bic, glaeubigerId, einzugsId,
                    bankname, lauf},
                   markiert);
    fenster.exec();
    return fenster.erfolgreich();
}

// m_heute is fixed here and serves both the preset execution date and the TARGET2 check, so a
// dialog left open past midnight keeps the day it was built on.
frmSEPA::frmSEPA(QWidget *eltern, const QDate &heute)
    : QDialog(eltern), m_heute(heute), m_txtLW(new QLineEdit(this)), m_ausfuehrung(new DatumBox(this)),
      m_chkTemp(new QCheckBox(QStringLiteral("Testlauf durchführen"), this)), m_cmbLcCode(new SchluesselListe(this)),
      m_cmbSeqType(new SchluesselListe(this)),
      m_cmdCreateDTA(new QPushButton(QStringLiteral("SEPA Datei erstellen"), this))
{
    setObjectName(QStringLiteral("frmSEPA"));
    setWindowTitle(QStringLiteral("SEPA-Datei erstellen"));
    setModal(true);
    setMinimumWidth(TwipsZuPixel(7000));

    m_txtLW->setObjectName(QStringLiteral("txtLW"));
    m_txtLW->setToolTip(QStringLiteral("Ordner, in den die SEPA-Datei geschrieben wird"));
    TextformatSetzen(m_txtLW, Textformat::Ordner);
    auto *ordnerWahl = m_txtLW->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    ordnerWahl->setToolTip(KnopfTooltip(Textformat::Ordner));
    // The chooser starts from the typed folder, and the field is replaced only when OrdnerWaehlen
    // returns a non-empty result.
    connect(ordnerWahl, &QAction::triggered, this, [this] {
        QString pfad = m_txtLW->text().trimmed();
        if (!OrdnerWaehlen(pfad, this, QStringLiteral("Erstellungslaufwerk")).isEmpty())
            m_txtLW->setText(QDir::toNativeSeparators(pfad));
    });

    // Slot 5 is the date box itself, so m_txtSepa[5] and m_ausfuehrung are one widget; the layout
    // and the mandatory-field check reach it through the array.
    for (int i = 0; i < 8; ++i) {
        m_txtSepa[i] = i == 5 ? m_ausfuehrung : new QLineEdit(this);
        m_txtSepa[i]->setObjectName(Steuerelementname(QStringLiteral("txtSepa"), i));
    }
    m_txtSepa[4]->setToolTip(QStringLiteral("Referenz des Sammelauftrags (PmtInfId)"));
    m_ausfuehrung->setToolTip(QStringLiteral("Tag, an dem die Bank den Auftrag ausführt"));
    m_optDTA[0] = new QRadioButton(QStringLiteral("SEPA Lastschrift"), this);
    m_optDTA[1] = new QRadioButton(QStringLiteral("SEPA Überweisung"), this);
    for (int i = 0; i < 2; ++i)
        m_optDTA[i]->setObjectName(Steuerelementname(QStringLiteral("optDTA"), i));
    m_chkTemp->setObjectName(QStringLiteral("chkTemp"));
    m_chkTemp->setToolTip(QStringLiteral("Schreiben der Datei, ohne Änderungen an den Daten"));
    m_cmbLcCode->setObjectName(QStringLiteral("cmbLcCode"));
    m_cmbSeqType->setObjectName(QStringLiteral("cmbSeqType"));
    m_cmdCreateDTA->setObjectName(QStringLiteral("cmdCreateDTA"));
    m_cmdCreateDTA->setDefault(true);

    auto *rahmen = new QGroupBox(QStringLiteral("Erstellungsoptionen"), this);
    auto *felder = new QFormLayout(rahmen);
    felder->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    felder->addRow(Beschriftung(QStringLiteral("Erstellungs&laufwerk"), m_txtLW, rahmen), m_txtLW);
    // The table sets the row order: index 7 (bank name) is shown third, right after the account
    // holder, so the form order differs from the array order.
    const struct
    {
        int index;
        const char *text;
    } zeilen[] = {{0, "Zahlungsanweisender"}, {1, "Kontohinhaber"}, {7, "Bankname"},
                  {2, "IBAN"},                {3, "BIC"},           {4, "Sammler-Referenz"},
                  {5, "Ausführungstermin"},   {6, "SEPA-Gläubiger Ident.-Nr"}};
    for (const auto &z : zeilen)
        felder->addRow(Beschriftung(QString::fromUtf8(z.text), m_txtSepa[z.index], rahmen), m_txtSepa[z.index]);
    auto *arten = new QHBoxLayout;
    arten->addWidget(m_optDTA[0]);
    arten->addWidget(m_optDTA[1]);
    felder->addRow(QString(), arten);
    felder->addRow(Beschriftung(QStringLiteral("Lastschriftenart"), m_cmbLcCode, rahmen), m_cmbLcCode);
    felder->addRow(Beschriftung(QStringLiteral("Type"), m_cmbSeqType, rahmen), m_cmbSeqType);
    felder->addRow(QString(), m_chkTemp);

    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(m_cmdCreateDTA);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
    layout->addLayout(knopfZeile);

    // activated fires only on a user's choice, which is why lastschriftartGewaehlt is also called
    // directly after loading and in setzen.
    connect(m_cmbLcCode, &QComboBox::activated, this, &frmSEPA::lastschriftartGewaehlt);
    // toggled fires on both checking and unchecking the first button, so this one connection
    // covers a switch in either direction; artGewaehlt reads the second button.
    connect(m_optDTA[0], &QRadioButton::toggled, this, &frmSEPA::artGewaehlt);
    connect(m_cmdCreateDTA, &QPushButton::clicked, this, &frmSEPA::SepaDateiErstellen);

    // Loading.
    QWidget *hauptbereich = nullptr;
    // Without a parent, or when the top-level window is not a QMainWindow, FormularEinrichten gets
    // null.
    if (auto *haupt = qobject_cast<QMainWindow *>(eltern ? eltern->window() : nullptr))
        hauptbereich = haupt->centralWidget();
    FormularEinrichten(this, hauptbereich);
    listeFuellen(m_cmbLcCode, SepaVorgaben::Lastschriftarten());
    listeFuellen(m_cmbSeqType, SepaVorgaben::Sequenztypen());
    // The button starts unchecked, so this emits toggled, and artGewaehlt unlocks both lists for a
    // direct debit.
    m_optDTA[0]->setChecked(true);
    m_txtSepa[4]->setText(QStringLiteral("ID-0001"));
    lastschriftartGewaehlt();
}

void frmSEPA::setzen(const Aufrufdaten &daten, const QList<Kandidat> &markiert)
{
    // Runs after the constructor, so the collector reference and the execution date are preset
    // again, overwriting anything set before.
    m_daten = daten;
    m_markiert = markiert;
    m_txtSepa[0]->setText(daten.firmenname.trimmed());
    m_txtSepa[1]->setText(daten.kontoinhaber.trimmed());
    m_txtSepa[2]->setText(daten.iban.trimmed());
    m_txtSepa[3]->setText(daten.bic.trimmed());
    m_txtSepa[6]->setText(daten.glaeubigerId.trimmed());
    m_txtSepa[7]->setText(daten.bankname);
    m_txtSepa[4]->setText(QStringLiteral("ID-0001"));
    lastschriftartGewaehlt();
    // Locks the six fields filled from the caller; the collector reference (4) and the execution
    // date (5) stay editable.
    SteuerelementeSperren(this, true,
                          {m_txtSepa[0], m_txtSepa[1], m_txtSepa[2], m_txtSepa[3], m_txtSepa[6], m_txtSepa[7]});
}

void frmSEPA::lastschriftartGewaehlt()
{
    // An invalid date from Ausfuehrungstermin leaves the box's previous date in place.
    const QDate termin = SepaVorgaben::Ausfuehrungstermin(m_cmbLcCode->wert(), m_heute);
    if (termin.isValid())
        m_ausfuehrung->datumSetzen(termin);
}

void frmSEPA::artGewaehlt()
{
    SteuerelementeSperren(this, m_optDTA[1]->isChecked(), {m_cmbLcCode, m_cmbSeqType});
}

SepaKopf frmSEPA::kopf() const
{
    SepaKopf k;
    // The kind is read at call time from the second button; erstellt takes the current time, so
    // every call yields a new timestamp.
    k.art = m_optDTA[1]->isChecked() ? SepaArt::Ueberweisung : SepaArt::Lastschrift;
    k.format = SEPAFormatEinstellung();
    k.initiator = m_txtSepa[0]->text().trimmed();
    k.kontoinhaber = m_txtSepa[1]->text().trimmed();
    k.iban = m_txtSepa[2]->text().trimmed();
    k.bic = m_txtSepa[3]->text().trimmed();
    k.sammlerReferenz = m_txtSepa[4]->text().trimmed();
    k.ausfuehrung = m_ausfuehrung->datum();
    k.glaeubigerId = m_txtSepa[6]->text().trimmed();
    k.lastschriftart = m_cmbLcCode->wert();
    k.sequenz = m_cmbSeqType->wert();
    k.erstellt = QDateTime::currentDateTime();
    return k;
}

Einzugsauswahl frmSEPA::auswahl() const
{
    Einzugsauswahl a;
    a.firmenId = m_daten.firmenId;
    a.abbuchung = m_daten.abbuchung;
    const QString jahr = m_daten.jahr.trimmed();
    // A blank year or "Alle Anzeigen" becomes the wildcard "*", and any other trimmed value passes
    // as is; the month is not trimmed, and only an empty month becomes "*".
    a.jahr = jahr.isEmpty() || jahr == QLatin1String("Alle Anzeigen") ? QStringLiteral("*") : jahr;
    a.monat = m_daten.monat.isEmpty() ? QStringLiteral("*") : m_daten.monat;
    a.einzugsId = m_daten.einzugsId;
    return a;
}

Einzugslauf::Ergebnis frmSEPA::FibuUebergabeSEPA()
{
    Einzugslauf::SepaAuftrag auftrag;
    auftrag.kopf = kopf();
    auftrag.ordner = m_txtLW->text().trimmed();
    auftrag.ausfuehrungText = m_ausfuehrung->text();
    auftrag.bankname = m_txtSepa[7]->text();
    auftrag.testlauf = m_chkTemp->isChecked();
    // The hourglass lives only inside the lambda, so it ends when the run returns, before any
    // message is shown.
    const Einzugslauf::Ergebnis ergebnis = [&] {
        const Sanduhr sanduhr;
        return Einzugslauf::SepaUebergabe(auswahl(), m_markiert, auftrag);
    }();
    return ergebnis;
}

void frmSEPA::SepaDateiErstellen()
{
    // A true result means a field is missing, and creation stops; the bank name (7) is not among
    // the required fields.
    if (PflichtfelderPruefen({m_txtLW, m_txtSepa[0], m_txtSepa[1], m_txtSepa[2], m_txtSepa[3], m_txtSepa[4],
                              m_txtSepa[5], m_txtSepa[6]}))
        return;
    // An invalid date is refused before the TARGET2 check runs.
    if (!m_ausfuehrung->datum().isValid()) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, DtaOptionen::DatumUngueltig);
        m_ausfuehrung->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The bank takes the file for the next TARGET2 business day at the
    // earliest, a new run's as well as one written again.
    const QString zuFrueh = Target2::TerminPruefen(m_ausfuehrung->datum(), m_heute);
    // An empty result means the date is acceptable; otherwise the returned text is the warning
    // shown.
    if (!zuFrueh.isEmpty()) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, zuFrueh);
        m_ausfuehrung->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString ziel = m_txtLW->text().trimmed();
    const SepaArt art = m_optDTA[1]->isChecked() ? SepaArt::Ueberweisung : SepaArt::Lastschrift;
    // A false result stops creation here without a further message from this method.
    if (!SepaVorgaben::ZielFreimachen(ziel, art))
        return;
    // A non-zero run number writes the archived run again; the marked members are not used on this
    // path.
    if (m_daten.lauf != 0) {
        QString grund;
        // As in FibuUebergabeSEPA, the hourglass ends before any message; the database handle is
        // opened inside the lambda.
        const bool geschrieben = [&] {
            const Sanduhr sanduhr;
            Datenbank db = DatenbankOeffnen();
            return SEPAErneutErstellen(db, m_daten.lauf, ziel, kopf(), &grund);
        }();
        if (!geschrieben) {
            // The reason filled in by SEPAErneutErstellen is shown as the second line.
            Fehlermeldung(Zeilen({QStringLiteral("Die Datei konnte nicht erneut erstellt werden."), grund}));
            return;
        }
        Hinweis(Zeilen({QStringLiteral("Datei wurde erneut erstellt und in das Verzeichnis"),
                        ziel + QStringLiteral(" geschrieben!")}));
    } else {
        const Einzugslauf::Ergebnis ergebnis = FibuUebergabeSEPA();
        if (ergebnis.ohneDatei) {
            // Booked: another try would find the members collected. The
            // file is written again from the payment archive.
            Fehlermeldung(Einzugslauf::GebuchtOhneDateiText(ergebnis));
            if (!ergebnis.uebersprungen.isEmpty())
                Hinweis(Einzugslauf::UebersprungenText(ergebnis.uebersprungen));
            // The window closes without setting m_erfolgreich, so Aufruf returns false even though
            // the run was booked.
            reject();
            return;
        }
        // Skipped members are reported before the success or failure message.
        if (!ergebnis.uebersprungen.isEmpty())
            Hinweis(Einzugslauf::UebersprungenText(ergebnis.uebersprungen));
        if (!ergebnis.erfolgreich) {
            Hinweis(QStringLiteral("Datei konnte nicht erstellt werden!"));
            return;
        }
        Hinweis(Zeilen({QStringLiteral("Datei wurde erfolgreich erstellt und in"),
                        QStringLiteral("das Verzeichnis ") + ziel + QStringLiteral(" abgelegt!")}));
    }
    // This is the only place m_erfolgreich becomes true, and it is reached only after a
    // re-creation or a run that succeeded.
    m_erfolgreich = true;
    accept();
}
