#pragma once

#include <QWidget>

class BlzDownload;
class QMdiArea;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// Updating the bank-code directory: "&Download" fetches the bank-code file
// from the configured address (setting BLZDownloadAdresse; when none is set,
// the user is asked for one, which is kept) into BLZ.csv in the program
// folder; "&Update einlesen" reads a chosen file into the directory with the
// progress bar pBar, which shows the number of banks held until then. While a
// download runs, a busy bar stands in the place of the progress bar. A
// successful import closes the window with its frame.
class frmUpdate : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward. There is at most one such window.
    static frmUpdate *Aufruf(QMdiArea *hauptbereich = nullptr);
    static frmUpdate *offenesFenster();

    // Whether a download is running (for tests and the close handling).
    bool laedt() const;

signals:
    // A download has ended, successfully or not, after its message.
    void downloadBeendet(bool ok);

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmUpdate(QWidget *eltern = nullptr);
    void herunterladen();
    void heruntergeladen(bool ok, const QString &grund);
    void einlesen();
    void wartenZeigen(bool warten);

    QPushButton *m_command1;
    QPushButton *m_cmdOK;
    QStackedWidget *m_anzeige;
    QProgressBar *m_pBar;
    QProgressBar *m_warten;
    BlzDownload *m_inet;
};
