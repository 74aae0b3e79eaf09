#pragma once

#include "Betrag.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class Abfrage;
class Datenbank;
class Dateiabschluss;
class QIODevice;
class QSaveFile;

// The SEPA document of a collection run: a direct debit (pain.008) or a
// credit transfer (pain.001) with one group header, one payment block per
// sequence type present (a credit transfer has one) and one transaction per
// payment.
//
//   SepaKopf kopf;  kopf.art = SepaArt::Lastschrift;  kopf.erstellt = QDateTime::currentDateTime(); ...
//   clsSEPA dok;
//   if (dok.schreiben(ordner, kopf, zahlungen)) {
//       ... write the run's rows with NachrichtenID(kopf.erstellt), commit the transaction ...
//       dok.abschliessen();          // now SEPA-LST.XML / SEPA-UEB.XML is there
//   }                                // otherwise dok.verwerfen() or let it go
//
// The document is written under a temporary name beside its target and takes
// its name only on abschliessen(); a failed, discarded or abandoned write
// leaves no file of the target's name, and an older document stays as it
// was until then. A document that cannot take its name stays under its
// temporary name (vorlaeufig()), for the caller to name or remove.

// Which schemas the documents follow.
enum class SepaFormat {
    // The German banks' current formats: pain.008.001.08 and pain.001.001.09.
    Aktuell,
    // The formats of 2013: pain.008.003.02 and pain.001.003.03.
    Format2013,
};

enum class SepaArt { Lastschrift, Ueberweisung };

// A postal address. Written only when `ort` is given, in structured form
// (street, number, postcode, town, country) and, when `zeilen` holds lines,
// in hybrid form with up to two free address lines beside town and country.
// The 2013 formats know only country and two free lines: the first of
// `zeilen` or street with number, then postcode with town.
struct SepaAdresse
{
    QString strasse, hausnummer, plz, ort;
    QString land = QStringLiteral("DE");   // ISO 3166 code
    QStringList zeilen;
    bool vorhanden() const { return !ort.trimmed().isEmpty(); }
};

// The run's own values (the run window's fields).
struct SepaKopf
{
    SepaArt art = SepaArt::Lastschrift;
    SepaFormat format = SepaFormat::Aktuell;
    QString initiator;        // initiating party (txtSepa(0))
    QString kontoinhaber;     // holder of the own account (txtSepa(1))
    QString iban;             // own IBAN (txtSepa(2))
    QString bic;              // own BIC (txtSepa(3)); may be empty
    SepaAdresse adresse;      // own address; optional
    QString sammlerReferenz;  // PmtInfId (txtSepa(4))
    QDate ausfuehrung;        // collection or execution date (txtSepa(5))
    QString glaeubigerId;     // creditor identifier (txtSepa(6)), direct debit only
    QString lastschriftart = QStringLiteral("CORE");   // CORE, COR1, B2B
    // FRST, RCUR, OOFF, FNAL: the sequence type of payments without their own.
    QString sequenz = QStringLiteral("FRST");
    // The one clock reading of the run: CreDtTm, MsgId, the day an empty
    // mandate date stands for, and the archive's NachrichtenID.
    QDateTime erstellt;
};

// One payment: the member's side of a transaction.
struct SepaZahlung
{
    int nummer = 0;        // transaction number n; 0: its place in the list (1, 2, 3 ...)
    QString name;          // account holder
    QString iban;
    QString bic;           // may be empty (IBAN only)
    Betrag betrag;         // written in whole cents
    QString mandatsId;     // as stored; see MandatsReferenz
    QDate mandatsDatum;    // invalid: the day of `erstellt`
    QString zweck;         // purpose text
    SepaAdresse adresse;   // optional
    // Direct debit: the sequence type whose payment block the payment goes
    // into; empty: the document's (SepaKopf::sequenz).
    QString sequenz;
};

class clsSEPA
{
public:
    clsSEPA();
    ~clsSEPA();   // discards a document not yet finished
    clsSEPA(const clsSEPA &) = delete;
    clsSEPA &operator=(const clsSEPA &) = delete;

    // The document's file name: "SEPA-LST.XML" or "SEPA-UEB.XML".
    static QString Dateiname(SepaArt art);
    // `ordner` and the file name with one separator between them.
    static QString Zielpfad(const QString &ordner, SepaArt art);

    // Checks the values and writes the whole document under a temporary name
    // in `ordner` (an existing folder). Yes when it is complete; no with
    // fehler() set, and nothing left behind, when a value cannot go into the
    // document (no IBAN, a malformed BIC, an amount of 0, ...) or the file
    // cannot be written. A document written before and not finished is
    // discarded first.
    bool schreiben(const QString &ordner, const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen);
    // schreiben in two steps, for a caller that has the document made on
    // another thread: anlegen opens the temporary file, on the caller's
    // thread; fuellen writes the document into it, on any one thread, and
    // on a failure leaves the file for verwerfen() on the caller's thread.
    bool anlegen(const QString &ordner, SepaArt art);
    bool fuellen(const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen);
    // Gives the written document its name, replacing a file of that name.
    // No with fehler() set when nothing is written or the document cannot be
    // completed; also when it cannot take its name, and then it stays under
    // its temporary name vorlaeufig(), which this object no longer removes.
    bool abschliessen();
    // Removes the written document; harmless when there is none.
    void verwerfen();

    bool geschrieben() const { return m_datei != nullptr; }
    const QString &zielpfad() const { return m_zielpfad; }
    // Where the document lies when abschliessen() could not give it its
    // name; empty otherwise.
    const QString &vorlaeufig() const { return m_vorlaeufig; }
    const QString &fehler() const { return m_fehler; }
    // Number of transactions and control sum of the last written document.
    int anzahl() const { return m_anzahl; }
    Betrag kontrollsumme() const { return m_summe; }

    // The document itself, without any file: checks the values and writes
    // the UTF-8 text to `ziel`. No with `fehler` set when a value cannot go
    // into the document; then `ziel` may hold part of it.
    static bool erzeugen(QIODevice &ziel, const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen,
                         QString *fehler = nullptr, int *anzahl = nullptr, Betrag *summe = nullptr);

private:
    std::unique_ptr<QSaveFile> m_datei;   // writes to a temporary name of m_abschluss
    std::unique_ptr<Dateiabschluss> m_abschluss;
    QString m_zielpfad;
    QString m_vorlaeufig;
    QString m_fehler;
    int m_anzahl = 0;
    Betrag m_summe;
};

// "ID-", the day as YYMMDD, "-", the time as HHMM: the document's MsgId and
// the archive's NachrichtenID, both from the run's one clock reading.
QString NachrichtenID(const QDateTime &zeitpunkt);

// The mandate reference: a numeric value padded with zeros to five digits
// (42 -> 00042), other text unchanged; empty: the transaction number padded.
QString MandatsReferenz(const QString &mandatsId, int nummer);

// Whether the documents of `format` can carry the mandate reference as
// MandatsReferenz gives it: at most 35 characters of the SEPA set (see
// SepaText.h), and no blank in the formats of 2013.
bool SepaMandatsReferenzGueltig(const QString &referenz, SepaFormat format);

// Whether the documents of `format` accept the BIC (blanks removed, any
// letter case): 8 or 11 characters of the format's pattern. An empty BIC is
// none; the documents write NOTPROVIDED in its place.
bool SepaBicGueltig(const QString &bic, SepaFormat format);

// The longest account holder's name and purpose text the documents carry;
// a longer one is cut after the SEPAText conversion.
constexpr qsizetype SepaNameLaenge = 70;
constexpr qsizetype SepaZweckLaenge = 140;

// The format of the setting "SEPAFormat": "2013" for the formats of 2013,
// anything else (and no setting) the current formats.
SepaFormat SEPAFormatEinstellung();

// Logs why the document of a new run could not be written, as
// "Fehler bei Erstellen der Fibu (SEPA-Datei)" of "FibuUebergabeSEPA";
// always no. The run leaves a written document unfinished for its
// abschliessen() after the transaction has been committed.
bool SEPADateiFehler(const clsSEPA &dokument);

// Writes the document of the archived run DTAIndex again from its payment
// rows (qryprmSEPAErneutErstellen) and finishes it, each payment in the block
// of the sequence type it was collected with (the run's choice for rows
// that kept none). The collection or execution date is kopf.ausfuehrung,
// which must be the next TARGET2 business day after the day of
// kopf.erstellt or later. No when the date is too early, the run has no
// rows or the document cannot be written; `grund` then says why, in words
// for the user, and a failure of the document is logged under
// "SEPAErneutErstellen".
bool SEPAErneutErstellen(Datenbank &db, qint32 DTAIndex, const QString &ordner, SepaKopf kopf,
                         QString *grund = nullptr);
