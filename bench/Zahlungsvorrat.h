#pragma once

// The payment rows (tblDaten) the insert benchmarks write: a set of distinct
// rows cycled through, the INSERT statement, and how the data layer binds
// one row. Shared by the file and the server benchmark so both write the
// same rows the same way.
#include "Abfrage.h"
#include "Betrag.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <iterator>

#include <string>
#include <vector>

namespace Zahlungsvorrat {

constexpr int Vorrat = 1000;   // distinct rows, cycled through

// The columns a collection run writes, in the order of the statement.
inline const char *const Spalten[] = {
    "DTAIndex", "Art", "MitgliederID", "Empfaenger", "Konto", "BLZ", "Bank", "IBAN", "BIC", "Betrag",
    "Verw1", "Verw2", "SepaZweck", "NaechsteFaelligkeit", "ADatum", "Aktiv", "Anwender", "TransaktionsID",
};
constexpr int AnzahlSpalten = int(std::size(Spalten));

// One payment row in the types each side works with: Qt values for the data
// layer, ready UTF-8 bytes for the engines' C APIs.
struct Zahlung
{
    qint64 mitglied;
    QString art, empfaenger, konto, blz, bank, iban, bic, verw1, verw2, zweck, adatum, anwender, transaktion;
    Betrag betrag;
    QDate faelligkeit;
    bool aktiv;

    std::string u8art, u8empfaenger, u8konto, u8blz, u8bank, u8iban, u8bic, u8verw1, u8verw2, u8zweck,
        u8faelligkeit, u8adatum, u8anwender, u8transaktion;
    std::string u8betrag, u8aktiv;   // the numbers as text, for a C API taking text parameters
};

inline std::vector<Zahlung> vorratAnlegen()
{
    const auto utf8 = [](const QString &s) { return s.toStdString(); };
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
        z.u8betrag = std::to_string(z.betrag.roh());
        z.u8aktiv.assign(1, z.aktiv ? '1' : '0');
        v.push_back(std::move(z));
    }
    return v;
}

// How the statement names its values: ":prmDTAIndex" for the data layer,
// "?" for SQLite's C API, "$1" for libpq.
enum class Platzhalter { Benannt, Frage, Nummer };

inline QString einfuegenSql(Platzhalter art)
{
    QStringList spalten, werte;
    for (int i = 0; i < AnzahlSpalten; ++i) {
        spalten << QString::fromLatin1(Spalten[i]);
        switch (art) {
        case Platzhalter::Benannt: werte << QStringLiteral(":prm") + QString::fromLatin1(Spalten[i]); break;
        case Platzhalter::Frage: werte << QStringLiteral("?"); break;
        case Platzhalter::Nummer: werte << QStringLiteral("$%1").arg(i + 1); break;
        }
    }
    return QStringLiteral("INSERT INTO tblDaten (%1) VALUES (%2)").arg(spalten.join(u", "), werte.join(u", "));
}

// Binds row `i` of run `lauf` to the data layer's statement of
// einfuegenSql(Platzhalter::Benannt), as a collection run binds its rows.
inline void binden(Abfrage &a, const Zahlung &z, qint64 lauf, int i)
{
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
}

// Row count and a digest of the written rows, so both sides can be compared.
inline QString inhalt(Datenbank &db)
{
    Abfrage a(db, QStringLiteral("SELECT count(*) AS n, sum(Betrag) AS s, sum(MitgliederID) AS m,"
                                 " sum(length(Empfaenger) + length(SepaZweck) + length(NaechsteFaelligkeit)) AS t"
                                 " FROM tblDaten"));
    a.naechste();
    return QStringList{a.text(QStringLiteral("n")), a.text(QStringLiteral("s")), a.text(QStringLiteral("m")),
                       a.text(QStringLiteral("t"))}
        .join(u'/');
}

} // namespace Zahlungsvorrat
