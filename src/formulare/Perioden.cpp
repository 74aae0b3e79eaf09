#include "Perioden.h"

#include "SchluesselListe.h"

#include <QLineEdit>
#include <QLocale>

namespace {

const QString AlleAnzeigen = QStringLiteral("Alle Anzeigen");

const QString &monatsname(int monat)
{
    static const QString namen[12] = {
        QStringLiteral("Januar"),  QStringLiteral("Februar"),   QStringLiteral("März"),
        QStringLiteral("April"),   QStringLiteral("Mai"),       QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("August"),    QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"),  QStringLiteral("Dezember")};
    return namen[monat - 1];
}

constexpr int ErstesJahr = 2001;
constexpr int LetztesJahr = 2099;

// The first character of the locale's short date pattern that is not part of
// a day, month or year field.
QChar datumstrenner()
{
    const QString muster = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : muster)
        if (!c.isLetter())
            return c;
    return QLatin1Char('.');
}

} // namespace

void MonateAnzeigen(SchluesselListe *liste, const QDate &heute)
{
    liste->spaltenSetzen({{QStringLiteral("ID"), 550}, {QStringLiteral("Monat"), 1500}});
    liste->wertSpalteSetzen(0);
    // The list is not editable, so a completer never took effect; typing
    // into it chooses the first month that begins with the typed letters,
    // in any case, which is the completion the month list needs.
    liste->anzeigeSpalteSetzen(1);
    QStringList eintraege{QStringLiteral("*\t") + AlleAnzeigen};
    for (int monat = 1; monat <= 12; ++monat)
        eintraege << QString::number(monat) + QLatin1Char('\t') + monatsname(monat);
    liste->eintraegeHinzufuegen(eintraege);
    liste->wertSetzen(QString::number(heute.month()));
}

void JahreAnzeigen(QComboBox *liste, const QDate &heute)
{
    QStringList eintraege{AlleAnzeigen};
    for (int jahr = ErstesJahr; jahr <= LetztesJahr; ++jahr)
        eintraege << QString::number(jahr);
    liste->addItems(eintraege);
    liste->setCurrentIndex(liste->findText(QString::number(heute.year()), Qt::MatchExactly));
}

int MonatsnummerErmitteln(const QString &monat)
{
    for (int m = 1; m <= 12; ++m)
        if (monat == monatsname(m))
            return m;
    return monat == AlleAnzeigen ? 100 : 0;
}

QString MonatsnameErmitteln(int monat)
{
    if (monat >= 1 && monat <= 12)
        return monatsname(monat);
    if (monat == 0)
        return QStringLiteral("Noch Offen");
    if (monat == 100)
        return QStringLiteral("Alle Monate");
    return {};
}

void HeuteEintragen(QLineEdit *box, const QDate &heute)
{
    const QChar trenner = datumstrenner();
    box->setText(heute.toString(QStringLiteral("dd%1MM%1yyyy").arg(trenner)));
}
