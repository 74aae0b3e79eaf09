#pragma once

// The members the tests of the collection runs collect, and what the
// database holds of the runs.
#include "Abfrage.h"
#include "Datenbank.h"
#include "Einzugskandidaten.h"
#include "Einzugslauf.h"
#include "Meldungen.h"
#include "TestUmgebung.h"
#include "tswDTAOpt.h"

#include <QDate>
#include <QDir>

#include <QMutex>
#include <QStringList>
#include <QVariantMap>

// Three members due on 31 January 2030, collected quarterly (interval 3)
// at 10,00 a month; 1001 still owes its processing fee of 5,00; 1003 leaves
// on 30 April 2030, the day its next due date falls on.
inline const QList<qint64> Faellige{1001, 1002, 1003};

// The choice of the member accounts window those three belong to: the demo
// organisation, January 2030, mandate type 2.
inline Einzugsauswahl FaelligeAuswahl(bool abbuchung = false)
{
    Einzugsauswahl a;
    a.firmenId = 1;
    a.jahr = QStringLiteral("2030");
    a.monat = QStringLiteral("1");
    a.einzugsId = 2;
    a.abbuchung = abbuchung;
    return a;
}

// A fresh, empty folder for the files of a test case, kept after the test
// under build/testausgabe: `bereich` (with "_server" on the server), then
// `name`.
inline QString Testausgabe(const QString &bereich, const QString &name)
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/%1%2/%3")
                               .arg(bereich, TestUmgebung::aufServer() ? QStringLiteral("_server") : QString(), name);
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    return ordner;
}

// The candidates of `auswahl` among `nummern`, in that order, as the member
// accounts window's list reads them: what a run is handed for its marks.
inline QList<Kandidat> Gelistete(const Einzugsauswahl &auswahl, const QList<qint64> &nummern)
{
    Datenbank db = DatenbankOeffnen();
    const QList<Kandidat> alle = KandidatenLesen(db, auswahl);
    QList<Kandidat> liste;
    for (qint64 id : nummern)
        for (const Kandidat &k : alle)
            if (k.mitgliederId == id)
                liste.append(k);
    return liste;
}

// A new member `id` with every value of member `vorlage` but its number and
// mandate reference.
inline void MitgliedKopieren(qint64 vorlage, qint64 id)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage lesen(db, QStringLiteral("SELECT * FROM Mitgliederstamm WHERE MitgliederID = :prmID"));
    lesen.binde(QStringLiteral("prmID"), vorlage);
    if (!lesen.naechste())
        return;
    const QVariantMap werte = lesen.zeile();
    QStringList spalten, namen;
    QVariantMap parameter;
    for (auto w = werte.cbegin(); w != werte.cend(); ++w) {
        spalten << w.key();
        namen << QStringLiteral(":p") + QString::number(spalten.size());
        QVariant wert = w.value();
        if (w.key().compare(QLatin1String("MitgliederID"), Qt::CaseInsensitive) == 0)
            wert = id;
        else if (w.key().compare(QLatin1String("MandatsID"), Qt::CaseInsensitive) == 0)
            wert = QStringLiteral("M-%1").arg(id);
        parameter.insert(namen.last().mid(1), wert);
    }
    Abfrage schreiben(db, QStringLiteral("INSERT INTO Mitgliederstamm (%1) VALUES (%2)")
                              .arg(spalten.join(QLatin1Char(',')), namen.join(QLatin1Char(','))));
    schreiben.binde(parameter);
    schreiben.ausfuehren();
}

inline void ausfuehren(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    a.ausfuehren();
}

inline QVariantMap zeile(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    return a.naechste() ? a.zeile() : QVariantMap();
}

inline qint64 zahl(const QString &sql)
{
    const QVariantMap z = zeile(sql);
    return z.isEmpty() ? 0 : z.first().toLongLong();
}

inline QVariantMap mitglied(qint64 id)
{
    return zeile(QStringLiteral("SELECT * FROM Mitgliederstamm WHERE MitgliederID = :prmID"),
                 {{QStringLiteral("prmID"), id}});
}

// What the database holds of the runs: payment rows, archive rows, the run
// number range and the members' due dates.
inline QString stand()
{
    QStringList teile;
    teile << QString::number(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM tblDaten")))
          << QString::number(zahl(QStringLiteral("SELECT COUNT(*) AS n FROM DTA_Archiv")))
          << QString::number(zahl(QStringLiteral("SELECT Wert AS n FROM NummernKreise WHERE Schluessel = 'DTA'")));
    for (qint64 id : Faellige)
        teile << mitglied(id).value(QStringLiteral("NaechsteFaelligkeit")).toString();
    return teile.join(QLatin1Char('|'));
}

// A message service that several threads may use at once.
class Meldungsprotokoll : public Meldungen
{
public:
    Meldungsprotokoll() { DialogeSetzen(this); }
    ~Meldungsprotokoll() override { DialogeSetzen(nullptr); }
    QStringList texte() const
    {
        QMutexLocker l(&m_sperre);
        return m_texte;
    }
    void zeigen(Symbol, const QString &text, const QString &) override
    {
        QMutexLocker l(&m_sperre);
        m_texte << text;
    }
    bool frage(const QString &text, const QString &titel) override
    {
        zeigen(Symbol::Frage, text, titel);
        return false;
    }
    QString eingabe(const QString &, const QString &, bool *ok, const QString &) override
    {
        if (ok)
            *ok = false;
        return {};
    }
    QString ordnerWaehlen(QObject *, const QString &, const QString &) override { return {}; }
    QString dateiOeffnen(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    QString dateiSpeichern(QObject *, const QString &, const QString &, const QString &) override { return {}; }
    void statusText(const QString &) override {}
    void sanduhr(bool) override {}
    void signalton() override {}

private:
    mutable QMutex m_sperre;
    QStringList m_texte;
};


// Makes the three members due as described above.
inline void FaelligeVorbereiten()
{
    ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET NaechsteFaelligkeit = '2030-01-31', EinzugsID = 2, "
                              "Mitgliedsbetrag = 100000, Bearbeitungsbetrag = 50000, ErstAbbuchungJN = 1, "
                              "AbbuchungJN = 0, SepaType = 'RCUR', Austrittsdatum = NULL, Verarbeitungsstatus = 20, "
                              "Verw2 = '' WHERE MitgliederID IN (1001, 1002, 1003)"));
    ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET ErstAbbuchungJN = 0, SepaType = 'FRST' "
                              "WHERE MitgliederID = 1001"));
    ausfuehren(QStringLiteral("UPDATE Mitgliederstamm SET Austrittsdatum = '2030-04-30' WHERE MitgliederID = 1003"));
}

// A SEPA direct-debit run into `ordner` for the demo organisation's
// account, executed on 07.01.2030.
inline Einzugslauf::SepaAuftrag SepaTestauftrag(const QString &ordner)
{
    Einzugslauf::SepaAuftrag a;
    a.kopf.initiator = QStringLiteral("Gewerkschaft");
    a.kopf.kontoinhaber = QStringLiteral("Gewerkschaft Nordhessen");
    a.kopf.iban = QStringLiteral("DE64520503531000484531");
    a.kopf.bic = QStringLiteral("HELADEF1KAS");
    a.kopf.sammlerReferenz = QStringLiteral("ID-0001");
    a.kopf.ausfuehrung = QDate(2030, 1, 7);
    a.kopf.glaeubigerId = QStringLiteral("DE98ZZZ09999999999");
    a.ordner = ordner;
    a.ausfuehrungText = QStringLiteral("07.01.2030");
    a.bankname = QStringLiteral("Kasseler Sparkasse");
    return a;
}

// The options of a DTAUS collection run into `ordner`, as the options
// dialog gives them for the demo organisation's account: written today,
// executed in three days.
inline tswDTAOpt DtausOptionen(const QString &ordner, bool temporaer = false)
{
    tswDTAOpt o;
    o.Datenquelle = QStringLiteral("qryBasisLS");
    o.NameAbsender = QStringLiteral("Gewerkschaft Nordhessen");
    o.BankNameAbsender = QStringLiteral("Kasseler Sparkasse");
    o.BlzAbsender = QStringLiteral("52050353");
    o.KontoAbsender = QStringLiteral("1000484531");
    o.DiskDatum = QDate::currentDate();
    o.AusfDatum = QDate::currentDate().addDays(3);
    o.DiskKennz = QStringLiteral("L");
    o.Laufwerk = ordner;
    o.bolTemp = temporaer;
    return o;
}
