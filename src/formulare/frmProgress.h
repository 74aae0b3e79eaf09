#pragma once

#include <QWidget>

class QLabel;
class QMdiArea;
class QProgressBar;

// The progress window of long runs, a child window of the main window
// captioned "Fortschritt", with the progress bar PBar and the label
// lblStatus ("Verarbeitung...." until the run says otherwise). It has no
// close box: the run that showed it closes it with Schliessen().
//
//   frmProgress *fortschritt = frmProgress::Zeigen(innenbereich);
//   fortschritt->PBar()->setMaximum(anzahl);
//   ... fortschritt->PBar()->setValue(i); fortschritt->lblStatus()->setText(...);
//   fortschritt->Schliessen();
class frmProgress : public QWidget
{
    Q_OBJECT

public:
    // Shows the window centred in `innenbereich` (or brings the open one
    // forward and resets it).
    static frmProgress *Zeigen(QMdiArea &innenbereich);

    QProgressBar *PBar() const { return m_balken; }
    QLabel *lblStatus() const { return m_status; }
    // Sets the caption.
    void Beschriften(const QString &titel);
    // Closes the window; the only way it closes.
    void Schliessen();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmProgress(QWidget *parent = nullptr);
    void zuruecksetzen();

    QProgressBar *m_balken;
    QLabel *m_status;
    bool m_schliessen = false;
};
