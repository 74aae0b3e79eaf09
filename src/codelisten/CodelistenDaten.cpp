/*
 * Runs the code-list editors' reads and writes. Every statement is assembled from a Codeliste's
 * table and column names, each passed through bezeichner, and the user's texts are bound only as
 * parameters. The texts arrive as a list for boxes 1 onward. beschreibbareFelder picks the boxes
 * an add or edit writes, and feldwerteBinden binds their values under prmFeldN names that match
 * the placeholders built in Hinzufuegen and Aendern. Adds draw the key from the list's number
 * range inside a transaction, and edits hand their statement to GezeigtenSatzAendern with the row
 * version last shown.
 */
#include "CodelistenDaten.h"

#include "Abfrage.h"
#include "Datenbank.h"
#include "Datensatzliste.h"
#include "Nachschlagen.h"
#include "Nummernkreis.h"
#include "Satzstempel.h"
#include "Transaktion.h"

#include <QRegularExpression>

namespace CodelistenDaten {

namespace {

// Table and column names come from the fixed table of code lists, never
// from input. They stay unquoted: both engines then find them in any letter
// case, as the program writes them, while a quoted name would have to match
// the server's own spelling (small letters) exactly.
QString bezeichner(const QString &name)
{
    // A name passes only if it is a letter or underscore followed by letters, digits or
    // underscores; anything else throws DbFehler with TabelleUnbekannt before any SQL is built.
    static const QRegularExpression einfach(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!einfach.match(name).hasMatch())
        throw DbFehler(Fehlernummer::TabelleUnbekannt, QStringLiteral("Ungültiger Name '%1'.").arg(name));
    return name;
}

// The box index is part of the name, e.g. box 2 binds as prmFeld2, so placeholders and bindings
// agree without a lookup.
QString parameter(int feld) { return QStringLiteral("prmFeld%1").arg(feld); }

// The value a box stores: number boxes their number, empty texts NULL.
QVariant feldwert(const Codelistenfeld &feld, const QString &text)
{
    // Number boxes are checked again here, so a value that got past the form throws instead of
    // being written; " 42 " is stored as 42.
    if (feld.nurZahlen) {
        if (!IstGanzeZahl(text))
            throw DbFehler(Fehlernummer::FalscherTyp, QStringLiteral("Kein ganzzahliger Wert: '%1'.").arg(text));
        return text.trimmed().toLongLong();
    }
    // Only a truly empty text becomes NULL; blanks are kept as typed.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Indices of the boxes an add or edit writes.
QList<int> beschreibbareFelder(const Codeliste &liste)
{
    QList<int> felder;
    // Starts at 1 because box 0 is the key, which edits never write and adds bind separately as
    // prmID.
    for (int i = 1; i < liste.felder.size(); ++i)
        if (!liste.felder.at(i).nurLesen)
            felder << i;
    return felder;
}

void feldwerteBinden(Abfrage &a, const Codeliste &liste, const QStringList &texte)
{
    // texte holds box 1 at position 0, hence i - 1; a missing entry reads as an empty string, so
    // it binds NULL, or throws for a number box.
    for (int i : beschreibbareFelder(liste))
        a.binde(parameter(i), feldwert(liste.felder.at(i), texte.value(i - 1)));
}

} // namespace

void Oeffnen(Datensatzliste &datensaetze, const Codeliste &liste)
{
    // Rows are returned in key order.
    datensaetze.oeffnen(QStringLiteral("SELECT * FROM %1 ORDER BY %2")
                            .arg(bezeichner(liste.tabelle), bezeichner(liste.schluessel().spalte)));
}

int Hinzufuegen(const Codeliste &liste, const QStringList &texte)
{
    // A list without a number range, here the number ranges themselves, cannot add and throws
    // before the database is opened.
    if (liste.nummernkreis.isEmpty())
        throw DbFehler(Fehlernummer::AllgemeinerFehler,
                       QStringLiteral("Die Tabelle %1 hat keinen Nummernkreis.").arg(liste.tabelle));
    QStringList spalten{bezeichner(liste.schluessel().spalte)};
    QStringList werte{QStringLiteral(":prmID")};
    for (int i : beschreibbareFelder(liste)) {
        spalten << bezeichner(liste.felder.at(i).spalte);
        werte << QLatin1Char(':') + parameter(i);
    }
    // The creation date and user go into fixed columns; their placeholders :prmJetzt and
    // :prmAnwender are bound by StempelBinden.
    spalten << QStringLiteral("DatumAnlage") << QStringLiteral("Anwender");
    werte << QStringLiteral(":prmJetzt") << QStringLiteral(":prmAnwender");

    // Draw and insert stand or fall together: a refused row gives its number back.
    Datenbank db = DatenbankOeffnen();
    Transaktion t(db);
    // One number is drawn per row, after the transaction has begun.
    const int id = NummernKreisHolen(liste.nummernkreis, 1);
    Abfrage a(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(bezeichner(liste.tabelle), spalten.join(QStringLiteral(", ")),
                           werte.join(QStringLiteral(", "))));
    a.binde(QStringLiteral("prmID"), id);
    StempelBinden(a);
    feldwerteBinden(a, liste, texte);
    a.ausfuehren();
    t.commit();
    return id;
}

void Aendern(const Codeliste &liste, const QVariant &schluessel, const QStringList &texte, const QVariant &satzversion)
{
    QStringList zuweisungen;
    for (int i : beschreibbareFelder(liste))
        zuweisungen << QStringLiteral("%1 = :%2").arg(bezeichner(liste.felder.at(i).spalte), parameter(i));
    // The change stamp and the version step are appended after the box assignments.
    zuweisungen << QStringLiteral("DatumAenderung = :prmJetzt") << QStringLiteral("AenderungsAnwender = :prmAnwender")
                << SatzversionWeiter;

    Datenbank db = DatenbankOeffnen();
    // The row must match both its key and the version condition. The prepared statement is not run
    // here but is handed, with the table, the key and the version shown, to GezeigtenSatzAendern.
    Abfrage a(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :prmID AND %4")
                      .arg(bezeichner(liste.tabelle), zuweisungen.join(QStringLiteral(", ")),
                           bezeichner(liste.schluessel().spalte), SatzversionGleich));
    a.binde(QStringLiteral("prmID"), schluessel);
    StempelBinden(a);
    feldwerteBinden(a, liste, texte);
    GezeigtenSatzAendern(db, a, {bezeichner(liste.tabelle), {{bezeichner(liste.schluessel().spalte), schluessel}},
                                 satzversion});
}

void Loeschen(const Codeliste &liste, const QVariant &schluessel)
{
    // A single statement, run without a transaction of its own.
    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("DELETE FROM %1 WHERE %2 = :prmID")
                      .arg(bezeichner(liste.tabelle), bezeichner(liste.schluessel().spalte)));
    a.binde(QStringLiteral("prmID"), schluessel);
    a.ausfuehren();
}

bool TextVorhanden(const Codeliste &liste, const QString &text, const QVariant &ausser)
{
    // Duplicates are judged on box 1, the list's text column.
    const QString textspalte = liste.felder.at(1).spalte;
    // For a new row there is no key to exclude, so the shared DatensatzVorhanden check is used; on
    // edit the row itself is excluded, so saving an unchanged text is not a duplicate.
    if (ausser.isNull())
        return DatensatzVorhanden(liste.tabelle, liste.schluessel().spalte, textspalte, text);

    Datenbank db = DatenbankOeffnen();
    Abfrage a(db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :prmText AND %3 <> :prmID LIMIT 1")
                      .arg(bezeichner(liste.tabelle), bezeichner(textspalte), bezeichner(liste.schluessel().spalte)));
    a.binde(QStringLiteral("prmText"), text).binde(QStringLiteral("prmID"), ausser);
    // naechste tells whether the query found a row.
    return a.naechste();
}

} // namespace CodelistenDaten
