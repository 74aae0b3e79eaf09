// The data layer against a PostgreSQL server, on a throwaway local server of
// its own (scripts/pg-server.sh under the build folder, stopped at the end,
// also when a step fails or the run is interrupted):
//
// 1. 100,000 payment rows (tblDaten) inserted in one transaction, once
//    through the data layer (one prepared Abfrage, named parameters, Qt
//    values) and once through plain libpq (PQprepare once, PQexecPrepared
//    per row with text parameters), each on a fresh copy of the built data
//    set. The rounds alternate which side goes first.
// 2. Four workstations (this binary started again as workers) drawing 1,000
//    numbers each from the range "DTA" at the same time, through a program
//    folder linked to the server: numbers handed out twice or lost, and
//    draws per second.
//
//   bench_server [zeilen] [runden] [ziehungen je Arbeiter]
//   bench_server --ziehen <schluessel> <anzahl>     (worker, started by the above)
#include "Abfrage.h"
#include "Datenbank.h"
#include "Demodatenbank.h"
#include "Einstellungen.h"
#include "Messung.h"
#include "Nummernkreis.h"
#include "PgVerbindung.h"
#include "ServerBau.h"
#include "Transaktion.h"
#include "Verknuepfung.h"
#include "Wegwerfserver.h"
#include "Zahlungsvorrat.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace Zahlungsvorrat;

namespace {

const char *const ArbeiterModus = "--ziehen";
// Workers find the server's password here, as the program finds it in the
// system keychain.
const char *const KennwortVariable = "ROLLBOOK_BENCH_SERVERKENNWORT";
const QString Vorlage = QStringLiteral("rb_vorlage");

void kennwortquelleAusUmgebung()
{
    Verknuepfung::KennwortquelleSetzen(
        [](const Serverdaten &) { return qEnvironmentVariable(KennwortVariable); });
}

QString mitKennwort(const Serverdaten &d)
{
    return d.alsText() + QStringLiteral(" password=") + d.kennwort;
}

Serverdaten aufDatenbank(Serverdaten d, const QString &datenbank)
{
    d.datenbank = datenbank;
    return d;
}

// Runs a statement on the role's own database (creating and dropping
// databases). A copy of the template is refused while another session is
// still leaving it, so a refused statement is tried again for a while.
void verwalten(const Serverdaten &basis, const QString &sql)
{
    for (int versuch = 0;; ++versuch) {
        try {
            Datenbank admin(basis);
            admin.ausfuehren(sql);
            return;
        } catch (const DbFehler &e) {
            if (versuch == 40)
                throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, e.text()).toStdString());
            QThread::msleep(250);
        }
    }
}

void kopieAnlegen(const Serverdaten &basis, const QString &name)
{
    verwalten(basis, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, Vorlage));
}

void entfernen(const Serverdaten &basis, const QString &name)
{
    PgVerbindungenSchliessen();
    verwalten(basis, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

// ---------------------------------------------------------------- 1. inserts

// Wall time and this process's processor time of one side, in ms: the
// server's work is the same on both sides, what differs is the client's.
struct Zeit
{
    double ms = 0, cpuMs = 0;
};

double prozessorMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

template <typename F>
Zeit messen(F &&lauf)
{
    Zeit z;
    const double cpu = prozessorMs();
    z.ms = Messung::millisekunden(lauf);
    z.cpuMs = prozessorMs() - cpu;
    return z;
}

Zeit mitDatenlayer(const Serverdaten &d, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    Datenbank db(d);
    return messen([&] {
        Transaktion t(db);
        Abfrage a(db, einfuegenSql(Platzhalter::Benannt));
        for (int i = 0; i < zeilen; ++i) {
            binden(a, vorrat[size_t(i % Vorrat)], lauf, i);
            a.ausfuehren();
        }
        t.commit();
    });
}

struct Ergebnis
{
    PGresult *r;
    explicit Ergebnis(PGresult *r) : r(r) {}
    ~Ergebnis() { PQclear(r); }
};

void pruefe(PGconn *c, PGresult *r, ExecStatusType erwartet)
{
    Ergebnis e(r);
    if (PQresultStatus(r) != erwartet)
        throw std::runtime_error(PQerrorMessage(c));
}

Zeit mitLibpq(const Serverdaten &d, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> verbindung(PQconnectdb(mitKennwort(d).toUtf8().constData()),
                                                           PQfinish);
    PGconn *c = verbindung.get();
    if (PQstatus(c) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(c));
    const QByteArray sql = einfuegenSql(Platzhalter::Nummer).toUtf8();
    const std::string laufText = std::to_string(lauf);

    return messen([&] {
        pruefe(c, PQexec(c, "BEGIN"), PGRES_COMMAND_OK);
        pruefe(c, PQprepare(c, "einfuegen", sql.constData(), AnzahlSpalten, nullptr), PGRES_COMMAND_OK);
        const char *werte[AnzahlSpalten];
        char mitglied[24];
        for (int i = 0; i < zeilen; ++i) {
            const Zahlung &z = vorrat[size_t(i % Vorrat)];
            *std::to_chars(mitglied, mitglied + sizeof mitglied - 1, z.mitglied + i).ptr = '\0';
            werte[0] = laufText.c_str();
            werte[1] = z.u8art.c_str();
            werte[2] = mitglied;
            werte[3] = z.u8empfaenger.c_str();
            werte[4] = z.u8konto.c_str();
            werte[5] = z.u8blz.c_str();
            werte[6] = z.u8bank.c_str();
            werte[7] = z.u8iban.c_str();
            werte[8] = z.u8bic.c_str();
            werte[9] = z.u8betrag.c_str();
            werte[10] = z.u8verw1.c_str();
            werte[11] = z.u8verw2.c_str();
            werte[12] = z.u8zweck.c_str();
            werte[13] = z.u8faelligkeit.c_str();
            werte[14] = z.u8adatum.c_str();
            werte[15] = z.u8aktiv.c_str();
            werte[16] = z.u8anwender.c_str();
            werte[17] = z.u8transaktion.c_str();
            pruefe(c, PQexecPrepared(c, "einfuegen", AnzahlSpalten, werte, nullptr, nullptr, 0), PGRES_COMMAND_OK);
        }
        pruefe(c, PQexec(c, "COMMIT"), PGRES_COMMAND_OK);
    });
}

QString inhalt(const Serverdaten &d)
{
    Datenbank db(d);
    return Zahlungsvorrat::inhalt(db);
}

struct Einfuegen
{
    double layer, raw, verhaeltnis;
};

Einfuegen einfuegenMessen(const Serverdaten &basis, int zeilen, int runden)
{
    const std::vector<Zahlung> vorrat = vorratAnlegen();
    std::vector<double> layer, raw, verhaeltnis;
    for (int r = 0; r < runden; ++r) {
        const QString a = QStringLiteral("rb_layer_%1").arg(r), b = QStringLiteral("rb_raw_%1").arg(r);
        kopieAnlegen(basis, a);
        kopieAnlegen(basis, b);
        const Serverdaten da = aufDatenbank(basis, a), db = aufDatenbank(basis, b);
        Zeit l, c;
        // Alternate which side goes first.
        if (r % 2 == 0) {
            l = mitDatenlayer(da, vorrat, zeilen, r + 1);
            c = mitLibpq(db, vorrat, zeilen, r + 1);
        } else {
            c = mitLibpq(db, vorrat, zeilen, r + 1);
            l = mitDatenlayer(da, vorrat, zeilen, r + 1);
        }
        const QString ia = inhalt(da), ib = inhalt(db);
        if (ia != ib || !ia.startsWith(QString::number(zeilen) + u'/'))
            throw std::runtime_error(
                QStringLiteral("Die Zeilen beider Seiten unterscheiden sich: %1 / %2").arg(ia, ib).toStdString());
        std::fprintf(stderr, "  Runde %d: Datenlayer %.1f ms (Prozessor %.1f ms), libpq %.1f ms (Prozessor %.1f ms); %s\n",
                     r + 1, l.ms, l.cpuMs, c.ms, c.cpuMs, qPrintable(ia));
        layer.push_back(l.ms);
        raw.push_back(c.ms);
        verhaeltnis.push_back(l.ms / c.ms);
        entfernen(basis, a);
        entfernen(basis, b);
    }
    return {Messung::median(layer), Messung::median(raw), Messung::median(verhaeltnis)};
}

// ----------------------------------------------------------- 2. number draws

// Worker mode: makes its connection ready, says "bereit", waits for one line
// on stdin, then draws `anzahl` numbers and prints each on a line, then
// "ende". Exit code 0 only when every draw succeeded.
int arbeiter(const QString &schluessel, int anzahl)
{
    kennwortquelleAusUmgebung();
    try {
        { Datenbank db = DatenbankOeffnen(); }   // link read, connection kept for reuse
        std::printf("bereit\n");
        std::fflush(stdout);
        std::string los;
        if (!std::getline(std::cin, los))
            return 3;
        std::vector<int> nummern;
        nummern.reserve(size_t(anzahl));
        for (int i = 0; i < anzahl; ++i)
            nummern.push_back(NummernKreisHolen(schluessel, 1));
        for (int n : nummern)
            std::printf("%d\n", n);
        std::printf("ende\n");
        std::fflush(stdout);
    } catch (const DbFehler &e) {
        std::fprintf(stderr, "DbFehler %d: %s\n", e.nummer(), e.what());
        return 2;
    }
    return 0;
}

qint64 kreisWert(const QString &schluessel)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = :prmSchluessel"));
    a.binde(QStringLiteral("prmSchluessel"), schluessel);
    if (!a.naechste())
        throw std::runtime_error("Nummernkreis fehlt");
    return a.zahl(QStringLiteral("Wert"));
}

struct Ziehung
{
    qint64 fehler;       // twice handed out, plus missing or extra against the range
    double jeSekunde;
};

Ziehung ziehenMessen(int arbeiterAnzahl, int jeArbeiter)
{
    const QString schluessel = QStringLiteral("DTA");
    const qint64 anfang = kreisWert(schluessel);

    struct Arbeiter
    {
        std::unique_ptr<QProcess> prozess;
        QByteArray ausgabe;
        bool bereit = false, fertig = false;
    };
    std::vector<Arbeiter> prozesse(static_cast<size_t>(arbeiterAnzahl));
    QEventLoop schleife;
    QElapsedTimer uhr;
    qint64 dauerNs = -1;
    bool los = false;
    const auto pruefen = [&] {
        if (!los && std::all_of(prozesse.begin(), prozesse.end(), [](const Arbeiter &a) { return a.bereit; })) {
            // Every worker is connected and waits: start them together.
            los = true;
            uhr.start();
            for (auto &a : prozesse) {
                a.prozess->write("los\n");
                a.prozess->waitForBytesWritten(1000);
            }
        }
        if (los && dauerNs < 0
            && std::all_of(prozesse.begin(), prozesse.end(), [](const Arbeiter &a) { return a.fertig; })) {
            dauerNs = uhr.nsecsElapsed();
            schleife.quit();
        }
    };
    QString fehlerText;
    for (auto &a : prozesse) {
        a.prozess = std::make_unique<QProcess>();
        QProcess *p = a.prozess.get();
        Arbeiter *ich = &a;
        QObject::connect(p, &QProcess::readyReadStandardOutput, p, [&, p, ich] {
            ich->ausgabe += p->readAllStandardOutput();
            ich->bereit = ich->bereit || ich->ausgabe.startsWith("bereit\n");
            ich->fertig = ich->fertig || ich->ausgabe.endsWith("ende\n");
            pruefen();
        });
        QObject::connect(p, &QProcess::finished, p, [&, p, ich](int code, QProcess::ExitStatus status) {
            ich->ausgabe += p->readAllStandardOutput();
            ich->fertig = ich->fertig || ich->ausgabe.endsWith("ende\n");
            if (code != 0 || status != QProcess::NormalExit) {
                fehlerText += QStringLiteral("Arbeiter endete mit %1: %2\n")
                                  .arg(code)
                                  .arg(QString::fromLocal8Bit(p->readAllStandardError()));
                schleife.quit();
                return;
            }
            pruefen();
        });
        p->setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        p->start(QCoreApplication::applicationFilePath(),
                 {QString::fromLatin1(ArbeiterModus), schluessel, QString::number(jeArbeiter)});
    }
    QTimer::singleShot(600000, &schleife, [&] {
        fehlerText += QStringLiteral("Zeitüberschreitung\n");
        schleife.quit();
    });
    schleife.exec();
    for (auto &a : prozesse) {
        if (!a.prozess->waitForFinished(30000))
            a.prozess->kill();
        a.prozess->waitForFinished(5000);
    }
    if (!fehlerText.isEmpty() || dauerNs < 0)
        throw std::runtime_error(("Die Nummernziehung ist gescheitert: " + fehlerText).toStdString());

    const qint64 ende = kreisWert(schluessel);
    qint64 gezogen = 0;
    QSet<qint64> verschieden;
    for (const auto &a : prozesse) {
        for (const QByteArray &zeile : a.ausgabe.split('\n')) {
            if (zeile.isEmpty() || zeile == "bereit" || zeile == "ende")
                continue;
            ++gezogen;
            verschieden.insert(zeile.toLongLong());
        }
    }
    const qint64 doppelt = gezogen - verschieden.size();
    qint64 fehlend = 0, zuviel = 0;
    for (qint64 n = anfang + 1; n <= ende; ++n)
        fehlend += verschieden.contains(n) ? 0 : 1;
    for (qint64 n : verschieden)
        zuviel += (n > anfang && n <= ende) ? 0 : 1;
    const qint64 erwartet = qint64(arbeiterAnzahl) * jeArbeiter;
    std::fprintf(stderr, "  %lld gezogen (%lld erwartet), Kreis %lld -> %lld, %lld doppelt, %lld fehlend, %lld zu viel, %.1f ms\n",
                 gezogen, erwartet, anfang, ende, doppelt, fehlend, zuviel, double(dauerNs) / 1e6);
    return {doppelt + fehlend + zuviel + std::abs(erwartet - gezogen), double(gezogen) / (double(dauerNs) / 1e9)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], ArbeiterModus) == 0)
        return argc > 3 ? arbeiter(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3])) : 2;

    const int zeilen = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runden = argc > 2 ? std::atoi(argv[2]) : 3;
    const int jeArbeiter = argc > 3 ? std::atoi(argv[3]) : 1000;
    constexpr int Arbeiter = 4;
    constexpr int ZiehRunden = 3;

    // Under the build folder; the server may run as another user (when
    // started by root), so it must be able to enter the folder.
    QTemporaryDir ordner(QCoreApplication::applicationDirPath() + QStringLiteral("/pg-XXXXXX"));
    if (!ordner.isValid()) {
        std::fprintf(stderr, "Kein temporärer Ordner\n");
        return 1;
    }
    QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    Wegwerfserver server(ordner.filePath(QStringLiteral("server")));
    try {
        std::fprintf(stderr, "Server wird gestartet und der Datenbestand aufgebaut …\n");
        const Serverdaten basis = server.starten();
        qputenv(KennwortVariable, basis.kennwort.toUtf8());
        kennwortquelleAusUmgebung();

        // The data set as the builder makes it, once, as the template of
        // every database the rounds use.
        verwalten(basis, QStringLiteral("CREATE DATABASE %1").arg(Vorlage));
        ServerBauAuftrag bau;
        bau.verbindung = mitKennwort(aufDatenbank(basis, Vorlage));
        bau.datei.sqlOrdner = QStringLiteral(RB_SQL_ORDNER);
        bau.datei.datenOrdner = QStringLiteral(RB_DATEN_ORDNER);
        bau.datei.datenbankKennwort = Einstellungen::DatenbankKennwort();
        bau.datei.adminKennwort = QStringLiteral("bench");
        if (const QString fehler = ServerBauen(bau); !fehler.isEmpty())
            throw std::runtime_error(fehler.toStdString());
        PgVerbindungenSchliessen();

        std::fprintf(stderr, "tblDaten: %d Zeilen in einer Transaktion, %d Runden\n", zeilen, runden);
        const Einfuegen e = einfuegenMessen(basis, zeilen, runden);

        // A workstation's program folder linked to the server.
        QTemporaryDir programm(ordner.filePath(QStringLiteral("programm-XXXXXX")));
        if (!programm.isValid() || !QDir(programm.path()).mkpath(QStringLiteral("DB")) || !demodatenbankBauen(programm))
            throw std::runtime_error("Programmordner nicht angelegt");
        const QString datei = programm.filePath(QStringLiteral("DB/Daten.mdb"));
        std::fprintf(stderr, "Nummernkreis DTA: %d Arbeiter je %d Ziehungen, %d Läufe\n", Arbeiter, jeArbeiter,
                     ZiehRunden);
        std::vector<double> jeSekunde;
        qint64 fehler = 0;
        for (int r = 0; r < ZiehRunden; ++r) {
            const QString name = QStringLiteral("rb_nummern_%1").arg(r);
            kopieAnlegen(basis, name);
            Verknuepfung::Speichern(datei, aufDatenbank(basis, name));
            const Ziehung z = ziehenMessen(Arbeiter, jeArbeiter);
            fehler = std::max(fehler, z.fehler);
            jeSekunde.push_back(z.jeSekunde);
            Verknuepfung::Aufheben(datei);
            entfernen(basis, name);
        }

        std::printf("pg layer: %.1f ms\n", e.layer);
        std::printf("pg raw: %.1f ms\n", e.raw);
        std::printf("pg ratio layer/raw: %.2f\n", e.verhaeltnis);
        // The worst run's count of wrong numbers; the median rate.
        std::printf("pg number draws: %lld duplicates, %.0f draws/s\n", fehler, Messung::median(jeSekunde));
        std::fflush(stdout);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Fehler: %s\n", e.what());
        return 1;
    }
    return 0;
}
