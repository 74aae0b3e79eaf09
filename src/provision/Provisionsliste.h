#pragma once

#include "AktiveMitglieder.h"
#include "SortierbareTabelle.h"

// The list of the commission window: one line per recruited member with
// the columns "Mitglieds-Nr", "Erfasst am", "Anrede", "Name", "Vorname",
// "PLZ", "Ort", "Jahres-Betrag" ("120,00 €"). Clicking a heading sorts;
// numbers, dates and amounts by value.
class Provisionsliste : public Zeilentabelle<AktiveMitglieder::Zeile>
{
    Q_OBJECT

public:
    enum Spalte { MitgliedsNr, ErfasstAm, Anrede, Name, Vorname, PLZ, Ort, JahresBetrag, SpaltenAnzahl };

    explicit Provisionsliste(QObject *eltern = nullptr) : Zeilentabelle(SpaltenAnzahl, eltern) {}

    void setzen(QList<AktiveMitglieder::Zeile> zeilen);
    const AktiveMitglieder::Zeile &zeile(int nr) const { return m_zeilen.at(nr); }

    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

protected:
    bool istZahlenspalte(int spalte) const override;
    double sortierZahl(int zeile, int spalte) const override;
    QString sortierText(int zeile, int spalte) const override;

private:
    QString text(const AktiveMitglieder::Zeile &z, int spalte) const;
};
