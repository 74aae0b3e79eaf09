// SQL LIKE as the program matches it (case-blind for all letters, umlauts
// included, with '%', '_' and an escape character) and the registration of
// the German collation under its own name.
#include "Textvergleich.h"

#include <QRegularExpression>
#include <QtTest>

#include <sqlcipher/sqlite3.h>

namespace {

// Appends every word over the characters of zeichen, from the empty word up to length hoechstens,
// depth first. For 5 characters and length 5 that is 1+5+25+125+625+3125 = 3906 words.
void alleWoerter(const QString &zeichen, int hoechstens, QStringList &woerter, const QString &anfang = {})
{
    woerter << anfang;
    if (anfang.size() == hoechstens)
        return;
    for (QChar c : zeichen)
        alleWoerter(zeichen, hoechstens, woerter, anfang + c);
}

// The same pattern as a regular expression, as an independent answer.
QRegularExpression alsAusdruck(const QString &muster, QChar escape)
{
    QString r;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const QChar c = muster.at(i);
        // The escape check comes before the wildcard checks, so with '%' as escape, "%%" stands
        // for a literal '%'. An escape character at the very end has no follower and is treated
        // like any other character. A trailing '%' therefore stays a wildcard, and a trailing '\'
        // stays literal.
        if (!escape.isNull() && c == escape && i + 1 < muster.size())
            r += QRegularExpression::escape(QString(muster.at(++i)));
        else if (c == QLatin1Char('%'))
            r += QLatin1String(".*");
        else if (c == QLatin1Char('_'))
            r += QLatin1Char('.');
        else
            r += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the whole text match, as LIKE does. Case-insensitive matching covers umlauts
    // too, and DotMatchesEverything lets '%' and '_' also cover line breaks.
    return QRegularExpression(QRegularExpression::anchoredPattern(r),
                              QRegularExpression::CaseInsensitiveOption
                                  | QRegularExpression::DotMatchesEverythingOption);
}

// One value of a single-row, single-column query on the connection.
QVariant abfragen(sqlite3 *db, const char *sql, const QStringList &parameter = {})
{
    sqlite3_stmt *st = nullptr;
    // Errors come back as a "Fehler: ..." string instead of a number, so test rows can expect an
    // engine error message as their result value.
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        return QStringLiteral("Fehler: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
    for (int i = 0; i < parameter.size(); ++i) {
        const QByteArray p = parameter[i].toUtf8();
        // Parameters bind to ?1, ?2, ... in list order. SQLITE_TRANSIENT makes the engine copy the
        // bytes, because p is destroyed at the end of each iteration.
        sqlite3_bind_text(st, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    QVariant ergebnis;
    const int rc = sqlite3_step(st);
    // A NULL result becomes an invalid QVariant, which is what the "LIKE mit NULL" row expects.
    // Any other result is read as an integer.
    if (rc == SQLITE_ROW)
        ergebnis = sqlite3_column_type(st, 0) == SQLITE_NULL ? QVariant() : QVariant(sqlite3_column_int(st, 0));
    else
        ergebnis = QStringLiteral("Fehler: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
    // The statement is finalized both after a row and after a failed step. If prepare failed, the
    // function has already returned with no statement to finalize.
    sqlite3_finalize(st);
    return ergebnis;
}

} // namespace

class TstTextvergleich : public QObject
{
    Q_OBJECT

private slots:
    void wie_data()
    {
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escape");   // empty: none
        QTest::addColumn<bool>("passt");

        // 30 repetitions of "%a" need at least 30 'a's in the text. With a trailing "b", every way
        // of placing the 30 segments in 60 'a's must be tried and rejected before the answer is
        // false.
        const QString a60(60, QLatin1Char('a'));
        const QString viele = QStringLiteral("%a").repeated(30);

        QTest::newRow("leeres Muster, leerer Text") << "" << "" << "" << true;
        QTest::newRow("leeres Muster, Text") << "" << "a" << "" << false;
        QTest::newRow("nur %, leerer Text") << "%" << "" << "" << true;
        QTest::newRow("nur %%%, Text") << "%%%" << "abc" << "" << true;
        QTest::newRow("_ braucht ein Zeichen") << "_" << "" << "" << false;
        QTest::newRow("%_% auf leerem Text") << "%_%" << "" << "" << false;
        QTest::newRow("%_% auf einem Zeichen") << "%_%" << "x" << "" << true;
        QTest::newRow("%_%_% auf einem Zeichen") << "%_%_%" << "x" << "" << false;
        QTest::newRow("%_%_% auf zwei Zeichen") << "%_%_%" << "xy" << "" << true;
        QTest::newRow("% am Ende") << "ab%" << "abc" << "" << true;
        QTest::newRow("% am Ende, Anfang falsch") << "ab%" << "xabc" << "" << false;
        QTest::newRow("Literal am Ende nach %") << "%c" << "abcd" << "" << false;
        QTest::newRow("letzter Treffer zählt") << "%ab" << "abxab" << "" << true;
        QTest::newRow("Rücksprung hinter %") << "%aab" << "aaaab" << "" << true;
        QTest::newRow("Text vor % zählt nicht doppelt") << "ab%bc" << "abc" << "" << false;
        QTest::newRow("Rücksprung mit _") << "%a_c" << "abaxc" << "" << true;
        QTest::newRow("viele %a, ohne b am Ende") << viele + "b" << a60 << "" << false;
        QTest::newRow("viele %a, passt") << viele + "%" << a60 << "" << true;
        QTest::newRow("viele %a, Text zu kurz") << viele << QString(29, QLatin1Char('a')) << "" << false;
        QTest::newRow("viele %a, genau lang genug") << viele << QString(30, QLatin1Char('a')) << "" << true;
        QTest::newRow("viele %_") << QStringLiteral("%_").repeated(40) << a60 << "" << true;
        // Each "%_" needs at least one character, so 40 of them fit into 60 'a's, but 61 of them
        // do not.
        QTest::newRow("viele %_, zu viele") << QStringLiteral("%_").repeated(61) << a60 << "" << false;
        QTest::newRow("Escape vor %") << "100\\%" << "100%" << "\\" << true;
        QTest::newRow("Escape vor %, kein Platzhalter") << "100\\%" << "1000" << "\\" << false;
        QTest::newRow("Escape vor % nach %") << "%\\%%" << "50% mehr" << "\\" << true;
        QTest::newRow("Escape vor % nach %, ohne %") << "%\\%%" << "50 mehr" << "\\" << false;
        QTest::newRow("Escape vor _") << "a\\_b" << "a_b" << "\\" << true;
        QTest::newRow("Escape vor _, anderes Zeichen") << "a\\_b" << "axb" << "\\" << false;
        QTest::newRow("Escape vor sich selbst") << "a\\\\b" << "a\\b" << "\\" << true;
        // With nothing after it, the trailing escape matches itself.
        QTest::newRow("Escape am Ende ist Literal") << "a\\" << "a\\" << "\\" << true;
        // "%%a" with '%' as escape means a literal '%' followed by 'a', so "%a" matches and "xa"
        // does not.
        QTest::newRow("% als Escape") << "%%a" << "%a" << "%" << true;
        QTest::newRow("% als Escape, kein Platzhalter") << "%%a" << "xa" << "%" << false;
        QTest::newRow("% als Escape am Ende ist Platzhalter") << "a%" << "abc" << "%" << true;
        // The first 'x' escapes the second, giving a literal 'x'. The '%' after them is still a
        // wildcard and matches the text's '%'.
        QTest::newRow("Buchstabe als Escape") << "xx%" << "x%" << "x" << true;
        // Without an escape character, the backslash is an ordinary character and the '%' after it
        // stays a wildcard.
        QTest::newRow("Escape ohne Angabe ist Literal") << "a\\%" << "a\\bc" << "" << true;
        QTest::newRow("Groß und klein") << "%MEIER%" << "Hans Meier" << "" << true;
        QTest::newRow("Umlaut groß und klein") << "%ÖZ%" << "Öztürk" << "" << true;
        QTest::newRow("Umlaut klein im Muster") << "öz%" << "ÖZTÜRK" << "" << true;
        // Case folding pairs Ö with ö but never with o, so umlauts do not match their base
        // letters.
        QTest::newRow("Umlaut ist kein Grundbuchstabe") << "oz%" << "Öztürk" << "" << false;
        QTest::newRow("Umlaut mit _") << "m_ller" << "Müller" << "" << true;
        QTest::newRow("ß im Muster") << "%straße" << "Hauptstraße" << "" << true;
        QTest::newRow("ß mit %") << "%ß%" << "Großer Weg" << "" << true;
        // Like "=" on DEUTSCH, which tells Straße from Strasse.
        QTest::newRow("ß ist nicht ss") << "%ss%" << "Hauptstraße" << "" << false;
        QTest::newRow("ss ist nicht ß") << "%ß%" << "Hauptstrasse" << "" << false;
        // '_' covers ß as one character, and the uppercase text keeps its ß unchanged.
        QTest::newRow("ß mit _ ist ein Zeichen") << "stra_e" << "STRAßE" << "" << true;
        // Twenty "%ä" segments against forty 'Ä' characters match only through case folding of the
        // umlaut.
        QTest::newRow("viele %ä, großer Text") << QStringLiteral("%ä").repeated(20) << QString(40, QChar(0x00C4))
                                            << "" << true;
        QTest::newRow("viele %ä, Text ohne Umlaut") << QStringLiteral("%ä").repeated(20) + "%"
                                                << QString(60, QLatin1Char('a')) << "" << false;
    }
    void wie()
    {
        QFETCH(QString, muster);
        QFETCH(QString, text);
        QFETCH(QString, escape);
        QFETCH(bool, passt);
        // An empty escape column becomes a null QChar, which means no escape character at all.
        QCOMPARE(Textvergleich::wie(muster, text, escape.isEmpty() ? QChar() : escape.at(0)), passt);
    }

    // Every short pattern against every short text: the answer must agree
    // with the same pattern as a regular expression.
    void wieWieRegulaererAusdruck_data()
    {
        QTest::addColumn<QString>("escape");
        // The third row uses '%' as escape, so "%%" is a literal while a lone '%' is still a
        // wildcard.
        QTest::newRow("ohne Escape") << QString();
        QTest::newRow("Escape \\") << QStringLiteral("\\");
        QTest::newRow("Escape %") << QStringLiteral("%");
    }
    void wieWieRegulaererAusdruck()
    {
        QFETCH(QString, escape);
        const QChar e = escape.isEmpty() ? QChar() : escape.at(0);
        QStringList muster, texte;
        // The pattern alphabet holds a literal, both wildcards, the backslash and an umlaut. The
        // texts add uppercase A and Ä to test case folding, and '%' and '\' as plain text
        // characters. That gives 3906 patterns against 781 texts for each escape row.
        alleWoerter(QStringLiteral("a%_\\ä"), 5, muster);
        alleWoerter(QStringLiteral("Ab\\Ä%"), 4, texte);
        int abweichungen = 0;
        for (const QString &m : std::as_const(muster)) {
            const QRegularExpression ausdruck = alsAusdruck(m, e);
            QVERIFY2(ausdruck.isValid(), qPrintable(m));
            for (const QString &t : std::as_const(texte)) {
                const bool erwartet = ausdruck.match(t).hasMatch();
                // Every mismatch is counted, but only the first five are logged, so the final
                // compare still fails on any mismatch.
                if (Textvergleich::wie(m, t, e) != erwartet && ++abweichungen <= 5)
                    qWarning("'%s' LIKE '%s': erwartet %d", qPrintable(t), qPrintable(m), int(erwartet));
            }
        }
        QCOMPARE(abweichungen, 0);
    }

    // Through the engine: LIKE with and without ESCAPE uses the function
    // above; the German comparison is DEUTSCH and leaves the engine's NOCASE
    // as it is, so indexes of other tools keep their order.
    // Sorting by keys made once per text gives the order of vergleichen():
    // every pair of short words over letters that fold, sort on a base
    // letter or expand (ß as ss).
    void sortierschluesselWieVergleichen()
    {
        QStringList woerter;
        // Seven characters up to length 3 make 400 words, and all 160000 ordered pairs are
        // compared. The characters include the capital sharp s ẞ.
        alleWoerter(QStringLiteral("aAäsßẞz"), 3, woerter);
        QList<Textvergleich::Sortierschluessel> schluessel;
        for (const QString &w : woerter)
            schluessel << Textvergleich::sortierschluessel(w);
        // The key comparison must give exactly the same result as the direct comparison, not just
        // the same sign convention. Any pair that differs fails with both words named.
        for (int i = 0; i < woerter.size(); ++i)
            for (int j = 0; j < woerter.size(); ++j)
                if (Textvergleich::vergleichen(schluessel[i], schluessel[j])
                    != Textvergleich::vergleichen(woerter[i], woerter[j]))
                    QFAIL(qPrintable(woerter[i] + QLatin1String(" / ") + woerter[j]));
    }

    void aufDerVerbindung_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("parameter");
        QTest::addColumn<QVariant>("ergebnis");
        // In "?1 LIKE ?2", ?1 is the text and ?2 the pattern, so "%TÜR%" matches "Öztürk" only
        // through umlaut case folding.
        QTest::newRow("LIKE mit Umlaut") << "SELECT ?1 LIKE ?2" << QStringList{"Öztürk", "%TÜR%"} << QVariant(1);
        QTest::newRow("LIKE viele %") << "SELECT ?1 LIKE ?2" << QStringList{QString(60, QLatin1Char('a')),
                                                                            QStringLiteral("%a").repeated(30) + "b"}
                                       << QVariant(0);
        QTest::newRow("LIKE mit ESCAPE") << "SELECT ?1 LIKE ?2 ESCAPE ?3" << QStringList{"10%", "10!%", "!"}
                                         << QVariant(1);
        QTest::newRow("LIKE mit ESCAPE, ohne %") << "SELECT ?1 LIKE ?2 ESCAPE ?3" << QStringList{"100", "10!%", "!"}
                                                 << QVariant(0);
        // The engine's error message comes back through abfragen as a string value.
        QTest::newRow("ESCAPE aus zwei Zeichen") << "SELECT ?1 LIKE ?2 ESCAPE ?3" << QStringList{"a", "a", "!!"}
                                                 << QVariant(QStringLiteral("Fehler: ESCAPE expression must be a single character"));
        QTest::newRow("LIKE mit NULL") << "SELECT NULL LIKE 'a'" << QStringList{} << QVariant();
        QTest::newRow("DEUTSCH: Umlaut groß = klein") << "SELECT ?1 = ?2 COLLATE DEUTSCH"
                                                      << QStringList{"ÄRGER", "ärger"} << QVariant(1);
        // In plain UTF-8 byte order, ä comes after b. DEUTSCH sorts it with a, so the comparison
        // is 1.
        QTest::newRow("DEUTSCH: ä vor b") << "SELECT ?1 < ?2 COLLATE DEUTSCH" << QStringList{"ä", "b"} << QVariant(1);
        // The engine's own NOCASE folds only ASCII letters. This row checks that registrieren has
        // left it unchanged.
        QTest::newRow("NOCASE bleibt die des Systems") << "SELECT ?1 = ?2 COLLATE NOCASE"
                                                       << QStringList{"ÄRGER", "ärger"} << QVariant(0);
    }
    void aufDerVerbindung()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, parameter);
        QFETCH(QVariant, ergebnis);
        sqlite3 *db = nullptr;
        // Each row gets a fresh in-memory database, so every row tests its own registration of the
        // functions.
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        Textvergleich::registrieren(db);
        const QVariant wert = abfragen(db, sql.toUtf8().constData(), parameter);
        // The connection is closed before QCOMPARE, because a failing QCOMPARE returns from the
        // test function at once.
        sqlite3_close(db);
        QCOMPARE(wert, ergebnis);
    }

    // Row after row through one statement: the engine keeps a pattern that
    // stays the same from row to row, and the pattern changes between rows
    // here; texts of ASCII letters only and with umlauts take different ways.
    void zeilenweiseWieEinzeln()
    {
        QStringList muster, texte;
        // 85 patterns times 40 texts make 3400 rows. Each text goes with every pattern, so the
        // pattern changes on consecutive rows.
        alleWoerter(QStringLiteral("a%_ä"), 3, muster);
        alleWoerter(QStringLiteral("AbÄ"), 3, texte);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        Textvergleich::registrieren(db);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE p (t TEXT, m TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt *einfuegen = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO p VALUES (?1, ?2)", -1, &einfuegen, nullptr);
        for (const QString &m : std::as_const(muster))
            for (const QString &t : std::as_const(texte)) {
                const QByteArray tu = t.toUtf8(), mu = m.toUtf8();
                sqlite3_bind_text(einfuegen, 1, tu.constData(), int(tu.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(einfuegen, 2, mu.constData(), int(mu.size()), SQLITE_TRANSIENT);
                QCOMPARE(sqlite3_step(einfuegen), SQLITE_DONE);
                // Resetting makes the prepared insert reusable. Its bindings are replaced on the
                // next pass of the loop.
                sqlite3_reset(einfuegen);
            }
        sqlite3_finalize(einfuegen);
        sqlite3_stmt *lesen = nullptr;
        // Column 2 takes a pattern that changes from row to row, while column 3 uses the constant
        // pattern 'a_%' on every row. ORDER BY rowid keeps the order of insertion.
        sqlite3_prepare_v2(db, "SELECT t, m, t LIKE m, t LIKE 'a_%' FROM p ORDER BY rowid", -1, &lesen, nullptr);
        int zeilen = 0, abweichungen = 0;
        while (sqlite3_step(lesen) == SQLITE_ROW) {
            const QString t = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(lesen, 0)));
            const QString m = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(lesen, 1)));
            // Both engine answers are checked against a direct call with no escape character.
            if ((sqlite3_column_int(lesen, 2) != 0) != Textvergleich::wie(m, t)
                || (sqlite3_column_int(lesen, 3) != 0) != Textvergleich::wie(QStringLiteral("a_%"), t))
                if (++abweichungen <= 5)
                    qWarning("'%s' LIKE '%s' weicht ab", qPrintable(t), qPrintable(m));
            ++zeilen;
        }
        sqlite3_finalize(lesen);
        sqlite3_close(db);
        // The row count proves the loop read every inserted row and did not stop early on an error
        // from sqlite3_step.
        QCOMPARE(zeilen, int(muster.size() * texte.size()));
        QCOMPARE(abweichungen, 0);
    }
};

QTEST_GUILESS_MAIN(TstTextvergleich)
#include "tst_textvergleich.moc"
