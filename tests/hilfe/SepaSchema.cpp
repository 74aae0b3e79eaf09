/*
 * Checks SEPA XML against schema files with libxml2. SepaSchemas picks the file names by kind and
 * format. SepaSchemaFehler parses each schema file once into a cache shared under a mutex, reads
 * the document without network access, and answers the collected errors, each with its line.
 */
#include "SepaSchema.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

using namespace Qt::StringLiterals;

namespace {

// Callback for libxml2's structured errors; ziel is the QStringList registered with it.
void fehlerSammeln(void *ziel, const xmlError *fehler)
{
    static_cast<QStringList *>(ziel)->append(QString::fromUtf8(fehler->message).trimmed()
                                             + u" (Zeile "_s + QString::number(fehler->line) + u')');
}

} // namespace

QStringList SepaSchemas(SepaArt art, SepaFormat format)
{
    const bool lst = art == SepaArt::Lastschrift;
    // Format2013 has one schema; the other formats have two each.
    if (format == SepaFormat::Format2013)
        return {lst ? u"pain.008.003.02.xsd"_s : u"pain.001.003.03.xsd"_s};
    if (lst)
        return {u"pain.008.001.08_GBIC_5.xsd"_s, u"pain.008.001.08.xsd"_s};
    return {u"pain.001.001.09_GBIC_5.xsd"_s, u"pain.001.001.09.xsd"_s};
}

QStringList SepaSchemaFehler(const QByteArray &dokument, const QString &schema)
{
    static QMutex sperre;
    static QHash<QString, xmlSchemaPtr> geladen;
    QMutexLocker l(&sperre);
    // A failed parse leaves null in the cache, so the next call tries that file again.
    xmlSchemaPtr &s = geladen[schema];
    if (!s) {
        const QByteArray pfad = QFile::encodeName(QStringLiteral(RB_SEPA_SCHEMAS "/") + schema);
        xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(pfad.constData());
        s = xmlSchemaParse(p);
        xmlSchemaFreeParserCtxt(p);
        if (!s)
            return {u"Schema nicht lesbar: "_s + schema};
    }
    QStringList fehler;
    xmlDocPtr doc = xmlReadMemory(dokument.constData(), int(dokument.size()), "dokument.xml", nullptr, XML_PARSE_NONET);
    if (!doc)
        return {u"Kein wohlgeformtes XML"_s};
    xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(s);
    xmlSchemaSetValidStructuredErrors(v, reinterpret_cast<xmlStructuredErrorFunc>(&fehlerSammeln), &fehler);
    // Validation can fail without a reported error; the generic entry keeps the answer non-empty.
    if (xmlSchemaValidateDoc(v, doc) != 0 && fehler.isEmpty())
        fehler << u"ungültig"_s;
    xmlSchemaFreeValidCtxt(v);
    xmlFreeDoc(doc);
    return fehler;
}
