// The DTAUS and SEPA single-record windows as the user drives them: go to a
// member's row, tick, type, leave boxes and run a function; then compare
// the boxes, the messages and what the database holds.
#include "Bedienung.h"
#include "Einzelsatz.h"
#include "FormTesthilfe.h"
#include "Funktionsleiste.h"
#include "Pflichtfelder.h"
#include "SkriptDialoge.h"
#include "TestUmgebung.h"
#include "Zahlungszeilen.h"
#include "frmDTAEinzelsatz.h"
#include "frmSEPAEinzelsatz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Expected whenever a box refuses its input. The cases below use it for letters in an account
// number, a word as an amount, an emptied amount and a negative extra cost.
const QString NurNumerisch = QStringLiteral("Nur numerische Daten sind zugelassen!");
// Expected when the returned amount exceeds the booking amount, as in 20,00 typed against 12,50.
const QString ZuHoch = QStringLiteral("Der Rückbuchungsbetrag kann nicht höher als der Buchungsbetrag sein!");
// The one message a successful "Bearbeiten" produces in the cases below.
const QString Geaendert = QStringLiteral("Daten erfolgreich geändert!");

QString pflicht(int anzahl)
{
    // The required-field message with the count filled in. For example, pflicht(1) is expected
    // when exactly one required box is left empty.
    return QStringLiteral("Sie haben %1 Feld(er) nicht mit Daten gefüllt.\nBitte tragen Sie dort Wert(e) ein, "
                          "damit die Verarbeitung fortgeführt werden kann.")
        .arg(anzahl);
}

// Object name of a numbered box; txtDTA(9) gives "txtDTA(9)". Labels carry the same name with
// "lbl" in front.
QString txtDTA(int i) { return QStringLiteral("txtDTA(%1)").arg(i); }

// Every payment row, to see that nothing changed.
QList<QVariantMap> alleZeilen() { return dbZeilen(QStringLiteral("SELECT * FROM tblDaten ORDER BY DatenID")); }

} // namespace

// Each slot runs against a fresh TestUmgebung and SkriptDialoge built in init and dropped in
// cleanup. m_fenster holds whichever window the last oeffnen returned.
class TstEinzelsatzfenster : public QObject, public Bedienung
{
    Q_OBJECT

    std::unique_ptr<TestUmgebung> m_umgebung;
    // Collects every message box the window raises. Tests clear it after setup, so only messages
    // caused by the steps under test are compared.
    std::unique_ptr<SkriptDialoge> m_dialoge;
    // Not owned here; the windows are closed through offenesFenster in cleanup.
    QWidget *m_fenster = nullptr;

    QLineEdit *txt(int i) const { return element<QLineEdit>(txtDTA(i)); }

    // Always opens in mode "Bearbeiten". mitglied 0 shows the whole run from its first row, while
    // a member number limits the window to that member's row, as einMitglied shows with 1003. The
    // cast is needed because the two Aufruf calls return different window types.
    void oeffnen(bool sepa, qint64 lauf, qint64 mitglied = 0)
    {
        const QString modus = QStringLiteral("Bearbeiten");
        m_fenster = sepa ? static_cast<QWidget *>(frmSEPAEinzelsatz::Aufruf(modus, lauf, mitglied))
                         : static_cast<QWidget *>(frmDTAEinzelsatz::Aufruf(modus, lauf, mitglied));
        bedienen(m_fenster);
        QVERIFY(aktivieren(m_fenster));
    }
    // Walks from the first row to the member's row.
    void zurZeile(qint64 mitglied)
    {
        nav(0);
        // Steps forward with nav(2) at most ten times and stops as soon as box 1 shows the member.
        // A member further away, or absent, ends in the failing compare below instead of an
        // endless loop.
        for (int schritt = 0; schritt < 10 && txt(1)->text() != QString::number(mitglied); ++schritt)
            nav(2);
        QCOMPARE(txt(1)->text(), QString::number(mitglied));
    }
    // "name=wert" after "name=wert": each control gets its value as typed or clicked.
    void schritte(const QStringList &liste)
    {
        for (const QString &s : liste) {
            // Splits at the first '=', so "cmbStufe=Stufe 2" sets cmbStufe to "Stufe 2", and
            // "txtDTA(7)=" sets box 7 to empty text.
            const int gleich = int(s.indexOf(QLatin1Char('=')));
            setzen(s.left(gleich), s.mid(gleich + 1));
        }
    }
    // What a control shows: a box its text, a check box "1" or "0", a list its entry.
    QString zeigt(const QString &name) const
    {
        // Any control that is not a line edit, plain text box or check box is read as a combo box.
        QWidget *w = element(name);
        if (auto *le = qobject_cast<QLineEdit *>(w))
            return le->text();
        if (auto *pt = qobject_cast<QPlainTextEdit *>(w))
            return pt->toPlainText();
        if (auto *chk = qobject_cast<QCheckBox *>(w))
            return chk->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        // Reached for cmbStufe, which shows an empty entry while no level is set.
        return element<QComboBox>(name)->currentText();
    }
    QStringList texte() const
    {
        // Messages are kept in the order shown, so comparing lists checks their count and order as
        // well as their text.
        QStringList t;
        for (const SkriptDialoge::Eintrag &e : m_dialoge->meldungen)
            t << e.text;
        return t;
    }

private slots:
    void init()
    {
        // German number format, so amounts read and show as "36,00". It is reset to C in cleanup
        // so the next slot starts from the same default.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        m_umgebung = std::make_unique<TestUmgebung>();
        QVERIFY(m_umgebung->gueltig());
        zahlungszeilenSchreiben();
        // Created after the environment and rows, and dropped before the environment in cleanup,
        // the reverse order of creation.
        m_dialoge = std::make_unique<SkriptDialoge>();
    }
    void cleanup()
    {
        // Both window kinds are closed, since a slot may have opened either one.
        QVERIFY(fensterSchliessen(frmDTAEinzelsatz::offenesFenster()));
        QVERIFY(fensterSchliessen(frmSEPAEinzelsatz::offenesFenster()));
        m_fenster = nullptr;
        m_dialoge.reset();
        m_umgebung.reset();
        QLocale::setDefault(QLocale::c());
    }

    void aufbau_data();
    void aufbau();
    void regeln_data();
    void regeln();
    void speichern_data();
    void speichern();
    void pflichtfelderZeigen_data();
    void pflichtfelderZeigen();
    void verborgeneZeile();
    void einMitglied();
    void mitgliedSuchen();
};

// nurLesen lists the boxes that are read-only besides 9 and 10. felder is the box count, numbered
// from 0: 0–16 for DTAUS and 0–13 for SEPA.
void TstEinzelsatzfenster::aufbau_data()
{
    QTest::addColumn<bool>("sepa");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("beschriftungen");   // of txtDTA(0), (11), (12), (13)
    QTest::addColumn<QList<int>>("nurLesen");
    QTest::addColumn<int>("felder");
    QTest::addRow("DTAUS") << false << "DTA-Einzeldatensatz bearbeiten ..."
                           << QStringList{"DTA-Index:", "Erweiterung 1:", "Erweiterung 2:", "Erweiterung 3:"}
                           << QList<int>{0, 2, 5, 8} << 17;
    // In SEPA, boxes 3 and 4 also become read-only, and so do 12 and 13, which the labels name BIC
    // and IBAN.
    QTest::addRow("SEPA") << true << "SEPA-Einzeldatensatz bearbeiten ..."
                          << QStringList{"SEPA-Index:", "Begleittext:", "BIC:", "IBAN:"}
                          << QList<int>{0, 2, 3, 4, 5, 8, 12, 13} << 14;
}

void TstEinzelsatzfenster::aufbau()
{
    QFETCH(bool, sepa);
    QFETCH(QStringList, beschriftungen);
    QFETCH(QList<int>, nurLesen);
    QFETCH(int, felder);
    // Opens at the run's first row, with no member given.
    oeffnen(sepa, sepa ? SepaLauf : DtausLauf);
    // QTEST reads the expected value from the "titel" column of the current data row.
    QTEST(m_fenster->windowTitle(), "titel");

    auto *funktion = element<QComboBox>(QStringLiteral("cmbFunktion"));
    QStringList eintraege;
    for (int i = 0; i < funktion->count(); ++i)
        eintraege << funktion->itemText(i);
    // Exact entries and order; the first is the placeholder the window starts on.
    QCOMPARE(eintraege, (QStringList{"Bitte wählen ...", "Bearbeiten", "Zeige Pflichtfelder"}));
    QCOMPARE(funktion->currentText(), QStringLiteral("Bitte wählen ..."));
    auto *stufe = element<QComboBox>(QStringLiteral("cmbStufe"));
    // The level list and the dunning box start disabled, because the first row has no return.
    QCOMPARE(stufe->count(), 3);
    QCOMPARE(stufe->itemText(2), QStringLiteral("Stufe 3"));
    QCOMPARE(stufe->toolTip(), QStringLiteral("Bitte wählen Sie eine Funktion aus"));
    QVERIFY(!stufe->isEnabled());
    QVERIFY(!element(QStringLiteral("chkMahnungJN"))->isEnabled());
    // All four record buttons show when the window covers the whole run; einMitglied expects the
    // opposite.
    for (int i = 0; i < 4; ++i)
        QVERIFY(element<QPushButton>(QStringLiteral("cmdNav(%1)").arg(i))->isVisibleTo(m_fenster));

    const QList<int> beschriftet{0, 11, 12, 13};
    for (int i = 0; i < beschriftet.size(); ++i)
        QCOMPARE(element<QLabel>(QStringLiteral("lbl") + txtDTA(beschriftet[i]))->text(), beschriftungen[i]);
    // The anchored pattern counts only boxes named exactly txtDTA(n), which must equal felder.
    QCOMPARE(m_fenster->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^txtDTA\\(\\d+\\)$"))).size(),
             felder);
    // Box 11 is a multi-line text box only in the SEPA window.
    QCOMPARE(qobject_cast<QPlainTextEdit *>(element(txtDTA(11))) != nullptr, sepa);
    // The first row is not returned: its amounts are locked as well.
    for (int i = 0; i < felder; ++i)
        QCOMPARE(element(txtDTA(i))->isEnabled(), !nurLesen.contains(i) && i != 9 && i != 10);

    // The first row of the run; an amount never set shows empty.
    QCOMPARE(zeigt(txtDTA(0)), QString::number(sepa ? SepaLauf : DtausLauf));
    // The run's first row belongs to member 1001 in DTAUS and 1002 in SEPA.
    QCOMPARE(zeigt(txtDTA(1)), sepa ? QStringLiteral("1002") : QStringLiteral("1001"));
    QCOMPARE(zeigt(txtDTA(8)), sepa ? QStringLiteral("12,50") : QStringLiteral("36,00"));
    QCOMPARE(zeigt(txtDTA(9)), QString());
    QCOMPARE(zeigt(txtDTA(11)), sepa ? QStringLiteral("Mitgliedsbeitrag") : QStringLiteral("Zusatz eins"));
    // Opening and showing the first row raise no message.
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// Each row names a member, the steps taken, the messages expected, the values shown afterwards,
// and which controls end enabled or disabled. Only listed controls are checked. b is the returned
// amount (box 9) and z the extra costs (box 10).
void TstEinzelsatzfenster::regeln_data()
{
    QTest::addColumn<qint64>("mitglied");
    QTest::addColumn<QStringList>("eingaben");   // "name=wert", in order
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<QStringList>("danach");     // "name=shown"
    QTest::addColumn<QStringList>("frei");       // enabled afterwards
    QTest::addColumn<QStringList>("gesperrt");   // disabled afterwards
    const QString r = QStringLiteral("chkRueckbuchungJN"), m = QStringLiteral("chkMahnungJN"),
                  s = QStringLiteral("cmbStufe"), b = txtDTA(9), z = txtDTA(10);

    // Member 1003 already has a stored return of 15,00 plus 3,00, dunned at "Stufe 2". It shows
    // all of this and leaves it editable without any step.
    QTest::addRow("gespeicherte Rückbelastung") << 1003LL << QStringList() << QStringList()
                                               << QStringList{b + "=15,00", z + "=3,00", r + "=1", m + "=1",
                                                              s + "=Stufe 2"}
                                               << QStringList{b, z, m, s} << QStringList();
    // Member 1001 has no return, so only the return box is free.
    QTest::addRow("keine Rückbelastung") << 1001LL << QStringList() << QStringList()
                                         << QStringList{b + "=", z + "=", r + "=0", m + "=0", s + "="}
                                         << QStringList{r} << QStringList{b, z, m, s};
    // Ticking the return fills in the full booking amount of 36,00 and 0,00 extra costs. Dunning
    // becomes possible, but the level stays locked until dunning is ticked.
    QTest::addRow("Rückbelastung von 36,00") << 1001LL << QStringList{r + "=1"} << QStringList()
                                             << QStringList{b + "=36,00", z + "=0,00"} << QStringList{b, z, m}
                                             << QStringList{s};
    // "9" is accepted because it is below 12,50, and is shown reformatted as "9,00".
    QTest::addRow("9,00 gegen 12,50") << 1002LL << QStringList{r + "=1", b + "=9"} << QStringList()
                                      << QStringList{b + "=9,00"} << QStringList{b} << QStringList();
    // The box falls back to the booking amount, 12,50, after the ZuHoch message.
    QTest::addRow("20,00 gegen 12,50") << 1002LL << QStringList{r + "=1", b + "=20,00"} << QStringList{ZuHoch}
                                       << QStringList{b + "=12,50"} << QStringList{b} << QStringList();
    // Leaving the extra costs checks the returned amount too.
    QTest::addRow("Zusatzkosten 2,5") << 1002LL << QStringList{r + "=1", b + "=9", z + "=2,5"} << QStringList()
                                      << QStringList{b + "=9,00", z + "=2,50"} << QStringList{z} << QStringList();
    // A refused amount leaves the box empty rather than restoring a value.
    QTest::addRow("Wort als Betrag") << 1002LL << QStringList{r + "=1", b + "=neun"} << QStringList{NurNumerisch}
                                     << QStringList{b + "="} << QStringList{b} << QStringList();
    // Emptying the extra costs is refused with the same message as a word.
    QTest::addRow("leerer Betrag") << 1002LL << QStringList{r + "=1", z + "="} << QStringList{NurNumerisch}
                                   << QStringList{z + "="} << QStringList{z} << QStringList();
    QTest::addRow("negative Zusatzkosten") << 1002LL << QStringList{r + "=1", z + "=-1,00"}
                                           << QStringList{NurNumerisch} << QStringList{z + "="} << QStringList{z}
                                           << QStringList();
    // The account box accepts digits only; "12X4" is refused and emptied.
    QTest::addRow("Konto mit Buchstaben") << 1001LL << QStringList{txtDTA(4) + "=12X4"} << QStringList{NurNumerisch}
                                          << QStringList{txtDTA(4) + "="} << QStringList() << QStringList();
    QTest::addRow("Bankleitzahl aus Ziffern") << 1001LL << QStringList{txtDTA(3) + "=10020030"} << QStringList()
                                              << QStringList{txtDTA(3) + "=10020030"} << QStringList()
                                              << QStringList();
    // The level becomes choosable but shows nothing until a level is picked.
    QTest::addRow("Mahnung gibt die Stufe frei") << 1001LL << QStringList{r + "=1", m + "=1"} << QStringList()
                                                 << QStringList{s + "="} << QStringList{m, s} << QStringList();
    // Unticking dunning on 1003 empties and locks the level, while the returned 15,00 stays.
    QTest::addRow("Mahnung aus leert die Stufe") << 1003LL << QStringList{m + "=0"} << QStringList()
                                                 << QStringList{s + "=", b + "=15,00"} << QStringList{m, b}
                                                 << QStringList{s};
    // Without a return nothing is dunned.
    QTest::addRow("Rückbelastung aus") << 1003LL << QStringList{r + "=0"} << QStringList()
                                       << QStringList{b + "=0,00", z + "=0,00", m + "=0", s + "="}
                                       << QStringList{r} << QStringList{b, z, m, s};
}

// Every case runs on the DTAUS window of the run.
void TstEinzelsatzfenster::regeln()
{
    QFETCH(qint64, mitglied);
    QFETCH(QStringList, eingaben);
    QFETCH(QStringList, meldungen);
    QFETCH(QStringList, danach);
    QFETCH(QStringList, frei);
    QFETCH(QStringList, gesperrt);
    oeffnen(false, DtausLauf);
    zurZeile(mitglied);
    // Snapshot taken after moving to the row, so navigation itself is not counted as a change.
    const QList<QVariantMap> vorher = alleZeilen();
    m_dialoge->meldungen.clear();

    schritte(eingaben);

    QCOMPARE(texte(), meldungen);
    for (const QString &d : danach) {
        // Same split as schritte, so "txtDTA(9)=" expects an empty box.
        const int gleich = int(d.indexOf(QLatin1Char('=')));
        QCOMPARE(zeigt(d.left(gleich)), d.mid(gleich + 1));
    }
    for (const QString &name : frei)
        QVERIFY2(element(name)->isEnabled(), qPrintable(name));
    for (const QString &name : gesperrt)
        QVERIFY2(!element(name)->isEnabled(), qPrintable(name));
    // Only "Bearbeiten" writes.
    QCOMPARE(alleZeilen(), vorher);
}

// werte maps column names to stored values. A key ending in "Betrag" is compared as an amount, one
// ending in "JN" as a number, and any other as text.
void TstEinzelsatzfenster::speichern_data()
{
    QTest::addColumn<bool>("sepa");
    QTest::addColumn<qint64>("mitglied");
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<QVariantMap>("werte");   // stored afterwards; empty: the row is unchanged
    const QString r = QStringLiteral("chkRueckbuchungJN"), m = QStringLiteral("chkMahnungJN"),
                  s = QStringLiteral("cmbStufe");

    // Besides the typed fields, Erw1 and Betrag are listed to show that columns not touched keep
    // their values.
    QTest::addRow("Rückbelastung mit Mahnung")
        << false << 1002LL
        << QStringList{r + "=1", txtDTA(9) + "=9", m + "=1", s + "=Stufe 2", txtDTA(6) + "=Beitrag März",
                       txtDTA(16) + "=Zeile sechs"}
        << QStringList{Geaendert}
        << QVariantMap{{"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", "9,00"}, {"ZusatzBetrag", "0,00"},
                       {"MahnungJN", 1}, {"Stufe", "Stufe 2"}, {"Verw1", "Beitrag März"}, {"Erw6", "Zeile sechs"},
                       {"Erw1", "Zusatz eins"}, {"Betrag", "12,50"}};
    // No level chosen stores "0"; the dunning overview finds no letter for it.
    QTest::addRow("Mahnung ohne Stufe") << false << 1001LL << QStringList{r + "=1", m + "=1"}
                                        << QStringList{Geaendert}
                                        << QVariantMap{{"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", "36,00"},
                                                       {"MahnungJN", 1}, {"Stufe", "0"}};
    // Taking back 1003's return stores zero amounts, no dunning and level "0".
    QTest::addRow("Rückbelastung zurückgenommen")
        << false << 1003LL << QStringList{r + "=0"} << QStringList{Geaendert}
        << QVariantMap{{"RueckbuchungJN", 0}, {"RueckbuchungsBetrag", "0,00"}, {"ZusatzBetrag", "0,00"},
                       {"MahnungJN", 0}, {"Stufe", "0"}};
    // Emptying the required box 7 stops the save with the one-field message.
    QTest::addRow("leerer Verwendungszweck") << false << 1001LL << QStringList{r + "=1", txtDTA(7) + "="}
                                             << QStringList{pflicht(1)} << QVariantMap();
    // The refused bank code leaves the box empty, which the check then finds.
    QTest::addRow("Bankleitzahl mit Buchstaben")
        << false << 1001LL << QStringList{txtDTA(3) + "=1002003X"} << QStringList{NurNumerisch, pflicht(1)}
        << QVariantMap();
    // The run left bank code, account and bank empty; they are read-only
    // here and do not stop the save.
    QTest::addRow("SEPA ohne Kontonummer")
        << true << 1002LL << QStringList{r + "=1", m + "=1", s + "=Stufe 1", txtDTA(11) + "=Neuer Begleittext"}
        << QStringList{Geaendert}
        << QVariantMap{{"RueckbuchungJN", 1}, {"RueckbuchungsBetrag", "12,50"}, {"MahnungJN", 1},
                       {"Stufe", "Stufe 1"}, {"SepaZweck", "Neuer Begleittext"}, {"BLZ", ""},
                       {"IBAN", "DE89370400440532013000"}, {"BIC", "COBADEFFXXX"}};
}

void TstEinzelsatzfenster::speichern()
{
    QFETCH(bool, sepa);
    QFETCH(qint64, mitglied);
    QFETCH(QStringList, eingaben);
    QFETCH(QStringList, meldungen);
    QFETCH(QVariantMap, werte);
    // The run is chosen to match the window kind, so zahlungszeile reads the row the window shows.
    const qint64 lauf = sepa ? SepaLauf : DtausLauf;
    oeffnen(sepa, lauf);
    zurZeile(mitglied);
    const QList<QVariantMap> vorher = alleZeilen();
    // Kept to prove at the end that the save really changed the member's row.
    const QVariantMap zeileVorher = zahlungszeile(lauf, mitglied);
    m_dialoge->meldungen.clear();

    schritte(eingaben);
    // The function must be chosen before ausfuehren runs it.
    funktion(QStringLiteral("Bearbeiten"));
    ausfuehren();

    QCOMPARE(texte(), meldungen);
    // An empty werte means the save was refused, so the whole table must match the snapshot.
    if (werte.isEmpty()) {
        QCOMPARE(alleZeilen(), vorher);
        return;
    }
    const QVariantMap z = zahlungszeile(lauf, mitglied);
    for (auto it = werte.cbegin(); it != werte.cend(); ++it) {
        const QVariant gespeichert = z.value(it.key());
        // Stored amounts are turned back into display text before comparing, so "9,00" is checked
        // in the form the window shows.
        if (it.key().endsWith(QLatin1String("Betrag")))
            QCOMPARE(Einzelsatz::BetragText(Einzelsatz::BetragAusWert(gespeichert)), it.value().toString());
        else if (it.key().endsWith(QLatin1String("JN")))
            QCOMPARE(gespeichert.toLongLong(), it.value().toLongLong());
        else
            QCOMPARE(gespeichert.toString(), it.value().toString());
    }
    // The saved row stays on screen, as stored.
    QCOMPARE(zeigt(txtDTA(1)), QString::number(mitglied));
    // When werte has no returned amount, the box is compared with its own text, which always
    // holds.
    QCOMPARE(zeigt(txtDTA(9)), werte.value(QStringLiteral("RueckbuchungsBetrag"), zeigt(txtDTA(9))).toString());
    // No other row changed.
    int anders = 0;
    const QList<QVariantMap> nachher = alleZeilen();
    for (int i = 0; i < nachher.size(); ++i)
        anders += nachher[i] != vorher[i];
    // Exactly one row differs: the member's row.
    QCOMPARE(anders, 1);
    QVERIFY(z != zeileVorher);
}

// markiert lists the boxes among 0–10 expected to take the required-field colour. In SEPA only 6
// and 7 are marked, since 3 and 4 are read-only there.
void TstEinzelsatzfenster::pflichtfelderZeigen_data()
{
    QTest::addColumn<bool>("sepa");
    QTest::addColumn<QList<int>>("markiert");
    QTest::addRow("DTAUS") << false << QList<int>{3, 4, 6, 7};
    QTest::addRow("SEPA") << true << QList<int>{6, 7};
}

void TstEinzelsatzfenster::pflichtfelderZeigen()
{
    QFETCH(bool, sepa);
    QFETCH(QList<int>, markiert);
    oeffnen(sepa, sepa ? SepaLauf : DtausLauf);
    const QList<QVariantMap> vorher = alleZeilen();
    funktion(QStringLiteral("Zeige Pflichtfelder"));
    ausfuehren();
    // Only boxes 0–10 are checked; a box is coloured if and only if it is listed.
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(Hintergrund(element(txtDTA(i))) == PflichtfeldFarbe, markiert.contains(i));
    QVERIFY(m_dialoge->meldungen.isEmpty());
    // Showing the required fields writes nothing.
    QCOMPARE(alleZeilen(), vorher);
}

// A window reopened for a run without rows still holds the record set of
// nothing: "Bearbeiten" must not write into the row shown before.
void TstEinzelsatzfenster::verborgeneZeile()
{
    oeffnen(false, DtausLauf);
    zurZeile(1002);
    const QList<QVariantMap> vorher = alleZeilen();
    // Kept to check that the second oeffnen reuses the same window.
    auto *erstes = m_fenster;

    oeffnen(false, LeererLauf);
    QCOMPARE(m_fenster, erstes);   // the one window, reused
    // Both the index and the member box show empty for a run with no rows.
    QCOMPARE(zeigt(txtDTA(0)), QString());
    QCOMPARE(zeigt(txtDTA(1)), QString());
    // Boxes 3, 4, 6 and 7 are the DTAUS required fields. Filling them keeps the required-field
    // check from stopping the save first, so the no-record check is reached.
    schritte({QStringLiteral("chkRueckbuchungJN=1"), txtDTA(6) + QStringLiteral("=x"),
              txtDTA(7) + QStringLiteral("=y"), txtDTA(3) + QStringLiteral("=1"), txtDTA(4) + QStringLiteral("=2")});
    funktion(QStringLiteral("Bearbeiten"));
    ausfuehren();

    // The only message is that no record is shown.
    QCOMPARE(texte(), QStringList{MeldungKeinDatensatzAngezeigt});
    QCOMPARE(alleZeilen(), vorher);
}

// Opened from the dunning overview for one member: one row, no record
// buttons, only the dunning marks can change.
void TstEinzelsatzfenster::einMitglied()
{
    // Opened for member 1003 only, who has a stored return.
    oeffnen(false, DtausLauf, 1003);
    for (int i = 0; i < 4; ++i)
        QVERIFY(!element<QPushButton>(QStringLiteral("cmdNav(%1)").arg(i))->isVisibleTo(m_fenster));
    QCOMPARE(zeigt(txtDTA(1)), QStringLiteral("1003"));
    // Boxes 0–10 are all locked here, including those a whole-run window leaves free.
    for (int i = 0; i <= 10; ++i)
        QVERIFY2(!element(txtDTA(i))->isEnabled(), qPrintable(txtDTA(i)));
    QVERIFY(!element(QStringLiteral("chkRueckbuchungJN"))->isEnabled());
    QVERIFY(element(QStringLiteral("chkMahnungJN"))->isEnabled());
    QVERIFY(element(QStringLiteral("cmbStufe"))->isEnabled());
    // Box 11 stays editable here.
    QVERIFY(element(txtDTA(11))->isEnabled());

    // Only the level is changed; the stored amounts must survive the save.
    schritte({QStringLiteral("cmbStufe=Stufe 3")});
    funktion(QStringLiteral("Bearbeiten"));
    ausfuehren();
    QCOMPARE(texte(), QStringList{Geaendert});
    const QVariantMap z = zahlungszeile(DtausLauf, 1003);
    QCOMPARE(z.value(QStringLiteral("Stufe")).toString(), QStringLiteral("Stufe 3"));
    // 1500 cents is the 15,00 stored before, and 300 cents below is the 3,00.
    QCOMPARE(Einzelsatz::BetragAusWert(z.value(QStringLiteral("RueckbuchungsBetrag"))), Betrag::ausCent(1500));
    QCOMPARE(Einzelsatz::BetragAusWert(z.value(QStringLiteral("ZusatzBetrag"))), Betrag::ausCent(300));

    // Opened again for the whole run, the booking fields are free again.
    oeffnen(false, DtausLauf);
    // The record buttons are back, and the window starts again at the first row, 1001.
    QVERIFY(element<QPushButton>(QStringLiteral("cmdNav(2)"))->isVisibleTo(m_fenster));
    QCOMPARE(zeigt(txtDTA(1)), QStringLiteral("1001"));
    // The boxes locked in the one-member window are free again for the first row.
    for (int i : {1, 3, 4, 6, 7})
        QVERIFY2(element(txtDTA(i))->isEnabled(), qPrintable(txtDTA(i)));
    QVERIFY(element(QStringLiteral("chkRueckbuchungJN"))->isEnabled());
    zurZeile(1003);
    // The level saved through the one-member window shows when the row is reached.
    QCOMPARE(zeigt(QStringLiteral("cmbStufe")), QStringLiteral("Stufe 3"));
    // The returned amount is editable because 1003's return is ticked.
    QVERIFY(element(txtDTA(9))->isEnabled());
}

// Typing a member number into box 1 and pressing Return jumps to that member's row.
void TstEinzelsatzfenster::mitgliedSuchen()
{
    oeffnen(false, DtausLauf);
    QLineEdit *id = txt(1);
    // Focus, text and Return are applied in this order, as a user would do it.
    const auto suchen = [&](const QString &nummer) {
        id->setFocus();
        id->setText(nummer);
        QTest::keyClick(id, Qt::Key_Return);
    };

    suchen(QStringLiteral("1003"));
    QCOMPARE(zeigt(txtDTA(2)), QStringLiteral("Dritte Zahlerin"));
    QCOMPARE(zeigt(txtDTA(9)), QStringLiteral("15,00"));
    // After a successful search, focus moves on to the return box.
    QVERIFY(element(QStringLiteral("chkRueckbuchungJN"))->hasFocus());

    // An unknown member keeps the row, and the box names the row's member.
    suchen(QStringLiteral("4711"));
    // After the failed search for 4711, the box shows 1003 again.
    QCOMPARE(zeigt(txtDTA(1)), QStringLiteral("1003"));
    QCOMPARE(zeigt(txtDTA(2)), QStringLiteral("Dritte Zahlerin"));

    // A number typed and left without Enter is no search either.
    setzen(txtDTA(1), QStringLiteral("1002"));
    // After leaving the box without Return, it shows the current row's member again and the row
    // stays.
    QCOMPARE(zeigt(txtDTA(1)), QStringLiteral("1003"));
    QCOMPARE(zeigt(txtDTA(2)), QStringLiteral("Dritte Zahlerin"));
    // Neither the unknown member nor the abandoned entry raises a message.
    QVERIFY(m_dialoge->meldungen.isEmpty());
}

// Builds the test application and runs the private slots. The moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TstEinzelsatzfenster)
#include "tst_einzelsatzfenster.moc"
