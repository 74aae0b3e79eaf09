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
#include "Transaktion.h"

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

const char *const Kennwort = "bench-kennwort";
constexpr int Vorrat = 1000;   // distinct rows, cycled through

// The columns a collection run writes, in the order of the statement.
const char *const Spalten[] = {
    "DTAIndex", "Art", "MitgliederID", "Empfaenger", "Konto", "BLZ", "Bank", "IBAN", "BIC", "Betrag",
    "Verw1", "Verw2", "SepaZweck", "NaechsteFaelligkeit", "ADatum", "Aktiv", "Anwender", "TransaktionsID",
};
constexpr int AnzahlSpalten = int(std::size(Spalten));

// One payment row in the types each side works with: Qt values for the data
// layer, ready UTF-8 bytes for the C API.
struct Zahlung
{
    qint64 mitglied;
    QString art, empfaenger, konto, blz, bank, iban, bic, verw1, verw2, zweck, adatum, anwender, transaktion;
    Betrag betrag;
    QDate faelligkeit;
    bool aktiv;

    std::string u8art, u8empfaenger, u8konto, u8blz, u8bank, u8iban, u8bic, u8verw1, u8verw2, u8zweck,
        u8faelligkeit, u8adatum, u8anwender, u8transaktion;
};

std::string utf8(const QString &s) { return s.toStdString(); }

std::vector<Zahlung> vorratAnlegen()
{
    const QStringList namen{"Müller, Jürgen", "Öztürk, Ayşe", "Weiß, Hans-Peter", "Schäfer, Anna", "Krüger, Lutz"};
    std::vector<Zahlung> v;
    v.reserve(Vorrat);
    for (int i = 0; i < Vorrat; ++i) {
        Zahlung z;
        z.mitglied = 10000 + i;
        z.art = QStringLiteral("L");
        z.empfaenger = namen[i % namen.size()];
        z.konto = QString::number(1234567890LL + i * 7919LL);
        z.blz = QString::number(37040044 + i % 50);
        z.bank = QStringLiteral("Commerzbank Köln Filiale %1").arg(i % 50);
        z.iban = QStringLiteral("DE%1370400440%2").arg(10 + i % 89).arg(532013000 + i, 10, 10, QLatin1Char('0'));
        z.bic = QStringLiteral("COBADEFFXXX");
        z.verw1 = QStringLiteral("Beitrag %1/2014").arg(1 + i % 12);
        z.verw2 = QStringLiteral("Mitglied %1").arg(z.mitglied);
        z.zweck = QStringLiteral("Mitgliedsbeitrag Monat %1 Mitglied %2").arg(1 + i % 12).arg(z.mitglied);
        z.adatum = QStringLiteral("15.%1.2014").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        z.anwender = QStringLiteral("Administrator");
        z.transaktion = QStringLiteral("%1").arg(1 + i % 9999, 4, 10, QLatin1Char('0'));
        z.betrag = Betrag::ausRoh(125000 + (i % 40) * 25000);
        z.faelligkeit = QDate(2014, 1 + i % 12, 1);
        z.aktiv = true;

        z.u8art = utf8(z.art);
        z.u8empfaenger = utf8(z.empfaenger);
        z.u8konto = utf8(z.konto);
        z.u8blz = utf8(z.blz);
        z.u8bank = utf8(z.bank);
        z.u8iban = utf8(z.iban);
        z.u8bic = utf8(z.bic);
        z.u8verw1 = utf8(z.verw1);
        z.u8verw2 = utf8(z.verw2);
        z.u8zweck = utf8(z.zweck);
        z.u8faelligkeit = utf8(datumAlsText(z.faelligkeit));
        z.u8adatum = utf8(z.adatum);
        z.u8anwender = utf8(z.anwender);
        z.u8transaktion = utf8(z.transaktion);
        v.push_back(std::move(z));
    }
    return v;
}

QString schema()
{
    QFile f(QStringLiteral(RB_SQL_ORDNER "/schema/04_zahlungen.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("sql/schema/04_zahlungen.sql fehlt");
    return QString::fromUtf8(f.readAll());
}

QString einfuegenSql(bool benannt)
{
    QStringList spalten, werte;
    for (int i = 0; i < AnzahlSpalten; ++i) {
        spalten << QString::fromLatin1(Spalten[i]);
        werte << (benannt ? QStringLiteral(":prm") + QString::fromLatin1(Spalten[i]) : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO tblDaten (%1) VALUES (%2)").arg(spalten.join(u", "), werte.join(u", "));
}

double mitDatenlayer(const QString &datei, const std::vector<Zahlung> &vorrat, int zeilen, qint64 lauf)
{
    Datenbank db(datei, QString::fromLatin1(Kennwort), Datenbank::Modus::Anlegen);
    db.ausfuehren(schema());
    return Messung::millisekunden([&] {
        Transaktion t(db);
        Abfrage a(db, einfuegenSql(true));
        for (int i = 0; i < zeilen; ++i) {
            const Zahlung &z = vorrat[size_t(i % Vorrat)];
            a.binde(QStringLiteral(":prmDTAIndex"), lauf)
                .binde(QStringLiteral(":prmArt"), z.art)
                .binde(QStringLiteral(":prmMitgliederID"), z.mitglied + i)
                .binde(QStringLiteral(":prmEmpfaenger"), z.empfaenger)
                .binde(QStringLiteral(":prmKonto"), z.konto)
                .binde(QStringLiteral(":prmBLZ"), z.blz)
                .binde(QStringLiteral(":prmBank"), z.bank)
                .binde(QStringLiteral(":prmIBAN"), z.iban)
                .binde(QStringLiteral(":prmBIC"), z.bic)
                .binde(QStringLiteral(":prmBetrag"), QVariant::fromValue(z.betrag))
                .binde(QStringLiteral(":prmVerw1"), z.verw1)
                .binde(QStringLiteral(":prmVerw2"), z.verw2)
                .binde(QStringLiteral(":prmSepaZweck"), z.zweck)
                .binde(QStringLiteral(":prmNaechsteFaelligkeit"), z.faelligkeit)
                .binde(QStringLiteral(":prmADatum"), z.adatum)
                .binde(QStringLiteral(":prmAktiv"), z.aktiv)
                .binde(QStringLiteral(":prmAnwender"), z.anwender)
                .binde(QStringLiteral(":prmTransaktionsID"), z.transaktion);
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
    pruefe(db, sqlite3_exec(db, schema().toUtf8().constData(), nullptr, nullptr, nullptr));

    const double ms = Messung::millisekunden([&] {
        pruefe(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
        sqlite3_stmt *s = nullptr;
        const QByteArray sql = einfuegenSql(false).toUtf8();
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

// Row count and a digest of the written rows, so both sides can be compared.
QString inhalt(const QString &datei)
{
    Datenbank db(datei, QString::fromLatin1(Kennwort));
    Abfrage a(db, QStringLiteral("SELECT count(*) AS n, sum(Betrag) AS s, sum(MitgliederID) AS m,"
                                 " sum(length(Empfaenger) + length(SepaZweck) + length(NaechsteFaelligkeit)) AS t"
                                 " FROM tblDaten"));
    a.naechste();
    return QStringList{a.text(QStringLiteral("n")), a.text(QStringLiteral("s")), a.text(QStringLiteral("m")),
                       a.text(QStringLiteral("t"))}.join(u'/');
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
