/*
 * Shared set-up of record windows: twip conversion, control names, a text-box format kept as a
 * dynamic property, a style sheet, centring and an event filter. FormularEinrichten centres the
 * window on every call, but adds the style and filter only the first time, guarded by the
 * rbEingerichtet property. The FormularFilter is owned by the window. It watches the window and
 * every input control and button that exists at set-up, and handles focus, tooltip and close
 * events. Controls added later are not filtered.
 */
#include "Formular.h"

#include "Meldungen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

// qRound rounds to the nearest pixel: 200 twips / 15 = 13.33 gives 13, and 7 twips (0.47) gives 0.
int TwipsZuPixel(int twips) { return qRound(double(twips) / TwipsProPixel); }

// The inverse is exact only for multiples of 15: 13 pixels give 195 twips, not the 200 that
// produced them.
int PixelZuTwips(int pixel) { return pixel * TwipsProPixel; }

QString Steuerelementname(const QString &name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

namespace {

// Dynamic property names set on widgets: rbFormat holds a Textformat as int, and rbEingerichtet
// marks a window already set up.
const char *const EigenschaftFormat = "rbFormat";
const char *const EigenschaftEingerichtet = "rbEingerichtet";

// A line edit that is part of a combo box or spin box belongs to that control.
bool istTeilEinesSteuerelements(const QWidget *w)
{
    // Only the direct parent is checked, which is where a combo box or spin box keeps its own line
    // edit.
    const QWidget *eltern = w->parentWidget();
    return eltern && (qobject_cast<const QComboBox *>(eltern) || qobject_cast<const QAbstractSpinBox *>(eltern));
}

bool istEingabe(const QWidget *w)
{
    // Such an inner line edit is not an input of its own; its combo box or spin box counts
    // instead.
    if (qobject_cast<const QLineEdit *>(w))
        return !istTeilEinesSteuerelements(w);
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

void ganzenTextWaehlen(QWidget *w)
{
    if (auto *le = qobject_cast<QLineEdit *>(w)) {
        le->selectAll();
    } else if (auto *cmb = qobject_cast<QComboBox *>(w)) {
        // A non-editable combo box has no line edit, so nothing is selected.
        if (cmb->lineEdit())
            cmb->lineEdit()->selectAll();
    } else if (auto *sb = qobject_cast<QAbstractSpinBox *>(w)) {
        sb->selectAll();
    } else if (auto *pt = qobject_cast<QPlainTextEdit *>(w)) {
        pt->selectAll();
    } else if (auto *te = qobject_cast<QTextEdit *>(w)) {
        te->selectAll();
    }
}

QString hinweisHtml(const QString &tooltip)
{
    // Escaping first keeps any markup in a tooltip as literal text; only newlines become breaks,
    // and pre-wrap keeps runs of blanks.
    QString text = tooltip.toHtmlEscaped();
    text.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return QStringLiteral("<p style='white-space:pre-wrap'><b>Hinweis</b><br>%1</p>").arg(text);
}

// Status text on focus, the hint balloon, the blank on closing.
class FormularFilter : public QObject
{
public:
    // Parented to the window, so the filter is deleted with it.
    explicit FormularFilter(QWidget *fenster) : QObject(fenster), m_fenster(fenster) {}

    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        auto *w = qobject_cast<QWidget *>(objekt);
        if (!w)
            return false;
        // A drop-down or calendar opening and closing over the control moves
        // no focus as the user sees it.
        if ((ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::FocusOut)
            && static_cast<QFocusEvent *>(ereignis)->reason() == Qt::PopupFocusReason)
            return false;
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            if (istEingabe(w)) {
                // An input's tooltip doubles as its status-bar text. The queued selection uses w
                // as context, so it is dropped if the control is deleted first.
                StatusTextSetzen(w->toolTip());
                // After a mouse click the click itself places the cursor, so
                // the selection comes once the click has been handled.
                QTimer::singleShot(0, w, [w] { ganzenTextWaehlen(w); });
            }
            break;
        case QEvent::FocusOut:
            // Leaving an input puts a single blank in the status bar rather than empty text.
            if (istEingabe(w))
                StatusTextSetzen(QStringLiteral(" "));
            break;
        case QEvent::ToolTip:
            // The window's own tooltip and empty tooltips keep Qt's default handling. Returning
            // true stops Qt from also showing the plain tooltip.
            if (w != m_fenster && !w->toolTip().isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(ereignis)->globalPos(), hinweisHtml(w->toolTip()), w);
                return true;
            }
            break;
        // Only closing the window itself clears the status text; closing a child does nothing
        // here.
        case QEvent::Close:
            if (w == m_fenster)
                StatusTextSetzen(QStringLiteral(" "));
            break;
        default: break;
        }
        // Every other event reaches its control as usual.
        return false;
    }

private:
    QWidget *m_fenster;
};

} // namespace

// A dynamic property lets any widget carry a format, not only line edits.
void TextformatSetzen(QWidget *textbox, Textformat format) { textbox->setProperty(EigenschaftFormat, int(format)); }

Textformat TextformatVon(const QWidget *textbox)
{
    const QVariant v = textbox->property(EigenschaftFormat);
    // A box never given a format counts as plain text.
    return v.isValid() ? Textformat(v.toInt()) : Textformat::Text;
}

QString KnopfTooltip(Textformat format)
{
    // Plain text, and any int stored outside the enum's values, fall through to an empty tooltip.
    switch (format) {
    case Textformat::Waehrung: return QStringLiteral("Währung inkl. Taschenrechner");
    case Textformat::DatumKurz:
    case Textformat::DatumLang: return QStringLiteral("Kalender öffnen");
    case Textformat::Datei: return QStringLiteral("Datei auswählen");
    case Textformat::Ordner: return QStringLiteral("Ordner auswählen");
    case Textformat::Text: break;
    }
    return {};
}

QString FormularStil()
{
    return QStringLiteral(
        "QPushButton {"
        "  border: 1px solid rgb(0,0,0); border-radius: 3px; padding: 3px 12px; min-height: 16px;"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(252,252,251), stop:1 rgb(240,240,235));"
        "}"
        "QPushButton:hover {"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(255,255,255), stop:1 rgb(226,232,240));"
        "}"
        "QPushButton:pressed {"
        "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(240,240,235), stop:1 rgb(252,252,251));"
        "}"
        "QPushButton:focus { border-color: rgb(255,0,0); }"
        "QPushButton:disabled { color: rgb(150,150,150); border-color: rgb(175,175,175); }"
        "QLineEdit, QComboBox, QAbstractSpinBox, QPlainTextEdit, QTextEdit {"
        "  border: 1px solid rgb(0,0,0); border-radius: 2px; padding: 2px 3px;"
        "}"
        "QLineEdit:focus, QComboBox:focus, QAbstractSpinBox:focus, QPlainTextEdit:focus, QTextEdit:focus {"
        "  border-color: rgb(255,0,0);"
        "}"
        "QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled { border-color: rgb(175,175,175); }");
}

void FormularZentrieren(QWidget *fenster, QWidget *hauptbereich)
{
    // The MDI frame is moved when there is one, because moving the inner window would only shift
    // it inside its frame.
    QWidget *rahmen = fenster;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(fenster->parentWidget()))
        rahmen = sub;
    // A window that was never shown or resized first takes its size hint, so the centring measures
    // a real size.
    if (!rahmen->isVisible() && !rahmen->testAttribute(Qt::WA_Resized))
        rahmen->adjustSize();

    // For a top-level window the frame geometry includes the title bar; a frame inside the area
    // uses its plain size.
    const QSize groesse = rahmen->isWindow() ? rahmen->frameGeometry().size() : rahmen->size();
    // 200 twips become 13 pixels of offset up and to the left.
    const int versatz = TwipsZuPixel(200);

    QRect bereich;
    QWidget *innen = hauptbereich;
    // For an MDI area the viewport is where its frames are placed, so its size is what counts.
    if (auto *mdi = qobject_cast<QMdiArea *>(hauptbereich))
        innen = mdi->viewport();
    // The inner area is measured from 0,0. Without one, the primary screen's available geometry is
    // used in global coordinates; with neither, the rectangle stays empty.
    if (innen)
        bereich = QRect(QPoint(0, 0), innen->size());
    else if (QScreen *s = QGuiApplication::primaryScreen())
        bereich = s->availableGeometry();

    // Example: area 800 wide, window 400 wide gives 400 - 200 - 13 = 187. A window wider than the
    // area would give a negative left, which is clamped to the area's left edge.
    const int links = qMax(bereich.left(), bereich.left() + bereich.width() / 2 - groesse.width() / 2 - versatz);
    const int oben = qMax(bereich.top(), bereich.top() + bereich.height() / 2 - groesse.height() / 2 - versatz);

    // A top-level window moves in global coordinates, hence mapToGlobal; a frame inside the area
    // moves in the area's own coordinates.
    if (innen && rahmen->isWindow())
        rahmen->move(innen->mapToGlobal(QPoint(links, oben)));
    else
        rahmen->move(links, oben);
}

QLabel *Beschriftung(const QString &text, QWidget *feld, QWidget *eltern)
{
    auto *lbl = new QLabel(text, eltern);
    // The label's name comes from the field's name, so the field must be named before its caption
    // is made.
    lbl->setObjectName(QStringLiteral("lbl") + feld->objectName());
    lbl->setBuddy(feld);
    lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lbl;
}

void SteuerelementZeigen(QWidget *steuerelement)
{
    // Walks up to the window. A tab page's parent is the tab widget's internal stack, so the tab
    // widget is looked for one level further up, and indexOf confirms w is one of its pages.
    for (QWidget *w = steuerelement; w && !w->isWindow(); w = w->parentWidget()) {
        auto *strip = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (strip && strip->indexOf(w) >= 0)
            strip->setCurrentWidget(w);
    }
}

void FormularEinrichten(QWidget *fenster, QWidget *hauptbereich)
{
    FormularZentrieren(fenster, hauptbereich);
    // Centring runs on every call; everything below only on the first.
    if (fenster->property(EigenschaftEingerichtet).toBool())
        return;
    fenster->setProperty(EigenschaftEingerichtet, true);

    // Appended after the window's own style sheet, so that sheet is kept.
    fenster->setStyleSheet(fenster->styleSheet() + FormularStil());

    auto *filter = new FormularFilter(fenster);
    // The window itself is filtered for its Close event.
    fenster->installEventFilter(filter);
    // Only the children existing now receive the filter.
    const auto kinder = fenster->findChildren<QWidget *>();
    for (QWidget *w : kinder) {
        // Buttons are filtered for their tooltips; istEingabe keeps focus handling off them.
        if (istEingabe(w) || qobject_cast<QAbstractButton *>(w))
            w->installEventFilter(filter);
        if (auto *le = qobject_cast<QLineEdit *>(w)) {
            // Actions marked rbKnopf are the box's built-in buttons. All of them get the tooltip
            // of the box's format, which is empty for plain text.
            const QString tip = KnopfTooltip(TextformatVon(le));
            const auto aktionen = le->actions();
            for (QAction *a : aktionen)
                if (a->property("rbKnopf").toBool())
                    a->setToolTip(tip);
        }
    }
}
