/*
 * Runs one DTAUS collection over the members a user marked, inside a single database transaction.
 * It draws a run number, rereads the due candidates and claims each marked one with a conditional
 * no-op update. It then writes each claimed member's payment row into tblDaten, has the DTAUS
 * writer build and write the file, and moves the booked members' due dates on. The caller reads
 * the outcome from ergebnis.erfolgreich, which is set to true only after the last step, together
 * with the lists of booked and skipped members.
 */
#include "Einzugslauf.h"

#include "Abfrage.h"
#include "Dateiabschluss.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "DtausWriter.h"
#include "Faelligkeit.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "Nummernkreis.h"
#include "Transaktion.h"
#include "Verarbeitungsstatus.h"
#include "tswDTAOpt.h"

#include <QHash>

namespace Einzugslauf {

namespace {

// Both texts go into the error log for any exception the run throws.
const QString LogText = QStringLiteral("Fehler bei Übergabe der Fibu");
const QString LogFunktion = QStringLiteral("FibuUebergabe");

void melden(const Fortschritt &f, int schritt, const QString &text)
{
    if (f.melden)
        f.melden(schritt, text);
}

// Takes the member for this run: succeeds only while the member is still
// due as read. On the server the row stays locked until the run ends, so a
// second run over the member waits and then finds it moved on; on the file
// the run's write transaction already keeps every other writer out.
bool beanspruchen(Datenbank &db, const Kandidat &k, const Einzugsauswahl &auswahl)
{
    Abfrage a(db, QStringLiteral(
        "UPDATE Mitgliederstamm SET NaechsteFaelligkeit = NaechsteFaelligkeit "
        "WHERE MitgliederID = :prmID AND NaechsteFaelligkeit = :prmFaellig AND EinzugsID = :prmEinzug "
        "AND Verarbeitungsstatus BETWEEN :prmVon AND :prmBis"));
    a.binde(QStringLiteral("prmID"), k.mitgliederId)
        .binde(QStringLiteral("prmFaellig"), k.naechsteFaelligkeit)
        .binde(QStringLiteral("prmEinzug"), auswahl.einzugsId)
        .binde(QStringLiteral("prmVon"), Verarbeitungsstatus::Erfasst)
        .binde(QStringLiteral("prmBis"), Verarbeitungsstatus::BankeinzugZugestellt);
    // One affected row means the member still matched as read. Zero means its due date, collection
    // kind or status changed since KandidatenLesen, and the caller skips it.
    return a.ausfuehren() == 1;
}

void zahlungSchreiben(Datenbank &db, qint32 lauf, const QString &art, const Kandidat &k)
{
    // When the member has no Verw2 of its own, this next due date also ends up in Verw2, so both
    // show the same period.
    const QDate neu = Faelligkeit::NaechsteFaelligkeitBerechnen(k.naechsteFaelligkeit, k.intervall);
    Abfrage a(db, QStringLiteral(
        "INSERT INTO tblDaten (DTAIndex, Art, MitgliederID, Empfaenger, Konto, BLZ, Bank, IBAN, BIC, Betrag, "
        "Verw1, Verw2, Erw1, Erw2, Erw3, Erw4, Erw5, Erw6, SepaZweck, NaechsteFaelligkeit, Aktiv, erledigt) "
        "VALUES (:prmLauf, :prmArt, :prmID, :prmEmpfaenger, :prmKonto, :prmBLZ, :prmBank, :prmIBAN, :prmBIC, "
        ":prmBetrag, :prmVerw1, :prmVerw2, :prmErw1, :prmErw2, :prmErw3, :prmErw4, :prmErw5, :prmErw6, "
        ":prmSepaZweck, :prmFaellig, 1, 0)"));
    a.binde(QStringLiteral("prmLauf"), lauf)
        .binde(QStringLiteral("prmArt"), art)
        .binde(QStringLiteral("prmID"), k.mitgliederId)
        .binde(QStringLiteral("prmEmpfaenger"), k.kontoinhaber.left(27))
        .binde(QStringLiteral("prmKonto"), k.konto)
        .binde(QStringLiteral("prmBLZ"), k.blz)
        .binde(QStringLiteral("prmBank"), k.bankname.left(50))
        .binde(QStringLiteral("prmIBAN"), k.iban)
        .binde(QStringLiteral("prmBIC"), k.bic)
        .binde(QStringLiteral("prmBetrag"), QVariant::fromValue(k.betrag()))
        .binde(QStringLiteral("prmVerw1"), Verwendungszweck1(k))
        .binde(QStringLiteral("prmVerw2"), Verwendungszweck2(k, neu))
        .binde(QStringLiteral("prmSepaZweck"), k.sepaZweck)
        .binde(QStringLiteral("prmFaellig"), neu);
    // value(i) yields an empty string for extensions the candidate lacks, so all six parameters
    // are always bound.
    for (int i = 0; i < 6; ++i)
        a.binde(QStringLiteral("prmErw%1").arg(i + 1), k.erw.value(i));
    a.ausfuehren();
}

qint16 Monatsnummer(const QString &monat)
{
    bool ok = false;
    const int m = monat.toInt(&ok);
    return ok && m >= 1 && m <= 12 ? qint16(m) : qint16(100);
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

QString Verwendungszweck1(const Kandidat &k)
{
    // For example, member 57 without its own text gets "Mitglieds-Nr: 57".
    return k.verw1.isEmpty() ? QStringLiteral("Mitglieds-Nr: ") + QString::number(k.mitgliederId) : k.verw1;
}

QString Verwendungszweck2(const Kandidat &k, const QDate &neueFaelligkeit)
{
    return k.verw2.isEmpty() ? Faelligkeit::BeitragBis(neueFaelligkeit) : k.verw2;
}

Ergebnis DtausUebergabe(const Einzugsauswahl &auswahl, const QList<qint64> &markiert, const tswDTAOpt &optionen,
                        const Fortschritt &fortschritt)
{
    Ergebnis ergebnis;
    Dateiabschluss dateien;
    try {
        bool jahrOk = false;
        const int jahr = auswahl.jahr.toInt(&jahrOk);
        // The year is checked before the database is opened, so a missing year writes nothing and
        // only logs.
        if (!jahrOk)
            throw DbFehler(Fehlernummer::FalscherTyp,
                           QStringLiteral("Typen unverträglich: für die DTAUS-Datei muss ein Jahr gewählt sein."));
        // For example, DiskKennz "l" becomes "L". The same art goes into each payment row and into
        // the writer.
        const QString art = optionen.DiskKennz.left(2).toUpper();

        Datenbank db = DatenbankOeffnen();
        Transaktion t(db);
        // ergebnis.lauf keys every tblDaten row of this run and is passed to the writer and to the
        // due-date update.
        ergebnis.lauf = NummernKreisHolen(QStringLiteral("DTA"), 1);

        QHash<qint64, Kandidat> faellig;
        // This is a fresh read: a member marked from an older list but no longer due is missing
        // here and lands in uebersprungen.
        for (Kandidat &k : KandidatenLesen(db, auswahl))
            faellig.insert(k.mitgliederId, std::move(k));
        if (fortschritt.beginnen)
            fortschritt.beginnen(int(markiert.size()));
        int schritt = 0;
        for (qint64 id : markiert) {
            // The step is counted before the skip check, so progress reaches markiert.size() even
            // when members are skipped.
            ++schritt;
            const auto k = faellig.constFind(id);
            if (k == faellig.cend() || !beanspruchen(db, *k, auswahl)) {
                ergebnis.uebersprungen.append(id);
                continue;
            }
            melden(fortschritt, schritt,
                   QStringLiteral("Mitglied: ") + k->kontoinhaber.left(27) + QStringLiteral(" wird berechnet..."));
            zahlungSchreiben(db, ergebnis.lauf, art, *k);
            ergebnis.gebucht.append(id);
        }

        asoDTAClass dta;
        dta.setDatenquelle(optionen.Datenquelle);
        dta.setNameAbsender(optionen.NameAbsender);
        dta.setBlzAbsender(optionen.BlzAbsender);
        dta.setBankNameAbsender(optionen.BankNameAbsender);
        dta.setKontoAbsender(optionen.KontoAbsender);
        dta.setReferenzAbsender(optionen.ReferenzAbsender);
        dta.setDiskDatum(optionen.DiskDatum);
        // An unset order date goes to the writer as a null value instead of an invalid date.
        dta.setAusfDatum(optionen.AusfDatum.isValid() ? QVariant(optionen.AusfDatum) : QVariant());
        dta.setDiskKennz(optionen.DiskKennz);
        melden(fortschritt, schritt, QStringLiteral("Daten werden vorbereitet..."));
        if (!dta.CreateDtaDTAUS(db, qint16(jahr), Monatsnummer(auswahl.monat), art, 0))
            return ergebnis;
        melden(fortschritt, schritt, QStringLiteral("Datei wird erstellt..."));
        ergebnis.bytes = dta.WriteDtaDisk(db, optionen.DiskDatum.toString(QStringLiteral("dd.MM.yyyy")),
                                          ergebnis.lauf, auswahl.firmenId, art, optionen.NameAbsender,
                                          optionen.BlzAbsender, optionen.BankNameAbsender, optionen.KontoAbsender,
                                          false, auswahl.firmenId, optionen.Laufwerk, &dateien);
        // Zero or fewer bytes means no file; the early return skips the due-date step and the
        // commit.
        if (ergebnis.bytes <= 0)
            return ergebnis;
        melden(fortschritt, schritt, QStringLiteral("Fälligkeitsdatum berechnet und geschrieben..."));
        const QString ausfuehrung = optionen.AusfDatum.toString(QStringLiteral("dd.MM.yyyy"));
        // Only members with a payment row move on; a failure for one of them stops the run before
        // the commit.
        for (qint64 id : std::as_const(ergebnis.gebucht))
            if (!Faelligkeit::NaechsteFaelligkeitSchreiben(db, ergebnis.lauf, qint32(id), art, ausfuehrung))
                return ergebnis;

        // A test run keeps its file and leaves the database as it was.
        if (optionen.bolTemp)
            t.rollback();
        else
            t.commit();
        // dateien, which the writer received, is closed off only after the commit or rollback.
        dateien.abschliessen();
        ergebnis.erfolgreich = true;
    } catch (const std::exception &e) {
        // Any std::exception from the steps above, including the DbFehler for a missing year, ends
        // here and is logged.
        FehlerProtokollieren(e, LogText, LogFunktion);
        ergebnis.erfolgreich = false;
    }
    return ergebnis;
}

} // namespace Einzugslauf
