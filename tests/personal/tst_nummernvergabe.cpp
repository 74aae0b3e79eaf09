// Every module that draws a new record's number from a number range and then
// inserts the record: a refused insert leaves the range as it was, a saved
// record advances it by exactly one.
#include "Abfrage.h"
#include "BeitraegeDaten.h"
#include "Codelisten.h"
#include "CodelistenDaten.h"
#include "Datenbank.h"
#include "DbFehler.h"
#include "DienststellenDaten.h"
#include "EinzugsermaechtigungDaten.h"
#include "FirmenDaten.h"
#include "PersonalDaten.h"
#include "Stammtabelle.h"
#include "TestUmgebung.h"

#include <QtTest>

#include <functional>

namespace {

// What a refused insert ran into.
enum class Ablehnung {
    SchluesselBelegt,   // the number drawn is already a row's key (range behind its table)
    PlzUnbekannt,       // a staff member's postal code is not in table PLZ
};

struct Modul
{
    QString nummernkreis;
    // Inserts one record with texts made unique by `n`; with `plzUnbekannt`
    // the record names a postal code table PLZ does not hold.
    std::function<int(int n, bool plzUnbekannt)> hinzufuegen;
};

QVariant wert(const QString &sql, const QVariantMap &parameter = {})
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, sql);
    a.binde(parameter);
    return a.naechste() ? a.wert(0) : QVariant();
}

QString bekanntePlz() { return wert(QStringLiteral("SELECT MIN(plz) FROM PLZ")).toString(); }

int stammsatz(const Stammtabelle &tabelle, int n)
{
    QVariantList werte;
    for (const Stammspalte &s : tabelle.spalten)
        werte << *Stammdaten::WertAusText(s, s.art == Feldart::Text ? QStringLiteral("Probe %1").arg(n) : QStringLiteral("3"));
    return Stammdaten::Hinzufuegen(tabelle, werte);
}

int codelistenzeile(Codelistenart art, int n)
{
    const Codeliste &liste = CodelisteVon(art);
    QStringList texte;
    for (int i = 1; i < liste.felder.size(); ++i)
        texte << (liste.felder.at(i).nurZahlen ? QStringLiteral("1") : QStringLiteral("Probe %1").arg(n));
    return CodelistenDaten::Hinzufuegen(liste, texte);
}

QMap<QString, Modul> module()
{
    QMap<QString, Modul> m;
    for (const Codeliste &c : AlleCodelisten())
        if (!c.nummernkreis.isEmpty())
            m.insert(c.fenstername, {c.nummernkreis, [art = c.art](int n, bool) { return codelistenzeile(art, n); }});
    m.insert(QStringLiteral("frmBeitraege"), {BeitraegeDaten::Tabelle().nummernkreis, [](int n, bool) {
                                                   return stammsatz(BeitraegeDaten::Tabelle(), n);
                                               }});
    m.insert(QStringLiteral("frmEinzugsermaechtigung"),
             {EinzugsermaechtigungDaten::Tabelle().nummernkreis,
              [](int n, bool) { return stammsatz(EinzugsermaechtigungDaten::Tabelle(), n); }});
    m.insert(QStringLiteral("frmDienststellen"), {QStringLiteral("Dien"), [](int n, bool) {
                                                       DienststellenDaten::Dienststelle d;
                                                       d.dienststelle = QStringLiteral("Probe %1").arg(n);
                                                       return DienststellenDaten::Hinzufuegen(d);
                                                   }});
    m.insert(QStringLiteral("frmFirmen"), {QStringLiteral("FirmenstammIntern"), [](int n, bool) {
                                                Firma f;
                                                f.name = QStringLiteral("Probe %1").arg(n);
                                                return FirmenDaten::Erstellen(f);
                                            }});
    m.insert(QStringLiteral("frmPersonal"), {QStringLiteral("PersonalstammExtern"), [](int n, bool plzUnbekannt) {
                                                  PersonalDaten::Personal p;
                                                  p.firmenId = 1;
                                                  p.name = QStringLiteral("Probe %1").arg(n);
                                                  p.plz = plzUnbekannt ? QStringLiteral("0000X") : bekanntePlz();
                                                  return PersonalDaten::Erstellen(p);
                                              }});
    return m;
}

qint64 bereich(const QString &schluessel)
{
    return wert(QStringLiteral("SELECT Wert FROM NummernKreise WHERE Schluessel = :s"), {{QStringLiteral("s"), schluessel}})
        .toLongLong();
}

} // namespace

class TstNummernvergabe : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;

private slots:
    void init()
    {
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
    }
    void cleanup() { m_umgebung.reset(); }

    void abgelehnterSatzGibtNummerZurueck_data()
    {
        QTest::addColumn<QString>("modul");
        QTest::addColumn<int>("ablehnung");
        const QMap<QString, Modul> alle = module();
        QVERIFY(alle.size() >= 10);   // seven code lists, fee levels, mandate types, offices, organisations, staff
        for (auto it = alle.cbegin(); it != alle.cend(); ++it)
            QTest::addRow("%s, Schlüssel belegt", qPrintable(it.key())) << it.key() << int(Ablehnung::SchluesselBelegt);
        QTest::addRow("frmPersonal, PLZ unbekannt") << QStringLiteral("frmPersonal") << int(Ablehnung::PlzUnbekannt);
    }

    void abgelehnterSatzGibtNummerZurueck()
    {
        QFETCH(QString, modul);
        QFETCH(int, ablehnung);
        const Modul m = module().value(modul);
        QVERIFY(m.hinzufuegen);

        // A saved record takes the next number and moves the range on by one.
        const qint64 vorher = bereich(m.nummernkreis);
        const int id = m.hinzufuegen(1, false);
        QCOMPARE(id, vorher + 1);
        QCOMPARE(bereich(m.nummernkreis), vorher + 1);

        if (Ablehnung(ablehnung) == Ablehnung::SchluesselBelegt) {
            // The range falls behind its table, so the next draw hits the row just saved.
            Datenbank db = DatenbankOeffnen();
            db.ausfuehren(QStringLiteral("UPDATE NummernKreise SET Wert = Wert - 1 WHERE Schluessel = :s"),
                          {{QStringLiteral("s"), m.nummernkreis}});
        }
        const qint64 vorAblehnung = bereich(m.nummernkreis);
        const int erwartet = Ablehnung(ablehnung) == Ablehnung::SchluesselBelegt
                                          ? Fehlernummer::DoppelterSchluessel
                                          : Fehlernummer::VerweisFehlt;
        try {
            m.hinzufuegen(2, Ablehnung(ablehnung) == Ablehnung::PlzUnbekannt);
            QFAIL("the insert was not refused");
        } catch (const DbFehler &e) {
            QCOMPARE(e.nummer(), erwartet);
        }
        QCOMPARE(bereich(m.nummernkreis), vorAblehnung);

        // The number the refused record would have had goes to the next saved one.
        if (Ablehnung(ablehnung) == Ablehnung::PlzUnbekannt) {
            QCOMPARE(m.hinzufuegen(3, false), vorAblehnung + 1);
            QCOMPARE(bereich(m.nummernkreis), vorAblehnung + 1);
        }
    }
};

QTEST_GUILESS_MAIN(TstNummernvergabe)
#include "tst_nummernvergabe.moc"
