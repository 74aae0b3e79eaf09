#pragma once

#include "Datensatzliste.h"
#include "Stammtabelle.h"

#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

// One input box of a master-data window.
struct Eingabefeld
{
    QString beschriftung{};   // label before the box
    QString tooltip{};
    int breiteTwips = 0;    // fixed width; 0 lets the box grow with the window
    QString nachsatz{};     // label after the box, e.g. "Monat(n)"
    // Error message for text that is not of the column's kind (counts and
    // amounts); shown when the box is left and when a save finds such text.
    QString ungueltig{};
    // Error message for a number outside the column's range (a count below
    // 1, a negative amount); `ungueltig` when empty.
    QString ausserhalb{};
};

// What makes one master-data window: its names, its table and the rules of
// its functions.
struct Stammfenster
{
    QString name;     // object name of the window
    QString titel;    // caption
    QString rahmen;   // title of the frame around the boxes
    QString feld;     // name of the box array: "txtBeitrag" gives txtBeitrag(0) ...
    const Stammtabelle *tabelle = nullptr;
    // felder[0] is the key's box, felder[i] the box of tabelle->spalten[i - 1].
    QList<Eingabefeld> felder;
    bool schluesselGesperrt = false;   // key box disabled; otherwise read-only
    // Boxes (by index) "Hinzufügen" and "Bearbeiten" check before they save,
    // and those "Zeige Pflichtfelder" marks.
    QList<int> pflichtHinzufuegen, pflichtBearbeiten, pflichtZeigen;
    QString geladen;     // status text once the window has loaded
    QString verwendet;   // error message when a delete is refused because the row is in use
    QString ladefehler, speicherfehler;   // Logbuch descriptions of failed reads and saves
    int breiteTwips = 5600;
};

// A record window over a small master table: the boxes of one row, the
// function list "Bitte wählen ...", "Hinzufügen", "Bearbeiten", "Löschen",
// "Zeige Pflichtfelder" with "&Ausführen", and the record buttons
// cmdNav(0..3). The table stays open as the window's record set from loading
// to closing; the row shown is the set's current row.
//
//  - "Hinzufügen" empties the boxes at once (an amount box shows 0,0000 €);
//    "Ausführen" checks the required boxes, draws the key, adds the row and
//    stands on it: "Daten erfolgreich angelegt!".
//  - "Bearbeiten" saves the boxes into the current row:
//    "Daten erfolgreich geändert!".
//  - "Löschen" asks "Datensatz aus dem System wirklich entfernen?" (No is
//    the default) and deletes the row shown: "Daten wurden aus dem System
//    entfernt!", the boxes emptied. A row other rows still refer to stays,
//    with the window's own message.
//  - Leaving a count or amount box holding other text shows the box's
//    message, empties it and puts the focus back.
// Other failures of a save are logged and end it without a message.
class Stammsatzfenster : public QWidget
{
    Q_OBJECT

public:
    const Stammfenster &beschreibung() const { return m_beschreibung; }

protected:
    explicit Stammsatzfenster(const Stammfenster &beschreibung, QWidget *eltern = nullptr);

    // The entry operation of the windows: opens the window inside
    // `hauptbereich` (a window of its own when null), or brings the open one
    // forward; both times with the record buttons visible and a fresh
    // function list. `erzeugen` makes the one instance.
    template <typename F, typename Erzeugen>
    static F *aufrufen(QPointer<F> &fenster, QMdiArea *hauptbereich, Erzeugen erzeugen)
    {
        if (!fenster) {
            fenster = erzeugen();
            fenster->einbetten(hauptbereich);
        }
        fenster->vorzeigen(hauptbereich);
        return fenster;
    }

    void closeEvent(QCloseEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void einbetten(QMdiArea *hauptbereich);
    void vorzeigen(QMdiArea *hauptbereich);
    QWidget *feldZeile(int i, QWidget *eltern);
    const Stammspalte &spalte(int i) const { return m_beschreibung.tabelle->spalten[i - 1]; }
    QList<QWidget *> boxen(const QList<int> &indizes) const;

    void datensatzZeigen();
    void zumSatzZeigen(int id);
    void felderLeeren();
    void funktionGewaehlt(int index);
    void ausfuehren();
    void speichern(bool neu);
    void loeschen();
    bool ungueltigMelden(int i);
    void speicherfehlerProtokollieren(const std::exception &fehler);

    const Stammfenster &m_beschreibung;
    QList<QLineEdit *> m_txt;
    QComboBox *m_cmbFunktion = nullptr;
    QPushButton *m_cmdAusfuehren = nullptr;
    Datensatzliste m_datensaetze;
    bool m_meldet = false;   // a box's message is up; the box's own focus loss must not report again
};
