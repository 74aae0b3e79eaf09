#include "Einzugskandidaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Textvorrat.h"
#include "Verarbeitungsstatus.h"

#include <algorithm>
#include <iterator>
#include <limits>

Betrag Einzugsbetrag(int intervall, Betrag monatsbeitrag, Betrag bearbeitungsbetrag, bool erstAbbuchungErfolgt)
{
    Betrag summe = monatsbeitrag * intervall;
    if (!erstAbbuchungErfolgt)
        summe += bearbeitungsbetrag;
    return Betrag::ausCent(summe.cent());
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

// A text that many members share (a salutation, a town, a bank, a purpose):
// read through the text pool of the read.
template <typename Text>
struct Gemeinsam
{
    Text &text;
};
template <typename Text>
Gemeinsam(Text &) -> Gemeinsam<Text>;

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
    f(QStringLiteral("Anrede"), Gemeinsam{k.anrede});
    f(QStringLiteral("Name"), k.name);
    f(QStringLiteral("Vorname"), k.vorname);
    f(QStringLiteral("plz"), Gemeinsam{k.plz});
    f(QStringLiteral("Ort"), Gemeinsam{k.ort});
    f(QStringLiteral("ErstAbbuchungJN"), k.erstAbbuchung);
    f(QStringLiteral("Bearbeitungsbetrag"), k.bearbeitungsbetrag);
    f(QStringLiteral("Mitgliedsbetrag"), k.mitgliedsbetrag);
    f(QStringLiteral("Intervall"), Intervallfeld<decltype((k.intervall)), decltype((k.ohneIntervall))>{
                                       k.intervall, k.ohneIntervall});
    f(QStringLiteral("IBAN"), k.iban);
    f(QStringLiteral("BIC"), Gemeinsam{k.bic});
    f(QStringLiteral("Verarbeitungsstatus"), k.status);
    f(QStringLiteral("NaechsteFaelligkeit"), k.naechsteFaelligkeit);
    f(QStringLiteral("Kontoinhaber"), k.kontoinhaber);
    f(QStringLiteral("Konto"), k.konto);
    f(QStringLiteral("BLZ"), Gemeinsam{k.blz});
    f(QStringLiteral("Bankname"), Gemeinsam{k.bankname});
    f(QStringLiteral("Verw1"), Gemeinsam{k.verw1});
    f(QStringLiteral("Verw2"), Gemeinsam{k.verw2});
    f(Erweiterungen, k.erw);
    f(QStringLiteral("SepaZweck"), Gemeinsam{k.sepaZweck});
    f(QStringLiteral("MandatsID"), k.mandatsId);
    f(QStringLiteral("AusgestelltAm"), k.ausgestelltAm);
    f(QStringLiteral("SepaType"), Gemeinsam{k.sepaType});
}

// What a read of many candidates shares between them: the pool of their
// common texts and the last extensions read, which most members have alike
// (all six empty, as a rule).
struct Lesevorrat
{
    Textvorrat texte;
    QStringList erweiterungen;
};

void lesen(const Abfrage &a, const QString &s, QString &feld, Lesevorrat &) { feld = a.text(s); }
void lesen(const Abfrage &a, const QString &s, Gemeinsam<QString> feld, Lesevorrat &v)
{
    feld.text = a.text(s, v.texte);
}
void lesen(const Abfrage &a, const QString &s, QDate &feld, Lesevorrat &) { feld = a.datum(s); }
void lesen(const Abfrage &a, const QString &s, bool &feld, Lesevorrat &) { feld = a.janein(s); }
void lesen(const Abfrage &a, const QString &s, Betrag &feld, Lesevorrat &) { feld = a.betrag(s); }
void lesen(const Abfrage &a, const QString &s, int &feld, Lesevorrat &) { feld = int(a.zahl(s)); }
void lesen(const Abfrage &a, const QString &s, Intervallfeld<int &, bool &> feld, Lesevorrat &)
{
    feld.intervall = int(a.zahl(s));
    feld.ohne = a.istNull(s);
}
// All six extensions; the list of the member before when they are the same
// (NULL and empty told apart: a payment row keeps NULL as NULL).
void lesen(const Abfrage &a, const QString (&spalten)[6], QStringList &feld, Lesevorrat &v)
{
    bool gleich = v.erweiterungen.size() == qsizetype(std::size(spalten));
    for (qsizetype i = 0; gleich && i < v.erweiterungen.size(); ++i)
        gleich = a.istNull(spalten[i]) == v.erweiterungen.at(i).isNull()
                 && a.textGleich(spalten[i], v.erweiterungen.at(i));
    if (!gleich) {
        v.erweiterungen.clear();
        for (const QString &s : spalten)
            v.erweiterungen.append(a.text(s, v.texte));
    }
    feld = v.erweiterungen;
}

bool gleich(const Abfrage &a, const QString &s, const QString &feld) { return a.textGleich(s, feld); }
bool gleich(const Abfrage &a, const QString &s, Gemeinsam<const QString> feld) { return a.textGleich(s, feld.text); }
bool gleich(const Abfrage &a, const QString &s, const QDate &feld) { return a.datum(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, bool feld) { return a.janein(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, Betrag feld) { return a.betrag(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, int feld) { return a.zahl(s) == feld; }
bool gleich(const Abfrage &a, const QString &s, Intervallfeld<const int &, const bool &> feld)
{
    return a.zahl(s) == feld.intervall && a.istNull(s) == feld.ohne;
}
// A candidate given to compare may hold fewer extensions, the missing ones
// NULL. NULL and empty count as different: a payment row keeps them apart.
bool gleich(const Abfrage &a, const QString (&spalten)[6], const QStringList &feld)
{
    for (qsizetype i = 0; i < qsizetype(std::size(spalten)); ++i)
        if (a.istNull(spalten[i]) != feld.value(i).isNull() || !a.textGleich(spalten[i], feld.value(i)))
            return false;
    return true;
}

// The candidate of the query's current row.
Kandidat kandidatAus(const Abfrage &a, Lesevorrat &vorrat)
{
    Kandidat k;
    k.mitgliederId = a.zahl(QStringLiteral("MitgliederID"));
    jedeSpalte(k, [&a, &vorrat](const auto &spalte, auto &&feld) { lesen(a, spalte, feld, vorrat); });
    return k;
}

// Whether the query's current row holds every value of `k`.
bool unveraendert(const Abfrage &a, const Kandidat &k)
{
    bool ja = true;
    jedeSpalte(k, [&](const auto &spalte, const auto &feld) { ja = ja && gleich(a, spalte, feld); });
    return ja;
}

} // namespace

QList<Kandidat> KandidatenLesen(Datenbank &db, const Einzugsauswahl &auswahl, bool sperren)
{
    Abfrage a = kandidatenAbfrage(db, auswahl, sperren);
    QList<Kandidat> kandidaten;
    kandidaten.reserve(1024);
    Lesevorrat vorrat;
    while (a.naechste())
        kandidaten.append(kandidatAus(a, vorrat));
    return kandidaten;
}

Kandidatenabgleich KandidatenAbgleichen(Datenbank &db, const Einzugsauswahl &auswahl,
                                        const QList<GesuchtesMitglied> &gesucht, const QList<Kandidat> &gelistet)
{
    Abfrage a = kandidatenAbfrage(db, auswahl, true);
    Kandidatenabgleich abgleich;
    Lesevorrat vorrat;
    abgleich.unveraendert = QList<bool>(gelistet.size(), false);
    auto g = gesucht.cbegin();
    qint64 letzte = std::numeric_limits<qint64>::min();
    while (a.naechste()) {
        abgleich.irgendeiner = true;
        const qint64 id = a.zahl(QStringLiteral("MitgliederID"));
        if (id >= letzte) {
            while (g != gesucht.cend() && g->id < id)
                ++g;
        } else {
            g = std::lower_bound(gesucht.cbegin(), gesucht.cend(), id,
                                 [](const GesuchtesMitglied &m, qint64 nr) { return m.id < nr; });
        }
        letzte = id;
        if (g == gesucht.cend() || g->id != id)
            continue;
        if (g->platz >= 0 && unveraendert(a, gelistet.at(g->platz)))
            abgleich.unveraendert[g->platz] = true;
        else
            abgleich.neuGelesen.insert(id, kandidatAus(a, vorrat));
    }
    return abgleich;
}
