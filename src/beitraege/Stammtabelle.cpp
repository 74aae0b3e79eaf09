/*
 * Turns a Stammtabelle description into SQL for opening, adding, changing and deleting rows, and
 * converts box text to column values and back. Each column is bound as :prm plus its name, and the
 * key as :prmSchluessel. StempelBinden binds the stamp parameters, :prmJetzt and :prmAnwender. A
 * new key is drawn from the table's number range inside the insert's transaction. Counts must be
 * digits only and at least 1; amounts must not be negative.
 */
#include "Stammtabelle.h"

#include "Abfrage.h"
#include "Betrag.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "Transaktion.h"

#include <QStringList>

#include <algorithm>

namespace Stammdaten {

namespace {

// Columns are bound as :prm<Column>, the key as :prmSchluessel.
QString parameter(const QString &spalte) { return QStringLiteral(":prm") + spalte; }

Abfrage &werteBinden(Abfrage &a, const Stammtabelle &t, const QVariantList &werte)
{
    // Values come in the order of t.spalten. value(i) yields an empty QVariant for a missing
    // position.
    Q_ASSERT(werte.size() == t.spalten.size());
    for (int i = 0; i < t.spalten.size(); ++i)
        a.binde(parameter(t.spalten[i].name), werte.value(i));
    return StempelBinden(a);
}

} // namespace

void Oeffnen(const Stammtabelle &t, Datensatzliste &datensaetze)
{
    // Rows are ordered by key, so moving through the set follows key order.
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(t.tabelle, t.schluessel));
}

int Hinzufuegen(const Stammtabelle &t, const QVariantList &werte)
{
    // For Beitraege this gives BeitragsID, Beitragsstufe, Dienstbezeichnung, Monatsbeitrag,
    // DatumAnlage, Anwender, with placeholders in the same order.
    QStringList spalten{t.schluessel}, platzhalter{QStringLiteral(":prmSchluessel")};
    for (const Stammspalte &s : t.spalten) {
        spalten << s.name;
        platzhalter << parameter(s.name);
    }
    spalten << QStringLiteral("DatumAnlage") << QStringLiteral("Anwender");
    platzhalter << QStringLiteral(":prmJetzt") << QStringLiteral(":prmAnwender");

    // Draw and insert stand or fall together: a refused row gives its number back.
    Datenbank db = DatenbankOeffnen();
    Transaktion tx(db);
    const int id = NummernKreisHolen(t.nummernkreis, 1);
    Abfrage a(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(t.tabelle, spalten.join(QStringLiteral(", ")), platzhalter.join(QStringLiteral(", "))));
    werteBinden(a, t, werte).binde(QStringLiteral("prmSchluessel"), id);
    a.ausfuehren();
    // If an exception skips this line, tx undoes the insert and the number drawn with it.
    tx.commit();
    return id;
}

void Aendern(const Stammtabelle &t, int id, const QVariantList &werte, const QVariant &satzversion)
{
    QStringList zuweisungen;
    for (const Stammspalte &s : t.spalten)
        zuweisungen << s.name + QStringLiteral(" = ") + parameter(s.name);
    // Besides the columns, the row gets its change stamp and an advanced version. The WHERE clause
    // matches only the version that was read.
    zuweisungen << QStringLiteral("DatumAenderung = :prmJetzt") << QStringLiteral("AenderungsAnwender = :prmAnwender")
                << SatzversionWeiter;

    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :prmSchluessel AND %4")
                      .arg(t.tabelle, zuweisungen.join(QStringLiteral(", ")), t.schluessel, SatzversionGleich));
    werteBinden(a, t, werte).binde(QStringLiteral("prmSchluessel"), id);
    GezeigtenSatzAendern(db, a, {t.tabelle, {{t.schluessel, id}}, satzversion});
}

void Loeschen(const Stammtabelle &t, int id)
{
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :prmSchluessel").arg(t.tabelle, t.schluessel));
    a.binde(QStringLiteral("prmSchluessel"), id);
    a.ausfuehren();
}

namespace {

// The number a count or amount box holds, before its lower bound is checked.
std::optional<QVariant> zahlAusText(const Stammspalte &spalte, const QString &t)
{
    // Empty text is no number, so a count or amount box left empty never saves.
    if (t.isEmpty())
        return std::nullopt;
    if (spalte.art == Feldart::Ganzzahl) {
        bool ok = false;
        const int zahl = t.toInt(&ok);
        // toInt alone accepts a leading sign. Requiring digits only keeps out "+3" and "-1", so
        // "-1" gets the ungueltig message and not the range one.
        const bool nurZiffern = std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
        if (!ok || !nurZiffern)
            return std::nullopt;
        return QVariant(zahl);
    }
    const std::optional<Betrag> betrag = Betrag::ausText(t);
    if (!betrag)
        return std::nullopt;
    return QVariant::fromValue(*betrag);
}

// A collection multiplies by the count and moves the due date on by it, so
// a count of 0 would collect nothing and never move on; a debit of a
// negative amount does not exist.
bool imBereich(const Stammspalte &spalte, const QVariant &wert)
{
    if (spalte.art == Feldart::Ganzzahl)
        return wert.toInt() >= 1;
    return wert.value<Betrag>().roh() >= 0;
}

} // namespace

std::optional<QVariant> WertAusText(const Stammspalte &spalte, const QString &text)
{
    // Text columns take the text as typed, untrimmed, and are never refused.
    if (spalte.art == Feldart::Text)
        return QVariant(text);
    // Numbers are read trimmed, so " 3 " is taken as 3.
    const std::optional<QVariant> wert = zahlAusText(spalte, text.trimmed());
    if (!wert || !imBereich(spalte, *wert))
        return std::nullopt;
    return wert;
}

bool AusserhalbDesBereichs(const Stammspalte &spalte, const QString &text)
{
    if (spalte.art == Feldart::Text)
        return false;
    const std::optional<QVariant> wert = zahlAusText(spalte, text.trimmed());
    // True only for a well-formed number below its bound: "0" in a count box, but neither "abc"
    // nor empty text.
    return wert && !imBereich(spalte, *wert);
}

QString TextAusWert(const Stammspalte &spalte, const QVariant &wert)
{
    // A NULL column shows as an empty box.
    if (wert.isNull())
        return {};
    if (spalte.art == Feldart::Betrag) {
        // Read from the table the amount is the stored count of ten-thousandths.
        const Betrag b = wert.metaType() == QMetaType::fromType<Betrag>() ? wert.value<Betrag>()
                                                                         : Betrag::ausRoh(wert.toLongLong());
        // A Betrag from WertAusText and a raw integer read from the table both end with four
        // decimals. For example, raw 225000 shows as 22,5000 €.
        return b.text(4) + QStringLiteral(" €");
    }
    return wert.toString();
}

QString Leertext(const Stammspalte &spalte)
{
    // Amount boxes start with a default Betrag run through TextAusWert; other columns start blank.
    return spalte.art == Feldart::Betrag ? TextAusWert(spalte, QVariant::fromValue(Betrag())) : QString();
}

} // namespace Stammdaten
