#pragma once

#include "PgVerbindung.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

struct pg_result;

// A prepared statement on the server. Named parameters (":prmName") are
// turned into the server's numbered ones; values are sent as text (bytes in
// binary) with their type left to the server, which takes it from where the
// parameter stands, as the file engine does.
class PgAnweisung
{
public:
    enum class Typ { Null, Zahl, Komma, Text, Bytes };

    PgAnweisung(PgVerbindung &verbindung, const QString &sql);
    ~PgAnweisung();
    PgAnweisung(const PgAnweisung &) = delete;
    PgAnweisung &operator=(const PgAnweisung &) = delete;

    int parameterAnzahl() const { return int(m_namen.size()); }
    QString parameterName(int i) const { return m_namen.at(i - 1); }   // 1-based, with ':'
    int parameterIndex(const QString &name) const;                     // 0 when absent

    void bindeNull(int i);
    void bindeZahl(int i, qint64 wert);
    void bindeKomma(int i, double wert);
    void bindeText(int i, QStringView text);
    void bindeLatin1(int i, const char *text, qsizetype n);   // ASCII, e.g. digits
    void bindeBytes(int i, const QByteArray &bytes);

    bool schritt();
    void zuruecksetzen();
    int geaendert() const { return m_geaendert; }

    int spaltenAnzahl() const;
    QString spaltenName(int i) const;
    Typ typ(int i) const;
    qint64 zahl(int i) const;
    double komma(int i) const;
    QString text(int i) const;
    QByteArray bytes(int i) const;

private:
    void ausfuehrenAmServer();

    PgVerbindung &m_verbindung;
    QString m_sql;
    QByteArray m_name;
    bool m_eigen = false;                // prepared for this statement alone
    QStringList m_namen;                 // parameter names in order of their number
    // Each parameter's value in a buffer of its own that keeps its room
    // from row to row, and what is handed to the server for it.
    std::vector<QByteArray> m_werte;
    std::vector<const char *> m_zeiger;
    std::vector<int> m_laengen;
    std::vector<bool> m_null;
    std::vector<int> m_format;
    pg_result *m_ergebnis = nullptr;     // a described statement before the first run
    bool m_ausgefuehrt = false;
    int m_zeile = -1;
    int m_zeilen = 0;
    int m_geaendert = 0;
    mutable QStringList m_spaltenNamen;
};

// Turns ":name" parameters into $1, $2 … (one number per name, names
// compared without regard to case) outside quotes and comments. Throws when
// a second statement follows the first.
QString PgParameterUmsetzen(const QString &sql, QStringList &namen);

// The server gives unquoted names in small letters; the program reads
// columns by name in any case, but shows and keys some by their spelling.
// Result columns therefore get their table's spelling given here (keys
// "tabelle.spalte" in small letters, from the file's schema, which is the
// same), or the SQL text's for computed columns.
void PgSchreibweisenSetzen(const QHash<QString, QString> &schreibweisen);
bool PgSchreibweisenBekannt();
