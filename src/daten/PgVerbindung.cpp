#include "PgVerbindung.h"

#include "PgFehler.h"

#include <QCryptographicHash>
#include <QMutex>

#include <libpq-fe.h>
#include <map>
#include <poll.h>

namespace {

// Waits as long as the file engine waits for a lock held by another workstation.
constexpr auto SperrWartezeit = "-c lock_timeout=10000";

} // namespace

PgVerbindung::PgVerbindung(const Serverdaten &d) : m_kennung(PgPoolSchluessel(d))
{
    const QByteArray host = d.host.toUtf8(), port = QByteArray::number(d.port), db = d.datenbank.toUtf8(),
                     user = d.benutzer.toUtf8(), pw = d.kennwort.toUtf8(),
                     tls = (d.tls.isEmpty() ? QStringLiteral("prefer") : d.tls).toUtf8();
    // A network that goes away without a word (a cable pulled, a VPN
    // dropped) must end a waiting statement with an error after a while,
    // not leave the window hanging: keepalives and a send timeout.
    const char *schluessel[] = {"host", "port", "dbname", "user", "password", "sslmode", "connect_timeout",
                                "application_name", "client_encoding", "options", "keepalives",
                                "keepalives_idle", "keepalives_interval", "keepalives_count",
                                "tcp_user_timeout", nullptr};
    const char *werte[] = {host.constData(), port.constData(), db.constData(), user.constData(),
                           pw.isEmpty() ? nullptr : pw.constData(), tls.constData(), "5", "Rollbook",
                           "UTF8", SperrWartezeit, "1", "20", "5", "3", "20000", nullptr};
    m_conn = PQconnectdbParams(schluessel, werte, 0);
    if (!m_conn)
        throw DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Kein Speicher für die Serververbindung."));
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const DbFehler f = PgVerbindungsFehler(m_conn, d);
        PQfinish(m_conn);
        m_conn = nullptr;
        throw f;
    }
    // The server's notices ("already exists, skipping") are no errors and
    // belong in no terminal.
    PQsetNoticeProcessor(m_conn, [](void *, const char *) {}, nullptr);
}

PgVerbindung::~PgVerbindung()
{
    if (m_conn)
        PQfinish(m_conn);
}

int PgVerbindung::ausfuehren(const QString &sql)
{
    PgErgebnis r(PQexec(m_conn, sql.toUtf8().constData()));
    if (!PgErfolgreich(r.r))
        throw PgErgebnisFehler(m_conn, r.r, sql);
    return QByteArray(PQcmdTuples(r.r)).toInt();
}

bool PgVerbindung::inTransaktion() const
{
    return PQtransactionStatus(m_conn) != PQTRANS_IDLE;
}

QString PgVerbindung::tabellenName(unsigned int oid)
{
    if (oid == InvalidOid)
        return {};
    const auto it = m_tabellen.constFind(oid);
    if (it != m_tabellen.cend())
        return *it;
    const QByteArray nr = QByteArray::number(oid);
    const char *werte[] = {nr.constData()};
    PgErgebnis r(PQexecParams(m_conn, "SELECT relname FROM pg_class WHERE oid = $1", 1, nullptr, werte, nullptr,
                            nullptr, 0));
    QString name;
    if (PgErfolgreich(r.r) && PQntuples(r.r) == 1)
        name = QString::fromUtf8(PQgetvalue(r.r, 0, 0));
    m_tabellen.insert(oid, name);
    return name;
}

bool PgVerbindung::intakt() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK;
}

bool PgVerbindung::bereit()
{
    // An idle connection has nothing to read. A kept connection whose
    // server session ended meanwhile (server restarted, session ended by the
    // administrator) has the server's farewell or the closed socket waiting:
    // it is not handed out again.
    if (!intakt() || inTransaktion())
        return false;
    pollfd f{PQsocket(m_conn), POLLIN, 0};
    return ::poll(&f, 1, 0) == 0;
}

QByteArray PgVerbindung::vorbereiten(const QString &sql, int parameter, const QString &original, bool &eigen)
{
    constexpr int HoechstensBehalten = 256;
    const auto it = m_vorbereitet.constFind(sql);
    if (it != m_vorbereitet.cend()) {
        eigen = false;
        return *it;
    }
    const QByteArray name = "rb" + QByteArray::number(++m_zaehler);
    PgErgebnis r(PQprepare(m_conn, name.constData(), sql.toUtf8().constData(), parameter, nullptr));
    if (!PgErfolgreich(r.r))
        throw PgErgebnisFehler(m_conn, r.r, original);
    eigen = m_vorbereitet.size() >= HoechstensBehalten;
    if (!eigen)
        m_vorbereitet.insert(sql, name);
    return name;
}

// ------------------------------------------------------------------------ pool

namespace {

constexpr int BehalteneVerbindungen = 4;

QMutex g_poolSperre;
std::map<QString, std::vector<std::unique_ptr<PgVerbindung>>> g_pool;

} // namespace

QString PgPoolSchluessel(const Serverdaten &d)
{
    return d.alsText() + QLatin1Char('\n')
           + QString::fromLatin1(QCryptographicHash::hash(d.kennwort.toUtf8(), QCryptographicHash::Sha256).toHex());
}

std::unique_ptr<PgVerbindung> PgVerbindungHolen(const Serverdaten &daten)
{
    const QString schluessel = PgPoolSchluessel(daten);
    {
        QMutexLocker l(&g_poolSperre);
        auto &frei = g_pool[schluessel];
        while (!frei.empty()) {
            auto v = std::move(frei.back());
            frei.pop_back();
            if (v->bereit())
                return v;
        }
    }
    return std::make_unique<PgVerbindung>(daten);
}

void PgVerbindungZurueckgeben(std::unique_ptr<PgVerbindung> v)
{
    if (!v || !v->intakt() || v->inTransaktion())
        return;
    QMutexLocker l(&g_poolSperre);
    auto &frei = g_pool[v->kennung()];
    if (int(frei.size()) < BehalteneVerbindungen)
        frei.push_back(std::move(v));
}

void PgVerbindungenSchliessen()
{
    QMutexLocker l(&g_poolSperre);
    g_pool.clear();
}
