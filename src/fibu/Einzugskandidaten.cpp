#include "Einzugskandidaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Verarbeitungsstatus.h"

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

// The candidate of the query's current row.
Kandidat kandidatAus(const Abfrage &a)
{
    Kandidat k;
    k.mitgliederId = a.zahl(QStringLiteral("MitgliederID"));
    // The day alone: a time of day would be turned into the local time
    // zone member by member, which costs more than the whole row.
    k.auftragsDatum = a.datum(QStringLiteral("AuftragsDatum"));
    k.einzugsdatum = a.datum(QStringLiteral("Einzugsdatum"));
    k.anrede = a.text(QStringLiteral("Anrede"));
    k.name = a.text(QStringLiteral("Name"));
    k.vorname = a.text(QStringLiteral("Vorname"));
    k.plz = a.text(QStringLiteral("plz"));
    k.ort = a.text(QStringLiteral("Ort"));
    k.erstAbbuchung = a.janein(QStringLiteral("ErstAbbuchungJN"));
    k.bearbeitungsbetrag = a.betrag(QStringLiteral("Bearbeitungsbetrag"));
    k.mitgliedsbetrag = a.betrag(QStringLiteral("Mitgliedsbetrag"));
    k.intervall = int(a.zahl(QStringLiteral("Intervall")));
    k.ohneIntervall = a.istNull(QStringLiteral("Intervall"));
    k.iban = a.text(QStringLiteral("IBAN"));
    k.bic = a.text(QStringLiteral("BIC"));
    k.status = int(a.zahl(QStringLiteral("Verarbeitungsstatus")));
    k.naechsteFaelligkeit = a.datum(QStringLiteral("NaechsteFaelligkeit"));
    k.kontoinhaber = a.text(QStringLiteral("Kontoinhaber"));
    k.konto = a.text(QStringLiteral("Konto"));
    k.blz = a.text(QStringLiteral("BLZ"));
    k.bankname = a.text(QStringLiteral("Bankname"));
    k.verw1 = a.text(QStringLiteral("Verw1"));
    k.verw2 = a.text(QStringLiteral("Verw2"));
    for (const QString &erw : Erweiterungen)
        k.erw << a.text(erw);
    k.sepaZweck = a.text(QStringLiteral("SepaZweck"));
    k.mandatsId = a.text(QStringLiteral("MandatsID"));
    k.ausgestelltAm = a.datum(QStringLiteral("AusgestelltAm"));
    return k;
}

// Whether the query's current row holds every value of `k`, read in the
// order kandidatAus reads them.
bool unveraendert(const Abfrage &a, const Kandidat &k)
{
    const auto text = [&a](const QString &spalte, const QString &wert) { return a.textGleich(spalte, wert); };
    if (a.datum(QStringLiteral("AuftragsDatum")) != k.auftragsDatum
        || a.datum(QStringLiteral("Einzugsdatum")) != k.einzugsdatum
        || !text(QStringLiteral("Anrede"), k.anrede) || !text(QStringLiteral("Name"), k.name)
        || !text(QStringLiteral("Vorname"), k.vorname) || !text(QStringLiteral("plz"), k.plz)
        || !text(QStringLiteral("Ort"), k.ort) || a.janein(QStringLiteral("ErstAbbuchungJN")) != k.erstAbbuchung
        || a.betrag(QStringLiteral("Bearbeitungsbetrag")) != k.bearbeitungsbetrag
        || a.betrag(QStringLiteral("Mitgliedsbetrag")) != k.mitgliedsbetrag
        || a.zahl(QStringLiteral("Intervall")) != k.intervall
        || a.istNull(QStringLiteral("Intervall")) != k.ohneIntervall || !text(QStringLiteral("IBAN"), k.iban)
        || !text(QStringLiteral("BIC"), k.bic) || a.zahl(QStringLiteral("Verarbeitungsstatus")) != k.status
        || a.datum(QStringLiteral("NaechsteFaelligkeit")) != k.naechsteFaelligkeit
        || !text(QStringLiteral("Kontoinhaber"), k.kontoinhaber) || !text(QStringLiteral("Konto"), k.konto)
        || !text(QStringLiteral("BLZ"), k.blz) || !text(QStringLiteral("Bankname"), k.bankname)
        || !text(QStringLiteral("Verw1"), k.verw1) || !text(QStringLiteral("Verw2"), k.verw2))
        return false;
    for (int i = 0; i < 6; ++i)
        if (!text(Erweiterungen[i], k.erw.value(i)))
            return false;
    return text(QStringLiteral("SepaZweck"), k.sepaZweck) && text(QStringLiteral("MandatsID"), k.mandatsId)
           && a.datum(QStringLiteral("AusgestelltAm")) == k.ausgestelltAm;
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

QList<Kandidat> KandidatenAbgleichen(Datenbank &db, const Einzugsauswahl &auswahl,
                                     const QHash<qint64, const Kandidat *> &gesucht, bool *irgendeiner)
{
    Abfrage a = kandidatenAbfrage(db, auswahl, true);
    QList<Kandidat> kandidaten;
    kandidaten.reserve(gesucht.size());
    if (irgendeiner)
        *irgendeiner = false;
    while (a.naechste()) {
        if (irgendeiner)
            *irgendeiner = true;
        const auto g = gesucht.constFind(a.zahl(QStringLiteral("MitgliederID")));
        if (g == gesucht.cend())
            continue;
        if (*g && unveraendert(a, **g))
            kandidaten.append(**g);
        else
            kandidaten.append(kandidatAus(a));
    }
    return kandidaten;
}
