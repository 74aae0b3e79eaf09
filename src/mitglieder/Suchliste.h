#pragma once

#include "SortierbareTabelle.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lines of the search list: one per member of the stored query
// qryprmMitgliederstammAnzeigen, in the query's order until sorted.
struct Suchzeile
{
    qint64 nummer = 0;      // MitgliederID, the line's text
    QString name;
    QString vorname;
    QString plz;
    QString ort;
    QString personalName;
};

// Reads the members of an organisation and staff value ("*" for all staff)
// whose Verarbeitungsstatus lies in [vaVon, vaBis], on a connection of its
// own. On a failure the error is logged and the list is empty.
QList<Suchzeile> SuchlisteLesen(qint64 firmenID, const QString &personal, int vaVon, int vaBis);

// The lines as a table for a list view: columns "Nummer", "Name",
// "Vorname", "PLZ", "Ort", "PersonalName". Sorting orders the member number
// by value and the texts the way the database orders them (Textvergleich).
class Suchliste : public SortierbareTabelle
{
    Q_OBJECT

public:
    enum Spalte { Nummer, Name, Vorname, PLZ, Ort, PersonalName, SpaltenAnzahl };

    explicit Suchliste(QObject *eltern = nullptr);

    // Replaces every line.
    void setzen(QList<Suchzeile> zeilen);
    const Suchzeile &zeile(int i) const { return m_zeilen.at(i); }
    // The line's text: the member number.
    QString text(int i) const { return QString::number(m_zeilen.at(i).nummer); }
    // The first line, in the current order, whose text begins with `anfang`;
    // -1 when none does or `anfang` is empty.
    int ersteMitAnfang(const QString &anfang) const;

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

protected:
    bool istZahlenspalte(int spalte) const override { return spalte == Nummer; }
    double sortierZahl(int zeile, int) const override { return double(m_zeilen.at(zeile).nummer); }
    QString sortierText(int zeile, int spalte) const override { return spaltenText(m_zeilen.at(zeile), spalte); }
    void umordnen(const QList<int> &reihe) override;

private:
    QString spaltenText(const Suchzeile &z, int spalte) const;

    QList<Suchzeile> m_zeilen;
};
