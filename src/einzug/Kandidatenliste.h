#pragma once

#include "Einzugskandidaten.h"
#include "SortierbareTabelle.h"

// The candidate list of the member accounts window: one line per candidate
// with a check box, columns "Auftragsnummer", "Auftragsdatum", "Nächster
// Einzugsdatum", "Anrede", "Name", "Vorname", "PLZ", "Ort", "Betrag",
// "Erstbuchung", "IBAN", "BIC", "VA".
//
// Marking follows the list's rule: ticking a line ticks every line from the
// first down to it, and the marked count and sum become those of these
// lines; clearing a line clears the lines from the first down to it, and the
// count and sum become 0 (lines below keep their marks). A run takes every
// ticked line, whatever the count says.
//
// The candidates are kept as one list apart from amounts and ticks, so that
// with every line ticked the run gets that list itself, shared rather than
// copied candidate by candidate (100,000 of them, each with some twenty
// texts).
class Kandidatenliste : public SortierbareTabelle
{
    Q_OBJECT

public:
    enum Spalte {
        Auftragsnummer, Auftragsdatum, Einzugsdatum, Anrede, Name, Vorname, PLZ, Ort, Betrag_, Erstbuchung, IBAN,
        BIC, VA, SpaltenAnzahl
    };

    explicit Kandidatenliste(QObject *eltern = nullptr);

    // Replaces every line; no line is ticked, count and sum are 0.
    void setzen(QList<Kandidat> kandidaten);
    const Kandidat &kandidat(int zeile) const { return m_kandidaten.at(zeile); }
    bool markiert(int zeile) const { return m_markiert.at(zeile); }
    // Ticks or clears a line by the rule above.
    void markieren(int zeile, bool markiert);
    // The member numbers of every ticked line, in the list's order.
    QList<qint64> markierteMitglieder() const;
    // The candidates of every ticked line, in the list's order (with every
    // line ticked, the list's own candidates, shared).
    QList<Kandidat> markierteKandidaten() const;

    // The count and sum the window shows for the marks (see the rule).
    int markierteAnzahl() const { return m_anzahl; }
    Betrag markierteSumme() const { return m_summe; }
    // All lines' amounts.
    Betrag gesamtsumme() const;

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

signals:
    // The marked count or sum changed.
    void markierungGeaendert();

protected:
    bool istZahlenspalte(int spalte) const override;
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;
    void umordnen(const QList<int> &reihe) override;

private:
    QString spaltenText(int zeile, int spalte) const;

    // Line by line: the candidate, its amount, its tick.
    QList<Kandidat> m_kandidaten;
    QList<Betrag> m_betraege;
    QList<bool> m_markiert;
    int m_anzahl = 0;
    Betrag m_summe;
};

// "35,00 €": an amount with two decimals and the euro sign.
QString EuroText(const Betrag &betrag);
// "1.234,50 € /12": a sum with grouping, the euro sign and a count.
QString SummeUndAnzahlText(const Betrag &summe, int anzahl);
