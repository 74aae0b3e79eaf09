#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

// A table model that keeps its rows in a list of its own and sorts them
// itself, so the row order the view shows is the model's order (commands
// that act "from the first line down" see what the user sees). Numbers sort
// by value, texts the way the database orders them (Textvergleich). Sorting
// is stable, and selections and current lines of views follow their rows.
class SortierbareTabelle : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void sort(int spalte, Qt::SortOrder ordnung = Qt::AscendingOrder) override;

protected:
    // Whether the column sorts by the value of sortierZahl.
    virtual bool istZahlenspalte(int spalte) const = 0;
    virtual double sortierZahl(int zeile, int spalte) const = 0;
    virtual QString sortierText(int zeile, int spalte) const = 0;
    // Puts the rows into the new order: row i of the new list is the row
    // reihe[i] of the old one.
    virtual void umordnen(const QList<int> &reihe) = 0;
};

// A sortable table whose rows are the values of a list it holds itself and
// whose number of columns is fixed; the list models of the windows need no
// more of the row bookkeeping than that.
template <class Zeile>
class Zeilentabelle : public SortierbareTabelle
{
public:
    Zeilentabelle(int spalten, QObject *eltern) : SortierbareTabelle(eltern), m_spalten(spalten) {}

    int rowCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : int(m_zeilen.size()); }
    int columnCount(const QModelIndex &eltern = {}) const override { return eltern.isValid() ? 0 : m_spalten; }

protected:
    void umordnen(const QList<int> &reihe) override
    {
        QList<Zeile> neu;
        neu.reserve(m_zeilen.size());
        for (int i : reihe)
            neu.append(std::move(m_zeilen[i]));
        m_zeilen = std::move(neu);
    }

    QList<Zeile> m_zeilen;

private:
    int m_spalten;
};
