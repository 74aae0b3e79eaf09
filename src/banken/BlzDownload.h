#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QSaveFile;

// The setting that holds the address of the bank-code file.
inline const QString BlzDownloadSchluessel = QStringLiteral("BLZDownloadAdresse");

// The configured address (setting BLZDownloadAdresse); empty when none is set.
QUrl BlzDownloadAdresse();

// Whether the program may fetch the bank-code file from `adresse`: only over
// HTTPS, since the file feeds the BICs of the direct-debit files; plain HTTP
// only from this computer (localhost). Otherwise `grund` says why not.
bool BlzAdresseErlaubt(const QUrl &adresse, QString *grund);

// Fetches the bank-code file by HTTP GET and stores it under `ziel`. The
// bytes go to a temporary file beside the target, which replaces the target
// only when the transfer completed without error; a failed or broken
// transfer leaves any earlier file untouched. A transfer that receives
// nothing for 30 seconds is ended as failed.
class BlzDownload : public QObject
{
    Q_OBJECT

public:
    explicit BlzDownload(QObject *eltern = nullptr);
    ~BlzDownload() override;

    // Starts the transfer; the answer comes through fertig(). False (and no
    // signal) when the address is not allowed or the target cannot be written;
    // `grund` then says why.
    bool starten(const QUrl &adresse, const QString &ziel, QString *grund);
    bool laeuft() const { return m_antwort != nullptr; }

signals:
    // ok: the file is stored. Otherwise `grund` says in German what failed.
    void fertig(bool ok, const QString &grund);

private:
    void datenLesen();
    void beendet();

    QNetworkAccessManager *m_netz;
    QPointer<QNetworkReply> m_antwort;
    std::unique_ptr<QSaveFile> m_datei;
    QString m_schreibfehler;
};
