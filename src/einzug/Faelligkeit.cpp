#include "Faelligkeit.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "Logbuch.h"
#include "MitgliederDaten.h"
#include "ModStart.h"
#include "Transaktion.h"
#include "Verarbeitungsstatus.h"

#include <QMap>

#include <optional>

namespace Faelligkeit {

namespace {

// The states a run's advance takes: collected members (10 to 30) and those
// annulled since the file was written (up to 150).
constexpr int StatusVon = Verarbeitungsstatus::Erfasst;
constexpr int StatusBis = Verarbeitungsstatus::Storno;

// Error 94 of the original engine, "Unzulässige Verwendung von Null": a date
// computed from an empty value.
constexpr int NullVerwendet = 94;

struct Mitglied
{
    QDate faelligkeit;
    QVariant intervall;
    QDate austrittsdatum;
    int status = 0;
    QString sepaType;
};

QString folgeSequenz(const QString &sepaType)
{
    const QString t = sepaType.trimmed();
    if (t.isEmpty() || t.compare(QLatin1String("FRST"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("RCUR");
    return sepaType;
}

// The statements of the advance, prepared once and run member after member.
class Fortschreibung
{
public:
    explicit Fortschreibung(Datenbank &db)
        : m_db(db),
          m_offen(db, QStringLiteral(
              "SELECT e.Intervall, m.NaechsteFaelligkeit, m.Austrittsdatum, m.Verarbeitungsstatus, m.SepaType "
              "FROM tblDaten AS t "
              "JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID "
              "LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID "
              "WHERE t.DTAIndex = :prmDTAIndex AND t.MitgliederID = :prmMitgliederID AND t.Art = :prmArt "
              "AND t.Aktiv = 1 AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis")),
          m_einzug(db, QStringLiteral(
              "UPDATE tblDaten SET erledigt = 1, ADatum = :prmADatum, EDatum = :prmEDatum, Aktiv = 0, "
              "Anwender = :prmAnwender "
              "WHERE DTAIndex = :prmDTAIndex AND MitgliederID = :prmMitgliederID AND Art = :prmArt AND Aktiv = 1"))
    {
    }

    void mitglied(qint32 lauf, qint32 mitgliederId, const QString &art, const QString &ausfuehrung,
                  const QDate &heute)
    {
        const std::optional<Mitglied> m = offenerEinzug(lauf, mitgliederId, art);
        if (!m)
            return;
        if (!m->faelligkeit.isValid() || !m->intervall.isValid())
            throw DbFehler(NullVerwendet, QStringLiteral("Unzulässige Verwendung von Null: Mitglied %1 hat kein "
                                                         "Fälligkeitsdatum oder keinen Einzugsintervall.")
                                              .arg(mitgliederId));

        const QDate neu = NaechsteFaelligkeitBerechnen(m->faelligkeit, m->intervall.toInt());
        const MitgliederDaten::Statuswechsel austritt =
            MitgliederDaten::AustrittDurchFaelligkeit(m->status, neu, m->austrittsdatum);

        std::optional<Abfrage> &gespeichert = austritt.erfolgt ? m_mitgliedAustritt : m_mitglied;
        if (!gespeichert) {
            QString sql = QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :prmFaelligkeit, "
                                         "Einzugsdatum = :prmEinzugsdatum, ErstAbbuchungJN = 1, Verw2 = :prmVerw2, "
                                         "SepaType = :prmSepaType");
            if (austritt.erfolgt)
                sql += QStringLiteral(", Verarbeitungsstatus = :prmStatus, Bemerkungen = :prmBemerkungen");
            sql += QStringLiteral(" WHERE MitgliederID = :prmMitgliederID");
            gespeichert.emplace(m_db, sql);
        }
        Abfrage &mitglied = *gespeichert;
        mitglied.binde(QStringLiteral("prmFaelligkeit"), neu)
            .binde(QStringLiteral("prmEinzugsdatum"), neu)
            .binde(QStringLiteral("prmVerw2"), BeitragBis(neu))
            .binde(QStringLiteral("prmSepaType"), folgeSequenz(m->sepaType))
            .binde(QStringLiteral("prmMitgliederID"), mitgliederId);
        if (austritt.erfolgt)
            mitglied.binde(QStringLiteral("prmStatus"), austritt.status)
                .binde(QStringLiteral("prmBemerkungen"), austritt.bemerkungen);
        mitglied.ausfuehren();

        m_einzug.binde(QStringLiteral("prmADatum"), ausfuehrung.isNull() ? QStringLiteral("") : ausfuehrung)
            .binde(QStringLiteral("prmEDatum"), heute)
            .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender)
            .binde(QStringLiteral("prmDTAIndex"), lauf)
            .binde(QStringLiteral("prmMitgliederID"), mitgliederId)
            .binde(QStringLiteral("prmArt"), art);
        m_einzug.ausfuehren();
    }

private:
    // The member with its open collection row of the run, when there is one.
    std::optional<Mitglied> offenerEinzug(qint32 lauf, qint32 mitglied, const QString &art)
    {
        Abfrage &a = m_offen;
        a.zuruecksetzen();
        a.binde(QStringLiteral("prmDTAIndex"), lauf)
            .binde(QStringLiteral("prmMitgliederID"), mitglied)
            .binde(QStringLiteral("prmArt"), art)
            .binde(QStringLiteral("prmStatusVon"), StatusVon)
            .binde(QStringLiteral("prmStatusBis"), StatusBis);
        // Reset however it ends, so no read stays open when the member's
        // savepoint is rolled back.
        struct Zuruecksetzen
        {
            Abfrage &a;
            ~Zuruecksetzen() { a.zuruecksetzen(); }
        } zuruecksetzen{a};
        if (!a.naechste())
            return std::nullopt;
        Mitglied m;
        m.intervall =
            a.istNull(QStringLiteral("Intervall")) ? QVariant() : QVariant(a.zahl(QStringLiteral("Intervall")));
        m.faelligkeit = a.datum(QStringLiteral("NaechsteFaelligkeit"));
        m.austrittsdatum = a.datum(QStringLiteral("Austrittsdatum"));
        m.status = int(a.zahl(QStringLiteral("Verarbeitungsstatus")));
        m.sepaType = a.text(QStringLiteral("SepaType"));
        return m;
    }

    Datenbank &m_db;
    Abfrage m_offen;
    Abfrage m_einzug;
    std::optional<Abfrage> m_mitglied, m_mitgliedAustritt;   // without and with the exit
};

} // namespace

QDate NaechsteFaelligkeitBerechnen(const QDate &faelligkeit, int monate)
{
    // QDate::addMonths keeps the day and falls back to the month's last day
    // where the day does not exist, as calendar months are counted here.
    return faelligkeit.isValid() ? faelligkeit.addMonths(monate) : QDate();
}

QString BeitragBis(const QDate &faelligkeit)
{
    return QStringLiteral("Beitrag bis: ") + faelligkeit.toString(QStringLiteral("dd.MM.yyyy"));
}

bool NaechsteFaelligkeitSchreiben(Datenbank &db, qint32 DTAIndex, qint32 MitgliederID, const QString &Art,
                                  const QString &Ausfuehrungsdatum, const QDate &heute)
{
    return NaechsteFaelligkeitenSchreiben(db, DTAIndex, {MitgliederID}, Art, Ausfuehrungsdatum, heute);
}

bool NaechsteFaelligkeitenSchreiben(Datenbank &db, qint32 DTAIndex, const QList<qint64> &MitgliederIDs,
                                    const QString &Art, const QString &Ausfuehrungsdatum, const QDate &heute)
{
    return Protokolliert(false, QStringLiteral("Fehler bei Schreiben der nächten Fälligkeit"),
                         QStringLiteral("NaechsteFaelligkeitSchreiben"), [&] {
                             Fortschreibung f(db);
                             for (qint64 id : MitgliederIDs) {
                                 Transaktion t(db);
                                 f.mitglied(DTAIndex, qint32(id), Art, Ausfuehrungsdatum, heute);
                                 t.commit();
                             }
                             return true;
                         });
}

bool LaufFortschreiben(Datenbank &db, qint32 DTAIndex, const QString &Art, const QString &Ausfuehrungsdatum,
                       const QDate &heute)
{
    return Protokolliert(false, QStringLiteral("Fehler bei Schreiben der nächten Fälligkeit"),
                         QStringLiteral("NaechsteFaelligkeitSchreiben"), [&] {
        Transaktion t(db);
        // The members to advance, grouped by due date and interval: their new
        // due date is the same within a group.
        QMap<std::pair<QDate, int>, int> gruppen;
        {
            Abfrage a(db, QStringLiteral(
                "SELECT e.Intervall, m.NaechsteFaelligkeit, m.MitgliederID "
                "FROM tblDaten AS t "
                "JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID "
                "LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID "
                "WHERE t.DTAIndex = :prmDTAIndex AND t.Art = :prmArt AND t.Aktiv = 1 "
                "AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis"));
            a.binde(QStringLiteral("prmDTAIndex"), DTAIndex)
                .binde(QStringLiteral("prmArt"), Art)
                .binde(QStringLiteral("prmStatusVon"), StatusVon)
                .binde(QStringLiteral("prmStatusBis"), StatusBis);
            while (a.naechste()) {
                const QDate faellig = a.datum(QStringLiteral("NaechsteFaelligkeit"));
                if (!faellig.isValid() || a.istNull(QStringLiteral("Intervall")))
                    throw DbFehler(NullVerwendet,
                                   QStringLiteral("Unzulässige Verwendung von Null: Mitglied %1 hat kein "
                                                  "Fälligkeitsdatum oder keinen Einzugsintervall.")
                                       .arg(a.zahl(QStringLiteral("MitgliederID"))));
                ++gruppen[{faellig, int(a.zahl(QStringLiteral("Intervall")))}];
            }
        }

        // The run's rows first, while the members still show the states the
        // rows were written under.
        Abfrage zeilen(db, QStringLiteral(
            "UPDATE tblDaten SET erledigt = 1, ADatum = :prmADatum, EDatum = :prmEDatum, Aktiv = 0, "
            "Anwender = :prmAnwender "
            "WHERE DTAIndex = :prmDTAIndex AND Art = :prmArt AND Aktiv = 1 AND MitgliederID IN "
            "(SELECT m.MitgliederID FROM Mitgliederstamm AS m "
            "WHERE m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis)"));
        zeilen.binde(QStringLiteral("prmADatum"), Ausfuehrungsdatum.isNull() ? QStringLiteral("") : Ausfuehrungsdatum)
            .binde(QStringLiteral("prmEDatum"), heute)
            .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender)
            .binde(QStringLiteral("prmDTAIndex"), DTAIndex)
            .binde(QStringLiteral("prmArt"), Art)
            .binde(QStringLiteral("prmStatusVon"), StatusVon)
            .binde(QStringLiteral("prmStatusBis"), StatusBis);
        zeilen.ausfuehren();

        // Then the members, one statement per due date and interval. The exit
        // rule and the sequence type are the same as for a single member
        // (AustrittDurchFaelligkeit, folgeSequenz), written as conditions.
        Abfrage mitglieder(db, QStringLiteral(
            "UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :prmNeu, Einzugsdatum = :prmNeu, ErstAbbuchungJN = 1, "
            "Verw2 = :prmVerw2, "
            "SepaType = CASE WHEN SepaType IS NULL OR TRIM(SepaType) = '' OR UPPER(TRIM(SepaType)) = 'FRST' "
            "THEN 'RCUR' ELSE SepaType END, "
            "Verarbeitungsstatus = CASE WHEN Austrittsdatum IS NOT NULL AND Austrittsdatum <= :prmNeu "
            "THEN :prmAustrittStatus ELSE Verarbeitungsstatus END, "
            "Bemerkungen = CASE WHEN Austrittsdatum IS NOT NULL AND Austrittsdatum <= :prmNeu "
            "THEN :prmBemerkung ELSE Bemerkungen END "
            "WHERE NaechsteFaelligkeit = :prmAlt "
            "AND Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis "
            "AND EinzugsID IN (SELECT e.EinzugsID FROM Einzugsermaechtigung AS e WHERE e.Intervall = :prmIntervall) "
            "AND MitgliederID IN (SELECT t.MitgliederID FROM tblDaten AS t "
            "WHERE t.DTAIndex = :prmDTAIndex AND t.Art = :prmArt)"));
        for (auto g = gruppen.cbegin(); g != gruppen.cend(); ++g) {
            const QDate neu = NaechsteFaelligkeitBerechnen(g.key().first, g.key().second);
            mitglieder.binde(QStringLiteral("prmNeu"), neu)
                .binde(QStringLiteral("prmVerw2"), BeitragBis(neu))
                .binde(QStringLiteral("prmAustrittStatus"), Verarbeitungsstatus::KuendigungVorhanden)
                .binde(QStringLiteral("prmBemerkung"), MitgliederDaten::AustrittBemerkung)
                .binde(QStringLiteral("prmAlt"), g.key().first)
                .binde(QStringLiteral("prmStatusVon"), StatusVon)
                .binde(QStringLiteral("prmStatusBis"), StatusBis)
                .binde(QStringLiteral("prmIntervall"), g.key().second)
                .binde(QStringLiteral("prmDTAIndex"), DTAIndex)
                .binde(QStringLiteral("prmArt"), Art);
            if (mitglieder.ausfuehren() != g.value())
                throw DbFehler(Fehlernummer::AllgemeinerFehler,
                               QStringLiteral("Die Fälligkeit von %1 Mitgliedern fällig am %2 konnte nicht "
                                              "fortgeschrieben werden.")
                                   .arg(g.value())
                                   .arg(g.key().first.toString(QStringLiteral("dd.MM.yyyy"))));
        }
        t.commit();
        return true;
    });
}

} // namespace Faelligkeit
