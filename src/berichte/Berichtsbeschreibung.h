#pragma once

#include "Betrag.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class Berichtsdaten;

// The layout of one banded report, independent of any printer: which bands
// it has, how high each is, which columns the detail band shows and how the
// rows are grouped. Lengths are tenths of a millimetre on the page.
//
//   Berichtsbeschreibung b;
//   b.titel = u"Mitgliederübersicht"_s;
//   b.spalten = {{u"MitgliederID"_s, u"Mitglieds Nr.:"_s, 200, Format::Zahl}, …};
//   Seitenplan plan(b, daten);   // pages and sums, see Seitenplan.h
//
// Bands in printing order: the report header (once, on page 1), the page
// header (every page), per group level a header where its value changes,
// the detail band (one row each), the group footers with the group's sums,
// the report footer with the count and the sums of all rows (once, after
// the last row) and the page footer ("Seite: n / m", every page, at the
// bottom of the printable area).

enum class Format {
    Text,     // as stored
    Zahl,     // whole number, "1.234"
    Betrag,   // amount, two decimals with thousands dots: "1.234,50"
    Datum,    // "dd.MM.yyyy"; empty when the value is no date
};

enum class Ausrichtung { Standard, Links, Rechts, Mitte };

// One column of the detail band; its title stands in the page header.
struct Spalte
{
    QString feld;              // field of the rows
    QString titel;             // page-header label
    int breite = 200;          // width, 0.1 mm
    Format format = Format::Text;
    Ausrichtung ausrichtung = Ausrichtung::Standard;   // Standard: numbers right, else left
    bool summieren = false;    // group footers and report footer show its sum

    // The alignment in effect: amounts and numbers right-aligned unless set.
    Ausrichtung wirksam() const
    {
        if (ausrichtung != Ausrichtung::Standard)
            return ausrichtung;
        return format == Format::Betrag || format == Format::Zahl ? Ausrichtung::Rechts : Ausrichtung::Links;
    }
};

// One sum in a line of a group or report footer (Summenzeile).
struct Summenfeld
{
    QString feld;              // the summed field of the rows
    QString unter;             // field of the column the sum stands under; empty: `feld`
    Format format = Format::Betrag;
    std::optional<Betrag> wert;   // a value set at run time, shown instead of the sum
    QString nachsatz;          // after the value: " €"
};

// A line of a group footer or of the report footer: a text at the left
// and sums, each under its column. In the text "{Feld}" stands for the
// group's value of that field ("Provisionssatz: {ProvSatz} %").
struct Summenzeile
{
    QString text;
    QList<Summenfeld> summen;
};

// One group level: the rows, in the order given, are grouped by the values
// of `felder`; a change of any of them closes this level and every inner one.
struct Gruppe
{
    QStringList felder;
    QString titel;             // header text before the values: "Provisionssatz: 5"
    bool kopf = true;
    bool fuss = true;
    QString kopfText;          // header text instead of titel and values; "{Feld}" as in Summenzeile
    bool spaltentitel = false; // the header also shows the column titles under its text
    QList<Summenzeile> fusszeilen;   // footer lines instead of "Summe <titel> <values>:" and the column sums
    bool wiederholen = false;  // the header again at the top of a page the group goes on to
};

struct Bandhoehen
{
    int berichtskopf = 170;
    int seitenkopf = 90;       // two lines of column labels
    int gruppenkopf = 70;
    int detail = 50;
    int gruppenfuss = 70;
    int berichtsfuss = 100;
    int seitenfuss = 80;
    int summenzeile = 45;      // each line of footer lines (Summenzeile)
    int spaltentitel = 90;     // column titles under a group header's text
};

// DIN A4 portrait with the margins of a business letter.
struct Seitenmass
{
    int breite = 2100;
    int hoehe = 2970;
    int links = 250;
    int rechts = 200;
    int oben = 200;
    int unten = 150;

    int druckbreite() const { return breite - links - rechts; }
    int druckhoehe() const { return hoehe - oben - unten; }

    // DIN A4 landscape with the same margins, for lists too wide for portrait.
    static Seitenmass querformat()
    {
        Seitenmass s;
        s.breite = 2970;
        s.hoehe = 2100;
        return s;
    }
    bool quer() const { return breite > hoehe; }
};

// Form-like reports (cover sheets) show label/value lines instead of
// columns. One line: a label and the values of fields joined by a blank;
// without a label the values stand under the line above, a line without
// label and fields is an empty line.
struct Feldzeile
{
    QString titel;             // "Konto:"
    QStringList felder;        // {"PLZ", "Ort"}
    Format format = Format::Text;
};

// Label/value lines under a bold heading (no heading when empty).
struct Feldblock
{
    QString titel;
    QList<Feldzeile> zeilen;
};

struct Berichtsbeschreibung
{
    QString name;              // "rptMitglieder"
    QString titel;             // report header, twice: text and shadow
    QStringList kopfzeilen;    // run-time labels under the title
    bool druckdatum = true;    // "Druckdatum: dd.MM.yyyy" in the report header
    QList<Spalte> spalten;
    QList<Gruppe> gruppen;     // outermost first
    // Form-like reports. Each list left empty keeps the band as it is.
    QList<Feldblock> kopfbloecke;    // report header, under the title: values of the first row
    QString seitenkopfText;          // page header of a report without columns: a heading
    QList<Feldzeile> detailfelder;   // each row a block of lines instead of a line of columns
    QStringList unterschriften;      // report footer: each label followed by a dotted line to sign on
    QString anzahlText;        // report footer "Anzahl …: n"; empty: no count
    QString summenText = QStringLiteral("Gesamtsumme:");   // before the sums of the report footer
    Bandhoehen hoehen;
    Seitenmass seite;
    QString untertitel;        // a second title line under the title
    QList<Summenzeile> berichtsfusszeilen;   // report footer lines instead of summenText and the column sums
    // Sets run-time texts and values from the report's parameters and rows
    // before the pages are planned (labels such as "Zeitraum: …").
    std::function<void(Berichtsbeschreibung &, const QVariantMap &parameter, const Berichtsdaten &)> beschriften;

    // Band heights that follow the content: column titles in a group
    // header, several footer lines. Without them the heights of `hoehen`.
    int gruppenkopfHoehe(int ebene) const
    {
        return hoehen.gruppenkopf + (gruppen.at(ebene).spaltentitel ? hoehen.spaltentitel : 0);
    }
    int gruppenfussHoehe(int ebene) const
    {
        const qsizetype n = gruppen.at(ebene).fusszeilen.size();
        return n > 1 ? hoehen.gruppenfuss + int(n - 1) * hoehen.summenzeile : hoehen.gruppenfuss;
    }
    int berichtsfussHoehe() const
    {
        if (berichtsfusszeilen.isEmpty())
            return hoehen.berichtsfuss;
        const qsizetype n = berichtsfusszeilen.size() + (anzahlText.isEmpty() ? 0 : 1);
        return qMax(hoehen.berichtsfuss, 35 + int(n) * hoehen.summenzeile);
    }
};
