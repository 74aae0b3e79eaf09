#pragma once

#include "Abfrage.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Datenbank;

// Many rows into one table, a block of rows per INSERT statement: one
// statement per row costs a round trip each on the server and a statement
// run each on the file. A block holds as many rows as the engine takes
// parameters for, at most 200. Meant for use inside a transaction: on the
// file a failing block may leave the rows before the failing one (see the
// constructor), for the transaction to take back.
//
//   Blockeinfuegung b(db, "INSERT INTO tblDaten (DTAIndex, Art)", 2);
//   for (…) b.anfuegen({lauf, art});
//   b.abschliessen();    // the rows still held
//
// The rows are written in the order given; a failing block throws DbFehler
// as a single INSERT would.
class Blockeinfuegung
{
public:
    // `kopf`: "INSERT INTO table (columns)", `spalten`: how many columns it names.
    Blockeinfuegung(Datenbank &db, const QString &kopf, int spalten);

    void anfuegen(QVariantList werte);
    void abschliessen();

private:
    const QStringList &namen(qsizetype zeile);
    QString sqlFuer(qsizetype zeilen);
    QList<int> stellen(Abfrage &a, qsizetype zeilen);
    void schreiben();

    Datenbank &m_db;
    QString m_kopf;
    int m_spalten;
    qsizetype m_block;
    QList<QVariantList> m_zeilen;
    QList<QStringList> m_namen;           // parameter names per row of a block
    std::optional<Abfrage> m_voll, m_rest;
    QList<int> m_vollStellen, m_restStellen;   // their parameters' places, row by row
    qsizetype m_restZeilen = 0;           // rows of the statement in m_rest
};
