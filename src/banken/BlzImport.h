#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <functional>

// Reading a bank-code file into the directory (table BLZ).
//
// Two kinds of file are understood, told apart by their content:
//  - the semicolon file BLZ.csv: a header line, then one bank per line with
//    the values BLZ;Name;plz;Ort;BIC;PAN in this order (fewer are allowed
//    when the header has fewer; a value may be enclosed in double quotes);
//  - the Deutsche Bundesbank's bank-code file: fixed-width records of 168
//    characters (174 in the extended variant). Only the record of the
//    bank-code owner of each code is taken (feature "1"): it carries the BIC,
//    while the branch records ("2") repeat the name for other places and
//    mostly have none. Records whose change code is "D" (deleted) are left out.
// Both may be UTF-8 or Windows-1252 (the Bundesbank publishes Latin-1);
// the encoding is detected and umlauts arrive intact.

// The six columns of BLZ the file fills, in file order.
inline constexpr int BlzDateiSpalten = 6;

// Progress: the line just stored (the first data line of a CSV file is 2)
// and the last line the bar runs to.
using BlzFortschritt = std::function<void(int zeile, int bisZeile)>;

// The largest bank-code file the program downloads or reads in. The
// Bundesbank's file has about 4 MB; anything far larger is no bank-code file,
// and reading it whole could exhaust the memory.
inline constexpr qint64 BlzHoechstgroesse = 32 * 1024 * 1024;

// The number of lines a bank-code file is expected to have; the progress
// runs to this unless the file has more lines.
inline constexpr int BlzErwarteteZeilen = 19350;

struct BlzImportErgebnis
{
    bool ok = false;
    QString grund;    // why it failed, a German sentence for the user
    int zeilen = 0;   // banks stored
};

// Replaces the directory with the banks of the file at `pfad`: in one
// transaction the stored query qryBLZDeleteForUpdate removes the rows of the
// last file (banks added by hand stay), then every bank of the file is
// added. The whole file is checked before anything is deleted; a failure of
// any kind (the file unreadable or larger than BlzHoechstgroesse, too little
// memory, an engine error, an exception from `fortschritt`) leaves the former
// directory untouched and is answered in `grund`; nothing is thrown. Failures
// other than an unusable file are logged.
BlzImportErgebnis BLZImportieren(const QString &pfad, const BlzFortschritt &fortschritt = {});

// The reading part alone, without the database.
struct BlzDateiInhalt
{
    using Zeile = std::array<QString, BlzDateiSpalten>;   // null QString = empty value
    QList<Zeile> banken;
    QList<int> zeilennummern;   // line of the file each bank came from
    int letzteZeile = 0;        // number of the file's last line
    QString fehler;             // empty when the file was read completely
};
BlzDateiInhalt BlzDateiLesen(const QByteArray &daten);

// The file's bytes as text: UTF-8 when they are valid UTF-8 (a leading byte
// order mark is dropped), else Windows-1252.
QString BlzTextDekodieren(const QByteArray &daten);
