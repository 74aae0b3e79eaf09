#pragma once

#include <QDate>
#include <QLineEdit>

class QAction;

// A text box for dates "dd.mm.yyyy" with a calendar button and a typing
// help. After each key is released:
//  - a digit (main keys or number pad) or the left-arrow key: with 2
//    characters in the box a "." is appended (cursor at 3); with 5 a "." and
//    the current year are appended (cursor at 10). A birth-date box appends
//    "19" instead of the year, so the user types the last two digits.
//  - Backspace: nothing.
//  - Escape: the box is emptied.
//  - any other key: when the text is not a date, its last character is
//    removed, the cursor goes to the end and the system beeps.
// Pressing and releasing Shift, Ctrl, Alt and the like alone counts as no key.
class DatumBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit DatumBox(QWidget *eltern = nullptr);

    void geburtsdatumSetzen(bool geburtsdatum) { m_geburtsdatum = geburtsdatum; }
    bool istGeburtsdatum() const { return m_geburtsdatum; }

    // The date in the box; invalid when the text is no date.
    QDate datum() const;
    // Shows the date as "dd.MM.yyyy"; an invalid date empties the box.
    void datumSetzen(const QDate &datum);

    // Whether the text is a date: "d.m.yyyy", "d.m.yy", "d.m." or "d.m"
    // (then of the current year), with the day existing in that month.
    static bool istDatum(const QString &text);
    static QDate alsDatum(const QString &text);

    QAction *kalenderAktion() const { return m_kalender; }
    // Opens the calendar below the box; choosing a day puts it into the box.
    void kalenderOeffnen();

protected:
    void keyReleaseEvent(QKeyEvent *ereignis) override;

private:
    QAction *m_kalender;
    bool m_geburtsdatum = false;
};
