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

#include <functional>

namespace Faelligkeit {

namespace {

// The states a run's advance takes: collected members (10 to 30) and those
// annulled since the file was written (up to 150).
constexpr int StatusVon = Verarbeitungsstatus::Erfasst;
constexpr int StatusBis = Verarbeitungsstatus::Storno;

// Error 94 of the original engine, "Unzulässige Verwendung von Null": a date
// computed from an empty value.
constexpr int NullVerwendet = 94;

// The members with an open row of kind `Art` in run `DTAIndex` (or only
// member `mitglied`, 0: all of them) in the states of an advance.
Laufgruppen gruppenLesen(Datenbank &db, qint32 DTAIndex, qint32 mitglied, const QString &Art)
{
    Laufgruppen gruppen;
    Abfrage a(db, QStringLiteral(
        "SELECT e.Intervall, m.NaechsteFaelligkeit, m.MitgliederID "
        "FROM tblDaten AS t "
        "JOIN Mitgliederstamm AS m ON m.MitgliederID = t.MitgliederID "
        "LEFT JOIN Einzugsermaechtigung AS e ON e.EinzugsID = m.EinzugsID "
        "WHERE t.DTAIndex = :prmDTAIndex AND t.Art = :prmArt AND t.Aktiv = 1 "
        "AND m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis "
        "AND (:prmMitglied = 0 OR t.MitgliederID = :prmMitglied)"));
    a.binde(QStringLiteral("prmDTAIndex"), DTAIndex)
        .binde(QStringLiteral("prmArt"), Art)
        .binde(QStringLiteral("prmStatusVon"), StatusVon)
        .binde(QStringLiteral("prmStatusBis"), StatusBis)
        .binde(QStringLiteral("prmMitglied"), mitglied);
    while (a.naechste())
        gruppen.zaehlen(a.zahl(QStringLiteral("MitgliederID")), a.datum(QStringLiteral("NaechsteFaelligkeit")),
                        a.istNull(QStringLiteral("Intervall"))
                            ? std::nullopt
                            : std::optional<int>(int(a.zahl(QStringLiteral("Intervall")))));
    return gruppen;
}

// Closes the run's open rows of kind `Art` (of member `mitglied`, 0: all),
// while the members still show the states the rows were written under.
void zeilenSchliessen(Datenbank &db, qint32 DTAIndex, qint32 mitglied, const QString &Art,
                      const QString &Ausfuehrungsdatum, const QDate &heute)
{
    Abfrage zeilen(db, QStringLiteral(
        "UPDATE tblDaten SET erledigt = 1, ADatum = :prmADatum, EDatum = :prmEDatum, Aktiv = 0, "
        "Anwender = :prmAnwender, Satzversion = Satzversion + 1 "
        "WHERE DTAIndex = :prmDTAIndex AND Art = :prmArt AND Aktiv = 1 "
        "AND (:prmMitglied = 0 OR MitgliederID = :prmMitglied) AND MitgliederID IN "
        "(SELECT m.MitgliederID FROM Mitgliederstamm AS m "
        "WHERE m.Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis)"));
    zeilen.binde(QStringLiteral("prmADatum"), AusfuehrungsdatumSpalte(Ausfuehrungsdatum))
        .binde(QStringLiteral("prmEDatum"), heute)
        .binde(QStringLiteral("prmAnwender"), ModStart::AktuellerAnwender)
        .binde(QStringLiteral("prmDTAIndex"), DTAIndex)
        .binde(QStringLiteral("prmArt"), Art)
        .binde(QStringLiteral("prmStatusVon"), StatusVon)
        .binde(QStringLiteral("prmStatusBis"), StatusBis)
        .binde(QStringLiteral("prmMitglied"), mitglied);
    zeilen.ausfuehren();
}

// The members of the groups (only member `mitglied`, 0: all), one statement
// per due date and interval, with the exit rule (a new due date on or after
// the exit date ends the membership) and FRST or an empty sequence type
// turning into RCUR written as conditions. Throws on a failure.
//
// `nachZeile`: a run's advance, whose payment rows carry the new due date
// each member was collected for. A group's statement then takes only the
// members whose row in the run holds that group's new due date, so a member
// another group has just moved onto this group's due date (one interval
// apart, as a choice of all months or years lists them) is not matched
// again: every member moves once, from the due date it was collected for.
void mitgliederFortschreiben(Datenbank &db, qint32 DTAIndex, qint32 mitglied, const QString &Art,
                             const Laufgruppen &laufgruppen, bool nachZeile)
{
    if (laufgruppen.ohneWerte() != 0)
        throw DbFehler(NullVerwendet, QStringLiteral("Unzulässige Verwendung von Null: Mitglied %1 hat kein "
                                                     "Fälligkeitsdatum oder keinen Einzugsintervall.")
                                          .arg(laufgruppen.ohneWerte()));
    const auto &gruppen = laufgruppen.anzahl();
    Abfrage mitglieder(db, QStringLiteral(
        "UPDATE Mitgliederstamm SET NaechsteFaelligkeit = :prmNeu, Einzugsdatum = :prmNeu, ErstAbbuchungJN = 1, "
        "Verw2 = :prmVerw2, "
        "SepaType = CASE WHEN SepaType IS NULL OR TRIM(SepaType) = '' OR UPPER(TRIM(SepaType)) = 'FRST' "
        "THEN 'RCUR' ELSE SepaType END, "
        "Verarbeitungsstatus = CASE WHEN Austrittsdatum IS NOT NULL AND Austrittsdatum <= :prmNeu "
        "THEN :prmAustrittStatus ELSE Verarbeitungsstatus END, "
        "Bemerkungen = CASE WHEN Austrittsdatum IS NOT NULL AND Austrittsdatum <= :prmNeu "
        "THEN :prmBemerkung ELSE Bemerkungen END, "
        "Satzversion = Satzversion + 1 "
        "WHERE (:prmMitglied = 0 OR MitgliederID = :prmMitglied) AND NaechsteFaelligkeit = :prmAlt "
        "AND Verarbeitungsstatus BETWEEN :prmStatusVon AND :prmStatusBis "
        "AND EinzugsID IN (SELECT e.EinzugsID FROM Einzugsermaechtigung AS e WHERE e.Intervall = :prmIntervall) "
        "AND MitgliederID IN (SELECT t.MitgliederID FROM tblDaten AS t "
        "WHERE t.DTAIndex = :prmDTAIndex AND t.Art = :prmArt "
        "AND (:prmNachZeile = 0 OR t.NaechsteFaelligkeit = :prmNeuInZeile))"));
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
            .binde(QStringLiteral("prmArt"), Art)
            .binde(QStringLiteral("prmMitglied"), mitglied)
            .binde(QStringLiteral("prmNachZeile"), nachZeile ? 1 : 0)
            .binde(QStringLiteral("prmNeuInZeile"), neu);
        if (mitglieder.ausfuehren() != g.value())
            throw DbFehler(Fehlernummer::AllgemeinerFehler,
                           QStringLiteral("Die Fälligkeit von %1 Mitgliedern fällig am %2 konnte nicht "
                                          "fortgeschrieben werden.")
                               .arg(g.value())
                               .arg(g.key().first.toString(QStringLiteral("dd.MM.yyyy"))));
    }
}

// The advance of the run's members with an open row of that kind, or of
// the one member `mitglied` (0: all of them), in a savepoint of its own.
// Throws on a failure.
void fortschreiben(Datenbank &db, qint32 DTAIndex, qint32 mitglied, const QString &Art,
                   const QString &Ausfuehrungsdatum, const QDate &heute)
{
    Transaktion t(db);
    const Laufgruppen gruppen = gruppenLesen(db, DTAIndex, mitglied, Art);
    zeilenSchliessen(db, DTAIndex, mitglied, Art, Ausfuehrungsdatum, heute);
    mitgliederFortschreiben(db, DTAIndex, mitglied, Art, gruppen, false);
    t.commit();
}

bool protokolliert(const std::function<void()> &fortschreibung)
{
    return Protokolliert(false, QStringLiteral("Fehler bei Schreiben der nächten Fälligkeit"),
                         QStringLiteral("NaechsteFaelligkeitSchreiben"), [&] {
                             fortschreibung();
                             return true;
                         });
}

} // namespace

QDate NaechsteFaelligkeitBerechnen(const QDate &faelligkeit, int monate)
{
    // QDate::addMonths keeps the day and falls back to the month's last day
    // where the day does not exist, as calendar months are counted here.
    return faelligkeit.isValid() ? faelligkeit.addMonths(monate) : QDate();
}

QString BeitragBis(const QDate &faelligkeit)
{
    return QStringLiteral("Beitrag bis: ") + datumDeutschAlsText(faelligkeit);
}

bool NaechsteFaelligkeitSchreiben(Datenbank &db, qint32 DTAIndex, qint32 MitgliederID, const QString &Art,
                                  const QString &Ausfuehrungsdatum, const QDate &heute)
{
    return protokolliert([&] { fortschreiben(db, DTAIndex, MitgliederID, Art, Ausfuehrungsdatum, heute); });
}

bool NaechsteFaelligkeitenSchreiben(Datenbank &db, qint32 DTAIndex, const QList<qint64> &MitgliederIDs,
                                    const QString &Art, const QString &Ausfuehrungsdatum, const QDate &heute)
{
    return protokolliert([&] {
        for (qint64 id : MitgliederIDs)
            fortschreiben(db, DTAIndex, qint32(id), Art, Ausfuehrungsdatum, heute);
    });
}

QString AusfuehrungsdatumSpalte(const QString &ausfuehrung)
{
    return ausfuehrung.isNull() ? QStringLiteral("") : ausfuehrung;
}

void Laufgruppen::zaehlen(qint64 mitglied, const QDate &faellig, std::optional<int> intervall)
{
    if (!faellig.isValid() || !intervall) {
        if (m_ohneWerte == 0)
            m_ohneWerte = mitglied;
        return;
    }
    ++m_anzahl[{faellig, *intervall}];
}

bool LaufFortschreiben(Datenbank &db, qint32 DTAIndex, const QString &Art, const Laufgruppen &gruppen)
{
    return protokolliert([&] { mitgliederFortschreiben(db, DTAIndex, 0, Art, gruppen, true); });
}

} // namespace Faelligkeit
