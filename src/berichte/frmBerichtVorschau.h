#pragma once

#include "Seitenplan.h"

#include <QDialog>

#include <memory>

class Berichtsmaler;
class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;

// The preview of a report: one page at a time, painted only when shown,
// with page navigation, zoom, printing and saving as PDF. Opens without
// blocking and deletes itself when closed. Its objectName is the report's
// name.
//
// Controls (objectName): cmdErsteSeite, cmdVorherigeSeite, txtSeite,
// cmdNaechsteSeite, cmdLetzteSeite, cboZoom, cmdDrucken, cmdPdf; lblSeiten
// shows "/ m".
class frmBerichtVorschau : public QDialog
{
    Q_OBJECT
public:
    explicit frmBerichtVorschau(std::shared_ptr<const Seitenplan> plan, QWidget *eltern = nullptr);
    ~frmBerichtVorschau() override;

    int seite() const { return m_seite; }
    void seiteZeigen(int nr);
    // Zoom in percent of the sheet's size at 96 dpi.
    double zoom() const { return m_zoom; }

    // Saves the report as PDF under a name asked for; the error's message
    // when it fails.
    void alsPdfSpeichern();
    // Prints on the program's printer, with the print dialog.
    void drucken();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Page width and whole page follow the size of the visible area.
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    class Blatt;
    void zoomAnwenden();

    std::shared_ptr<const Seitenplan> m_plan;
    std::unique_ptr<Berichtsmaler> m_maler;
    int m_seite = 0;
    double m_zoom = 100;
    Blatt *m_blatt = nullptr;
    QScrollArea *m_flaeche = nullptr;
    QSpinBox *m_seitenfeld = nullptr;
    QLabel *m_seiten = nullptr;
    QComboBox *m_zoomwahl = nullptr;
    QToolButton *m_erste = nullptr, *m_vorige = nullptr, *m_naechste = nullptr, *m_letzte = nullptr;
};
