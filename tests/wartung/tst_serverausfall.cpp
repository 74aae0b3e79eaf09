// A record window stays open while the server goes away: saving fails with
// a message, the typed entry stays in the form, nothing half is stored, and
// once the server is back the same entry is saved.
#include "Bedienung.h"
#include "FormTesthilfe.h"
#include "PgVerbindung.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Verknuepfung.h"
#include "frmCodeliste.h"

#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstServerausfall : public QObject, public Bedienung
{
    Q_OBJECT

private slots:
    void speichernWaehrendDerServerFehlt()
    {
        if (!TestUmgebung::aufServer())
            QSKIP("nur auf dem Server");
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SkriptDialoge dialoge;
        frmCodeliste *fenster = frmCodeliste::Aufruf(Codelistenart::Anreden);
        bedienen(fenster);
        QVERIFY(aktivieren(fenster));
        const qint64 anredenVorher = dbZahl(u"SELECT count(*) FROM Anreden"_s);

        funktion(u"Hinzufügen"_s);
        auto *box = element<QLineEdit>(u"txtAnrede(1)"_s);
        box->setText(u"Frau Professorin"_s);

        // The network to the server is gone: every new connection fails and
        // the kept ones are closed.
        const Serverdaten server = *Verknuepfung::Aktuell(umgebung.datei());
        Serverdaten weg = server;
        weg.port = 1;
        Verknuepfung::Speichern(umgebung.datei(), weg);
        PgVerbindungenSchliessen();
        const qsizetype meldungenVorher = dialoge.meldungen.size();
        ausfuehren();
        QVERIFY2(dialoge.meldungen.size() > meldungenVorher, "keine Meldung");
        QCOMPARE(dialoge.meldungen.last().symbol, Meldungen::Symbol::Fehler);
        QVERIFY2(dialoge.letzterText().startsWith(u"Die Verbindung zur Datenbank ist unterbrochen."_s),
                 qPrintable(dialoge.letzterText()));
        QCOMPARE(box->text(), u"Frau Professorin"_s);

        // The server is back: the same entry is saved, once.
        Verknuepfung::Speichern(umgebung.datei(), server);
        ausfuehren();
        QCOMPARE(dbZahl(u"SELECT count(*) FROM Anreden"_s), anredenVorher + 1);
        QCOMPARE(dbZahl(u"SELECT count(*) FROM Anreden WHERE Anrede = 'Frau Professorin'"_s), 1);
        QVERIFY(fensterSchliessen(fenster));
    }
};

QTEST_MAIN(TstServerausfall)
#include "tst_serverausfall.moc"
