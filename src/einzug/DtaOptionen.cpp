/*
 * Holds the rules of the DTA export dialog as plain functions and constants: the processing kinds
 * with their one-letter codes, the order date, the target folders offered and the replace
 * question. The values of a confirmed dialog go through Optionen into a tswDTAOpt, and
 * WriterEinstellen then hands those options, property by property, to an asoDTAClass writer.
 * Artkennzeichen later reads the kind code back from the same options.
 */
#include "DtaOptionen.h"

#include "DtausWriter.h"
#include "Meldungen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>

namespace DtaOptionen {

namespace {
// Kennzeichen and Kontobewegung compare whole texts against these, so a list entry must match them
// exactly, parenthesis included.
const QString Lastschrift = QStringLiteral("LK (Lastschrift)");
const QString Abbuchung = QStringLiteral("AK (Abbuchung)");
const QString Gutschrift = QStringLiteral("GK (Gutschrift)");
} // namespace

const QStringList Verarbeitungsarten{Lastschrift, Abbuchung, Gutschrift};

const QString DatumInVergangenheit = QStringLiteral("Das Erstellungsdatum liegt in der Vergangenheit!");
const QString DatumUngueltig = Zeilen({QStringLiteral("Bitte geben Sie das Datum in einem gültigen Format ein."),
                                       QStringLiteral("TT.MM.JJ oder TT.MM.JJJJ")});
const QString DateiErsetzen = Zeilen({QStringLiteral("Die DTAUS-Datei ist im ausgewählten Verzeichnis schon vorhanden!"),
                                      QStringLiteral("Datei ersetzen?")});
const QString Abgebrochen = QStringLiteral("DTA Erstellung abgebrochen");

QString Kennzeichen(const QString &verarbeitungsart)
{
    if (verarbeitungsart == Lastschrift)
        return QStringLiteral("L");
    if (verarbeitungsart == Abbuchung)
        return QStringLiteral("A");
    if (verarbeitungsart == Gutschrift)
        return QStringLiteral("U");
    // Any other text, an empty selection included, yields an empty code.
    return {};
}

QString Kontobewegung(const QString &verarbeitungsart)
{
    // Example: "AK (Abbuchung)" gives "AK (Abbuchung) = Konto-Zugänge"; an unknown text also gets
    // " = Konto-Zugänge".
    return verarbeitungsart
           + (verarbeitungsart == Gutschrift ? QStringLiteral(" = Konto-Abgänge") : QStringLiteral(" = Konto-Zugänge"));
}

QDate Auftragsdatum(const QDate &dateidatum)
{
    return dateidatum.isValid() ? dateidatum.addDays(3) : QDate();
}

QStringList Zielordner()
{
    // The documents folder always comes first, even when no medium is found.
    QStringList ordner{QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))};
    for (const QStorageInfo &medium : QStorageInfo::mountedVolumes()) {
        const QString wurzel = medium.rootPath();
        // A medium counts as removable only by where it is mounted; one mounted under any other
        // root is not offered.
        const bool wechselbar = wurzel.startsWith(QLatin1String("/media/")) || wurzel.startsWith(QLatin1String("/run/media/"))
                                || wurzel.startsWith(QLatin1String("/mnt/"));
        // Media that are not ready or are read-only are left out, as the writer could not put a
        // file there.
        if (wechselbar && medium.isValid() && medium.isReady() && !medium.isReadOnly())
            ordner << QDir::toNativeSeparators(wurzel);
    }
    return ordner;
}

QString DtausDatei(const QString &ziel)
{
    // The name is fixed, so a folder can hold only one DTAUS file at a time.
    return QDir(ziel).filePath(QStringLiteral("DTAUS0"));
}

bool ZielFreimachen(const QString &ziel)
{
    // The old file stays until the run's new file replaces it in one step:
    // a run that fails leaves the previous file as it was.
    return !QFile::exists(DtausDatei(ziel)) || JaNeinFrage(DateiErsetzen);
}

tswDTAOpt Optionen(const QDate &dateidatum, const QDate &auftragsdatum, const QString &verarbeitungsart,
                   const QString &ziel, const Absender &absender, bool temporaer)
{
    tswDTAOpt o;
    // A new run always reads this data source; ReferenzAbsender keeps the default of tswDTAOpt.
    o.Datenquelle = QStringLiteral("qryBasisLS");
    o.DiskDatum = dateidatum;
    o.AusfDatum = auftragsdatum;
    o.DiskKennz = Kennzeichen(verarbeitungsart);
    // The target folder goes into Laufwerk unchanged; DtausDatei adds the file name.
    o.Laufwerk = ziel;
    o.NameAbsender = absender.kontoinhaber;
    o.BankNameAbsender = absender.bankname;
    o.BlzAbsender = absender.blz;
    o.KontoAbsender = absender.konto;
    o.bolTemp = temporaer;
    return o;
}

void WriterEinstellen(asoDTAClass &dta, const tswDTAOpt &optionen)
{
    dta.setDatenquelle(optionen.Datenquelle);
    dta.setNameAbsender(optionen.NameAbsender);
    dta.setBlzAbsender(optionen.BlzAbsender);
    dta.setBankNameAbsender(optionen.BankNameAbsender);
    dta.setKontoAbsender(optionen.KontoAbsender);
    dta.setReferenzAbsender(optionen.ReferenzAbsender);
    dta.setDiskDatum(optionen.DiskDatum);
    // An invalid date reaches the writer as a null QVariant, meaning no execution date.
    dta.setAusfDatum(optionen.AusfDatum.isValid() ? QVariant(optionen.AusfDatum) : QVariant());
    dta.setDiskKennz(optionen.DiskKennz);
}

QString Artkennzeichen(const tswDTAOpt &optionen)
{
    // Example: DiskKennz "l" gives "L" and "lk" gives "LK"; a code from Kennzeichen is one letter
    // and stays as it is.
    return optionen.DiskKennz.left(2).toUpper();
}

} // namespace DtaOptionen
