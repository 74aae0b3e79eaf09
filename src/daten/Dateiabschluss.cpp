#include "Dateiabschluss.h"

#include "DbFehler.h"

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

void Dateiabschluss::abschliessen()
{
    while (!m_dateien.isEmpty()) {
        const Datei d = m_dateien.takeFirst();
        // rename(2) replaces the target in one step: a reader sees the old
        // file or the new one, never a half-written one.
        if (std::rename(QFile::encodeName(d.temp).constData(), QFile::encodeName(d.ziel).constData()) != 0) {
            QFile::remove(d.temp);
            verwerfen();
            throw DbFehler(Fehlernummer::NichtBeschreibbar,
                           QStringLiteral("Die Datei %1 kann nicht gespeichert werden.")
                               .arg(QDir::toNativeSeparators(d.ziel)));
        }
    }
}

void Dateiabschluss::verwerfen()
{
    for (const Datei &d : std::as_const(m_dateien))
        QFile::remove(d.temp);
    m_dateien.clear();
}
