#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWidget>

// Small helpers of the window tests.

// The colour the control is drawn with, a quarter of its width from the right
// edge and half its height down: clear of text at the left, of the border and
// of a drop-down arrow.
inline QColor gezeichneteFarbe(QWidget *w)
{
    const QImage bild = w->grab().toImage();
    return QColor(bild.pixel(bild.width() * 3 / 4 - 8, bild.height() / 2));
}

// Shows the window and makes it the active one, so focus changes arrive.
inline bool aktivieren(QWidget *fenster)
{
    fenster->show();
    QApplication::setActiveWindow(fenster);
    fenster->activateWindow();
    return QTest::qWaitForWindowActive(fenster);
}

// Closes the window, if one is open, and waits until it is gone: a closed
// window deletes itself only once the event loop runs.
inline bool fensterSchliessen(QWidget *fenster)
{
    const QPointer<QWidget> offen = fenster;
    if (offen)
        offen->close();
    return QTest::qWaitFor([&] { return offen.isNull(); });
}
