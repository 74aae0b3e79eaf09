// The member window's mode and search state: after a sequence of what
// happened in the window, which boxes are open and which member the
// functions act on.
#include "Mitgliederzustand.h"

#include <QtTest>

namespace {

// Plays the steps "Erstellen", "Bearbeiten", "Anzeigen" (a mode set),
// "zeigen <n>" (member n shown), "leeren" (fields emptied), "suchen"
// ("Suchen" pressed), "enter" (an Enter search ran), "auswahl" (organisation,
// staff entry or filter option changed) and "taste" (a key in a filled box).
Mitgliederzustand abspielen(const QString &schritte)
{
    Mitgliederzustand z;
    for (const QString &schritt : schritte.split(QLatin1Char('|'))) {
        const QStringList teile = schritt.split(QLatin1Char(' '));
        const QString was = teile.first();
        if (const auto modus = Mitgliederzustand::ModusAusText(was))
            z.modusSetzen(*modus);
        else if (was == QLatin1String("zeigen"))
            z.mitgliedAngezeigt(teile.value(1).toLongLong());
        else if (was == QLatin1String("leeren"))
            z.felderGeleert();
        else if (was == QLatin1String("suchen"))
            z.sucheBeginnen();
        else if (was == QLatin1String("enter"))
            z.eingabesucheGelaufen();
        else if (was == QLatin1String("auswahl"))
            z.auswahlGeaendert();
        else if (was == QLatin1String("taste"))
            z.tasteInGefuelltemFeld();
        else
            qFatal("Unbekannter Schritt %s", qPrintable(schritt));
    }
    return z;
}

} // namespace

class TstMitgliederzustand : public QObject
{
    Q_OBJECT

private slots:
    void zustand_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<bool>("bearbeitbar");   // number box takes typing
        QTest::addColumn<bool>("aktiv");         // number box enabled
        QTest::addColumn<qint64>("ziel");        // member the functions act on; 0: none
        QTest::addColumn<bool>("suchen");        // "Suchen" enabled
        QTest::addColumn<bool>("offen");         // search colour and hint

        QTest::newRow("Bearbeiten zeigt") << "Bearbeiten|zeigen 1002" << false << true << qint64(1002) << true << false;
        // The four search boxes are emptied: no member counts as shown.
        QTest::newRow("Suchen") << "Bearbeiten|zeigen 1002|suchen" << true << true << qint64(0) << false << true;
        // Paging, a filter or staff change after "Suchen" end the search:
        // the number box is locked again, the member shown is acted on.
        QTest::newRow("Blättern nach Suchen")
            << "Bearbeiten|zeigen 1002|suchen|zeigen 1003" << false << true << qint64(1003) << false << false;
        QTest::newRow("Filter nach Suchen")
            << "Bearbeiten|zeigen 1002|suchen|auswahl|leeren|zeigen 1001" << false << true << qint64(1001) << false
            << false;
        QTest::newRow("Filter ohne Mitglieder nach Suchen")
            << "Bearbeiten|zeigen 1002|suchen|auswahl|leeren" << false << true << qint64(0) << false << false;
        QTest::newRow("Enter-Suche gefunden")
            << "Bearbeiten|zeigen 1002|suchen|taste|enter|zeigen 1005" << false << false << qint64(1005) << true
            << false;
        // Not found: the search stays open for the other boxes.
        QTest::newRow("Enter-Suche nicht gefunden")
            << "Bearbeiten|zeigen 1002|suchen|taste|enter" << true << false << qint64(0) << true << true;
        QTest::newRow("gesperrt bis zum nächsten Suchen")
            << "Bearbeiten|suchen|enter|zeigen 1005|zeigen 1006|suchen" << true << true << qint64(0) << false << true;
        QTest::newRow("NEU nach Enter-Suche")
            << "Bearbeiten|suchen|enter|zeigen 1005|Erstellen" << true << true << qint64(0) << false << false;
        QTest::newRow("Erstellen") << "Erstellen" << true << true << qint64(0) << false << false;
        // The number box stays open for the new member's number.
        QTest::newRow("Erstellen, Enter-Suche gefunden")
            << "Erstellen|taste|suchen|enter|zeigen 1004" << true << true << qint64(1004) << false << false;
        QTest::newRow("Erstellen, Filter nach Suchen")
            << "Erstellen|taste|suchen|auswahl" << true << true << qint64(0) << false << false;
        QTest::newRow("neues Mitglied gespeichert")
            << "Erstellen|Bearbeiten|zeigen 4711" << false << true << qint64(4711) << true << false;
        QTest::newRow("Anzeigen") << "Anzeigen|zeigen 1036" << false << true << qint64(1036) << false << false;
        QTest::newRow("Anzeigen, Taste") << "Anzeigen|zeigen 1036|taste" << false << true << qint64(1036) << true
                                         << false;
        QTest::newRow("Bearbeiten nach Suchen neu aufgerufen")
            << "Bearbeiten|zeigen 1002|suchen|enter|Bearbeiten|zeigen 1001" << false << true << qint64(1001) << true
            << false;
    }
    void zustand()
    {
        QFETCH(QString, schritte);
        QFETCH(bool, bearbeitbar);
        QFETCH(bool, aktiv);
        QFETCH(qint64, ziel);
        QFETCH(bool, suchen);
        QFETCH(bool, offen);
        const Mitgliederzustand z = abspielen(schritte);
        QCOMPARE(z.nummerBearbeitbar(), bearbeitbar);
        QCOMPARE(z.nummerAktiv(), aktiv);
        QCOMPARE(z.zielmitglied().value_or(0), ziel);
        QCOMPARE(z.suchenAktiv(), suchen);
        QCOMPARE(z.sucheOffen(), offen);
    }

    void modus_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<bool>("auswahl");      // organisation, staff and function lists
        QTest::addColumn<bool>("listensuche");
        QTest::addColumn<bool>("navigation");
        QTest::addColumn<bool>("ausfuehren");   // with a function chosen
        QTest::addColumn<bool>("zeigen");       // a staff change shows the first member

        QTest::newRow("Erstellen") << "Erstellen" << true << false << false << true << false;
        QTest::newRow("Bearbeiten") << "Bearbeiten" << true << true << true << true << true;
        QTest::newRow("Anzeigen") << "Anzeigen" << false << false << true << false << true;
    }
    void modus()
    {
        QFETCH(QString, modus);
        QFETCH(bool, auswahl);
        QFETCH(bool, listensuche);
        QFETCH(bool, navigation);
        QFETCH(bool, ausfuehren);
        QFETCH(bool, zeigen);
        // Whatever mode came before.
        for (const QString &vorher : {QStringLiteral("Erstellen"), QStringLiteral("Anzeigen")}) {
            const Mitgliederzustand z = abspielen(vorher + QLatin1Char('|') + modus);
            QCOMPARE(Mitgliederzustand::ModusText(z.modus()), modus);
            QCOMPARE(z.auswahlAktiv(), auswahl);
            QCOMPARE(z.listensucheAktiv(), listensuche);
            QCOMPARE(z.navigationSichtbar(), navigation);
            QCOMPARE(z.ausfuehrenAktiv(true), ausfuehren);
            QVERIFY(!z.ausfuehrenAktiv(false));
            QCOMPARE(z.mitgliedZeigenNachAuswahl(), zeigen);
        }
    }
};

QTEST_MAIN(TstMitgliederzustand)
#include "tst_mitgliederzustand.moc"
