/*
 * A line edit for dates that has a calendar action at its end. alsDatum parses day.month with an
 * optional two- or four-digit year, and datum and istDatum build on it. Key releases auto-insert
 * the dots and a year, clear the field on Escape, and drop a last character that breaks the date.
 * The calendar popup writes the date picked back through datumSetzen.
 */
#include "DatumBox.h"

#include "Formular.h"
#include "Meldungen.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// The icon is painted in code: a framed white sheet with a coloured top strip and a grid of small
// dots.
QIcon kalenderSymbol()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 4; ++spalte)
            p.drawRect(3 + spalte * 3, 7 + zeile * 2, 1, 1);
    return QIcon(bild);
}

// Releasing only a modifier or an unknown key must not trigger the date handling below.
bool istModifikator(int taste)
{
    switch (taste) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown: return true;
    default: return false;
    }
}

} // namespace

DatumBox::DatumBox(QWidget *eltern) : QLineEdit(eltern)
{
    TextformatSetzen(this, Textformat::DatumKurz);
    m_kalender = addAction(kalenderSymbol(), QLineEdit::TrailingPosition);
    // The "rbKnopf" property marks the action; the code shown here does not read it.
    m_kalender->setProperty("rbKnopf", true);
    m_kalender->setToolTip(KnopfTooltip(Textformat::DatumKurz));
    connect(m_kalender, &QAction::triggered, this, &DatumBox::kalenderOeffnen);
}

// Examples: "3.4" gives 3 April of the current year, "3.4.05" gives 2005, "3.4.45" gives 1945, and
// "31.2.2024" gives an invalid date because QDate rejects it.
QDate DatumBox::alsDatum(const QString &text)
{
    static const QRegularExpression muster(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})(?:\.(\d{2}|\d{4})?)?$)"));
    const auto treffer = muster.match(text.trimmed());
    if (!treffer.hasMatch())
        return {};
    int jahr = QDate::currentDate().year();
    const QString jahrText = treffer.captured(3);
    if (jahrText.size() == 4)
        jahr = jahrText.toInt();
    else if (jahrText.size() == 2)
        jahr = jahrText.toInt() + (jahrText.toInt() < 30 ? 2000 : 1900);   // 2000-2029, else 1930-1999
    return QDate(jahr, treffer.captured(2).toInt(), treffer.captured(1).toInt());
}

bool DatumBox::istDatum(const QString &text) { return alsDatum(text).isValid(); }

QDate DatumBox::datum() const { return alsDatum(text()); }

void DatumBox::datumSetzen(const QDate &datum)
{
    setText(datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString());
}

// The base handler runs first, so the checks below see the text after the key took effect.
void DatumBox::keyReleaseEvent(QKeyEvent *ereignis)
{
    QLineEdit::keyReleaseEvent(ereignis);
    const int taste = ereignis->key();
    if (istModifikator(taste) || isReadOnly())
        return;

    const bool ziffer = taste >= Qt::Key_0 && taste <= Qt::Key_9;
    if (taste == Qt::Key_Backspace)
        return;
    // Example: after "12" a dot is added, giving "12.". After "12.05" comes the current year, or
    // "19" for a birth date, with the cursor at most at position 10.
    if (ziffer || taste == Qt::Key_Left) {
        if (text().size() == 2) {
            setText(text() + QLatin1Char('.'));
            setCursorPosition(3);
        } else if (text().size() == 5) {
            const QString jahr = m_geburtsdatum ? QStringLiteral("19") : QString::number(QDate::currentDate().year());
            setText(text() + QLatin1Char('.') + jahr);
            setCursorPosition(qMin(10, int(text().size())));
        }
        return;
    }
    if (taste == Qt::Key_Escape) {
        clear();
        return;
    }
    // For any other key, the text must still parse as a date. Otherwise the last character is
    // removed and a tone sounds; for example, a letter typed after "12.05.2024" is dropped.
    if (!text().isEmpty() && !istDatum(text())) {
        setText(text().left(text().size() - 1));
        setCursorPosition(int(text().size()));
        Dialoge().signalton();
    }
}

void DatumBox::kalenderOeffnen()
{
    // A Qt::Popup frame closes when clicked outside and is deleted on close, so each opening
    // builds a new one.
    auto *fenster = new QFrame(this, Qt::Popup);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setObjectName(QStringLiteral("Kalender"));
    fenster->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(fenster);
    layout->setContentsMargins(1, 1, 1, 1);
    auto *kalender = new QCalendarWidget(fenster);
    kalender->setGridVisible(true);
    kalender->setLocale(QLocale(QLocale::German, QLocale::Germany));
    kalender->setFirstDayOfWeek(Qt::Monday);
    // The calendar starts on the field's date, or on today when the field holds none.
    kalender->setSelectedDate(datum().isValid() ? datum() : QDate::currentDate());
    layout->addWidget(kalender);
    connect(kalender, &QCalendarWidget::activated, this, [this, fenster](QDate tag) {
        datumSetzen(tag);
        fenster->close();
        setFocus(Qt::PopupFocusReason);
    });
    // Forwarding clicked to activated lets a single click pick a day, not only a double click or
    // Enter.
    connect(kalender, &QCalendarWidget::clicked, kalender, &QCalendarWidget::activated);
    fenster->adjustSize();
    // The popup opens directly below the box's left edge, in screen coordinates.
    fenster->move(mapToGlobal(QPoint(0, height())));
    fenster->show();
    kalender->setFocus(Qt::PopupFocusReason);
}
