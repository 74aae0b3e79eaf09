/*
 * Builds a DTAUS file: payment rows are checked, each accepted one becomes a fixed-layout record C
 * of 2 to 5 blocks of 128 characters, and a header A and a trailer E with counts and control sums
 * enclose them. The sender setters check their values; a refused one marks the object invalid, and
 * erstellen then stops. Preparation has two routes. The database CreateDtaDTAUS stores A, C and E
 * in the work tables UsysDTAA/C/E. Aufbereiten followed by the other CreateDtaDTAUS keeps the
 * bytes in m_vorbereitet. WriteDtaDisk, called after either route, joins A, C and E, writes the
 * target and archive files, records the run in DTA_Archiv and empties the work tables.
 */
#include "DtausWriter.h"

#include "Abfrage.h"
#include "Blockeinfuegung.h"
#include "Dateiabschluss.h"
#include "Datenbank.h"
#include "DtaText.h"
#include "DtausFelder.h"
#include "Logbuch.h"
#include "Meldungen.h"
#include "ModStart.h"
#include "ProgrammOrdner.h"
#include "SystemDienste.h"
#include "Transaktion.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <bitset>
#include <cmath>
#include <numeric>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Every record fills whole 128-character blocks, and WriteDtaDisk checks the file size against the
// number of blocks times this length.
constexpr int Blocklaenge = 128;
constexpr int TextBreite = 27;
// A record C holds at most 13 extension parts, the purpose lines after the first.
constexpr int MaxErweiterungen = 13;
// A run with fewer accepted records than this produces no file.
constexpr int MindestSaetze = 2;
constexpr int PfadNichtGefunden = 76;

// The same name is used in the target folder and stored in DTA_Archiv.
const QString Dateiname = QStringLiteral("DTAUS0");

// Columns of the work tables in the order of their records; the parameter of
// a column is ":p" followed by its name.
const QStringList ASpalten = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s,
                              u"8"_s, u"9"_s, u"10"_s, u"11a"_s, u"11b"_s, u"11c"_s, u"12"_s};
const QStringList ESpalten = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s};
// Record C up to field 18; the extension part follows.
const QStringList CSpaltenKern = {u"1"_s,  u"2"_s,  u"3"_s,   u"4"_s,   u"5"_s,  u"6"_s,   u"7a"_s,
                                  u"7b"_s, u"8"_s,  u"9"_s,   u"10"_s,  u"11"_s, u"12"_s,  u"13"_s,
                                  u"14a"_s, u"14b"_s, u"15"_s, u"16"_s, u"17a"_s, u"17b"_s, u"18"_s};

// Gives the names "19" to "48", 30 columns. With the 21 core columns this makes the 51 fields
// whose widths CBreiten holds.
QStringList cErweiterungsSpalten()
{
    QStringList spalten;
    for (int k = 19; k <= 48; ++k)
        spalten << QString::number(k);
    return spalten;
}
const QStringList CSpaltenErweiterung = cErweiterungsSpalten();
const QStringList CSpalten = CSpaltenKern + CSpaltenErweiterung;

// Where extension k (1-based) goes: type and text column, and the filler
// field written before it (before the 3rd, 7th and 11th).
struct Platz
{
    const char *typ;
    const char *text;
    const char *fueller;
    int fuellerBreite;
};
// Each filler fills the rest of a block, so the extension after it starts on a block boundary. For
// example, the 3rd extension starts at 187 + 2 × 29 + 11 = 256, the start of block 3.
constexpr std::array<Platz, MaxErweiterungen> Plaetze = {{
    {"19", "20", nullptr, 0}, {"21", "22", nullptr, 0}, {"24", "25", "23", 11}, {"26", "27", nullptr, 0},
    {"28", "29", nullptr, 0}, {"30", "31", nullptr, 0}, {"33", "34", "32", 12}, {"35", "36", nullptr, 0},
    {"37", "38", nullptr, 0}, {"39", "40", nullptr, 0}, {"42", "43", "41", 12}, {"44", "45", nullptr, 0},
    {"46", "47", nullptr, 0},
}};
// C48 fills the end of block 5 after 13 extensions: 512 + 3 × 29 + 41 = 640.
constexpr int SchlussBreite = 41;   // C48

// Column names of the data source as its contract names them, for the
// error table (the server would spell the query's own names in small letters).
const QString SpalteName = QStringLiteral("Empfaenger");
const QString SpalteKonto = QStringLiteral("Konto");
const QString SpalteBlz = QStringLiteral("BLZ");
const QString SpalteBetrag = QStringLiteral("Betrag");

QString leer(int n) { return QString(n, QLatin1Char(' ')); }
QString nullen(int n) { return QString(n, QLatin1Char('0')); }

// Names are double-quoted because these column names start with a digit, such as "11a".
QString quoteListe(const QStringList &spalten)
{
    QStringList q;
    for (const QString &s : spalten)
        q << u'"' + s + u'"';
    return q.join(u", ");
}

QString parameterListe(const QStringList &spalten)
{
    QStringList p;
    for (const QString &s : spalten)
        p << u":p"_s + s;
    return p.join(u", ");
}

// A work-table row: column -> value; columns not set are written as NULL.
using Satz = QHash<QString, QString>;

// Parameter names are "p" plus the column name, matching parameterListe. A column missing from the
// row is bound as NULL.
void satzEinfuegen(Abfrage &einfuegen, const QStringList &spalten, const Satz &satz)
{
    for (const QString &s : spalten) {
        const auto it = satz.constFind(s);
        einfuegen.binde(u"p"_s + s, it == satz.cend() ? QVariant() : QVariant(*it));
    }
    einfuegen.ausfuehren();
}

void arbeitstabellenLeeren(Datenbank &db)
{
    db.ausfuehren(QStringLiteral("DELETE FROM UsysDTAA"));
    db.ausfuehren(QStringLiteral("DELETE FROM UsysDTAC"));
    db.ausfuehren(QStringLiteral("DELETE FROM UsysDTAE"));
}

// An unknown code gives an empty text.
QString fehlertext(int code)
{
    switch (code) {
    case asoDTAClass::FehlerDatenquelle: return QStringLiteral("Prüfen Sie die Angaben zur Datenquelle !");
    case asoDTAClass::FehlerNameAbsender: return QStringLiteral("Prüfen Sie den Name des Disk-Absenders !");
    case asoDTAClass::FehlerKontoAbsender: return QStringLiteral("Prüfen Sie die Kontonummer des Disk-Absenders !");
    case asoDTAClass::FehlerBlzAbsender: return QStringLiteral("Prüfen Sie die Bankleitzahl des Disk-Absenders !");
    case asoDTAClass::FehlerDiskDatum: return QStringLiteral("Prüfen Sie das Disketten-Erstelldatum !");
    case asoDTAClass::FehlerAusfDatum: return QStringLiteral("Prüfen Sie das DTA-Ausführungsdatum !");
    case asoDTAClass::FehlerBankNameAbsender: return QStringLiteral("Prüfen Sie den Banknamen des Absender !");
    default: return {};
    }
}

// A text of blanks only counts as empty too.
bool istLeer(const QVariant &wert) { return wert.isNull() || wert.toString().trimmed().isEmpty(); }

// The widths of the fields of record C, in the order of CSpalten.
constexpr std::array<int, 51> CBreiten{
    4,  1, 8,  8, 10, 13, 2,  3, 1,  11, 8,  10, 11, 3,  27, 8,  27, 27, 1,  2,  2,    // 1 … 18
    2,  27, 2, 27, 11, 2, 27, 2, 27, 2,  27, 2,  27, 12, 2,  27, 2,  27, 2,  27, 2, 27,  // 19 … 40
    12, 2, 27, 2, 27, 2, 27, 41};                                                         // 41 … 48
// The core fields add up to 187 characters, and all 51 fields to exactly five blocks. A change to
// any width must keep this sum.
static_assert(std::accumulate(CBreiten.cbegin(), CBreiten.cend(), 0) == 5 * Blocklaenge);

// Blocks a record C with this many extension parts occupies.
int cBloecke(int erweiterungen) { return erweiterungen <= 2 ? 2 : erweiterungen <= 6 ? 3 : erweiterungen <= 10 ? 4 : 5; }

// A record C in its fixed layout: every field at its place, blanks where no
// field is set. Every field is exactly as wide as its column and the fields
// a record leaves out are always its last ones, so the record as its work
// table gives it back (the set fields joined, cut into blocks padded with
// blanks) is the start of this text. A run makes one per payment, so the
// fields are written in place rather than through a map.
class CSatz
{
public:
    // Writes `wert` into field `platz` (its place in CSpalten).
    void insert(qsizetype platz, const QString &wert)
    {
        // Only an exact width is accepted. Callers pad or cut values beforehand, and a wrong width
        // throws rather than shifting later fields.
        const int breite = CBreiten[size_t(platz)];
        if (wert.size() != breite)
            throw DbFehler(Fehlernummer::AllgemeinerFehler,
                           QStringLiteral("Feld C%1 hat %2 statt %3 Zeichen.")
                               .arg(CSpalten.at(platz))
                               .arg(wert.size())
                               .arg(breite));
        // m_text must already be five blocks long. Only vorlage sets this, so insert is used on
        // records made by vorlage or copied from one.
        std::copy(wert.cbegin(), wert.cend(), m_text.begin() + anfang(platz));
        m_gesetzt[size_t(platz)] = true;
    }
    // Lookup by name goes through platz; an unknown name gives place 0, the field C1.
    void insert(const QString &spalte, const QString &wert) { insert(platz(spalte), wert); }

    // Its work-table row: the record number `satz`, then the fields; those
    // not set are NULL.
    QVariantList zeile(int satz) const
    {
        // Gives 52 values, the record number followed by the 51 fields, in the order of the INSERT
        // column list built in erstellen.
        QVariantList werte;
        werte.reserve(qsizetype(CBreiten.size()) + 1);
        werte.append(satz);
        for (size_t i = 0; i < CBreiten.size(); ++i)
            werte.append(m_gesetzt[i] ? QVariant(m_text.mid(anfang(qsizetype(i)), CBreiten[i])) : QVariant());
        return werte;
    }

    // The record in its blocks, with this many extension parts.
    QStringView bloecke(int erweiterungen) const
    {
        // Because unset fields are always the last ones, this prefix is the whole record. With 3
        // extensions it is the first 384 characters.
        return QStringView(m_text).left(cBloecke(erweiterungen) * Blocklaenge);
    }

    // A record with only the given fields set.
    static CSatz vorlage(std::initializer_list<std::pair<QString, QString>> felder)
    {
        CSatz c;
        c.m_text = QString(5 * Blocklaenge, QLatin1Char(' '));
        for (const auto &[spalte, wert] : felder)
            c.insert(spalte, wert);
        return c;
    }

    // The name-to-place table is built once, on the first call.
    static qsizetype platz(const QString &spalte)
    {
        static const QHash<QString, qsizetype> plaetze = [] {
            QHash<QString, qsizetype> h;
            Q_ASSERT(CSpalten.size() == qsizetype(CBreiten.size()));
            for (qsizetype i = 0; i < CSpalten.size(); ++i)
                h.insert(CSpalten.at(i), i);
            return h;
        }();
        return plaetze.value(spalte);
    }

private:
    // The start of each field is the sum of the widths before it. For example, C4 starts at 4 + 1
    // + 8 = 13.
    static qsizetype anfang(qsizetype platz)
    {
        static const std::array<qsizetype, CBreiten.size()> anfaenge = [] {
            std::array<qsizetype, CBreiten.size()> a{};
            for (size_t i = 1; i < a.size(); ++i)
                a[i] = a[i - 1] + CBreiten[i - 1];
            return a;
        }();
        return anfaenge[size_t(platz)];
    }

    QString m_text;
    std::bitset<CBreiten.size()> m_gesetzt;
};

// Writes the purpose lines from position 5 of a payment row into the
// extension slots of its record C, up to the first missing or empty one;
// returns how many were written. A fourteenth line only fills C48 with blanks.
int erweiterungenEintragen(CSatz &c, const QVariantList &zeile)
{
    int erweiterungen = 0;
    // Columns 0 to 4 of a row are the name, account, bank code, amount and first purpose line;
    // extensions start after them.
    for (qsizetype k = 5; k < zeile.size(); ++k) {
        // The first empty line ends the extensions, so lines after a gap are not written.
        if (istLeer(zeile.at(k)))
            break;
        // When 13 extensions are already written, a further line only marks C48 as set with
        // blanks. Its text is not written.
        if (erweiterungen == MaxErweiterungen) {
            c.insert(u"48"_s, leer(SchlussBreite));
            break;
        }
        // The places of the extension fields, found once.
        struct Stellen
        {
            qsizetype typ, text, fueller;
        };
        // The field places of the 13 slots are looked up once, on the first call.
        static const std::array<Stellen, MaxErweiterungen> stellen = [] {
            std::array<Stellen, MaxErweiterungen> a;
            for (size_t i = 0; i < a.size(); ++i) {
                const Platz &p = Plaetze[i];
                a[i] = {CSatz::platz(QString::fromLatin1(p.typ)), CSatz::platz(QString::fromLatin1(p.text)),
                        p.fueller ? CSatz::platz(QString::fromLatin1(p.fueller)) : -1};
            }
            return a;
        }();
        // Each extension part is given type "02".
        static const QString typ = u"02"_s;
        const Platz &p = Plaetze[size_t(erweiterungen)];
        const Stellen &st = stellen[size_t(erweiterungen)];
        // The filler is set before the 3rd, 7th and 11th extension, so it appears in the
        // work-table row as blanks instead of NULL.
        if (p.fueller)
            c.insert(st.fueller, leer(p.fuellerBreite));
        c.insert(st.typ, typ);
        // insert requires this text to be exactly 27 characters wide.
        c.insert(st.text, DTAText(zeile.at(k), 0));
        ++erweiterungen;
    }
    return erweiterungen;
}

// The amount of a payment row as the data source gives it, read as the data
// layer reads an amount column (integer or floating count of ten-thousandths,
// or a text), or as a run hands it over; nullopt when it is no amount.
std::optional<Betrag> betragAus(const QVariant &wert)
{
    // A missing amount gives a default Betrag, whose cent value then decides whether the row is
    // accepted.
    if (wert.isNull())
        return Betrag();
    if (wert.metaType() == QMetaType::fromType<Betrag>())
        return wert.value<Betrag>();
    switch (wert.metaType().id()) {
    case QMetaType::LongLong:
    // Integers are taken as raw units directly.
    case QMetaType::Int: return Betrag::ausRoh(wert.toLongLong());
    // A floating value is rounded to the nearest raw unit.
    case QMetaType::Double: return Betrag::ausRoh(std::llround(wert.toDouble()));
    default: return Betrag::ausText(wert.toString());
    }
}

// A DbFehler contributes its own number and text; any other exception gives the general error
// number and what(). The error is logged first, then shown as text, separator and number.
void unerwarteterFehler(const std::exception &e, const QString &trenner, const QString &beschreibung,
                        const QString &funktion)
{
    int nummer = Fehlernummer::AllgemeinerFehler;
    QString text = QString::fromUtf8(e.what());
    if (const auto *db = dynamic_cast<const DbFehler *>(&e)) {
        nummer = db->nummer();
        text = db->text();
    }
    FehlerProtokollieren(e, beschreibung, funktion);
    Hinweis(text + trenner + QString::number(nummer), ProgrammName());
}

// Appends `text` cut into `bloecke` blocks of 128 characters, blank-padded.
void bloeckeAnhaengen(QByteArray &inhalt, QStringView text, int bloecke)
{
    // This is always a multiple of 128 bytes, which the size check in WriteDtaDisk depends on.
    DTAAnsiAnhaengen(inhalt, text, qsizetype(bloecke) * Blocklaenge);
}

// The texts of `spalten` of the current row, one after the other, appended
// to `text` (a buffer used row after row).
void verketten(const Abfrage &a, const QStringList &spalten, QString &text)
{
    for (const QString &s : spalten)
        a.textAnhaengen(s, text);
}

// A work-table row read back: column -> text, NULL as empty text.
Satz satzLesen(const Abfrage &a, const QStringList &spalten)
{
    Satz satz;
    for (const QString &s : spalten)
        satz.insert(s, a.text(s));
    return satz;
}

// A column missing from the row adds nothing to the text.
QString verketten(const Satz &satz, const QStringList &spalten)
{
    QString text;
    for (const QString &s : spalten)
        text += satz.value(s);
    return text;
}

// The payment rows of a new run (DTAIndex 0) or of an archived one, read
// completely first, as a snapshot of the source.
QList<QVariantList> quelleLesen(Datenbank &db, qint16 Jahr, qint16 Monat, const QString &Art, qint32 DTAIndex)
{
    // All rows are read before any are processed, so the later steps work on a fixed copy of the
    // source.
    QList<QVariantList> zeilen;
    Abfrage quelle = DTAIndex == 0 ? Abfrage::gespeichert(db, QStringLiteral("qryBasisLS"))
                                   : Abfrage::gespeichert(db, QStringLiteral("qryprmDisketteErneutErstellen"));
    // A new run takes the rows of the given year, month and type with a status from 10 to 149. An
    // archived run is found by its DTAIndex alone.
    if (DTAIndex == 0) {
        quelle.binde(QStringLiteral("prmJahr"), Jahr)
            .binde(QStringLiteral("prmMonat"), Monat)
            .binde(QStringLiteral("prmStatusVon"), 10)
            .binde(QStringLiteral("prmStatusBis"), 149)
            .binde(QStringLiteral("prmArt"), Art);
    } else {
        quelle.binde(QStringLiteral("prmDTAIndex"), DTAIndex);
    }
    const int spalten = int(quelle.spalten().size());
    while (quelle.naechste()) {
        QVariantList werte;
        for (int k = 0; k < spalten; ++k)
            werte << quelle.wert(k);
        zeilen << werte;
    }
    return zeilen;
}

// Writes the parts of the file one after the other to `datei` under its
// temporary name.
void schreibenOderFehler(QSaveFile &datei, std::initializer_list<QByteArrayView> teile)
{
    // Failing to open gives NichtBeschreibbar, and a short write or failed flush gives
    // DatentraegerVoll. Nothing is committed here, so the final name stays untouched until
    // festschreiben.
    if (!datei.open(QIODevice::WriteOnly))
        throw DbFehler(Fehlernummer::NichtBeschreibbar,
                       QStringLiteral("Die Datei %1 kann nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(datei.fileName()), datei.errorString()));
    for (const QByteArrayView teil : teile)
        if (datei.write(teil.data(), teil.size()) != teil.size())
            throw DbFehler(Fehlernummer::DatentraegerVoll,
                           QStringLiteral("Die Datei %1 kann nicht vollständig geschrieben werden: %2")
                               .arg(QDir::toNativeSeparators(datei.fileName()), datei.errorString()));
    if (!datei.flush())
        throw DbFehler(Fehlernummer::DatentraegerVoll,
                       QStringLiteral("Die Datei %1 kann nicht vollständig geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(datei.fileName()), datei.errorString()));
}

// commit puts the written temporary file in place under its final name.
void festschreiben(QSaveFile &datei)
{
    if (!datei.commit())
        throw DbFehler(Fehlernummer::NichtBeschreibbar,
                       QStringLiteral("Die Datei %1 kann nicht gespeichert werden: %2")
                           .arg(QDir::toNativeSeparators(datei.fileName()), datei.errorString()));
}

} // namespace

// Until the setters run, the sender fields hold blanks or zeros of their field widths, and the
// file date is today.
asoDTAClass::asoDTAClass(const QDate &heute)
    : m_heute(heute),
      m_datenquelle(QStringLiteral("qryBasisLS")),
      m_nameAbsender(leer(TextBreite)),
      m_kontoAbsender(nullen(10)),
      m_blzAbsender(nullen(8)),
      m_referenzAbsender(nullen(10)),
      m_diskDatum(heute),
      m_diskDatumText(DTADateidatum(heute)),
      m_ausfDatum(leer(8)),
      m_textschluessel(QStringLiteral("05"))
{
}

// Marks the object invalid and keeps the latest code; no setter here sets it back to valid.
void asoDTAClass::ablehnen(Fehlercode code)
{
    m_gueltig = false;
    m_fehlercode = code;
}

void asoDTAClass::setDatenquelle(const QVariant &wert)
{
    // An empty or blank source is refused, and the default "qryBasisLS" is kept.
    if (istLeer(wert))
        return ablehnen(FehlerDatenquelle);
    m_datenquelle = wert.toString();
}

void asoDTAClass::setNameAbsender(const QVariant &wert)
{
    if (istLeer(wert))
        return ablehnen(FehlerNameAbsender);
    m_nameAbsender = DTAText(wert, 0);
}

// A non-digit, a value over 10 digits or a zero account is refused. Otherwise the value is stored
// zero-padded, so "12345" becomes "0000012345".
void asoDTAClass::setKontoAbsender(const QVariant &wert)
{
    const auto konto = DTAZiffern(wert, 10);
    if (!konto || *konto == 0)
        return ablehnen(FehlerKontoAbsender);
    m_kontoAbsender = DTAZahlAufbereiten(*konto, 10);
}

void asoDTAClass::setBlzAbsender(const QVariant &wert)
{
    const auto blz = DTAZiffern(wert, 8);
    // A bank code must be digits and exactly 8 characters long. It is stored as given, which keeps
    // its leading zeros.
    if (!blz || wert.toString().size() != 8)
        return ablehnen(FehlerBlzAbsender);
    m_blzAbsender = wert.toString();
}

void asoDTAClass::setDiskDatum(const QVariant &wert)
{
    const QDate datum = wert.toDate();
    if (wert.isNull() || !datum.isValid())
        return ablehnen(FehlerDiskDatum);
    // A date before today is refused, and the previous file date is kept.
    if (datum < m_heute) {
        ablehnen(FehlerDiskDatum);
        Hinweis(QStringLiteral("Problem: Erstelldatum liegt vor dem aktuellen Datum !"));
        return;
    }
    m_diskDatum = datum;
    m_diskDatumText = DTADateidatum(datum);
}

void asoDTAClass::setAusfDatum(const QVariant &wert)
{
    // The field is reset to blanks first, so a NULL clears the execution date without refusing.
    m_ausfDatum = leer(8);
    if (wert.isNull())
        return;
    const QDate datum = wert.toDate();
    // The date must lie between the later of the file date and today, and the file date plus 15
    // days. With a file date on the 10th, that is the 10th to the 25th. The check uses the file
    // date already set, so setDiskDatum has to run first.
    if (!datum.isValid() || datum < m_diskDatum || datum < m_heute || datum > m_diskDatum.addDays(15))
        return ablehnen(FehlerAusfDatum);
    m_ausfDatum = DTAAusfuehrungsdatum(datum);
}

void asoDTAClass::setBankNameAbsender(const QVariant &wert)
{
    // Only a NULL is refused; the bank name itself is not stored.
    if (wert.isNull())
        ablehnen(FehlerBankNameAbsender);
}

void asoDTAClass::setReferenzAbsender(const QVariant &wert)
{
    // An unreadable or too-long reference is not refused and becomes ten zeros.
    const auto referenz = DTAZiffern(wert.isNull() ? wert : QVariant(wert.toString().trimmed()), 10);
    m_referenzAbsender = referenz ? DTAZahlAufbereiten(*referenz, 10) : nullen(10);
}

void asoDTAClass::setDiskKennz(const QVariant &wert)
{
    // Only one-letter codes match: "L" or "A" gives 05, "U" gives 51. A two-letter value such as
    // "LS" matches neither and leaves the key unchanged.
    const QString kennz = wert.toString().trimmed().left(2).toUpper();
    if (kennz == QLatin1String("L") || kennz == QLatin1String("A"))
        m_textschluessel = QStringLiteral("05");
    else if (kennz == QLatin1String("U"))
        m_textschluessel = QStringLiteral("51");
}

bool asoDTAClass::CreateDtaDTAUS(Datenbank &db, qint16 Jahr, qint16 Monat, const QString &Art, qint32 DTAIndex)
{
    // The source is read inside erstellen's transaction, and records C go straight into UsysDTAC.
    return erstellen(db, true, [&](Blockeinfuegung *einC) {
        Aufbereitung a;
        aufbereiten(quelleLesen(db, Jahr, Monat, Art, DTAIndex), a, einC);
        return a;
    });
}

asoDTAClass::Aufbereitung asoDTAClass::Aufbereiten(const QList<QVariantList> &zeilen) const
{
    Aufbereitung a;
    // An exception is stored in the result rather than thrown here. The other CreateDtaDTAUS
    // rethrows it inside erstellen, where it is reported.
    try {
        aufbereiten(zeilen, a, nullptr);
    } catch (...) {
        a.ausnahme = std::current_exception();
    }
    return a;
}

bool asoDTAClass::CreateDtaDTAUS(Datenbank &db, Aufbereitung aufbereitung)
{
    return erstellen(db, false, [&](Blockeinfuegung *) {
        if (aufbereitung.ausnahme)
            std::rethrow_exception(aufbereitung.ausnahme);
        return std::move(aufbereitung);
    });
}

// The error rows collected by the last run are written to DTA_Fehlertabelle, with an empty name
// written as NULL.
void asoDTAClass::FehlerzeilenNachtragen(Datenbank &db) const
{
    if (m_fehlerzeilen.isEmpty())
        return;
    Abfrage fehlerZeile(db, QStringLiteral("INSERT INTO DTA_Fehlertabelle (Satz, AName, Feld, FehlerBez) "
                                           "VALUES (:prmSatz, :prmAName, :prmFeld, :prmFehlerBez)"));
    for (const Fehler &f : m_fehlerzeilen) {
        fehlerZeile.binde(QStringLiteral("prmSatz"), f.satz)
            .binde(QStringLiteral("prmAName"), f.name.isNull() ? QVariant() : QVariant(f.name.toString()))
            .binde(QStringLiteral("prmFeld"), f.feld)
            .binde(QStringLiteral("prmFehlerBez"), f.text);
        fehlerZeile.ausfuehren();
    }
}

void asoDTAClass::aufbereiten(const QList<QVariantList> &zeilen, Aufbereitung &a, Blockeinfuegung *einC) const
{
    // This counts all source rows, including those refused later.
    a.zeilen = int(zeilen.size());
    // What every record C of the run holds alike, and where the rest goes.
    const CSatz vorlage = CSatz::vorlage({{u"2"_s, u"C"_s},
                                          {u"3"_s, m_blzAbsender},
                                          {u"6"_s, nullen(13)},
                                          {u"7a"_s, m_textschluessel},
                                          {u"7b"_s, u"000"_s},
                                          {u"8"_s, leer(1)},
                                          {u"9"_s, nullen(11)},
                                          {u"10"_s, m_blzAbsender},
                                          {u"11"_s, m_kontoAbsender},
                                          {u"13"_s, leer(3)},
                                          {u"14b"_s, leer(8)},
                                          {u"15"_s, m_nameAbsender},
                                          {u"17a"_s, u"1"_s},
                                          {u"17b"_s, leer(2)}});
    // Field places are looked up once per run instead of once per record.
    const qsizetype C1 = CSatz::platz(u"1"_s), C4 = CSatz::platz(u"4"_s), C5 = CSatz::platz(u"5"_s),
                    C12 = CSatz::platz(u"12"_s), C14a = CSatz::platz(u"14a"_s), C16 = CSatz::platz(u"16"_s),
                    C18 = CSatz::platz(u"18"_s);
    for (int n = 1; n <= zeilen.size(); ++n) {
        const QVariantList &z = zeilen.at(n - 1);
        // Missing trailing columns of a short row read as NULL.
        const auto wertAn = [&](int k) { return k < z.size() ? z.at(k) : QVariant(); };
        const QVariant name = wertAn(0);
        const auto konto = DTAZiffern(wertAn(1), 10);
        const auto blz = DTAZiffern(wertAn(2), 8);
        // A bank code of 7 digits is refused even though it is numeric, because only exactly 8
        // characters are accepted.
        const bool blzGut = blz && wertAn(2).toString().size() == 8;
        const auto betrag = betragAus(wertAn(3));
        const qint64 cent = betrag ? DTACent(*betrag) : 0;
        // An amount the 11 digits of the field cannot hold is no amount.
        const bool betragGut = cent > 0 && cent <= 99'999'999'999LL;

        // Each failed check adds its own error row, numbered by the row's 1-based place in the
        // source. A refused row adds nothing to the records or the sums.
        if (istLeer(name) || !konto || *konto == 0 || !blzGut || !betragGut) {
            if (istLeer(name))
                a.fehler << Fehler{n, name, SpalteName, QStringLiteral("Feld ist leer")};
            if (!konto || *konto == 0)
                a.fehler << Fehler{n, name, SpalteKonto, QStringLiteral("Feld ist leer oder Null")};
            if (!blzGut)
                a.fehler << Fehler{n, name, SpalteBlz, QStringLiteral("ungültige Länge der Blz")};
            if (!betragGut)
                a.fehler << Fehler{n, name, SpalteBetrag, QStringLiteral("Feld ist 0 oder < Null")};
            ++a.abgelehnt;
            continue;
        }

        CSatz c = vorlage;
        c.insert(C4, DTAZahlAufbereiten(*blz, 8));
        c.insert(C5, DTAZahlAufbereiten(*konto, 10));
        c.insert(C12, DTAZahlAufbereiten(cent, 11));
        c.insert(C14a, DTAText(name, 0));
        c.insert(C16, DTAText(wertAn(4), 0));
        const int erweiterungen = erweiterungenEintragen(c, z);
        // C1 is the record length without fillers. With 3 extensions it is 187 + 3 × 29 = 274.
        c.insert(C1, DTAZahlAufbereiten(187 + 29 * erweiterungen, 4));
        c.insert(C18, DTAZahlAufbereiten(erweiterungen, 2));
        // When a work table is given, the record goes into it as a row; otherwise its blocks are
        // added to the in-memory bytes.
        if (einC) {
            einC->anfuegen(c.zeile(n));
        } else {
            const QStringView bloecke = c.bloecke(erweiterungen);
            DTAAnsiAnhaengen(a.c, bloecke, bloecke.size());
            a.cBloecke += cBloecke(erweiterungen);
        }
        // The sums of bank codes and account numbers are control totals for record E.
        a.summeBlz += *blz;
        a.summeKonto += *konto;
        a.summeCent += cent;
        ++a.angenommen;
    }
}

bool asoDTAClass::erstellen(Datenbank &db, bool inArbeitstabellen,
                            const std::function<Aufbereitung(Blockeinfuegung *)> &aufbereitet)
{
    // Clears anything from an earlier run, so WriteDtaDisk does not pick up old prepared bytes.
    m_vorbereitet.reset();
    m_fehlerzeilen.clear();
    try {
        Transaktion t(db);
        // The work tables are emptied even when the object is invalid or the source is empty,
        // because the transaction is committed on those paths too.
        arbeitstabellenLeeren(db);
        if (!m_gueltig) {
            t.commit();
            Hinweis(Zeilen({QStringLiteral("Fehler bei Initialisierung des DTA-Moduls"), QString(),
                            fehlertext(m_fehlercode)}));
            return false;
        }

        // The C records go into their work table (or this object's file) as
        // they are made; should any row be refused, they are taken out again below.
        std::optional<Blockeinfuegung> einC;
        // Each row inserted here has the record number plus the 51 columns of CSpalten.
        if (inArbeitstabellen)
            einC.emplace(db, u"INSERT INTO UsysDTAC (Satz, "_s + quoteListe(CSpalten) + u')', int(CSpalten.size()) + 1);
        Aufbereitung auf = aufbereitet(einC ? &*einC : nullptr);
        // An empty source gives no records and no error rows.
        if (auf.zeilen == 0) {
            t.commit();
            Hinweis(Zeilen({QStringLiteral("Datenquelle enthält keine Daten !"),
                            QStringLiteral("DTA-Erstellung wird abgebrochen !")}),
                    ProgrammName());
            return false;
        }

        // The run is a direct debit ("LK") or a credit transfer ("GK") according to lastschrift().
        const Satz a = {
            {u"1"_s, u"0128"_s},        {u"2"_s, u"A"_s},
            {u"3"_s, lastschrift() ? u"LK"_s : u"GK"_s},
            {u"4"_s, m_blzAbsender},     {u"5"_s, nullen(8)},
            {u"6"_s, m_nameAbsender},    {u"7"_s, m_diskDatumText},
            {u"8"_s, leer(4)},           {u"9"_s, m_kontoAbsender},
            {u"10"_s, m_referenzAbsender}, {u"11a"_s, leer(15)},
            {u"11b"_s, m_ausfDatum},     {u"11c"_s, leer(24)},
            {u"12"_s, u"1"_s},
        };
        const int i = auf.angenommen, j = auf.abgelehnt;
        // A count or sum wider than its field throws Überlauf here, and the catch below handles
        // it.
        const Satz e = {
            {u"1"_s, u"0128"_s},
            {u"2"_s, u"E"_s},
            {u"3"_s, leer(5)},
            {u"4"_s, DTAZahlAufbereiten(i, 7)},
            {u"5"_s, nullen(13)},
            {u"6"_s, DTAZahlAufbereiten(auf.summeKonto, 17)},
            {u"7"_s, DTAZahlAufbereiten(auf.summeBlz, 17)},
            {u"8"_s, DTAZahlAufbereiten(auf.summeCent, 13)},
            {u"9"_s, leer(51)},
        };

        // The minimum-count error row is added only when no row was refused.
        if (j == 0 && i < MindestSaetze)
            auf.fehler << Fehler{0, QStringLiteral("DTA-Modul"), QStringLiteral("Zahl Sätze C"),
                                 QStringLiteral("Satzzahl kleiner 2-Abbruch !")};
        // A file is possible only when no row was refused and at least two were accepted.
        const bool ja = j == 0 && i >= MindestSaetze;
        if (!ja && einC)   // no file: the work tables stay empty
            db.ausfuehren(QStringLiteral("DELETE FROM UsysDTAC"));
        // Error rows are written in the same transaction as the work tables.
        m_fehlerzeilen = auf.fehler;
        FehlerzeilenNachtragen(db);

        // The work tables get records A and E only when the run succeeds, so WriteDtaDisk finds no
        // A row otherwise.
        if (ja && einC) {
            einC->abschliessen();
            Abfrage einA(db, u"INSERT INTO UsysDTAA ("_s + quoteListe(ASpalten) + u") VALUES ("_s
                                 + parameterListe(ASpalten) + u')');
            satzEinfuegen(einA, ASpalten, a);
            Abfrage einE(db, u"INSERT INTO UsysDTAE ("_s + quoteListe(ESpalten) + u") VALUES ("_s
                                 + parameterListe(ESpalten) + u')');
            satzEinfuegen(einE, ESpalten, e);
        }
        t.commit();
        // In the in-memory route, A, E and the record C bytes are kept for WriteDtaDisk.
        if (ja && !einC)
            m_vorbereitet = Vorbereitet{a, e, std::move(auf.c), auf.cBloecke};

        const QString erste = QString::number(i) + u" Datensätze wurden für "_s
                              + (lastschrift() ? u"Lastschrifteinzug"_s : u"Überweisung"_s) + u" vorbereitet,"_s;
        if (j > 0) {
            Hinweis(Zeilen({erste,
                            u"es sind Fehler in "_s + QString::number(j) + u" Datensätzen aufgetreten."_s,
                            QStringLiteral("Fehler wurden in Tabelle DTA Fehlertabelle geschrieben."), QString(),
                            QStringLiteral("Bitte wiederholen Sie die DTA-Erstellung,"),
                            QStringLiteral("nachdem die Fehler beseitigt wurden!")}),
                    ProgrammName());
        } else if (ja) {
            Hinweis(Zeilen({erste, QStringLiteral("es wurden keine Fehler festgestellt.")}), ProgrammName());
        } else {
            Hinweis(Zeilen({erste, QStringLiteral("die Konventionen für DTA-Dateien erfordern mindestens"),
                            QStringLiteral("zwei Datensätze pro Datei DTAUS1!"), QString(),
                            QStringLiteral("DTA-Erstellung wird beendet")}),
                    ProgrammName());
        }
        return ja;
    } catch (const std::exception &e) {
        unerwarteterFehler(e, QStringLiteral(": #"), QStringLiteral("Fehler beim Vorbereiten der DTAUS-Datei."),
                           QStringLiteral("CreateDtaDTAUS"));
        return false;
    }
}

qint64 asoDTAClass::WriteDtaDisk(Datenbank &db, const QString &Dateidatum, qint32 DTAIndex, qint32 FirmenID,
                                 const QString &Art, const QString &Kontoinhaber, const QString &BLZ,
                                 const QString &Bankname, const QString &Konto, bool Erneut,
                                 qint32 FirmenIDExtern, const QString &Ziel, Dateiabschluss *abschluss)
{
    // The file date written comes from field 7 of record A, not from this parameter.
    Q_UNUSED(Dateidatum)
    try {
        Satz a;
        // Bytes prepared in memory take precedence over the work tables.
        if (m_vorbereitet) {
            a = m_vorbereitet->a;
        } else {
            Abfrage aZeile(db, u"SELECT "_s + quoteListe(ASpalten) + u" FROM UsysDTAA"_s);
            // If no record A exists, no successful run was prepared, and the method returns 0
            // without writing.
            if (!aZeile.naechste()) {
                Hinweis(QStringLiteral("Bitte führen Sie vor Dateierstellung einen Lastschriftlauf durch !"),
                        ProgrammName());
                return 0;
            }
            a = satzLesen(aZeile, ASpalten);
        }
        // The hourglass is held in an optional so it can be removed before a message is shown.
        std::optional<Sanduhr> sanduhr;
        sanduhr.emplace();
        // The target must be an existing folder.
        if (Ziel.trimmed().isEmpty() || !QFileInfo(Ziel).isDir())
            throw DbFehler(PfadNichtGefunden,
                           QStringLiteral("Pfad nicht gefunden: %1").arg(QDir::toNativeSeparators(Ziel)));
        const QString pfad = QDir(Ziel).filePath(Dateiname);
        const QDir programm(ProgrammOrdner());
        if (!programm.mkpath(QStringLiteral("Fibu")))
            throw DbFehler(PfadNichtGefunden, QStringLiteral("Pfad nicht gefunden: %1")
                                                  .arg(QDir::toNativeSeparators(programm.filePath(u"Fibu"_s))));
        // The archive copy goes to Fibu in the program folder, named by type; a type of "X" gives
        // "Fibu/X_DTAUS".
        const QString archivPfad = programm.filePath(u"Fibu/"_s + Art + u"_DTAUS"_s);

        // Records A and E, and the records C between them (those this object
        // prepared, or those read from the work table).
        QByteArray kopf, gelesen, schluss;
        int bloecke = 0;
        // Record A is joined and cut to exactly one block.
        bloeckeAnhaengen(kopf, verketten(a, ASpalten).left(Blocklaenge), 1);
        ++bloecke;
        const bool alsLastschrift = a.value(u"3"_s) == QLatin1String("LK");
        const QString dateidatum = a.value(u"7"_s);
        const QString ausfuehrung = a.value(u"11b"_s);

        Satz e;
        if (m_vorbereitet) {
            bloecke += m_vorbereitet->cBloecke;
            e = m_vorbereitet->e;
        } else {
            Abfrage cZeilen(db, u"SELECT "_s + quoteListe(CSpaltenKern + CSpaltenErweiterung)
                                    + u" FROM UsysDTAC ORDER BY Satz"_s);
            QString text;
            // Each row is joined back into its record. NULL columns add no text, and the record is
            // padded with blanks to its block count. Because the fields a record leaves out are
            // its last ones, this gives back the text the record was built from.
            while (cZeilen.naechste()) {
                text.resize(0);
                verketten(cZeilen, CSpaltenKern, text);
                const int erweiterungen = cZeilen.text(u"18"_s).toInt();
                // Extension columns are joined only when C18 counts at least one.
                if (erweiterungen > 0)
                    verketten(cZeilen, CSpaltenErweiterung, text);
                const int n = cBloecke(erweiterungen);
                bloeckeAnhaengen(gelesen, text, n);
                bloecke += n;
            }
            Abfrage eZeile(db, u"SELECT "_s + quoteListe(ESpalten) + u" FROM UsysDTAE"_s);
            // A missing record E stops the write with an error.
            if (!eZeile.naechste())
                throw DbFehler(Fehlernummer::KeinAktuellerDatensatz,
                               QStringLiteral("Kein aktueller Datensatz: der Satz E fehlt in UsysDTAE."));
            e = satzLesen(eZeile, ESpalten);
        }
        bloeckeAnhaengen(schluss, verketten(e, ESpalten), 1);
        ++bloecke;
        const QString anzahl = e.value(u"4"_s);
        const QString summeKonten = e.value(u"6"_s);
        const QString summeBlz = e.value(u"7"_s);
        const QString summeBetraege = e.value(u"8"_s);

        // Both files take their names only at the end; until then a failure
        // leaves whatever stood under those names before.
        QSaveFile datei(abschluss ? abschluss->vormerken(pfad) : pfad);
        QSaveFile archiv(abschluss ? abschluss->vormerken(archivPfad) : archivPfad);
        const QByteArray &saetzeC = m_vorbereitet ? m_vorbereitet->c : gelesen;
        schreibenOderFehler(datei, {kopf, saetzeC, schluss});
        schreibenOderFehler(archiv, {kopf, saetzeC, schluss});
        const qint64 groesse = datei.size();
        // Both files must be exactly blocks × 128 bytes and of equal size. For example, two
        // records without extensions give 1 + 2 + 2 + 1 = 6 blocks, or 768 bytes. On a mismatch
        // both writes are cancelled, so neither final name changes.
        if (groesse != qint64(bloecke) * Blocklaenge || archiv.size() != groesse) {
            datei.cancelWriting();
            archiv.cancelWriting();
            sanduhr.reset();
            Hinweis(Zeilen({QStringLiteral("Datensatzlänge ist falsch, informieren Sie Ihren Systembetreuer!"),
                            QStringLiteral("Der Vorgang wird Rückgängig gemacht!")}));
            return 0;
        }

        Transaktion t(db);
        const QString archivArt = alsLastschrift ? u"L"_s : u"G"_s;
        // The cent total is read back from field E8.
        const qint64 cent = DTAZiffern(summeBetraege, 13).value_or(0);
        // A rebuilt run updates its archive row by DTAIndex; a new run inserts one.
        if (Erneut) {
            Abfrage neu(db, QStringLiteral(
                                "UPDATE DTA_Archiv SET Art = :prmArt, DiskDatum = :prmDiskDatum, "
                                "Ausfuehrungsdatum = :prmAusfuehrungsdatum, AnzahlDatensaetze = :prmAnzahl, "
                                "SummeBetraege = :prmSummeBetraege, SummeKontonummern = :prmSummeKontonummern, "
                                "SummeBLZ = :prmSummeBLZ WHERE DTAIndex = :prmDTAIndex"));
            neu.binde(u"prmArt"_s, archivArt)
                .binde(u"prmDiskDatum"_s, dateidatum)
                .binde(u"prmAusfuehrungsdatum"_s, ausfuehrung)
                .binde(u"prmAnzahl"_s, anzahl.toLongLong())
                .binde(u"prmSummeBetraege"_s, summeBetraege)
                .binde(u"prmSummeKontonummern"_s, summeKonten)
                .binde(u"prmSummeBLZ"_s, summeBlz)
                .binde(u"prmDTAIndex"_s, DTAIndex);
            neu.ausfuehren();
        } else {
            Abfrage neu(db, QStringLiteral(
                                "INSERT INTO DTA_Archiv (FirmenID, FirmenIDExtern, DTAIndex, Art, DiskDatum, "
                                "Ausfuehrungsdatum, DateiName, AnzahlDatensaetze, SummeBetraege, SummeKontonummern, "
                                "SummeBLZ, Waehrung, DatumAnlage, Anwender, Kontoinhaber, Bankname, Konto, BLZ, "
                                "Kontrollsumme) VALUES (:prmFirmenID, :prmFirmenIDExtern, :prmDTAIndex, :prmArt, "
                                ":prmDiskDatum, :prmAusfuehrungsdatum, :prmDateiName, :prmAnzahl, :prmSummeBetraege, "
                                ":prmSummeKontonummern, :prmSummeBLZ, :prmWaehrung, :prmDatumAnlage, :prmAnwender, "
                                ":prmKontoinhaber, :prmBankname, :prmKonto, :prmBLZ, :prmKontrollsumme)"));
            neu.binde(u"prmFirmenID"_s, FirmenID)
                .binde(u"prmFirmenIDExtern"_s, FirmenIDExtern)
                .binde(u"prmDTAIndex"_s, DTAIndex)
                .binde(u"prmArt"_s, archivArt)
                .binde(u"prmDiskDatum"_s, dateidatum)
                .binde(u"prmAusfuehrungsdatum"_s, ausfuehrung)
                .binde(u"prmDateiName"_s, Dateiname)
                .binde(u"prmAnzahl"_s, anzahl.toLongLong())
                .binde(u"prmSummeBetraege"_s, summeBetraege)
                .binde(u"prmSummeKontonummern"_s, summeKonten)
                .binde(u"prmSummeBLZ"_s, summeBlz)
                .binde(u"prmWaehrung"_s, u"EUR"_s)
                .binde(u"prmDatumAnlage"_s, m_heute)
                .binde(u"prmAnwender"_s, ModStart::AktuellerAnwender)
                .binde(u"prmKontoinhaber"_s, Kontoinhaber)
                .binde(u"prmBankname"_s, Bankname)
                .binde(u"prmKonto"_s, Konto)
                .binde(u"prmBLZ"_s, BLZ)
                // The cent count itself, not divided by 100.
                .binde(u"prmKontrollsumme"_s, QVariant::fromValue(Betrag::ausRoh(cent * Betrag::Skala)));
            neu.ausfuehren();
        }
        // The work tables are emptied in the same transaction as the archive row.
        arbeitstabellenLeeren(db);
        // The archive is committed first, then the target file, then the database. A failure at
        // any step throws before the database commit.
        festschreiben(archiv);
        festschreiben(datei);
        t.commit();
        // The prepared bytes are used only once.
        m_vorbereitet.reset();

        QStringList zeilen = {
            (alsLastschrift ? u"Lastschrift"_s : u"Überweisungs"_s) + u"-Datei wurde erfolgreich erstellt."_s,
            QString::number(anzahl.toLongLong()) + u" C-Sätze erstellt, "_s + QString::number(groesse)
                + u" Byte in "_s + QDir::toNativeSeparators(pfad) + u" geschrieben"_s,
            u"Archivdatei in "_s + QDir::toNativeSeparators(archivPfad) + u" geschrieben"_s,
            QString(),
        };
        sanduhr.reset();
        Hinweis(Zeilen(zeilen));
        // The number of bytes written is returned. Every failure path returns 0.
        return groesse;
    } catch (const std::exception &e) {
        // The separator differs from the one erstellen uses.
        unerwarteterFehler(e, QStringLiteral(", #:"), QStringLiteral("Fehler beim Schreiben der DTAUS-Datei."),
                           QStringLiteral("WriteDtaDisk"));
        return 0;
    }
}
