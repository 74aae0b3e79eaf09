// The system keychain as the store of remembered log-in passwords, on a
// system without a keychain service: nothing may be kept, and above all the
// password must not end up in a file instead.
#include "Einstellungen.h"
#include "Schluesselbund.h"

#include <QDirIterator>
#include <QtTest>

class TstSchluesselbund : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No session bus, so no keychain service can answer.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/rollbook-test-bus");
        QVERIFY(!qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
    }

    void ohneDienstWirdNichtsGemerkt()
    {
        const QString geheim = QStringLiteral("Klartext-Geheim-42");
        Schluesselbund speicher;

        QVERIFY(!speicher.merken(QStringLiteral("Prüfer"), geheim));
        QCOMPARE(speicher.lesen(QStringLiteral("Prüfer")), QString());
        speicher.vergessen(QStringLiteral("Prüfer"));

        // Neither the settings nor any other file below the configuration
        // folder holds the password.
        Einstellungen::Speicher()->sync();
        QDirIterator dateien(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (dateien.hasNext()) {
            QFile f(dateien.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains(geheim.toUtf8()), qPrintable(f.fileName()));
        }
    }

    void eintragJeAnwenderInJederSchreibung()
    {
        QCOMPARE(Schluesselbund::eintrag(QStringLiteral("Müller")), Schluesselbund::eintrag(QStringLiteral("MÜLLER")));
        QVERIFY(Schluesselbund::eintrag(QStringLiteral("Müller")) != Schluesselbund::eintrag(QStringLiteral("Muller")));
    }
};

QTEST_GUILESS_MAIN(TstSchluesselbund)
#include "tst_schluesselbund.moc"
