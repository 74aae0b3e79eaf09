#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

// The splash window shown while the main window loads: borderless, centred on
// the screen, with the logo, a status label and a progress bar from 0 to
// 6000. Its timer adds 100 to the counter on each tick and sets the label by
// the counter; at 6000, after 60 ticks, the window closes itself. It does no
// work of its own.
class frmSplash : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Ende = 6000;
    static constexpr int Schritt = 100;

    // `taktMs`: the timer interval; the program's is 1 millisecond.
    explicit frmSplash(int taktMs = Takt(), QWidget *parent = nullptr);

    // Shows the window modally and returns when it has closed itself.
    static void Zeigen(QWidget *parent = nullptr);

    // The interval new splash windows use; tests shorten it to 0.
    static int Takt();
    static void TaktSetzen(int taktMs);

    // The label's text for a counter value; empty where the label keeps its
    // text (1501 to 2999).
    static QString TextFuer(int zaehler);

    int zaehler() const { return m_zaehler; }
    // One tick of the timer.
    void Ticken();

protected:
    void showEvent(QShowEvent *ereignis) override;
    void paintEvent(QPaintEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    int m_zaehler = 0;
    QLabel *m_status;
    QProgressBar *m_balken;
    QTimer *m_timer;
};
