/*
 * Runs a loading splash of fixed length that does no loading itself. Zeigen builds a dialog with
 * the current Takt as its timer interval and blocks in exec. Each time the dialog is shown, the
 * counter is reset and the timer started. Every timeout calls Ticken, which adds Schritt to the
 * counter, moves the bar and, where TextFuer gives a text, updates the status label. At Ende the
 * timer stops and the dialog accepts, which ends exec. The interval lives in one static shared by
 * all dialogs, so TaktSetzen changes only dialogs built afterwards.
 */
#include "frmSplash.h"

#include "Logo.h"
#include "ModStart.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A function-local static lets Takt and TaktSetzen share one value without a global that needs
// separate initialisation; it starts at 1 ms.
int &taktMs()
{
    static int takt = 1;
    return takt;
}

const QColor Flaeche(0xFA, 0xFB, 0xFC);
const QColor Kante(0xC9, 0xD1, 0xDB);
const QColor Band(0x25, 0x63, 0xA6);

} // namespace

int frmSplash::Takt() { return taktMs(); }

// Negative intervals are clamped to 0, and a 0 ms QTimer fires each time the event loop has
// nothing else pending.
void frmSplash::TaktSetzen(int ms) { taktMs() = qMax(0, ms); }

// The thresholds are tested in order: 0 to 1000 gives the connection text, 1001 to 1500 the menu
// text, and 3000 or more the start text. For example, 2000 passes all three tests and yields an
// empty string, so Ticken leaves the label as it is.
QString frmSplash::TextFuer(int zaehler)
{
    if (zaehler <= 1000)
        return QStringLiteral("Verbindung zur Datenbank ...");
    if (zaehler <= 1500)
        return QStringLiteral("Menü Aufbau ...");
    if (zaehler >= 3000)
        return QStringLiteral("Process starting ...");
    return {};
}

frmSplash::frmSplash(int takt, QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_status(new QLabel(this)),
      m_balken(new QProgressBar(this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(ModStart::Programmtitel.trimmed());
    setModal(true);
    setFixedSize(520, 300);

    auto *bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("imgLogo"));
    bild->setPixmap(Logo::Zeichnen(Flaeche, Logo::Groesse::Gross, devicePixelRatioF()));
    bild->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *titel = new QLabel(QStringLiteral("Mitgliederverwaltung und Beitragseinzug\n"
                                            "für Gewerkschaften und Verbände"), this);
    titel->setObjectName(QStringLiteral("lblTitel"));
    titel->setStyleSheet(QStringLiteral("color: #4A5563;"));

    m_status->setObjectName(QStringLiteral("lblStatus"));
    // Counter 0 already maps to the first text, so the label is filled before the first tick.
    m_status->setText(TextFuer(0));
    m_status->setStyleSheet(QStringLiteral("color: #4A5563;"));

    m_balken->setObjectName(QStringLiteral("PBar"));
    m_balken->setRange(0, Ende);
    m_balken->setValue(0);
    m_balken->setTextVisible(false);
    m_balken->setFixedHeight(6);
    m_balken->setStyleSheet(QStringLiteral(
        "QProgressBar { border: none; border-radius: 3px; background: #E2E7ED; }"
        "QProgressBar::chunk { border-radius: 3px; background: #2563A6; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 46, 40, 30);
    layout->setSpacing(10);
    layout->addWidget(bild);
    layout->addSpacing(8);
    layout->addWidget(titel);
    layout->addStretch(1);
    layout->addWidget(m_status);
    layout->addWidget(m_balken);

    m_timer->setObjectName(QStringLiteral("tmrSplash"));
    m_timer->setInterval(takt);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::Ticken);
}

void frmSplash::Zeigen(QWidget *parent)
{
    frmSplash splash(Takt(), parent);
    splash.exec();
}

void frmSplash::showEvent(QShowEvent *ereignis)
{
    QDialog::showEvent(ereignis);
    // Centres the dialog on the screen it is on, or on the primary screen when it has none yet.
    if (QScreen *bildschirm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect lage(QPoint(), size());
        lage.moveCenter(bildschirm->geometry().center());
        move(lage.topLeft());
    }
    // Because the reset happens on every show, a second exec of the same dialog runs the full 60
    // ticks again rather than closing at once.
    m_zaehler = 0;
    m_balken->setValue(0);
    m_timer->start();
}

void frmSplash::Ticken()
{
    m_zaehler += Schritt;
    // qMin keeps the bar within its range if Schritt did not divide Ende; with 100 and 6000 the
    // counter lands on 6000 exactly.
    m_balken->setValue(qMin(m_zaehler, Ende));
    const QString text = TextFuer(m_zaehler);
    if (!text.isEmpty())
        m_status->setText(text);
    if (m_zaehler >= Ende) {
        m_timer->stop();
        accept();
    }
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Flaeche);
    // A 6-pixel band runs across the top, then a 1-pixel border. The border rect is shrunk by one
    // so its right and bottom lines fall inside the widget.
    p.fillRect(QRect(0, 0, width(), 6), Band);
    p.setPen(Kante);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSplash::keyPressEvent(QKeyEvent *ereignis)
{
    // The splash closes itself; Escape does not cut the loading short.
    if (ereignis->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(ereignis);
}
