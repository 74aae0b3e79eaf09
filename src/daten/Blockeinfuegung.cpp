#include "Blockeinfuegung.h"

#include "Datenbank.h"
#include "DbFehler.h"

#include <algorithm>

Blockeinfuegung::Blockeinfuegung(Datenbank &db, const QString &kopf, int spalten)
    : m_db(db), m_kopf(kopf), m_spalten(spalten),
      m_block(std::clamp<qsizetype>(db.parameterGrenze() / std::max(spalten, 1), 1, 200))
{
    // On the file a statement that writes several rows and may fail on one
    // of them first copies every page it changes into a journal of its own,
    // to take back its earlier rows; on the encrypted file each copy is
    // encrypted, which costs more than the block saves. OR FAIL needs no
    // such copy: a failing block leaves the rows before the failing one,
    // and the caller's transaction takes them back.
    if (db.motor() == Datenbank::Motor::Datei && m_kopf.startsWith(QLatin1String("INSERT INTO ")))
        m_kopf.replace(0, 11, QStringLiteral("INSERT OR FAIL INTO"));
}

void Blockeinfuegung::anfuegen(QVariantList werte)
{
    if (werte.size() != m_spalten)
        throw DbFehler(Fehlernummer::AllgemeinerFehler,
                       QStringLiteral("%1 Werte für %2 Spalten: %3").arg(werte.size()).arg(m_spalten).arg(m_kopf));
    m_zeilen.append(std::move(werte));
    if (m_zeilen.size() == m_block)
        schreiben();
}

void Blockeinfuegung::abschliessen()
{
    if (!m_zeilen.isEmpty())
        schreiben();
}

// Parameter names of row `zeile` of a block: ":z<row>_<column>".
const QStringList &Blockeinfuegung::namen(qsizetype zeile)
{
    while (m_namen.size() <= zeile) {
        QStringList n;
        for (int c = 0; c < m_spalten; ++c)
            n << QStringLiteral("z%1_%2").arg(m_namen.size()).arg(c);
        m_namen.append(n);
    }
    return m_namen.at(zeile);
}

QString Blockeinfuegung::sqlFuer(qsizetype zeilen)
{
    QString sql = m_kopf + QStringLiteral(" VALUES ");
    for (qsizetype i = 0; i < zeilen; ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += QStringLiteral("(:") + namen(i).join(QStringLiteral(", :")) + QLatin1Char(')');
    }
    return sql;
}

QList<int> Blockeinfuegung::stellen(Abfrage &a, qsizetype zeilen)
{
    QList<int> s;
    s.reserve(zeilen * m_spalten);
    for (qsizetype i = 0; i < zeilen; ++i)
        for (const QString &n : namen(i))
            s.append(a.stelle(n));
    return s;
}

void Blockeinfuegung::schreiben()
{
    const qsizetype n = m_zeilen.size();
    // Full blocks share one prepared statement; a shorter rest gets its
    // own, prepared again only when a later rest has another size.
    if (n == m_block) {
        if (!m_voll) {
            m_voll.emplace(m_db, sqlFuer(n));
            m_vollStellen = stellen(*m_voll, n);
        }
    } else if (!m_rest || m_restZeilen != n) {
        m_rest.emplace(m_db, sqlFuer(n));
        m_restStellen = stellen(*m_rest, n);
        m_restZeilen = n;
    }
    Abfrage &a = n == m_block ? *m_voll : *m_rest;
    const QList<int> &stelle = n == m_block ? m_vollStellen : m_restStellen;
    qsizetype k = 0;
    for (const QVariantList &w : std::as_const(m_zeilen))
        for (const QVariant &wert : w)
            a.bindeAn(stelle.at(k++), wert);
    m_zeilen.clear();
    a.ausfuehren();
}
