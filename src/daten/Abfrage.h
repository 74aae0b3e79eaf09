#pragma once

#include "Betrag.h"
#include "Datenbank.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3_stmt;
class PgAnweisung;
class Textvorrat;

// A prepared statement with named parameters (":prmFirmenID") and reads by
// column name. Values only ever reach the engine as bound parameters.
//
//   Abfrage a(db, "SELECT Name FROM FirmenstammExtern WHERE FirmenID = :prmID");
//   a.binde(":prmID", 7);
//   while (a.naechste()) liste << a.text("Name");
class Abfrage
{
public:
    // Prepares one statement; a second statement after the first is an
    // error (3000), as is any text the engine does not understand.
    Abfrage(Datenbank &db, const QString &sql);
    // Opens a stored query of the catalogue.
    static Abfrage gespeichert(Datenbank &db, const QString &name);
    ~Abfrage();
    Abfrage(Abfrage &&other) noexcept;
    Abfrage(const Abfrage &) = delete;
    Abfrage &operator=(const Abfrage &) = delete;
    Abfrage &operator=(Abfrage &&) = delete;

    // Binds a value; the name may be given with or without the leading ':'
    // and in any letter case. A name the statement does not have is an error
    // of the program's SQL (3000): a misspelt parameter would otherwise leave
    // the real one empty and select nothing. QString, integers, bool (0/1), double,
    // QDate (ISO), QDateTime (ISO with blank), Betrag (integer ten-thousandths),
    // QByteArray (blob), null QVariant (NULL).
    Abfrage &binde(const QString &name, const QVariant &wert);
    Abfrage &binde(const QVariantMap &parameter);
    QStringList parameterNamen() const;
    // The place of a parameter, for binding many values by place (bindeAn)
    // without looking their names up each time; errors as binde().
    int stelle(const QString &name) { return parameterIndex(name); }
    Abfrage &bindeAn(int stelle, const QVariant &wert);

    // Steps to the next row; false at the end.
    bool naechste();
    // Runs a statement without result rows; returns the number of changed rows.
    int ausfuehren();
    // Starts over, keeping the bound values.
    void zuruecksetzen();

    QStringList spalten() const;
    bool hatSpalte(const QString &spalte) const;
    bool istNull(const QString &spalte) const;

    QVariant wert(const QString &spalte) const;
    QVariant wert(int index) const;
    QString text(const QString &spalte) const;          // NULL -> ""
    // Appends the column's text to `ziel` (NULL: nothing), without a text of its own.
    void textAnhaengen(const QString &spalte, QString &ziel) const;
    // As text(), the text taken from `vorrat` where it holds it (see Textvorrat).
    QString text(const QString &spalte, Textvorrat &vorrat) const;
    qint64 zahl(const QString &spalte) const;            // NULL -> 0; throws 13 for text that is no number
    double kommazahl(const QString &spalte) const;       // NULL -> 0
    Betrag betrag(const QString &spalte) const;          // NULL -> 0
    bool janein(const QString &spalte) const;            // NULL -> no
    QDate datum(const QString &spalte) const;            // NULL or unreadable -> invalid date
    QDateTime datumZeit(const QString &spalte) const;    // NULL or unreadable -> invalid
    QByteArray bytes(const QString &spalte) const;
    // Whether the column holds `wert` as text (NULL as the empty text), as
    // text() == wert, without making a QString of the column.
    bool textGleich(const QString &spalte, QStringView wert) const;

    // The current row as a map of column name to value.
    QVariantMap zeile() const;

    const QString &sql() const { return m_sql; }

private:
    enum class Typ { Null, Zahl, Komma, Text, Bytes };
    int spaltenAnzahl() const;
    QString spaltenName(int i) const;
    Typ typ(int i) const;
    qint64 rohZahl(int i) const;
    double rohKomma(int i) const;
    QString rohText(int i) const;
    // The engine's text of column i in place, valid until the next read or step (file only).
    QUtf8StringView rohUtf8(int i) const;
    QByteArray rohBytes(int i) const;
    void bindeAmServer(int i, const QVariant &wert, QMetaType typ);
    int index(const QString &spalte) const;
    int parameterIndex(const QString &name);
    int bindeText(int i, QStringView text);
    int bindeDatum(int i, const QDate &datum);

    Datenbank *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    std::unique_ptr<PgAnweisung> m_pg;   // instead of m_stmt on the server
    QString m_sql;
    mutable QHash<QString, int> m_spalten;   // lower-case name -> index
    // Column names as read, in the order first read, with their index; the
    // hash gives a name's place in that list (see index()).
    mutable QList<std::pair<QString, int>> m_lesefolge;
    mutable QHash<QString, qsizetype> m_spaltenWieGelesen;   // name as the caller spelt it -> place
    mutable qsizetype m_naechsteSpalte = 0;
    // Parameter names as bound, in the order first bound, with their index
    // (0 when the statement lacks the name). A statement run row after row is
    // bound in the same order each time, so the name after the last one is
    // tried before the hash.
    QList<std::pair<QString, int>> m_parameter;
    QHash<QString, qsizetype> m_parameterPlatz;   // name -> place in m_parameter
    qsizetype m_naechster = 0;
    // UTF-8 of the bound texts, one buffer per parameter index. The engine
    // reads them in place until the parameter is bound anew, so binding the
    // same statement row after row allocates nothing.
    std::vector<QByteArray> m_texte;
    bool m_zeile = false;
};

// Converts between the stored text of dates and Qt's types.
QString datumAlsText(const QDate &d);
QString datumZeitAlsText(const QDateTime &d);
// "dd.MM.yyyy" as QDate::toString writes it, without the locale machinery:
// runs and lists write it for every row.
QString datumDeutschAlsText(const QDate &d);
QDate datumAusText(const QString &s);
QDateTime datumZeitAusText(const QString &s);
