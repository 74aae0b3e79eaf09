#pragma once

#include <QDate>
#include <QString>

// The options of one DTAUS file: a plain carrier of values, without checks
// or defaults. The DTA options dialog (frmDTAErstellung::GetDTAInfos) fills
// it; the callers of the DTAUS writer copy its values into the writer, which
// does the checking, and the collection run reads bolTemp to roll its
// database work back after a trial run.
struct tswDTAOpt
{
    QString Datenquelle;        // "qryBasisLS" for a new run
    QString NameAbsender;       // sender's account holder
    QString BankNameAbsender;
    QString BlzAbsender;
    QString KontoAbsender;
    QString ReferenzAbsender;   // left empty by the dialog
    QDate DiskDatum;            // the file date
    QDate AusfDatum;            // the bank's order date
    QString DiskKennz;          // "L" collection, "A" debit order, "U" credit transfer
    QString Laufwerk;           // the folder the file DTAUS0 goes to
    bool bolTemp = false;       // "Temporär erzeugen": write the file, keep the database unchanged
};
