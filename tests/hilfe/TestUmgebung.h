#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder holding a copy of the freshly built test
// database (DB/Daten.mdb). While it lives, the program's data layer works on
// that copy; the run-wide state is reset and a test user is logged in.
class TestUmgebung
{
public:
    static inline const QString AdminKennwort = QStringLiteral("geheim");
    static inline const QString TestAnwender = QStringLiteral("Tester");

    // mitDatenbank = false gives an empty program folder (no DB folder).
    explicit TestUmgebung(bool mitDatenbank = true);
    ~TestUmgebung();

    QString ordner() const { return m_ordner.path(); }
    QString datei() const;   // <ordner>/DB/Daten.mdb
    bool gueltig() const { return m_gueltig; }

private:
    QTemporaryDir m_ordner;
    bool m_gueltig = false;
};
