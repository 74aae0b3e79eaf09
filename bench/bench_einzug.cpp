// Collection runs over 100,000 members of one organisation, all due in the
// same month, on the file and on a throwaway local PostgreSQL server
// (scripts/pg-server.sh under the build folder, stopped at the end). One run
// does what the member accounts window does: read the candidates, mark them
// all (a tick on the last line), the check before the run, then the run
// itself (payment rows, document or DTAUS file, archive row, due-date
// advance, one transaction that commits). Between runs the members are made
// due again and the run's rows removed, outside the timing, so every run
// collects all of them. Medians over a number of runs.
//
// The peak memory of the SEPA run is the process's VmHWM of
// /proc/self/status, reset before the run by writing "5" to
// /proc/self/clear_refs (Linux 4.0 and later). Where the reset is refused,
// VmRSS is sampled every millisecond by a thread instead.
//
// The steps inside the DTAUS run are split by the run's progress texts; the
// SEPA run reports no progress, so only its steps before the run are split.
//
//   bench_einzug [runden] [datei]     "datei": the file only, no server
#include "Abfrage.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "Demodatenbank.h"
#include "Einzugskandidaten.h"
#include "Einzugslauf.h"
#include "Iban.h"
#include "Kandidatenliste.h"
#include "Meldungen.h"
#include "Messung.h"
#include "Transaktion.h"
#include "Verknuepfung.h"
#include "Vorpruefung.h"
#include "Wegwerfserver.h"
#include "tswDTAOpt.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int Firma = 1;              // the demo organisation; both its staff members recruit
constexpr int Mitglieder = 100000;
constexpr int ErsteNummer = 200001;
constexpr int LetzteNummer = ErsteNummer + Mitglieder - 1;
constexpr int Monatlich = 1;          // EinzugsID of the monthly collection
const QDate Faellig(2040, 3, 15);     // no demo member is due then

const QStringList Nachnamen{
    QStringLiteral("Müller"),   QStringLiteral("Schmidt"),  QStringLiteral("Schäfer"),  QStringLiteral("Özdemir"),
    QStringLiteral("Groß"),     QStringLiteral("Becker"),   QStringLiteral("Krüger"),   QStringLiteral("Weiß"),
    QStringLiteral("Hoffmann"), QStringLiteral("Köhler"),   QStringLiteral("Böhm"),     QStringLiteral("Günther"),
    QStringLiteral("Jäger"),    QStringLiteral("Fuß"),      QStringLiteral("Lührs"),    QStringLiteral("Wagner")};
const QStringList Vornamen{
    QStringLiteral("Jürgen"), QStringLiteral("Anna"),   QStringLiteral("Ülkü"),    QStringLiteral("Stefan"),
    QStringLiteral("Sören"),  QStringLiteral("Bärbel"), QStringLiteral("Jörg"),    QStringLiteral("Käthe")};
const QStringList Orte{QStringLiteral("Kassel"), QStringLiteral("Baunatal"), QStringLiteral("Melsungen"),
                       QStringLiteral("Fuldabrück"), QStringLiteral("Schauenburg"), QStringLiteral("Lohfelden")};
const int Zustaende[] = {10, 20, 30};

// Every tenth member still owes the processing fee of its first collection.
bool ersteAbbuchung(int i) { return i % 10 == 0; }

// Adds the members to the data set the program folder points at (the file,
// or the server it is linked to): one transaction, one prepared statement.
void mitgliederAnlegen()
{
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    Abfrage a(db, QStringLiteral(
        "INSERT INTO Mitgliederstamm (MitgliederID, PersonalID, AnredeID, Name, Vorname, Strasse, plz, Ort, Land, "
        "MitgliedSeit, GueltigAb, NaechsteFaelligkeit, Mitgliedsbetrag, BeitragsID, Bearbeitungsbetrag, "
        "EinzugsID, BankeinzugJN, AbbuchungJN, ErstAbbuchungJN, Kontoinhaber, Konto, BLZ, Bankname, IBAN, BIC, "
        "MandatsID, AusgestelltAm, SepaType, SepaZweck, Verw1, Verw2, Verarbeitungsstatus, DatumAnlage, Anwender) "
        "VALUES (:prmID, :prmPersonal, :prmAnrede, :prmName, :prmVorname, :prmStrasse, :prmPlz, :prmOrt, 'DE', "
        ":prmSeit, :prmAb, :prmFaellig, :prmBetrag, :prmBeitrag, :prmGebuehr, :prmEinzug, 1, 0, :prmErst, "
        ":prmInhaber, :prmKonto, '52050353', 'Kasseler Sparkasse', :prmIban, 'HELADEF1KAS', :prmMandat, "
        ":prmMandatsdatum, :prmSepaType, :prmZweck, '', '', :prmStatus, :prmAnlage, 'Administrator')"));
    const QDateTime anlage(QDate(2015, 1, 5), QTime(9, 0));
    for (int i = 0; i < Mitglieder; ++i) {
        const int id = ErsteNummer + i;
        const QString name = Nachnamen.at(i % Nachnamen.size()), vorname = Vornamen.at((i / 3) % Vornamen.size());
        const QString konto = QString::number(1000000000LL + qint64(i) * 7);
        const QDate seit = QDate(1995, 1, 1).addDays((i * 37) % 10950);
        a.binde(QStringLiteral("prmID"), id)
            .binde(QStringLiteral("prmPersonal"), 1 + i % 2)
            .binde(QStringLiteral("prmAnrede"), 1 + i % 2)
            .binde(QStringLiteral("prmName"), name)
            .binde(QStringLiteral("prmVorname"), vorname)
            .binde(QStringLiteral("prmStrasse"), QStringLiteral("Königstor %1").arg(1 + i % 97))
            .binde(QStringLiteral("prmPlz"), QString::number(34000 + (i * 13) % 900))
            .binde(QStringLiteral("prmOrt"), Orte.at((i / 5) % Orte.size()))
            .binde(QStringLiteral("prmSeit"), seit)
            .binde(QStringLiteral("prmAb"), seit.addMonths(1))
            .binde(QStringLiteral("prmFaellig"), Faellig)
            .binde(QStringLiteral("prmBetrag"), QVariant::fromValue(Betrag::ausRoh(115000 + (i % 4) * 55000)))
            .binde(QStringLiteral("prmBeitrag"), 1 + i % 4)
            .binde(QStringLiteral("prmGebuehr"), QVariant::fromValue(Betrag::ausRoh(50000)))
            .binde(QStringLiteral("prmEinzug"), Monatlich)
            .binde(QStringLiteral("prmErst"), ersteAbbuchung(i) ? 0 : 1)
            .binde(QStringLiteral("prmInhaber"), vorname + u' ' + name)
            .binde(QStringLiteral("prmKonto"), konto)
            .binde(QStringLiteral("prmIban"), IBANBerechnen(QStringLiteral("DE"), QStringLiteral("52050353"), konto))
            .binde(QStringLiteral("prmMandat"), QStringLiteral("MREF-%1").arg(id))
            .binde(QStringLiteral("prmMandatsdatum"), seit.addDays(3))
            .binde(QStringLiteral("prmSepaType"), ersteAbbuchung(i) ? QStringLiteral("FRST") : QStringLiteral("RCUR"))
            .binde(QStringLiteral("prmZweck"), i % 3 == 0 ? QString() : QStringLiteral("Mitgliedsbeitrag Bezirk Nord"))
            .binde(QStringLiteral("prmStatus"), Zustaende[i % std::size(Zustaende)])
            .binde(QStringLiteral("prmAnlage"), anlage);
        a.ausfuehren();
    }
    t.commit();
    if (db.motor() == Datenbank::Motor::Server)
        db.ausfuehren(QStringLiteral("ANALYZE Mitgliederstamm"));
}

// Makes the members due again as they were made, and removes what run
// `lauf` recorded: its payment rows and archive row.
void zuruecksetzen(qint32 lauf)
{
    Datenbank db = DatenbankOeffnen();
    {
        Transaktion t(db);
        Abfrage m(db, QStringLiteral(
            "UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :prmFaellig, Einzugsdatum = NULL, Verw2 = '', "
            "ErstAbbuchungJN = CASE WHEN (MitgliederID - :prmErste) % 10 = 0 THEN 0 ELSE 1 END, "
            "SepaType = CASE WHEN (MitgliederID - :prmErste) % 10 = 0 THEN 'FRST' ELSE 'RCUR' END "
            "WHERE MitgliederID BETWEEN :prmErste AND :prmLetzte"));
        m.binde(QStringLiteral("prmFaellig"), Faellig)
            .binde(QStringLiteral("prmErste"), ErsteNummer)
            .binde(QStringLiteral("prmLetzte"), LetzteNummer);
        if (m.ausfuehren() != Mitglieder)
            throw std::runtime_error("Die Mitglieder wurden nicht alle zurückgesetzt");
        for (const QString &tabelle : {QStringLiteral("tblDaten"), QStringLiteral("DTA_Archiv")}) {
            Abfrage d(db, QStringLiteral("DELETE FROM %1 WHERE DTAIndex = :prmLauf").arg(tabelle));
            d.binde(QStringLiteral("prmLauf"), lauf);
            d.ausfuehren();
        }
        t.commit();
    }
    // The server's dead rows of the run and of the reset would otherwise pile
    // up from run to run until autovacuum comes by.
    if (db.motor() == Datenbank::Motor::Server)
        db.ausfuehren(QStringLiteral("VACUUM ANALYZE"));
}

qint64 anzahl(const QString &sql, qint32 lauf)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(QStringLiteral("prmLauf"), lauf);
    return a.naechste() ? a.wert(0).toLongLong() : 0;
}

// Checks that run `lauf` collected every member: one settled payment row
// each, and every member's due date advanced by a month.
void pruefen(const Einzugslauf::Ergebnis &e, const char *welcher)
{
    const auto fehler = [&](const char *was) {
        throw std::runtime_error(std::string(welcher) + ": " + was);
    };
    if (!e.erfolgreich)
        fehler("Lauf nicht erfolgreich");
    if (e.gebucht.size() != Mitglieder || !e.uebersprungen.isEmpty())
        fehler("Lauf hat nicht alle Mitglieder eingezogen");
    if (anzahl(QStringLiteral("SELECT COUNT(*) FROM tblDaten WHERE DTAIndex = :prmLauf AND erledigt = 1 "
                              "AND MitgliederID >= %1").arg(ErsteNummer), e.lauf) != Mitglieder)
        fehler("nicht jedes Mitglied hat eine erledigte Zahlungszeile");
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT COUNT(*) FROM Mitgliederstamm WHERE NaechsteFaelligkeit = :prmNeu "
                                 "AND MitgliederID >= :prmErste"));
    a.binde(QStringLiteral("prmNeu"), Faellig.addMonths(1)).binde(QStringLiteral("prmErste"), ErsteNummer);
    if (!a.naechste() || a.wert(0).toLongLong() != Mitglieder)
        fehler("nicht jede Fälligkeit wurde weitergeschaltet");
}

Einzugsauswahl auswahl()
{
    Einzugsauswahl a;
    a.firmenId = Firma;
    a.jahr = QString::number(Faellig.year());
    a.monat = QString::number(Faellig.month());
    a.abbuchung = false;
    a.einzugsId = Monatlich;
    return a;
}

Einzugslauf::SepaAuftrag sepaAuftrag(const QString &ordner)
{
    Einzugslauf::SepaAuftrag a;
    a.kopf.art = SepaArt::Lastschrift;
    a.kopf.initiator = QStringLiteral("Gewerkschaft Öffentliche Dienste");
    a.kopf.kontoinhaber = QStringLiteral("Gewerkschaft Öffentliche Dienste – Bezirk Nordhessen");
    a.kopf.iban = QStringLiteral("DE64520503531000484531");
    a.kopf.bic = QStringLiteral("HELADEF1KAS");
    a.kopf.sammlerReferenz = QStringLiteral("ID-0001");
    a.kopf.ausfuehrung = Faellig;
    a.kopf.glaeubigerId = QStringLiteral("DE98ZZZ09999999999");
    a.ordner = ordner;
    a.ausfuehrungText = Faellig.toString(QStringLiteral("dd.MM.yyyy"));
    a.bankname = QStringLiteral("Kasseler Sparkasse");
    return a;
}

tswDTAOpt dtausOptionen(const QString &ordner)
{
    tswDTAOpt o;
    o.Datenquelle = QStringLiteral("qryBasisLS");
    o.NameAbsender = QStringLiteral("Gewerkschaft Nordhessen");
    o.BankNameAbsender = QStringLiteral("Kasseler Sparkasse");
    o.BlzAbsender = QStringLiteral("52050353");
    o.KontoAbsender = QStringLiteral("1000484531");
    o.DiskDatum = QDate::currentDate();
    o.AusfDatum = o.DiskDatum.addDays(3);   // the writer takes up to 15 days after the file date
    o.DiskKennz = QStringLiteral("L");
    o.Laufwerk = ordner;
    return o;
}

// The figures of /proc/self/status in kB.
long statusKb(const char *feld)
{
    std::ifstream f("/proc/self/status");
    std::string zeile;
    const std::string vorsatz = std::string(feld) + ':';
    while (std::getline(f, zeile))
        if (zeile.compare(0, vorsatz.size(), vorsatz) == 0)
            return std::atol(zeile.c_str() + vorsatz.size());
    return -1;
}

bool spitzeZuruecksetzen()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
    f.flush();
    return bool(f);
}

// The peak resident memory while `lauf` runs, in MB: VmHWM after a reset of
// the peak, or the largest VmRSS sampled every millisecond where the reset
// is refused.
template <typename F>
double spitzeMb(F &&lauf)
{
    if (spitzeZuruecksetzen()) {
        lauf();
        return statusKb("VmHWM") / 1024.0;
    }
    std::atomic<bool> fertig{false};
    std::atomic<long> spitze{statusKb("VmRSS")};
    std::thread proben([&] {
        while (!fertig) {
            spitze = std::max(spitze.load(), statusKb("VmRSS"));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    lauf();
    fertig = true;
    proben.join();
    return std::max(spitze.load(), statusKb("VmRSS")) / 1024.0;
}

// Every message a run would show goes to stderr; a question is answered no.
class Meldungsausgabe : public Meldungen
{
public:
    Meldungsausgabe() { DialogeSetzen(this); }
    ~Meldungsausgabe() override { DialogeSetzen(nullptr); }
    void zeigen(Symbol, const QString &text, const QString &) override
    {
        std::fprintf(stderr, "Meldung: %s\n", qPrintable(text));
    }
    bool frage(const QString &text, const QString &titel) override
    {
        zeigen(Symbol::Frage, text, titel);
        return false;
    }
    QString eingabe(const QString &, const QString &, bool *ok, const QString &) override
    {
        if (ok)
            *ok = false;
        return {};
    }
    QString ordnerWaehlen(QObject *, const QString &, const QString &) override { return {}; }
    QString dateiOeffnen(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString dateiSpeichern(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    void statusText(const QString &) override {}
    void sanduhr(bool) override {}
    void signalton() override {}
};

// The times of the steps of a run, in ms, by step name.
using Schritte = std::map<std::string, double>;

// The steps the window takes before a run: the candidates read, every line
// ticked by a tick on the last one, and the check of the marked members.
// The marked candidates go to the check and to the run as the window hands
// them over.
QList<Kandidat> vorbereiten(const Einzugsart &art, Schritte &s)
{
    Kandidatenliste liste;
    {
        Datenbank db = DatenbankOeffnen();
        QList<Kandidat> kandidaten;
        s["read"] = Messung::millisekunden([&] { kandidaten = KandidatenLesen(db, auswahl()); });
        if (kandidaten.size() != Mitglieder)
            throw std::runtime_error("Die Kandidatenliste hat nicht genau die angelegten Mitglieder");
        s["mark"] = Messung::millisekunden([&] {
            liste.setzen(std::move(kandidaten));
            liste.markieren(liste.rowCount() - 1, true);
        });
        if (liste.markierteAnzahl() != Mitglieder)
            throw std::runtime_error("Nicht alle Kandidaten sind markiert");
        s["check"] = Messung::millisekunden([&] {
            const QList<Vorpruefungsfehler> fehler = Vorpruefung::Pruefen(db, liste.markierteKandidaten(), art);
            if (!fehler.isEmpty())
                throw std::runtime_error("Die Prüfung vor dem Lauf meldet Fehler: "
                                         + fehler.first().text.toStdString());
        });
    }
    return liste.markierteKandidaten();
}

struct Ergebnis
{
    std::vector<Schritte> sepa, dtaus;
    std::vector<double> spitze;
};

void messen(const QString &ordner, int runden, Ergebnis &erg)
{
    for (int r = 0; r < runden; ++r) {
        Schritte s;
        QElapsedTimer uhr;
        Einzugslauf::Ergebnis e;
        const QString ziel = QDir(ordner).filePath(QStringLiteral("sepa%1").arg(r));
        QDir().mkpath(ziel);
        erg.spitze.push_back(spitzeMb([&] {
            uhr.start();
            const QList<Kandidat> markiert = vorbereiten(Einzugsart::sepa(), s);
            s["run"] = Messung::millisekunden([&] { e = Einzugslauf::SepaUebergabe(auswahl(), markiert,
                                                                                    sepaAuftrag(ziel)); });
            s["total"] = double(uhr.nsecsElapsed()) / 1e6;
        }));
        pruefen(e, "SEPA");
        if (!QFileInfo(e.datei).exists())
            throw std::runtime_error("SEPA: kein Dokument geschrieben");
        erg.sepa.push_back(s);
        QDir(ziel).removeRecursively();
        zuruecksetzen(e.lauf);
    }

    for (int r = 0; r < runden; ++r) {
        Schritte s;
        QElapsedTimer uhr, schritt;
        Einzugslauf::Ergebnis e;
        const QString ziel = QDir(ordner).filePath(QStringLiteral("dtaus%1").arg(r));
        QDir().mkpath(ziel);
        // The run's own steps, split at its progress texts.
        std::string laufend;
        const auto wechseln = [&](const std::string &neu) {
            if (!laufend.empty())
                s[laufend] += double(schritt.nsecsElapsed()) / 1e6;
            laufend = neu;
            schritt.start();
        };
        Einzugslauf::Fortschritt f;
        f.beginnen = [&](int) { wechseln("run read"); };
        f.melden = [&](int, const QString &text) {
            if (text.startsWith(u"Mitglied: ")) {
                if (laufend != "rows")
                    wechseln("rows");
            } else if (text.startsWith(u"Daten werden")) {
                wechseln("prepare and advance");
            } else if (text.startsWith(u"Datei wird")) {
                wechseln("file");
            } else if (text.startsWith(u"Fälligkeit")) {
                wechseln("commit");
            }
        };
        uhr.start();
        const QList<Kandidat> markiert = vorbereiten(Einzugsart::dtaus(), s);
        s["run"] = Messung::millisekunden([&] {
            e = Einzugslauf::DtausUebergabe(auswahl(), markiert, dtausOptionen(ziel), f);
        });
        wechseln({});   // the run ends with the commit
        s["total"] = double(uhr.nsecsElapsed()) / 1e6;
        pruefen(e, "DTAUS");
        if (e.bytes <= 0)
            throw std::runtime_error("DTAUS: keine Datei geschrieben");
        erg.dtaus.push_back(s);
        QDir(ziel).removeRecursively();
        zuruecksetzen(e.lauf);
    }
}

double median(const std::vector<Schritte> &laeufe, const std::string &schritt)
{
    std::vector<double> werte;
    for (const Schritte &s : laeufe)
        werte.push_back(s.count(schritt) ? s.at(schritt) : 0.0);
    return Messung::median(werte);
}

void ausgeben(const char *vorsatz, const Ergebnis &e, bool mitSpeicher)
{
    std::printf("%ssepa run 100k: %.0f ms\n", vorsatz, median(e.sepa, "total"));
    for (const char *s : {"read", "mark", "check", "run"})
        std::printf("%ssepa run 100k %s: %.0f ms\n", vorsatz, s, median(e.sepa, s));
    if (mitSpeicher)
        std::printf("%ssepa run peak MB: %.0f\n", vorsatz, Messung::median(e.spitze));
    std::printf("%sdtaus run 100k: %.0f ms\n", vorsatz, median(e.dtaus, "total"));
    for (const char *s : {"read", "mark", "check", "run", "run read", "rows", "prepare and advance", "file", "commit"})
        std::printf("%sdtaus run 100k %s: %.0f ms\n", vorsatz, s, median(e.dtaus, s));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Meldungsausgabe meldungen;
    const int runden = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    const Benchordner ordner(QStringLiteral("einzug"));
    if (!ordner.gueltig())
        return 1;
    const QString datei = ordner.datei();
    const QString dateien = ordner.pfad(QStringLiteral("dateien"));

    Wegwerfserver server(ordner.pfad(QStringLiteral("server")));
    try {
        std::fprintf(stderr, "Datei: %d Mitglieder anlegen …\n", Mitglieder);
        std::fprintf(stderr, "  %.0f ms\n", Messung::millisekunden(mitgliederAnlegen));
        Ergebnis datei_;
        messen(dateien, runden, datei_);
        ausgeben("", datei_, true);
        if (argc > 2 && QByteArray(argv[2]) == "datei")
            return 0;

        std::fprintf(stderr, "Server wird gestartet und der Datenbestand aufgebaut …\n");
        server.datenbestandVerknuepfen(datei);

        std::fprintf(stderr, "Server: %d Mitglieder anlegen …\n", Mitglieder);
        std::fprintf(stderr, "  %.0f ms\n", Messung::millisekunden(mitgliederAnlegen));
        Ergebnis pg;
        messen(dateien, runden, pg);
        ausgeben("pg ", pg, false);
        Verknuepfung::Aufheben(datei);
    } catch (const DbFehler &e) {
        std::fprintf(stderr, "Fehler %d: %s\n", e.nummer(), qPrintable(e.text()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "Fehler: %s\n", e.what());
        return 1;
    }
    return 0;
}
