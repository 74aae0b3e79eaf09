/*
 * Turns the bytes of a bank-code file into rows of the BLZ table. BlzTextDekodieren picks UTF-8 or
 * Windows-1252, and BlzDateiLesen splits the text into non-blank numbered lines. The first line
 * chooses the reader: the Bundesbank's fixed-width records or semicolon CSV with a header. The
 * column widths are checked next. BLZImportieren reads the file within BlzHoechstgroesse and
 * passes the parsed banks to speichern, which runs the stored delete query and all inserts in one
 * transaction. Parse problems come back as German text in `fehler` or `grund`, and exceptions are
 * caught, logged and turned into such text.
 */
#include "BlzImport.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Logbuch.h"
#include "Transaktion.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QVariant>

#include <new>

namespace {

// The order matches the index of BlzDateiInhalt::Zeile, the Parameter list in speichern and the
// CSV order BLZ;Name;PLZ;Ort;BIC;PAN. The names appear only in messages.
const char *const SpaltenNamen[BlzDateiSpalten] = {"BLZ", "Name", "plz", "Ort", "BIC", "PAN"};

// The bank code column holds 8 characters; the other texts fit the engine's
// usual text width of 255.
constexpr int BlzBreite = 8;
constexpr int TextBreite = 255;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five codes it
// leaves unassigned keep their Latin-1 meaning, as Windows itself converts them.
constexpr char16_t Cp1252Oben[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes exactly one character. Bytes 0x80..0x9F are looked up in the table at b -
// 0x80, and every other byte keeps its own value as a code point, so the text has as many
// characters as the data has bytes.
QString ausWindows1252(const QByteArray &daten)
{
    QString text(daten.size(), Qt::Uninitialized);
    QChar *ziel = text.data();
    for (const char c : daten) {
        const auto b = static_cast<unsigned char>(c);
        *ziel++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252Oben[b - 0x80]) : QChar(b);
    }
    return text;
}

// The Bundesbank's record layout (0-based offsets).
struct Feld
{
    int anfang;
    int laenge;
};
constexpr Feld BbBlz{0, 8};
// Records with Merkmal 2 are checked but not stored. bundesbankLesen keeps only Merkmal 1.
constexpr Feld BbMerkmal{8, 1};
constexpr Feld BbName{9, 58};
constexpr Feld BbPlz{67, 5};
constexpr Feld BbOrt{72, 35};
constexpr Feld BbPan{134, 5};
constexpr Feld BbBic{139, 11};
// A record marked 'D' here is skipped on import.
constexpr Feld BbAenderung{158, 1};
constexpr int BbSatzlaenge = 168;
// Every record must have one of these two lengths, not only the first one.
constexpr int BbSatzlaengeErweitert = 174;   // with the IBAN rule of the ExtraNet file

QString feld(QStringView satz, Feld f)
{
    // mid clips at the end of the record. A field that is blank after trimming becomes a null
    // text, which speichern stores as NULL.
    const QString wert = satz.mid(f.anfang, f.laenge).trimmed().toString();
    return wert.isEmpty() ? QString() : wert;
}

bool achtZiffern(QStringView s)
{
    // Only the first eight characters are checked; longer input may follow.
    if (s.size() < 8)
        return false;
    for (int i = 0; i < 8; ++i)
        if (!s.at(i).isDigit())
            return false;
    return true;
}

bool istBundesbankSatz(QStringView zeile)
{
    // BlzDateiLesen uses this test on the first non-blank line to decide between the Bundesbank
    // reader and the CSV reader.
    return (zeile.size() == BbSatzlaenge || zeile.size() == BbSatzlaengeErweitert) && achtZiffern(zeile)
           && (zeile.at(8) == u'1' || zeile.at(8) == u'2');
}

// One line of a CSV file split at ";". A value enclosed in double quotes may
// hold ";" and doubled quotes, as spreadsheet programs write them. Values are
// trimmed; an empty value becomes a null text. False for a quote left open.
bool csvTeilen(QStringView zeile, QList<QString> &werte)
{
    werte.clear();
    qsizetype i = 0;
    const qsizetype n = zeile.size();
    while (true) {
        QString wert;
        // Blanks before an opening quote are skipped, so ` "x"` is still read as quoted.
        while (i < n && zeile.at(i) == u' ')
            ++i;
        if (i < n && zeile.at(i) == u'"') {
            ++i;
            bool zu = false;
            while (i < n) {
                if (zeile.at(i) == u'"') {
                    // Example: `"Bank ""A"";B";x` yields the values `Bank "A";B` and `x`: the
                    // doubled quote becomes one quote, and the ';' inside the quotes is kept.
                    if (i + 1 < n && zeile.at(i + 1) == u'"') {
                        wert += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    zu = true;
                    break;
                }
                wert += zeile.at(i++);
            }
            if (!zu)
                return false;
            while (i < n && zeile.at(i) != u';')
                ++i;   // anything between the closing quote and the separator is dropped
        } else {
            const qsizetype ende = zeile.indexOf(u';', i);
            const qsizetype bis = ende < 0 ? n : ende;
            wert = zeile.mid(i, bis - i).toString();
            i = bis;
        }
        wert = wert.trimmed();
        // Null rather than empty, so speichern stores NULL for a missing value.
        werte.append(wert.isEmpty() ? QString() : wert);
        // A line ending in ';' yields one more null value: "a;" gives two values.
        if (i >= n)
            return true;
        ++i;   // the ';'
    }
}

QString zuLang(int zeile, const QString &wert, int spalte, int breite)
{
    // The value is cut to 40 characters in the message, so an overlong field does not flood it.
    return QStringLiteral("Zeile %1: Der Wert „%2“ ist für die Spalte %3 zu lang (höchstens %4 Zeichen).")
        .arg(zeile)
        .arg(wert.left(40), QString::fromLatin1(SpaltenNamen[spalte]))
        .arg(breite);
}

// Checks the widths of one bank; an empty text when they fit.
QString breitenPruefen(int zeile, const BlzDateiInhalt::Zeile &bank)
{
    for (int s = 0; s < BlzDateiSpalten; ++s) {
        // Example: the 9-character code "123456789" exceeds the width of 8 and names the column
        // BLZ.
        const int breite = s == 0 ? BlzBreite : TextBreite;
        if (bank[size_t(s)].size() > breite)
            return zuLang(zeile, bank[size_t(s)], s, breite);
    }
    return {};
}

void bundesbankLesen(const QList<QStringView> &zeilen, const QList<int> &nummern, BlzDateiInhalt &inhalt)
{
    for (qsizetype k = 0; k < zeilen.size(); ++k) {
        const QStringView satz = zeilen.at(k);
        const int nr = nummern.at(k);
        // The length is checked again for each record, so a later cut-off line stops the whole
        // import and does not merely drop that line.
        if (satz.size() != BbSatzlaenge && satz.size() != BbSatzlaengeErweitert) {
            inhalt.fehler = QStringLiteral("Der Satz in Zeile %1 hat %2 statt %3 Zeichen; "
                                           "die Datei ist unvollständig oder beschädigt.")
                                .arg(nr)
                                .arg(satz.size())
                                .arg(BbSatzlaenge);
            return;
        }
        if (!istBundesbankSatz(satz)) {
            inhalt.fehler = QStringLiteral("Der Satz in Zeile %1 beginnt nicht mit einer achtstelligen "
                                           "Bankleitzahl und dem Merkmal 1 oder 2.")
                                .arg(nr);
            return;
        }
        if (satz.at(BbMerkmal.anfang) != u'1' || satz.at(BbAenderung.anfang) == u'D')
            continue;
        // The file stores PAN before BIC, but Zeile keeps the column order of SpaltenNamen, which
        // puts BIC before PAN.
        const BlzDateiInhalt::Zeile bank{feld(satz, BbBlz), feld(satz, BbName), feld(satz, BbPlz),
                                         feld(satz, BbOrt), feld(satz, BbBic), feld(satz, BbPan)};
        inhalt.banken.append(bank);
        inhalt.zeilennummern.append(nr);
    }
}

void csvLesen(const QList<QStringView> &zeilen, const QList<int> &nummern, BlzDateiInhalt &inhalt)
{
    QList<QString> werte;
    // The header says how many values a line has; a line with fewer was cut off.
    if (!csvTeilen(zeilen.first(), werte)) {
        inhalt.fehler = QStringLiteral("Die Kopfzeile ist beschädigt (Anführungszeichen nicht geschlossen).");
        return;
    }
    const qsizetype kopfWerte = werte.size();
    for (qsizetype k = 1; k < zeilen.size(); ++k) {
        const int nr = nummern.at(k);
        if (!csvTeilen(zeilen.at(k), werte)) {
            inhalt.fehler = QStringLiteral("Zeile %1 ist beschädigt (Anführungszeichen nicht geschlossen).").arg(nr);
            return;
        }
        if (werte.size() > BlzDateiSpalten) {
            inhalt.fehler = QStringLiteral("Zeile %1 hat %2 Werte; eine Bankleitzahl hat höchstens %3 "
                                           "(BLZ;Name;PLZ;Ort;BIC;PAN).")
                                .arg(nr)
                                .arg(werte.size())
                                .arg(BlzDateiSpalten);
            return;
        }
        // A line may have more values than the header as long as it has no more than six. With the
        // header "BLZ;Name;PLZ;Ort" (4 values), a 3-value line is refused and a 5-value line is
        // kept. Columns without a value stay null.
        if (werte.size() < kopfWerte) {
            inhalt.fehler = QStringLiteral("Zeile %1 hat nur %2 der %3 Werte der Kopfzeile; "
                                           "die Datei ist unvollständig oder beschädigt.")
                                .arg(nr)
                                .arg(werte.size())
                                .arg(kopfWerte);
            return;
        }
        BlzDateiInhalt::Zeile bank;
        for (qsizetype s = 0; s < werte.size(); ++s)
            bank[size_t(s)] = werte.at(s);
        inhalt.banken.append(bank);
        inhalt.zeilennummern.append(nr);
    }
}

// A byte count for messages, "32,0 MB".
QString groesseText(qint64 bytes)
{
    return QLocale(QLocale::German, QLocale::Germany).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

int speichern(const BlzDateiInhalt &inhalt, const BlzFortschritt &fortschritt)
{
    // The denominator is at least BlzErwarteteZeilen, so the progress bar does not race ahead for
    // a short file. Passing 1 first shows progress before the database work starts.
    const int bis = qMax(BlzErwarteteZeilen, inhalt.letzteZeile);
    if (fortschritt)
        fortschritt(1, bis);
    Datenbank db = DatenbankOeffnen();
    // The stored delete and every insert take effect only with commit. An exception before that
    // leaves the table as it was before the import.
    Transaktion t(db);
    db.ausfuehrenGespeichert(QStringLiteral("qryBLZDeleteForUpdate"));
    Abfrage a(db, QStringLiteral("INSERT INTO BLZ (BLZ, Name, plz, Ort, BIC, PAN) "
                                 "VALUES (:prmBLZ, :prmName, :prmPlz, :prmOrt, :prmBIC, :prmPAN)"));
    static const QString Parameter[BlzDateiSpalten] = {
        QStringLiteral(":prmBLZ"), QStringLiteral(":prmName"), QStringLiteral(":prmPlz"),
        QStringLiteral(":prmOrt"), QStringLiteral(":prmBIC"),  QStringLiteral(":prmPAN"),
    };
    for (qsizetype k = 0; k < inhalt.banken.size(); ++k) {
        const BlzDateiInhalt::Zeile &bank = inhalt.banken.at(k);
        for (int s = 0; s < BlzDateiSpalten; ++s)
            a.binde(Parameter[s], bank[size_t(s)]);   // a null text is stored as NULL
        a.ausfuehren();
        // Progress is reported by source line number, so skipped or blank lines make it jump
        // forward.
        if (fortschritt)
            fortschritt(inhalt.zeilennummern.at(k), bis);
    }
    t.commit();
    // The count of inserted banks, not of lines read.
    return int(inhalt.banken.size());
}

} // namespace

QString BlzTextDekodieren(const QByteArray &daten)
{
    QByteArrayView rest(daten);
    // After a UTF-8 byte order mark the rest is decoded as UTF-8 without the fallback below;
    // fromUtf8 replaces invalid sequences instead.
    if (rest.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(rest.sliced(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(rest);
    // A single invalid sequence is enough to reread the whole original data as Windows-1252. Pure
    // ASCII reads the same either way.
    if (!utf8.hasError())
        return text;
    return ausWindows1252(daten);
}

BlzDateiInhalt BlzDateiLesen(const QByteArray &daten)
{
    BlzDateiInhalt inhalt;
    const QString text = BlzTextDekodieren(daten);

    // Non-blank lines with their line numbers; CR LF and LF both end a line.
    QList<QStringView> zeilen;
    QList<int> nummern;
    int nr = 0;
    // The line numbers also count blank lines, so messages point at the file's real lines. The
    // views refer to `text`, and the readers copy every field into a QString, so nothing outlives
    // this function.
    for (QStringView zeile : QStringView(text).split(u'\n')) {
        ++nr;
        if (zeile.endsWith(u'\r'))
            zeile.chop(1);
        if (zeile.trimmed().isEmpty())
            continue;
        zeilen.append(zeile);
        nummern.append(nr);
    }
    if (zeilen.isEmpty()) {
        inhalt.fehler = QStringLiteral("Die Datei ist leer.");
        return inhalt;
    }
    // speichern uses this as the end point of its progress.
    inhalt.letzteZeile = nummern.last();

    // The format is chosen from the first non-blank line only.
    if (istBundesbankSatz(zeilen.first()))
        bundesbankLesen(zeilen, nummern, inhalt);
    else
        csvLesen(zeilen, nummern, inhalt);
    if (!inhalt.fehler.isEmpty())
        return inhalt;

    // The first bank that is too wide stops the check and becomes the error.
    for (qsizetype k = 0; k < inhalt.banken.size(); ++k) {
        inhalt.fehler = breitenPruefen(inhalt.zeilennummern.at(k), inhalt.banken.at(k));
        if (!inhalt.fehler.isEmpty())
            return inhalt;
    }
    // Example: a Bundesbank file with only Merkmal 2 records parses without error but yields no
    // banks.
    if (inhalt.banken.isEmpty())
        inhalt.fehler = QStringLiteral("Die Datei enthält keine Bankleitzahlen.");
    return inhalt;
}

BlzImportErgebnis BLZImportieren(const QString &pfad, const BlzFortschritt &fortschritt)
{
    BlzImportErgebnis ergebnis;
    QString name;
    // Every failure ends here as a German sentence: the window that asked
    // shows it, and the former directory stays.
    auto fehlgeschlagen = [&](const std::exception &e, const QString &grund) {
        FehlerProtokollieren(e, QStringLiteral("Fehler beim Einlesen der Bankleitzahlen."),
                             QStringLiteral("modFunktion.BLZImportieren"));
        ergebnis.ok = false;
        ergebnis.zeilen = 0;
        ergebnis.grund = grund;
    };
    try {
        name = QFileInfo(pfad).fileName();
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            ergebnis.grund = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name);
            return ergebnis;
        }
        const QString zuGross = QStringLiteral("Die Datei „%1“ ist zu groß für eine Bankleitzahlendatei (höchstens %2).")
                                    .arg(name, groesseText(BlzHoechstgroesse));
        // A file known to be too large is refused before any byte is read.
        if (datei.size() > BlzHoechstgroesse) {
            ergebnis.grund = zuGross;
            return ergebnis;
        }
        // A file whose size the system does not know (a pipe, a special
        // file) is read only up to the limit and one byte more.
        QByteArray daten;
        // For a pipe the size is 0, and the loop then grows the buffer as it reads.
        daten.reserve(datei.size());
        while (daten.size() <= BlzHoechstgroesse) {
            // Reads at most 1 MiB at a time and never more than the limit plus one byte. With a 32
            // MiB limit, after 32 MiB have been read it asks for 1 byte, and if that byte arrives
            // the check below refuses the file.
            const QByteArray stueck = datei.read(qMin<qint64>(1 << 20, BlzHoechstgroesse + 1 - daten.size()));
            if (stueck.isEmpty())
                break;
            daten += stueck;
        }
        if (datei.error() != QFileDevice::NoError) {
            ergebnis.grund = QStringLiteral("Die Datei „%1“ konnte nicht vollständig gelesen werden: %2")
                                 .arg(name, datei.errorString());
            return ergebnis;
        }
        if (daten.size() > BlzHoechstgroesse) {
            ergebnis.grund = zuGross;
            return ergebnis;
        }
        // The file is closed before parsing and writing to the database.
        datei.close();
        const BlzDateiInhalt inhalt = BlzDateiLesen(daten);
        if (!inhalt.fehler.isEmpty()) {
            ergebnis.grund = inhalt.fehler;
            return ergebnis;
        }
        ergebnis.zeilen = speichern(inhalt, fortschritt);
        ergebnis.ok = true;
    } catch (const DbFehler &e) {
        // The transaction has been rolled back and its connection closed.
        fehlgeschlagen(e, QStringLiteral("Die Datenbank hat das Speichern abgelehnt: %1").arg(e.text()));
    } catch (const std::bad_alloc &e) {
        // Covers both a file too large for memory and the buffers built during parsing.
        fehlgeschlagen(e, QStringLiteral("Für das Einlesen der Datei „%1“ reicht der Arbeitsspeicher nicht aus.")
                              .arg(name));
    } catch (const std::exception &e) {
        fehlgeschlagen(e, QStringLiteral("Die Bankleitzahlen konnten nicht eingelesen werden: %1")
                              .arg(QString::fromUtf8(e.what())));
    } catch (...) {
        // A DbFehler is built only so that the logger, which takes a std::exception, has something
        // to record.
        fehlgeschlagen(DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Unbekannter Fehler")),
                       QStringLiteral("Beim Einlesen der Bankleitzahlen ist ein unbekannter Fehler aufgetreten."));
    }
    return ergebnis;
}
