/*
 * Builds the preview dialog around a shared page plan: a toolbar of page, zoom and output controls
 * above a scroll area that holds one sheet widget. The inner sheet paints only the page whose
 * index is held in m_seite, handing its own rectangle and that index to the Berichtsmaler the
 * dialog owns. Every navigation path (buttons, spin box, keys) funnels into seiteZeigen, which
 * clamps the index and brings the controls into line. Every zoom change funnels into zoomAnwenden,
 * which resizes the sheet. Printing and PDF saving work from the plan rather than from the painted
 * sheet, and pass their outcome to Druckfehler::zeigen.
 */
#include "frmBerichtVorschau.h"

#include "Berichtsausgabe.h"
#include "Berichtsmaler.h"
#include "Druckfehler.h"
#include "Meldungen.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Zoom choices; the first two follow the window's size.
constexpr double GanzeSeite = -1;
// Both fitting modes are negative so that m_zoom < 0 singles them out in eventFilter; the
// percentages in the list are all positive.
constexpr double Seitenbreite = -2;

} // namespace

// The sheet of the current page, painted at the window's zoom.
class frmBerichtVorschau::Blatt : public QWidget
{
public:
    // Keeps the dialog pointer to reach its painter and its current page index on every paint.
    explicit Blatt(frmBerichtVorschau *vorschau) : QWidget(vorschau), m_vorschau(vorschau) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // White fill and a one-pixel grey frame come first, so the page content is painted on top;
        // adjusted(0, 0, -1, -1) keeps the right and bottom frame lines inside the widget.
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The painter is set up for the sheet's current pixel rectangle on every paint, so a zoom
        // change, which only resizes the widget, is enough to rescale the page.
        m_vorschau->m_maler->einrichten(p, QRectF(rect()));
        m_vorschau->m_maler->seiteMalen(p, m_vorschau->m_seite);
    }

private:
    frmBerichtVorschau *m_vorschau;
};

frmBerichtVorschau::frmBerichtVorschau(std::shared_ptr<const Seitenplan> plan, QWidget *eltern)
    : QDialog(eltern), m_plan(std::move(plan)), m_maler(std::make_unique<Berichtsmaler>(*m_plan))
{
    setObjectName(m_plan->beschreibung().name);
    setWindowTitle(m_plan->beschreibung().titel);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    // Helper for the four navigation tool buttons; each gets an object name, a glyph caption and a
    // tooltip.
    auto knopf = [this](const char *name, const QString &text, const QString &tipp) {
        auto *k = new QToolButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setText(text);
        k->setToolTip(tipp);
        return k;
    };
    m_erste = knopf("cmdErsteSeite", QStringLiteral("|◀"), QStringLiteral("Erste Seite"));
    m_vorige = knopf("cmdVorherigeSeite", QStringLiteral("◀"), QStringLiteral("Vorherige Seite"));
    m_naechste = knopf("cmdNaechsteSeite", QStringLiteral("▶"), QStringLiteral("Nächste Seite"));
    m_letzte = knopf("cmdLetzteSeite", QStringLiteral("▶|"), QStringLiteral("Letzte Seite"));
    m_seitenfeld = new QSpinBox(this);
    m_seitenfeld->setObjectName(QStringLiteral("txtSeite"));
    // qMax keeps the range valid when the plan has no pages, so the box shows 1 even then.
    m_seitenfeld->setRange(1, qMax(1, m_plan->seitenzahl()));
    m_seitenfeld->setPrefix(QStringLiteral("Seite: "));
    m_seiten = new QLabel(QStringLiteral("/ %1").arg(m_plan->seitenzahl()), this);
    m_seiten->setObjectName(QStringLiteral("lblSeiten"));
    m_zoomwahl = new QComboBox(this);
    m_zoomwahl->setObjectName(QStringLiteral("cboZoom"));
    m_zoomwahl->addItem(QStringLiteral("Ganze Seite"), GanzeSeite);
    m_zoomwahl->addItem(QStringLiteral("Seitenbreite"), Seitenbreite);
    // The item data is the zoom value itself: percentages as numbers, the two fitting modes as
    // their negative markers, read back by the currentIndexChanged handler.
    for (int z : {50, 75, 100, 150, 200})
        m_zoomwahl->addItem(QStringLiteral("%1 %").arg(z), double(z));
    auto *druck = new QPushButton(QStringLiteral("Drucken..."), this);
    druck->setObjectName(QStringLiteral("cmdDrucken"));
    auto *pdf = new QPushButton(QStringLiteral("Als PDF speichern..."), this);
    pdf->setObjectName(QStringLiteral("cmdPdf"));
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));

    auto *leiste = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{m_erste, m_vorige, m_seitenfeld, m_seiten, m_naechste, m_letzte})
        leiste->addWidget(w);
    leiste->addSpacing(16);
    leiste->addWidget(m_zoomwahl);
    leiste->addStretch();
    leiste->addWidget(druck);
    leiste->addWidget(pdf);
    leiste->addWidget(schliessen);

    m_blatt = new Blatt(this);
    m_flaeche = new QScrollArea(this);
    m_flaeche->setObjectName(QStringLiteral("Vorschauflaeche"));
    m_flaeche->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_flaeche->setBackgroundRole(QPalette::Dark);
    m_flaeche->setWidget(m_blatt);
    // The filter on the viewport lets eventFilter react when the visible area is resized.
    m_flaeche->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(m_flaeche, 1);

    connect(m_erste, &QToolButton::clicked, this, [this] { seiteZeigen(0); });
    connect(m_vorige, &QToolButton::clicked, this, [this] { seiteZeigen(m_seite - 1); });
    connect(m_naechste, &QToolButton::clicked, this, [this] { seiteZeigen(m_seite + 1); });
    // With no pages this asks for page -1, which seiteZeigen clamps to 0.
    connect(m_letzte, &QToolButton::clicked, this, [this] { seiteZeigen(m_plan->seitenzahl() - 1); });
    // The box counts pages from 1, the dialog from 0.
    connect(m_seitenfeld, &QSpinBox::valueChanged, this, [this](int n) { seiteZeigen(n - 1); });
    connect(m_zoomwahl, &QComboBox::currentIndexChanged, this, [this] {
        m_zoom = m_zoomwahl->currentData().toDouble();
        zoomAnwenden();
    });
    connect(druck, &QPushButton::clicked, this, &frmBerichtVorschau::drucken);
    connect(pdf, &QPushButton::clicked, this, &frmBerichtVorschau::alsPdfSpeichern);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);

    resize(900, 1000);
    // After the items are added the current index is 0, so switching to 1 fires
    // currentIndexChanged, which sets m_zoom to page width and sizes the sheet; this replaces the
    // default m_zoom of 100.
    m_zoomwahl->setCurrentIndex(1);   // page width
    seiteZeigen(0);
}

frmBerichtVorschau::~frmBerichtVorschau() = default;

// Clamps the request to the plan's pages: with 5 pages a request for 7 shows index 4 and one for
// -1 shows index 0; an empty plan always yields 0.
void frmBerichtVorschau::seiteZeigen(int nr)
{
    m_seite = qBound(0, nr, qMax(0, m_plan->seitenzahl() - 1));
    // Blocks the spin box's valueChanged while it is updated, so setting the value does not call
    // seiteZeigen again.
    const QSignalBlocker sperre(m_seitenfeld);
    m_seitenfeld->setValue(m_seite + 1);
    const bool erste = m_seite == 0;
    // >= rather than == so an empty plan (seitenzahl 0, last index -1) also disables forward
    // navigation.
    const bool letzte = m_seite >= m_plan->seitenzahl() - 1;
    m_erste->setEnabled(!erste);
    m_vorige->setEnabled(!erste);
    m_naechste->setEnabled(!letzte);
    m_letzte->setEnabled(!letzte);
    // Each newly shown page starts at its top.
    m_flaeche->verticalScrollBar()->setValue(0);
    m_blatt->update();
}

// Sizes the sheet widget for m_zoom; the painting itself scales to whatever size results.
void frmBerichtVorschau::zoomAnwenden()
{
    const Seitenmass &s = m_plan->beschreibung().seite;
    // Sheet size at 100 %: 96 dpi, 0.1 mm units.
    const double breite100 = s.breite / 254.0 * 96;
    const double hoehe100 = s.hoehe / 254.0 * 96;
    // 24 pixels in each direction are kept free around the sheet before fitting.
    const QSize frei = m_flaeche->viewport()->size() - QSize(24, 24);
    // A fitting mode replaces the percentage. Page width uses the free width alone, e.g. 800 free
    // pixels / 793.7 ≈ 1.008. Whole page takes the smaller of the width and height ratios so the
    // entire sheet fits.
    double faktor = m_zoom / 100;
    if (m_zoom == Seitenbreite)
        faktor = frei.width() / breite100;
    else if (m_zoom == GanzeSeite)
        faktor = qMin(frei.width() / breite100, frei.height() / hoehe100);
    // The floor of 0.1 keeps the sheet from shrinking to zero or negative size when the viewport
    // is tiny.
    faktor = qMax(faktor, 0.1);
    m_blatt->resize(qRound(breite100 * faktor), qRound(hoehe100 * faktor));
    m_blatt->update();
}

bool frmBerichtVorschau::eventFilter(QObject *objekt, QEvent *e)
{
    // Only the fitting modes depend on the viewport's size, so fixed percentages ignore resizes;
    // the event is passed on to the base class either way.
    if (objekt == m_flaeche->viewport() && e->type() == QEvent::Resize && m_zoom < 0)
        zoomAnwenden();
    return QDialog::eventFilter(objekt, e);
}

void frmBerichtVorschau::keyPressEvent(QKeyEvent *e)
{
    // Page Up and Page Down always turn pages; Home and End only do so with Ctrl, otherwise they,
    // like every other key, go to QDialog's handling.
    switch (e->key()) {
    case Qt::Key_PageDown:
        seiteZeigen(m_seite + 1);
        return;
    case Qt::Key_PageUp:
        seiteZeigen(m_seite - 1);
        return;
    case Qt::Key_Home:
        if (e->modifiers() & Qt::ControlModifier) {
            seiteZeigen(0);
            return;
        }
        break;
    case Qt::Key_End:
        if (e->modifiers() & Qt::ControlModifier) {
            seiteZeigen(m_plan->seitenzahl() - 1);
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(e);
}

void frmBerichtVorschau::alsPdfSpeichern()
{
    // An empty result means no file was chosen, and nothing is written then.
    const QString ziel = Dialoge().dateiSpeichern(this, QStringLiteral("Bericht als PDF speichern"),
                                                  m_plan->beschreibung().titel + QStringLiteral(".pdf"),
                                                  QStringLiteral("PDF-Dateien (*.pdf)"));
    if (ziel.isEmpty())
        return;
    Sanduhr sanduhr;
    // The PDF is written from the plan, not from the preview sheet, and the result of pdfSchreiben
    // is always handed to Druckfehler::zeigen.
    Druckfehler::zeigen(Berichtsausgabe::pdfSchreiben(*m_plan, ziel));
}

void frmBerichtVorschau::drucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    Berichtsausgabe::druckerEinrichten(drucker, *m_plan);
    // After druckerEinrichten has configured it for the plan, a native-format printer without a
    // name means none is available, so the error is shown before any dialog opens.
    if (drucker.outputFormat() == QPrinter::NativeFormat && drucker.printerName().isEmpty()) {
        Druckfehler::zeigen(Druckfehler::KeinDrucker);
        return;
    }
    QPrintDialog dialog(&drucker, this);
    // The dialog also offers printing to a file and shows the page size; cancelling it prints
    // nothing.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Sanduhr sanduhr;
    // The printer makes the copies chosen in the dialog.
    Druckfehler::zeigen(Berichtsausgabe::malen(drucker, *m_plan));
}
