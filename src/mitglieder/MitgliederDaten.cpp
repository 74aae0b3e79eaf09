/*
 * Member master data: saves a member's form into Mitgliederstamm and reads members through the
 * stored query qryprmMitgliederstammAnzeigen. MitgliedSpeichern checks the member number, then
 * does one of three things: inserts a new row, updates an edited row under the record's version
 * stamp, or applies a life-cycle event that is read and written in one transaction. It maps each
 * DbFehler kind to a Speicherergebnis, which Meldung turns into text. The box texts become column
 * values through gemeinsameWerte and the helpers textWert, schluesselWert, datumWert and
 * betragWert, which throw FalscherTyp on input they cannot convert. Lebenszyklus and
 * AustrittDurchFaelligkeit only compute a Statuswechsel; MitgliederLesen fills a narrow paging set
 * and MitgliedLesen fetches one member's full row.
 */
#include "MitgliederDaten.h"

#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "DbFehler.h"
#include "Logbuch.h"
#include "Mitgliedersuche.h"
#include "Satzstempel.h"
#include "Transaktion.h"
#include "Verarbeitungsstatus.h"

#include <QList>
#include <QRegularExpression>

#include <limits>
#include <utility>

namespace MitgliederDaten {

// The remark that AustrittDurchFaelligkeit writes when a due date reaches the exit date.
const QString AustrittBemerkung = QStringLiteral(
    "Mitglied wurde das durch System gekündigt, weil das nächste Fälligkeitsdatum das Austrittsdatum überschreitet.");

namespace {

// The stored query that both readers wrap as a subquery.
const QString Mitgliederabfrage = QStringLiteral("qryprmMitgliederstammAnzeigen");
const QString LogBeschreibung = QStringLiteral("Fehler beim Speicher der Mitglieder.");
const QString LogFunktion = QStringLiteral("Speichern");

[[noreturn]] void falscherTyp(const QString &was)
{
    // Every conversion failure throws this kind, which MitgliedSpeichern returns as FalscherTyp
    // without logging.
    throw DbFehler(Fehlernummer::FalscherTyp, QStringLiteral("Typen unverträglich: %1").arg(was));
}

// A text column: never NULL, an empty box is "".
QVariant textWert(const QString &text)
{
    // A null text and an empty one both write "", so these columns never get NULL.
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// A key column from a list's value: no choice (null, empty or -1) is no value.
QVariant schluesselWert(const QVariant &wert, const QString &spalte)
{
    // Examples: an invalid value, "" or "  " gives NULL; "-1" gives NULL; " 12 " gives 12; "abc"
    // throws FalscherTyp naming the column.
    if (!wert.isValid() || wert.isNull() || wert.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const qlonglong schluessel = wert.toString().trimmed().toLongLong(&ok);
    if (!ok)
        falscherTyp(spalte);
    return schluessel == -1 ? QVariant() : QVariant(schluessel);
}

// A date box: "d.M.yyyy" as the boxes show it, or ISO; empty is no value.
QVariant datumWert(const QString &text, const QString &spalte)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // Compiled once. The pattern accepts a one- or two-digit day and month with a four-digit year,
    // captured as day, month and year.
    static const QRegularExpression deutsch(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{4})$)"));
    QDate d;
    if (const auto treffer = deutsch.match(t); treffer.hasMatch())
        d = QDate(treffer.captured(3).toInt(), treffer.captured(2).toInt(), treffer.captured(1).toInt());
    else
        d = QDate::fromString(t, Qt::ISODate);
    // A day that does not exist, such as 31.2., matches the pattern but gives an invalid QDate and
    // so throws, as does unreadable text.
    if (!d.isValid())
        falscherTyp(spalte);
    return d;
}

QVariant pflichtdatumWert(const QString &text, const QString &spalte)
{
    const QVariant d = datumWert(text, spalte);
    // Required dates reject the empty box too.
    if (d.isNull())
        falscherTyp(spalte);
    return d;
}

// An amount box in German notation; empty is `leer` (none: a wrong type).
Betrag betragWert(const QString &text, const QString &spalte, std::optional<Betrag> leer)
{
    // The fee passes Betrag(), so its empty box writes zero. The member fee passes nothing, so its
    // empty box goes on to ausText.
    if (text.trimmed().isEmpty() && leer)
        return *leer;
    const std::optional<Betrag> b = Betrag::ausText(text.trimmed());
    if (!b)
        falscherTyp(spalte);
    return *b;
}

// Rounded half away from zero to three decimals, as the fee is stored.
Betrag aufDreiStellen(Betrag b)
{
    const std::int64_t r = b.roh();
    // Worked: raw 12345 has rest 5 and becomes 12350, and 12344 becomes 12340. For -12345 the C++
    // remainder keeps the sign, so the rest is -5 and the result -12350; halves round away from
    // zero in the last raw digit.
    const std::int64_t rest = r % 10;
    std::int64_t gerundet = r - rest;
    if (rest >= 5)
        gerundet += 10;
    else if (rest <= -5)
        gerundet -= 10;
    return Betrag::ausRoh(gerundet);
}

using Spaltenwerte = QList<std::pair<QString, QVariant>>;

// The columns of a box that creating and changing write alike, by the rule
// of each column for an empty box.
Spaltenwerte gemeinsameWerte(const Mitglied &m)
{
    // The bank code is cut to 8 characters and trimmed. Unlike the text columns, a blank one is
    // written as NULL.
    const QString blz = m.blz.left(8).trimmed();
    // The fee box is parsed only when the fee flag is set; otherwise zero is written and the box's
    // text is never checked.
    const Betrag gebuehr = m.bearbeitungsgebuehrJN
                               ? betragWert(m.bearbeitungsbetrag, QStringLiteral("Bearbeitungsbetrag"), Betrag())
                               : Betrag();
    // Each name serves both as the column and, with prm in front, as its placeholder. This order
    // becomes the column order of the INSERT and the SET list of the UPDATE. An empty mandate ID
    // and an empty sequence type get fixed defaults (FRST for the type).
    Spaltenwerte w{
        {QStringLiteral("AnredeID"), schluesselWert(m.anredeId, QStringLiteral("AnredeID"))},
        {QStringLiteral("Name"), textWert(m.name)},
        {QStringLiteral("Vorname"), textWert(m.vorname)},
        {QStringLiteral("Strasse"), textWert(m.strasse)},
        {QStringLiteral("Region"), textWert(m.region)},
        {QStringLiteral("plz"), textWert(m.plz)},
        {QStringLiteral("Ort"), textWert(m.ort)},
        {QStringLiteral("Land"), textWert(m.land)},
        {QStringLiteral("Telefon"), textWert(m.telefon)},
        {QStringLiteral("Telefax"), textWert(m.telefax)},
        {QStringLiteral("Mobil"), textWert(m.mobil)},
        {QStringLiteral("Telefon1"), textWert(m.telefon1)},
        {QStringLiteral("Telefax1"), textWert(m.telefax1)},
        {QStringLiteral("Mobil1"), textWert(m.mobil1)},
        {QStringLiteral("Email"), textWert(m.email)},
        {QStringLiteral("Internet"), textWert(m.internet)},
        {QStringLiteral("PAnrede"), textWert(m.pAnrede)},
        {QStringLiteral("Geburtsdatum"), datumWert(m.geburtsdatum, QStringLiteral("Geburtsdatum"))},
        {QStringLiteral("MitgliedSeit"), pflichtdatumWert(m.mitgliedSeit, QStringLiteral("MitgliedSeit"))},
        {QStringLiteral("GueltigAb"), pflichtdatumWert(m.gueltigAb, QStringLiteral("GueltigAb"))},
        {QStringLiteral("Mitgliedsbetrag"),
         QVariant::fromValue(aufDreiStellen(betragWert(m.mitgliedsbetrag, QStringLiteral("Mitgliedsbetrag"), std::nullopt)))},
        {QStringLiteral("BeitragsID"), schluesselWert(m.beitragsId, QStringLiteral("BeitragsID"))},
        {QStringLiteral("BearbeitungsgebuehrJN"), m.bearbeitungsgebuehrJN},
        {QStringLiteral("Bearbeitungsbetrag"), QVariant::fromValue(gebuehr)},
        {QStringLiteral("EinzugsID"), schluesselWert(m.einzugsId, QStringLiteral("EinzugsID"))},
        {QStringLiteral("BankeinzugJN"), m.bankeinzugJN},
        {QStringLiteral("AbbuchungJN"), m.abbuchungJN},
        {QStringLiteral("ErstAbbuchungJN"), m.erstAbbuchungJN},
        {QStringLiteral("Kontoinhaber"), textWert(m.kontoinhaber)},
        {QStringLiteral("Konto"), textWert(m.konto)},
        {QStringLiteral("BLZ"), blz.isEmpty() ? QVariant() : QVariant(blz)},
        {QStringLiteral("Bankname"), textWert(m.bankname)},
        {QStringLiteral("IBAN"), textWert(m.iban)},
        {QStringLiteral("BIC"), textWert(m.bic)},
        {QStringLiteral("MandatsID"), m.mandatsId.isEmpty() ? QVariant(QStringLiteral("00002")) : QVariant(m.mandatsId)},
        {QStringLiteral("AusgestelltAm"), datumWert(m.ausgestelltAm, QStringLiteral("AusgestelltAm"))},
        {QStringLiteral("SepaType"), m.sepaType.isEmpty() ? QVariant(QStringLiteral("FRST")) : QVariant(m.sepaType)},
        {QStringLiteral("SepaZweck"), textWert(m.sepaZweck)},
        {QStringLiteral("Verw1"), textWert(m.verw1)},
        {QStringLiteral("Verw2"), textWert(m.verw2)},
        {QStringLiteral("SperreJN"), m.sperreJN},
        {QStringLiteral("DatumSperre"), datumWert(m.datumSperre, QStringLiteral("DatumSperre"))},
        {QStringLiteral("InformationJN"), m.informationJN},
        {QStringLiteral("InfoDatei"), textWert(m.infoDatei)},
        {QStringLiteral("LogoDatei"), textWert(m.logoDatei)},
        {QStringLiteral("BerufID"), schluesselWert(m.berufId, QStringLiteral("BerufID"))},
        {QStringLiteral("DienststelleID"), schluesselWert(m.dienststelleId, QStringLiteral("DienststelleID"))},
        {QStringLiteral("DienststellenbezeichnungAlt"), textWert(m.dienststellenbezeichnungAlt)},
        {QStringLiteral("DienststellenbezeichnungNeu"), textWert(m.dienststellenbezeichnungNeu)},
        {QStringLiteral("BeschaeftigungsverhaeltnisID"),
         schluesselWert(m.beschaeftigungsverhaeltnisId, QStringLiteral("BeschaeftigungsverhaeltnisID"))},
        {QStringLiteral("VollzeitTeilzeit"), schluesselWert(m.vollzeitTeilzeit, QStringLiteral("VollzeitTeilzeit"))},
        {QStringLiteral("VerteilerID"), schluesselWert(m.verteilerId, QStringLiteral("VerteilerID"))},
        {QStringLiteral("BeurlaubtBis"), datumWert(m.beurlaubtBis, QStringLiteral("BeurlaubtBis"))},
        {QStringLiteral("RuhestandJN"), m.ruhestandJN},
        {QStringLiteral("RuhestandSeit"), datumWert(m.ruhestandSeit, QStringLiteral("RuhestandSeit"))},
        {QStringLiteral("OMitgliederJN"), m.oMitgliederJN},
        {QStringLiteral("AuMitgliederJN"), m.auMitgliederJN},
        {QStringLiteral("EhrenamtlichJN"), m.ehrenamtlichJN},
        {QStringLiteral("MitgliedJN"), m.mitgliedJN},
        {QStringLiteral("Bemerkungen"), textWert(m.bemerkungen)},
    };
    // Erw1 to Erw6 are always written: missing entries write "", and entries past the sixth are
    // ignored.
    for (int i = 0; i < 6; ++i)
        w.append({QStringLiteral("Erw%1").arg(i + 1), textWert(i < m.erw.size() ? m.erw.at(i) : QString())});
    return w;
}

void binden(Abfrage &a, const Spaltenwerte &werte)
{
    // The bind names carry no colon; the statements use :prm plus the same column name.
    for (const auto &[spalte, wert] : werte)
        a.binde(QStringLiteral("prm") + spalte, wert);
}

void erstellen(int nummer, const Mitglied &m)
{
    Spaltenwerte werte = gemeinsameWerte(m);
    // Erstellt always succeeds with the state Erfasst, so the 0 passed as the earlier state does
    // not matter.
    const Statuswechsel neu = Lebenszyklus(0, Ereignis::Erstellt, {}, {}, QDate::currentDate());
    // The staff key is written only on creation; editing leaves it as stored.
    werte.append({QStringLiteral("PersonalID"), schluesselWert(m.personalId, QStringLiteral("PersonalID"))});
    werte.append({QStringLiteral("Verarbeitungsstatus"), neu.status});
    // The first due date is the valid-from date, so an empty GueltigAb throws before anything is
    // written.
    werte.append({QStringLiteral("NaechsteFaelligkeit"), pflichtdatumWert(m.gueltigAb, QStringLiteral("GueltigAb"))});
    QStringList spalten, parameter;
    for (const auto &s : std::as_const(werte)) {
        spalten << s.first;
        parameter << QStringLiteral(":prm") + s.first;
    }
    Datenbank db = DatenbankOeffnen();
    // MitgliederID takes the checked number, and the creation stamp placeholders :prmJetzt and
    // :prmAnwender are left for StempelBinden. If the insert fails with DoppelterSchluessel,
    // MitgliedSpeichern reports NummerVergeben.
    Abfrage a(db, QStringLiteral("INSERT INTO Mitgliederstamm (MitgliederID, DatumAnlage, Anwender, %1) "
                                 "VALUES (:prmMitgliederID, :prmJetzt, :prmAnwender, %2)")
                      .arg(spalten.join(QStringLiteral(", ")), parameter.join(QStringLiteral(", "))));
    binden(a, werte);
    a.binde(QStringLiteral("prmMitgliederID"), nummer);
    StempelBinden(a);
    a.ausfuehren();
}

GezeigterSatz gezeigt(int nummer, const Mitglied &m)
{
    // The shown row is named by table, key and the version the user loaded (m.satzversion).
    return {QStringLiteral("Mitgliederstamm"), {{QStringLiteral("MitgliederID"), nummer}}, m.satzversion};
}

void bearbeiten(int nummer, const Mitglied &m)
{
    Spaltenwerte werte = gemeinsameWerte(m);
    // Editing also writes the exit date, NULL when empty, and requires a due date.
    werte.append({QStringLiteral("Austrittsdatum"), datumWert(m.austrittsdatum, QStringLiteral("Austrittsdatum"))});
    werte.append({QStringLiteral("NaechsteFaelligkeit"),
                  pflichtdatumWert(m.naechsteFaelligkeit, QStringLiteral("NaechsteFaelligkeit"))});
    QStringList zuweisungen;
    for (const auto &s : std::as_const(werte))
        zuweisungen << s.first + QStringLiteral(" = :prm") + s.first;
    Datenbank db = DatenbankOeffnen();
    // The due date, the first-collection mark, the sequence type, Verw2 and
    // the state are written as shown: the stamp keeps a save from undoing a
    // collection run that advanced the member meanwhile.
    Abfrage a(db, QStringLiteral("UPDATE Mitgliederstamm SET DatumAenderung = :prmJetzt, AenderungsAnwender = :prmAnwender, "
                                 "%1, %2 WHERE MitgliederID = :prmMitgliederID AND %3")
                      .arg(zuweisungen.join(QStringLiteral(", ")), SatzversionWeiter, SatzversionGleich));
    binden(a, werte);
    a.binde(QStringLiteral("prmMitgliederID"), nummer);
    StempelBinden(a);
    GezeigtenSatzAendern(db, a, gezeigt(nummer, m));
}

Ereignis ereignisDesModus(Speichermodus modus)
{
    switch (modus) {
    case Speichermodus::Begruessung: return Ereignis::Anschreiben;
    case Speichermodus::Einzug: return Ereignis::Einzugsermaechtigung;
    case Speichermodus::Kuendigen: return Ereignis::Kuendigung;
    // Every other mode maps to Stornierung. Erstellen and Bearbeiten never get here, because
    // MitgliedSpeichern handles them first.
    default: return Ereignis::Stornierung;
    }
}

// A life-cycle save: the stored state decides; nothing is written when the
// condition does not hold.
bool zustandWechseln(int nummer, Speichermodus modus, const Mitglied &m)
{
    const Ereignis ereignis = ereignisDesModus(modus);
    QDate beendetAm;
    if (ereignis == Ereignis::Kuendigung)
        beendetAm = datumWert(m.austrittsdatum, QStringLiteral("Austrittsdatum")).toDate();

    Datenbank db = DatenbankOeffnen();
    // Reading the state and writing the change share one transaction, which is committed only
    // after the update.
    Transaktion t(db);
    int vorher = 0;
    {
        Abfrage lesen(db, QStringLiteral("SELECT Verarbeitungsstatus FROM Mitgliederstamm "
                                         "WHERE MitgliederID = :prmMitgliederID"));
        lesen.binde(QStringLiteral("prmMitgliederID"), nummer);
        // An unknown member throws KeinAktuellerDatensatz, which is logged and reported as
        // Fehlgeschlagen.
        if (!lesen.naechste())
            throw DbFehler(Fehlernummer::KeinAktuellerDatensatz, QStringLiteral("Kein aktueller Datensatz."));
        vorher = int(lesen.zahl(QStringLiteral("Verarbeitungsstatus")));
    }

    const Statuswechsel w = Lebenszyklus(vorher, ereignis, beendetAm, m.bemerkungen, QDate::currentDate());
    // An event that does not apply to the stored state writes nothing and returns false, which is
    // reported as NichtZutreffend with no message.
    if (!w.erfolgt)
        return false;

    QString sql = QStringLiteral("UPDATE Mitgliederstamm SET Verarbeitungsstatus = :prmStatus, "
                                 "DatumAenderung = :prmJetzt, AenderungsAnwender = :prmAnwender, ")
                  + SatzversionWeiter;
    if (w.austrittSetzen)
        sql += QStringLiteral(", Austrittsdatum = :prmAustrittsdatum");
    if (w.bemerkungenSetzen)
        sql += QStringLiteral(", Bemerkungen = :prmBemerkungen");
    sql += QStringLiteral(" WHERE MitgliederID = :prmMitgliederID");
    // Notice and annulment write the exit date and remarks the user saw.
    const bool gezeigteFelder = w.austrittSetzen || w.bemerkungenSetzen;
    // The version check guards only the fields the user saw. A letter or authorisation mark only
    // moves the state, so it is written even if the row changed since it was loaded.
    if (gezeigteFelder)
        sql += QStringLiteral(" AND ") + SatzversionGleich;
    Abfrage a(db, sql);
    a.binde(QStringLiteral("prmStatus"), w.status).binde(QStringLiteral("prmMitgliederID"), nummer);
    if (w.austrittSetzen)
        a.binde(QStringLiteral("prmAustrittsdatum"), w.austrittsdatum.isValid() ? QVariant(w.austrittsdatum) : QVariant());
    if (w.bemerkungenSetzen)
        a.binde(QStringLiteral("prmBemerkungen"), textWert(w.bemerkungen));
    StempelBinden(a);
    if (gezeigteFelder)
        GezeigtenSatzAendern(db, a, gezeigt(nummer, m));
    else
        AktuellenSatzAusfuehren(a);
    t.commit();
    return true;
}

} // namespace

Statusbereich BereichDerAuswahl(Auswahl auswahl)
{
    using namespace Verarbeitungsstatus;
    switch (auswahl) {
    // Each choice is a state range from von to bis; Stornierte and Gekuendigte are single-state
    // ranges.
    case Auswahl::Aktive: return {Erfasst, BankeinzugZugestellt};
    case Auswahl::Stornierte: return {Storno, Storno};
    case Auswahl::Gekuendigte: return {KuendigungVorhanden, KuendigungVorhanden};
    case Auswahl::Alle: break;
    }
    // Alle, and any value outside the enum, gives the range Erfasst to KuendigungVorhanden.
    return {Erfasst, KuendigungVorhanden};
}

std::optional<Auswahl> AuswahlAusText(const QString &beschriftung)
{
    // Labels must match exactly, ampersand mnemonics included; any other text gives no choice.
    if (beschriftung == QStringLiteral("&Aktive"))
        return Auswahl::Aktive;
    if (beschriftung == QStringLiteral("&Stornierte"))
        return Auswahl::Stornierte;
    if (beschriftung == QStringLiteral("Gekündigte"))
        return Auswahl::Gekuendigte;
    if (beschriftung == QStringLiteral("A&lle"))
        return Auswahl::Alle;
    return std::nullopt;
}

int MitgliederLesen(Datensatzliste &mitglieder, int firmenId, const QString &personal, Auswahl auswahl, int mitgliederId)
{
    const Statusbereich bereich = BereichDerAuswahl(auswahl);
    const QString stern = QStringLiteral("*");
    // The previous set is closed before the new one opens.
    mitglieder.schliessen();
    // The set holds the columns the window pages and searches by; the
    // member's other columns are read when it is shown (MitgliedLesen), so
    // opening a large organisation reads narrow rows only.
    Datenbank db = DatenbankOeffnen();
    // The parameters are the firm number, the trimmed staff text ("*" when blank), the member id
    // ("*" when 0 or less) and the state range; rows are ordered by MitgliederID.
    mitglieder.oeffnen(
        QStringLiteral("SELECT q.MitgliederID, q.Name, q.Vorname, q.Strasse, q.PersonalName, q.Verarbeitungsstatus "
                       "FROM (\n")
            + db.gespeicherteAbfrage(Mitgliederabfrage) + QStringLiteral("\n) AS q ORDER BY q.MitgliederID"),
        {{QStringLiteral("prmFirmenID"), QString::number(firmenId)},
         {QStringLiteral("prmPersonalID"), personal.trimmed().isEmpty() ? stern : personal.trimmed()},
         {QStringLiteral("prmMitgliederID"), mitgliederId > 0 ? QString::number(mitgliederId) : stern},
         {QStringLiteral("prmVAVon"), bereich.von},
         {QStringLiteral("prmVABis"), bereich.bis}});
    return mitglieder.anzahl();
}

QVariantMap MitgliedLesen(qint64 mitgliederId)
{
    // The window's query for that one member; the key condition outside
    // lets both engines find the row by its key instead of reading them all.
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM (\n") + db.gespeicherteAbfrage(Mitgliederabfrage)
                      + QStringLiteral("\n) AS q WHERE q.MitgliederID = :prmID"));
    const QString stern = QStringLiteral("*");
    // The window's filters get their widest values, "*" and the full int range of the state, so
    // only prmID limits the row, whatever its firm or state.
    a.binde(QStringLiteral("prmFirmenID"), stern)
        .binde(QStringLiteral("prmPersonalID"), stern)
        .binde(QStringLiteral("prmMitgliederID"), stern)
        .binde(QStringLiteral("prmVAVon"), std::numeric_limits<int>::min())
        .binde(QStringLiteral("prmVABis"), std::numeric_limits<int>::max())
        .binde(QStringLiteral("prmID"), mitgliederId);
    // No such member gives an empty map.
    return a.naechste() ? a.zeile() : QVariantMap();
}

QString Fenstertitel(int anzahl)
{
    // Zero or a negative count gives the no-data title.
    if (anzahl <= 0)
        return QStringLiteral("Mitgliederstamm [keine Daten vorhanden ...]");
    return QStringLiteral("Mitgliederstamm [Anzahl der gelieferten Datensätze = %1]").arg(anzahl);
}

Statuswechsel Lebenszyklus(int vorher, Ereignis ereignis, const QDate &beendetAm, const QString &bemerkungen,
                           const QDate &heute)
{
    using namespace Verarbeitungsstatus;
    Statuswechsel w;
    w.status = vorher;
    // Each event applies only when the earlier state is at most its threshold; otherwise erfolgt
    // stays false and the state stays vorher. Erstellt always applies.
    switch (ereignis) {
    case Ereignis::Erstellt:
        w.erfolgt = true;
        w.status = Erfasst;
        break;
    case Ereignis::Anschreiben:
        if (vorher <= AnschreibenZugestellt) {
            w.erfolgt = true;
            w.status = AnschreibenZugestellt;
        }
        break;
    case Ereignis::Einzugsermaechtigung:
        if (vorher <= BankeinzugZugestellt) {
            w.erfolgt = true;
            w.status = BankeinzugZugestellt;
        }
        break;
    case Ereignis::Kuendigung:
        if (vorher <= KuendigungVorhanden) {
            w.erfolgt = true;
            w.status = KuendigungVorhanden;
            w.austrittSetzen = true;
            // The exit date is the one passed in, which may be invalid.
            w.austrittsdatum = beendetAm;
            w.bemerkungenSetzen = true;
            w.bemerkungen = bemerkungen;
        }
        break;
    case Ereignis::Stornierung:
        if (vorher <= KuendigungVorhanden) {
            w.erfolgt = true;
            w.status = Storno;
            w.austrittSetzen = true;
            // An annulment sets the exit date to heute instead of a given date.
            w.austrittsdatum = heute;
            w.bemerkungenSetzen = true;
            w.bemerkungen = bemerkungen;
        }
        break;
    }
    return w;
}

Statuswechsel AustrittDurchFaelligkeit(int vorher, const QDate &neueFaelligkeit, const QDate &austrittsdatum)
{
    Statuswechsel w;
    w.status = vorher;
    // Both dates must be valid. For example, a new due date on the exit date or later sets
    // KuendigungVorhanden with the fixed remark. The exit date itself is not rewritten, and the
    // earlier state is not checked.
    if (austrittsdatum.isValid() && neueFaelligkeit.isValid() && neueFaelligkeit >= austrittsdatum) {
        w.erfolgt = true;
        w.status = Verarbeitungsstatus::KuendigungVorhanden;
        w.bemerkungenSetzen = true;
        w.bemerkungen = AustrittBemerkung;
    }
    return w;
}

std::optional<int> MitgliedsnummerLesen(const QString &text)
{
    qint64 zahl = 0;
    // The accepted range is 1 to 2147483647: "0" and "2147483648" give no number.
    if (!Mitgliedersuche::ganzeZahl(text, &zahl) || zahl < 1 || zahl > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return int(zahl);
}

Speicherergebnis MitgliedSpeichern(Speichermodus modus, const Mitglied &m)
{
    const std::optional<int> nummer = MitgliedsnummerLesen(m.mitgliederNr);
    // An invalid number returns before any database access.
    if (!nummer)
        return Speicherergebnis::NummerUngueltig;
    try {
        switch (modus) {
        case Speichermodus::Erstellen:
            erstellen(*nummer, m);
            return Speicherergebnis::Gespeichert;
        case Speichermodus::Bearbeiten:
            bearbeiten(*nummer, m);
            return Speicherergebnis::Gespeichert;
        default:
            return zustandWechseln(*nummer, modus, m) ? Speicherergebnis::Gespeichert
                                                       : Speicherergebnis::NichtZutreffend;
        }
    } catch (const DbFehler &e) {
        // A duplicate key maps to NummerVergeben only on creation; in the other modes it is
        // logged.
        if (e.nummer() == Fehlernummer::DoppelterSchluessel && modus == Speichermodus::Erstellen)
            return Speicherergebnis::NummerVergeben;
        // Wrong input and a changed row go back to the caller without logging.
        if (e.nummer() == Fehlernummer::FalscherTyp)
            return Speicherergebnis::FalscherTyp;
        if (e.nummer() == Fehlernummer::SatzGeaendert)
            return Speicherergebnis::Geaendert;
        FehlerProtokollieren(e, LogBeschreibung, LogFunktion);
    } catch (const std::exception &e) {
        // Other exceptions, and unknown ones as AllgemeinerFehler, are logged; all of them end in
        // Fehlgeschlagen.
        FehlerProtokollieren(e, LogBeschreibung, LogFunktion);
    } catch (...) {
        FehlerProtokollieren(DbFehler(Fehlernummer::AllgemeinerFehler, QStringLiteral("Unbekannter Fehler")),
                             LogBeschreibung, LogFunktion);
    }
    return Speicherergebnis::Fehlgeschlagen;
}

QString Meldung(Speicherergebnis ergebnis)
{
    switch (ergebnis) {
    case Speicherergebnis::Gespeichert:
        return QStringLiteral("Mitgliederstamm geändert / erfasst!");
    case Speicherergebnis::NichtZutreffend:
        // No message: the event did not apply.
        return {};
    case Speicherergebnis::NummerUngueltig:
        return QStringLiteral("Die Mitglieder-Nr muss eine ganze Zahl von 1 bis 2147483647 sein.\n"
                              "Es wurde nichts gespeichert.");
    case Speicherergebnis::NummerVergeben:
        return QStringLiteral("Ein Mitglied mit dieser Nummer befindet sich bereits in der Datenbank.\n"
                              "Bitte verwenden Sie eine andere Nummer oder überprüfen Sie, ob dieses Mitglied "
                              "bereits gespeichert wurde!!");
    case Speicherergebnis::FalscherTyp:
        return QStringLiteral("Sie haben Daten in ein Feld eingetragen, die nicht zulässig sind.\n"
                              "Wiederholen Sie Ihre Eingabe!!");
    case Speicherergebnis::Geaendert:
        return MeldungSatzGeaendert;
    case Speicherergebnis::Fehlgeschlagen:
        break;
    }
    // Fehlgeschlagen, and any value outside the enum, gives this text.
    return QStringLiteral("Das Mitglied konnte nicht gespeichert werden; es wurde nichts gespeichert.");
}

} // namespace MitgliederDaten
