// 100,000 payment rows (tblDaten) inserted in one transaction, once through
// the data layer (one prepared Abfrage, named parameters, Qt values) and once
// through the plain SQLCipher C API (prepare, bind by position, step), each
// on a fresh encrypted file with the same settings. The rounds alternate
// between the two so that both see the same machine state.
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

double mitDatenlayer(const QString &datei, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    Datenbank db(datei, QString::fromLatin1(Kennwort), Datenbank::Modus::Anlegen);
    db.ausfuehren(schema());
    return Messung::millisekunden([&] {
        Transaktion t(db);
        Abfrage a(db, einfuegenSql(Platzhalter::Benannt));
        for (int i = 0; i < zeilen; ++i) {
            binden(a, vorrat[size_t(i % Vorrat)], lauf, i);
            a.ausfuehren();
        }
        t.commit();
    });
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

double mitCApi(const QString &datei, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    sqlite3 *db = nullptr;
    pruefe(db, sqlite3_open_v2(datei.toUtf8().constData(), &db,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr));
    pruefe(db, sqlite3_key(db, Kennwort, int(std::strlen(Kennwort))));
    pruefe(db, sqlite3_exec(db, "PRAGMA cipher_page_size = 4096; PRAGMA foreign_keys = ON;", nullptr, nullptr, nullptr));
    // The schema names the program's German collation; the rows written
    // here never compare texts with it.
    Textvergleich::registrieren(db);
    pruefe(db, sqlite3_exec(db, schema().toUtf8().constData(), nullptr, nullptr, nullptr));

    const double ms = Messung::millisekunden([&] {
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
    sqlite3_close_v2(db);
    return ms;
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
    std::vector<double> datenlayer, capi;
    try {
        for (int r = 0; r < runden; ++r) {
            const QString a = ordner.filePath(QStringLiteral("layer%1.mdb").arg(r));
            const QString b = ordner.filePath(QStringLiteral("capi%1.mdb").arg(r));
            // Alternate which side goes first.
            if (r % 2 == 0) {
                datenlayer.push_back(mitDatenlayer(a, vorrat, zeilen, r + 1));
                capi.push_back(mitCApi(b, vorrat, zeilen, r + 1));
            } else {
                capi.push_back(mitCApi(b, vorrat, zeilen, r + 1));
                datenlayer.push_back(mitDatenlayer(a, vorrat, zeilen, r + 1));
            }
            const QString ia = inhalt(a), ib = inhalt(b);
            if (ia != ib || !ia.startsWith(QString::number(zeilen) + u'/')) {
                std::fprintf(stderr, "Die Zeilen beider Seiten unterscheiden sich: %s / %s\n", qPrintable(ia),
                             qPrintable(ib));
                return 1;
            }
            QFile::remove(a);
            QFile::remove(b);
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Fehler: %s\n", e.what());
        return 1;
    }

    const double l = Messung::median(datenlayer), c = Messung::median(capi);
    std::printf("tblDaten: %d Zeilen in einer Transaktion, Median aus %d Runden\n", zeilen, runden);
    std::printf("  Datenlayer: %8.1f ms  (%.2f µs/Zeile)\n", l, l * 1000 / zeilen);
    std::printf("  C-API:      %8.1f ms  (%.2f µs/Zeile)\n", c, c * 1000 / zeilen);
    std::printf("ratio layer/raw: %.2f   (Ziel <= 1.30)\n", l / c);
    return 0;
}
