#pragma once

#include "DatenbankBau.h"
#include "Einstellungen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

// Builds the demo database into <ordner>/DB/Daten.mdb and makes `ordner` the
// program folder, so the program's own operations work on it. False, with
// the builder's message on stderr, when the build fails.
inline bool demodatenbankBauen(const QTemporaryDir &ordner)
{
    DatenbankBauAuftrag auftrag;
    auftrag.ziel = ordner.filePath(QStringLiteral("DB/Daten.mdb"));
    auftrag.sqlOrdner = QStringLiteral(RB_SQL_ORDNER);
    auftrag.datenOrdner = QStringLiteral(RB_DATEN_ORDNER);
    auftrag.datenbankKennwort = Einstellungen::DatenbankKennwort();
    auftrag.adminKennwort = QStringLiteral("bench");
    const QString fehler = DatenbankBauen(auftrag);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return false;
    }
    qputenv("ROLLBOOK_PROGRAMMORDNER", ordner.path().toUtf8());
    return true;
}

// A benchmark's folders under the build folder: the outer one, which a
// server started as another user (when run by root) must be able to enter,
// and in it a program folder with the demo database, made this process's
// program folder. Both are removed with the object.
class Benchordner
{
public:
    explicit Benchordner(const QString &name)
        : m_ordner(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"))
    {
        if (!m_ordner.isValid()) {
            std::fprintf(stderr, "Kein temporärer Ordner\n");
            return;
        }
        QFile::setPermissions(m_ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                   | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                   | QFile::ExeOther);
        m_programm.emplace(m_ordner.filePath(QStringLiteral("programm-XXXXXX")));
        m_gueltig = m_programm->isValid() && QDir(m_programm->path()).mkpath(QStringLiteral("DB"))
                    && demodatenbankBauen(*m_programm);
    }

    bool gueltig() const { return m_gueltig; }
    // A path in the outer folder.
    QString pfad(const QString &name) const { return m_ordner.filePath(name); }
    // The demo database of the program folder.
    QString datei() const { return m_programm->filePath(QStringLiteral("DB/Daten.mdb")); }

private:
    QTemporaryDir m_ordner;
    std::optional<QTemporaryDir> m_programm;
    bool m_gueltig = false;
};
