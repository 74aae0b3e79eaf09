/*
 * Reads the archived collection runs for the payment archive overview, totals their sums, turns
 * archived date strings into readable dates, reads one run's archive row and writes a run's DTAUS
 * file again. Lesen and ArchivsatzLesen only read through Abfrage and leave errors to the caller.
 * DtausErneutErstellen ties the DTAUS writer, a Dateiabschluss and a Meldungsaufschub to one
 * transaction. The writer prepares and writes inside that transaction, the transaction ends, and
 * only then are the files given their final names and the held-back messages let through or
 * dropped.
 */
#include "Archivlaeufe.h"

#include "Abfrage.h"
#include "Dateiabschluss.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "DtaOptionen.h"
#include "DtausWriter.h"
#include "Meldungen.h"
#include "Transaktion.h"
#include "tswDTAOpt.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace Archivlaeufe {

QList<Lauf> Lesen(Datenbank &db, const QString &firma, const QString &jahr, bool sepa)
{
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryprmDTAUebersicht"));
    // An empty organisation or year is bound as "*", the query's value for all. `sepa` goes to
    // prmDTA and picks one kind of run, so a single call never mixes DTAUS and SEPA runs.
    a.binde(QStringLiteral("prmFirmenID"), firma.isEmpty() ? QStringLiteral("*") : firma)
        .binde(QStringLiteral("prmJahr"), jahr.isEmpty() ? QStringLiteral("*") : jahr)
        .binde(QStringLiteral("prmDTA"), sepa);
    QList<Lauf> laeufe;
    // Runs are appended in the order the stored query returns them; no sorting happens here.
    while (a.naechste()) {
        Lauf l;
        l.dateiName = a.text(QStringLiteral("DateiName"));
        l.ausfuehrungsdatum = a.text(QStringLiteral("Ausfuehrungsdatum"));
        l.diskDatum = a.text(QStringLiteral("DiskDatum"));
        l.anzahl = a.zahl(QStringLiteral("AnzahlDatensaetze"));
        l.summe = a.betrag(QStringLiteral("SummeBetraege"));
        l.dtaIndex = a.zahl(QStringLiteral("DTAIndex"));
        // The month is narrowed to int for the Monat column.
        l.monat = int(a.zahl(QStringLiteral("Monat")));
        l.bankname = a.text(QStringLiteral("Bankname"));
        laeufe.append(l);
    }
    return laeufe;
}

Betrag Gesamtsumme(const QList<Lauf> &laeufe)
{
    Betrag summe;
    for (const Lauf &l : laeufe)
        summe += l.summe;
    return summe;
}

QString DatumText(const QString &archiviert)
{
    // Trimming first lets blank-padded fields reach the length test, and it is why a blank DTAUS
    // execution date comes back as an empty string.
    const QString t = archiviert.trimmed();
    QDate d;
    if (t.size() == 8)
        d = QDate::fromString(t, QStringLiteral("ddMMyyyy"));
    else if (t.size() == 6)
        // Two-digit years are those of this century: the files were made
        // after 2000, and Qt would read them as 19YY.
        d = QDate::fromString(t.left(4) + QStringLiteral("20") + t.mid(4), QStringLiteral("ddMMyyyy"));
    // Any length other than 8 or 6, or digits that make no date, leaves `d` invalid, so the
    // trimmed text comes back unchanged. Example: "150324" becomes "15032024" and is shown as
    // "15.03.2024"; "320124" becomes "32012024", which is no date, so "320124" is returned.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : t;
}

std::optional<Archivsatz> ArchivsatzLesen(Datenbank &db, qint64 dtaIndex)
{
    Abfrage a(db, QStringLiteral("SELECT DTAIndex, FirmenID, Kontoinhaber, Bankname, BLZ, Konto, IBAN, BIC, SepaID "
                                 "FROM DTA_Archiv WHERE DTAIndex = :prmDTAIndex"));
    a.binde(QStringLiteral("prmDTAIndex"), dtaIndex);
    // A DTAIndex with no archive row gives nullopt, not an empty Archivsatz, so callers can tell
    // "no row" apart from a row with empty fields.
    if (!a.naechste())
        return std::nullopt;
    Archivsatz s;
    s.dtaIndex = a.zahl(QStringLiteral("DTAIndex"));
    s.firmenId = a.zahl(QStringLiteral("FirmenID"));
    s.kontoinhaber = a.text(QStringLiteral("Kontoinhaber"));
    s.bankname = a.text(QStringLiteral("Bankname"));
    s.blz = a.text(QStringLiteral("BLZ"));
    s.konto = a.text(QStringLiteral("Konto"));
    s.iban = a.text(QStringLiteral("IBAN"));
    s.bic = a.text(QStringLiteral("BIC"));
    s.sepaId = a.text(QStringLiteral("SepaID"));
    return s;
}

qint64 DtausErneutErstellen(const tswDTAOpt &optionen, int jahr, int monat, qint32 lauf, qint32 firmenId)
{
    // The type code comes from the options, and the writer takes its settings from them before it
    // reads any rows.
    const QString art = DtaOptionen::Artkennzeichen(optionen);
    asoDTAClass dta;
    DtaOptionen::WriterEinstellen(dta, optionen);
    Dateiabschluss dateien;
    // The writer's messages wait until the archive row is written and the
    // files have their names.
    Meldungsaufschub aufschub;
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    // Year and month are narrowed to qint16 for the writer.
    if (!dta.CreateDtaDTAUS(db, qint16(jahr), qint16(monat), art, lauf)) {
        // The rows the writer rejected stay in DTA_Fehlertabelle, where its
        // message sends the user to correct them.
        t.commit();
        return 0;
    }
    // The disk date is handed over as dd.MM.yyyy text. `dateien` collects the files written, so
    // they are named only after the transaction has ended.
    const qint64 bytes = dta.WriteDtaDisk(db, optionen.DiskDatum.toString(QStringLiteral("dd.MM.yyyy")), lauf,
                                          firmenId, art, optionen.NameAbsender, optionen.BlzAbsender,
                                          optionen.BankNameAbsender, optionen.KontoAbsender, true, 0,
                                          optionen.Laufwerk, &dateien);
    // No commit happens on this path, so the writer's changes are not confirmed here.
    if (bytes <= 0)
        return 0;
    // With "Temporär erzeugen" the file is kept but the rollback throws away the archive row
    // update.
    if (optionen.bolTemp)
        t.rollback();
    else
        t.commit();
    // abschliessen hands back the files that could not take their final names; an empty list means
    // all of them are in place.
    const QStringList liegen = dateien.abschliessen();
    if (!liegen.isEmpty()) {
        // Nothing is booked by a re-creation: the files are of no use under
        // other names, and the writer's report of them is not true.
        for (const QString &datei : liegen)
            QFile::remove(datei);
        // The deferred messages are dropped, so the user sees only the error thrown here and not
        // the writer's report of the removed files.
        aufschub.verwerfen();
        throw DbFehler(Fehlernummer::NichtBeschreibbar,
                       QStringLiteral("Die Datei kann nicht unter ihrem Namen im Verzeichnis %1 gespeichert werden.")
                           .arg(QDir::toNativeSeparators(optionen.Laufwerk)));
    }
    return bytes;
}

} // namespace Archivlaeufe
