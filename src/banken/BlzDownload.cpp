/*
 * Downloads the bank-code file over HTTP into a QSaveFile. It first checks the configured address:
 * https is accepted, and plain http only for this computer. starten opens the target and sends the
 * GET, then arms the deadline timer. laengePruefen, datenLesen and the timer can end the transfer
 * early through abbrechen, which records a reason and aborts the reply. beendet runs once per
 * transfer. It decides between commit and discard and reports the outcome through fertig. It
 * clears m_antwort so that a new transfer can start.
 */
#include "BlzDownload.h"

#include "Einstellungen.h"

#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace {

// Used as the transfer timeout of each request: after 30 s with no bytes, the reply ends with an
// error, and uebertragungsfehler turns that error into text.
constexpr int StillstandMs = 30000;

// Traditional format counts in steps of 1024, so 32 * 1024 * 1024 bytes reads "32,0 MB".
QString groesseText(qint64 bytes)
{
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString dauerText(std::chrono::milliseconds dauer)
{
    const qint64 ms = dauer.count();
    // Whole minutes are written as minutes: 600000 ms gives "10 Minuten". A value such as 90000 ms
    // falls through to "90 Sekunden".
    if (ms >= 60000 && ms % 60000 == 0)
        return ms == 60000 ? QStringLiteral("1 Minute") : QStringLiteral("%1 Minuten").arg(ms / 60000);
    // Seconds are rounded up, and the result is at least 1: 1500 ms gives "2 Sekunden", and 0 ms
    // gives "1 Sekunde".
    const qint64 sekunden = qMax<qint64>(1, (ms + 999) / 1000);
    return sekunden == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(sekunden);
}

bool istDieserRechner(const QUrl &adresse)
{
    const QString host = adresse.host();
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress ip(host);
    return !ip.isNull() && ip.isLoopback();
}

QString uebertragungsfehler(const QNetworkReply &antwort)
{
    const int status = antwort.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString host = antwort.url().host();
    switch (antwort.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server %1 hat die Verbindung abgelehnt.").arg(host);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server %1 wurde nicht gefunden. Bitte prüfen Sie die Internetverbindung "
                              "und die eingestellte Adresse.")
            .arg(host);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Der Server %1 antwortet nicht.").arg(host);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("Die sichere Verbindung zum Server %1 konnte nicht hergestellt werden "
                              "(Zertifikat ungültig?).")
            .arg(host);
    case QNetworkReply::ContentNotFoundError:
        // This case covers an HTTP 404 answer; the status number is put into the message.
        return QStringLiteral("Die Datei wurde auf dem Server nicht gefunden (HTTP %1).").arg(status);
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server %1 hat die Verbindung vorzeitig beendet.").arg(host);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Der Server wollte auf eine unverschlüsselte Adresse umleiten.");
    default:
        break;
    }
    // Errors not listed above still get the HTTP status when the server sent one of 400 or more,
    // for example "Status 500". Otherwise Qt's own error text is used.
    if (status >= 400)
        return QStringLiteral("Der Server hat die Anfrage mit dem Status %1 abgelehnt.").arg(status);
    return QStringLiteral("Fehler bei der Übertragung: %1").arg(antwort.errorString());
}

} // namespace

QUrl BlzDownloadAdresse()
{
    const QString text = Einstellungen::Lesen(BlzDownloadSchluessel).toString().trimmed();
    // StrictMode makes a malformed setting an invalid QUrl, which BlzAdresseErlaubt then names. A
    // blank setting gives an empty QUrl and the "keine Adresse" message.
    return text.isEmpty() ? QUrl() : QUrl(text, QUrl::StrictMode);
}

bool BlzAdresseErlaubt(const QUrl &adresse, QString *grund)
{
    QString warum;
    if (adresse.isEmpty())
        warum = QStringLiteral("Es ist keine Adresse für den Download eingerichtet (Einstellung %1).")
                    .arg(BlzDownloadSchluessel);
    else if (!adresse.isValid() || adresse.host().isEmpty())
        warum = QStringLiteral("Die eingestellte Adresse „%1“ ist ungültig.").arg(adresse.toString());
    else if (adresse.scheme() == QLatin1String("https"))
        return true;
    else if (adresse.scheme() == QLatin1String("http") && istDieserRechner(adresse))
        return true;
    else
        warum = QStringLiteral("Die Bankleitzahlen werden nur über eine verschlüsselte Verbindung (https) "
                               "geladen; die eingestellte Adresse „%1“ ist keine.")
                    .arg(adresse.toString());
    // `grund` may be null, and it is written only when the address is refused.
    if (grund)
        *grund = warum;
    return false;
}

BlzDownload::BlzDownload(QObject *eltern)
    : QObject(eltern), m_netz(new QNetworkAccessManager(this)), m_fristUhr(new QTimer(this))
{
    m_fristUhr->setSingleShot(true);
    // m_antwort is checked because the reply may already be gone when a pending timeout arrives.
    // The message uses the current m_frist, for example "10 Minuten" with the default.
    connect(m_fristUhr, &QTimer::timeout, this, [this] {
        if (m_antwort)
            abbrechen(QStringLiteral("Der Server %1 hat die Datei nicht innerhalb von %2 geliefert; "
                                     "die Übertragung wurde abgebrochen.")
                          .arg(m_antwort->url().host(), dauerText(m_frist)));
    });
}

BlzDownload::~BlzDownload()
{
    if (m_antwort) {
        // Disconnecting first keeps the finished signal of the abort from reaching beendet while
        // this object is being torn down. The QSaveFile, never committed, is dropped with m_datei.
        m_antwort->disconnect(this);
        m_antwort->abort();
    }
}

bool BlzDownload::starten(const QUrl &adresse, const QString &ziel, QString *grund)
{
    // A running transfer refuses a second start without setting `grund`.
    if (laeuft())
        return false;
    if (!BlzAdresseErlaubt(adresse, grund))
        return false;
    // These values are reset for each transfer, so a reason or byte count left from the previous
    // one cannot end the new transfer.
    m_abbruchgrund.clear();
    m_empfangen = 0;
    m_datei = std::make_unique<QSaveFile>(ziel);
    if (!m_datei->open(QIODevice::WriteOnly)) {
        if (grund)
            *grund = QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2").arg(ziel, m_datei->errorString());
        m_datei.reset();
        return false;
    }
    QNetworkRequest anfrage(adresse);
    anfrage.setTransferTimeout(StillstandMs);
    // This policy follows redirects only when they are no less safe, so https to http is refused
    // with InsecureRedirectError.
    anfrage.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_antwort = m_netz->get(anfrage);
    connect(m_antwort, &QNetworkReply::metaDataChanged, this, &BlzDownload::laengePruefen);
    connect(m_antwort, &QNetworkReply::readyRead, this, &BlzDownload::datenLesen);
    connect(m_antwort, &QNetworkReply::finished, this, &BlzDownload::beendet);
    // The timer bounds the whole transfer, while the transfer timeout above bounds only stretches
    // of silence.
    m_fristUhr->start(m_frist);
    return true;
}

void BlzDownload::laengePruefen()
{
    // Without a Content-Length header, `bekannt` stays false, and only the byte count in
    // datenLesen enforces the limit.
    if (!m_antwort || !m_abbruchgrund.isEmpty())
        return;
    bool bekannt = false;
    const qint64 laenge = m_antwort->header(QNetworkRequest::ContentLengthHeader).toLongLong(&bekannt);
    if (bekannt && laenge > m_hoechstgroesse)
        abbrechen(QStringLiteral("Der Server kündigt eine Datei von %1 an; eine Bankleitzahlendatei hat "
                                 "höchstens %2. Die Übertragung wurde abgebrochen.")
                      .arg(groesseText(laenge), groesseText(m_hoechstgroesse)));
}

void BlzDownload::datenLesen()
{
    if (!m_antwort || !m_datei || !m_abbruchgrund.isEmpty())
        return;
    // The bytes of an error page are read too, but never reach the target.
    const QByteArray stueck = m_antwort->readAll();
    // The bytes are counted before they are written, so the chunk that crosses the limit never
    // reaches the file. With the 32 MB default, 31 MB already received plus a 2 MB chunk aborts,
    // and those 2 MB are not written.
    m_empfangen += stueck.size();
    if (m_empfangen > m_hoechstgroesse) {
        abbrechen(QStringLiteral("Der Server liefert mehr als %1; eine Bankleitzahlendatei ist nicht so groß. "
                                 "Die Übertragung wurde abgebrochen.")
                      .arg(groesseText(m_hoechstgroesse)));
        return;
    }
    // A short write also ends the transfer. The partial temporary file is then discarded in
    // beendet.
    if (m_datei->write(stueck) != stueck.size())
        abbrechen(QStringLiteral("Die Datei konnte nicht gespeichert werden: %1").arg(m_datei->errorString()));
}

// Ends the transfer for `grund`; beendet() reports it.
void BlzDownload::abbrechen(const QString &grund)
{
    // Only the first reason counts: if a size check and the deadline both fire, the later call
    // neither replaces the message nor aborts a second time.
    if (!m_antwort || !m_abbruchgrund.isEmpty())
        return;
    m_abbruchgrund = grund;
    m_antwort->abort();
}

void BlzDownload::beendet()
{
    // The reply is kept in a local variable because m_antwort is cleared before the signal, and
    // the reply is deleted only later.
    QNetworkReply *antwort = m_antwort;
    if (!antwort)
        return;
    // Reads any bytes still buffered before the file is judged. After an abort, the set reason
    // makes this call return at once.
    datenLesen();
    m_fristUhr->stop();
    QString grund;
    // A reason of this program's own comes before the reply's error. An abort would otherwise show
    // as OperationCanceledError, which reads "antwortet nicht".
    bool ok = m_abbruchgrund.isEmpty() && antwort->error() == QNetworkReply::NoError;
    if (!m_abbruchgrund.isEmpty())
        grund = m_abbruchgrund;
    else if (!ok)
        grund = uebertragungsfehler(*antwort);
    // A transfer without error but with zero bytes is still treated as a failure, so an empty file
    // never replaces an earlier one.
    if (ok && m_datei->size() == 0) {
        ok = false;
        grund = QStringLiteral("Der Server hat eine leere Datei geliefert.");
    }
    if (ok && !m_datei->commit()) {
        ok = false;
        grund = QStringLiteral("Die Datei konnte nicht gespeichert werden: %1").arg(m_datei->errorString());
    }
    // Every failure path discards the temporary file, which leaves any earlier target as it was.
    if (!ok)
        m_datei->cancelWriting();
    m_datei.reset();
    // m_antwort is cleared before the signal, so laeuft() is false in slots connected to fertig,
    // and such a slot may call starten again. deleteLater is used because this runs inside the
    // reply's own finished signal.
    m_antwort = nullptr;
    antwort->deleteLater();
    emit fertig(ok, grund);
}
