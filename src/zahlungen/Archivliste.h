#pragma once

#include "Archivlaeufe.h"
#include "SortierbareTabelle.h"

// The list lvTable of the payment archive overview: one line per archived
// run with the columns "Dateiname", "Ausführungsdatum", "Diskettendatum",
// "Anzahl Daten", "Summe Beträge", "DTAIndex", "Monat", "Bankname". Dates
// sort by their day, counts, sums, run numbers and months by value.
class Archivliste : public Zeilentabelle<Archivlaeufe::Lauf>
{
    Q_OBJECT

public:
    enum Spalte { DateiName, Ausfuehrungsdatum, DiskDatum, Anzahl, Summe, DTAIndex, Monat, Bankname, SpaltenAnzahl };

    explicit Archivliste(QObject *eltern = nullptr);

    void setzen(QList<Archivlaeufe::Lauf> laeufe);
    const Archivlaeufe::Lauf &lauf(int zeile) const { return m_zeilen.at(zeile); }
    const QList<Archivlaeufe::Lauf> &laeufe() const { return m_zeilen; }
    // The text a cell shows.
    QString text(int zeile, int spalte) const;

    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

protected:
    bool istZahlenspalte(int spalte) const override;
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;
};

// "1.234,50 €": an amount as the overview shows it.
QString EuroSumme(const Betrag &betrag);
