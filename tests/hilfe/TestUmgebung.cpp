#include "TestUmgebung.h"

#include "ModStart.h"

#include <QDir>
#include <QFile>

TestUmgebung::TestUmgebung(bool mitDatenbank)
{
    qputenv("ROLLBOOK_PROGRAMMORDNER", m_ordner.path().toUtf8());
    ModStart::Zuruecksetzen();
    ModStart::AktuellerAnwender = TestAnwender;
    if (!mitDatenbank) {
        m_gueltig = m_ordner.isValid();
        return;
    }
    QDir(m_ordner.path()).mkpath(QStringLiteral("DB"));
    const QString vorlage = qEnvironmentVariable("ROLLBOOK_VORLAGE");
    m_gueltig = m_ordner.isValid() && QFile::copy(vorlage, datei());
    if (m_gueltig)
        QFile(datei()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    else
        qWarning("Testdatenbank %s konnte nicht kopiert werden", qPrintable(vorlage));
}

TestUmgebung::~TestUmgebung()
{
    qunsetenv("ROLLBOOK_PROGRAMMORDNER");
}

QString TestUmgebung::datei() const
{
    return m_ordner.filePath(QStringLiteral("DB/Daten.mdb"));
}
