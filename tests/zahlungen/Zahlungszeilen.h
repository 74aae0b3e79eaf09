#pragma once

// Payment rows of two runs, written straight into tblDaten as a run leaves
// them, for the tests of the single-record windows.
#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"

#include <QVariantMap>

// Run 50 (DTAUS): 1001 with 36,00, 1002 with 12,50, and 1003 with 20,00
// already marked as returned (15,00 and 3,00 costs) and to be dunned at
// level 2. Run 51 (SEPA): 1002 with 12,50, collected by IBAN only, so its
// bank code, account and bank name are empty. Run 52 holds nothing.
inline constexpr qint64 DtausLauf = 50;
inline constexpr qint64 SepaLauf = 51;
inline constexpr qint64 LeererLauf = 52;

inline void zahlungszeileSchreiben(const QVariantMap &werte)
{
    QStringList spalten, platzhalter;
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        spalten << it.key();
        platzhalter << QStringLiteral(":prm") + it.key();
    }
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("INSERT INTO tblDaten (%1) VALUES (%2)")
                      .arg(spalten.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))));
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        a.binde(QStringLiteral("prm") + it.key(), it.value());
    a.ausfuehren();
}

inline QVariant euro(qint64 cent) { return QVariant::fromValue(Betrag::ausCent(cent)); }

inline void zahlungszeilenSchreiben()
{
    const auto dtaus = [](qint64 mitglied, const QString &name, qint64 cent) {
        return QVariantMap{{"DTAIndex", DtausLauf}, {"Art", "L"}, {"MitgliederID", mitglied}, {"Empfaenger", name},
                           {"BLZ", "37050198"}, {"Konto", "1234567"}, {"Bank", "Sparkasse KölnBonn"},
                           {"Betrag", euro(cent)}, {"Verw1", "Beitrag 1/2030"}, {"Verw2", "bis 30.04.2030"},
                           {"Erw1", "Zusatz eins"}, {"Aktiv", 0}, {"erledigt", 1}};
    };
    zahlungszeileSchreiben(dtaus(1001, QStringLiteral("Erste Zahlerin"), 3600));
    zahlungszeileSchreiben(dtaus(1002, QStringLiteral("Zweiter Zahler"), 1250));
    QVariantMap zurueck = dtaus(1003, QStringLiteral("Dritte Zahlerin"), 2000);
    zurueck.insert({{"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", euro(1500)}, {"ZusatzBetrag", euro(300)},
                    {"MahnungJN", 1}, {"Stufe", "Stufe 2"}});
    zahlungszeileSchreiben(zurueck);
    zahlungszeileSchreiben({{"DTAIndex", SepaLauf}, {"Art", "L"}, {"MitgliederID", 1002},
                            {"Empfaenger", "Zweiter Zahler"}, {"BLZ", ""}, {"Konto", ""}, {"Bank", ""},
                            {"IBAN", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}, {"Betrag", euro(1250)},
                            {"Verw1", "Beitrag 1/2030"}, {"Verw2", "bis 30.04.2030"},
                            {"SepaZweck", "Mitgliedsbeitrag"}, {"TransaktionsID", "0001"}, {"Aktiv", 0},
                            {"erledigt", 1}});
}

// The payment row of a member in a run, as stored.
inline QVariantMap zahlungszeile(qint64 lauf, qint64 mitglied)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT * FROM tblDaten WHERE DTAIndex = :prmLauf AND MitgliederID = :prmID"));
    a.binde(QStringLiteral("prmLauf"), lauf).binde(QStringLiteral("prmID"), mitglied);
    return a.naechste() ? a.zeile() : QVariantMap();
}
