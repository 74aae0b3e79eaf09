#include "frmUpdate.h"

#include "BlzDaten.h"
#include "BlzDownload.h"
#include "BlzImport.h"
#include "Einstellungen.h"
#include "Fensteraufruf.h"
#include "Formular.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "ProgrammOrdner.h"

#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QPointer<frmUpdate> g_fenster;

const QString Dateiname = QStringLiteral("BLZ.csv");

// Shortest time between two redraws of the progress bar while importing.
constexpr int AnzeigeMs = 40;

// A file the download accepts must not be one the import then refuses.
static_assert(BlzDownloadHoechstgroesse == BlzHoechstgroesse);

const QString AdresseAnfang = QStringLiteral("https://");

// Asks for the address of the bank-code file when none is set and keeps an
// allowed one in the setting. Empty when the user gives none or one the
// download refuses (which is then shown).
QUrl adresseErfragen()
{
    bool ok = false;
    const QString text = Dialoge()
                             .eingabe(Zeilen({QStringLiteral("Es ist noch keine Adresse für den Download der "
                                                             "Bankleitzahlen eingetragen."),
                                              QStringLiteral("Bitte geben Sie die Adresse der Bankleitzahlendatei "
                                                             "ein (https://...):")}),
                                      AdresseAnfang, &ok, QStringLiteral("Download"))
                             .trimmed();
    if (!ok || text.isEmpty() || text == AdresseAnfang)
        return {};
    const QUrl adresse(text, QUrl::StrictMode);
    QString grund;
    // An address Qt cannot read has no text left to show, so the typed one
    // is named; the scheme and host are judged as for every download.
    if (!adresse.isValid())
        grund = QStringLiteral("Die Adresse „%1“ ist ungültig.").arg(text);
    if (!grund.isEmpty() || !BlzAdresseErlaubt(adresse, &grund)) {
        Fehlermeldung(Zeilen({QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!"), grund}));
        return {};
    }
    Einstellungen::Schreiben(BlzDownloadSchluessel, text);
    return adresse;
}

} // namespace

frmUpdate *frmUpdate::Aufruf(QMdiArea *hauptbereich)
{
    if (!g_fenster) {
        g_fenster = new frmUpdate;
        InHauptbereichEinfuegen(g_fenster, hauptbereich);
        FormularEinrichten(g_fenster, hauptbereich);
        StatusTextSetzen(QStringLiteral("Update geladen..."));
    }
    FensterNachVorn(g_fenster, hauptbereich);
    return g_fenster;
}

frmUpdate *frmUpdate::offenesFenster() { return g_fenster; }

frmUpdate::frmUpdate(QWidget *eltern) : QWidget(eltern), m_inet(new BlzDownload(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Update"));
    m_inet->setObjectName(QStringLiteral("Inet"));

    m_command1 = new QPushButton(QStringLiteral("&Download"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command1->setToolTip(QStringLiteral("Lädt die aktuelle Bankleitzahlendatei herunter"));
    m_cmdOK = new QPushButton(QStringLiteral("&Update einlesen"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setToolTip(QStringLiteral("Liest eine Bankleitzahlendatei in das Verzeichnis der Banken ein"));

    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("pBar"));
    // Before any import the bar shows how many banks the directory holds.
    const qint64 banken = Protokolliert(qint64(0), QStringLiteral("Fehler beim Zählen der Bankleitzahlen."),
                                        QStringLiteral("frmUpdate.Form_Load"), [] { return BlzDaten::Anzahl(); });
    m_pBar->setRange(0, int(qMax<qint64>(BlzErwarteteZeilen, banken)));
    m_pBar->setValue(int(banken));
    m_pBar->setFormat(QStringLiteral("Datensätze: %v"));
    m_pBar->setAlignment(Qt::AlignCenter);
    m_warten = new QProgressBar(this);
    m_warten->setObjectName(QStringLiteral("pWarten"));
    m_warten->setRange(0, 0);   // a running bar without an end
    m_warten->setTextVisible(false);
    m_anzeige = new QStackedWidget(this);
    m_anzeige->addWidget(m_pBar);
    m_anzeige->addWidget(m_warten);
    m_anzeige->setCurrentWidget(m_pBar);
    m_anzeige->setMaximumHeight(m_pBar->sizeHint().height());

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_command1);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_cmdOK);
    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(knoepfe);
    haupt->addWidget(m_anzeige);
    haupt->addStretch(1);
    setMinimumWidth(TwipsZuPixel(5500));

    connect(m_command1, &QPushButton::clicked, this, &frmUpdate::herunterladen);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmUpdate::einlesen);
    connect(m_inet, &BlzDownload::fertig, this, &frmUpdate::heruntergeladen);
}

bool frmUpdate::laedt() const { return m_inet->laeuft(); }

void frmUpdate::closeEvent(QCloseEvent *ereignis)
{
    // Closing during a download ends it; the earlier BLZ.csv stays.
    StatusTextSetzen(QStringLiteral(" "));
    QWidget::closeEvent(ereignis);
}

void frmUpdate::wartenZeigen(bool warten)
{
    m_anzeige->setCurrentWidget(warten ? m_warten : m_pBar);
    m_command1->setEnabled(!warten);
}

void frmUpdate::herunterladen()
{
    if (!JaNeinFrage(QStringLiteral("Aktuelle Bankleitzahlen herunterladen?")))
        return;
    QUrl adresse = BlzDownloadAdresse();
    if (adresse.isEmpty()) {
        adresse = adresseErfragen();
        if (adresse.isEmpty())
            return;
    }
    QString grund;
    const QString ziel = QDir(ProgrammOrdner()).filePath(Dateiname);
    if (!m_inet->starten(adresse, ziel, &grund)) {
        Fehlermeldung(Zeilen({QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!"), grund}));
        return;
    }
    wartenZeigen(true);
}

void frmUpdate::heruntergeladen(bool ok, const QString &grund)
{
    wartenZeigen(false);
    if (ok)
        Hinweis(Zeilen({QStringLiteral("Datei wurde erfolgreich geladen"),
                        QStringLiteral("und in das Verzeichnis: ") + QDir::toNativeSeparators(ProgrammOrdner())
                            + QStringLiteral(" kopiert")}));
    else
        Fehlermeldung(Zeilen({QStringLiteral("Die Bankleitzahlen konnten nicht heruntergeladen werden!"), grund}));
    emit downloadBeendet(ok);
}

void frmUpdate::einlesen()
{
    const QString pfad = Dialoge().dateiOeffnen(
        this, QStringLiteral("Bankleitzahlen laden"), ProgrammOrdner(),
        QStringLiteral("Excel (*.csv);;Bankleitzahlendatei der Bundesbank (*.txt);;Alle Dateien (*)"));
    if (pfad.isEmpty())
        return;
    Dialoge().sanduhr(true);
    // The bar repaints at once on every new value; redrawn for each of some
    // 20,000 banks it took many times longer than the import itself. So it
    // moves at most every AnzeigeMs and ends on the last line stored.
    QElapsedTimer seitAnzeige;
    int letzteZeile = 0;
    const BlzImportErgebnis ergebnis = BLZImportieren(pfad, [&](int zeile, int bis) {
        if (m_pBar->maximum() != bis)
            m_pBar->setRange(1, bis);
        letzteZeile = zeile;
        if (seitAnzeige.isValid() && seitAnzeige.elapsed() < AnzeigeMs)
            return;
        m_pBar->setValue(zeile);
        seitAnzeige.start();
    });
    if (letzteZeile > 0)
        m_pBar->setValue(letzteZeile);
    Dialoge().sanduhr(false);
    if (ergebnis.ok) {
        Hinweis(QStringLiteral("Bankleitzahlen erfolgreich installiert!"));
        FensterSchliessen(this);
    } else {
        Fehlermeldung(Zeilen({QStringLiteral("Bankleitzahlen konnten nicht installiert werden!"), ergebnis.grund}));
    }
}
