#pragma once

#include "Berichtskatalog.h"

#include <QDateTime>
#include <QString>

class QWidget;

// Shows a report in its preview window (druckFlag 0) or prints it on the
// program's printer `kopien` times without a dialog. Reads the report's
// stored query with the arguments as parameters (Berichtskatalog); a query
// without rows shows and prints nothing, without a message. A name the
// catalogue does not know does nothing. Print errors show their messages
// (Druckfehler); any other failure goes to the error log as "Fehler Bericht
// Drucken" / "BerichtVorschauDrucken;<report>".
void BerichtVorschauDrucken(const QString &bericht, int druckFlag, int kopien, qint64 dtaIndex, int jahr,
                            int monat, const QString &anwender, int frei1, int frei2, qint64 firmenId,
                            qint64 personalId, const QDateTime &datumVon, const QDateTime &datumBis,
                            const QString &filter);
// The same with the arguments gathered; returns the preview window it
// opened, nullptr when none.
QWidget *BerichtVorschauDrucken(const Berichtsargumente &argumente);
