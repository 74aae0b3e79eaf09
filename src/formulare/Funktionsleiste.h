#pragma once

#include <QList>
#include <QString>
#include <exception>
#include <functional>

class Datensatzliste;
class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The controls under a record window's fields: the caption "&Funktion:",
// the function list cmbFunktion (see Funktionsliste.h), the run button
// cmdAusfuehren "&Ausführen" and the four record buttons cmdNav(0..3)
// (see Navigation.h). They are made in this order, which is the order the
// tab key takes through them unless the window sets its own.
//
// The window arranges them itself: the list row above a row of record
// buttons, or everything in one row of a "Funktion" frame.
struct Funktionsleiste
{
    QLabel *lblFunktion = nullptr; // none where a frame carries the caption
    QComboBox *cmbFunktion = nullptr;
    QPushButton *cmdAusfuehren = nullptr;
    QList<QPushButton *> cmdNav;

    // A new row of caption, list (taking the width left) and run button;
    // with `rahmen` it is that frame's layout.
    QHBoxLayout *funktionszeile(QWidget *rahmen = nullptr) const;
    // Puts the record buttons at the end of `zeile`.
    void navigationAnfuegen(QBoxLayout *zeile) const;
    // A new row of just the record buttons, close together, flush left.
    QHBoxLayout *navigationszeile() const;
    // Everything in one row: the function row, a gap, the record buttons.
    QHBoxLayout *ganzeZeile(QWidget *rahmen = nullptr) const;
};

struct Funktionsleistenangaben
{
    QString beschriftung = QStringLiteral("&Funktion:"); // "" for no caption
    QString tooltipFunktion = QStringLiteral("Wählen Sie aus, was mit dem Datensatz geschehen soll");
    QString tooltipAusfuehren = QStringLiteral("Führt die gewählte Funktion aus");
    int zeichen = 18;           // characters cmbFunktion has room for at least
    int knopfbreiteTwips = 600; // least width of a record button
};

// Makes the controls as children of `eltern` (the window or its frame).
// A record button moves the record set `datensaetze` of `fenster` and calls
// `zeigen` to put the new row into the fields (NavigationsKlick), after
// which the row counts as shown. Choosing "Hinzufügen" or "Erstellen" in
// the list, which empties the fields, makes the row no longer count as shown.
Funktionsleiste FunktionsleisteErstellen(QWidget *fenster, QWidget *eltern, Datensatzliste &datensaetze,
                                         std::function<void()> zeigen, const Funktionsleistenangaben &angaben = {});

// What "Bearbeiten" and "Löschen" say when the fields show no stored row,
// for instance after "Hinzufügen" emptied them.
inline const QString MeldungKeinDatensatzAngezeigt =
    QStringLiteral("Es wird kein gespeicherter Datensatz angezeigt, es wurde nichts geändert oder gelöscht.\n"
                   "Bitte blättern Sie zuerst zu dem Datensatz, den Sie bearbeiten oder löschen möchten.");

// The check "Bearbeiten" and "Löschen" run first: yes when the window shows
// the current row of `datensaetze` (Datensatzliste::angezeigt); otherwise
// shows MeldungKeinDatensatzAngezeigt and answers no.
bool AngezeigterDatensatz(const Datensatzliste &datensaetze);

// For a failed save of the current row of `datensaetze`: when the row was
// changed at another workstation since the window showed it (error 3197,
// see Satzstempel.h), shows MeldungSatzGeaendert and answers yes. The fields
// keep what the user typed, so nothing is lost. The set is read anew and
// stands on the row again (found by `schluesselspalte`), which no longer
// counts as shown: "Bearbeiten" waits until a record button shows the row
// as it is now, with its new change stamp.
bool SatzGeaendertGemeldet(const std::exception &fehler, Datensatzliste &datensaetze, const QString &schluesselspalte);
