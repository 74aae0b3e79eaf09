/*
 * Builds and drives the four record buttons of a record window, found again by the names
 * Steuerelementname gives them. NavigationsKlick moves the record set through DatensatzNavigieren,
 * which also turns the buttons on and off. It then calls the window's display step and turns
 * failures into an error box.
 */
#include "Navigation.h"

#include "Datensatzliste.h"
#include "DbFehler.h"
#include "Formular.h"
#include "Meldungen.h"

#include <QPushButton>

namespace {

constexpr int LeereSpalte = 94;

QPushButton *knopf(QWidget *fenster, int index)
{
    // Uses the same name NavigationErstellen gave the button. Callers skip a null result, so a
    // window lacking a button is passed over.
    return Steuerelement<QPushButton>(fenster, Steuerelementname(QStringLiteral("cmdNav"), index));
}

void freigeben(QWidget *fenster, std::initializer_list<int> knoepfe, bool an)
{
    for (int i : knoepfe)
        if (QPushButton *k = knopf(fenster, i))
            k->setEnabled(an);
}

} // namespace

QList<QPushButton *> NavigationErstellen(QWidget *eltern)
{
    static const char *const beschriftung[] = {"<<", "<", ">", ">>"};
    static const char *const tooltip[] = {"Erster Datensatz", "Vorheriger Datensatz", "nächster Datensatz",
                                          "letzter Datensatz"};
    QList<QPushButton *> knoepfe;
    for (int i = 0; i < 4; ++i) {
        auto *k = new QPushButton(QString::fromLatin1(beschriftung[i]), eltern);
        k->setObjectName(Steuerelementname(QStringLiteral("cmdNav"), i));
        k->setToolTip(QString::fromUtf8(tooltip[i]));
        // Not auto-default, so a focused button does not become a dialog's default for Enter.
        k->setAutoDefault(false);
        knoepfe << k;
    }
    return knoepfe;
}

void NavigationZeigen(QWidget *fenster, bool zeigen)
{
    for (int i = 0; i < 4; ++i)
        if (QPushButton *k = knopf(fenster, i))
            k->setVisible(zeigen);
}

bool DatensatzNavigieren(QWidget *fenster, int index, Datensatzliste &rs)
{
    if (rs.leer())
        return false;
    switch (index) {
    case 0:
        rs.zumErsten();
        freigeben(fenster, {0, 1}, false);
        freigeben(fenster, {2, 3}, true);
        break;
    case 1:
        rs.zumVorigen();
        // Example: on the first row, "<" moves before it and bof is set. The set returns to the
        // first row and buttons 0 and 1 go off. From any other row, 0 and 1 keep their state.
        if (rs.bof()) {
            rs.zumErsten();
            freigeben(fenster, {0, 1}, false);
        }
        freigeben(fenster, {2, 3}, true);
        break;
    case 2:
        rs.zumNaechsten();
        if (rs.eof()) {
            rs.zumLetzten();
            freigeben(fenster, {2, 3}, false);
        }
        freigeben(fenster, {0, 1}, true);
        break;
    case 3:
        rs.zumLetzten();
        freigeben(fenster, {0, 1}, true);
        freigeben(fenster, {2, 3}, false);
        break;
    // An unknown index neither moves the set nor touches the buttons.
    default: return false;
    }
    return true;
}

void NavigationsKlick(QWidget *fenster, int index, Datensatzliste &rs, const std::function<void()> &zeigen)
{
    const auto fehlerZeigen = [](const QString &text) {
        Fehlermeldung(Zeilen({QStringLiteral("Fehler ist aufgetreten: "), text}), QStringLiteral("FEHLER"));
    };
    try {
        // The answer is not checked, so zeigen runs even when the set was empty or the index
        // unknown.
        DatensatzNavigieren(fenster, index, rs);
        if (zeigen)
            zeigen();
    } catch (const DbFehler &e) {
        // A missing current row and the empty-column number produce no message.
        if (e.nummer() != Fehlernummer::KeinAktuellerDatensatz && e.nummer() != LeereSpalte)
            fehlerZeigen(e.text());
    } catch (const std::exception &e) {
        fehlerZeigen(QString::fromUtf8(e.what()));
    }
}
