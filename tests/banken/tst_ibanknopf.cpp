// The shared IBAN button, the IBAN/BIC warnings and the map address, as the
// record windows use them.
#include "BlzListe.h"
#include "Desktopdienste.h"
#include "Einstellungen.h"
#include "IbanKnopf.h"
#include "Karte.h"
#include "SchluesselListe.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"

#include <QComboBox>
#include <QLineEdit>
#include <QUrlQuery>
#include <QtTest>

class TstIbanKnopf : public QObject
{
    Q_OBJECT

private slots:
    // The rows mirror those of IBANBerechnen, plus one with the trailing blank that bank codes
    // from the list carry. "1234567 " becomes 01234567 after trimming and padding, which gives
    // check digits 83.
    void ibanErzeugen_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("blz");
        QTest::addColumn<QString>("konto");
        QTest::addColumn<QString>("erwartet");   // empty: warning and empty field
        QTest::newRow("Beispiel") << "DE" << "12345678" << "9876543" << "DE60123456780009876543";
        QTest::newRow("leeres Land ist DE") << "" << "12345678" << "9876543" << "DE60123456780009876543";
        QTest::newRow("BLZ mit Blank aus der Liste") << "DE" << "1234567 " << "9876543" << "DE83012345670009876543";
        QTest::newRow("Land dreistellig") << "DEU" << "12345678" << "9876543" << "";
        QTest::newRow("Konto mit Buchstaben") << "DE" << "12345678" << "98765x3" << "";
        QTest::newRow("Konto zu lang") << "DE" << "12345678" << "12345678901" << "";
    }

    void ibanErzeugen()
    {
        QFETCH(QString, land);
        QFETCH(QString, blz);
        QFETCH(QString, konto);
        QFETCH(QString, erwartet);
        // The dialog object records the messages raised while it lives, so it is created before
        // the call and read afterwards.
        SkriptDialoge dialoge;
        // The required-field list holds one filled box, so only the IBAN computation itself can
        // fail here.
        QLineEdit pflicht(QStringLiteral("x"));
        QLineEdit iban(QStringLiteral("alt"));
        // IbanErzeugen returns whether it produced an IBAN. On refusal the old text "alt" is
        // expected to turn into an empty field.
        const bool gesetzt = IbanErzeugen({&pflicht}, land, blz, konto, &iban);
        QCOMPARE(gesetzt, !erwartet.isEmpty());
        QCOMPARE(iban.text(), erwartet);
        if (erwartet.isEmpty()) {
            // A refusal shows exactly one warning that asks for manual entry; a success shows
            // nothing.
            QCOMPARE(dialoge.meldungen.size(), 1);
            QCOMPARE(dialoge.meldungen[0].symbol, Meldungen::Symbol::Warnung);
            QCOMPARE(dialoge.meldungen[0].text,
                     QStringLiteral("IBAN konnte nicht berechnet werden!\nBitte manuelle Eingabe durchführen!"));
        } else {
            QVERIFY(dialoge.meldungen.isEmpty());
        }
    }

    // An empty required box stops the work before any computation. The old IBAN stays, and the
    // single message is an error, not the warning of a failed computation.
    void leeresPflichtfeldBerechnetNichts()
    {
        SkriptDialoge dialoge;
        QLineEdit leer;
        QLineEdit iban(QStringLiteral("DE89370400440532013000"));
        QVERIFY(!IbanErzeugen({&leer}, QStringLiteral("DE"), QStringLiteral("12345678"), QStringLiteral("1"), &iban));
        QCOMPARE(iban.text(), QStringLiteral("DE89370400440532013000"));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].symbol, Meldungen::Symbol::Fehler);
    }

    void blzAusListe()
    {
        // The test environment provides the bank code data that the list is filled from.
        TestUmgebung umgebung;
        QVERIFY(umgebung.gueltig());
        SchluesselListe liste;
        BLZAnzeigen(&liste);
        QVERIFY(liste.count() > 1000);
        // Values in the list carry a trailing blank, so the lookup uses it, while BlzAusListe
        // returns the bare eight digits.
        const int i = liste.findeWert(QStringLiteral("37040044 "));
        QVERIFY(i >= 0);
        liste.setCurrentIndex(i);
        QCOMPARE(BlzAusListe(&liste), QStringLiteral("37040044"));
        QVERIFY(!liste.spaltenText(i, 2).isEmpty());   // the BIC column
    }

    // Leaving the field warns about a wrong IBAN or BIC once, never about an
    // empty or a valid one; the text always stays.
    void warnungenBeimVerlassen()
    {
        SkriptDialoge dialoge;
        QLineEdit iban;
        QLineEdit bic;
        IbanWarnungAnschliessen(&iban);
        BicWarnungAnschliessen(&bic);
        // setText alone does not emit editingFinished, so the helper emits it to stand for leaving
        // the box.
        const auto verlassen = [](QLineEdit &feld, const QString &text) {
            feld.setText(text);
            emit feld.editingFinished();
        };
        // A valid IBAN written in groups, a valid BIC and an empty IBAN raise nothing.
        verlassen(iban, QStringLiteral("DE89 3704 0044 0532 0130 00"));
        verlassen(bic, QStringLiteral("COBADEFFXXX"));
        verlassen(iban, QString());
        QVERIFY(dialoge.meldungen.isEmpty());
        // Leaving the box twice with the same wrong IBAN gives only one warning. The wrong text is
        // left in the box for correction.
        verlassen(iban, QStringLiteral("DE89370400440532013001"));
        verlassen(iban, QStringLiteral("DE89370400440532013001"));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].text, IbanUngueltigText);
        QCOMPARE(dialoge.meldungen[0].symbol, Meldungen::Symbol::Warnung);
        QCOMPARE(iban.text(), QStringLiteral("DE89370400440532013001"));
        // A digit in the country part of the BIC gives the separate BIC warning.
        verlassen(bic, QStringLiteral("COBA1EFF"));
        QCOMPARE(dialoge.meldungen.size(), 2);
        QCOMPARE(dialoge.meldungen[1].text, BicUngueltigText);
    }

    // Postcode and town are both needed and the street is optional; the parts are joined with
    // single blanks.
    void kartenAdresse_data()
    {
        QTest::addColumn<QString>("plz");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("strasse");
        QTest::addColumn<QString>("adresse");
        QTest::newRow("mit Straße") << "01067" << "Dresden" << "Theaterplatz 2" << "01067 Dresden Theaterplatz 2";
        QTest::newRow("ohne Straße") << "01067" << "Dresden" << "" << "01067 Dresden";
        QTest::newRow("ohne Ort") << "01067" << "" << "Theaterplatz 2" << "";
        QTest::newRow("ohne PLZ") << "" << "Dresden" << "Theaterplatz 2" << "";
    }

    void kartenAdresse()
    {
        QFETCH(QString, plz);
        QFETCH(QString, ort);
        QFETCH(QString, strasse);
        QFETCH(QString, adresse);
        QCOMPARE(KartenAdresse(plz, ort, strasse), adresse);
    }

    // Characters of the address that mean something in a web address stay
    // part of the search text; the service address comes from the settings.
    void kartenUrlKodiert()
    {
        TestUmgebung umgebung;
        // An empty setting falls back to the default service over https, with the address as the
        // single query item.
        Einstellungen::Schreiben(QStringLiteral("KartenDienst"), QString());
        // The ampersand, equals sign and hash must end up encoded inside that one item; none of
        // them may start a second parameter or a fragment.
        QUrl url = KartenUrl(QStringLiteral("80331 München Weg 1&zoom=3#x"));
        QCOMPARE(url.host(), QStringLiteral("www.openstreetmap.org"));
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        const QUrlQuery abfrage(url);
        QCOMPARE(abfrage.queryItems().size(), 1);
        QCOMPARE(abfrage.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
                 QStringLiteral("80331 München Weg 1&zoom=3#x"));
        QVERIFY(url.fragment().isEmpty());

        // A configured address takes the search text in place of %1.
        Einstellungen::Schreiben(QStringLiteral("KartenDienst"), QStringLiteral("https://karte.example/suche?q=%1"));
        url = KartenUrl(QStringLiteral("01067 Dresden"));
        QCOMPARE(url.host(), QStringLiteral("karte.example"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded), QStringLiteral("01067 Dresden"));

        QUrl geoeffnet;
        // The desktop services are replaced by a recorder, so no browser opens and the opened
        // address can be compared.
        Desktop().adresseOeffnen = [&](const QUrl &u) {
            geoeffnet = u;
            return true;
        };
        // An empty address opens nothing and reports false.
        QVERIFY(!KarteOeffnen(QString()));
        QVERIFY(geoeffnet.isEmpty());
        QVERIFY(KarteOeffnen(QStringLiteral("01067 Dresden")));
        // While the custom setting is still in force, KarteOeffnen opens exactly what KartenUrl
        // built for the same address.
        QCOMPARE(geoeffnet, url);
        // The replaced services are shared, so the system ones are put back for whatever runs
        // later.
        Desktop() = Desktopdienste::System();
    }
};

// A full application is needed here, because these tests create QLineEdit and list widgets.
QTEST_MAIN(TstIbanKnopf)
#include "tst_ibanknopf.moc"
