#include "Dateiabschluss.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

Dateiabschluss::~Dateiabschluss() { verwerfen(); }

QString Dateiabschluss::vormerken(const QString &ziel)
{
    const QFileInfo info(ziel);
    const QString temp = info.dir().filePath(
        QStringLiteral(".%1.%2.tmp").arg(info.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
    m_dateien.append({temp, ziel});
    return temp;
}

QStringList Dateiabschluss::abschliessen()
{
    QStringList liegen;
    while (!m_dateien.isEmpty()) {
        const Datei d = m_dateien.takeFirst();
        // rename(2) replaces the target in one step: a reader sees the old
        // file or the new one, never a half-written one.
        if (std::rename(QFile::encodeName(d.temp).constData(), QFile::encodeName(d.ziel).constData()) != 0)
            liegen.append(d.temp);
    }
    return liegen;
}

void Dateiabschluss::verwerfen()
{
    for (const Datei &d : std::as_const(m_dateien))
        QFile::remove(d.temp);
    m_dateien.clear();
}
