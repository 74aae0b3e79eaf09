#pragma once

#include "SortierbareTabelle.h"
#include "Vorpruefung.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeView;

// The problems of the check before a collection run as a table: columns
// "Mitglieds-Nr", "Name", "Feld", "Problem", sortable by a click on the
// heading.
class Vorpruefungsliste : public SortierbareTabelle
{
    Q_OBJECT

public:
    enum Spalte { Mitglied, Name, Feld, Problem, SpaltenAnzahl };

    explicit Vorpruefungsliste(QList<Vorpruefungsfehler> fehler, QObject *eltern = nullptr);

    const Vorpruefungsfehler &fehler(int zeile) const { return m_zeilen.at(zeile); }

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

protected:
    bool istZahlenspalte(int spalte) const override { return spalte == Mitglied; }
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;
    void umordnen(const QList<int> &reihe) override;

private:
    QList<Vorpruefungsfehler> m_zeilen;
};

// "Vorprüfung des Einzugs": the modal list of the marked members a run
// cannot collect, with what to fix. Controls: lblUeberschrift, lblHinweis,
// lstProbleme (the table), cmdSchliessen ("Schließen").
class frmVorpruefung : public QDialog
{
    Q_OBJECT

public:
    explicit frmVorpruefung(const QList<Vorpruefungsfehler> &fehler, QWidget *eltern = nullptr);

    Vorpruefungsliste *liste() const { return m_liste; }

private:
    Vorpruefungsliste *m_liste;
    QLabel *m_lblUeberschrift;
    QLabel *m_lblHinweis;
    QTreeView *m_lstProbleme;
    QPushButton *m_cmdSchliessen;
};

// The check before a collection run over the marked members. Yes when none
// has a problem; nothing is shown then. Otherwise the problems are shown in
// frmVorpruefung until the user closes it, and the answer is no: the caller
// writes no file. A failure of the check itself is written to the error log
// ("Fehler bei der Vorprüfung des Einzugs", "VorpruefungBestanden") and
// answers no as well.
bool VorpruefungBestanden(const QList<Kandidat> &markiert, const Einzugsart &art, QWidget *eltern);
