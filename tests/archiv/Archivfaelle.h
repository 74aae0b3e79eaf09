#pragma once

// Real collection runs for the tests of the payment archive: the three due
// members of the collection tests collected into a DTAUS file or a SEPA
// document, as the member accounts window would.
#include "Einzugsfaelle.h"
#include "Einzugslauf.h"
#include "TestUmgebung.h"
#include "tswDTAOpt.h"

#include <QDir>
#include <QFile>

// A fresh folder under build/testausgabe/archiv (per engine).
inline QString archivAusgabe(const QString &name)
{
    const QString ordner = QStringLiteral(RB_TESTAUSGABE "/archiv%1/%2")
                               .arg(TestUmgebung::aufServer() ? QStringLiteral("_server") : QString(), name);
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
    return ordner;
}

inline QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline Einzugsauswahl faelligeAuswahl()
{
    Einzugsauswahl a;
    a.firmenId = 1;
    a.jahr = QStringLiteral("2030");
    a.monat = QStringLiteral("1");
    a.einzugsId = 2;
    return a;
}

// The options of the DTA options dialog for the organisation's account.
inline tswDTAOpt dtausOptionen(const QString &ordner)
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
    return o;
}

// A DTAUS run over the three due members; its DTAUS0 lies in `ordner`.
inline Einzugslauf::Ergebnis dtausLauf(const QString &ordner)
{
    FaelligeVorbereiten();
    return Einzugslauf::DtausUebergabe(faelligeAuswahl(), Faellige, dtausOptionen(ordner));
}

// A SEPA run over the three due members; its document lies in `ordner`.
inline Einzugslauf::Ergebnis sepaLauf(const QString &ordner)
{
    FaelligeVorbereiten();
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
    return Einzugslauf::SepaUebergabe(faelligeAuswahl(), Faellige, a);
}

// A SEPA or a DTAUS run, its file in the test output folder `name`.
inline Einzugslauf::Ergebnis lauf(bool sepa, const QString &name)
{
    const QString ordner = archivAusgabe(name);
    return sepa ? sepaLauf(ordner) : dtausLauf(ordner);
}
