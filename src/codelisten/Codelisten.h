#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The code lists the other windows offer in their drop-down lists, and the
// number ranges every record number is drawn from. All eight are kept by one
// editor window; this table is everything that differs between them. The
// table and column names here are the only ones the editors' SQL is built
// from: nothing a user types ever becomes part of a statement.

enum class Codelistenart {
    Anreden,
    Berufe,
    Branchen,
    Beschaeftigung,
    Verteiler,
    Dokumententypen,
    Planungstypen,
    Nummernkreise,
};

// One text box of an editor, bound to one column of its table.
struct Codelistenfeld
{
    QString spalte;
    QString beschriftung;   // label in front of the box
    QString tooltip;        // also the status-bar text while the box has the focus
    int maxLaenge = 0;      // characters the box accepts; 0 = no limit
    bool mehrzeilig = false;
    bool nurLesen = false;  // shown, never written
    bool nurZahlen = false; // a whole number, checked when the box is left and before saving
};

struct Codeliste
{
    Codelistenart art;
    QString fenstername;   // object name of the window, e.g. "frmBranchen"
    QString titel;         // window caption
    QString rahmen;        // caption of the frame around the fields
    QString tabelle;
    // The text-box array: name and boxes. Box 0 is the row's key: shown
    // read-only and centred, drawn from `nummernkreis` on add, never edited.
    QString feldname;
    QList<Codelistenfeld> felder;
    QString nummernkreis;  // empty: the editor cannot add rows
    QStringList funktionen;   // the function list in its order

    // Boxes (indices into `felder`) that must not be empty on add and on
    // edit; "Zeige Pflichtfelder" marks those of the edit.
    QList<int> pflichtHinzufuegen;
    QList<int> pflichtBearbeiten;

    QString meldungAngelegt;
    QString meldungGeloescht;
    QString meldungVerwendet;   // delete refused: the row is still referenced
    QString loeschfrage;        // empty: deleted without asking

    // The text must not name an existing row (letter case ignored).
    bool eindeutigerText = false;
    QString meldungDoppeltAngelegt;
    QString meldungDoppeltGeaendert;
    // Error shown when there is no row to show or to edit; empty: none.
    QString meldungOhneDatensatz;

    // After an add the form is emptied for the next entry instead of
    // showing the new row's number and text.
    bool nachHinzufuegenLeeren = false;
    // After a delete the form is emptied; otherwise it keeps the deleted
    // row's texts in view.
    bool nachLoeschenLeeren = true;

    const Codelistenfeld &schluessel() const { return felder.first(); }
    bool schluesselIstZahl() const { return !nummernkreis.isEmpty(); }
};

// The configuration of one editor.
const Codeliste &CodelisteVon(Codelistenart art);
// All eight, in the order of the enumeration.
const QList<Codeliste> &AlleCodelisten();

// Function entries of the editors.
inline const QString FunktionHinzufuegen = QStringLiteral("Hinzufügen");
inline const QString FunktionBearbeiten = QStringLiteral("Bearbeiten");
inline const QString FunktionLoeschen = QStringLiteral("Löschen");
inline const QString FunktionPflichtfelder = QStringLiteral("Zeige Pflichtfelder");

inline const QString MeldungGeaendert = QStringLiteral("Daten erfolgreich geändert!");
inline const QString MeldungNurZahlen = QStringLiteral("Es sind nur nummerische Werte erlaubt!");

// Whether a number-range box holds a value the ranges can count with: a
// whole number from 0 to 2147483647, blanks around it allowed. Empty text,
// "12a", signs, decimals and larger numbers are refused.
bool IstGanzeZahl(const QString &text);
