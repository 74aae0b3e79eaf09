#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The text of a PDF as a reader sees it: pdftotext with its layout kept,
// so the columns of a line stay on one line. When pdftotext fails, the
// answer says so and why (and matches no expected text).
inline QString PdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                          QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("pdftotext gescheitert: ") + QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
