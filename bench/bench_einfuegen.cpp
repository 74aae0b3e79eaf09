// 100,000 payment rows (tblDaten) inserted in one transaction, once through
// the data layer (one prepared Abfrage, named parameters, Qt values) and once
// through the plain SQLCipher C API (prepare, bind by position, step), each
// on a fresh encrypted file with the same connection settings as the data
// layer's (checked after each round: page size, page cache, foreign keys),
// so that the ratio is the cost of the layer itself. A third side runs the
// C API with the engine's own page cache (2 MiB instead of the layer's
// 128 MiB), to show what the larger cache costs a transaction that only
// writes new rows (fresh memory for every page). The rounds rotate the
// order of the sides so that all see the same machine state.
//
//   bench_einfuegen [zeilen] [runden]
#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"
#include "Messung.h"
#include "Textvergleich.h"
#include "Transaktion.h"
#include "Zahlungsvorrat.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Zahlungsvorrat;

const char *const Kennwort = "bench-kennwort";

QString schema()
{
    QFile f(QStringLiteral(RB_SQL_ORDNER "/schema/04_zahlungen.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("sql/schema/04_zahlungen.sql fehlt");
    return QString::fromUtf8(f.readAll());
}

// The settings of a connection that matter for writing rows, as the engine reports them.
QString einstellungen(sqlite3 *db)
{
    QStringList werte;
    for (const char *pragma : {"cipher_page_size", "page_size", "cache_size", "foreign_keys", "journal_mode",
                               "synchronous"}) {
        const std::string sql = std::string("PRAGMA ") + pragma;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            werte << QStringLiteral("%1=%2").arg(QLatin1String(pragma),
                                                 QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))));
        sqlite3_finalize(s);
    }
    return werte.join(u' ');
}

struct Seite
{
    double ms = 0;
    QString einstellungen;
};

Seite mitDatenlayer(const QString &datei, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    Datenbank db(datei, QString::fromLatin1(Kennwort), Datenbank::Modus::Anlegen);
    db.ausfuehren(schema());
    Seite seite;
    seite.ms = Messung::millisekunden([&] {
        Transaktion t(db);
        Abfrage a(db, einfuegenSql(Platzhalter::Benannt));
        for (int i = 0; i < zeilen; ++i) {
            binden(a, vorrat[size_t(i % Vorrat)], lauf, i);
            a.ausfuehren();
        }
        t.commit();
    });
    seite.einstellungen = einstellungen(db.handle());
    return seite;
}

void pruefe(sqlite3 *db, int rc, int erwartet = SQLITE_OK)
{
    if (rc != erwartet)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void text(sqlite3_stmt *s, int i, const std::string &t)
{
    sqlite3_bind_text(s, i, t.data(), int(t.size()), SQLITE_STATIC);
}

// `seitenspeicher`: the data layer's page cache of 128 MiB, else the engine's own.
Seite mitCApi(const QString &datei, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf, bool seitenspeicher)
{
    sqlite3 *db = nullptr;
    // Without the engine's lock per call, as the data layer opens its files.
    pruefe(db, sqlite3_open_v2(datei.toUtf8().constData(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr));
    pruefe(db, sqlite3_key(db, Kennwort, int(std::strlen(Kennwort))));
    pruefe(db, sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr));
    if (seitenspeicher)
        pruefe(db, sqlite3_exec(db, "PRAGMA cache_size = -131072;", nullptr, nullptr, nullptr));
    // The schema names the program's German collation; the rows written
    // here never compare texts with it.
    Textvergleich::registrieren(db);
    pruefe(db, sqlite3_exec(db, schema().toUtf8().constData(), nullptr, nullptr, nullptr));

    Seite seite;
    seite.ms = Messung::millisekunden([&] {
        pruefe(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = einfuegenSql(Platzhalter::Frage).toUtf8();
        pruefe(db, sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr));
        for (int i = 0; i < zeilen; ++i) {
            const Zahlung &z = vorrat[size_t(i % Vorrat)];
            sqlite3_bind_int64(s, 1, lauf);
            text(s, 2, z.u8art);
            sqlite3_bind_int64(s, 3, z.mitglied + i);
            text(s, 4, z.u8empfaenger);
            text(s, 5, z.u8konto);
            text(s, 6, z.u8blz);
            text(s, 7, z.u8bank);
            text(s, 8, z.u8iban);
            text(s, 9, z.u8bic);
            sqlite3_bind_int64(s, 10, z.betrag.roh());
            text(s, 11, z.u8verw1);
            text(s, 12, z.u8verw2);
            text(s, 13, z.u8zweck);
            text(s, 14, z.u8faelligkeit);
            text(s, 15, z.u8adatum);
            sqlite3_bind_int(s, 16, z.aktiv ? 1 : 0);
            text(s, 17, z.u8anwender);
            text(s, 18, z.u8transaktion);
            pruefe(db, sqlite3_step(s), SQLITE_DONE);
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        pruefe(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    });
    seite.einstellungen = einstellungen(db);
    sqlite3_close_v2(db);
    return seite;
}

QString inhalt(const QString &datei)
{
    Datenbank db(datei, QString::fromLatin1(Kennwort));
    return Zahlungsvorrat::inhalt(db);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int zeilen = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runden = argc > 2 ? std::atoi(argv[2]) : 5;

    const std::vector<Zahlung> vorrat = vorratAnlegen();
    QTemporaryDir ordner;
    // The sides: data layer, C API with the layer's settings, C API with the engine's page cache.
    constexpr int Seiten = 3;
    std::vector<double> ms[Seiten];
    try {
        for (int r = 0; r < runden; ++r) {
            QString datei[Seiten];
            Seite ergebnis[Seiten];
            for (int k = 0; k < Seiten; ++k)
                datei[k] = ordner.filePath(QStringLiteral("seite%1-%2.mdb").arg(k).arg(r));
            // Each round starts with another side.
            for (int j = 0; j < Seiten; ++j) {
                const int k = (r + j) % Seiten;
                ergebnis[k] = k == 0 ? mitDatenlayer(datei[k], vorrat, zeilen, r + 1)
                                     : mitCApi(datei[k], vorrat, zeilen, r + 1, k == 1);
                ms[k].push_back(ergebnis[k].ms);
            }
            if (ergebnis[0].einstellungen != ergebnis[1].einstellungen) {
                std::fprintf(stderr, "Die Verbindungen sind verschieden eingestellt:\n  Datenlayer: %s\n  C-API:      %s\n",
                             qPrintable(ergebnis[0].einstellungen), qPrintable(ergebnis[1].einstellungen));
                return 1;
            }
            const QString erwartet = inhalt(datei[0]);
            for (int k = 0; k < Seiten; ++k) {
                const QString ik = inhalt(datei[k]);
                if (ik != erwartet || !ik.startsWith(QString::number(zeilen) + u'/')) {
                    std::fprintf(stderr, "Die Zeilen der Seiten unterscheiden sich: %s / %s\n", qPrintable(erwartet),
                                 qPrintable(ik));
                    return 1;
                }
                QFile::remove(datei[k]);
            }
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Fehler: %s\n", e.what());
        return 1;
    }

    const double l = Messung::median(ms[0]), c = Messung::median(ms[1]), m = Messung::median(ms[2]);
    std::printf("tblDaten: %d Zeilen in einer Transaktion, Median aus %d Runden\n", zeilen, runden);
    std::printf("  Datenlayer:                        %8.1f ms  (%.2f µs/Zeile)\n", l, l * 1000 / zeilen);
    std::printf("  C-API, gleich eingestellt:         %8.1f ms  (%.2f µs/Zeile)\n", c, c * 1000 / zeilen);
    std::printf("  C-API, Seitenspeicher des Motors:  %8.1f ms  (%.2f µs/Zeile)\n", m, m * 1000 / zeilen);
    std::printf("ratio layer/raw: %.2f   (Ziel <= 1.30)\n", l / c);
    std::printf("ratio raw page cache 128 MiB/2 MiB: %.2f\n", c / m);
    return 0;
}
