#include "Einzugslauf.h"

#include "Abfrage.h"
#include "Blockeinfuegung.h"
#include "Dateiabschluss.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "DtaOptionen.h"
#include "DtaText.h"
#include "DtausWriter.h"
#include "Faelligkeit.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "Nummernkreis.h"
#include "SepaVorgaben.h"
#include "Target2Kalender.h"
#include "Transaktion.h"
#include "Verarbeitungsstatus.h"
#include "Vorpruefung.h"
#include "tswDTAOpt.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <future>


namespace Einzugslauf {

namespace {

const QString LogText = QStringLiteral("Fehler bei Übergabe der Fibu");
const QString LogFunktion = QStringLiteral("FibuUebergabe");
const QString SepaLogText = QStringLiteral("Fehler bei Übergabe der Fibu (SEPA)");
const QString SepaLogFunktion = QStringLiteral("FibuUebergabeSEPA");

// A run that finds no candidate at all; it ends before anything is written.
struct KeineKandidaten
{
};

QString MitgliedsNr(qint64 id) { return QStringLiteral("Mitglieds-Nr: ") + QString::number(id); }

// A name or text of a SEPA run with its umlauts replaced; an empty one stays
// empty rather than becoming the 27 blanks of a DTAUS field.
QString umgesetzt(const QString &text) { return text.isEmpty() ? text : DTAText(text, 1); }

void melden(const Fortschritt &f, int schritt, const QString &text)
{
    if (f.melden)
        f.melden(schritt, text);
}

// What a payment row holds beyond the member's own account and amount;
// the two kinds of run fill it differently. Null values stay empty. Both
// runs write their rows closed at once, as the due-date advance would leave
// them: the DTAUS run hands its rows to the writer itself rather than
// having it read them back as open rows.
struct Zahlungszeile
{
    QString empfaenger, bank, sepaZweck;
    QStringList erw;
    QVariant adatum, edatum, anwender, transaktionsId, sepaType;
    bool geschlossen = false;
};

// The payment rows of a run, written by Blockeinfuegung.
class Zahlungszeilen
{
public:
    explicit Zahlungszeilen(Datenbank &db)
        : m_block(db, QStringLiteral(
                          "INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, Empfaenger, Konto, BLZ, Bank, IBAN, "
                          "BIC, Betrag, Verw1, Verw2, Erw1, Erw2, Erw3, Erw4, Erw5, Erw6, SepaZweck, "
                          "NaechsteFaelligkeit, ADatum, EDatum, Anwender, TransaktionsID, Aktiv, erledigt, "
                          "SepaType)"),
                  27)
    {
    }

    // With `dtaus`, the row is also added there as the DTAUS writer reads a
    // payment row (the columns of qryBasisLS), from the very values written.
    void anfuegen(qint32 lauf, const QString &art, const Kandidat &k, const Zahlungszeile &z,
                  QList<QVariantList> *dtaus = nullptr)
    {
        const QDate neu = Faelligkeit::NaechsteFaelligkeitBerechnen(k.naechsteFaelligkeit, k.intervall);
        QVariantList w{lauf,        art,      k.mitgliederId, z.empfaenger, k.konto,
                       k.blz,       z.bank,   k.iban,         k.bic,        QVariant::fromValue(k.betrag()),
                       Verwendungszweck1(k), Verwendungszweck2(k, neu)};
        for (int i = 0; i < 6; ++i) {
            const QString erw = z.erw.value(i);
            w << (erw.isNull() ? QVariant() : QVariant(erw));
        }
        w << z.sepaZweck << neu << z.adatum << z.edatum << z.anwender << z.transaktionsId << (z.geschlossen ? 0 : 1)
          << (z.geschlossen ? 1 : 0) << z.sepaType;
        if (dtaus) {
            // Empfaenger, Konto, BLZ, Betrag, Verw1, Verw2, Erw1 … Erw6
            static constexpr int spalten[] = {3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17};
            QVariantList zahlung;
            zahlung.reserve(std::size(spalten));
            for (int i : spalten)
                zahlung.append(w.at(i));
            dtaus->append(std::move(zahlung));
        }
        m_block.anfuegen(std::move(w));
    }

    // Writes the rows still held.
    void abschliessen() { m_block.abschliessen(); }

private:
    Blockeinfuegung m_block;
};

// The marked members of a run: their numbers in the order marked and,
// where the caller has them, the candidates as its list read them (shared
// with the caller's list, which it does not change while the run lasts).
// `gesucht` holds each member once, sorted by number, with the position of
// its candidate (-1: none; for a member marked twice the later one).
struct Markierung
{
    QList<qint64> nummern;
    QList<Kandidat> gelistet;
    QList<GesuchtesMitglied> gesucht;

    explicit Markierung(const QList<qint64> &markiert) : nummern(markiert)
    {
        for (qint64 id : markiert)
            gesucht.append({id, -1});
        ordnen();
    }
    explicit Markierung(const QList<Kandidat> &markiert) : gelistet(markiert)
    {
        nummern.reserve(markiert.size());
        gesucht.reserve(markiert.size());
        for (qsizetype i = 0; i < markiert.size(); ++i) {
            nummern.append(markiert.at(i).mitgliederId);
            gesucht.append({markiert.at(i).mitgliederId, i});
        }
        ordnen();
    }

    // The position of the listed candidate of member `id`, or -1.
    qsizetype platz(qint64 id) const
    {
        const auto g = std::lower_bound(gesucht.cbegin(), gesucht.cend(), id,
                                        [](const GesuchtesMitglied &m, qint64 nr) { return m.id < nr; });
        return g != gesucht.cend() && g->id == id ? g->platz : -1;
    }

private:
    // A list read in member-number order needs no sorting.
    void ordnen()
    {
        const auto frueher = [](const GesuchtesMitglied &x, const GesuchtesMitglied &y) { return x.id < y.id; };
        if (!std::is_sorted(gesucht.cbegin(), gesucht.cend(), frueher))
            std::stable_sort(gesucht.begin(), gesucht.end(), frueher);
        // Of a member marked twice the later mark counts.
        const auto gleich = [](const GesuchtesMitglied &x, const GesuchtesMitglied &y) { return x.id == y.id; };
        std::reverse(gesucht.begin(), gesucht.end());
        gesucht.erase(std::unique(gesucht.begin(), gesucht.end(), gleich), gesucht.end());
        std::reverse(gesucht.begin(), gesucht.end());
    }
};

// Whether the values a collection of the member rests on are the same in
// both: due date, state, interval and amount (with whether the first
// collection is made). A marked member whose row changed in one of them
// since the list was read is no longer the debit the user chose; another
// workstation may have collected it meanwhile, and with "Alle Anzeigen" it
// would still fit the choice.
bool gleicheZahlung(const Kandidat &gelistet, const Kandidat &jetzt)
{
    return gelistet.naechsteFaelligkeit == jetzt.naechsteFaelligkeit && gelistet.status == jetzt.status
           && gelistet.intervall == jetzt.intervall && gelistet.ohneIntervall == jetzt.ohneIntervall
           && gelistet.erstAbbuchung == jetzt.erstAbbuchung && gelistet.betrag() == jetzt.betrag();
}

// The marked members among the candidates the run reads inside its
// transaction: those still due are returned in the order they were marked
// (and counted as collected), the others counted as skipped. The read locks
// the members (see KandidatenLesen), so no other run takes them until this
// one ends. A listed member whose due date, state, interval or amount
// changed since the list was read is skipped; one whose other values changed
// (account, name, purpose) is taken as the row now holds them. When every
// listed member is still due as listed, the run works on the caller's list
// itself.
//
// Skipped as well, before anything is written: a member without due date or
// interval, which the due-date advance could not move on, and a member
// already collected for the due date this collection would write, the same
// payment rows of kind `art` the database's unique index counts.
QList<Kandidat> markierteLesen(Datenbank &db, const Einzugsauswahl &auswahl, const Markierung &markiert,
                               const QString &art, Ergebnis &ergebnis, bool *keineKandidaten = nullptr)
{
    Kandidatenabgleich abgleich = KandidatenAbgleichen(db, auswahl, markiert.gesucht, markiert.gelistet);
    if (keineKandidaten)
        *keineKandidaten = !abgleich.irgendeiner;
    const bool jederWieGelistet = !markiert.gelistet.isEmpty() && abgleich.neuGelesen.isEmpty()
                                  && markiert.gesucht.size() == markiert.nummern.size()
                                  && !abgleich.unveraendert.contains(false);
    QList<Kandidat> faellig;
    if (jederWieGelistet) {
        faellig = markiert.gelistet;
    } else {
        faellig.reserve(markiert.nummern.size());
        QSet<qint64> genommen;   // a member marked twice is collected once
        for (qint64 id : markiert.nummern) {
            const qsizetype p = markiert.platz(id);
            const auto neu = abgleich.neuGelesen.find(id);
            if (genommen.contains(id)) {
                ergebnis.uebersprungen.append(id);
                continue;
            }
            if (p >= 0 && abgleich.unveraendert.at(p))
                faellig.append(markiert.gelistet.at(p));
            else if (neu != abgleich.neuGelesen.end() && (p < 0 || gleicheZahlung(markiert.gelistet.at(p), *neu)))
                faellig.append(std::move(*neu));
            else {
                ergebnis.uebersprungen.append(id);
                continue;
            }
            genommen.insert(id);
        }
    }

    const QSet<qint64> eingezogen = Vorpruefung::Eingezogene(db, faellig, art);
    const auto ausgeschlossen = [&eingezogen](const Kandidat &k) {
        return !k.naechsteFaelligkeit.isValid() || k.ohneIntervall || eingezogen.contains(k.mitgliederId);
    };
    if (std::any_of(faellig.cbegin(), faellig.cend(), ausgeschlossen)) {
        QList<Kandidat> bleibende;
        bleibende.reserve(faellig.size());
        for (const Kandidat &k : std::as_const(faellig)) {
            if (ausgeschlossen(k))
                ergebnis.uebersprungen.append(k.mitgliederId);
            else
                bleibende.append(k);
        }
        faellig = std::move(bleibende);
    }
    ergebnis.gebucht.reserve(ergebnis.gebucht.size() + faellig.size());
    for (const Kandidat &k : std::as_const(faellig))
        ergebnis.gebucht.append(k.mitgliederId);
    return faellig;
}

// The members a run collects, by due date and interval as it read them.
Faelligkeit::Laufgruppen laufgruppen(const QList<Kandidat> &faellig)
{
    Faelligkeit::Laufgruppen g;
    for (const Kandidat &k : faellig)
        g.zaehlen(k.mitgliederId, k.naechsteFaelligkeit,
                  k.ohneIntervall ? std::nullopt : std::optional<int>(k.intervall));
    return g;
}

// The end of a run whose work is done: a test run keeps its files and
// leaves the database as it was, any other commits. Only then do the files
// take their names, so none looks finished for a run that was not. A file
// that cannot take its name leaves a booked run without its file: the
// messages kept so far would claim a file, so they give way to the one that
// says where it lies. A test run's file that cannot take its name is gone.
// `dateienBenennen` answers the temporary names of the files that could not
// take theirs, or throws when a file could not be completed.
void beenden(Transaktion &t, bool testlauf, const Fortschritt &f, int schritt, Meldungsaufschub &aufschub,
             Ergebnis &ergebnis, const QString &logText, const QString &logFunktion,
             const std::function<QStringList()> &dateienBenennen)
{
    if (testlauf)
        t.rollback();
    else
        t.commit();
    melden(f, schritt, QStringLiteral("Datei erhält ihren Namen..."));
    try {
        ergebnis.vorlaeufig = dateienBenennen();
        if (ergebnis.vorlaeufig.isEmpty()) {
            ergebnis.erfolgreich = true;
            return;
        }
        FehlerProtokollieren(
            DbFehler(Fehlernummer::NichtBeschreibbar,
                     QStringLiteral("Die Datei kann nicht unter ihrem Namen gespeichert werden; sie liegt unter ")
                         + QDir::toNativeSeparators(ergebnis.vorlaeufig.join(QStringLiteral(", ")))),
            logText, logFunktion);
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, logText, logFunktion);
    }
    if (testlauf) {
        for (const QString &datei : std::as_const(ergebnis.vorlaeufig))
            QFile::remove(datei);
        ergebnis.vorlaeufig.clear();
        return;
    }
    aufschub.verwerfen();
    ergebnis.ohneDatei = true;
}

// The document's transaction for a collected member: the collection amount,
// the member's account and mandate, the purpose SepaZweck or
// "Mitglieder-Nr: " and the member number.
SepaZahlung SepaZahlungAus(const Kandidat &k, int nummer, const QString &sequenz)
{
    SepaZahlung z;
    z.sequenz = sequenz;
    z.nummer = nummer;
    z.name = k.kontoinhaber;
    z.iban = k.iban;
    z.bic = k.bic;
    z.betrag = k.betrag();
    z.mandatsId = k.mandatsId;
    z.mandatsDatum = k.ausgestelltAm;
    z.zweck = k.sepaZweck.trimmed().isEmpty() ? QStringLiteral("Mitglieder-Nr: ") + QString::number(k.mitgliederId)
                                              : k.sepaZweck;
    return z;
}

} // namespace

QString UebersprungenText(const QList<qint64> &mitglieder)
{
    QStringList nummern;
    for (qint64 id : mitglieder)
        nummern << QString::number(id);
    return Zeilen({QStringLiteral("Folgende markierte Mitglieder wurden nicht eingezogen, weil sie inzwischen nicht "
                                  "mehr fällig sind (bereits eingezogen oder geändert):"),
                   nummern.join(QStringLiteral(", "))});
}

QString GebuchtOhneDateiText(const Ergebnis &ergebnis)
{
    QStringList zeilen{QStringLiteral("Der Lauf %1 ist gebucht: Die Zahlungen sind gespeichert und die "
                                      "Fälligkeiten fortgeschrieben.")
                           .arg(ergebnis.lauf)};
    if (ergebnis.vorlaeufig.isEmpty()) {
        zeilen << QStringLiteral("Die Datei konnte aber nicht gespeichert werden.");
    } else {
        zeilen << QStringLiteral("Die Datei konnte aber nicht unter ihrem Namen gespeichert werden. Sie liegt unter "
                                 "dem vorläufigen Namen:");
        for (const QString &datei : ergebnis.vorlaeufig)
            zeilen << QDir::toNativeSeparators(datei);
    }
    zeilen << QString()
           << QStringLiteral("Bitte erstellen Sie die Datei in der Finanzübersicht mit \"Diskette erneut erstellen ...\" "
                             "neu.");
    return Zeilen(zeilen);
}

QString Verwendungszweck1(const Kandidat &k)
{
    return k.verw1.isEmpty() ? MitgliedsNr(k.mitgliederId) : k.verw1;
}

QString Verwendungszweck2(const Kandidat &k, const QDate &neueFaelligkeit)
{
    return k.verw2.isEmpty() ? Faelligkeit::BeitragBis(neueFaelligkeit) : k.verw2;
}

namespace {

// The DTAUS run with the writer `dta`, in its transaction.
Ergebnis dtausLaufMit(asoDTAClass &dta, const Einzugsauswahl &auswahl, const Markierung &markiert,
                      const tswDTAOpt &optionen, const Fortschritt &fortschritt)
{
    Ergebnis ergebnis;
    Dateiabschluss dateien;
    Meldungsaufschub aufschub;   // the writer's messages wait for the end of the run
    try {
        // The year must still be one chosen year, as when the writer was
        // given it: "Alle Anzeigen" is refused with the type message.
        bool jahrOk = false;
        auswahl.jahr.toInt(&jahrOk);
        if (!jahrOk)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: für die DTAUS-Datei muss ein Jahr gewählt sein."));
        const QString art = DtaOptionen::Artkennzeichen(optionen);

        Datenbank db = DatenbankOeffnen();
        Transaktion t(db);
        ergebnis.lauf = NummernKreisHolen(QStringLiteral("DTA"), 1);

        if (fortschritt.beginnen)
            fortschritt.beginnen(int(markiert.nummern.size()));
        Zahlungszeilen zeilen(db);
        int gezaehlt = 0;
        const QList<Kandidat> faellig = markierteLesen(db, auswahl, markiert, art, ergebnis);
        const QString ausfuehrung = optionen.AusfDatum.toString(QStringLiteral("dd.MM.yyyy"));
        const QString adatum = Faelligkeit::AusfuehrungsdatumSpalte(ausfuehrung);
        const QDate edatum = QDate::currentDate();
        QList<QVariantList> zahlungen;
        zahlungen.reserve(faellig.size());
        for (const Kandidat &k : faellig) {
            melden(fortschritt, ++gezaehlt,
                   QStringLiteral("Mitglied: ") + k.kontoinhaber.left(27) + QStringLiteral(" wird berechnet..."));
            Zahlungszeile z;
            z.empfaenger = k.kontoinhaber.left(27);
            z.bank = k.bankname.left(50);
            z.sepaZweck = k.sepaZweck;
            z.erw = k.erw;
            z.adatum = adatum;
            z.edatum = edatum;
            z.geschlossen = true;
            z.anwender = ModStart::AktuellerAnwender;
            zeilen.anfuegen(ergebnis.lauf, art, k, z, &zahlungen);
        }
        zeilen.abschliessen();
        const int schritt = int(markiert.nummern.size());

        DtaOptionen::WriterEinstellen(dta, optionen);
        melden(fortschritt, schritt, QStringLiteral("Daten werden vorbereitet..."));
        // Checking the rows and making the records needs no database: it is
        // done on another thread while this one advances the due dates,
        // which the rollback takes back should the writer refuse the rows.
        std::future<asoDTAClass::Aufbereitung> aufbereitung =
            std::async(std::launch::async, [&dta, &zahlungen] { return dta.Aufbereiten(zahlungen); });
        const bool fortgeschrieben =
            Faelligkeit::LaufFortschreiben(db, ergebnis.lauf, art, laufgruppen(faellig));
        asoDTAClass::Aufbereitung aufbereitet = aufbereitung.get();
        if (!fortgeschrieben || !dta.CreateDtaDTAUS(db, std::move(aufbereitet)))
            return ergebnis;
        melden(fortschritt, schritt, QStringLiteral("Datei wird erstellt..."));
        ergebnis.bytes = dta.WriteDtaDisk(db, optionen.DiskDatum.toString(QStringLiteral("dd.MM.yyyy")),
                                          ergebnis.lauf, auswahl.firmenId, art, optionen.NameAbsender,
                                          optionen.BlzAbsender, optionen.BankNameAbsender, optionen.KontoAbsender,
                                          false, auswahl.firmenId, optionen.Laufwerk, &dateien);
        if (ergebnis.bytes <= 0)
            return ergebnis;
        melden(fortschritt, schritt, QStringLiteral("Fälligkeitsdatum berechnet und geschrieben..."));
        beenden(t, optionen.bolTemp, fortschritt, schritt, aufschub, ergebnis, LogText, LogFunktion,
                [&] { return dateien.abschliessen(); });
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, LogText, LogFunktion);
        ergebnis.erfolgreich = false;
    }
    return ergebnis;
}

Ergebnis dtausLauf(const Einzugsauswahl &auswahl, const Markierung &markiert, const tswDTAOpt &optionen,
                   const Fortschritt &fortschritt)
{
    asoDTAClass dta;
    const Ergebnis ergebnis = dtausLaufMit(dta, auswahl, markiert, optionen, fortschritt);
    // The rows the writer refused went into DTA_Fehlertabelle inside the
    // run's transaction, which the failure rolled back: they are written
    // again now, so the table holds what the writer's message points to.
    if (!ergebnis.erfolgreich && !dta.Fehlerzeilen().isEmpty()) {
        Protokolliert(false, LogText, LogFunktion, [&] {
            Datenbank db = DatenbankOeffnen();
            dta.FehlerzeilenNachtragen(db);
            return true;
        });
    }
    return ergebnis;
}

Ergebnis sepaLauf(const Einzugsauswahl &auswahl, const Markierung &markiert, const SepaAuftrag &auftrag,
                  const Fortschritt &fortschritt)
{
    Ergebnis ergebnis;
    SepaKopf kopf = auftrag.kopf;
    if (!kopf.erstellt.isValid())
        kopf.erstellt = QDateTime::currentDateTime();
    const QDate heute = kopf.erstellt.date();
    const QString zuFrueh = Target2::TerminPruefen(kopf.ausfuehrung, heute);
    if (!zuFrueh.isEmpty()) {
        Dialoge().zeigen(Meldungen::Symbol::Warnung, zuFrueh);
        return ergebnis;
    }
    const QString art = SepaVorgaben::Art(auswahl.abbuchung, kopf.art);
    const bool lastschrift = kopf.art == SepaArt::Lastschrift;
    // The sequence type of each member: its own, or the window's choice.
    const auto sequenz = [&](const Kandidat &k) {
        return lastschrift ? SepaVorgaben::Sequenztyp(k.sepaType, k.erstAbbuchung, kopf.sequenz) : QString();
    };
    Meldungsaufschub aufschub;
    clsSEPA dokument;
    bool keineKandidaten = false;
    try {
        Datenbank db = DatenbankOeffnen();
        Transaktion t(db);
        const QList<Kandidat> faellig = markierteLesen(db, auswahl, markiert, art, ergebnis, &keineKandidaten);
        if (keineKandidaten) {
            ergebnis.uebersprungen.clear();
            throw KeineKandidaten{};
        }
        ergebnis.lauf = NummernKreisHolen(QStringLiteral("DTA"), 1);
        if (faellig.isEmpty())
            return ergebnis;   // every marked member was skipped

        // The document needs no database: it is made on another thread while
        // this one writes the payment rows, the archive row and the due-date
        // advance. The transactions are numbered in the order they are
        // collected, so a document written again from the payment rows
        // carries the same references.
        if (!dokument.anlegen(auftrag.ordner, kopf.art)) {
            SEPADateiFehler(dokument);
            return ergebnis;
        }
        std::future<bool> gefuellt = std::async(std::launch::async, [&dokument, &kopf, &faellig, &sequenz] {
            QList<SepaZahlung> zahlungen;
            zahlungen.reserve(faellig.size());
            for (const Kandidat &k : faellig)
                zahlungen.append(SepaZahlungAus(k, int(zahlungen.size()) + 1, sequenz(k)));
            return dokument.fuellen(kopf, zahlungen);
        });

        Betrag summe;
        Zahlungszeilen zeilen(db);
        const QString adatum = Faelligkeit::AusfuehrungsdatumSpalte(auftrag.ausfuehrungText);
        const QDate edatum = QDate::currentDate();
        int n = 0;
        for (const Kandidat &k : faellig) {
            ++n;
            Zahlungszeile z;
            z.empfaenger = umgesetzt(k.kontoinhaber);
            z.bank = umgesetzt(k.bankname);
            z.sepaZweck = k.sepaZweck.isEmpty() ? MitgliedsNr(k.mitgliederId) : umgesetzt(k.sepaZweck);
            z.adatum = adatum;
            z.edatum = edatum;
            z.geschlossen = true;
            z.anwender = ModStart::AktuellerAnwender;
            z.transaktionsId = QString::number(n).rightJustified(4, QLatin1Char('0'));
            if (lastschrift)
                z.sepaType = sequenz(k);
            zeilen.anfuegen(ergebnis.lauf, art, k, z);
            summe += k.betrag();
        }
        zeilen.abschliessen();

        ergebnis.datei = clsSEPA::Zielpfad(auftrag.ordner, kopf.art);
        Abfrage archiv(db, QStringLiteral(
            "INSERT INTO DTA_Archiv (FirmenID, FirmenIDExtern, DTAIndex, Art, DiskDatum, Ausfuehrungsdatum, "
            "DateiName, AnzahlDatensaetze, SummeBetraege, SummeKontonummern, SummeBLZ, IBAN, BIC, Kontrollsumme, "
            "Waehrung, SEPAJN, SepaID, NachrichtenID, DatumAnlage, Anwender, Kontoinhaber, Bankname) "
            "VALUES (:prmFirmenID, :prmFirmenIDExtern, :prmLauf, :prmArt, :prmDiskDatum, :prmAusfuehrung, "
            ":prmDateiName, :prmAnzahl, :prmSummeBetraege, :prmSummeKonten, :prmSummeBLZ, :prmIBAN, :prmBIC, "
            ":prmKontrollsumme, 'EUR', 1, :prmSepaID, :prmNachricht, :prmHeute, :prmAnwender, :prmInhaber, "
            ":prmBankname)"));
        const QString nullen(17, QLatin1Char('0'));
        archiv.binde(QStringLiteral("prmFirmenID"), auswahl.firmenId)
            .binde(QStringLiteral("prmFirmenIDExtern"), auswahl.firmenId)
            .binde(QStringLiteral("prmLauf"), ergebnis.lauf)
            .binde(QStringLiteral("prmArt"), art)
            .binde(QStringLiteral("prmDiskDatum"), heute.toString(QStringLiteral("ddMMyy")))
            .binde(QStringLiteral("prmAusfuehrung"), kopf.ausfuehrung.toString(QStringLiteral("ddMMyyyy")))
            .binde(QStringLiteral("prmDateiName"), QDir::toNativeSeparators(ergebnis.datei))
            .binde(QStringLiteral("prmAnzahl"), qint64(faellig.size()))
            .binde(QStringLiteral("prmSummeBetraege"),
                   QString::number(summe.cent()).rightJustified(13, QLatin1Char('0')))
            .binde(QStringLiteral("prmSummeKonten"), nullen)
            .binde(QStringLiteral("prmSummeBLZ"), nullen)
            .binde(QStringLiteral("prmIBAN"), kopf.iban)
            .binde(QStringLiteral("prmBIC"), kopf.bic)
            .binde(QStringLiteral("prmKontrollsumme"), QVariant::fromValue(summe))
            .binde(QStringLiteral("prmSepaID"), kopf.glaeubigerId)
            .binde(QStringLiteral("prmNachricht"), NachrichtenID(kopf.erstellt))
            .binde(QStringLiteral("prmHeute"), heute)
            .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender)
            .binde(QStringLiteral("prmInhaber"), umgesetzt(kopf.kontoinhaber))
            .binde(QStringLiteral("prmBankname"), auftrag.bankname);
        archiv.ausfuehren();

        const bool fortgeschrieben =
            Faelligkeit::LaufFortschreiben(db, ergebnis.lauf, art, laufgruppen(faellig));
        if (!gefuellt.get()) {
            SEPADateiFehler(dokument);
            return ergebnis;
        }
        if (!fortgeschrieben)
            return ergebnis;
        beenden(t, auftrag.testlauf, fortschritt, 1, aufschub, ergebnis, SepaLogText, SepaLogFunktion, [&] {
            if (dokument.abschliessen())
                return QStringList();
            if (dokument.vorlaeufig().isEmpty())
                throw DbFehler(Fehlernummer::NichtBeschreibbar, dokument.fehler());
            return QStringList{dokument.vorlaeufig()};
        });
    } catch (const KeineKandidaten &) {
        // The transaction is gone before the message waits for the user.
    } catch (const std::exception &e) {
        FehlerProtokollieren(e, SepaLogText, SepaLogFunktion);
        ergebnis.erfolgreich = false;
    }
    if (keineKandidaten)
        Fehlermeldung(QStringLiteral("Bitte Datenbank überprüfen, es wurde ein Fehler festgestellt!"));
    aufschub.freigeben();
    return ergebnis;
}

} // namespace

Ergebnis DtausUebergabe(const Einzugsauswahl &auswahl, const QList<qint64> &markiert, const tswDTAOpt &optionen,
                        const Fortschritt &fortschritt)
{
    return dtausLauf(auswahl, Markierung(markiert), optionen, fortschritt);
}

Ergebnis DtausUebergabe(const Einzugsauswahl &auswahl, const QList<Kandidat> &markiert, const tswDTAOpt &optionen,
                        const Fortschritt &fortschritt)
{
    return dtausLauf(auswahl, Markierung(markiert), optionen, fortschritt);
}

Ergebnis SepaUebergabe(const Einzugsauswahl &auswahl, const QList<qint64> &markiert, const SepaAuftrag &auftrag,
                       const Fortschritt &fortschritt)
{
    return sepaLauf(auswahl, Markierung(markiert), auftrag, fortschritt);
}

Ergebnis SepaUebergabe(const Einzugsauswahl &auswahl, const QList<Kandidat> &markiert, const SepaAuftrag &auftrag,
                       const Fortschritt &fortschritt)
{
    return sepaLauf(auswahl, Markierung(markiert), auftrag, fortschritt);
}

} // namespace Einzugslauf
