#pragma once

#include <QMainWindow>

class QMdiArea;

// Interim main window until the real frame with ribbon, splash window and
// saved position is built: a caption, the inner area for child windows and a
// status bar. Closing it follows the program's rule: it closes for good only
// once the end is confirmed (ModStart::BeendenBestaetigt); until the exit
// dialog exists, a plain Yes/No question stands in for it.
class VorlaeufigesHauptfenster : public QMainWindow
{
    Q_OBJECT

public:
    explicit VorlaeufigesHauptfenster(QWidget *parent = nullptr);

    QMdiArea *innenbereich() const { return m_innen; }
    // Stand-in for the background window: the inner area's plain background.
    void hintergrundZeigen();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QMdiArea *m_innen;
};
