#pragma once

#include "SepaDokument.h"

#include <QByteArray>
#include <QStringList>
#include <QTest>

// Checks SEPA documents against the banks' schemas (tests/bankdateien/
// sepa-schemas) with libxml2.

// The schema files a document of each kind and format must satisfy: the
// German banks' subset and, for the current formats, the ISO base schema.
QStringList SepaSchemas(SepaArt art, SepaFormat format);

// libxml2's verdict on `dokument` against one schema file: empty when valid.
QStringList SepaSchemaFehler(const QByteArray &dokument, const QString &schema);

// The document is valid against every schema of its kind and format.
inline void SepaSchemaPruefen(const QByteArray &dokument, SepaArt art, SepaFormat format)
{
    for (const QString &schema : SepaSchemas(art, format)) {
        const QStringList fehler = SepaSchemaFehler(dokument, schema);
        QVERIFY2(fehler.isEmpty(), qPrintable(schema + QStringLiteral(": ") + fehler.join(QStringLiteral("; "))));
    }
}
