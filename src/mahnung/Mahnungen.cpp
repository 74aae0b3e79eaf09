/*
 * Reads dunning data from the database. MahnungenLesen turns each row of a stored query into a
 * Mahnung. LaufIstSepa asks the archive whether a run was a SEPA run. MahnungsBetragText formats
 * an optional amount for display.
 */
#include "Mahnungen.h"

#include "Abfrage.h"
#include "Datenbank.h"

void MahnungenLesen(Datenbank &db, QList<Mahnung> &ziel)
{
    Abfrage a = Abfrage::gespeichert(db, QStringLiteral("qryMahnungUebersicht"));
    // Appends to the caller's list without clearing it first.
    while (a.naechste()) {
        Mahnung m;
        m.mitgliederId = a.zahl(QStringLiteral("MitgliederID"));
        m.firmenId = a.zahl(QStringLiteral("FirmenID"));
        m.anrede = a.text(QStringLiteral("Anrede"));
        m.name1 = a.text(QStringLiteral("Name1"));
        m.strasse = a.text(QStringLiteral("Strasse"));
        m.plz = a.text(QStringLiteral("PLZ"));
        m.ort = a.text(QStringLiteral("Ort"));
        m.telefon = a.text(QStringLiteral("Telefon"));
        m.mobil = a.text(QStringLiteral("Mobil"));
        // A NULL amount or DTAIndex leaves the optional field empty rather than zero.
        if (!a.istNull(QStringLiteral("RueckbuchungsBetrag")))
            m.rueckbuchungsBetrag = a.betrag(QStringLiteral("RueckbuchungsBetrag"));
        m.stufe = a.text(QStringLiteral("Stufe"));
        if (!a.istNull(QStringLiteral("DTAIndex")))
            m.dtaIndex = a.zahl(QStringLiteral("DTAIndex"));
        // The recording day is stored with its time of day.
        m.auftragsDatum = a.datumZeit(QStringLiteral("AuftragsDatum")).date();
        // When the value does not read as a date with time, it is read again as a plain date.
        if (!m.auftragsDatum.isValid())
            m.auftragsDatum = a.datum(QStringLiteral("AuftragsDatum"));
        ziel.append(std::move(m));
    }
}

bool LaufIstSepa(Datenbank &db, qint64 lauf)
{
    Abfrage a(db, QStringLiteral("SELECT SEPAJN FROM DTA_Archiv WHERE DTAIndex = :prmDTAIndex"));
    a.binde(QStringLiteral("prmDTAIndex"), lauf);
    // A run index with no archive row counts as not SEPA.
    return a.naechste() && a.janein(QStringLiteral("SEPAJN"));
}

QString MahnungsBetragText(const std::optional<Betrag> &betrag)
{
    // With no amount the text is empty.
    return betrag ? betrag->text(2, true) + QStringLiteral(" €") : QString();
}
