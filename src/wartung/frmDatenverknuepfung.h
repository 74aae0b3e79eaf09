#pragma once

#include "Serverdaten.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QMdiArea;
class QPushButton;

// "Datenverknüpfung [Client]": links this workstation's database file to the
// shared data set on a PostgreSQL server, or back to the file itself.
//
// Controls: txtDaten(0) the local database folder and txtDaten(1) where the
// server data set is (the stored link), both read-only; the server's
// txtHost, txtPort, txtDatenbank, txtBenutzer, txtKennwort (masked) and
// cmbTLS (encryption); cmdTesten "Verbindung testen" (looks, stores
// nothing), cmdOK "OK" (links) and cmdAufheben "Verknüpfung aufheben"
// (administrators only). While nobody is logged in (the start-up could not
// reach the data set) the frame fraAdministrator asks for an administrator
// of the local file: txtAdminName, txtAdminKennwort.
class frmDatenverknuepfung : public QWidget
{
    Q_OBJECT

public:
    // Opens the window inside `hauptbereich` (a window of its own when null),
    // or brings the open one forward.
    static frmDatenverknuepfung *Aufruf(QMdiArea *hauptbereich);
    static frmDatenverknuepfung *offenesFenster();

    // The server as the boxes give it, password included.
    Serverdaten eingabe() const;

    // The entries of cmbTLS: libpq's sslmode and the German text shown.
    static QList<std::pair<QString, QString>> TlsStufen();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    explicit frmDatenverknuepfung(QWidget *eltern = nullptr);
    void laden(QWidget *hauptbereich);
    void verknuepfungZeigen(const Serverdaten &server);
    void tlsWaehlen(const QString &stufe);
    bool eingabeVollstaendig();
    void testen();
    void verknuepfen();
    void aufheben();
    bool aufhebenErlaubt();

    QLineEdit *m_lokal;        // txtDaten(0)
    QLineEdit *m_server;       // txtDaten(1)
    QLineEdit *m_host;
    QLineEdit *m_port;
    QLineEdit *m_datenbank;
    QLineEdit *m_benutzer;
    QLineEdit *m_kennwort;
    QComboBox *m_tls;
    QPushButton *m_testen;
    QPushButton *m_ok;
    QPushButton *m_aufheben;
    QGroupBox *m_administrator;
    QLineEdit *m_adminName;
    QLineEdit *m_adminKennwort;
    bool m_geschlossen = false;
};
