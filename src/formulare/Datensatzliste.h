#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The open record set of a record window: the rows of one query, read in the
// query's order, with a current position that walks like a record set of the
// database engine.
//
// Moving before the first row sets bof(), moving past the last row sets eof();
// in both cases there is no current row until the next move. An empty set is
// bof() and eof() at once, and every move leaves it so.
//
// The rows are read when the set is opened and again on neuLesen(); each read
// opens and closes its own connection. Writes go through the window's module;
// afterwards the window re-reads the set and finds the row again by its key.
class Datensatzliste
{
public:
    Datensatzliste() = default;

    // Reads the rows of `sql` (or of the stored query `name` for
    // oeffnenGespeichert) and positions on the first row.
    // Throws DbFehler; on failure the set stays closed.
    void oeffnen(const QString &sql, const QVariantMap &parameter = {});
    void oeffnenGespeichert(const QString &name, const QVariantMap &parameter = {});
    // Forgets the rows; offen() is false afterwards.
    void schliessen();
    bool offen() const { return m_offen; }

    // Runs the same query again and positions on the first row. Throws DbFehler.
    void neuLesen();

    int anzahl() const { return int(m_zeilen.size()); }
    bool leer() const { return m_zeilen.isEmpty(); }
    bool bof() const { return m_position < 0; }
    bool eof() const { return leer() || m_position >= anzahl(); }
    bool hatAktuelle() const { return !bof() && !eof(); }
    // Index of the current row, -1 before the first, anzahl() past the last.
    int position() const { return m_position; }

    void zumErsten();
    void zumLetzten();
    void zumVorigen();
    void zumNaechsten();
    // Makes row `zeile` (0-based, in the query's order) the current row; a
    // number outside the rows leaves the position unchanged and answers no.
    bool zurZeile(int zeile);

    // Makes the first row whose column equals `wert` the current row (texts
    // compared without regard to letter case, numbers by value). When no row
    // matches, the position is unchanged and the answer is no.
    bool finde(const QString &spalte, const QVariant &wert);

    // Whether the window's fields show the current row. A window says so
    // once it has put the row into its fields, and takes it back when it
    // empties them for a new record; every move, read and search forgets it,
    // until the window shows the row it now stands on. "Bearbeiten" and
    // "Löschen" act only on a shown row (AngezeigterDatensatz,
    // Funktionsleiste.h), never on one the user no longer sees.
    void angezeigtSetzen(bool angezeigt) { m_angezeigt = angezeigt; }
    bool angezeigt() const { return m_angezeigt && hatAktuelle(); }

    QStringList spalten() const { return m_spalten; }

    // Values of the current row by column name (letter case ignored).
    // Throw DbFehler 3021 without a current row, 3265 for an unknown column.
    QVariant wert(const QString &spalte) const;
    QString text(const QString &spalte) const;    // NULL -> ""
    qint64 zahl(const QString &spalte) const;     // NULL -> 0; 13 for text that is no number
    QDate datum(const QString &spalte) const;     // NULL or unreadable -> invalid
    QDateTime datumZeit(const QString &spalte) const;
    QVariantMap zeile() const;

private:
    void lesen();
    int spaltenIndex(const QString &spalte) const;

    QString m_sql;
    QString m_gespeichert;
    QVariantMap m_parameter;
    QStringList m_spalten;
    QHash<QString, int> m_index;   // lower-case name -> column
    QList<QVariantList> m_zeilen;
    int m_position = -1;
    bool m_offen = false;
    bool m_angezeigt = false;
};
