/*
 * Builds SEPA payment-initiation XML (pain.008 direct debits, pain.001 credit transfers) in the
 * 2013 or the current schema and streams it into a QIODevice. The flow is erzeugen, then
 * dokumentSchreiben, which writes through Ausgabe. erzeugen checks the amounts, and
 * dokumentSchreiben checks the run's values before writing anything. Any invalid value or write
 * error throws Abbruch, which only erzeugen catches and turns into an error text. clsSEPA adds the
 * file steps, which must run in order: anlegen opens a QSaveFile under a temporary name reserved
 * by a Dateiabschluss, fuellen writes the document, and abschliessen commits it and gives it its
 * final name; verwerfen drops whatever is open. SEPAErneutErstellen rebuilds a stored run's
 * document from its saved rows.
 */
#include "SepaDokument.h"

#include "Abfrage.h"
#include "Dateiabschluss.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "Einstellungen.h"
#include "Logbuch.h"
#include "SepaText.h"
#include "Target2Kalender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Lengths the schemas allow (the German banks' formats cut names to 70).
constexpr qsizetype NameLaenge = SepaNameLaenge;
constexpr qsizetype ZweckLaenge = SepaZweckLaenge;
// Limit for the collector reference, PmtInfId and mandate reference; PmtInfId keeps 5 of these
// characters free for a sequence suffix.
constexpr qsizetype KennungLaenge = 35;
constexpr qsizetype StrasseLaenge = 70;
constexpr qsizetype NummerLaenge = 16;
constexpr qsizetype OrtLaenge = 35;
constexpr qsizetype ZeileLaenge = 70;
// Upper bound per payment, checked in erzeugen; amounts of zero or below, or above this, stop the
// document.
constexpr std::int64_t HoechstbetragCent = 99999999999;   // 999,999,999.99

// Written as an XML comment on the line after the XML declaration.
const QString Herstellerkommentar = u"Mit Talvex Rollbook erstellt. Info unter: www.talvex-rollbook.example"_s;
// Written as Othr/Id in place of a missing BIC in the agents that agentSchreiben writes.
constexpr char NichtAngegeben[] = "NOTPROVIDED";

// `name` is the message identifier, used in the namespace and the schemaLocation; `wurzel` is the
// element under Document.
struct Schema
{
    const char *name;
    const char *wurzel;
};

// Direct debits get pain.008 and credit transfers pain.001. Format2013 selects the older versions
// and any other format the current ones; the root element does not depend on the format.
Schema schemaVon(const SepaKopf &k)
{
    const bool lastschrift = k.art == SepaArt::Lastschrift;
    if (k.format == SepaFormat::Format2013)
        return {lastschrift ? "pain.008.003.02" : "pain.001.003.03", lastschrift ? "CstmrDrctDbtInitn" : "CstmrCdtTrfInitn"};
    return {lastschrift ? "pain.008.001.08" : "pain.001.001.09", lastschrift ? "CstmrDrctDbtInitn" : "CstmrCdtTrfInitn"};
}

// An invalid value: the reason goes into the log, the document is not made.
struct Abbruch
{
    // The text that erzeugen hands to the caller through `fehler`.
    QString grund;
};

// Throws, so a single failed check ends the whole document. Ausgabe::leeren uses it as well, so a
// device write error ends the same way.
[[noreturn]] void abbrechen(const QString &grund) { throw Abbruch{grund}; }

// Blanks removed, in capitals; most values need neither and are kept as they are.
QString ohneLeerzeichen(const QString &s)
{
    // Copies only when there is a blank or an ASCII lowercase letter; for example "de12 34ab"
    // becomes "DE1234AB".
    bool aendern = false;
    for (const QChar c : s)
        aendern |= c == u' ' || (c >= u'a' && c <= u'z');
    if (!aendern)
        return s;
    QString aus = s;
    aus.remove(QLatin1Char(' '));
    return aus.toUpper();
}

bool grossbuchstabe(QChar c) { return c >= u'A' && c <= u'Z'; }
bool ziffer(QChar c) { return c >= u'0' && c <= u'9'; }
// Allows lowercase letters as well, which istIban accepts after the check digits; the BIC checks
// use only capitals and digits.
bool alnum(QChar c) { return grossbuchstabe(c) || ziffer(c) || (c >= u'a' && c <= u'z'); }

// [A-Z]{2}[0-9]{2}[A-Za-z0-9]{1,30}
bool istIban(QStringView s)
{
    // Length is 5..34: two letters, two digits, then 1..30 letters or digits.
    if (s.size() < 5 || s.size() > 34 || !grossbuchstabe(s[0]) || !grossbuchstabe(s[1]) || !ziffer(s[2])
        || !ziffer(s[3]))
        return false;
    for (qsizetype i = 4; i < s.size(); ++i)
        if (!alnum(s[i]))
            return false;
    return true;
}

// 2013: [A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})?
// now:  [A-Z0-9]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})?
bool istBic(QStringView s, SepaFormat f)
{
    // Eight characters, or eleven with the branch code.
    if (s.size() != 8 && s.size() != 11)
        return false;
    const auto gz = [](QChar c) { return grossbuchstabe(c) || ziffer(c); };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        bool ok;
        // In 2013, positions 0-5 are letters, position 6 is a letter or 2..9, position 7 is a
        // letter or digit other than 'O', and the rest are letters or digits. In the current form
        // only positions 4-5 must be letters, so "ABCD12XY" fails there.
        if (f == SepaFormat::Format2013)
            ok = i < 6 ? grossbuchstabe(c)
                 : i == 6 ? (grossbuchstabe(c) || (c >= u'2' && c <= u'9'))
                 : i == 7 ? (gz(c) && c != u'O')
                          : gz(c);
        else
            ok = (i == 4 || i == 5) ? grossbuchstabe(c) : gz(c);
        if (!ok)
            return false;
    }
    return true;
}

const QRegularExpression &glaeubigerMuster()
{
    // Built once. It is matched against the value after blanks are removed and letters are
    // capitalised: two letters, two digits, then 4..31 characters of the listed set.
    static const QRegularExpression m(u"^[a-zA-Z]{2}[0-9]{2}[A-Za-z0-9+?/\\-:().,']{4,31}$"_s);
    return m;
}

// Whose value a reason names: a payment by its number, or the own account.
struct Wer
{
    // 0 stands for the own account; payments pass their number, or their position counted from 1.
    int nummer = 0;
    QString text() const { return nummer ? u"Zahlung "_s + QString::number(nummer) : u"Eigenes Konto"_s; }
};

QString iban(const QString &wert, Wer wessen)
{
    // The cleaned value, not the one given, is checked and returned, and it is what goes into the
    // document.
    const QString i = ohneLeerzeichen(wert);
    if (i.isEmpty())
        abbrechen(wessen.text() + u": IBAN fehlt"_s);
    if (!istIban(i))
        abbrechen(wessen.text() + u": IBAN "_s + i + u" ist ungültig"_s);
    return i;
}

// Empty when there is none (the document then says NOTPROVIDED or leaves the agent out).
QString bic(const QString &wert, SepaFormat f, Wer wessen)
{
    // An empty BIC is allowed; only a non-empty one must match the format's pattern.
    const QString b = ohneLeerzeichen(wert);
    if (!b.isEmpty() && !istBic(b, f))
        abbrechen(wessen.text() + u": BIC "_s + b + u" ist ungültig"_s);
    return b;
}

QString pflichttext(const QString &wert, qsizetype laenge, const QString &was)
{
    // A value that SEPAText reduces to nothing counts as missing, just like an empty one.
    const QString t = SEPAText(wert, laenge);
    if (t.isEmpty())
        abbrechen(was + u" fehlt"_s);
    return t;
}

// An element name or fixed value, with its length known where it is written.
struct Tag
{
    // For literals, the length comes from the array size minus the terminator, so no strlen is
    // needed; the explicit form takes runtime strings such as schema.wurzel.
    template <size_t N>
    constexpr Tag(const char (&t)[N]) : s(t), n(qsizetype(N - 1)) {}
    explicit Tag(const char *t) : s(t), n(qsizetype(std::strlen(t))) {}
    const char *s;
    qsizetype n;
};

// The writer: UTF-8 text in a buffer that goes to the device in large pieces,
// one element per line, indented with tabs, CR LF line ends.
class Ausgabe
{
public:
    // The buffer is Stueck plus Reserve bytes, so an element begun just below the Stueck mark
    // still fits. `m_p` is the write position inside it.
    explicit Ausgabe(QIODevice &ziel) : m_ziel(ziel)
    {
        m_puffer.resize(Stueck + Reserve);
        m_p = m_puffer.data();
    }

    // A raw line that is not escaped, so callers must pass finished XML; platz makes room for any
    // length.
    void zeile(QByteArrayView text)
    {
        platz(text.size());
        einruecken();
        kopieren(text);
        kopieren("\r\n");
    }
    // Opens an element on its own line and deepens the indentation. Every auf needs a matching zu;
    // the tag names are not compared.
    void auf(Tag tag)
    {
        platz(0);
        einruecken();
        *m_p++ = '<';
        kopieren(tag);
        kopieren(">\r\n");
        ++m_tiefe;
    }
    void zu(Tag tag)
    {
        platz(0);
        --m_tiefe;
        einruecken();
        kopieren("</");
        kopieren(tag);
        kopieren(">\r\n");
    }
    void wert(Tag tag, QStringView text, const char *attribut = nullptr)
    {
        // Reserves 6 bytes per UTF-16 unit: "&quot;" is the longest escape at 6 bytes, and one
        // unit is at most 3 bytes in UTF-8.
        platz(text.size() * 6);
        anfang(tag, attribut);
        textAnhaengen(text);
        ende(tag);
    }
    // A fixed value is copied as it is, without escaping; the exact length is known.
    void wert(Tag tag, Tag text)
    {
        platz(text.n);
        anfang(tag, nullptr);
        kopieren(text);
        ende(tag);
    }
    // A whole number with at least `stellen` digits.
    void zahl(Tag tag, std::int64_t n, int stellen = 1)
    {
        // platz(0) is enough because at most 19 digits plus the tag fit within Rahmen.
        platz(0);
        anfang(tag, nullptr);
        ziffern(n, stellen);
        ende(tag);
    }
    // An amount in cents as euro with a point and two decimals.
    void betrag(Tag tag, std::int64_t cent, const char *attribut = nullptr)
    {
        // For example, 12345 cents becomes "123.45" and 5 cents becomes "0.05". This needs a
        // non-negative value; erzeugen ensures that for every amount and so for every sum.
        platz(0);
        anfang(tag, attribut);
        ziffern(cent / 100, 1);
        *m_p++ = '.';
        ziffern(cent % 100, 2);
        ende(tag);
    }
    // YYYY-MM-DD.
    void datum(Tag tag, const QDate &d)
    {
        int j = 0, m = 0, t = 0;
        d.getDate(&j, &m, &t);
        platz(0);
        anfang(tag, nullptr);
        // The year is padded to four digits, and month and day to two.
        ziffern(j, 4);
        *m_p++ = '-';
        ziffern(m, 2);
        *m_p++ = '-';
        ziffern(t, 2);
        ende(tag);
    }
    // Called by platz before the buffer would pass Stueck, and once at the end of the document. A
    // short write throws with the device's error text.
    void leeren()
    {
        const qsizetype n = m_p - m_puffer.data();
        if (n > 0 && m_ziel.write(m_puffer.constData(), n) != n)
            abbrechen(u"Die Datei kann nicht geschrieben werden: "_s + m_ziel.errorString());
        m_p = m_puffer.data();
    }

private:
    static constexpr qsizetype Stueck = 1 << 20;
    static constexpr qsizetype Reserve = 1 << 16;
    static constexpr qsizetype Rahmen = 256;   // indentation, tags, attribute, line end

    // Room for `text` bytes of content plus the frame of one element.
    void platz(qsizetype text)
    {
        // First flushes if this element could cross the Stueck mark. Then the buffer grows only if
        // a single element needs more than its whole size; for example, a 2 MiB zeile grows it to
        // 2 MiB + 256 bytes. m_p is reset because resize may move the data, and after leeren
        // nothing is pending.
        const qsizetype noetig = text + Rahmen;
        if ((m_p - m_puffer.data()) + noetig > Stueck)
            leeren();
        if (noetig > m_puffer.size()) {
            m_puffer.resize(noetig);
            m_p = m_puffer.data();
        }
    }
    void kopieren(QByteArrayView b)
    {
        std::memcpy(m_p, b.data(), size_t(b.size()));
        m_p += b.size();
    }
    void kopieren(Tag t) { kopieren(QByteArrayView(t.s, t.n)); }
    void kopieren(const char *s) { kopieren(QByteArrayView(s, qsizetype(std::strlen(s)))); }
    void einruecken()
    {
        // Depth is capped at 16 tabs so that the fixed Rahmen estimate holds at any nesting.
        const int n = qMin(m_tiefe, 16);
        std::memset(m_p, '\t', size_t(n));
        m_p += n;
    }
    void anfang(Tag tag, const char *attribut)
    {
        einruecken();
        *m_p++ = '<';
        kopieren(tag);
        if (attribut) {
            *m_p++ = ' ';
            kopieren(attribut);
        }
        *m_p++ = '>';
    }
    void ende(Tag tag)
    {
        kopieren("</");
        kopieren(tag);
        kopieren(">\r\n");
    }
    void ziffern(std::int64_t n, int stellen)
    {
        // Builds the digits in reverse, pads with zeros up to `stellen`, then copies them back in
        // order; for example, 7 with 4 places becomes "0007". 24 bytes hold the 19 digits of any
        // int64.
        char tmp[24];
        int k = 0;
        do {
            tmp[k++] = char('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (k < stellen)
            tmp[k++] = '0';
        while (k > 0)
            *m_p++ = tmp[--k];
    }
    void textAnhaengen(QStringView text)
    {
        // Texts after SEPAText need neither escapes nor more than one byte a character.
        bool einfach = true;
        // Fast path: if every unit is ASCII and none of & < > " occurs, the units are copied as
        // bytes; otherwise each character is escaped or UTF-8 encoded on its own.
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            einfach &= u < 0x80 && u != u'&' && u != u'<' && u != u'>' && u != u'"';
        }
        if (einfach) {
            const char16_t *q = text.utf16();
            for (qsizetype i = 0; i < text.size(); ++i)
                m_p[i] = char(q[i]);
            m_p += text.size();
            return;
        }
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {   // not after SEPAText; kept correct all the same
                const QByteArray utf8 = QStringView(&c, 1).toUtf8();
                kopieren(QByteArrayView(utf8));
                continue;
            }
            switch (u) {
            case u'&': kopieren("&amp;"); break;
            case u'<': kopieren("&lt;"); break;
            case u'>': kopieren("&gt;"); break;
            case u'"': kopieren("&quot;"); break;
            default: *m_p++ = char(u);
            }
        }
    }

    // The device is the caller's and is only written to. m_tiefe is the current nesting depth used
    // for indentation.
    QIODevice &m_ziel;
    QByteArray m_puffer;
    char *m_p = nullptr;
    int m_tiefe = 0;
};

// ISO date and time with the true zone: "Z" at UTC, otherwise the offset.
QString zeitText(const QDateTime &t)
{
    // The local time is followed by the true offset; for example, +7200 s becomes "+02:00", -16200
    // s (270 minutes) becomes "-04:30", and 0 becomes "Z".
    QString s = t.toString(u"yyyy-MM-dd'T'HH:mm:ss"_s);
    const int versatz = t.offsetFromUtc();
    if (versatz == 0)
        return s + u'Z';
    const int minuten = qAbs(versatz) / 60;
    return s + (versatz < 0 ? u'-' : u'+') + QString::asprintf("%02d:%02d", minuten / 60, minuten % 60);
}

// The element is BIC in 2013 and BICFI in the current format. Without a BIC, Othr/Id NOTPROVIDED
// takes its place.
void agentSchreiben(Ausgabe &a, Tag agent, const QString &bic, SepaFormat f)
{
    a.auf(agent);
    a.auf("FinInstnId");
    if (!bic.isEmpty()) {
        a.wert(f == SepaFormat::Format2013 ? Tag("BIC") : Tag("BICFI"), bic);
    } else {
        a.auf("Othr");
        a.wert("Id", NichtAngegeben);
        a.zu("Othr");
    }
    a.zu("FinInstnId");
    a.zu(agent);
}

void kontoSchreiben(Ausgabe &a, Tag konto, const QString &iban)
{
    a.auf(konto);
    a.auf("Id");
    a.wert("IBAN", iban);
    a.zu("Id");
    a.zu(konto);
}

void adresseSchreiben(Ausgabe &a, const SepaAdresse &adr, SepaFormat f, Wer wessen)
{
    // Writes nothing when the address reports none. The country defaults to DE and must be two
    // capitals after cleaning, otherwise the document stops.
    if (!adr.vorhanden())
        return;
    const QString land = ohneLeerzeichen(adr.land.isEmpty() ? u"DE"_s : adr.land);
    static const QRegularExpression landMuster(u"^[A-Z]{2}$"_s);
    if (!landMuster.match(land).hasMatch())
        abbrechen(wessen.text() + u": Land "_s + land + u" ist ungültig"_s);
    const QString strasse = SEPAText(adr.strasse, StrasseLaenge);
    const QString nummer = SEPAText(adr.hausnummer, NummerLaenge);
    const QString plz = SEPAText(adr.plz, NummerLaenge);
    const QString ort = SEPAText(adr.ort, OrtLaenge);
    QStringList zeilen;
    // Keeps at most the first two free lines that are not empty after SEPAText.
    for (const QString &z : adr.zeilen)
        if (const QString t = SEPAText(z, ZeileLaenge); !t.isEmpty() && zeilen.size() < 2)
            zeilen << t;

    a.auf("PstlAdr");
    // The 2013 form has Ctry and up to two AdrLine, with the postcode-and-town line written last
    // in every case.
    if (f == SepaFormat::Format2013) {
        // Two free lines only: the first free line or street and number,
        // then postcode and town.
        const QString z1 = zeilen.isEmpty() ? SEPAText(adr.strasse + u' ' + adr.hausnummer, ZeileLaenge)
                                            : zeilen.first();
        a.wert("Ctry", land);
        if (!z1.isEmpty())
            a.wert("AdrLine", z1);
        a.wert("AdrLine", SEPAText(adr.plz + u' ' + adr.ort, ZeileLaenge));
    } else {
        // The current form uses structured fields; TwnNm and Ctry are always written, and free
        // lines follow.
        if (!strasse.isEmpty())
            a.wert("StrtNm", strasse);
        if (!nummer.isEmpty())
            a.wert("BldgNb", nummer);
        if (!plz.isEmpty())
            a.wert("PstCd", plz);
        a.wert("TwnNm", ort);
        a.wert("Ctry", land);
        for (const QString &z : std::as_const(zeilen))
            a.wert("AdrLine", z);
    }
    a.zu("PstlAdr");
}

void parteiSchreiben(Ausgabe &a, Tag tag, const QString &name, const SepaAdresse &adr, SepaFormat f,
                     Wer wessen)
{
    a.auf(tag);
    a.wert("Nm", name);
    adresseSchreiben(a, adr, f, wessen);
    a.zu(tag);
}

// Run-level values are all checked before the first byte is written, so a bad header writes
// nothing. Payment values are checked while they are written, so a bad payment stops after earlier
// output has reached the buffer or device. The fuellen path covers that because schreiben then
// discards the file; a caller of erzeugen with its own device must discard that output itself.
void dokumentSchreiben(Ausgabe &a, const SepaKopf &k, const QList<SepaZahlung> &zahlungen, int anzahl,
                       std::int64_t summeCent)
{
    const bool lastschrift = k.art == SepaArt::Lastschrift;
    const bool alt = k.format == SepaFormat::Format2013;
    const Schema schema = schemaVon(k);
    const QByteArray ns = QByteArrayLiteral("urn:iso:std:iso:20022:tech:xsd:") + schema.name;

    // Values of the run, checked before anything is written.
    const QString initiator = pflichttext(k.initiator, NameLaenge, u"Name des Zahlungsanweisenden"_s);
    const QString inhaber = pflichttext(k.kontoinhaber, NameLaenge, u"Kontoinhaber"_s);
    const QString eigeneIban = iban(k.iban, Wer{});
    const QString eigeneBic = bic(k.bic, k.format, Wer{});
    const QString referenz = pflichttext(k.sammlerReferenz, KennungLaenge, u"Sammler-Referenz"_s);
    if (!k.ausfuehrung.isValid())
        abbrechen(u"Ausführungstermin fehlt"_s);
    static const QStringList sequenzen = {u"FRST"_s, u"RCUR"_s, u"OOFF"_s, u"FNAL"_s};
    // Creditor ID, instrument and sequence are checked only for direct debits; a credit transfer
    // ignores them.
    QString glaeubiger;
    QString instrument = k.lastschriftart.trimmed().toUpper();
    const QString sequenz = k.sequenz.trimmed().toUpper();
    if (lastschrift) {
        glaeubiger = ohneLeerzeichen(k.glaeubigerId);
        if (!glaeubigerMuster().match(glaeubiger).hasMatch())
            abbrechen(u"SEPA-Gläubiger-Identifikationsnummer \""_s + k.glaeubigerId + u"\" ist ungültig"_s);
        // COR1 became part of CORE; the current formats know CORE and B2B only.
        if (!alt && instrument == u"COR1"_s)
            instrument = u"CORE"_s;
        // With the mapping above, COR1 passes only in the 2013 format as itself; in the current
        // format it has already become CORE.
        static const QStringList instrumente = {u"CORE"_s, u"COR1"_s, u"B2B"_s};
        if (!instrumente.contains(instrument))
            abbrechen(u"Lastschriftart \""_s + k.lastschriftart + u"\" ist ungültig"_s);
        if (!sequenzen.contains(sequenz))
            abbrechen(u"Sequenztyp \""_s + k.sequenz + u"\" ist ungültig"_s);
    }

    a.zeile("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    a.zeile(QByteArray("<!-- " + Herstellerkommentar.toUtf8() + " -->"));
    a.zeile(QByteArray("<Document xmlns=\"" + ns + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:schemaLocation=\"" + ns + ' ' + schema.name + ".xsd\">"));
    a.auf(Tag(schema.wurzel));

    a.auf("GrpHdr");
    // The ID has minute resolution (yyMMdd-HHmm), so two documents made in the same minute share
    // it.
    a.wert("MsgId", NachrichtenID(k.erstellt));
    a.wert("CreDtTm", zeitText(k.erstellt));
    // Count and control sum of all payments, computed by erzeugen before writing because the
    // header comes first.
    a.zahl("NbOfTxs", anzahl);
    a.betrag("CtrlSum", summeCent);
    a.auf("InitgPty");
    a.wert("Nm", initiator);
    a.zu("InitgPty");
    a.zu("GrpHdr");

    // The payment blocks: one per sequence type present, in the order
    // FRST, RCUR, OOFF, FNAL, each payment in the block of its own type; a
    // credit transfer has one block. Each block carries its own count and sum.
    struct Block
    {
        QString sequenz;
        QList<qsizetype> zahlungen;
        std::int64_t summeCent = 0;
    };
    QList<Block> bloecke;
    if (lastschrift) {
        for (const QString &typ : sequenzen)
            bloecke.append({typ, {}, 0});
        for (qsizetype i = 0; i < zahlungen.size(); ++i) {
            const SepaZahlung &z = zahlungen.at(i);
            // A payment's own sequence is used, or the run's when it has none. The exact text is
            // tried first, then trimmed and in capitals, so " rcur" lands in the RCUR block. The
            // list order fixes the block order.
            qsizetype platz = sequenzen.indexOf(z.sequenz.isEmpty() ? sequenz : z.sequenz);
            if (platz < 0)
                platz = sequenzen.indexOf(z.sequenz.trimmed().toUpper());
            if (platz < 0) {
                const Wer wessen{z.nummer > 0 ? z.nummer : int(i + 1)};
                abbrechen(wessen.text() + u": Sequenztyp \""_s + z.sequenz + u"\" ist ungültig"_s);
            }
            bloecke[platz].zahlungen.append(i);
            bloecke[platz].summeCent += z.betrag.cent();
        }
        // Drops types without payments, so only the sequences present get a PmtInf.
        bloecke.removeIf([](const Block &b) { return b.zahlungen.isEmpty(); });
    } else {
        // A credit transfer has one block with no sequence, carrying the whole count and sum.
        Block alle{QString(), {}, summeCent};
        alle.zahlungen.reserve(zahlungen.size());
        for (qsizetype i = 0; i < zahlungen.size(); ++i)
            alle.zahlungen.append(i);
        bloecke.append(std::move(alle));
    }

    // Used as DtOfSgntr for payments whose mandate date is invalid.
    const QDate heute = k.erstellt.date();
    for (const Block &b : std::as_const(bloecke)) {
        a.auf("PmtInf");
        // With several blocks, the reference is cut to 30 characters, then "-" and the four-letter
        // sequence are added: 30+1+4 = 35, within KennungLaenge.
        a.wert("PmtInfId", bloecke.size() == 1 ? referenz : referenz.left(KennungLaenge - 5) + u'-' + b.sequenz);
        a.wert("PmtMtd", lastschrift ? Tag("DD") : Tag("TRF"));
        a.wert("BtchBookg", "true");
        a.zahl("NbOfTxs", b.zahlungen.size());
        a.betrag("CtrlSum", b.summeCent);
        a.auf("PmtTpInf");
        a.auf("SvcLvl");
        a.wert("Cd", "SEPA");
        a.zu("SvcLvl");
        if (lastschrift) {
            a.auf("LclInstrm");
            a.wert("Cd", instrument);
            a.zu("LclInstrm");
            a.wert("SeqTp", b.sequenz);
        }
        a.zu("PmtTpInf");
        // The date element differs: ReqdColltnDt for debits, a plain ReqdExctnDt in 2013, and
        // ReqdExctnDt/Dt in the current format.
        if (lastschrift) {
            a.datum("ReqdColltnDt", k.ausfuehrung);
        } else if (alt) {
            a.datum("ReqdExctnDt", k.ausfuehrung);
        } else {
            a.auf("ReqdExctnDt");
            a.datum("Dt", k.ausfuehrung);
            a.zu("ReqdExctnDt");
        }
        // The own account is the creditor of a debit and the debtor of a transfer, named after the
        // account holder.
        parteiSchreiben(a, lastschrift ? Tag("Cdtr") : Tag("Dbtr"), inhaber, k.adresse, k.format, Wer{});
        kontoSchreiben(a, lastschrift ? Tag("CdtrAcct") : Tag("DbtrAcct"), eigeneIban);
        agentSchreiben(a, lastschrift ? Tag("CdtrAgt") : Tag("DbtrAgt"), eigeneBic, k.format);
        a.wert("ChrgBr", "SLEV");
        if (lastschrift) {
            // The checked creditor ID, written once per block.
            a.auf("CdtrSchmeId");
            a.auf("Id");
            a.auf("PrvtId");
            a.auf("Othr");
            a.wert("Id", glaeubiger);
            a.auf("SchmeNm");
            a.wert("Prtry", "SEPA");
            a.zu("SchmeNm");
            a.zu("Othr");
            a.zu("PrvtId");
            a.zu("Id");
            a.zu("CdtrSchmeId");
        }

        for (const qsizetype i : b.zahlungen) {
            const SepaZahlung &z = zahlungen.at(i);
            // The payment number, or its position counted from 1. It names the payment in reasons,
            // becomes EndToEndId with at least 4 digits (12 gives "0012"), and seeds a missing
            // mandate reference.
            const int n = z.nummer > 0 ? z.nummer : int(i + 1);
            const Wer wessen{n};
            QString name = SEPAText(z.name, NameLaenge);
            if (name.isEmpty())
                abbrechen(wessen.text() + u": Name fehlt"_s);
            const QString zIban = iban(z.iban, wessen);
            const QString zBic = bic(z.bic, k.format, wessen);
            const QString zweck = SEPAText(z.zweck, ZweckLaenge);

            a.auf(lastschrift ? Tag("DrctDbtTxInf") : Tag("CdtTrfTxInf"));
            a.auf("PmtId");
            a.zahl("EndToEndId", n, 4);
            a.zu("PmtId");
            if (lastschrift) {
                a.betrag("InstdAmt", z.betrag.cent(), "Ccy=\"EUR\"");
                // The mandate reference must stay the one the member signed:
                // a reference the format cannot carry stops the document.
                const QString mandat = MandatsReferenz(z.mandatsId, n);
                if (!SepaMandatsReferenzGueltig(mandat, k.format))
                    abbrechen(wessen.text() + u": Mandatsreferenz \""_s + mandat + u"\" ist ungültig"_s);
                a.auf("DrctDbtTx");
                a.auf("MndtRltdInf");
                a.wert("MndtId", mandat);
                a.datum("DtOfSgntr", z.mandatsDatum.isValid() ? z.mandatsDatum : heute);
                a.wert("AmdmntInd", "false");
                a.zu("MndtRltdInf");
                a.zu("DrctDbtTx");
                // The debtor agent is always written, with NOTPROVIDED when there is no BIC,
                // unlike the optional CdtrAgt of a transfer.
                agentSchreiben(a, "DbtrAgt", zBic, k.format);
                parteiSchreiben(a, "Dbtr", name, z.adresse, k.format, wessen);
                kontoSchreiben(a, "DbtrAcct", zIban);
            } else {
                a.auf("Amt");
                a.betrag("InstdAmt", z.betrag.cent(), "Ccy=\"EUR\"");
                a.zu("Amt");
                // The payee's bank is optional here and has no NOTPROVIDED form.
                if (!zBic.isEmpty()) {
                    a.auf("CdtrAgt");
                    a.auf("FinInstnId");
                    a.wert(alt ? Tag("BIC") : Tag("BICFI"), zBic);
                    a.zu("FinInstnId");
                    a.zu("CdtrAgt");
                }
                parteiSchreiben(a, "Cdtr", name, z.adresse, k.format, wessen);
                kontoSchreiben(a, "CdtrAcct", zIban);
            }
            // RmtInf is left out when the purpose is empty after SEPAText.
            if (!zweck.isEmpty()) {
                a.auf("RmtInf");
                a.wert("Ustrd", zweck);
                a.zu("RmtInf");
            }
            a.zu(lastschrift ? Tag("DrctDbtTxInf") : Tag("CdtTrfTxInf"));
        }

        a.zu("PmtInf");
    }

    a.zu(Tag(schema.wurzel));
    a.zeile("</Document>");
    // Without this final flush, the tail of the document would stay in the buffer and the device
    // would get a truncated file.
    a.leeren();
}

} // namespace

clsSEPA::clsSEPA() = default;

// Discards any document not yet committed, along with its reserved temporary name.
clsSEPA::~clsSEPA() { verwerfen(); }

QString clsSEPA::Dateiname(SepaArt art)
{
    return art == SepaArt::Lastschrift ? u"SEPA-LST.XML"_s : u"SEPA-UEB.XML"_s;
}

QString clsSEPA::Zielpfad(const QString &ordner, SepaArt art)
{
    if (ordner.endsWith(u'/') || ordner.endsWith(u'\\'))
        return ordner + Dateiname(art);
    return ordner + u'/' + Dateiname(art);
}

// Writes the whole document to `ziel`. On success it returns true and, if the pointers are given,
// the count and sum. On an Abbruch it returns false with the reason in `fehler`; any other
// exception passes through.
bool clsSEPA::erzeugen(QIODevice &ziel, const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen, QString *fehler,
                       int *anzahl, Betrag *summe)
{
    try {
        if (zahlungen.isEmpty())
            abbrechen(u"Keine Zahlungen"_s);
        // A missing creation time becomes now. That one time feeds MsgId, CreDtTm and the
        // signature-date default.
        SepaKopf k = kopf;
        if (!k.erstellt.isValid())
            k.erstellt = QDateTime::currentDateTime();
        // The sums go into the header before the transactions; they are the
        // sums of the amounts as written, in whole cents.
        std::int64_t summeCent = 0;
        for (qsizetype i = 0; i < zahlungen.size(); ++i) {
            const std::int64_t cent = zahlungen.at(i).betrag.cent();
            // Each amount must be from 1 cent to HoechstbetragCent; the sum is taken from the same
            // whole-cent values that are later written.
            if (cent <= 0 || cent > HoechstbetragCent) {
                const int n = zahlungen.at(i).nummer > 0 ? zahlungen.at(i).nummer : int(i + 1);
                abbrechen(u"Zahlung "_s + QString::number(n) + u": Betrag "_s + zahlungen.at(i).betrag.text()
                          + u" ist nicht zulässig"_s);
            }
            summeCent += cent;
        }
        Ausgabe a(ziel);
        dokumentSchreiben(a, k, zahlungen, int(zahlungen.size()), summeCent);
        // Count and sum are set only after the document is complete.
        if (anzahl)
            *anzahl = int(zahlungen.size());
        if (summe)
            *summe = Betrag::ausCent(summeCent);
        return true;
    } catch (const Abbruch &e) {
        if (fehler)
            *fehler = e.grund;
        return false;
    }
}

// Opens and writes in one call; either failure discards the file. abschliessen must still follow
// to give the file its name.
bool clsSEPA::schreiben(const QString &ordner, const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen)
{
    if (anlegen(ordner, kopf.art) && fuellen(kopf, zahlungen))
        return true;
    verwerfen();
    return false;
}

// Resets the error text, count, sum and target path before anything else. The new file and
// Dateiabschluss are kept only once the file has opened, so after a failure fuellen finds no
// document.
bool clsSEPA::anlegen(const QString &ordner, SepaArt art)
{
    verwerfen();
    m_fehler.clear();
    m_anzahl = 0;
    m_summe = Betrag();
    m_zielpfad = Zielpfad(ordner, art);
    m_vorlaeufig.clear();
    if (!QFileInfo(ordner).isDir()) {
        m_fehler = u"Pfad nicht gefunden: "_s + QDir::toNativeSeparators(ordner);
        return false;
    }
    // The document is complete under a temporary name of its own before it
    // takes its name, so that a document that cannot take it is still there.
    auto abschluss = std::make_unique<Dateiabschluss>();
    // The QSaveFile writes to the temporary name that Dateiabschluss::vormerken returns for the
    // target path, not to the target itself.
    auto datei = std::make_unique<QSaveFile>(abschluss->vormerken(m_zielpfad));
    if (!datei->open(QIODevice::WriteOnly)) {
        m_fehler = u"Die Datei "_s + QDir::toNativeSeparators(m_zielpfad) + u" kann nicht angelegt werden: "_s
                   + datei->errorString();
        return false;
    }
    m_abschluss = std::move(abschluss);
    m_datei = std::move(datei);
    return true;
}

bool clsSEPA::fuellen(const SepaKopf &kopf, const QList<SepaZahlung> &zahlungen)
{
    if (!m_datei) {
        m_fehler = u"Es ist kein Dokument angelegt."_s;
        return false;
    }
    // erzeugen fills m_fehler only for an Abbruch; a failed flush leaves it empty and takes the
    // device's error text.
    if (!erzeugen(*m_datei, kopf, zahlungen, &m_fehler, &m_anzahl, &m_summe) || !m_datei->flush()) {
        if (m_fehler.isEmpty())
            m_fehler = m_datei->errorString();
        return false;
    }
    return true;
}

bool clsSEPA::abschliessen()
{
    if (!m_datei) {
        m_fehler = u"Es ist kein Dokument geschrieben."_s;
        return false;
    }
    // Two steps: commit completes the temporary name, and then Dateiabschluss gives the final
    // name.
    const bool ok = m_datei->commit();
    if (!ok)
        m_fehler = u"Die Datei "_s + QDir::toNativeSeparators(m_zielpfad) + u" kann nicht gespeichert werden: "_s
                   + m_datei->errorString();
    m_datei.reset();
    if (!ok) {
        m_abschluss.reset();
        return false;
    }
    // The names returned are taken as files that could not take their final name. The first is
    // kept in m_vorlaeufig so the caller can reach or remove it.
    const QStringList liegen = m_abschluss->abschliessen();
    m_abschluss.reset();
    if (liegen.isEmpty())
        return true;
    m_vorlaeufig = liegen.first();
    m_fehler = u"Die Datei "_s + QDir::toNativeSeparators(m_zielpfad) + u" kann nicht unter ihrem Namen "_s
               u"gespeichert werden; sie liegt unter "_s + QDir::toNativeSeparators(m_vorlaeufig) + u'.';
    return false;
}

// With nothing open it only drops the Dateiabschluss, so anlegen, schreiben and the destructor can
// call it whatever the state.
void clsSEPA::verwerfen()
{
    if (m_datei) {
        m_datei->cancelWriting();
        m_datei.reset();   // not committed: its own temporary file is removed
    }
    m_abschluss.reset();   // removes the temporary name, should it be there
}

QString NachrichtenID(const QDateTime &zeitpunkt)
{
    return u"ID-"_s + zeitpunkt.toString(u"yyMMdd-HHmm"_s);
}

QString MandatsReferenz(const QString &mandatsId, int nummer)
{
    // An empty ID gives the number padded to five places: 42 becomes "00042". Any non-digit
    // returns the ID exactly as given, blanks at the ends included. An all-digit ID loses its
    // leading zeros, keeping one, and is returned unchanged only if it has at least 5 digits and
    // nothing was trimmed or stripped. Examples: "123456" stays; "000123456" becomes "123456";
    // "007" becomes "00007"; "0000" becomes "00000".
    QStringView m = QStringView(mandatsId).trimmed();
    if (m.isEmpty())
        return QString::number(nummer).rightJustified(5, u'0');
    for (const QChar c : m)
        if (!ziffer(c))
            return mandatsId;
    while (m.size() > 1 && m.startsWith(u'0'))
        m = m.mid(1);
    if (m.size() >= 5 && m.size() == mandatsId.size())
        return mandatsId;
    return m.toString().rightJustified(5, u'0');
}

bool SepaMandatsReferenzGueltig(const QString &referenz, SepaFormat format)
{
    // At most 35 characters, all accepted by istSEPAText, and no blanks in the 2013 format.
    return referenz.size() <= KennungLaenge && istSEPAText(referenz)
           && !(format == SepaFormat::Format2013 && referenz.contains(u' '));
}

bool SepaBicGueltig(const QString &bic, SepaFormat format)
{
    // Unlike bic() in the document, an empty value counts as invalid here.
    const QString b = ohneLeerzeichen(bic);
    return !b.isEmpty() && istBic(b, format);
}

SepaFormat SEPAFormatEinstellung()
{
    // Only the setting "2013" (after trimming) selects the older format; anything else, including
    // no setting, selects the current one.
    return Einstellungen::Lesen(u"SEPAFormat"_s).toString().trimmed() == u"2013"_s ? SepaFormat::Format2013
                                                                                  : SepaFormat::Aktuell;
}

bool SEPADateiFehler(const clsSEPA &dokument)
{
    // Hands the document's error text to FehlerProtokollieren and returns false, so that a caller
    // can return the call directly.
    FehlerProtokollieren(DbFehler(Fehlernummer::AllgemeinerFehler, dokument.fehler()),
                         u"Fehler bei Erstellen der Fibu (SEPA-Datei)"_s, u"FibuUebergabeSEPA"_s);
    return false;
}

// Rebuilds the document of the stored run DTAIndex into `ordner`. Before any query, the execution
// date is checked against the creation day. On failure it returns false with the reason in
// `grund`, if given.
bool SEPAErneutErstellen(Datenbank &db, qint32 DTAIndex, const QString &ordner, SepaKopf kopf, QString *grund)
{
    const QString beschreibung = u"Fehler bei Erstellen der Fibu (SEPA-Datei)"_s;
    const QString funktion = u"SEPAErneutErstellen"_s;
    if (!kopf.erstellt.isValid())
        kopf.erstellt = QDateTime::currentDateTime();
    const QString zuFrueh = Target2::TerminPruefen(kopf.ausfuehrung, kopf.erstellt.date());
    if (!zuFrueh.isEmpty()) {
        if (grund)
            *grund = zuFrueh;
        return false;
    }
    QString warum;
    const bool ok = Protokolliert(false, beschreibung, funktion, [&] {
        QList<SepaZahlung> zahlungen;
        // Each stored row becomes one payment, numbered by its position from 1; the numbers then
        // appear in reasons, EndToEndIds and default mandate references.
        Abfrage a = Abfrage::gespeichert(db, u"qryprmSEPAErneutErstellen"_s);
        a.binde(u"prmDTAIndex"_s, DTAIndex);
        while (a.naechste()) {
            SepaZahlung z;
            z.nummer = int(zahlungen.size() + 1);
            z.name = a.text(u"Kontoinhaber"_s);
            z.iban = a.text(u"IBAN"_s);
            z.bic = a.text(u"BIC"_s);
            z.betrag = a.betrag(u"EinzugsBetrag"_s);
            z.mandatsId = a.text(u"MandatsID"_s);
            z.mandatsDatum = a.datum(u"AusgestelltAm"_s);
            z.zweck = a.text(u"SepaZweck"_s);
            // A blank purpose is replaced by a fixed text, so each payment carries a remittance
            // line.
            if (z.zweck.trimmed().isEmpty())
                z.zweck = u"SEPAVerwendung"_s;
            z.sequenz = a.text(u"SepaType"_s).trimmed();
            zahlungen << z;
        }
        // An empty run ends with a reason and without a throw.
        if (zahlungen.isEmpty()) {
            warum = u"Zu diesem Lauf sind keine Zahlungen gespeichert."_s;
            return false;
        }
        clsSEPA dokument;
        const bool geschrieben = dokument.schreiben(ordner, kopf, zahlungen) && dokument.abschliessen();
        if (!geschrieben) {
            // Nothing is booked by a re-creation: a document that could not
            // take its name is of no use under another one.
            if (!dokument.vorlaeufig().isEmpty())
                QFile::remove(dokument.vorlaeufig());
            warum = dokument.fehler();
            // The reason is kept in `warum` before the throw, so the caller still gets the
            // document's own text.
            throw DbFehler(Fehlernummer::AllgemeinerFehler, dokument.fehler());
        }
        return true;
    });
    // When no reason was recorded, a general text is given instead.
    if (!ok && grund)
        *grund = warum.isEmpty() ? u"Die Datei konnte nicht geschrieben werden."_s : warum;
    return ok;
}
