#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <optional>

class Blockeinfuegung;
class Datenbank;
class Dateiabschluss;

// The DTAUS writer: turns the payment rows of one run into the file DTAUS0
// (header record A, one record C per payment, trailer record E, all in
// 128-byte blocks) and keeps an archive copy under Fibu/ in the program folder.
//
//   asoDTAClass dta;
//   dta.setDatenquelle(u"qryBasisLS"_s); dta.setNameAbsender(...); ...   // in this order
//   if (dta.CreateDtaDTAUS(db, jahr, monat, art, 0))
//       bytes = dta.WriteDtaDisk(db, {}, lauf, firma, art, inhaber, blz, bank, konto, false, extern, ordner);
//
// A collection run hands over the rows it has just written instead
// (Aufbereiten, then CreateDtaDTAUS with the result), and the file stays in
// the object between the two steps.
//
// Both operations work on the caller's connection and inside its transaction
// (their own table writes are a savepoint of it), so a run that rolls back
// also takes back the work tables and archive row. The error rows would go
// with them: a caller that rolls back after a refusal writes them again
// afterwards (FehlerzeilenNachtragen), so that the message sending the user
// to DTA_Fehlertabelle stays true.
//
// Property setters never stop the caller: a refused value clears the
// validity flag and stores its code (1..7); a later refusal overwrites the
// code, a later accepted value does not restore validity. CreateDtaDTAUS
// reports the code and writes nothing.
class asoDTAClass
{
public:
    // Error codes of refused properties.
    enum Fehlercode {
        KeinFehler = 0,
        FehlerDatenquelle = 1,
        FehlerNameAbsender = 2,
        FehlerKontoAbsender = 3,
        FehlerBlzAbsender = 4,
        FehlerDiskDatum = 5,
        FehlerAusfDatum = 6,
        FehlerBankNameAbsender = 7,
    };

    // `heute` is the day the file is made (file-date default and the date
    // checks); tests pass a fixed day.
    explicit asoDTAClass(const QDate &heute = QDate::currentDate());

    bool gueltig() const { return m_gueltig; }
    int fehlercode() const { return m_fehlercode; }

    // Any non-empty text (1). Only recorded: the rows are read from
    // qryBasisLS for a new run and qryprmDisketteErneutErstellen for a
    // re-creation.
    void setDatenquelle(const QVariant &wert);
    // Non-empty text (2), kept as a 27-character text field (DTAText).
    void setNameAbsender(const QVariant &wert);
    // Digits only, at most 10 significant ones, not all zeros (3).
    void setKontoAbsender(const QVariant &wert);
    // Exactly 8 digits (4).
    void setBlzAbsender(const QVariant &wert);
    // A date not before today (5). A refused date is told to the user at once
    // and the file date stays as it was.
    void setDiskDatum(const QVariant &wert);
    // Null gives 8 blanks; a date d with file date <= d, today <= d and
    // d <= file date + 15 days is kept; any other value is refused (6) and
    // leaves 8 blanks.
    void setAusfDatum(const QVariant &wert);
    // Anything but null (7); not kept.
    void setBankNameAbsender(const QVariant &wert);
    // Digits only, at most 10 significant ones; anything else gives zeros.
    // Never refused.
    void setReferenzAbsender(const QVariant &wert);
    // "L" and "A" make a collection (text key "05"), "U" a credit transfer
    // (text key "51"); any other value keeps the current key. Never refused.
    void setDiskKennz(const QVariant &wert);

    // The fields as they go into the file.
    const QString &Datenquelle() const { return m_datenquelle; }
    const QString &NameAbsender() const { return m_nameAbsender; }
    const QString &KontoAbsender() const { return m_kontoAbsender; }
    const QString &BlzAbsender() const { return m_blzAbsender; }
    const QString &ReferenzAbsender() const { return m_referenzAbsender; }
    const QString &DiskDatum() const { return m_diskDatumText; }   // DDMMYY
    const QString &AusfDatum() const { return m_ausfDatum; }       // DDMMYYYY or 8 blanks
    const QString &Textschluessel() const { return m_textschluessel; }   // "05" or "51"

    // Empties the work tables and, when every property was accepted, reads
    // the run's payment rows (DTAIndex 0: the new run of Jahr/Monat/Art from
    // qryBasisLS; otherwise the archived run DTAIndex) and checks them.
    // Yes when every row was accepted and there are at least two: the work
    // tables UsysDTAA/C/E then hold the file. Every failed check is added to
    // DTA_Fehlertabelle; on a no the work tables stay empty. The outcome is
    // told through the message service.
    bool CreateDtaDTAUS(Datenbank &db, qint16 Jahr, qint16 Monat, const QString &Art, qint32 DTAIndex);

    // A payment row refused by the checks, for DTA_Fehlertabelle.
    struct Fehler
    {
        int satz;
        QVariant name;
        QString feld;
        QString text;
    };
    // The checked rows and the records C of a run's rows (see Aufbereiten).
    struct Aufbereitung
    {
        int zeilen = 0, angenommen = 0, abgelehnt = 0;
        QList<Fehler> fehler;
        qint64 summeKonto = 0, summeBlz = 0, summeCent = 0;
        QByteArray c;   // the records C in their blocks
        int cBloecke = 0;
        std::exception_ptr ausnahme;   // what stopped the checks, for CreateDtaDTAUS to report
    };

    // The same for a collection run that hands over the payment rows it has
    // just written, in two steps. Aufbereiten checks the rows (in the order
    // written, with the columns qryBasisLS gives; the amount may also be a
    // Betrag) and makes their records; it touches neither the database nor
    // the messages, so the run may have it done on another thread while it
    // goes on. CreateDtaDTAUS then does the rest as above: the error rows and
    // messages are the same, and the prepared file stays in this object
    // instead of the work tables, for WriteDtaDisk of the same object. A run
    // thus does not write 100,000 records into the data file only to read
    // them back and delete them again.
    Aufbereitung Aufbereiten(const QList<QVariantList> &zeilen) const;
    bool CreateDtaDTAUS(Datenbank &db, Aufbereitung aufbereitung);

    // The rows the last CreateDtaDTAUS added to DTA_Fehlertabelle.
    const QList<Fehler> &Fehlerzeilen() const { return m_fehlerzeilen; }
    // Adds them to DTA_Fehlertabelle again, on `db` and outside the
    // transaction whose rollback took them back. Throws DbFehler.
    void FehlerzeilenNachtragen(Datenbank &db) const;

    // Writes the work tables (or the file this object has prepared from a
    // run's rows) as the file DTAUS0 into the folder `Ziel` and as
    // Fibu/<Art>_DTAUS into the program folder, records the run in
    // DTA_Archiv (a new row, or for `Erneut` the row of DTAIndex updated),
    // empties the work tables and returns the file's size; 0 on failure.
    // Both files are written under temporary names and take their names only
    // once they are complete, their size checked and the archive row written:
    // a failure leaves the previous files as they were. `Ziel` must be an
    // existing folder; nothing in it but DTAUS0 is touched. The file-date
    // argument is not used (the A record holds the date).
    //
    // With `abschluss`, both files stay under their temporary names and are
    // noted there: a collection run gives them their names only after its
    // transaction has committed (and drops them when it rolls back).
    qint64 WriteDtaDisk(Datenbank &db, const QString &Dateidatum, qint32 DTAIndex, qint32 FirmenID,
                        const QString &Art, const QString &Kontoinhaber, const QString &BLZ,
                        const QString &Bankname, const QString &Konto, bool Erneut, qint32 FirmenIDExtern,
                        const QString &Ziel, Dateiabschluss *abschluss = nullptr);

private:
    // One file's records between the two steps: the fields of records A
    // and E by field number, the records C already in their blocks.
    struct Vorbereitet
    {
        QHash<QString, QString> a, e;
        QByteArray c;
        int cBloecke = 0;
    };

    // The checks of `zeilen` into `a`; the records C go into the work table
    // through `einC`, or without it into `a`.
    void aufbereiten(const QList<QVariantList> &zeilen, Aufbereitung &a, Blockeinfuegung *einC) const;
    bool erstellen(Datenbank &db, bool inArbeitstabellen,
                   const std::function<Aufbereitung(Blockeinfuegung *)> &aufbereitet);
    void ablehnen(Fehlercode code);
    bool lastschrift() const { return m_textschluessel == QLatin1String("05"); }

    QDate m_heute;
    bool m_gueltig = true;
    int m_fehlercode = KeinFehler;
    QString m_datenquelle;
    QString m_nameAbsender;
    QString m_kontoAbsender;
    QString m_blzAbsender;
    QString m_referenzAbsender;
    QDate m_diskDatum;
    QString m_diskDatumText;
    QString m_ausfDatum;
    QString m_textschluessel;
    std::optional<Vorbereitet> m_vorbereitet;
    QList<Fehler> m_fehlerzeilen;
};
