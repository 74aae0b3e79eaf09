#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Files a run makes for people or banks, held back until the run's database
// work is committed: each file is written under a temporary name next to
// its target and takes its name only on abschliessen(). A run that fails,
// is rolled back or only tried (a test run keeps its file, see below) never
// leaves a file that looks finished.
//
//   Dateiabschluss dateien;
//   const QString temp = dateien.vormerken(ziel);   // write the file to `temp`
//   ...
//   t.commit();
//   const QStringList liegen = dateien.abschliessen();   // now `ziel` holds it
//
// Dropped without abschliessen(), every temporary file is removed. A file
// that cannot take its name after the run was committed is the only copy of
// a booked run's file: abschliessen() leaves it under its temporary name and
// names it, so the user can be told where it lies.
class Dateiabschluss
{
public:
    Dateiabschluss() = default;
    ~Dateiabschluss();
    Dateiabschluss(const Dateiabschluss &) = delete;
    Dateiabschluss &operator=(const Dateiabschluss &) = delete;

    // A new temporary name in the target's folder (the folder must exist).
    QString vormerken(const QString &ziel);
    // Gives every file its name, replacing what stood there, in the order
    // they were noted. Answers the temporary names of the files that could
    // not take their name (empty when all did): they stay where they are and
    // are no longer this object's to remove.
    QStringList abschliessen();
    // Removes every temporary file.
    void verwerfen();
    bool leer() const { return m_dateien.isEmpty(); }

private:
    struct Datei
    {
        QString temp;
        QString ziel;
    };
    QList<Datei> m_dateien;
};
