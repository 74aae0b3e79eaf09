#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QStringList>

class QTreeView;
class SchluesselModell;

// A drop-down list whose entries are rows of a table. An entry is a text
// whose columns are separated by a tab character; the first column is the
// row's key. The list declares its column headings and widths in twips
// (width 0 hides a column), which column yields the value (the first, unless
// set otherwise) and which column the box shows once an entry is chosen.
// The open list shows the visible columns side by side under their headings.
//
//   liste->spaltenSetzen({{"ID", 350}, {"Bezeichnung", 1500}});
//   liste->anzeigeSpalteSetzen(1);
//   liste->eintragHinzufuegen("2\tFrau");
//   liste->setCurrentIndex(0);   // the box shows "Frau", wert() is "2"
//   liste->setCurrentIndex(-1);  // no choice: wert() is ""
//
// Entries go in as whole texts, so the usual QComboBox::addItem() of a tabbed
// text works the same as eintragHinzufuegen().
class SchluesselListe : public QComboBox
{
    Q_OBJECT

public:
    struct Spalte
    {
        QString ueberschrift;
        int breiteTwips = 0;
    };

    explicit SchluesselListe(QWidget *eltern = nullptr);

    // Declares the columns; entries keep their texts. Columns an entry has
    // beyond the declared ones stay hidden. Without declared columns every
    // column is shown and the headings are hidden.
    void spaltenSetzen(const QList<Spalte> &spalten);
    QList<Spalte> spalten() const { return m_spalten; }

    void anzeigeSpalteSetzen(int spalte);
    int anzeigeSpalte() const { return modelColumn(); }
    void wertSpalteSetzen(int spalte) { m_wertSpalte = spalte; }
    int wertSpalte() const { return m_wertSpalte; }

    void eintragHinzufuegen(const QString &eintrag);
    void eintraegeHinzufuegen(const QStringList &eintraege);
    // Removes every entry; the declared columns stay.
    void leeren();

    // The entry as added (columns joined by tabs); "" outside the list.
    QString eintrag(int index) const;
    // One column of an entry; "" when the entry has no such column.
    QString spaltenText(int index, int spalte) const;

    // The chosen entry's value column; "" when nothing is chosen (index -1).
    QString wert() const;
    // A column of the chosen entry; "" when nothing is chosen.
    QString gewaehlteSpalte(int spalte) const;
    // Index of the first entry with that value, or -1.
    int findeWert(const QString &wert) const;
    // Chooses the entry with that value; with none, no entry is chosen and
    // the answer is no.
    bool wertSetzen(const QString &wert);

    QTreeView *baumansicht() const { return m_ansicht; }

    void showPopup() override;

private:
    void spaltenAnwenden();

    SchluesselModell *m_modell;
    QTreeView *m_ansicht;
    QList<Spalte> m_spalten;
    int m_wertSpalte = 0;
};
