// Opening the same files again and again in one run: the key derived from
// the password is kept for the run, and must never open a file the password
// no longer fits, nor fail on a file that was replaced or re-keyed.
#include "Abfrage.h"
#include "Datenbank.h"
#include "DbFehler.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString inhalt(const QString &datei, const QString &kennwort)
{
    Datenbank db(datei, kennwort);
    Abfrage a(db, QStringLiteral("SELECT Text FROM T"));
    return a.naechste() ? a.text(QStringLiteral("Text")) : QString();
}

int fehlerBeimOeffnen(const QString &datei, const QString &kennwort)
{
    try {
        Datenbank db(datei, kennwort);
        return 0;
    } catch (const DbFehler &e) {
        return e.nummer();
    }
}

} // namespace

class TstOeffnen : public QObject
{
    Q_OBJECT

    QTemporaryDir m_ordner;

    QString anlegen(const QString &name, const QString &kennwort, const QString &text)
    {
        const QString datei = m_ordner.filePath(name);
        QFile::remove(datei);
        Datenbank db(datei, kennwort, Datenbank::Modus::Anlegen);
        db.ausfuehren(QStringLiteral("CREATE TABLE T (Text TEXT)"));
        db.ausfuehren(QStringLiteral("INSERT INTO T VALUES (:t)"), {{QStringLiteral("t"), text}});
        return datei;
    }

private slots:
    void wiederholtGeoeffnet()
    {
        const QString datei = anlegen(QStringLiteral("a.mdb"), QStringLiteral("geheim"), QStringLiteral("eins"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(inhalt(datei, QStringLiteral("geheim")), QStringLiteral("eins"));
        QCOMPARE(fehlerBeimOeffnen(datei, QStringLiteral("Geheim")), Fehlernummer::UngueltigesKennwort);
        QCOMPARE(inhalt(datei, QStringLiteral("geheim")), QStringLiteral("eins"));
    }

    void neuesKennwort()
    {
        // Given a file opened once with its password
        const QString datei = anlegen(QStringLiteral("b.mdb"), QStringLiteral("alt"), QStringLiteral("zwei"));
        QCOMPARE(inhalt(datei, QStringLiteral("alt")), QStringLiteral("zwei"));

        // when its password is changed
        Datenbank(datei, QStringLiteral("alt")).ausfuehren(QStringLiteral("PRAGMA rekey = 'neu'"));

        // then only the new one opens it.
        QCOMPARE(fehlerBeimOeffnen(datei, QStringLiteral("alt")), Fehlernummer::UngueltigesKennwort);
        QCOMPARE(inhalt(datei, QStringLiteral("neu")), QStringLiteral("zwei"));
        QCOMPARE(inhalt(datei, QStringLiteral("neu")), QStringLiteral("zwei"));
        QCOMPARE(fehlerBeimOeffnen(datei, QStringLiteral("alt")), Fehlernummer::UngueltigesKennwort);
    }

    void ersetzteDatei()
    {
        // A file replaced by another one with the same password, as a restored
        // backup or a newly built database would be.
        const QString datei = anlegen(QStringLiteral("c.mdb"), QStringLiteral("geheim"), QStringLiteral("vorher"));
        QCOMPARE(inhalt(datei, QStringLiteral("geheim")), QStringLiteral("vorher"));
        anlegen(QStringLiteral("c.mdb"), QStringLiteral("geheim"), QStringLiteral("nachher"));
        QCOMPARE(inhalt(datei, QStringLiteral("geheim")), QStringLiteral("nachher"));

        // and one that is no database at all.
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("kein Inhalt einer Datenbank ").repeated(200));
        f.close();
        QCOMPARE(fehlerBeimOeffnen(datei, QStringLiteral("geheim")), Fehlernummer::UngueltigesKennwort);
    }
};

QTEST_MAIN(TstOeffnen)
#include "tst_oeffnen.moc"
