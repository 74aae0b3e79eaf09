#include "Berichtslayouts.h"

namespace Berichtslayouts {

namespace {

QString p(const char *name) { return QString::fromLatin1(name); }

Feldzeile f(const QString &titel, const QStringList &felder, Format format = Format::Text)
{
    return {titel, felder, format};
}

// The debit list of a run: one line per payment and the run's total.
Berichtsbeschreibung dtaListe()
{
    Berichtsbeschreibung b;
    b.name = p("rptDTAListe");
    b.titel = QStringLiteral("Lastschriftenliste");
    // Seven columns with purposes of up to 27 characters: A4 across, 252 mm
    // between the margins. Account and bank code keep all their digits.
    b.seite = Seitenmass::querformat();
    b.spalten = {
        {p("Zahlungspf"), QStringLiteral("Zahlungspfl."), 420},
        {p("Konto"), QStringLiteral("Konto:"), 230, Format::Text, Ausrichtung::Rechts},
        {p("BLZ"), QStringLiteral("Bankleitzahl:"), 240, Format::Text, Ausrichtung::Rechts},
        {p("Betrag"), QStringLiteral("Betrag:"), 200, Format::Betrag, Ausrichtung::Standard, true},
        {p("Verw1"), QStringLiteral("Verwendungszweck 1:"), 460},
        {p("Verw2"), QStringLiteral("Verwendungszweck 2:"), 460},
        {p("Bank"), QStringLiteral("Bankname:"), 510},
    };
    b.summenText = QStringLiteral("Gesamtsumme:");
    return b;
}

// Signing lines at the foot of a cover sheet.
void unterschriften(Berichtsbeschreibung &b)
{
    b.unterschriften = {QStringLiteral("Ort, Datum"), QStringLiteral("Unterschrift, Stempel")};
    b.hoehen.berichtsfuss = 230;
}

// The cover sheet the bank receives with a DTAUS file: sender, sender's
// account and the file's control data. The query gives one row, whose
// values fill the report header; the detail band is empty.
Berichtsbeschreibung begleitzettel()
{
    Berichtsbeschreibung b;
    b.name = p("rptBegleitzettel");
    b.titel = QStringLiteral("Begleitzettel für beleglosen Datenträgeraustausch (DTAUS)");
    b.druckdatum = false;
    b.kopfbloecke = {
        {QString(),
         {f(QStringLiteral("Absender:"), {p("Name")}), f(QString(), {p("Strasse")}), f(QString(), {p("PLZ"), p("Ort")})}},
        {QString(),
         {f(QStringLiteral("Bankdaten:"), {p("Bankname")}), f(QStringLiteral("BLZ:"), {p("BLZ")}),
          f(QStringLiteral("Konto:"), {p("Konto")})}},
        {QString(),
         {f(QStringLiteral("Dateiname:"), {p("Dateiname")}), f(QStringLiteral("Erstellungsdatum:"), {p("DiskDatum")}),
          f(QStringLiteral("Ausführungsdatum:"), {p("Ausfuehrungsdatum")}),
          f(QStringLiteral("Anzahl C Sätze:"), {p("AnzahlDatensaetze")}, Format::Zahl),
          f(QStringLiteral("Summe Beträge:"), {p("SummeBetraege")}, Format::Betrag),
          f(QStringLiteral("Summe BLZ:"), {p("SummeBLZ")}), f(QStringLiteral("Summe Konten:"), {p("SummeKontonummern")}),
          f(QStringLiteral("Währung:"), {p("Waehrung")}), f(QStringLiteral("Durchführungsart:"), {p("DArt")})}},
    };
    // Up to two title lines, three blocks of 3, 3 and 9 lines.
    b.hoehen.berichtskopf = 160 + 3 * 25 + 15 * 45 + 20;
    b.hoehen.seitenkopf = 0;
    b.hoehen.detail = 0;
    unterschriften(b);
    return b;
}

// The cover sheet of a SEPA document: the creditor and the document in the
// report header (from the first row, set as the report is printed), then a
// block per transaction.
Berichtsbeschreibung begleitzettelSepa()
{
    Berichtsbeschreibung b;
    b.name = p("rptBegleitzettelSEPA");
    b.titel = QStringLiteral("Datenträger Begleitzettel Lastschriften (SEPA)");
    b.druckdatum = false;
    b.kopfbloecke = {
        {QStringLiteral("Kreditor Informationen"),
         {f(QStringLiteral("Kreditor:"), {p("Kontoinhaber")}), f(QStringLiteral("BIC:"), {p("KreditorBIC")}),
          f(QStringLiteral("IBAN:"), {p("KreditorIBAN")})}},
        {QStringLiteral("Dokument Informationen"),
         {f(QStringLiteral("Initiator:"), {p("Initiator")}), f(QStringLiteral("Datum:"), {p("DatumAnlage")}, Format::Datum),
          f(QStringLiteral("Transaktionsanzahl:"), {p("AnzahlDatensaetze")}, Format::Zahl),
          f(QStringLiteral("Summe:"), {p("Kontrollsumme")}, Format::Betrag),
          f(QStringLiteral("Nachrichtenkennung:"), {p("NachrichtenID")}),
          f(QStringLiteral("Ausführungsdatum:"), {p("Ausfuehrungsdatum")})}},
    };
    // Up to two title lines, two headed blocks of 3 and 6 lines.
    b.hoehen.berichtskopf = 160 + 2 * (25 + 45) + 9 * 45 + 20;
    b.seitenkopfText = QStringLiteral("Transaktionen");
    b.hoehen.seitenkopf = 80;
    b.detailfelder = {
        f(QStringLiteral("Debitor:"), {p("Debitor")}),
        f(QStringLiteral("Debitor BIC:"), {p("DebitorBIC")}),
        f(QStringLiteral("Debitor IBAN:"), {p("DebitorIBAN")}),
        f(QStringLiteral("Betrag:"), {p("Einzugsbetrag")}, Format::Betrag),
        f(QStringLiteral("Transaktions-ID:"), {p("TransaktionsID")}),
        f(QStringLiteral("Mandats-ID:"), {p("MandatsID")}),
        f(QStringLiteral("Austellungsdatum:"), {p("AusgestelltAm")}, Format::Datum),
        f(QStringLiteral("Begleittext:"), {p("Begleittext")}),
        f(QStringLiteral("Verwendung 2:"), {p("Verw2")}),
    };
    b.hoehen.detail = 9 * 45 + 25 + 10;
    unterschriften(b);
    return b;
}

} // namespace

std::optional<Berichtsbeschreibung> archiv(const QString &bericht)
{
    if (bericht == p("rptDTAListe"))
        return dtaListe();
    if (bericht == p("rptBegleitzettel"))
        return begleitzettel();
    if (bericht == p("rptBegleitzettelSEPA"))
        return begleitzettelSepa();
    return std::nullopt;
}

} // namespace Berichtslayouts
