#pragma once

#include <QPixmap>
#include <QWidget>

// The background window of the main window's inner area: borderless,
// disabled, without caption, in the colour of the ribbon's theme, with the
// logo near its top right corner. It lies under every child window; the main
// window sizes it (frmMDI). It never takes the pointer or the focus.
class frmBackground : public QWidget
{
    Q_OBJECT

public:
    explicit frmBackground(QWidget *parent = nullptr);

    void farbeSetzen(const QColor &farbe);
    QColor farbe() const { return m_farbe; }
    // Where the logo is drawn: its left edge lies 500 twips plus its own width
    // inside the right edge of the window.
    QRect logoBereich() const;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    void moveEvent(QMoveEvent *ereignis) override;

private:
    QColor m_farbe;
    QPixmap m_logo;
};
