#pragma once

#include <QDeadlineTimer>
#include <QMainWindow>

#include <functional>
#include <optional>

class ACPRibbon;
class QLabel;
class QMdiArea;
class frmBackground;

// The main window: the frame of the whole program. The command ribbon runs
// across the top, the status bar ("Status:" and the status text) across the
// bottom, and the inner area (a QMdiArea, the central widget) holds the
// background window and every other window. Every ribbon click goes through
// the command dispatch (Befehle).
//
// Loading (the constructor): the splash window, position and size from the
// settings, the status bar shown or hidden by the setting "Statusbar", the
// ribbon (MenueNeuAufbauen) and the theme from the setting "Ribbon".
//
// Closing: while ModStart::BeendenBestaetigt is no the window stays and the
// exit dialog opens instead; once it is yes the window writes its position,
// size and theme to the settings, records the current user's log-out and
// closes.
class frmMDI : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    // The main window of the run, or nullptr while there is none.
    static frmMDI *Hauptfenster();

    // Builds the ribbon's tabs, groups and buttons afresh (RibbonBelegung).
    void MenueNeuAufbauen();
    // Applies a theme name or number: "Blau"/"1", "Silber"/"2",
    // "Schwarz"/"3" and "Grün" select a theme, anything else keeps the
    // current one. Then the ribbon is laid out anew and the inner area and
    // the background window take the ribbon's background colour.
    void ThemaSetzen(const QString &text);
    // The theme a text selects, or nothing.
    static std::optional<int> ThemaNachText(const QString &text);

    // Shows the background window in the inner area (start-up).
    void HintergrundZeigen();

    // The frame actions.
    void DruckerEinrichten();
    void TaschenrechnerStarten();
    void HilfeAnzeigen();
    // Opens the about window.
    void InfoZeigen();

    // Carries out a ribbon command (the ribbon's ButtonClick).
    void BefehlAusfuehren(const QString &id);

    // The second panel of the status bar; the message service's status text
    // goes here.
    void StatusTextSetzen(const QString &text);
    QString statusText() const;
    QLabel *statusFeld() const { return m_statusText; }

    // What happens instead of closing while the end is not confirmed: the
    // exit dialog. Without one, a Yes/No question stands in.
    void beendenDialogSetzen(std::function<void(frmMDI &)> zeigen);
    // Records the log-out time of a user when the window closes for good.
    void abmeldungSetzen(std::function<void(const QString &anwender)> schreiben);

    // Where a window of inner geometry `innen` with a window-system frame of
    // `rahmen` fits into the free screen area `frei`: no larger than the
    // area leaves room for, and moved back onto it, frame included.
    static QRect Einpassen(const QRect &innen, const QMargins &rahmen, const QRect &frei);

    ACPRibbon *ribbon() const { return m_ribbon; }
    QMdiArea *innenbereich() const { return m_innen; }
    frmBackground *hintergrund() const { return m_hintergrund; }

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;
    bool event(QEvent *ereignis) override;

private:
    void lageLesen();
    void lageSchreiben();
    void innenbereichAngepasst();
    void anBildschirmAnpassen();

    ACPRibbon *m_ribbon;
    QMdiArea *m_innen;
    frmBackground *m_hintergrund;
    QLabel *m_statusTitel;
    QLabel *m_statusText;
    std::function<void(frmMDI &)> m_beendenDialog;
    std::function<void(const QString &)> m_abmeldung;
    bool m_angepasst = false;
    // Until then each move or resize fits the window onto the screen again:
    // the window manager adds its frame some time after showing.
    QDeadlineTimer m_anpassenBis;
};
