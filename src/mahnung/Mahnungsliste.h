#pragma once

#include "Mahnungen.h"
#include "SortierbareTabelle.h"

// A line of the dunning overview's list: the row to be dunned and its tick.
struct Mahnungslistenzeile
{
    Mahnung mahnung;
    bool markiert = false;
};

// The list of the dunning overview: one line per row to be dunned, with a
// check box of its own (each line is marked on its own), columns
// "Mitglieder-ID", "FirmenID", "Anrede", "Name", "Ort", "Telefon", "Mobil",
// "Betrag", "Stufe", "DTA", "Auftragsdatum".
class Mahnungsliste : public Zeilentabelle<Mahnungslistenzeile>
{
    Q_OBJECT

public:
    enum Spalte { MitgliederID, FirmenID, Anrede, Name, Ort, Telefon, Mobil, Betrag_, Stufe, DTA, Auftragsdatum,
                  SpaltenAnzahl };

    explicit Mahnungsliste(QObject *eltern = nullptr);

    // Replaces every line; no line is marked.
    void setzen(QList<Mahnung> mahnungen);
    const Mahnung &mahnung(int zeile) const { return m_zeilen.at(zeile).mahnung; }
    bool markiert(int zeile) const { return m_zeilen.at(zeile).markiert; }
    void markieren(int zeile, bool markiert);
    // The lines whose box is ticked, in the list's order.
    QList<int> markierteZeilen() const;

    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &wert, int rolle = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

protected:
    bool istZahlenspalte(int spalte) const override;
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;

private:
    using Zeile = Mahnungslistenzeile;
    static QString spaltenText(const Mahnung &m, int spalte);
};
