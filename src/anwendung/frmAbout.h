#pragma once

#include <QLabel>
#include <QWidget>

class QMdiArea;

// The program's version, shown in the about window.
inline const QString Programmversion = QStringLiteral("1.0");

// A web link: a click opens the address in the desktop's browser; the
// underline shows while the pointer is over it.
class Verweis : public QLabel
{
    Q_OBJECT

public:
    Verweis(const QString &text, const QString &adresse, QWidget *parent = nullptr);
    QString adresse() const { return m_adresse; }

signals:
    void geoeffnet(bool erfolg);

protected:
    void enterEvent(QEnterEvent *ereignis) override;
    void leaveEvent(QEvent *ereignis) override;
    void mouseReleaseEvent(QMouseEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void unterstreichen(bool an);
    void oeffnen();

    QString m_adresse;
};

// The about window, a child window of the main window captioned with the
// program's title: the logo, the maker's contact block with its web link,
// and the sources of the data the program ships. While it is open the status
// bar reads "Information über das Programm".
class frmAbout : public QWidget
{
    Q_OBJECT

public:
    // The maker's web address the link opens.
    static inline const QString WebAdresse = QStringLiteral("https://www.talvex.example/rollbook");

    // Opens the window in `innenbereich`, or brings the open one forward.
    static frmAbout *Zeigen(QMdiArea &innenbereich);

protected:
    void showEvent(QShowEvent *ereignis) override;
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmAbout(QWidget *parent = nullptr);
};
