#pragma once

// A throwaway local PostgreSQL server of a benchmark (scripts/pg-server.sh
// under the build folder), stopped at the end, also when a step fails or the
// run is interrupted. The target defines RB_SKRIPT_ORDNER.
#include "Einstellungen.h"
#include "PgVerbindung.h"
#include "ServerBau.h"
#include "Serverdaten.h"
#include "Verknuepfung.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Notstopp {

// Stops the server when the benchmark is interrupted or crashes, and
// removes its folder: only fork, exec and wait, which a signal handler may
// call.
inline char skript[4096];
inline char serverOrdner[4096];
inline char weg[4096];

inline void laufenUndWarten(char *const argv[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv);
        _exit(127);
    }
    if (pid > 0)
        waitpid(pid, nullptr, 0);
}

inline void ausloesen(int signal)
{
    if (skript[0]) {
        char stop[] = "stop";
        char *const stoppen[] = {skript, stop, serverOrdner, nullptr};
        laufenUndWarten(stoppen);
        char rm[] = "/bin/rm", rf[] = "-rf";
        char *const entfernen[] = {rm, rf, weg, nullptr};
        laufenUndWarten(entfernen);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace Notstopp

class Wegwerfserver
{
public:
    // `ordner` lies in a temporary folder of its own, which an interrupted
    // run removes as well.
    explicit Wegwerfserver(const QString &ordner) : m_ordner(ordner) {}
    ~Wegwerfserver() { stoppen(); }
    Wegwerfserver(const Wegwerfserver &) = delete;
    Wegwerfserver &operator=(const Wegwerfserver &) = delete;

    // Starts the server; its role's connection text (with password).
    Serverdaten starten()
    {
        const QByteArray skript = skriptPfad().toLocal8Bit(), ordner = m_ordner.toLocal8Bit(),
                         weg = QFileInfo(m_ordner).absolutePath().toLocal8Bit();
        if (size_t(skript.size()) >= sizeof Notstopp::skript
            || size_t(ordner.size()) >= sizeof Notstopp::serverOrdner)
            throw std::runtime_error("Pfad des Servers zu lang");
        std::copy_n(skript.constData(), skript.size() + 1, Notstopp::skript);
        std::copy_n(ordner.constData(), ordner.size() + 1, Notstopp::serverOrdner);
        std::copy_n(weg.constData(), weg.size() + 1, Notstopp::weg);
        for (int s : {SIGINT, SIGTERM, SIGHUP, SIGSEGV, SIGABRT})
            std::signal(s, Notstopp::ausloesen);
        m_gestartet = true;   // a half-started server is stopped too
        const QString aus = skriptLaufen(QStringLiteral("start"));
        QFile f(m_ordner + QStringLiteral("/verbindung"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("Der Server hat keinen Verbindungstext hinterlassen: " + aus.toStdString());
        return Serverdaten::ausText(QString::fromUtf8(f.readAll()).trimmed());
    }

    // Starts the server, builds the program's data set on it (the demo data
    // of the builder) and links the program folder's database file `datei`
    // to it, as a workstation is linked. Answers the connection text.
    Serverdaten datenbestandVerknuepfen(const QString &datei)
    {
        const Serverdaten basis = starten();
        Verknuepfung::KennwortquelleSetzen([kennwort = basis.kennwort](const Serverdaten &) { return kennwort; });
        ServerBauAuftrag bau;
        bau.verbindung = basis.alsText() + QStringLiteral(" password=") + basis.kennwort;
        bau.datei.sqlOrdner = QStringLiteral(RB_SQL_ORDNER);
        bau.datei.datenOrdner = QStringLiteral(RB_DATEN_ORDNER);
        bau.datei.datenbankKennwort = Einstellungen::DatenbankKennwort();
        bau.datei.adminKennwort = QStringLiteral("bench");
        if (const QString fehler = ServerBauen(bau); !fehler.isEmpty())
            throw std::runtime_error(fehler.toStdString());
        PgVerbindungenSchliessen();
        Verknuepfung::Speichern(datei, basis);
        return basis;
    }

    void stoppen()
    {
        if (!m_gestartet)
            return;
        m_gestartet = false;
        Verknuepfung::Vergessen();
        PgVerbindungenSchliessen();
        try {
            skriptLaufen(QStringLiteral("stop"));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        Notstopp::skript[0] = '\0';
    }

private:
    static QString skriptPfad() { return QStringLiteral(RB_SKRIPT_ORDNER "/pg-server.sh"); }

    QString skriptLaufen(const QString &aktion)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(skriptPfad(), {aktion, m_ordner});
        if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error(QStringLiteral("pg-server.sh %1 misslungen: %2%3")
                                         .arg(aktion, QString::fromLocal8Bit(p.readAll()), p.errorString())
                                         .toStdString());
        return QString::fromLocal8Bit(p.readAll());
    }

    QString m_ordner;
    bool m_gestartet = false;
};
