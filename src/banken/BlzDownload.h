#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;
class QTimer;

// The setting that holds the address of the bank-code file.
inline const QString BlzDownloadSchluessel = QStringLiteral("BLZDownloadAdresse");

// The configured address (setting BLZDownloadAdresse); empty when none is set.
QUrl BlzDownloadAdresse();

// Whether the program may fetch the bank-code file from `adresse`: only over
// HTTPS, since the file feeds the BICs of the direct-debit files; plain HTTP
// only from this computer (localhost). Otherwise `grund` says why not.
bool BlzAdresseErlaubt(const QUrl &adresse, QString *grund);

// The largest file the download accepts, the same as the import's
// BlzHoechstgroesse: the Bundesbank's file has about 4 MB.
inline constexpr qint64 BlzDownloadHoechstgroesse = 32 * 1024 * 1024;

// The longest a whole transfer may take.
inline constexpr std::chrono::milliseconds BlzDownloadFrist = std::chrono::minutes(10);

// Fetches the bank-code file by HTTP GET and stores it under `ziel`. The
// bytes go to a temporary file beside the target, which replaces the target
// only when the transfer completed without error; a failed or broken
// transfer leaves any earlier file untouched and no temporary file behind.
// A transfer is ended as failed when it receives nothing for 30 seconds,
// when it is not complete within its deadline (a server that trickles bytes
// forever), or as soon as the announced length or the bytes received exceed
// the largest size (a server filling the disk).
class BlzDownload : public QObject
{
    Q_OBJECT

public:
    explicit BlzDownload(QObject *eltern = nullptr);
    ~BlzDownload() override;

    // Limits of the next transfer; tests make them small.
    void setHoechstgroesse(qint64 bytes) { m_hoechstgroesse = bytes; }
    void setFrist(std::chrono::milliseconds frist) { m_frist = frist; }

    // Starts the transfer; the answer comes through fertig(). False (and no
    // signal) when the address is not allowed or the target cannot be written;
    // `grund` then says why.
    bool starten(const QUrl &adresse, const QString &ziel, QString *grund);
    bool laeuft() const { return m_antwort != nullptr; }

signals:
    // ok: the file is stored. Otherwise `grund` says in German what failed.
    void fertig(bool ok, const QString &grund);

private:
    void laengePruefen();
    void datenLesen();
    void abbrechen(const QString &grund);
    void beendet();

    QNetworkAccessManager *m_netz;
    QTimer *m_fristUhr;
    QPointer<QNetworkReply> m_antwort;
    std::unique_ptr<QSaveFile> m_datei;
    qint64 m_hoechstgroesse = BlzDownloadHoechstgroesse;
    std::chrono::milliseconds m_frist = BlzDownloadFrist;
    qint64 m_empfangen = 0;
    // Why this program ended the transfer itself; empty while it runs.
    QString m_abbruchgrund;
};
