#include "Einzugskandidaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Verarbeitungsstatus.h"

#include <iterator>
#include <type_traits>

Betrag Einzugsbetrag(int intervall, Betrag monatsbeitrag, Betrag bearbeitungsbetrag, bool erstAbbuchungErfolgt)
{
    Betrag summe = monatsbeitrag * intervall;
    if (!erstAbbuchungErfolgt)
        summe += bearbeitungsbetrag;
    return summe;
}

Betrag Kandidat::betrag() const
{
    return Einzugsbetrag(intervall, mitgliedsbetrag, bearbeitungsbetrag, erstAbbuchung);
}

namespace {

const QString Erweiterungen[] = {QStringLiteral("Erw1"), QStringLiteral("Erw2"), QStringLiteral("Erw3"),
                                 QStringLiteral("Erw4"), QStringLiteral("Erw5"), QStringLiteral("Erw6")};

// The candidate query with the choice bound, locking its members when asked.
Abfrage kandidatenAbfrage(Datenbank &db, const Einzugsauswahl &auswahl, bool sperren)
{
    const QString name = QStringLiteral("qryprmMitgliederStatistik_AP");
    QString sql = db.gespeicherteAbfrage(name).trimmed();
    if (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    if (sperren)
        sql += db.zeilensperre(QStringLiteral("m"));   // the query names the member table "m"
    Abfrage a(db, sql);
    a.binde(QStringLiteral("prmFirmenID"), QString::number(auswahl.firmenId));
    a.binde(QStringLiteral("prmStatusVon"), Verarbeitungsstatus::Erfasst);
    a.binde(QStringLiteral("prmStatusBis"), Verarbeitungsstatus::BankeinzugZugestellt);
    a.binde(QStringLiteral("prmJahr"), auswahl.jahr);
    a.binde(QStringLiteral("prmMonat"), auswahl.monat);
    a.binde(QStringLiteral("prmAbbuchungJN"), auswahl.abbuchung);
    a.binde(QStringLiteral("prmIntervall"), auswahl.einzugsId);
    return a;
}

// The interval of a candidate with whether the column was NULL.
template <typename Zahl, typename Schalter>
struct Intervallfeld
{
    Zahl &intervall;
    Schalter &ohne;
};

// Every column of a candidate after its member number, with the field it
// fills, in the order the query lists them: `f(spalte, feld)` for each.
// Reading a candidate and checking one against its row walk this one list,
// so neither can leave a column out.
template <typename K, typename F>
void jedeSpalte(K &k, F &&f)
{
    // The day alone: a time of day would be turned into the local time
    // zone member by member, which costs more than the whole row.
    f(QStringLiteral("AuftragsDatum"), k.auftragsDatum);
    f(QStringLiteral("Einzugsdatum"), k.einzugsdatum);
    f(QStringLiteral("Anrede"), k.anrede);
    f(QStringLiteral("Name"), k.name);
    f(QStringLiteral("Vorname"), k.vorname);
    f(QStringLiteral("plz"), k.plz);
    f(QStringLiteral("Ort"), k.ort);
    f(QStringLiteral("ErstAbbuchungJN"), k.erstAbbuchung);
    f(QStringLiteral("Bearbeitungsbetrag"), k.bearbeitungsbetrag);
    f(QStringLiteral("Mitgliedsbetrag"), k.mitgliedsbetrag);
    f(QStringLiteral("Intervall"), Intervallfeld<decltype((k.intervall)), decltype((k.ohneIntervall))>{
                                       k.intervall, k.ohneIntervall});
    f(QStringLiteral("IBAN"), k.iban);
    f(QStringLiteral("BIC"), k.bic);
    f(QStringLiteral("Verarbeitungsstatus"), k.status);
    f(QStringLiteral("NaechsteFaelligkeit"), k.naechsteFaelligkeit);
    f(QStringLiteral("Kontoinhaber"), k.kontoinhaber);
    f(QStringLiteral("Konto"), k.konto);
    f(QStringLiteral("BLZ"), k.blz);
    f(QStringLiteral("Bankname"), k.bankname);
    f(QStringLiteral("Verw1"), k.verw1);
    f(QStringLiteral("Verw2"), k.verw2);
    // A candidate read holds all six extensions; one given to compare may
    // hold fewer, the missing ones empty.
    if constexpr (!std::is_const_v<K>)
        k.erw.resize(qsizetype(std::size(Erweiterungen)));
    for (qsizetype i = 0; i < qsizetype(std::size(Erweiterungen)); ++i) {
        if constexpr (std::is_const_v<K>)
            f(Erweiterungen[i], k.erw.value(i));
        else
            f(Erweiterungen[i], k.erw[i]);
    }
    f(QStringLiteral("SepaZweck"), k.sepaZweck);
    f(QStringLiteral("MandatsID"), k.mandatsId);
    f(QStringLiteral("AusgestelltAm"), k.ausgestelltAm);
}

void lesen(const Abfrage &a, const QString &s, QString &feld) { feld = a.text(s); }
void lesen(const Abfrage &a, const QString &s, QDate &feld) { feld = a.datum(s); }
void lesen(const Abfrage &a, const QString &s, bool &feld) { feld = a.janein(s); }
void lesen(const Abfrage &a, const QString &s, Betrag &feld) { feld = a.betrag(s); }
void lesen(const Abfrage &a, const QString &s, int &feld) { feld = int(a.zahl(s)); }
void lesen(const Abfrage &a, const QString &s, Intervallfeld<int &, bool &> feld)
{
    feld.intervall = int(a.zahl(s));
    feld.ohne = a.istNull(s);
}

bool gleich(const Abfrage &a, const QString &s, const QString &feld) { return a.textGleich(s, feld); }
bool gleich(const Abfrage &a, const QString &s, const QDate &feld) { return a.datum(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, bool feld) { return a.janein(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, Betrag feld) { return a.betrag(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, int feld) { return a.zahl(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, Intervallfeld<const int &, const bool &> feld)
{
    return a.zahl(s) == feld.intervall && a.istNull(s) == feld.ohne;
}

// The candidate of the query's current row.
Kandidat kandidatAus(const Abfrage &a)
{
    Kandidat k;
    k.mitgliederId = a.zahl(QStringLiteral("MitgliederID"));
    jedeSpalte(k, [&a](const QString &spalte, auto &&feld) { lesen(a, spalte, feld); });
    return k;
}

// Whether the query's current row holds every value of `k`.
bool unveraendert(const Abfrage &a, const Kandidat &k)
{
    bool ja = true;
    jedeSpalte(k, [&](const QString &spalte, const auto &feld) { ja = ja && gleich(a, spalte, feld); });
    return ja;
}

} // namespace

QList<Kandidat> KandidatenLesen(Datenbank &db, const Einzugsauswahl &auswahl, bool sperren)
{
    Abfrage a = kandidatenAbfrage(db, auswahl, sperren);
    QList<Kandidat> kandidaten;
    kandidaten.reserve(1024);
    while (a.naechste())
        kandidaten.append(kandidatAus(a));
    return kandidaten;
}

Kandidatenabgleich KandidatenAbgleichen(Datenbank &db, const Einzugsauswahl &auswahl,
                                        const QHash<qint64, qsizetype> &gesucht, const QList<Kandidat> &gelistet)
{
    Abfrage a = kandidatenAbfrage(db, auswahl, true);
    Kandidatenabgleich abgleich;
    abgleich.unveraendert = QList<bool>(gelistet.size(), false);
    while (a.naechste()) {
        abgleich.irgendeiner = true;
        const qint64 id = a.zahl(QStringLiteral("MitgliederID"));
        const auto g = gesucht.constFind(id);
        if (g == gesucht.cend())
            continue;
        if (*g >= 0 && unveraendert(a, gelistet.at(*g)))
            abgleich.unveraendert[*g] = true;
        else
            abgleich.neuGelesen.insert(id, kandidatAus(a));
    }
    return abgleich;
}
